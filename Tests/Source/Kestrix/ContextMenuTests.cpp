#include "ContextMenu.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	const FString FixturesDir = FString(KESTRIX_FIXTURES_DIR) / TEXT("ContextMenu");

	TSharedPtr<FJsonObject> ParseJson(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
		return Object;
	}

	TSharedPtr<FMenuItem> Parse(const FString& Text)
	{
		const TSharedPtr<FJsonObject> Object = ParseJson(Text);
		EXPECT_TRUE(Object.IsValid()) << *Text;
		TSharedPtr<FMenuItem> Root;
		if (Object.IsValid())
		{
			const bool bParsed = ParseMenuItems(Object, Root);
			EXPECT_EQ(bParsed, Root.IsValid());
		}
		return Root;
	}

	// The lines of the plug-in's own category and of the JSON model, as "<Verbosity>: <text>".
	std::vector<std::string> MenuLines(const FTestLogCapture& Log)
	{
		std::vector<std::string> Lines;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(TEXT("VadadiDO")) || Line.Category.Equals(TEXT("LogJson")) || Line.Category.Equals(TEXT("LogTemp")))
			{
				Lines.push_back(std::string(ToString(Line.Verbosity)) + ": " + Line.Text.ToStd());
			}
		}
		return Lines;
	}

	std::vector<std::string> Names(const TSharedPtr<FMenuItem>& Item)
	{
		std::vector<std::string> Result;
		for (const TSharedPtr<FMenuItem>& Child : Item->Children)
		{
			Result.push_back(Child->Name.ToStd());
		}
		return Result;
	}

	// A plug-in folder of its own under the test project, holding one icon file.
	class ContextMenuIconTest : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			TestProject::Reset();
			TestProject::WriteFile("Plugins/Kestrix/Kestrix.uplugin", TEXT("{}"));
			TestProject::WriteFile("Plugins/Kestrix/Resources/Icons/run_16x.png", TEXT(""));
			PluginDir = FString((TestProject::Root() / "Plugins/Kestrix").string());
		}

		virtual void TearDown() override
		{
			TestProject::Reset();
		}

		FString PluginDir;
	};
}

TEST(ContextMenuParse, AnEntryReadsEveryField)
{
	FTestLogCapture Log;
	const TSharedPtr<FMenuItem> Item = Parse(TEXT(R"j({
		"name": "Rename", "tooltip": "Renames the selection", "enabled": false,
		"command": "rename(%paths)", "canExecuteAction": "return len(%paths) > 0", "needPaths": true,
		"intArgs": [2.7, -2.7, 1e12, -1e12], "floatArgs": [0.1, 3], "strArgs": ["a", "b"], "unknown": 1 })j"));

	ASSERT_TRUE(Item.IsValid());
	EXPECT_EQ(Item->Name.ToStd(), "Rename");
	EXPECT_EQ(Item->Tooltip.ToStd(), "Renames the selection");
	EXPECT_FALSE(Item->bEnabled);
	EXPECT_EQ(Item->Command.ToStd(), "rename(%paths)");
	EXPECT_EQ(Item->CanExecuteAction.ToStd(), "return len(%paths) > 0");
	EXPECT_TRUE(Item->bNeedPaths);
	EXPECT_EQ(Item->IntArgs, (TArray<int32>{ 2, -2, MAX_int32, MIN_int32 }));
	EXPECT_EQ(Item->FloatArgs, (TArray<float>{ 0.1f, 3.0f }));
	EXPECT_EQ(Item->StrArgs, (TArray<FString>{ TEXT("a"), TEXT("b") }));
	EXPECT_TRUE(Item->MimicTools.IsEmpty());
	EXPECT_TRUE(Item->IconStyle.IsEmpty() && Item->IconName.IsEmpty() && Item->IconImagePath.IsEmpty());
	EXPECT_FALSE(Item->Parent.IsValid());
	EXPECT_FALSE(Item->HasChildren());
	EXPECT_EQ(MenuLines(Log), std::vector<std::string>{});
}

TEST(ContextMenuParse, CommandWinsOverToolPathAndAnEntryWithNeitherIsKeptWithAWarning)
{
	struct FCase
	{
		const TCHAR* Json;
		const char* Command;
		const char* MimicTools;
		std::vector<std::string> Lines;
	};
	const FCase Cases[] = {
		{ TEXT(R"j({"name": "A", "command": "", "MimicTools": "x"})j"), "", "", {} },
		{ TEXT(R"j({"name": "A", "MimicTools": "Tools/x.json"})j"), "", "Tools/x.json", {} },
		{ TEXT(R"j({"name": "A"})j"), "", "", { "Warning: Json Item: A need \"command\" or \"MimicTools\"" } },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		const TSharedPtr<FMenuItem> Item = Parse(Case.Json);
		ASSERT_TRUE(Item.IsValid()) << Case.Json;
		EXPECT_EQ(Item->Command.ToStd(), Case.Command) << Case.Json;
		EXPECT_EQ(Item->MimicTools.ToStd(), Case.MimicTools) << Case.Json;
		EXPECT_EQ(MenuLines(Log), Case.Lines) << Case.Json;
	}
}

TEST(ContextMenuParse, ObjectsWithoutANameOrWithEmptyItemsAreIgnoredSilently)
{
	for (const TCHAR* Json : { TEXT(R"j({})j"), TEXT(R"j({"command": "x", "tooltip": "t"})j"), TEXT(R"j({"name": "Empty", "items": []})j") })
	{
		FTestLogCapture Log;
		EXPECT_FALSE(Parse(Json).IsValid()) << Json;
		EXPECT_EQ(MenuLines(Log), std::vector<std::string>{}) << Json;
	}

	// An "items" that is not an array reads as empty, with the JSON model's complaint.
	FTestLogCapture Log;
	EXPECT_FALSE(Parse(TEXT(R"j({"name": "Odd", "items": "nope"})j")).IsValid());
	EXPECT_FALSE(MenuLines(Log).empty());
}

TEST(ContextMenuParse, SubMenusNestInOrderAndSkipElementsThatAreNoEntries)
{
	FTestLogCapture Log;
	const TSharedPtr<FMenuItem> Root = Parse(TEXT(R"j({
		"tooltip": "root tip", "enabled": false, "command": "ignored", "intArgs": [1],
		"items": [
			{ "name": "First", "command": "a" },
			7,
			{ "tooltip": "no name" },
			{ "name": "Sub", "items": [ { "name": "Inner", "command": "b" } ] },
			{ "name": "Hollow", "items": [ { "command": "c" } ] },
			{ "name": "Skipped", "items": [] },
			{ "name": "Last", "MimicTools": "t.json" }
		] })j"));

	ASSERT_TRUE(Root.IsValid());
	EXPECT_EQ(Root->Name.ToStd(), "NoName");
	EXPECT_EQ(Root->Tooltip.ToStd(), "root tip");
	// A sub-menu reads only its name, tooltip and icon.
	EXPECT_TRUE(Root->bEnabled);
	EXPECT_TRUE(Root->Command.IsEmpty());
	EXPECT_TRUE(Root->IntArgs.IsEmpty());
	EXPECT_EQ(Names(Root), (std::vector<std::string>{ "First", "Sub", "Hollow", "Last" }));

	const TSharedPtr<FMenuItem> Sub = Root->Children[1];
	EXPECT_EQ(Names(Sub), std::vector<std::string>{ "Inner" });
	EXPECT_EQ(Sub->Parent.Pin(), Root);
	EXPECT_EQ(Sub->Children[0]->Parent.Pin(), Sub);
	EXPECT_EQ(Sub->Children[0]->GetDepth(), 2);
	EXPECT_EQ(Root->GetDepth(), 0);
	// A sub-menu left without children is a plain entry to the menu builder.
	EXPECT_FALSE(Root->Children[2]->HasChildren());

	TArray<FMenuItem*> All;
	Root->GetSelfAndDescendants(All);
	std::vector<std::string> Order;
	for (const FMenuItem* Item : All) { Order.push_back(Item->Name.ToStd()); }
	EXPECT_EQ(Order, (std::vector<std::string>{ "NoName", "First", "Sub", "Inner", "Hollow", "Last" }));

	// The number element is reported by the JSON model; nothing else complains.
	EXPECT_EQ(MenuLines(Log), std::vector<std::string>{ "Error: Json Value of type 'Number' used as a 'Object'." });
}

TEST(ContextMenuParse, ARecordIsAppendedToAGivenParent)
{
	TSharedPtr<FMenuItem> Parent = MakeShared<FMenuItem>(nullptr);
	const TSharedPtr<FMenuItem> Original = Parent;
	EXPECT_TRUE(ParseMenuItems(ParseJson(TEXT(R"j({"name": "Child", "command": "x"})j")), Parent));
	EXPECT_TRUE(ParseMenuItems(ParseJson(TEXT(R"j({"ignored": true})j")), Parent));

	EXPECT_EQ(Parent, Original);
	EXPECT_EQ(Names(Parent), std::vector<std::string>{ "Child" });
	EXPECT_EQ(Parent->Children[0]->Parent.Pin(), Parent);
}

TEST(ContextMenuParse, AStyleIconNeedsBothStyleAndName)
{
	FTestLogCapture Log;
	const TSharedPtr<FMenuItem> Named = Parse(TEXT(R"j({"name": "A", "command": "", "icon": {"style": "EditorStyle", "name": "Icons.Save"}})j"));
	EXPECT_EQ(Named->IconStyle.ToStd(), "EditorStyle");
	EXPECT_EQ(Named->IconName.ToStd(), "Icons.Save");
	EXPECT_TRUE(Named->IconImagePath.IsEmpty());
	EXPECT_EQ(MenuLines(Log), std::vector<std::string>{});

	const std::string NoIcon = "Warning: Json Item: B need \"style\" and \"name\" in \"style\" object. Or set the relative icon path in \"ImagePathInPlugin\".";
	for (const TCHAR* Json : { TEXT(R"j({"name": "B", "command": "", "icon": {"style": "EditorStyle"}})j"),
		TEXT(R"j({"name": "B", "command": "", "icon": {"name": "Icons.Save"}})j"),
		TEXT(R"j({"name": "B", "items": [{"name": "C", "command": ""}], "icon": {}})j") })
	{
		FTestLogCapture Missing;
		const TSharedPtr<FMenuItem> Item = Parse(Json);
		EXPECT_TRUE(Item->IconStyle.IsEmpty() && Item->IconName.IsEmpty()) << Json;
		EXPECT_EQ(MenuLines(Missing), std::vector<std::string>{ NoIcon }) << Json;
	}
}

TEST_F(ContextMenuIconTest, APluginImageWinsOverAStyleIcon)
{
	const FString Full = PluginDir / TEXT("Resources/Icons/run_16x.png");
	for (const FString& Path : { FString(TEXT("Resources/Icons/run_16x.png")), Full })
	{
		FTestLogCapture Log;
		const TSharedPtr<FMenuItem> Item = Parse(FString::Printf(
			TEXT(R"j({"name": "A", "command": "", "icon": {"style": "EditorStyle", "name": "Icons.Save", "ImagePathInPlugin": "%s"}})j"), *Path));
		EXPECT_EQ(Item->IconStyle.ToStd(), "MimicStyle") << *Path;
		EXPECT_EQ(Item->IconName.ToStd(), "Resources.Icons.run_16x_png") << *Path;
		EXPECT_EQ(Item->IconImagePath.ToStd(), Full.ToStd()) << *Path;
		EXPECT_EQ(MenuLines(Log), std::vector<std::string>{}) << *Path;
	}
}

TEST_F(ContextMenuIconTest, AMissingPluginImageLeavesNoBrush)
{
	const FString Full = PluginDir / TEXT("Resources/gone.png");
	const std::string NotFound = "Error: Can't find relative Path: Resources/gone.png abs: " + Full.ToStd();
	const std::string NoFile = "Warning: Icon file not exsits: relativepath: Resources/gone.png, full path: " + Full.ToStd();

	// With a style icon too, the record keeps the plug-in's style set but has no brush name.
	FTestLogCapture WithStyle;
	const TSharedPtr<FMenuItem> Styled = Parse(TEXT(R"j({"name": "A", "command": "", "icon": {"style": "EditorStyle", "name": "Icons.Save", "ImagePathInPlugin": "Resources/gone.png"}})j"));
	EXPECT_EQ(Styled->IconStyle.ToStd(), "MimicStyle");
	EXPECT_TRUE(Styled->IconName.IsEmpty());
	EXPECT_TRUE(Styled->IconImagePath.IsEmpty());
	EXPECT_EQ(MenuLines(WithStyle), (std::vector<std::string>{ NotFound, NoFile }));

	FTestLogCapture Alone;
	const TSharedPtr<FMenuItem> Plain = Parse(TEXT(R"j({"name": "A", "command": "", "icon": {"ImagePathInPlugin": "Resources/gone.png"}})j"));
	EXPECT_TRUE(Plain->IconStyle.IsEmpty() && Plain->IconName.IsEmpty() && Plain->IconImagePath.IsEmpty());
	EXPECT_EQ(MenuLines(Alone), (std::vector<std::string>{ NotFound, NoFile,
		"Warning: Json Item: A need \"style\" and \"name\" in \"style\" object. Or set the relative icon path in \"ImagePathInPlugin\"." }));
}

TEST(ContextMenuLoad, SectionsOfTheMenuFile)
{
	struct FCase
	{
		const TCHAR* File;
		const TCHAR* Section;
		bool bLoaded;
		std::vector<std::string> Lines;
	};
	const FString Menu = FixturesDir / TEXT("MenuConfig.json");
	const FCase Cases[] = {
		{ TEXT("MenuConfig.json"), TEXT("OnMainMenu"), true, {} },
		{ TEXT("MenuConfig.json"), TEXT("onmainmenu"), true, {} },
		{ TEXT("MenuConfig.json"), TEXT("OnToolBar"), true, {} },
		{ TEXT("MenuConfig.json"), TEXT("OnToolBarMimic"), false, {} },
		{ TEXT("MenuConfig.json"), TEXT("OnOutlineMenu"), false, {} },
		{ TEXT("MenuConfig.json"), TEXT("OnTabContextMenu"), false, { "Log: Json File can't find 'OnTabContextMenu' " } },
		{ TEXT("Missing.json"), TEXT("OnMainMenu"), false, { "Warning: Json File: " + (FixturesDir / TEXT("Missing.json")).ToStd() + " is Not exists" } },
		{ TEXT("Empty.json"), TEXT("OnMainMenu"), false, { "Warning: Json File: " + (FixturesDir / TEXT("Empty.json")).ToStd() + " is Empty" } },
		{ TEXT("Truncated.json"), TEXT("OnMainMenu"), false, { "Warning: Deserialize File " + (FixturesDir / TEXT("Truncated.json")).ToStd() + " failed" } },
		{ TEXT("TopLevelArray.json"), TEXT("OnMainMenu"), false, { "Warning: Deserialize File " + (FixturesDir / TEXT("TopLevelArray.json")).ToStd() + " failed" } },
		{ TEXT("NumberPastDouble.json"), TEXT("OnMainMenu"), false, { "Warning: Deserialize File " + (FixturesDir / TEXT("NumberPastDouble.json")).ToStd() + " failed" } },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		TSharedPtr<FMenuItem> Root;
		EXPECT_EQ(LoadMenuItems(FixturesDir / Case.File, Case.Section, Root), Case.bLoaded) << Case.File << " " << Case.Section;
		EXPECT_EQ(Root.IsValid(), Case.bLoaded) << Case.File << " " << Case.Section;
		EXPECT_EQ(MenuLines(Log), Case.Lines) << Case.File << " " << Case.Section;
	}

	TSharedPtr<FMenuItem> Main;
	LoadMenuItems(Menu, TEXT("OnMainMenu"), Main);
	EXPECT_EQ(Names(Main), (std::vector<std::string>{ "Hello", "Tools" }));
	EXPECT_EQ(Main->Children[1]->Children[0]->MimicTools.ToStd(), "MimicSketch/MimicSketch.json");

	// A section that is one entry gives a root with no children: the menu shows nothing.
	TSharedPtr<FMenuItem> Solo;
	LoadMenuItems(Menu, TEXT("OnToolBar"), Solo);
	EXPECT_EQ(Solo->Name.ToStd(), "Solo");
	EXPECT_FALSE(Solo->HasChildren());
}

TEST(ContextMenuLoad, ASectionThatIsNoObjectLoadsNothing)
{
	FTestLogCapture Log;
	TSharedPtr<FMenuItem> Root;
	EXPECT_FALSE(LoadMenuItems(FixturesDir / TEXT("MenuConfig.json"), TEXT("OnSelectFolderMenu"), Root));
	EXPECT_FALSE(Root.IsValid());
	// Only the JSON model's own complaints.
	for (const FTestLogCapture::FLine& Line : Log.Lines)
	{
		EXPECT_FALSE(Line.Category.Equals(TEXT("VadadiDO"))) << *Line.Text;
	}
}

TEST(ContextMenuHash, EqualRecordsShareTheirIdentityInAnyMenu)
{
	const TCHAR* Entry = TEXT(R"j({"name": "Run", "tooltip": "t", "command": "run()", "canExecuteAction": "True", "needPaths": true,
		"intArgs": [1], "floatArgs": [0.5], "strArgs": ["s"], "icon": {"style": "S", "name": "N"}})j");
	const TSharedPtr<FMenuItem> Alone = Parse(Entry);
	const TSharedPtr<FMenuItem> Nested = Parse(FString::Printf(TEXT(R"j({"name": "Other", "items": [{"name": "x", "command": ""}, %s]})j"), Entry));
	const TSharedPtr<FMenuItem> Disabled = Parse(FString(Entry).Replace(TEXT("\"needPaths\""), TEXT("\"enabled\": false, \"needPaths\"")));
	const TSharedPtr<FMenuItem> Shouted = Parse(FString(Entry).Replace(TEXT("\"Run\""), TEXT("\"RUN\"")).Replace(TEXT("run()"), TEXT("RUN()")));

	EXPECT_EQ(Nested->Children[1]->GetHash(), Alone->GetHash());
	EXPECT_EQ(Disabled->GetHash(), Alone->GetHash());
	EXPECT_EQ(Shouted->GetHash(), Alone->GetHash());
	EXPECT_EQ(Parse(Entry)->GetHash(), Alone->GetHash());
}

TEST(ContextMenuHash, EveryHashedFieldAndItsPlaceChangesTheIdentity)
{
	const FMenuItem Base(nullptr);
	const uint32 BaseHash = Base.GetHash();
	const std::vector<std::pair<const char*, void (*)(FMenuItem&)>> Changes = {
		{ "Name", [](FMenuItem& Item) { Item.Name = TEXT("x"); } },
		{ "Tooltip", [](FMenuItem& Item) { Item.Tooltip = TEXT("x"); } },
		{ "Command", [](FMenuItem& Item) { Item.Command = TEXT("x"); } },
		{ "CanExecuteAction", [](FMenuItem& Item) { Item.CanExecuteAction = TEXT("x"); } },
		{ "bNeedPaths", [](FMenuItem& Item) { Item.bNeedPaths = true; } },
		{ "IconStyle", [](FMenuItem& Item) { Item.IconStyle = TEXT("x"); } },
		{ "IconName", [](FMenuItem& Item) { Item.IconName = TEXT("x"); } },
		{ "IconImagePath", [](FMenuItem& Item) { Item.IconImagePath = TEXT("x"); } },
		{ "StrArgs", [](FMenuItem& Item) { Item.StrArgs.Add(TEXT("x")); } },
		{ "IntArgs", [](FMenuItem& Item) { Item.IntArgs.Add(7); } },
		// The bit pattern counts, so a negative zero is a value of its own.
		{ "FloatArgs", [](FMenuItem& Item) { Item.FloatArgs.Add(-0.0f); } },
		{ "MimicTools", [](FMenuItem& Item) { Item.MimicTools = TEXT("x"); } },
		{ "Command and Tooltip", [](FMenuItem& Item) { Item.Command = TEXT("x"); Item.Tooltip = TEXT("y"); } },
	};
	std::vector<uint32> Seen = { BaseHash };
	for (const auto& [Field, Change] : Changes)
	{
		FMenuItem Changed(nullptr);
		Change(Changed);
		const uint32 Hash = Changed.GetHash();
		for (const uint32 Other : Seen)
		{
			EXPECT_NE(Hash, Other) << Field;
		}
		Seen.push_back(Hash);
	}

	FMenuItem Swapped(nullptr);
	Swapped.Command = TEXT("y");
	Swapped.Tooltip = TEXT("x");
	EXPECT_NE(Swapped.GetHash(), Seen.back());

	// Neither the tree links nor bEnabled take part.
	TSharedPtr<FMenuItem> Parent = MakeShared<FMenuItem>(nullptr);
	FMenuItem Linked(Parent);
	Linked.bEnabled = false;
	Linked.Children.Add(MakeShared<FMenuItem>(nullptr));
	EXPECT_EQ(Linked.GetHash(), BaseHash);
}
