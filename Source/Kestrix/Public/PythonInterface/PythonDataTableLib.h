#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonDataTableLib.generated.h"

class UDataTable;
class UScriptStruct;

// Script access to data tables: row names, column titles, single cells as text, the table as a
// flat list or JSON, its shape, and the data-table editor's row operations. Indices are 0-based
// and count neither the title row nor the row-name column.
UCLASS()
class KESTRIX_API UPythonDataTableLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Adds a row of default values; true when the row was made. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool AddRow(UDataTable* DataTable, FName RowName);

	/** Copies a row under a new name; true when the row was made. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool DuplicateRow(UDataTable* DataTable, FName SourceRowName, FName RowName);

	/** Moves a row up or down by a number of places. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool MoveRow(UDataTable* DataTable, FName RowName, bool bUp, int32 NumRowsToMoveBy = 1);

	/**
	 * Removes a row.
	 * @param DataTable The data table.
	 * @param RowName The row's name.
	 * @return Whether the row was removed; false when the table has no such row.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RemoveRow(UDataTable* DataTable, FName RowName);

	/**
	 * Gives a row a new name.
	 * @param DataTable The data table.
	 * @param OldName The row's name now.
	 * @param NewName The name it takes; refused when another row has it.
	 * @return Whether the row was renamed.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RenameRow(UDataTable* DataTable, FName OldName, FName NewName);

	/** Puts the row back to the row struct's defaults. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ResetRow(UDataTable* DataTable, FName RowName);

	/**
	 * The names of the rows, in order.
	 * @param DataTable The data table.
	 * @return One name per row; empty for no table.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FName> GetRowNames(UDataTable* DataTable);

	/** The row name at RowId; None for no table or an index out of range. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FName GetRowName(UDataTable* DataTable, int32 RowId);

	/** The column titles, friendly or unique, with or without the row-name column. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FName> GetColumnNames(UDataTable* DataTable, bool bFriendlyName = true, bool IncludeName = false);

	/** The title of value column ColumnId; None for no table or an index out of range. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FName GetColumnName(UDataTable* DataTable, int32 ColumnId, bool bFriendlyName = true);

	/** [number of rows, number of value columns]; empty for no table. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<int32> GetShape(UDataTable* DataTable);

	/**
	 * The struct each row of the table is.
	 * @param DataTable The data table.
	 * @return The row struct; None (with a message) for no table.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static const UScriptStruct* GetDataTableStruct(const UDataTable* DataTable);

	/** The name of the package that holds the row struct; "" when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetDataTableStructPath(const UDataTable* DataTable);

	/** The grid as one flat list, row by row, with or without the title row and row names. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetFlattenDataTable(UDataTable* DataTable, bool bIncludeHeader = false);

	/**
	 * One cell as text, as the CSV export writes it.
	 * @param DataTable The data table.
	 * @param RowName The row's name.
	 * @param ColumnName The column's friendly title (see get_column_names).
	 * @return The cell's text; "" when the row or the column is missing.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetPropertyAsString(UDataTable* DataTable, FName RowName, FName ColumnName);

	/**
	 * One cell as text, by position.
	 * @param DataTable The data table.
	 * @param RowID The row's index, from 0.
	 * @param ColumnID The value column's index, from 0, the row-name column not counted.
	 * @return The cell's text; "" with an Error when an index is out of range.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetPropertyAsStringAt(UDataTable* DataTable, int32 RowID, int32 ColumnID);

	/** The engine's JSON export of the whole table; "" for no table. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetTableAsJSON(UDataTable* DataTable);

	/**
	 * Sets one cell from text, as the CSV import reads a cell; a value it refuses changes nothing.
	 * @param DataTable The data table.
	 * @param RowName The row's name; a missing row is skipped with a Warning that lists the rows.
	 * @param ColumnName The column's friendly title; a missing column is skipped likewise.
	 * @param ValueAsString The value as text ("1.5", "True", "(X=1,Y=2,Z=3)").
	 * @return Whether the cell was set.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetPropertyByString(UDataTable* DataTable, FName RowName, FName ColumnName, const FString& ValueAsString);

	/** Sets one cell from text, as the CSV import reads a cell; a value it refuses changes nothing. Every other cell keeps its value. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetPropertyByStringAt(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString);
};
