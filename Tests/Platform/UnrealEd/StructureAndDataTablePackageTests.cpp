// User-defined structs and data tables saved to their packages and loaded back, as the next start
// of the editor finds them: members with their names, GUIDs, tooltips, defaults and container
// kinds, rows and values, and the table's struct in another package.
#include "Kismet2/StructureEditorUtils.h"
#include "Engine/UserDefinedStruct.h"
#include "Engine/DataTable.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "TestLogCapture.h"
#include "TestPrinters.h"
#include "TestProject.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	class StructAndTablePackages : public ::testing::Test
	{
	protected:
		void SetUp() override { TestProject::Reset(); }

		static FString Filename(const TCHAR* PackageName)
		{
			FString File;
			FPackageName::TryConvertLongPackageNameToFilename(PackageName, File, FPackageName::GetAssetPackageExtension());
			return File;
		}

		static bool Save(UObject* Asset)
		{
			// Saves the asset's outermost package with the asset as its base object, to the file
			// named from that package, and returns whether the save succeeded; saving the table of
			// a package that also holds a struct writes that struct too.
			return UPackage::SavePackage(Asset->GetOutermost(), Asset, RF_Standalone, *Filename(*Asset->GetOutermost()->GetName()));
		}

		// Drops the packages and their objects from memory, as a restart of the editor does.
		static void Unload(std::initializer_list<const TCHAR*> PackageNames)
		{
			for (const TCHAR* PackageName : PackageNames)
			{
				// Each listed package must be loaded when called; the ASSERTs here return from
				// Unload only, so a failure ends this helper, not the test.
				UPackage* Package = FindPackage(nullptr, PackageName);
				ASSERT_NE(Package, nullptr);
				// Every object with the package as outer is marked before the package itself, so
				// nothing inside it stays reachable through its outer.
				ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
				Package->MarkAsGarbage();
			}
			// Runs one collection after all listed packages are marked, so a table and the struct
			// package it points to through RowStruct go in the same pass.
			CollectGarbage();
			// A package that FindPackage still finds here would be reused by the next LoadObject
			// instead of being read from its file.
			for (const TCHAR* PackageName : PackageNames) { ASSERT_EQ(FindPackage(nullptr, PackageName), nullptr); }
		}

		static UUserDefinedStruct* MakeStruct(const TCHAR* PackageName)
		{
			// The object takes the short name of its package, so "/Game/Data/S_Item" holds
			// "S_Item" at path "/Game/Data/S_Item.S_Item", the path the reload checks; RF_Public
			// lets another package's table refer to it.
			return FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(PackageName), FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
		}

		static UDataTable* MakeTable(const TCHAR* PackageName, UScriptStruct* RowStruct)
		{
			// Named like MakeStruct's object, so "/Game/Data/DT_Items" holds "DT_Items"; RowStruct
			// is set directly, before any row exists.
			UDataTable* Table = NewObject<UDataTable>(CreatePackage(PackageName), FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
			Table->RowStruct = RowStruct;
			return Table;
		}

		// Adds a member of the type and names it; its GUID.
		static FGuid AddMember(UUserDefinedStruct* Struct, const TCHAR* Name, const TCHAR* Category, EPinContainerType Container = EPinContainerType::None,
			const TCHAR* ValueCategory = nullptr, UObject* SubCategoryObject = nullptr)
		{
			FEdGraphTerminalType ValueType;
			// Without ValueCategory the terminal type stays default; only map members use it, as
			// the type of their values.
			if (ValueCategory) { ValueType.TerminalCategory = ValueCategory; }
			// EXPECT rather than ASSERT lets the helper still return a GUID; the new member is
			// taken as the last description, since AddVariable appends.
			EXPECT_TRUE(FStructureEditorUtils::AddVariable(Struct, FEdGraphPinType(Category, NAME_None, SubCategoryObject, Container, false, ValueType)));
			const FGuid Guid = FStructureEditorUtils::GetVarDesc(Struct).Last().VarGuid;
			// The rename goes by GUID because the GUID stays the same while the member's name
			// changes.
			EXPECT_TRUE(FStructureEditorUtils::RenameVariable(Struct, Guid, Name));
			return Guid;
		}

		// What a reload must give back of a struct's members, field by field.
		static TArray<FString> Members(const UUserDefinedStruct* Struct)
		{
			TArray<FString> Texts;
			for (const FStructVariableDescription& Desc : FStructureEditorUtils::GetVarDesc(Struct))
			{
				// One '|'-joined line per description, in description order, with the GUID as 32
				// hex digits and bInvalidMember as 0 or 1; comparing two such arrays also checks
				// the member count and order.
				Texts.Add(FString::Printf(TEXT("%s|%s|%s|%s|%s|%d|%s|%s|%s|%d"), *Desc.VarName.ToString(), *Desc.VarGuid.ToString(EGuidFormats::Digits), *Desc.FriendlyName,
					*Desc.Category.ToString(), *Desc.PinValueType.TerminalCategory.ToString(), (int32)Desc.ContainerType, *Desc.DefaultValue, *Desc.CurrentDefaultValue,
					*Desc.ToolTip, Desc.bInvalidMember ? 1 : 0));
			}
			return Texts;
		}

		static TArray<FString> PropertyNames(const UStruct* Struct)
		{
			TArray<FString> Names;
			// Reads the built properties rather than the descriptions: property name, the name a
			// data table shows for it, and its ToolTip metadata, in field order.
			for (TFieldIterator<FProperty> It(Struct); It; ++It) { Names.Add(It->GetName() + TEXT("|") + UDataTable::GetPropertyDisplayName(*It) + TEXT("|") + It->GetMetaData(TEXT("ToolTip"))); }
			return Names;
		}
	};

	// Cells with the characters that CSV and the package file's own quoting must both survive.
	const TCHAR* const ItemsCsv = TEXT(
		"---,Count,Label,Weights,Marks,Scores\r\n"
		"Sword,3,\"Sharp, \"\"old\"\"\",\"(1.5,2.25)\",\"(Iron,Steel)\",\"((\"\"a\"\", 1),(\"\"b\\\\\"\", 2))\"\r\n"
		"\"Odd, \"\"row\"\"\",-7,\"two\nlines\tand \\\\ tab\",(),(),()\r\n"
		"Umlaut,0,\"Grüße ✓\",(0.5),(Ä),\"((\"\"\"\", 0))\"\r\n");
}

TEST_F(StructAndTablePackages, AStructAndItsTableComeBackFromTheirPackages)
{
	UUserDefinedStruct* Struct = MakeStruct(TEXT("/Game/Data/S_Item"));
	// A new struct comes with one member; it is taken here and removed only after the others
	// exist, as a struct cannot lose its last member.
	const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
	const FGuid Count = AddMember(Struct, TEXT("Count"), TEXT("int"));
	AddMember(Struct, TEXT("Label"), TEXT("string"));
	AddMember(Struct, TEXT("Weights"), TEXT("float"), EPinContainerType::Array);
	AddMember(Struct, TEXT("Marks"), TEXT("name"), EPinContainerType::Set);
	// A map from string keys to int values.
	AddMember(Struct, TEXT("Scores"), TEXT("string"), EPinContainerType::Map, TEXT("int"));
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Struct, First));
	// Row "Fresh", added below, must take this default of 12.
	ASSERT_TRUE(FStructureEditorUtils::ChangeVariableDefaultValue(Struct, Count, TEXT("12")));
	ASSERT_TRUE(FStructureEditorUtils::ChangeVariableTooltip(Struct, Count, TEXT("How many, \"exactly\".")));
	UDataTable* Table = MakeTable(TEXT("/Game/Data/DT_Items"), Struct);
	// An empty problem list means every CSV cell was read.
	ASSERT_EQ(Table->CreateTableFromCSVString(ItemsCsv), TArray<FString>());
	// The grid then has a header row and rows Sword, Odd, Umlaut and Fresh at indices 1 to 4, with
	// Count in column 1.
	ASSERT_NE(Table->AddDefaultRow(TEXT("Fresh")), nullptr);

	const TArray<FString> SavedMembers = Members(Struct);
	// The editor data's name counter; after reload it must go on from this value, not from zero.
	const int32 SavedNameCounter = Cast<UUserDefinedStructEditorData>(Struct->EditorData)->UniqueNameId;
	const TArray<FString> SavedProperties = PropertyNames(Struct);
	const TArray<TArray<FString>> SavedGrid = Table->GetTableData();
	// Kept as text to show that the reloaded struct is the same struct, not a new one with the
	// same path.
	const FString SavedStructGuid = Struct->Guid.ToString(EGuidFormats::Digits);
	ASSERT_TRUE(Save(Struct));
	ASSERT_TRUE(Save(Table));
	FString TableFile;
	ASSERT_TRUE(FFileHelper::LoadFileToString(TableFile, *Filename(TEXT("/Game/Data/DT_Items"))));
	// The table's file must refer to the struct through an Import of its package, not hold its own
	// copy of the struct.
	EXPECT_TRUE(TableFile.Contains(TEXT("Import \"/Game/Data/S_Item\"\n")));
	// The table goes first, but both are marked before one collection, so neither is left alive by
	// the other.
	Unload({ TEXT("/Game/Data/DT_Items"), TEXT("/Game/Data/S_Item") });

	// Loading the table brings its struct along from the other package.
	FTestLogCapture Log;
	// Only the table is loaded by name; the struct must come in through the table's RowStruct
	// reference.
	UDataTable* Loaded = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Items.DT_Items"));
	ASSERT_NE(Loaded, nullptr);
	UUserDefinedStruct* LoadedStruct = Cast<UUserDefinedStruct>(Loaded->RowStruct);
	ASSERT_NE(LoadedStruct, nullptr);
	EXPECT_EQ(LoadedStruct->GetPathName(), TEXT("/Game/Data/S_Item.S_Item"));
	EXPECT_EQ(LoadedStruct->Guid.ToString(EGuidFormats::Digits), SavedStructGuid);
	EXPECT_EQ(Members(LoadedStruct), SavedMembers);
	EXPECT_EQ(PropertyNames(LoadedStruct), SavedProperties);
	EXPECT_EQ(Loaded->GetTableData(), SavedGrid);
	// Row 4 is Fresh and column 1 is Count, so its cell is the member default "12" set before
	// saving.
	EXPECT_EQ(Loaded->GetTableData()[4][1], TEXT("12")) << "a new row takes the member's default";
	// LogPackageStore is where load problems are reported (a later test counts two there); a clean
	// file must give none.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 0);
	// A plain load must not leave either package needing a save.
	EXPECT_FALSE(Loaded->GetOutermost()->IsDirty());
	EXPECT_FALSE(LoadedStruct->GetOutermost()->IsDirty());

	// The loaded struct is edited as before, and its table follows.
	ASSERT_TRUE(FStructureEditorUtils::RenameVariable(LoadedStruct, Count, TEXT("Amount")));
	// Adds, then renames, on the loaded struct, as on a new one.
	AddMember(LoadedStruct, TEXT("Extra"), TEXT("bool"));
	// The table's columns follow edits made after loading: Count shows as Amount, and Extra comes
	// last.
	EXPECT_EQ(Loaded->GetColumnTitles(), (TArray<FString>{ TEXT("Name"), TEXT("Amount"), TEXT("Label"), TEXT("Weights"), TEXT("Marks"), TEXT("Scores"), TEXT("Extra") }));
	// Row 1 is Sword, whose Count of 3 stays with the member through its rename.
	EXPECT_EQ(Loaded->GetTableData()[1][1], TEXT("3"));
	// The rename, then AddMember's add and rename, account for the three steps past the saved
	// counter.
	EXPECT_EQ(Cast<UUserDefinedStructEditorData>(LoadedStruct->EditorData)->UniqueNameId, SavedNameCounter + 3) << "the name counter was saved";
}

TEST_F(StructAndTablePackages, NestedStructsAndTablesInOnePackageLoadInTheirOrder)
{
	// Inner gets its own package; its default first member is kept, so Tag is its last member.
	UUserDefinedStruct* Inner = MakeStruct(TEXT("/Game/Data/S_Inner"));
	AddMember(Inner, TEXT("Tag"), TEXT("string"));
	UPackage* Package = CreatePackage(TEXT("/Game/Data/Pair"));
	// The table is created in the shared package before Outer, its own row struct, so loading must
	// resolve a struct that comes later in the same package.
	UDataTable* Table = NewObject<UDataTable>(Package, TEXT("DT_Pair"), RF_Public | RF_Standalone);
	UUserDefinedStruct* Outer = FStructureEditorUtils::CreateUserDefinedStruct(Package, TEXT("S_Outer"), RF_Public | RF_Standalone);
	const FGuid First = FStructureEditorUtils::GetVarDesc(Outer)[0].VarGuid;
	AddMember(Outer, TEXT("Inner"), TEXT("struct"), EPinContainerType::None, nullptr, Inner);
	AddMember(Outer, TEXT("Inners"), TEXT("struct"), EPinContainerType::Array, nullptr, Inner);
	// Outer now holds only Inner and Inners, both of the struct from the other package.
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Outer, First));
	Table->RowStruct = Outer;
	// Nested struct cells name the held member by its full property name, filled in for %s below;
	// for example Inner becomes (Tag_…="x").
	const TCHAR* const Row = TEXT("---,Inner,Inners\r\nA,\"(%s=\"\"x\"\")\",\"((%s=\"\"y\"\"),(%s=\"\"z\"\"))\"\r\n");
	// The full property name of Tag, not its friendly name, since held struct values are written
	// with property names.
	const FString TagName = FStructureEditorUtils::GetVarDesc(Inner).Last().VarName.ToString();
	ASSERT_EQ(Table->CreateTableFromCSVString(FString::Printf(Row, *TagName, *TagName, *TagName)), TArray<FString>());
	const TArray<TArray<FString>> SavedGrid = Table->GetTableData();
	// Saving the table saves the whole Pair package, Outer included; Inner's package is saved on
	// its own.
	ASSERT_TRUE(Save(Inner));
	ASSERT_TRUE(Save(Table));
	Unload({ TEXT("/Game/Data/Pair"), TEXT("/Game/Data/S_Inner") });

	UDataTable* Loaded = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/Pair.DT_Pair"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetTableData(), SavedGrid);
	// The Inner column's struct must resolve to the separately loaded S_Inner, not to a copy
	// inside Pair.
	const UScriptStruct* LoadedInner = CastField<FStructProperty>(Loaded->FindTableProperty(TEXT("Inner")))->Struct;
	EXPECT_EQ(LoadedInner->GetPathName(), TEXT("/Game/Data/S_Inner.S_Inner"));
	// Outer holds an Inner by value, so its size cannot be smaller than Inner's.
	EXPECT_GE(Loaded->RowStruct->GetStructureSize(), LoadedInner->GetStructureSize());
}

TEST_F(StructAndTablePackages, FilesThatWouldMakeAStructHoldItselfOrHoldBadRowsLoadWithWarnings)
{
	// Written by hand: a struct whose second member is of its own type, and a table with a row
	// that is not a row text, one with a taken name and one with an unknown member.
	const FString Text = TEXT(
		"KestrixPackage 2\n"
		"Package \"/Game/Data/Loop\"\n"
		"Begin Object Class=\"/Script/Engine.UserDefinedStruct\" Name=\"S_Loop\" Outer=\"/Game/Data/Loop\"\n"
		"\tEditorData=\"UserDefinedStructEditorData'/Game/Data/Loop.S_Loop:Data'\"\n"
		"End Object\n"
		"Begin Object Class=\"/Script/Engine.DataTable\" Name=\"DT_Loop\" Outer=\"/Game/Data/Loop\"\n"
		"\tRowStruct=\"UserDefinedStruct'/Game/Data/Loop.S_Loop'\"\n"
		"\tCustomProperties \"\\\"A\\\",(Count_1_00000000000000000000000000000001=5)\"\n"
		"\tCustomProperties \"\\\"A\\\",(Count_1_00000000000000000000000000000001=6)\"\n"
		"\tCustomProperties \"B,(Count_1_00000000000000000000000000000001=6)\"\n"
		"\tCustomProperties \"\\\"C\\\",(Gone=1,Count_1_00000000000000000000000000000001=7)\"\n"
		"End Object\n"
		"Begin Object Class=\"/Script/UnrealEd.UserDefinedStructEditorData\" Name=\"Data\" Outer=\"/Game/Data/Loop.S_Loop\"\n"
		"\tVariablesDescriptions=\"((VarName=\\\"Count_1_00000000000000000000000000000001\\\",VarGuid=00000000000000000000000000000001,FriendlyName=\\\"Count\\\",Category=\\\"int\\\"),"
		"(VarName=\\\"Self_2_00000000000000000000000000000002\\\",VarGuid=00000000000000000000000000000002,FriendlyName=\\\"Self\\\",Category=\\\"struct\\\",SubCategoryObject=\\\"/Game/Data/Loop.S_Loop\\\"))\"\n"
		"End Object\n");
	// Written straight to the package's file with no save, so loading meets exactly this text.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *Filename(TEXT("/Game/Data/Loop"))));

	FTestLogCapture Log;
	UDataTable* Loaded = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/Loop.DT_Loop"));
	ASSERT_NE(Loaded, nullptr);
	UUserDefinedStruct* Struct = Cast<UUserDefinedStruct>(Loaded->RowStruct);
	ASSERT_NE(Struct, nullptr);
	// Both descriptions survive loading, the bad one included, so nothing in the file is dropped.
	ASSERT_EQ(FStructureEditorUtils::GetVarDesc(Struct).Num(), 2);
	EXPECT_FALSE(FStructureEditorUtils::GetVarDesc(Struct)[0].bInvalidMember);
	// Self is marked invalid because a struct holding itself by value could have no size.
	EXPECT_TRUE(FStructureEditorUtils::GetVarDesc(Struct)[1].bInvalidMember);
	// Only the valid member becomes a column.
	EXPECT_EQ(Loaded->GetColumnTitles(), (TArray<FString>{ TEXT("Name"), TEXT("Count") }));
	// Of the four saved rows, the first "A" keeps 5, the second "A" and the unquoted B are
	// dropped, and C keeps 7 with its unknown member Gone skipped.
	EXPECT_EQ(Loaded->GetTableData(), (TArray<TArray<FString>>{ { TEXT("Name"), TEXT("Count") }, { TEXT("A"), TEXT("5") }, { TEXT("C"), TEXT("7") } }));
	// Exactly two LogPackageStore messages; the unknown member Gone adds none in this category.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 2) << "the taken name and the unquoted name";
}

// A broken file naming an object of another class as a struct's editor data: the struct loads
// without members and says so, instead of reading that object as its member list.
TEST_F(StructAndTablePackages, AStructWhoseEditorDataIsAnotherKindOfObjectLoadsWithoutMembers)
{
	// The struct's EditorData names the table in the same package, an object of another class.
	const FString Text = TEXT(
		"KestrixPackage 2\n"
		"Package \"/Game/Data/Odd\"\n"
		"Begin Object Class=\"/Script/Engine.UserDefinedStruct\" Name=\"S_Odd\" Outer=\"/Game/Data/Odd\"\n"
		"\tEditorData=\"DataTable'/Game/Data/Odd.DT_Odd'\"\n"
		"End Object\n"
		"Begin Object Class=\"/Script/Engine.DataTable\" Name=\"DT_Odd\" Outer=\"/Game/Data/Odd\"\n"
		"\tRowStruct=\"UserDefinedStruct'/Game/Data/Odd.S_Odd'\"\n"
		"End Object\n");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *Filename(TEXT("/Game/Data/Odd"))));

	FTestLogCapture Log;
	// The struct is loaded directly by name, not through the table.
	UUserDefinedStruct* Struct = LoadObject<UUserDefinedStruct>(nullptr, TEXT("/Game/Data/Odd.S_Odd"));
	ASSERT_NE(Struct, nullptr);
	// The table is not read as a member list, so the struct has no members.
	EXPECT_EQ(FStructureEditorUtils::GetVarDesc(Struct).Num(), 0);
	// The struct still ends up with editor data of the right class, not a null or the table.
	EXPECT_NE(Cast<UUserDefinedStructEditorData>(Struct->EditorData), nullptr);
	// The bad reference is reported once, under LogStructureEditor.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogStructureEditor")), 1);
}

// Another editor renamed a member and saved only the struct: the table's saved rows name the
// member by its old name, and find it by the GUID that both names end with.
TEST_F(StructAndTablePackages, RowsFindAMemberRenamedInAnotherEditorByItsGuid)
{
	UUserDefinedStruct* Struct = MakeStruct(TEXT("/Game/Data/S_Renamed"));
	const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
	const FGuid Label = AddMember(Struct, TEXT("Label"), TEXT("string"));
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Struct, First));
	UDataTable* Table = MakeTable(TEXT("/Game/Data/DT_Renamed"), Struct);
	// Leading and trailing spaces in the cell must survive the save and the later lookup.
	ASSERT_EQ(Table->CreateTableFromCSVString(TEXT("---,Label\r\nA,\"  kept  \"\r\n")), TArray<FString>());
	// A table saves only once the struct it is made of is saved.
	ASSERT_TRUE(Save(Struct));
	// This is the only time the table is saved; its rows name the member Label.
	ASSERT_TRUE(Save(Table));
	// After the rename only the struct is saved again, so the files disagree on the member's name
	// but share its GUID.
	ASSERT_TRUE(FStructureEditorUtils::RenameVariable(Struct, Label, TEXT("Title")));
	ASSERT_TRUE(Save(Struct));
	Unload({ TEXT("/Game/Data/DT_Renamed"), TEXT("/Game/Data/S_Renamed") });

	FTestLogCapture Log;
	UDataTable* Loaded = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Renamed.DT_Renamed"));
	ASSERT_NE(Loaded, nullptr);
	// The table is searched by the new name, which must find the member its rows stored under
	// Label.
	const FProperty* Title = Loaded->FindTableProperty(TEXT("Title"));
	ASSERT_NE(Title, nullptr);
	// The renamed member's value in row A still has its two spaces on each side.
	EXPECT_EQ(*Title->ContainerPtrToValuePtr<FString>(Loaded->FindRowUnchecked(TEXT("A"))), TEXT("  kept  "));
	// Matching the old name by GUID must not log anything under LogProperty.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogProperty")), 0);
}

// The struct's file is gone: the table loads without rows, says so, and a save writes back the
// rows its file held.
TEST_F(StructAndTablePackages, ATableWhoseStructIsMissingKeepsItsSavedRowsThroughASave)
{
	UUserDefinedStruct* Struct = MakeStruct(TEXT("/Game/Data/S_Missing"));
	const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
	AddMember(Struct, TEXT("Count"), TEXT("int"));
	ASSERT_TRUE(FStructureEditorUtils::RemoveVariable(Struct, First));
	UDataTable* Table = MakeTable(TEXT("/Game/Data/DT_Orphan"), Struct);
	ASSERT_EQ(Table->CreateTableFromCSVString(TEXT("---,Count\r\nA,1\r\nB,2\r\n")), TArray<FString>());
	ASSERT_TRUE(Save(Struct));
	ASSERT_TRUE(Save(Table));
	// Reads the table's file and keeps only its CustomProperties lines, one per saved row.
	auto SavedRows = []()
	{
		FString Text;
		EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *Filename(TEXT("/Game/Data/DT_Orphan"))));
		TArray<FString> Rows;
		Text.ParseIntoArrayLines(Rows);
		return Rows.FilterByPredicate([](const FString& Line) { return Line.Contains(TEXT("CustomProperties")); });
	};
	const TArray<FString> Rows = SavedRows();
	// One CustomProperties line for each of rows A and B.
	ASSERT_EQ(Rows.Num(), 2);
	Unload({ TEXT("/Game/Data/DT_Orphan"), TEXT("/Game/Data/S_Missing") });
	// The struct's file is deleted after unloading, so the table's load cannot find its struct
	// anywhere.
	ASSERT_TRUE(IFileManager::Get().Delete(*Filename(TEXT("/Game/Data/S_Missing"))));

	FTestLogCapture Log;
	UDataTable* Orphan = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Orphan.DT_Orphan"));
	ASSERT_NE(Orphan, nullptr);
	EXPECT_EQ(Orphan->RowStruct, nullptr);
	// With no struct, no saved row can be read into memory.
	EXPECT_EQ(Orphan->GetRowNames().Num(), 0);
	// The warning text starts with the file path, then the table's object path, then the start of
	// the first row's saved text, "A",(.
	const FString Warning = Filename(TEXT("/Game/Data/DT_Orphan")) + TEXT(": custom data of /Game/Data/DT_Orphan.DT_Orphan cannot be read: \"A\",(");
	EXPECT_TRUE(Log.Lines.ContainsByPredicate([&Warning](const FTestLogCapture::FLine& Line) { return Line.Verbosity == ELogVerbosity::Warning && Line.Text.StartsWith(Warning); }))
		<< "the Warning names the file, the table and the row";
	// Saving a table with no struct must write back the saved row lines it could not read.
	ASSERT_TRUE(Save(Orphan));
	// The CustomProperties lines after the save match, line for line, those written while the
	// struct existed.
	EXPECT_EQ(SavedRows(), Rows);
}
