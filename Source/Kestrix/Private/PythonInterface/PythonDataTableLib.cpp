#include "PythonInterface/PythonDataTableLib.h"
#include "Kestrix.h"
#include "DataTableEditorUtils.h"
#include "Engine/DataTable.h"
#include "Kismet/DataTableFunctionLibrary.h"
#include <cstring>

namespace
{
	// Appends the text between double quotes, every double quote inside it doubled.
	void AppendQuotedCell(FString& Out, const FString& Text)
	{
		Out.AppendChar('"');
		const TCHAR* Start = *Text;
		const TCHAR* const End = Start + Text.Len();
		for (const TCHAR* Quote; (Quote = (const TCHAR*)std::memchr(Start, '"', End - Start)); Start = Quote + 1)
		{
			Out.Append(Start, (int32)(Quote + 1 - Start));
			Out.AppendChar('"');
		}
		Out.Append(Start, (int32)(End - Start));
		Out.AppendChar('"');
	}

	// The length of the CSV text of the grid without doubled quotes: every cell quoted and followed
	// by a separator or a line end.
	int32 QuotedLength(const TArray<TArray<FString>>& Grid)
	{
		int32 Length = 0;
		for (const TArray<FString>& Row : Grid)
		{
			for (const FString& Cell : Row) { Length += Cell.Len() + 3; }
			Length += 1;
		}
		return Length;
	}

	TArray<FString> NamesToStrings(const TArray<FName>& Names)
	{
		TArray<FString> Texts;
		for (const FName& Name : Names) { Texts.Add(Name.ToString()); }
		return Texts;
	}

	// The null-table check of the reads whose neutral value comes with a Warning.
	bool IsMissingTable(const UDataTable* DataTable)
	{
		if (DataTable) { return false; }
		UE_LOG(VadadiDO, Warning, TEXT("DataTable == null"));
		return true;
	}

	// Reads the value into a scratch row of the table's struct, so that a value the import would
	// refuse is found before the table is rebuilt; the problem, empty when the value fits.
	FString CheckValueInScratchRow(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
	{
		uint8* Scratch = DataTable->AllocateRow();
		const FString Problem = UDataTable::AssignCellString(ValueAsString, DataTable->GetTablePropertyArray()[ColumnIndex], Scratch, DataTable->GetRowNames()[RowIndex].ToString());
		DataTable->FreeRow(Scratch);
		return Problem;
	}

	TArray<FString> WriteCell(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
	{
		const FString Problem = CheckValueInScratchRow(DataTable, RowIndex, ColumnIndex, ValueAsString);
		if (!Problem.IsEmpty()) { return { Problem }; }
		const FString CSVText = UPythonDataTableLib::BuildCellWriteCSV(DataTable->GetTableData(EDataTableExportFlags::None), RowIndex, ColumnIndex, ValueAsString);
		return DataTable->CreateTableFromCSVString(CSVText);
	}
}

bool UPythonDataTableLib::AddRow(UDataTable* DataTable, FName RowName)
{
	return FDataTableEditorUtils::AddRow(DataTable, RowName) != nullptr;
}

bool UPythonDataTableLib::DuplicateRow(UDataTable* DataTable, FName SourceRowName, FName RowName)
{
	return FDataTableEditorUtils::DuplicateRow(DataTable, SourceRowName, RowName) != nullptr;
}

bool UPythonDataTableLib::MoveRow(UDataTable* DataTable, FName RowName, bool bUp, int32 NumRowsToMoveBy)
{
	return FDataTableEditorUtils::MoveRow(DataTable, RowName, bUp ? ERowMoveDirection::Up : ERowMoveDirection::Down, NumRowsToMoveBy);
}

bool UPythonDataTableLib::RemoveRow(UDataTable* DataTable, FName RowName)
{
	return FDataTableEditorUtils::RemoveRow(DataTable, RowName);
}

bool UPythonDataTableLib::RenameRow(UDataTable* DataTable, FName OldName, FName NewName)
{
	return FDataTableEditorUtils::RenameRow(DataTable, OldName, NewName);
}

bool UPythonDataTableLib::ResetRow(UDataTable* DataTable, FName RowName)
{
	return FDataTableEditorUtils::ResetToDefault(DataTable, RowName);
}

TArray<FName> UPythonDataTableLib::GetRowNames(UDataTable* DataTable)
{
	TArray<FName> RowNames;
	UDataTableFunctionLibrary::GetDataTableRowNames(DataTable, RowNames);
	return RowNames;
}

FName UPythonDataTableLib::GetRowName(UDataTable* DataTable, int32 RowId)
{
	const TArray<FName> RowNames = GetRowNames(DataTable);
	return RowNames.IsValidIndex(RowId) ? RowNames[RowId] : NAME_None;
}

TArray<FName> UPythonDataTableLib::GetColumnNames(UDataTable* DataTable, bool bFriendlyName, bool IncludeName)
{
	TArray<FName> Names;
	if (!DataTable) { return Names; }
	TArray<FString> Titles = bFriendlyName ? DataTable->GetColumnTitles() : DataTable->GetUniqueColumnTitles();
	if (!IncludeName && Titles.Num() > 0) { Titles.RemoveAt(0); }
	for (const FString& Title : Titles) { Names.Add(FName(*Title)); }
	return Names;
}

FName UPythonDataTableLib::GetColumnName(UDataTable* DataTable, int32 ColumnId, bool bFriendlyName)
{
	const TArray<FName> Names = GetColumnNames(DataTable, bFriendlyName, false);
	return Names.IsValidIndex(ColumnId) ? Names[ColumnId] : NAME_None;
}

TArray<int32> UPythonDataTableLib::GetShape(UDataTable* DataTable)
{
	if (!DataTable) { return TArray<int32>(); }
	return { GetRowNames(DataTable).Num(), DataTable->GetColumnTitles().Num() - 1 };
}

const UScriptStruct* UPythonDataTableLib::GetDataTableStruct(const UDataTable* DataTable)
{
	return IsMissingTable(DataTable) ? nullptr : DataTable->GetRowStruct();
}

FString UPythonDataTableLib::GetDataTableStructPath(const UDataTable* DataTable)
{
	if (IsMissingTable(DataTable) || !DataTable->GetRowStruct()) { return FString(); }
	return DataTable->GetRowStruct()->GetOutermost()->GetName();
}

TArray<FString> UPythonDataTableLib::GetFlattenDataTable(UDataTable* DataTable, bool bIncludeHeader)
{
	TArray<FString> Flat;
	if (IsMissingTable(DataTable)) { return Flat; }
	const TArray<TArray<FString>> Grid = DataTable->GetTableData(EDataTableExportFlags::None);
	for (int32 Row = bIncludeHeader ? 0 : 1; Row < Grid.Num(); ++Row)
	{
		for (int32 Cell = bIncludeHeader ? 0 : 1; Cell < Grid[Row].Num(); ++Cell) { Flat.Add(Grid[Row][Cell]); }
	}
	return Flat;
}

FString UPythonDataTableLib::GetPropertyAsString(UDataTable* DataTable, FName RowName, FName ColumnName)
{
	if (IsMissingTable(DataTable)) { return FString(); }
	const TArray<TArray<FString>> Grid = DataTable->GetTableData(EDataTableExportFlags::None);
	const int32 RowIndex = GetRowNames(DataTable).IndexOfByKey(RowName);
	const int32 ColumnIndex = GetColumnNames(DataTable, true, false).IndexOfByKey(ColumnName);
	if (RowIndex == INDEX_NONE) { UE_LOG(VadadiDO, Log, TEXT("Can't fidn RowName : %s"), *RowName.ToString()); }
	if (ColumnIndex == INDEX_NONE) { UE_LOG(VadadiDO, Log, TEXT("Can't fidn PropertyName : %s"), *ColumnName.ToString()); }
	if (RowIndex == INDEX_NONE || ColumnIndex == INDEX_NONE) { return FString(); }
	return Grid[RowIndex + 1][ColumnIndex + 1];
}

FString UPythonDataTableLib::GetPropertyAsStringAt(UDataTable* DataTable, int32 RowID, int32 ColumnID)
{
	if (!DataTable) { return FString(); }
	const FName RowName = GetRowName(DataTable, RowID);
	const FName ColumnName = GetColumnName(DataTable, ColumnID, true);
	if (RowName.IsNone())
	{
		UE_LOG(VadadiDO, Error, TEXT("RowIndex out of range, Can't find Row Name At: %d "), RowID);
		return FString();
	}
	if (ColumnName.IsNone())
	{
		UE_LOG(VadadiDO, Error, TEXT("ColumnIndex out of range, Can't find ColumnIndex Name At: %d"), ColumnID);
		return FString();
	}
	return GetPropertyAsString(DataTable, RowName, ColumnName);
}

FString UPythonDataTableLib::GetTableAsJSON(UDataTable* DataTable)
{
	return DataTable ? DataTable->GetTableAsJSON(EDataTableExportFlags::None) : FString();
}

bool UPythonDataTableLib::SetPropertyByString(UDataTable* DataTable, FName RowName, FName ColumnName, const FString& ValueAsString)
{
	if (!DataTable || ColumnName.IsNone()) { return false; }
	const TArray<FName> RowNames = GetRowNames(DataTable);
	const TArray<FName> ColumnNames = GetColumnNames(DataTable, true, false);
	const int32 RowIndex = RowNames.IndexOfByKey(RowName);
	const int32 ColumnIndex = ColumnNames.IndexOfByKey(ColumnName);
	if (RowIndex == INDEX_NONE)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find RowName: %s, Skip SetPropertyByString"), *RowName.ToString());
		UE_LOG(VadadiDO, Log, TEXT("Current Row names: [%s]."), *FString::Join(NamesToStrings(RowNames), TEXT(", ")));
	}
	if (ColumnIndex == INDEX_NONE)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find PropertyName: %s, Skip SetPropertyByString"), *ColumnName.ToString());
		UE_LOG(VadadiDO, Log, TEXT("Current PropertyName(Column) names: [%s]."), *FString::Join(NamesToStrings(ColumnNames), TEXT(", ")));
	}
	if (RowIndex == INDEX_NONE || ColumnIndex == INDEX_NONE) { return false; }
	return SetPropertyByStringAt(DataTable, RowIndex, ColumnIndex, ValueAsString);
}

FString UPythonDataTableLib::BuildCellWriteCSV(const TArray<TArray<FString>>& Grid, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
{
	FString Text;
	Text.Reserve(QuotedLength(Grid) + ValueAsString.Len() + 16);
	for (int32 Row = 0; Row < Grid.Num(); ++Row)
	{
		for (int32 Cell = 0; Cell < Grid[Row].Num(); ++Cell)
		{
			if (Cell > 0) { Text.AppendChar(','); }
			if (Row == RowIndex + 1 && Cell == ColumnIndex + 1) { AppendQuotedCell(Text, ValueAsString); }
			else if (Row == 0 && Cell == 0) { Text += TEXT("---"); }
			else { AppendQuotedCell(Text, Grid[Row][Cell]); }
		}
		Text.Append(TEXT("\r\n"), 2);
	}
	return Text;
}

bool UPythonDataTableLib::SetPropertyByStringAt(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
{
	if (!DataTable) { return false; }
	const TArray<int32> Shape = GetShape(DataTable);
	if (RowIndex < 0 || RowIndex >= Shape[0])
	{
		UE_LOG(VadadiDO, Warning, TEXT("RowIndex out of range, %d / %d"), RowIndex, Shape[0] - 1);
		return false;
	}
	if (ColumnIndex < 0 || ColumnIndex >= Shape[1])
	{
		UE_LOG(VadadiDO, Warning, TEXT("ColumnIndex out of range, %d / %d"), ColumnIndex, Shape[1] - 1);
		return false;
	}
	const TArray<FString> Problems = WriteCell(DataTable, RowIndex, ColumnIndex, ValueAsString);
	for (const FString& Problem : Problems) { UE_LOG(VadadiDO, Warning, TEXT("%s"), *Problem); }
	DataTable->HandleDataTableChanged();
	return Problems.Num() == 0;
}
