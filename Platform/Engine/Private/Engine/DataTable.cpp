/*
 * Keeps a table of rows named by FName, each row a block of memory laid out by RowStruct, and
 * moves them to and from CSV and saved text. Rows are allocated 16-byte aligned and owned through
 * RowMap, whose order is the table's order, and FreeRow destroys and releases each one. A CSV
 * import checks the whole text for open quotes and maps each header title to a property. It then
 * turns the old rows into spares, reuses them for the new rows and frees what is left. Cells are
 * read into scratch values so that a refused cell leaves its row unchanged. Saved rows that cannot
 * be read are kept as text and written again on export.
 */
#include "Engine/DataTable.h"
#include "DataTableCells.h"
#include "UObject/UnrealType.h"
#include "Misc/OutputDevice.h"
#include "Serialization/Csv/CsvParser.h"
#include "HAL/UnrealMemory.h"
#include "UObject/UObjectGlobals.h"
#include <algorithm>
#include <new>

DEFINE_LOG_CATEGORY(LogDataTable);

namespace
{
	// Rows and heap scratch values are allocated with this alignment, and the stack scratch buffer
	// is declared with it.
	constexpr size_t RowAlignmentBytes = 16;
	constexpr std::align_val_t RowAlignment{ RowAlignmentBytes };
	// Properties of up to this many bytes are imported through a stack buffer instead of a heap
	// block.
	constexpr size_t InlineScratchBytes = 64;
	const TCHAR* const RowNameTitle = TEXT("Name");
	// Heads the row-name column in CSV output.
	const TCHAR* const CsvRowNameHeader = TEXT("---");
	// An import of a text this long (bytes) gives the memory it freed back to the system.
	constexpr int32 LargeImportBytes = 4 << 20;

	// About as many rows as a CSV text holds (its line feeds), to make room for once.
	int32 CountLineEnds(const FString& Text)
	{
		// Only '\n' is counted: a header and two rows, each ending in a line feed, give 3, which
		// is close enough for a reserve.
		return (int32)std::count(Text.View().begin(), Text.View().end(), '\n');
	}

	// After a large import the table's former rows and the import's scratch memory are free:
	// they go back to the system rather than stay with the process at the import's peak.
	void TrimAfterLargeImport(const FString& Text)
	{
		// 4 << 20 is 4,194,304, and it is compared with Len(), the count of characters.
		if (Text.Len() >= LargeImportBytes) { FMemory::Trim(); }
	}

	FString QuoteCsvCell(const FString& Text)
	{
		// Every inner quote is doubled and the cell is wrapped in quotes: a"b becomes "a""b".
		return TEXT("\"") + Text.Replace(TEXT("\""), TEXT("\"\""), ESearchCase::CaseSensitive) + TEXT("\"");
	}

	// Reads a cell in double quotes, doubled quotes inside; the text after it, null when there is none.
	const TCHAR* ReadCsvQuotedCell(const TCHAR* Text, FString& Out)
	{
		// Example: for the text "a""b", this appends a"b to Out and returns the comma; with no
		// opening quote, or no closing one before the end, it returns null.
		if (*Text != '"') { return nullptr; }
		for (++Text; *Text; ++Text)
		{
			// A quote followed by another quote is an escaped quote, so the first one is skipped
			// and the second is appended.
			if (*Text == '"' && Text[1] != '"') { return Text + 1; }
			if (*Text == '"') { ++Text; }
			Out.AppendChar(*Text);
		}
		return nullptr;
	}

	// Warns of each member of a saved row that cannot be read, while the rest of the row is read.
	class FUnreadMemberWarnings : public FOutputDevice
	{
	public:
		FUnreadMemberWarnings(const UDataTable& InTable, const FString& InRowName) : Table(InTable), RowName(InRowName) {}

		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Each message the struct import reports becomes one warning naming the table and the
			// row.
			UE_LOG(LogDataTable, Warning, TEXT("%s: in row '%s', %s; it keeps the member's default"), *Table.GetPathName(), *RowName, V);
		}

	private:
		const UDataTable& Table;
		// Both members are references, so the object must not outlive its table and row name;
		// ImportRowText keeps it on its own stack.
		const FString& RowName;
	};
}

UDataTable::~UDataTable()
{
	// Every row in RowMap is destroyed and freed along with the table.
	EmptyTable();
}

uint8* UDataTable::AllocateRow() const
{
	// At least one byte is asked for, so a struct of size zero still gets its own address; the
	// memory is then initialised as a RowStruct value.
	uint8* Row = (uint8*)::operator new((size_t)FMath::Max(RowStruct->GetStructureSize(), 1), RowAlignment);
	RowStruct->InitializeStruct(Row);
	return Row;
}

void UDataTable::FreeRow(uint8* RowData) const
{
	// The struct value is destroyed before its memory is released, with the alignment it was
	// allocated with.
	RowStruct->DestroyStruct(RowData);
	::operator delete(RowData, RowAlignment);
}

void UDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	UDataTable* This = (UDataTable*)InThis;
	if (!This->RowStruct) { return; }
	for (const FProperty* Property : This->GetTablePropertyArray())
	{
		// Only properties that can hold object references are walked, each across every row, so
		// the objects the rows point to stay alive while the table holds them.
		if (!Property->ContainsObjectReference()) { continue; }
		for (const TPair<FName, uint8*>& Row : This->RowMap) { Property->CollectReferences(Property->ContainerPtrToValuePtr<void>(Row.Value), Collector, This); }
	}
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, uint8*>& Row : RowMap) { Names.Add(Row.Key); }
	return Names;
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	uint8* const* Found = RowMap.Find(RowName);
	return Found ? *Found : nullptr;
}

void UDataTable::AddRow(FName RowName, const uint8* RowData)
{
	if (!RowStruct || RowName.IsNone()) { return; }
	uint8* Row = FindRowUnchecked(RowName);
	if (!Row)
	{
		Row = AllocateRow();
		RowMap.Add(RowName, Row);
	}
	// An existing row is overwritten in place and keeps its place in the order, while a new name
	// is appended; RowData must be a RowStruct value.
	RowStruct->CopyScriptStruct(Row, RowData);
}

uint8* UDataTable::AddDefaultRow(FName RowName)
{
	// Returns null for a None name, a name already present or a missing struct, so callers treat
	// null as not added; a spare row, reset to defaults, is used before a new one is allocated.
	if (!RowStruct || RowName.IsNone() || FindRowUnchecked(RowName)) { return nullptr; }
	uint8* Row = TakeSpareRow();
	if (!Row) { Row = AllocateRow(); }
	RowMap.Add(RowName, Row);
	return Row;
}

bool UDataTable::RemoveRow(FName RowName)
{
	uint8* Row = FindRowUnchecked(RowName);
	if (!Row) { return false; }
	RowMap.Remove(RowName);
	// The row is freed at once rather than kept as a spare, so any pointer to it stops being
	// valid.
	FreeRow(Row);
	return true;
}

void UDataTable::EmptyTable()
{
	for (const TPair<FName, uint8*>& Row : RowMap) { FreeRow(Row.Value); }
	RowMap.Empty();
}

bool UDataTable::ReorderRows(const TArray<FName>& NewOrder)
{
	// The new order must name every row exactly once; otherwise the table is left unchanged.
	if (NewOrder.Num() != RowMap.Num()) { return false; }
	TMap<FName, uint8*> Reordered;
	for (const FName& Name : NewOrder)
	{
		uint8* Row = FindRowUnchecked(Name);
		// Failing part way leaves RowMap untouched, because only the copy has been filled.
		if (!Row || Reordered.Contains(Name)) { return false; }
		Reordered.Add(Name, Row);
	}
	RowMap = MoveTemp(Reordered);
	return true;
}

bool UDataTable::RenameRow(FName OldName, FName NewName)
{
	// Renaming a row to its own name succeeds, while renaming onto another existing row or to None
	// fails.
	if (NewName.IsNone() || !FindRowUnchecked(OldName) || (FindRowUnchecked(NewName) && OldName != NewName)) { return false; }
	TMap<FName, uint8*> Renamed;
	// Rebuilding the map keeps every row in its place in the order, with only the key changed.
	for (const TPair<FName, uint8*>& Row : RowMap) { Renamed.Add(Row.Key == OldName ? NewName : Row.Key, Row.Value); }
	RowMap = MoveTemp(Renamed);
	return true;
}

TArray<FProperty*> UDataTable::GetTablePropertyArray() const
{
	TArray<FProperty*> Properties;
	for (TFieldIterator<FProperty> It(RowStruct); It; ++It) { Properties.Add(*It); }
	return Properties;
}

FString UDataTable::GetPropertyDisplayName(const FProperty* Property)
{
	const FString* DisplayName = Property->FindMetaData(TEXT("DisplayName"));
	// An empty DisplayName falls back to the engine name.
	return DisplayName && !DisplayName->IsEmpty() ? *DisplayName : Property->GetName();
}

FProperty* UDataTable::FindTableProperty(const FString& Title) const
{
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	// Every display name is tried before any engine name, so a title that is one property's
	// display name and another's engine name picks the first.
	for (FProperty* Property : Properties)
	{
		if (GetPropertyDisplayName(Property) == Title) { return Property; }
	}
	for (FProperty* Property : Properties)
	{
		if (Property->GetName() == Title) { return Property; }
	}
	return nullptr;
}

FString UDataTable::GetPropertyValueAsString(const FProperty* Property, const uint8* RowData)
{
	FString Text;
	// The value is written in the property's own export form without quotes; GetTableAsCSV adds
	// them.
	Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(RowData), nullptr, nullptr, PPF_None);
	return Text;
}

bool DataTableCells::HasNulCharacter(const FString& Text)
{
	// Strlen stops at the first NUL, so it is shorter than Len() exactly when the string holds a
	// NUL.
	return FCString::Strlen(*Text) != Text.Len();
}

namespace
{
	// Collects what an import reports, one problem per line, joined by "; ".
	class FImportProblems : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Two reports, a and b, give "a; b".
			Text += Text.IsEmpty() ? FString(V) : FString(TEXT("; ")) + V;
		}
		FString Text;
	};
}

FString DataTableCells::ImportCellText(const FString& Text, const FProperty* Property, void* Value, bool* bOutWritten)
{
	// bOutWritten says whether Value now holds the cell's value: false for a NUL, then true for
	// string and name cells, and false again for a cell of another type that does not parse.
	if (bOutWritten) { *bOutWritten = false; }
	if (HasNulCharacter(Text)) { return TEXT("The text holds a NUL character."); }
	if (bOutWritten) { *bOutWritten = true; }
	// A string or name cell is its text exactly: blanks, quotes and line breaks included.
	if (const FStrProperty* String = CastField<FStrProperty>(Property))
	{
		String->SetPropertyValue(Value, Text);
		return FString();
	}
	if (const FNameProperty* Name = CastField<FNameProperty>(Property))
	{
		Name->SetPropertyValue(Value, FName(*Text));
		return FString();
	}
	const bool bText = Property->IsA<FTextProperty>();
	FImportProblems Problems;
	// A text property is parsed only when the cell starts with a text macro; otherwise End stays
	// null and the cell is taken literally below.
	const TCHAR* End = !bText || FTextProperty::StartsWithTextMacro(*Text) ? Property->ImportText(*Text, Value, PPF_None, nullptr, &Problems) : nullptr;
	// Blanks and tabs after the value are allowed, but anything else left over means the cell did
	// not parse as a whole.
	while (End && (*End == ' ' || *End == '\t')) { ++End; }
	// A cell that parsed returns whatever the import reported, which may be non-empty even though
	// the value was written.
	if (End && *End == 0) { return Problems.Text; }
	// A text cell is its text exactly too, unless the whole text is one of the text macros.
	if (bText)
	{
		*(FText*)Value = FText::FromString(Text);
		return FString();
	}
	if (bOutWritten) { *bOutWritten = false; }
	// A cell such as abc for a number property gives a message naming the text and the property's
	// type, and writes nothing.
	return FString::Printf(TEXT("The text '%s' is not a value of type %s."), *Text, *GetFullCPPType(Property));
}

FString UDataTable::AssignStringToProperty(const FString& InString, const FProperty* Property, uint8* RowData, bool* bOutWritten)
{
	void* Destination = Property->ContainerPtrToValuePtr<void>(RowData);
	// A string or name cell is refused only for a NUL character, before anything is written, so
	// it needs no scratch value.
	if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property)) { return DataTableCells::ImportCellText(InString, Property, Destination, bOutWritten); }
	// Other cells are read into a scratch value first, so that a refused text leaves the row as
	// it was (a struct text naming unknown members still sets the ones it knows); the scratch
	// value of a small property lives on the stack.
	alignas(RowAlignmentBytes) uint8 InlineScratch[InlineScratchBytes];
	// Example: a 24-byte property uses the stack buffer, while a 200-byte one gets a heap block
	// with the row alignment.
	const bool bInline = Property->GetSize() <= (int32)InlineScratchBytes;
	uint8* Scratch = bInline ? InlineScratch : (uint8*)::operator new((size_t)Property->GetSize(), RowAlignment);
	// The scratch value starts at the property's default, so a struct text that sets only some
	// members writes defaults for the others into the row.
	Property->InitializeValue(Scratch);
	bool bWritten = false;
	const FString Problem = DataTableCells::ImportCellText(InString, Property, Scratch, &bWritten);
	// The row changes only once the import has written a value, and then by one whole copy.
	if (bWritten) { Property->CopyCompleteValue(Destination, Scratch); }
	if (bOutWritten) { *bOutWritten = bWritten; }
	// The scratch value is destroyed whether or not it was copied, and only then is its memory
	// released.
	Property->DestroyValue(Scratch);
	if (!bInline) { ::operator delete(Scratch, RowAlignment); }
	return Problem;
}

FString UDataTable::AssignCellString(const FString& InString, const FProperty* Property, uint8* RowData, const FString& RowName, bool* bOutWritten)
{
	const FString Problem = AssignStringToProperty(InString, Property, RowData, bOutWritten);
	// An empty result means the cell was taken without reports; otherwise the message names the
	// cell text, the column's display name and the row.
	if (Problem.IsEmpty()) { return Problem; }
	return FString::Printf(TEXT("Problem assigning string '%s' to property '%s' on row '%s' : %s"), *InString, *GetPropertyDisplayName(Property), *RowName, *Problem);
}

TArray<FString> UDataTable::GetColumnTitles() const
{
	// Column 0 is always the row name, so a table with no struct still has one title.
	TArray<FString> Titles = { RowNameTitle };
	if (!RowStruct) { return Titles; }
	for (const FProperty* Property : GetTablePropertyArray()) { Titles.Add(GetPropertyDisplayName(Property)); }
	return Titles;
}

TArray<FString> UDataTable::GetUniqueColumnTitles() const
{
	TArray<FString> Titles = { RowNameTitle };
	if (!RowStruct) { return Titles; }
	// Engine names, unlike display names, are unique within a struct, so these titles can tell
	// columns apart.
	for (const FProperty* Property : GetTablePropertyArray()) { Titles.Add(Property->GetName()); }
	return Titles;
}

TArray<TArray<FString>> UDataTable::GetTableData(EDataTableExportFlags InDTExportFlags) const
{
	TArray<TArray<FString>> Grid;
	// One line for the titles, plus one for each row.
	Grid.Reserve(RowMap.Num() + 1);
	Grid.Add(GetColumnTitles());
	if (!RowStruct) { return Grid; }
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		TArray<FString>& Line = Grid.AddDefaulted_GetRef();
		Line.Reserve(Properties.Num() + 1);
		Line.Add(Row.Key.ToString());
		// Cells follow GetTablePropertyArray's order, which is also the order of the titles.
		for (const FProperty* Property : Properties) { Line.Add(GetPropertyValueAsString(Property, Row.Value)); }
	}
	return Grid;
}

FString UDataTable::GetTableAsCSV(EDataTableExportFlags InDTExportFlags) const
{
	const TArray<TArray<FString>> Grid = GetTableData(InDTExportFlags);
	FString Text;
	for (int32 Line = 0; Line < Grid.Num(); ++Line)
	{
		for (int32 Cell = 0; Cell < Grid[Line].Num(); ++Cell)
		{
			if (Cell > 0) { Text += TEXT(","); }
			// Only the first title is the bare --- and every other cell, names included, is
			// quoted, so a row reads "Goblin","10"; each line ends with CR LF, the last one too.
			Text += Line == 0 && Cell == 0 ? FString(CsvRowNameHeader) : QuoteCsvCell(Grid[Line][Cell]);
		}
		Text += TEXT("\r\n");
	}
	return Text;
}

TArray<FString> UDataTable::CreateTableFromCSVString(const FString& InString)
{
	TArray<FString> Problems;
	if (!RowStruct)
	{
		Problems.Add(TEXT("No RowStruct specified."));
		return Problems;
	}
	// The text is checked whole before the table changes, then read one row at a time, so that
	// the import never holds the text as cells all at once.
	const int32 UnclosedQuoteLine = FCsvParser::FindUnclosedQuoteLine(InString);
	if (UnclosedQuoteLine != INDEX_NONE)
	{
		Problems.Add(FString::Printf(TEXT("Line %d opens a quote that is never closed; the table is left as it was."), UnclosedQuoteLine));
		return Problems;
	}
	FCsvParser::FRowReader Reader(InString);
	TArray<FString> Titles;
	if (!Reader.ReadRow(Titles))
	{
		Problems.Add(TEXT("Too few rows: the input has no header row."));
		return Problems;
	}
	// Each title finds its property as FindTableProperty does (display names first, then engine
	// names), through maps made once, so that wide tables import in time linear in their columns.
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	TMap<FString, FProperty*> ByDisplayName;
	TMap<FString, FProperty*> ByName;
	for (FProperty* Property : Properties)
	{
		// In each map the first property with a given name wins, as FindTableProperty returns the
		// first match.
		if (!ByDisplayName.Contains(GetPropertyDisplayName(Property))) { ByDisplayName.Add(GetPropertyDisplayName(Property), Property); }
		if (!ByName.Contains(Property->GetName())) { ByName.Add(Property->GetName(), Property); }
	}
	TArray<FProperty*> Columns;
	TSet<FProperty*> Found;
	// Titles[0] is the row-name column, so column Cell maps to Columns[Cell - 1]: with titles ---,
	// Health and Armor, Columns holds the properties for Health and Armor.
	for (int32 Cell = 1; Cell < Titles.Num(); ++Cell)
	{
		FProperty* const* Property = ByDisplayName.Find(Titles[Cell]);
		if (!Property) { Property = ByName.Find(Titles[Cell]); }
		if (!Property) { Problems.Add(FString::Printf(TEXT("Cannot find Property for column '%s' in struct '%s'."), *Titles[Cell], *RowStruct->GetName())); }
		// An unknown title keeps a null slot so that later cells stay lined up, and its cells are
		// skipped.
		Columns.Add(Property ? *Property : nullptr);
		// Two titles naming the same property both import into it, and the later column wins.
		if (Property) { Found.Add(*Property); }
	}
	for (FProperty* Property : Properties)
	{
		// A property with no column is only reported and keeps its default in every row.
		if (!Found.Contains(Property)) { Problems.Add(FString::Printf(TEXT("Expected column '%s' not found in input."), *GetPropertyDisplayName(Property))); }
	}

	// From here the table changes: old rows become spares and saved unread rows are dropped, even
	// when columns were reported missing.
	ReplaceAllRows();
	// Room is reserved for about one row per line feed, so the map does not regrow as rows are
	// added.
	RowMap.Reserve(CountLineEnds(InString));
	TArray<FString> Cells;
	// Line counts data rows from 1, the header row being row 0.
	for (int32 Line = 1; Reader.ReadRow(Cells); ++Line)
	{
		const FName RowName(*Cells[0]);
		// A row whose first cell makes a None name, or holds a NUL, is skipped whole.
		if (RowName.IsNone() || DataTableCells::HasNulCharacter(Cells[0]))
		{
			Problems.Add(FString::Printf(TEXT("Row '%d' has no name, or a name with a NUL character."), Line));
			continue;
		}
		// Extra cells are reported here and then ignored by the bound on Cell below.
		if (Cells.Num() > Columns.Num() + 1) { Problems.Add(FString::Printf(TEXT("Row '%s' has more cells than properties, is there a malformed string?"), *Cells[0])); }
		// For a duplicate name AddDefaultRow gives null, so the first row with a name keeps it and
		// later ones are reported.
		uint8* Row = AddDefaultRow(RowName);
		if (!Row)
		{
			Problems.Add(FString::Printf(TEXT("Duplicate row name '%s'."), *Cells[0]));
			continue;
		}
		// Cells missing at the end of a short row leave those members at their defaults.
		for (int32 Cell = 1; Cell < Cells.Num() && Cell <= Columns.Num(); ++Cell)
		{
			if (!Columns[Cell - 1]) { continue; }
			const FString Problem = AssignCellString(Cells[Cell], Columns[Cell - 1], Row, Cells[0]);
			if (!Problem.IsEmpty()) { Problems.Add(Problem); }
		}
	}
	// Spare rows that were not reused, and their defaults row, are freed here.
	FreeSpareRows();
	TrimAfterLargeImport(InString);
	return Problems;
}

void UDataTable::ExportCustomProperties(TArray<FString>& OutTexts)
{
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		// Without a struct no row text is written, but the unread texts still are.
		if (!RowStruct) { break; }
		// Each row becomes its quoted name, a comma and the struct's text, the form ImportRowText
		// reads back.
		FString Text = QuoteCsvCell(Row.Key.ToString()) + TEXT(",");
		RowStruct->ExportText(Text, Row.Value, nullptr, this, PPF_None, nullptr);
		OutTexts.Add(MoveTemp(Text));
	}
	// Texts that could not be read at load are written back unchanged, so rows whose struct is
	// missing survive across saves.
	OutTexts.Append(UnreadRowTexts);
}

bool UDataTable::ImportCustomProperties(const TCHAR* SourceText)
{
	if (ImportRowText(SourceText)) { return true; }
	// A text that cannot be read is kept as it is, to be written back on export.
	UnreadRowTexts.Add(SourceText);
	return false;
}

bool UDataTable::ImportRowText(const TCHAR* SourceText)
{
	FString Name;
	const TCHAR* Cursor = ReadCsvQuotedCell(SourceText, Name);
	// The text must start with a quoted name followed at once by a comma.
	if (!RowStruct || !Cursor || *Cursor != ',') { return false; }
	const FName RowName(*Name);
	uint8* Row = AddDefaultRow(RowName);
	// A None name or a name already present fails here, and nothing is added.
	if (!Row) { return false; }
	// A member saved with a type the struct no longer has is read as the load converts it, or else
	// keeps its default, so that the row keeps the rest of what it held.
	FUnreadMemberWarnings Unread(*this, Name);
	const TCHAR* End = RowStruct->ImportText(Cursor + 1, Row, this, PPF_SkipUnreadableElements, &Unread, RowStruct->GetName());
	// A row whose struct text fails, or leaves text over, is removed again, so only fully read
	// rows stay.
	if (!End || *End != 0)
	{
		RemoveRow(RowName);
		return false;
	}
	return true;
}

void UDataTable::PostLoad()
{
	Super::PostLoad();
	// A table that already has its struct, or never saved a path, keeps what it has.
	if (RowStruct || RowStructPathName.IsNull()) { return; }
	RowStruct = LoadObject<UScriptStruct>(nullptr, *RowStructPathName.ToString());
	if (!RowStruct)
	{
		UE_LOG(LogDataTable, Warning, TEXT("%s: its row struct %s cannot be loaded; the table keeps the rows its file holds unread"), *GetPathName(), *RowStructPathName.ToString());
	}
}

void UDataTable::PreSave(const ITargetPlatform* TargetPlatform)
{
	Super::PreSave(TargetPlatform);
	// With no struct but some unread rows, the saved path is kept so that a later load can find
	// the struct and read them; with neither, the path is cleared.
	if (RowStruct) { RowStructPathName = FSoftObjectPath(RowStruct); }
	else if (UnreadRowTexts.IsEmpty()) { RowStructPathName.Reset(); }
}

void UDataTable::ReplaceAllRows()
{
	Modify();
	// Spares left from an earlier import are freed first.
	FreeSpareRows();
	SpareRows.Reserve(RowMap.Num());
	for (const TPair<FName, uint8*>& Row : RowMap) { SpareRows.Add(Row.Value); }
	RowMap.Empty();
	// One row of defaults is made only when there are spares, because TakeSpareRow copies it over
	// each spare it gives out.
	if (!SpareRows.IsEmpty()) { SpareRowDefaults = AllocateRow(); }
	UnreadRowTexts.Empty();
}

void UDataTable::FreeSpareRows()
{
	for (uint8* Row : SpareRows) { FreeRow(Row); }
	SpareRows.Empty();
	if (SpareRowDefaults) { FreeRow(SpareRowDefaults); }
	SpareRowDefaults = nullptr;
}

uint8* UDataTable::TakeSpareRow()
{
	if (SpareRows.IsEmpty()) { return nullptr; }
	uint8* Row = SpareRows.Pop();
	// A reused row is reset to defaults, so nothing of its old contents shows in the new row.
	RowStruct->CopyScriptStruct(Row, SpareRowDefaults);
	return Row;
}

void UDataTable::HandleDataTableChanged(FName ChangedRowName)
{
	OnDataTableChangedDelegate.Broadcast();
}

void UDataTable::CleanBeforeStructChange(const FMemberKeyFunc& KeyOf)
{
	RowsKeptDuringStructChange.Empty();
	if (!RowStruct) { return; }
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		TMap<FString, FString> Texts;
		// Each row is kept as text for each member, keyed by KeyOf, so the values survive
		// EmptyTable freeing the rows' memory.
		for (const FProperty* Property : Properties) { Texts.Add(KeyOf(Property), GetPropertyValueAsString(Property, Row.Value)); }
		RowsKeptDuringStructChange.Add(TPair<FName, TMap<FString, FString>>(Row.Key, MoveTemp(Texts)));
	}
	EmptyTable();
}

void UDataTable::RestoreAfterStructChange(const FMemberKeyFunc& KeyOf)
{
	if (!RowStruct) { return; }
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	for (const TPair<FName, TMap<FString, FString>>& Kept : RowsKeptDuringStructChange)
	{
		uint8* Row = AddDefaultRow(Kept.Key);
		for (const FProperty* Property : Properties)
		{
			// Members whose key has no kept text, such as new ones, keep their defaults, and texts
			// for members no longer present are dropped.
			if (const FString* Text = Kept.Value.Find(KeyOf(Property))) { AssignStringToProperty(*Text, Property, Row); }
		}
	}
	RowsKeptDuringStructChange.Empty();
}
