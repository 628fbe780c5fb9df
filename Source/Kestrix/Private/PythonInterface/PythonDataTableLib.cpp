/*
 * Exposes data table edits and reads to Python-facing Blueprint calls. Row edits pass straight to
 * the editor's data-table utilities. Cell reads export the whole table as a grid of strings whose
 * first row is the header and whose first column holds row names, so positions given here are
 * shifted by one into that grid. Column positions count property columns only, with the name
 * column left out, and name lookups match the friendly column titles. Writes resolve names to
 * positions in SetPropertyByString, bound them by GetShape in SetPropertyByStringAt, and change
 * one cell through WriteCell.
 */
#include "PythonInterface/PythonDataTableLib.h"
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "DataTableEditorUtils.h"
#include "Engine/DataTable.h"
#include "UObject/UnrealType.h"
#include "Kismet/DataTableFunctionLibrary.h"

namespace
{
	// Turns names into their text form, in the same order, so they can be joined into a log line.
	TArray<FString> NamesToStrings(const TArray<FName>& Names)
	{
		TArray<FString> Texts;
		for (const FName& Name : Names) { Texts.Add(Name.ToString()); }
		return Texts;
	}

	// Writes the one cell in place, so that no other cell goes through text. A value the cell's
	// property refuses changes nothing and is the problem returned; a written value dirties the
	// table's package, as the row edits do.
	FString WriteCell(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
	{
		// ColumnIndex is used directly as a position in the table's property array; the public
		// callers bound it by GetShape first.
		const FProperty* Column = DataTable->GetTablePropertyArray()[ColumnIndex];
		const FName RowName = DataTable->GetRowNames()[RowIndex];
		// The value is parsed into a freshly allocated scratch row rather than the live one, so a
		// refused value leaves the stored row as it was; the scratch is freed on every path below.
		uint8* Scratch = DataTable->AllocateRow();
		// A struct text naming members the struct lacks still sets the ones it knows, as the
		// engine's import does, and is a problem all the same.
		bool bWritten = false;
		const FString Problem = UDataTable::AssignCellString(ValueAsString, Column, Scratch, RowName.ToString(), &bWritten);
		if (bWritten)
		{
			// Modify runs before the copy so the change is recorded for undo. Only this one
			// column's value is copied from the scratch into the stored row.
			DataTable->Modify();
			Column->CopyCompleteValue_InContainer(DataTable->FindRowUnchecked(RowName), Scratch);
		}
		DataTable->FreeRow(Scratch);
		return Problem;
	}
}

// Each row edit returns whether the editor utility succeeded; for the calls that return a row
// pointer, a non-null row counts as success.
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
	// bUp picks the direction, and NumRowsToMoveBy is passed on unchanged.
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
	// RowId is a zero-based position in row order; any position outside 0..Num-1, negatives
	// included, gives NAME_None.
	const TArray<FName> RowNames = GetRowNames(DataTable);
	return RowNames.IsValidIndex(RowId) ? RowNames[RowId] : NAME_None;
}

TArray<FName> UPythonDataTableLib::GetColumnNames(UDataTable* DataTable, bool bFriendlyName, bool IncludeName)
{
	TArray<FName> Names;
	if (!DataTable) { return Names; }
	// Both title lists start with the row-name column, which is dropped below unless IncludeName
	// is set; the unique titles are used when bFriendlyName is false.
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
	// Columns count property columns only: a table with 4 rows and the titles Name, Health, Speed
	// gives {4, 2}. A null table gives an empty array.
	return { GetRowNames(DataTable).Num(), DataTable->GetColumnTitles().Num() - 1 };
}

const UScriptStruct* UPythonDataTableLib::GetDataTableStruct(const UDataTable* DataTable)
{
	return IsArgumentSet(DataTable, TEXT("GetDataTableStruct"), TEXT("DataTable")) ? DataTable->GetRowStruct() : nullptr;
}

FString UPythonDataTableLib::GetDataTableStructPath(const UDataTable* DataTable)
{
	if (!IsArgumentSet(DataTable, TEXT("GetDataTableStructPath"), TEXT("DataTable")) || !DataTable->GetRowStruct()) { return FString(); }
	return DataTable->GetRowStruct()->GetOutermost()->GetName();
}

TArray<FString> UPythonDataTableLib::GetFlattenDataTable(UDataTable* DataTable, bool bIncludeHeader)
{
	TArray<FString> Flat;
	if (!IsArgumentSet(DataTable, TEXT("GetFlattenDataTable"), TEXT("DataTable"))) { return Flat; }
	const TArray<TArray<FString>> Grid = DataTable->GetTableData(EDataTableExportFlags::None);
	// Without the header, both the title row and the row-name column are skipped. Cells come out
	// row after row, so in a 3-by-2 table cell (r, c) lands at r*2+c among 6 strings.
	for (int32 Row = bIncludeHeader ? 0 : 1; Row < Grid.Num(); ++Row)
	{
		for (int32 Cell = bIncludeHeader ? 0 : 1; Cell < Grid[Row].Num(); ++Cell) { Flat.Add(Grid[Row][Cell]); }
	}
	return Flat;
}

FString UPythonDataTableLib::GetPropertyAsString(UDataTable* DataTable, FName RowName, FName ColumnName)
{
	if (!IsArgumentSet(DataTable, TEXT("GetPropertyAsString"), TEXT("DataTable"))) { return FString(); }
	const TArray<TArray<FString>> Grid = DataTable->GetTableData(EDataTableExportFlags::None);
	const int32 RowIndex = GetRowNames(DataTable).IndexOfByKey(RowName);
	// Column names are matched against the friendly titles, so a name taken from the unique titles
	// may not be found here.
	const int32 ColumnIndex = GetColumnNames(DataTable, true, false).IndexOfByKey(ColumnName);
	if (RowIndex == INDEX_NONE) { UE_LOG(VadadiDO, Log, TEXT("Can't fidn RowName : %s"), *RowName.ToString()); }
	if (ColumnIndex == INDEX_NONE) { UE_LOG(VadadiDO, Log, TEXT("Can't fidn PropertyName : %s"), *ColumnName.ToString()); }
	if (RowIndex == INDEX_NONE || ColumnIndex == INDEX_NONE) { return FString(); }
	// Both positions are shifted past the header row and the name column: row 0, column 1 reads
	// Grid[1][2].
	return Grid[RowIndex + 1][ColumnIndex + 1];
}

FString UPythonDataTableLib::GetPropertyAsStringAt(UDataTable* DataTable, int32 RowID, int32 ColumnID)
{
	if (!DataTable) { return FString(); }
	// Positions are turned into names here, so an out-of-range position shows up as NAME_None
	// before GetPropertyAsString looks the names up again.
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
	// A None column is refused before any lookup. A missing row or column also logs the names that
	// do exist.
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

bool UPythonDataTableLib::SetPropertyByStringAt(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString)
{
	if (!DataTable) { return false; }
	// Rows must lie in 0..Shape[0]-1 and columns in 0..Shape[1]-1, the property columns only.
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
	const FString Problem = WriteCell(DataTable, RowIndex, ColumnIndex, ValueAsString);
	if (!Problem.IsEmpty()) { UE_LOG(VadadiDO, Warning, TEXT("%s"), *Problem); }
	// The table's change notice is sent whether or not the cell took the value; the result is true
	// only when WriteCell reported no problem.
	DataTable->HandleDataTableChanged();
	return Problem.IsEmpty();
}
