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

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RemoveRow(UDataTable* DataTable, FName RowName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RenameRow(UDataTable* DataTable, FName OldName, FName NewName);

	/** Puts the row back to the row struct's defaults. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ResetRow(UDataTable* DataTable, FName RowName);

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

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static const UScriptStruct* GetDataTableStruct(const UDataTable* DataTable);

	/** The name of the package that holds the row struct; "" when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetDataTableStructPath(const UDataTable* DataTable);

	/** The grid as one flat list, row by row, with or without the title row and row names. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetFlattenDataTable(UDataTable* DataTable, bool bIncludeHeader = false);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetPropertyAsString(UDataTable* DataTable, FName RowName, FName ColumnName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetPropertyAsStringAt(UDataTable* DataTable, int32 RowID, int32 ColumnID);

	/** The engine's JSON export of the whole table; "" for no table. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetTableAsJSON(UDataTable* DataTable);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetPropertyByString(UDataTable* DataTable, FName RowName, FName ColumnName, const FString& ValueAsString);

	/** Sets one cell from text, as the CSV import reads a cell; a value it refuses changes nothing. Every other cell keeps its value. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetPropertyByStringAt(UDataTable* DataTable, int32 RowIndex, int32 ColumnIndex, const FString& ValueAsString);
};
