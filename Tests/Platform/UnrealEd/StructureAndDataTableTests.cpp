// User-defined structs edited through the structure-editor utilities, and data tables of them:
// rows, the grid, CSV and JSON round trips, bad input, and tables following struct edits.
#include "Kismet2/StructureEditorUtils.h"
#include "DataTableEditorUtils.h"
#include "Engine/UserDefinedStruct.h"
#include "Engine/DataTable.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "TestLogCapture.h"
#include "TestPrinters.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
	FEdGraphPinType PinType(const TCHAR* Category, EPinContainerType Container = EPinContainerType::None, const TCHAR* ValueCategory = nullptr)
	{
		FEdGraphTerminalType ValueType;
		if (ValueCategory) { ValueType.TerminalCategory = ValueCategory; }
		// No sub-category object is given, so this builds only types that need no struct or class;
		// ValueCategory matters only for maps.
		return FEdGraphPinType(Category, NAME_None, nullptr, Container, false, ValueType);
	}

	// Right after AddVariable this is the new member; right after creation it is the struct's one
	// default member.
	FGuid LastGuid(UUserDefinedStruct* Struct) { return FStructureEditorUtils::GetVarDesc(Struct).Last().VarGuid; }

	// Adds a member and gives it a friendly name.
	void AddMember(UUserDefinedStruct* Struct, const TCHAR* Name, const FEdGraphPinType& Type)
	{
		// An ASSERT here returns from AddMember only; the calling test goes on.
		ASSERT_TRUE(FStructureEditorUtils::AddVariable(Struct, Type));
		ASSERT_TRUE(FStructureEditorUtils::RenameVariable(Struct, LastGuid(Struct), Name));
	}

	// A struct with Count (int), Label (string), Weight (float); its first (default) member removed.
	UUserDefinedStruct* MakeStruct()
	{
		// The counter gives every struct in the process its own name and package, S_Item0, S_Item1
		// and so on, since these tests share one run without resets.
		static int32 Made = 0;
		const FString Name = FString::Printf(TEXT("S_Item%d"), Made++);
		UUserDefinedStruct* Struct = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(*(TEXT("/Game/Data/") + Name)), FName(*Name), RF_Public | RF_Standalone);
		// Before any add, the default member is the only one, so LastGuid gives it.
		const FGuid First = LastGuid(Struct);
		AddMember(Struct, TEXT("Count"), PinType(TEXT("int")));
		AddMember(Struct, TEXT("Label"), PinType(TEXT("string")));
		AddMember(Struct, TEXT("Weight"), PinType(TEXT("float")));
		// Removed last, as a struct cannot lose its only member (see the refusal at the end of
		// RefusesWhatAMemberCannotBe).
		EXPECT_TRUE(FStructureEditorUtils::RemoveVariable(Struct, First));
		return Struct;
	}

	UDataTable* MakeTable(UScriptStruct* RowStruct)
	{
		UDataTable* Table = NewObject<UDataTable>(CreatePackage(nullptr));
		Table->RowStruct = RowStruct;
		return Table;
	}

	// Skips the header row and the name column: Cell(T, 0, 0) is GetTableData()[1][1], the first
	// row's first member.
	FString Cell(const UDataTable* Table, int32 Row, int32 Column) { return Table->GetTableData()[Row + 1][Column + 1]; }

	// The whole text, NUL characters included.
	template <int32 Length> FString WithNul(const char (&Text)[Length]) { return FString(Length - 1, Text); }
}

TEST(StructureEditorUtils, MembersAreRealPropertiesNamedByFriendlyNameCounterAndGuid)
{
	UUserDefinedStruct* Struct = MakeStruct();
	TArray<FString> Titles;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		// The GUID is read back out of the property name and must name an existing description.
		const FStructVariableDescription* Desc = FStructureEditorUtils::GetVarDescByGuid(Struct, FStructureEditorUtils::GetGuidFromPropertyName(It->GetFName()));
		ASSERT_NE(Desc, nullptr);
		// A property name ends in "_" and 32 GUID digits, so LeftChop(33) leaves the prefix; for
		// example "Count_1_00000000000000000000000000000001" leaves "Count_1".
		EXPECT_EQ(It->GetName(), FString::Printf(TEXT("%s_%s"), *It->GetName().LeftChop(33), *Desc->VarGuid.ToString(EGuidFormats::Digits)));
		EXPECT_TRUE(It->GetName().StartsWith(Desc->FriendlyName + TEXT("_")));
		// The DisplayName metadata holds the friendly name.
		Titles.Add(It->GetMetaData(TEXT("DisplayName")));
	}
	EXPECT_EQ(Titles, TArray<FString>({ TEXT("Count"), TEXT("Label"), TEXT("Weight") }));
	ASSERT_TRUE(FStructureEditorUtils::ChangeVariableTooltip(Struct, FStructureEditorUtils::GetVarDesc(Struct)[1].VarGuid, TEXT("Shown on hover")));
	// A tooltip change reaches the built property's metadata, not only the description.
	EXPECT_EQ(Struct->FindPropertyByName(FStructureEditorUtils::GetVarDesc(Struct)[1].VarName)->GetMetaData(TEXT("ToolTip")), TEXT("Shown on hover"));
	// A name without a GUID part gives the zero GUID.
	EXPECT_EQ(FStructureEditorUtils::GetGuidFromPropertyName(TEXT("Count")), FGuid());
}

TEST(StructureEditorUtils, RefusesWhatAMemberCannotBe)
{
	UUserDefinedStruct* Struct = MakeStruct();
	const FGuid Count = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
	// A refused type is said once, under the engine's blueprint category.
	const struct
	{
		FEdGraphPinType Type;
		const TCHAR* Warning;
	} Refused[] = {
		{ PinType(TEXT("exec")), TEXT("The member type is not supported.") },
		{ PinType(TEXT("banana")), TEXT("The member type is not supported.") },
		{ PinType(TEXT("text"), EPinContainerType::Set), TEXT("The key type of a set or map cannot be hashed.") },
		{ PinType(TEXT("int"), EPinContainerType::Map, TEXT("nothing")), TEXT("The value type of the map is not supported.") },
	};
	// Each refused add must log exactly one line, a warning under LogBlueprint with the given
	// text.
	for (const auto& Case : Refused)
	{
		FTestLogCapture Log;
		EXPECT_FALSE(FStructureEditorUtils::AddVariable(Struct, Case.Type)) << *Case.Warning;
		EXPECT_EQ(Log.Texts(TEXT("LogBlueprint"), ELogVerbosity::Warning), TArray<FString>({ Case.Warning }));
		EXPECT_EQ(Log.Lines.Num(), 1);
	}
	// "label" is refused because another member is Label, whatever the case.
	EXPECT_FALSE(FStructureEditorUtils::RenameVariable(Struct, Count, TEXT("label")));
	EXPECT_FALSE(FStructureEditorUtils::RenameVariable(Struct, Count, TEXT("  ")));
	// The default must parse as the member's type, int here.
	EXPECT_FALSE(FStructureEditorUtils::ChangeVariableDefaultValue(Struct, Count, TEXT("twelve")));
	// No refused edit added or removed a member.
	EXPECT_EQ(FStructureEditorUtils::GetVarDesc(Struct).Num(), 3);

	UUserDefinedStruct* Single = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(nullptr), TEXT("S_Single"), RF_Public);
	// The only member of a struct cannot be removed.
	EXPECT_FALSE(FStructureEditorUtils::RemoveVariable(Single, LastGuid(Single)));
}

// A new spelling of a member's own name renames it, and the table's column and cells follow;
// the present spelling and another member's name in any case are refused.
TEST(StructureEditorUtils, AMemberIsRenamedToANewSpellingOfItsOwnName)
{
	UUserDefinedStruct* Struct = MakeStruct();
	UDataTable* Table = MakeTable(Struct);
	ASSERT_TRUE(Table->CreateTableFromCSVString(TEXT("---,Count,Label,Weight\r\nA,1,one,0.5\r\n")).IsEmpty());
	const FGuid Label = FStructureEditorUtils::GetVarDesc(Struct)[1].VarGuid;
	// The present spelling is not a new name.
	EXPECT_FALSE(FStructureEditorUtils::RenameVariable(Struct, Label, TEXT("Label")));
	// COUNT is refused because it is Count in another case, and Count belongs to another member.
	EXPECT_FALSE(FStructureEditorUtils::RenameVariable(Struct, Label, TEXT("COUNT")));
	// A change of case alone is allowed for the member's own name.
	ASSERT_TRUE(FStructureEditorUtils::RenameVariable(Struct, Label, TEXT("label")));
	EXPECT_TRUE(FStructureEditorUtils::GetVarDesc(Struct)[1].VarName.ToString().StartsWith(TEXT("label_"), ESearchCase::CaseSensitive));
	// Column 2, after Name and Count, shows the new spelling.
	EXPECT_EQ(Table->GetColumnTitles()[2].ToStd(), "label");
	EXPECT_EQ(Cell(Table, 0, 1), TEXT("one"));
}

TEST(StructureEditorUtils, ContainerMembersTakeDefaultsAndTablesFollowEveryEdit)
{
	UUserDefinedStruct* Struct = MakeStruct();
	UDataTable* Table = MakeTable(Struct);
	ASSERT_TRUE(Table->CreateTableFromCSVString(TEXT("---,Count,Label,Weight\r\nA,1,one,0.5\r\nB,2,two,1.5\r\n")).IsEmpty());

	AddMember(Struct, TEXT("Tags"), PinType(TEXT("string"), EPinContainerType::Array));
	AddMember(Struct, TEXT("Marks"), PinType(TEXT("name"), EPinContainerType::Set));
	AddMember(Struct, TEXT("Scores"), PinType(TEXT("string"), EPinContainerType::Map, TEXT("int")));
	// The Scores default is one pair, "a" to 1.
	ASSERT_TRUE(FStructureEditorUtils::ChangeVariableDefaultValue(Struct, LastGuid(Struct), TEXT("((\"a\", 1))")));
	// New members become columns at the end, in the order they were added.
	EXPECT_EQ(Table->GetColumnTitles(), TArray<FString>({ TEXT("Name"), TEXT("Count"), TEXT("Label"), TEXT("Weight"), TEXT("Tags"), TEXT("Marks"), TEXT("Scores") }));
	// Existing rows keep their cells; row B still has Count 2 and Label "two".
	EXPECT_EQ(Cell(Table, 1, 0), TEXT("2"));
	EXPECT_EQ(Cell(Table, 1, 1), TEXT("two"));

	const FGuid Label = FStructureEditorUtils::GetVarDesc(Struct)[1].VarGuid;
	ASSERT_TRUE(FStructureEditorUtils::RenameVariable(Struct, Label, TEXT("Title")));
	EXPECT_EQ(Table->GetColumnTitles()[2], TEXT("Title"));
	EXPECT_EQ(Cell(Table, 0, 1), TEXT("one"));

	// With Count removed, the row's first member is Label, so Cell(0, 0) is now "one".
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Struct, FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid));
	EXPECT_EQ(Cell(Table, 0, 0), TEXT("one"));
	ASSERT_NE(FDataTableEditorUtils::AddRow(Table, TEXT("C")), nullptr);
	// Row 3 of the grid is C, under the header and rows A and B; its last cell is Scores.
	const FString Scores = Table->GetTableData()[3].Last();
	// A new row takes the struct's defaults, here read through its default instance.
	EXPECT_EQ(Scores, UDataTable::GetPropertyValueAsString(Table->GetTablePropertyArray().Last(), Struct->GetDefaultInstance()));
	// The default given above, not an empty map, reached the new row.
	EXPECT_NE(Scores, TEXT("()"));
}

TEST(StructureEditorUtils, EveryEditDirtiesTheTablesAndStructsThatFollowAndKeepsTheirValuesExactly)
{
	UUserDefinedStruct* Inner = MakeStruct();
	AddMember(Inner, TEXT("Precise"), PinType(TEXT("double")));
	UUserDefinedStruct* Outer = MakeStruct();
	// Outer holds an Inner by value, so edits to Inner change Outer's layout too.
	AddMember(Outer, TEXT("Inner"), FEdGraphPinType(TEXT("struct"), NAME_None, Inner, EPinContainerType::None, false, FEdGraphTerminalType()));
	UDataTable* Table = NewObject<UDataTable>(CreatePackage(TEXT("/Game/Data/DT_Follows")), TEXT("DT_Follows"));
	Table->RowStruct = Inner;
	// The text holds a leading space, a float near its precision, and a double with twelve digits.
	ASSERT_TRUE(Table->CreateTableFromCSVString(TEXT("---,Count,Label,Weight,Precise\r\nA,7,\" blank\",1e-07,0.123456789012\r\n")).IsEmpty());
	const float Weight = 1e-07f;
	const double Precise = 0.123456789012;

	const FGuid Label = FStructureEditorUtils::GetVarDesc(Inner)[1].VarGuid;
	// Each edit is made to Inner only; Outer and the table follow through their use of it.
	const TFunction<bool()> Edits[] = {
		[Inner, Label]() { return FStructureEditorUtils::RenameVariable(Inner, Label, TEXT("Title")); },
		[Inner]() { return FStructureEditorUtils::AddVariable(Inner, PinType(TEXT("int"))); },
		[Inner]() { return FStructureEditorUtils::RemoveVariable(Inner, LastGuid(Inner)); },
		[Inner, Label]() { return FStructureEditorUtils::ChangeVariableDefaultValue(Inner, Label, TEXT("untitled")); },
	};
	for (const TFunction<bool()>& Edit : Edits)
	{
		// Clears every package's dirty flag first, so the check after the edit sees only what this
		// edit caused.
		for (UObject* Asset : TArray<UObject*>{ Inner, Outer, Table }) { Asset->GetOutermost()->SetDirtyFlag(false); }
		ASSERT_TRUE(Edit());
		// The struct, the struct that holds it and the table all need saving after any edit to
		// Inner.
		for (UObject* Asset : TArray<UObject*>{ Inner, Outer, Table }) { EXPECT_TRUE(Asset->GetOutermost()->IsDirty()) << *Asset->GetName(); }
		// The columns are read again after each edit, since the layout may have moved.
		const uint8* Row = Table->FindRowUnchecked(TEXT("A"));
		const TArray<FProperty*> Columns = Table->GetTablePropertyArray();
		EXPECT_EQ(*Columns[0]->ContainerPtrToValuePtr<int32>(Row), 7);
		EXPECT_EQ(*Columns[1]->ContainerPtrToValuePtr<FString>(Row), TEXT(" blank"));
		// memcmp compares bits, so a value changed in its last bit while being carried over would
		// fail.
		EXPECT_EQ(std::memcmp(Columns[2]->ContainerPtrToValuePtr<float>(Row), &Weight, sizeof(float)), 0);
		EXPECT_EQ(std::memcmp(Columns[3]->ContainerPtrToValuePtr<double>(Row), &Precise, sizeof(double)), 0);
	}
}

TEST(StructureEditorUtils, StructsHoldingAnEditedStructAndTheirTablesFollowItsLayout)
{
	UUserDefinedStruct* Inner = MakeStruct();
	UUserDefinedStruct* Outer = MakeStruct();
	const FEdGraphPinType InnerType(TEXT("struct"), NAME_None, Inner, EPinContainerType::None, false, FEdGraphTerminalType());
	AddMember(Outer, TEXT("Inner"), InnerType);
	AddMember(Outer, TEXT("Inners"), FEdGraphPinType(TEXT("struct"), NAME_None, Inner, EPinContainerType::Array, false, FEdGraphTerminalType()));
	// The cycle is refused: Outer already holds Inner.
	EXPECT_FALSE(FStructureEditorUtils::AddVariable(Inner, FEdGraphPinType(TEXT("struct"), NAME_None, Outer, EPinContainerType::Array, false, FEdGraphTerminalType())))
		<< "a struct that holds this one cannot become its member";
	UDataTable* Table = MakeTable(Outer);
	const FString Count = FStructureEditorUtils::GetVarDesc(Inner)[0].VarName.ToString();
	// Held struct values name Count by its full property name, which is why it is read from the
	// description.
	ASSERT_TRUE(Table->CreateTableFromCSVString(FString::Printf(TEXT("---,Count,Label,Weight,Inner,Inners\r\nA,1,x,0.5,(%s=5),\"((%s=6),(%s=7))\"\r\n"), *Count, *Count, *Count)).IsEmpty());
	const int32 SizeBefore = Outer->GetStructureSize();

	AddMember(Inner, TEXT("Notes"), PinType(TEXT("string"), EPinContainerType::Array));
	ASSERT_TRUE(FStructureEditorUtils::ChangeVariableDefaultValue(Inner, LastGuid(Inner), TEXT("(\"n\")")));
	// Outer's size grows with Inner, since it holds an Inner by value and in an array.
	EXPECT_GT(Outer->GetStructureSize(), SizeBefore);
	// Column 4 is Inners; its first element still starts with Count=6 and now holds more members
	// after it.
	EXPECT_TRUE(Cell(Table, 0, 4).StartsWith(FString::Printf(TEXT("((%s=6,"), *Count))) << *Cell(Table, 0, 4);
	// Elements that existed get an empty Notes, not the new default.
	EXPECT_TRUE(Cell(Table, 0, 4).Contains(TEXT("=()"))) << "held values that were there keep their values";
	ASSERT_NE(FDataTableEditorUtils::AddRow(Table, TEXT("B")), nullptr);
	// Column 3 is Inner; row B was added after Notes got its default, so it holds ("n").
	EXPECT_TRUE(Cell(Table, 1, 3).Contains(TEXT("=(\"n\")"))) << "a new row's held value takes the held struct's defaults";
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Inner, FStructureEditorUtils::GetVarDesc(Inner)[0].VarGuid));
	// Removing Count from Inner drops it from the held values already in row A.
	EXPECT_FALSE(Cell(Table, 0, 3).Contains(Count));
	EXPECT_TRUE(Cell(Table, 1, 3).Contains(TEXT("=(\"n\")")));
	// Layout changes keep both rows.
	EXPECT_EQ(Table->GetRowNames().Num(), 2);
}

TEST(DataTable, CsvCellsRoundTripThroughExportAndImport)
{
	struct FCase { const TCHAR* Label; const TCHAR* Text; };
	const FCase Cases[] = {
		{ "plain", TEXT("plain") },
		{ "comma", TEXT("a, b") },
		{ "quotes", TEXT("say \"hi\"") },
		{ "CR LF inside", TEXT("one\r\ntwo") },
		{ "empty", TEXT("") },
		{ "unicode", TEXT("\xC3\xA9t\xC3\xA9 \xE6\x97\xA5") },
	};
	UDataTable* Table = MakeTable(MakeStruct());
	for (const FCase& Case : Cases)
	{
		uint8* Row = FDataTableEditorUtils::AddRow(Table, FName(Case.Label));
		ASSERT_NE(Row, nullptr);
		// Writes each case text into column 1, Label, of its new row.
		UDataTable::AssignStringToProperty(Case.Text, Table->GetTablePropertyArray()[1], Row);
	}
	const FString Csv = Table->GetTableAsCSV();
	const FString Json = Table->GetTableAsJSON();
	// CSV and JSON are taken before either import, so both rebuild from the same rows.
	const TArray<TArray<FString>> Before = Table->GetTableData();

	// The CSV import replaces every row, then must give back the same grid.
	EXPECT_TRUE(Table->CreateTableFromCSVString(Csv).IsEmpty());
	EXPECT_EQ(Table->GetTableData(), Before);
	EXPECT_TRUE(Table->CreateTableFromJSONString(Json).IsEmpty());
	EXPECT_EQ(Table->GetTableData(), Before);
	// Titles are quoted in CSV, while the name column's header stays a bare ---.
	EXPECT_TRUE(Csv.StartsWith(TEXT("---,\"Count\",\"Label\",\"Weight\"\r\n")));
}

TEST(DataTable, JsonWritesNumbersAsNumbersAndContainersAsJson)
{
	UUserDefinedStruct* Struct = MakeStruct();
	AddMember(Struct, TEXT("Tags"), PinType(TEXT("string"), EPinContainerType::Array));
	AddMember(Struct, TEXT("Scores"), PinType(TEXT("string"), EPinContainerType::Map, TEXT("int")));
	UDataTable* Table = MakeTable(Struct);
	// Numbers are written as JSON numbers, the array as a JSON array and the map as a JSON object.
	const FString Json = TEXT("[{\"Name\":\"A\",\"Count\":3,\"Label\":\"x\",\"Weight\":0.2,\"Tags\":[\"p\",\"q\"],\"Scores\":{\"k\":7}}]");
	ASSERT_TRUE(Table->CreateTableFromJSONString(Json).IsEmpty());
	const FString Written = Table->GetTableAsJSON();
	// Each piece must appear with a space after its colon, as the writer lays the output out.
	for (const TCHAR* Piece : { TEXT("\"Name\": \"A\","), TEXT("\"Count\": 3,"), TEXT("\"Label\": \"x\","), TEXT("\"Weight\": 0.2,"), TEXT("\"p\","), TEXT("\"k\": 7") })
	{
		EXPECT_TRUE(Written.Contains(Piece)) << Piece << " in " << Written.ToStd();
	}
}

TEST(DataTable, BadInputIsReportedAsProblems)
{
	// Each problem text is matched by its start.
	struct FCase { const char* Label; const TCHAR* Csv; const TCHAR* Problem; int32 Rows; };
	// Rows is how many rows the import keeps: the bad cell or column still leaves row A, and of A
	// and a only the first is kept, as names clash whatever the case.
	const FCase Cases[] = {
		{ "unknown column", TEXT("---,Count,Colour,Label,Weight\r\nA,1,red,x,2\r\n"), TEXT("Cannot find Property for column 'Colour' in struct 'S_Item"), 1 },
		{ "missing column", TEXT("---,Count,Label\r\nA,1,x\r\n"), TEXT("Expected column 'Weight' not found in input."), 1 },
		{ "ragged row", TEXT("---,Count,Label,Weight\r\nA,1,x,2,extra\r\n"), TEXT("Row 'A' has more cells than properties, is there a malformed string?"), 1 },
		{ "duplicate rows", TEXT("---,Count,Label,Weight\r\nA,1,x,2\r\na,2,y,3\r\n"), TEXT("Duplicate row name 'a'."), 1 },
		{ "wrong kind", TEXT("---,Count,Label,Weight\r\nA,many,x,2\r\n"), TEXT("Problem assigning string 'many' to property 'Count' on row 'A' : The text 'many' is not a value of type int32."), 1 },
	};
	for (const FCase& Case : Cases)
	{
		UDataTable* Table = MakeTable(MakeStruct());
		const TArray<FString> Problems = Table->CreateTableFromCSVString(Case.Csv);
		EXPECT_TRUE(Problems.ContainsByPredicate([&Case](const FString& Problem) { return Problem.StartsWith(Case.Problem); })) << Case.Label << ": " << (Problems.Num() ? Problems[0].ToStd() : "no problem");
		EXPECT_EQ(Table->GetRowNames().Num(), Case.Rows) << Case.Label;
	}
	UDataTable* Table = MakeTable(MakeStruct());
	// A top-level object is refused, since rows must be an array.
	EXPECT_EQ(Table->CreateTableFromJSONString(TEXT("{\"Name\":\"A\"}")), TArray<FString>({ TEXT("Failed to parse the JSON data. Error: Json text holds no array at its top level.") }));
	// An array cannot be read into an int member.
	EXPECT_EQ(Table->CreateTableFromJSONString(TEXT("[{\"Name\":\"A\",\"Count\":[1],\"Label\":\"x\",\"Weight\":1}]")), TArray<FString>({ TEXT("Problem reading 'Count' on row 'A' : A JSON value of the wrong kind for type int32.") }));
}

// An import that replaces rows reuses their memory; each row it reads still starts from the
// struct's defaults, so that a missing column or a refused cell reads as in a new table.
TEST(DataTable, ReplacingImportsReadAsImportsIntoANewTable)
{
	struct FCase { const char* Label; const TCHAR* Text; bool bJson; };
	const FCase Cases[] = {
		{ "CSV", TEXT("---,Count,Label\r\nB,many,\r\nA,2,y\r\n"), false },
		{ "JSON", TEXT("[{\"Name\":\"B\",\"Count\":\"many\",\"Label\":\"\"},{\"Name\":\"A\",\"Count\":2,\"Label\":\"y\"}]"), true },
	};
	for (const FCase& Case : Cases)
	{
		UScriptStruct* Struct = MakeStruct();
		UDataTable* Replaced = MakeTable(Struct);
		// The table being replaced starts with rows A, B and C holding other values, and a long
		// label.
		ASSERT_TRUE(Replaced->CreateTableFromCSVString(TEXT("---,Count,Label,Weight\r\nA,7,a label longer than a short string,2.5\r\nB,8,b,3.5\r\nC,9,c,4.5\r\n")).IsEmpty());
		UDataTable* Fresh = MakeTable(Struct);
		auto Import = [&Case](UDataTable* Table) { return Case.bJson ? Table->CreateTableFromJSONString(Case.Text) : Table->CreateTableFromCSVString(Case.Text); };
		// Importing B (a refused Count and an empty Label) and A (no Weight column) must give the
		// same problems as in a new table.
		EXPECT_EQ(Import(Replaced), Import(Fresh)) << Case.Label;
		// The grids match only if A's Weight and B's Count fall back to defaults rather than the
		// old row values.
		EXPECT_EQ(Replaced->GetTableData(), Fresh->GetTableData()) << Case.Label;
	}
}

TEST(DataTable, StringCellsKeepTheirExactTextThroughCsvJsonAndCellReads)
{
	const TCHAR* const Texts[] = { TEXT("   "), TEXT("\t"), TEXT("\r\n"), TEXT("\"\""), TEXT("  lead and trail  "), TEXT("\"starts with a quote"), TEXT("back\\slash") };
	UDataTable* Table = MakeTable(MakeStruct());
	int32 Index = 0;
	for (const TCHAR* Text : Texts)
	{
		uint8* Row = FDataTableEditorUtils::AddRow(Table, FName(*FString::Printf(TEXT("R%d"), Index++)));
		// An empty string means the text was taken without a problem.
		EXPECT_EQ(UDataTable::AssignCellString(Text, Table->GetTablePropertyArray()[1], Row, TEXT("R")), FString()) << Text;
	}
	auto Labels = [Table]()
	{
		TArray<FString> Read;
		// Reads each Label's stored value in row order, not the text the grid shows for it.
		for (const FName& Row : Table->GetRowNames()) { Read.Add(*Table->GetTablePropertyArray()[1]->ContainerPtrToValuePtr<FString>(Table->FindRowUnchecked(Row))); }
		return Read;
	};
	TArray<FString> Written;
	for (const TCHAR* Text : Texts) { Written.Add(Text); }
	EXPECT_EQ(Labels(), Written);
	// Replacing the table from its own CSV must keep every label exactly.
	ASSERT_EQ(Table->CreateTableFromCSVString(Table->GetTableAsCSV()), TArray<FString>());
	EXPECT_EQ(Labels(), Written) << "through CSV";
	ASSERT_EQ(Table->CreateTableFromJSONString(Table->GetTableAsJSON()), TArray<FString>());
	EXPECT_EQ(Labels(), Written) << "through JSON";
}

TEST(DataTable, ImportsRefuseWhatWouldLoseTextOrWrapNumbers)
{
	// Each problem text is matched by its start; the rows the import keeps.
	struct FCase { const char* Label; FString Text; bool bJson; const TCHAR* Problem; int32 Rows; };
	const FCase Cases[] = {
		{ "unclosed quote", TEXT("---,Count,Label,Weight\r\nA,1,\"open,2\r\nB,2,x,3\r\nC,3,y,4\r\n"), false, TEXT("Line 2 opens a quote that is never closed; the table is left as it was."), 1 },
		{ "int too large in CSV", TEXT("---,Count,Label,Weight\r\nA,99999999999,x,2\r\n"), false, TEXT("Problem assigning string '99999999999' to property 'Count' on row 'A' : The text '99999999999' is not a value of type int32."), 1 },
		{ "float too large in CSV", TEXT("---,Count,Label,Weight\r\nA,1,x,1e39\r\n"), false, TEXT("Problem assigning string '1e39' to property 'Weight' on row 'A'"), 1 },
		{ "NUL in a CSV cell", WithNul("---,Count,Label,Weight\r\nA,1,cut\0off,2\r\n"), false, TEXT("Problem assigning string 'cut' to property 'Label' on row 'A' : The text holds a NUL character."), 1 },
		{ "NUL in a CSV row name", WithNul("---,Count,Label,Weight\r\nA\0B,1,x,2\r\n"), false, TEXT("Row '1' has no name, or a name with a NUL character."), 0 },
		{ "int too large in JSON", TEXT("[{\"Name\":\"A\",\"Count\":99999999999,\"Label\":\"x\",\"Weight\":1}]"), true, TEXT("Problem reading 'Count' on row 'A' : The number 99999999999 does not fit type int32."), 1 },
		{ "huge number in JSON", TEXT("[{\"Name\":\"A\",\"Count\":1e30,\"Label\":\"x\",\"Weight\":1e39}]"), true, TEXT("Problem reading 'Count' on row 'A' : The number 1e+30 does not fit type int32."), 1 },
		{ "fraction in JSON", TEXT("[{\"Name\":\"A\",\"Count\":1.5,\"Label\":\"x\",\"Weight\":1}]"), true, TEXT("Problem reading 'Count' on row 'A' : The number 1.5 does not fit type int32."), 1 },
		{ "NUL in JSON text", TEXT("[{\"Name\":\"A\",\"Count\":1,\"Label\":\"cut\\u0000off\",\"Weight\":1}]"), true, TEXT("Problem reading 'Label' on row 'A' : The text holds a NUL character."), 1 },
		{ "NUL in a JSON row name", TEXT("[{\"Name\":\"A\\u0000B\",\"Count\":1,\"Label\":\"x\",\"Weight\":1}]"), true, TEXT("Row '0' is not a JSON object with a \"Name\" (without NUL characters)."), 0 },
	};
	for (const FCase& Case : Cases)
	{
		UDataTable* Table = MakeTable(MakeStruct());
		// The Kept row shows whether an import replaced the table or left it as it was; the
		// unclosed quote keeps only Kept.
		FDataTableEditorUtils::AddRow(Table, TEXT("Kept"));
		const TArray<FString> Problems = Case.bJson ? Table->CreateTableFromJSONString(Case.Text) : Table->CreateTableFromCSVString(Case.Text);
		EXPECT_TRUE(Problems.ContainsByPredicate([&Case](const FString& Problem) { return Problem.StartsWith(Case.Problem); })) << Case.Label << ": " << (Problems.Num() ? Problems[0].ToStd() : "no problem");
		EXPECT_EQ(Table->GetRowNames().Num(), Case.Rows) << Case.Label;
		for (const FName& Row : Table->GetRowNames())
		{
			// Count is read as unsigned, so both a wrapped large number and a wrapped negative
			// would exceed 1, while a default of 0 or the value 1 would not.
			EXPECT_LE(*Table->GetTablePropertyArray()[0]->ContainerPtrToValuePtr<uint32>(Table->FindRowUnchecked(Row)), 1u) << Case.Label << ": nothing wrapped";
		}
	}
}

namespace
{
	// A row struct of one member, "Value", of the property class.
	template <typename PropertyType>
	UScriptStruct* MakeOneMemberStruct()
	{
		UScriptStruct* Struct = NewObject<UScriptStruct>(GetTransientPackage());
		// The member is a native property of the given class, named Value.
		Struct->AddPropertyLast(new PropertyType(Struct, TEXT("Value"), RF_Public));
		// Linking builds the layout before any table uses the struct.
		Struct->Link(true);
		return Struct;
	}
}

// An integer one past either end of its cell's type is refused by the JSON fill as by the CSV
// fill, whatever the type, so is every integer past 64 bits; both ends themselves fill exactly
// through both. Past int64 a JSON number rounded to a double would land on the lowest int64.
TEST(DataTable, IntegersPastTheirTypeAreRefusedByJsonAsByCsv)
{
	struct FCase { UScriptStruct* Struct; const char* Lowest; const char* Highest; TArray<const char*> Past; };
	// For each type, its two ends and the values just past them; the 64-bit types also list values
	// far past 64 bits.
	const FCase Cases[] = {
		{ MakeOneMemberStruct<FInt8Property>(), "-128", "127", { "-129", "128" } },
		{ MakeOneMemberStruct<FInt16Property>(), "-32768", "32767", { "-32769", "32768" } },
		{ MakeOneMemberStruct<FIntProperty>(), "-2147483648", "2147483647", { "-2147483649", "2147483648" } },
		{ MakeOneMemberStruct<FInt64Property>(), "-9223372036854775808", "9223372036854775807",
			{ "-9223372036854775809", "-9223372036854776832", "-9223372036854777856", "9223372036854775808", "18446744073709551616", "-99999999999999999999999" } },
		{ MakeOneMemberStruct<FByteProperty>(), "0", "255", { "-1", "256" } },
		{ MakeOneMemberStruct<FUInt16Property>(), "0", "65535", { "-1", "65536" } },
		{ MakeOneMemberStruct<FUInt32Property>(), "0", "4294967295", { "-1", "4294967296" } },
		{ MakeOneMemberStruct<FUInt64Property>(), "0", "18446744073709551615",
			{ "-1", "-9223372036854775809", "18446744073709551616", "18446744073709553664", "99999999999999999999999" } },
	};
	for (const FCase& Case : Cases)
	{
		// The C++ type name of the only property, such as int32, which both problem texts name.
		const FString Type = CastField<FProperty>(Case.Struct->ChildProperties)->GetCPPType();
		UDataTable* Table = MakeTable(Case.Struct);
		// The problems of a fill, one per line.
		const auto Fill = [Table](const char* Number, bool bJson)
		{
			// Joins the problems with newlines, so no problem gives an empty string; each fill
			// replaces the table's one row A.
			return FString::Join(bJson ? Table->CreateTableFromJSONString(FString::Printf(TEXT("[{\"Name\":\"A\",\"Value\":%s}]"), Number))
				: Table->CreateTableFromCSVString(FString::Printf(TEXT("---,Value\r\nA,%s\r\n"), Number)), TEXT("\n"));
		};
		for (const bool bJson : { false, true })
		{
			const char* Form = bJson ? "JSON" : "CSV";
			for (const char* End : { Case.Lowest, Case.Highest })
			{
				// Both ends are taken with no problem, whether from CSV or JSON.
				EXPECT_EQ(Fill(End, bJson), FString()) << Form << " " << End;
				// The end reads back with the same digits it was given.
				EXPECT_EQ(Cell(Table, 0, 0), FString(End)) << Form << " " << End;
			}
			for (const char* Past : Case.Past)
			{
				const FString Problem = bJson ? FString::Printf(TEXT("Problem reading 'Value' on row 'A' : The number %s does not fit type %s."), Past, *Type)
					: FString::Printf(TEXT("Problem assigning string '%s' to property 'Value' on row 'A' : The text '%s' is not a value of type %s."), Past, Past, *Type);
				// The whole problem text must match, not only its start.
				EXPECT_EQ(Fill(Past, bJson), Problem) << Form << " " << Past;
				// A refused number leaves row A at its default of 0.
				EXPECT_EQ(Cell(Table, 0, 0), FString(TEXT("0"))) << Form << " " << Past << ": the row keeps its default";
			}
		}
	}
}

TEST(DataTableEditorUtils, RowsAreAddedDuplicatedMovedRenamedResetAndRemoved)
{
	UDataTable* Table = MakeTable(MakeStruct());
	int32 Broadcasts = 0;
	// Counts change broadcasts; only the successful edits below send one.
	Table->OnDataTableChanged().AddLambda([&Broadcasts]() { ++Broadcasts; });
	for (const TCHAR* Name : { TEXT("A"), TEXT("B"), TEXT("C") }) { ASSERT_NE(FDataTableEditorUtils::AddRow(Table, Name), nullptr); }
	// "b" clashes with B, since row names match whatever the case.
	EXPECT_EQ(FDataTableEditorUtils::AddRow(Table, TEXT("b")), nullptr);
	EXPECT_EQ(FDataTableEditorUtils::AddRow(Table, NAME_None), nullptr);
	UDataTable::AssignStringToProperty(TEXT("5"), Table->GetTablePropertyArray()[0], Table->FindRowUnchecked(TEXT("A")));

	// The duplicate goes right after A, so the order is A, A2, B, C and Cell(1, 0) is A2's copied
	// 5.
	ASSERT_NE(FDataTableEditorUtils::DuplicateRow(Table, TEXT("A"), TEXT("A2")), nullptr);
	EXPECT_EQ(Cell(Table, 1, 0), TEXT("5"));
	// A move of 10 up from the bottom stops at the top, giving C, A, A2, B.
	EXPECT_TRUE(FDataTableEditorUtils::MoveRow(Table, TEXT("C"), ERowMoveDirection::Up, 10));
	// C is already first, so moving it up fails.
	EXPECT_FALSE(FDataTableEditorUtils::MoveRow(Table, TEXT("C"), ERowMoveDirection::Up, 1));
	EXPECT_TRUE(FDataTableEditorUtils::RenameRow(Table, TEXT("B"), TEXT("Bee")));
	EXPECT_FALSE(FDataTableEditorUtils::RenameRow(Table, TEXT("Bee"), TEXT("a")));
	EXPECT_EQ(Table->GetRowNames(), TArray<FName>({ TEXT("C"), TEXT("A"), TEXT("A2"), TEXT("Bee") }));
	// Row 1 is A, whose Count goes back from 5 to the default of 0.
	EXPECT_TRUE(FDataTableEditorUtils::ResetToDefault(Table, TEXT("A")));
	EXPECT_EQ(Cell(Table, 1, 0), TEXT("0"));
	EXPECT_TRUE(FDataTableEditorUtils::RemoveRow(Table, TEXT("C")));
	EXPECT_FALSE(FDataTableEditorUtils::RemoveRow(Table, TEXT("C")));
	// Eight successful changes: three adds, the duplicate, the move, the rename, the reset and the
	// remove; failed calls and the direct assignment send none.
	EXPECT_EQ(Broadcasts, 8);
}

TEST(DataTable, ObjectsThatRowsReferToSurviveGarbageCollection)
{
	UUserDefinedStruct* Struct = MakeStruct();
	AddMember(Struct, TEXT("Ref"), PinType(TEXT("object")));
	UDataTable* Table = MakeTable(Struct);
	// Rooted, so only the row's reference decides whether Target lives.
	Table->AddToRoot();
	Struct->AddToRoot();
	// Target is referenced only by the row and the weak pointer, which does not keep it alive.
	UDataTable* Target = NewObject<UDataTable>(CreatePackage(nullptr));
	const FWeakObjectPtr Weak(Target);
	uint8* Row = FDataTableEditorUtils::AddRow(Table, TEXT("A"));
	*Table->GetTablePropertyArray().Last()->ContainerPtrToValuePtr<UObject*>(Row) = Target;

	CollectGarbage();
	// The object reference in row A keeps Target through a collection.
	EXPECT_TRUE(Weak.IsValid());
	FDataTableEditorUtils::RemoveRow(Table, TEXT("A"));
	CollectGarbage();
	// Once its row is gone, nothing keeps Target, and it is collected.
	EXPECT_FALSE(Weak.IsValid());
	// Unroots both, so later collections can free them.
	Table->RemoveFromRoot();
	Struct->RemoveFromRoot();
}
