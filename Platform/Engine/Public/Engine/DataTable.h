#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"
#include "Templates/Function.h"
#include "DataTable.generated.h"

class FProperty;
class FReferenceCollector;

// How a table is exported; the plain form writes every cell as its property text.
enum class EDataTableExportFlags : uint8
{
	None = 0,
};

/** A table of rows, each a value of RowStruct under a unique row name, in a kept order.
 * Tables export as a grid of texts, CSV and JSON, and import from CSV and JSON; every import
 * replaces all rows and returns the problems it met. */
UCLASS()
class ENGINE_API UDataTable : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_MULTICAST_DELEGATE(FOnDataTableChanged);

	UDataTable() = default;
	~UDataTable() override;

	/** The struct every row is a value of. */
	UPROPERTY(EditAnywhere, Category = DataTable)
	TObjectPtr<UScriptStruct> RowStruct;

	/** The path of the row struct when the table was last saved. A table whose struct could not be
	 * loaded keeps it, with the rows it could not read, and finds the struct again once it loads. */
	UPROPERTY()
	FSoftObjectPath RowStructPathName;

	const UScriptStruct* GetRowStruct() const { return RowStruct; }
	const TMap<FName, uint8*>& GetRowMap() const { return RowMap; }
	TArray<FName> GetRowNames() const;
	uint8* FindRowUnchecked(FName RowName) const;

	// Adds a copy of RowData under the name, or overwrites the row of that name in place.
	void AddRow(FName RowName, const uint8* RowData);
	// Adds a row of the row struct's default value; null when the name is None or taken.
	uint8* AddDefaultRow(FName RowName);
	bool RemoveRow(FName RowName);
	void EmptyTable();
	// Puts the rows in the given order; the names must be exactly the table's own.
	bool ReorderRows(const TArray<FName>& NewOrder);
	bool RenameRow(FName OldName, FName NewName);

	// "Name", then each member's display name (friendly name of a user struct member).
	TArray<FString> GetColumnTitles() const;
	// "Name", then each member's property name.
	TArray<FString> GetUniqueColumnTitles() const;
	// Row 0 the column titles (display names); then per row its name and each member's text.
	TArray<TArray<FString>> GetTableData(EDataTableExportFlags InDTExportFlags = EDataTableExportFlags::None) const;
	// Header "---" and the display names; each row's name, then every cell quoted, quotes doubled; CR LF line ends.
	FString GetTableAsCSV(EDataTableExportFlags InDTExportFlags = EDataTableExportFlags::None) const;
	// An array of objects, one per row: "Name", then each member under its display name.
	FString GetTableAsJSON(EDataTableExportFlags InDTExportFlags = EDataTableExportFlags::None) const;

	// Replaces all rows with those of the text; the problems met. Header cell 0 names the row-name
	// column; the other header cells name members by display or property name. Rows with problems
	// in their cells keep the member's default there.
	TArray<FString> CreateTableFromCSVString(const FString& InString);
	TArray<FString> CreateTableFromJSONString(const FString& InString);

	FOnDataTableChanged& OnDataTableChanged() { return OnDataTableChangedDelegate; }
	// Tells the listeners that the table's content changed.
	void HandleDataTableChanged(FName ChangedRowName = NAME_None);

	// The members of the row struct in order, and the one a column title names (display name first).
	TArray<FProperty*> GetTablePropertyArray() const;
	FProperty* FindTableProperty(const FString& Title) const;
	static FString GetPropertyDisplayName(const FProperty* Property);
	static FString GetPropertyValueAsString(const FProperty* Property, const uint8* RowData);
	// Reads a cell's text into the member; the problem, empty when the text was read entirely.
	// bOutWritten tells whether the member now holds the text's import, which a struct text naming
	// members the struct lacks also gives (with its problem); a refused text leaves the member as it was.
	static FString AssignStringToProperty(const FString& InString, const FProperty* Property, uint8* RowData, bool* bOutWritten = nullptr);
	// The same for a cell of the named row; the problem as the CSV import reports it.
	static FString AssignCellString(const FString& InString, const FProperty* Property, uint8* RowData, const FString& RowName, bool* bOutWritten = nullptr);

	// The stable identity of a member across rebuilds of the row struct.
	typedef TFunction<FString(const FProperty*)> FMemberKeyFunc;
	// Rows kept as texts by member identity while the row struct is rebuilt, then read back.
	void CleanBeforeStructChange(const FMemberKeyFunc& KeyOf);
	void RestoreAfterStructChange(const FMemberKeyFunc& KeyOf);

	// The rows for a package file, one text each: the row name as a CSV cell (quoted, quotes
	// doubled), a comma, then the row struct's text of the value. The texts a load could not read
	// follow as they were, so that a save loses nothing the file held.
	void ExportCustomProperties(TArray<FString>& OutTexts) override;
	// Loads the row struct by its saved path when the reference to it could not be read.
	void PostLoad() override;
	// Keeps the row struct's path, or the path of the one the table could not load while it holds
	// rows it could not read.
	void PreSave(const class ITargetPlatform* TargetPlatform) override;
	// Adds the row of one such text after the rows already read; false when there is no row
	// struct, the text is not one or the name is taken. Such a text is kept until an import
	// replaces all rows.
	bool ImportCustomProperties(const TCHAR* SourceText) override;

	// Reports the objects that row values refer to, beside the table's own references.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	uint8* AllocateRow() const;
	void FreeRow(uint8* RowData) const;

private:
	bool ImportRowText(const TCHAR* SourceText);
	// Empties the table for an import that replaces every row, dirtying its package. The former
	// rows are kept as spares for the rows the import adds, until FreeSpareRows.
	void ReplaceAllRows();
	void FreeSpareRows();
	// A spare row set to the struct's defaults by a copy of a default row, which keeps the memory
	// its strings and containers hold; null when there is none.
	uint8* TakeSpareRow();

	TMap<FName, uint8*> RowMap;
	TArray<uint8*> SpareRows;
	uint8* SpareRowDefaults = nullptr;
	TArray<TPair<FName, TMap<FString, FString>>> RowsKeptDuringStructChange;
	TArray<FString> UnreadRowTexts;
	FOnDataTableChanged OnDataTableChangedDelegate;
};
