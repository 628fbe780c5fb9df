/*
 * Edits a data table's rows by name on behalf of the editor. Each edit checks its inputs first,
 * then calls Modify before changing anything so the change can be recorded. It finishes with
 * BroadcastPostChange, which notifies the table through HandleDataTableChanged. When a check
 * fails, nothing is modified and no notification goes out.
 */
#include "DataTableEditorUtils.h"
#include "Engine/DataTable.h"

uint8* FDataTableEditorUtils::AddRow(UDataTable* DataTable, FName RowName)
{
	if (!DataTable) { return nullptr; }
	DataTable->Modify();
	uint8* Row = DataTable->AddDefaultRow(RowName);
	if (Row) { BroadcastPostChange(DataTable); }
	return Row;
}

uint8* FDataTableEditorUtils::DuplicateRow(UDataTable* DataTable, FName SourceRowName, FName RowName)
{
	// Fails when the source row is absent or the target name is already taken, so a duplicate
	// never overwrites an existing row.
	if (!DataTable || !DataTable->FindRowUnchecked(SourceRowName) || DataTable->FindRowUnchecked(RowName)) { return nullptr; }
	DataTable->Modify();
	uint8* Row = DataTable->AddDefaultRow(RowName);
	if (!Row) { return nullptr; }
	DataTable->GetRowStruct()->CopyScriptStruct(Row, DataTable->FindRowUnchecked(SourceRowName));
	TArray<FName> Order = DataTable->GetRowNames();
	// The new row is taken to sit last in GetRowNames; it is popped and reinserted right after its
	// source. With rows A,B,C and a copy of A named D, the order goes A,B,C,D to A,B,C to A,D,B,C.
	Order.Pop();
	Order.Insert(RowName, Order.IndexOfByKey(SourceRowName) + 1);
	DataTable->ReorderRows(Order);
	BroadcastPostChange(DataTable);
	return Row;
}

bool FDataTableEditorUtils::RemoveRow(UDataTable* DataTable, FName Name)
{
	if (!DataTable || !DataTable->FindRowUnchecked(Name)) { return false; }
	DataTable->Modify();
	DataTable->RemoveRow(Name);
	BroadcastPostChange(DataTable);
	return true;
}

bool FDataTableEditorUtils::RenameRow(UDataTable* DataTable, FName OldName, FName NewName)
{
	if (!DataTable) { return false; }
	DataTable->Modify();
	// Modify has already run even when the rename fails, but in that case no notification is sent.
	if (!DataTable->RenameRow(OldName, NewName)) { return false; }
	BroadcastPostChange(DataTable);
	return true;
}

bool FDataTableEditorUtils::MoveRow(UDataTable* DataTable, FName RowName, ERowMoveDirection Direction, int32 NumRowsToMoveBy)
{
	if (!DataTable || NumRowsToMoveBy <= 0) { return false; }
	TArray<FName> Order = DataTable->GetRowNames();
	const int32 From = Order.IndexOfByKey(RowName);
	if (From == INDEX_NONE) { return false; }
	// The target is clamped to the table's bounds. With 5 rows, moving index 3 down by 10 lands at
	// index 4. Moving index 0 up gives To == From, which returns false without modifying the
	// table.
	const int32 To = Direction == ERowMoveDirection::Up ? FMath::Max(From - NumRowsToMoveBy, 0) : FMath::Min(From + NumRowsToMoveBy, Order.Num() - 1);
	if (To == From) { return false; }
	DataTable->Modify();
	Order.RemoveAt(From);
	Order.Insert(RowName, To);
	DataTable->ReorderRows(Order);
	BroadcastPostChange(DataTable);
	return true;
}

bool FDataTableEditorUtils::ResetToDefault(UDataTable* DataTable, FName RowName)
{
	uint8* Row = DataTable ? DataTable->FindRowUnchecked(RowName) : nullptr;
	if (!Row) { return false; }
	DataTable->Modify();
	const UScriptStruct* RowStruct = DataTable->GetRowStruct();
	// Destroying and then re-initialising the struct in place resets every field to the struct's
	// defaults. The row keeps its name and position.
	RowStruct->DestroyStruct(Row);
	RowStruct->InitializeStruct(Row);
	BroadcastPostChange(DataTable);
	return true;
}

void FDataTableEditorUtils::BroadcastPostChange(UDataTable* DataTable)
{
	DataTable->HandleDataTableChanged();
}
