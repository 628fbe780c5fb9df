#pragma once
#include "CoreMinimal.h"

class UDataTable;

enum class ERowMoveDirection : uint8
{
	Up,
	Down,
};

// The data-table editor's row operations. Each one that changes the table tells its listeners.
class UNREALED_API FDataTableEditorUtils
{
public:
	// The new row's data (the row struct's default value); null for the name None or a taken name.
	static uint8* AddRow(UDataTable* DataTable, FName RowName);
	// A copy of the source row under the new name, right after the source; null when either name is unfit.
	static uint8* DuplicateRow(UDataTable* DataTable, FName SourceRowName, FName RowName);
	static bool RemoveRow(UDataTable* DataTable, FName Name);
	// False for the name None, a missing old name or a new name another row has.
	static bool RenameRow(UDataTable* DataTable, FName OldName, FName NewName);
	// Moves the row by up to NumRowsToMoveBy places, stopping at the table's ends; false when it cannot move at all.
	static bool MoveRow(UDataTable* DataTable, FName RowName, ERowMoveDirection Direction, int32 NumRowsToMoveBy = 1);
	// The row back to the row struct's default value.
	static bool ResetToDefault(UDataTable* DataTable, FName RowName);
	// Tells the table's listeners that its content changed.
	static void BroadcastPostChange(UDataTable* DataTable);
};
