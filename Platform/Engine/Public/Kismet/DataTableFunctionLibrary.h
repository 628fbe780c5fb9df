#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "DataTableFunctionLibrary.generated.h"

class UDataTable;

/** Script access to data tables: row names and filling a table from CSV or JSON text. */
UCLASS()
class ENGINE_API UDataTableFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The row names of the table in table order; empty for no table. */
	UFUNCTION(BlueprintCallable, Category = "DataTable")
	static void GetDataTableRowNames(const UDataTable* Table, TArray<FName>& OutRowNames);

	/** Replaces the table's rows with those of the CSV text; false when the import met problems. */
	UFUNCTION(BlueprintCallable, Category = "DataTable")
	static bool FillDataTableFromCSVString(UDataTable* DataTable, const FString& CSVString);

	/** Replaces the table's rows with those of the JSON text; false when the import met problems. */
	UFUNCTION(BlueprintCallable, Category = "DataTable")
	static bool FillDataTableFromJSONString(UDataTable* DataTable, const FString& JSONString);
};
