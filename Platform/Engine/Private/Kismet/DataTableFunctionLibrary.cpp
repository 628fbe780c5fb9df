/*
 * Script helpers for data tables: reading row names, and filling a table from CSV or JSON text. In
 * both fills, every reported problem is logged and listeners are told of the change, whatever the
 * outcome.
 */
#include "Kismet/DataTableFunctionLibrary.h"
#include "Engine/DataTable.h"
#include "Engine/DataTableCells.h"

namespace
{
	// Logs each problem of an import, tells the table's listeners, and answers whether there was none.
	bool FinishFill(UDataTable* DataTable, const TArray<FString>& Problems)
	{
		for (const FString& Problem : Problems) { UE_LOG(LogDataTable, Warning, TEXT("%s"), *Problem); }
		DataTable->HandleDataTableChanged();
		return Problems.Num() == 0;
	}
}

void UDataTableFunctionLibrary::GetDataTableRowNames(const UDataTable* Table, TArray<FName>& OutRowNames)
{
	// A null table gives an empty list instead of leaving the caller's old names.
	OutRowNames = Table ? Table->GetRowNames() : TArray<FName>();
}

bool UDataTableFunctionLibrary::FillDataTableFromCSVString(UDataTable* DataTable, const FString& CSVString)
{
	// A null table returns false without parsing.
	return DataTable && FinishFill(DataTable, DataTable->CreateTableFromCSVString(CSVString));
}

bool UDataTableFunctionLibrary::FillDataTableFromJSONString(UDataTable* DataTable, const FString& JSONString)
{
	return DataTable && FinishFill(DataTable, DataTable->CreateTableFromJSONString(JSONString));
}
