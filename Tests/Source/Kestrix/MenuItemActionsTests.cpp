#include "ContextMenu.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
	TSharedPtr<FJsonObject> ParseObject(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
		return Object;
	}

	FMenuItem MakeEntry(const TCHAR* Command, bool bNeedPaths = false)
	{
		FMenuItem Item(nullptr);
		Item.Command = Command;
		Item.bNeedPaths = bNeedPaths;
		return Item;
	}
}

TEST(MenuItemCommand, PlaceholdersAreFilledOnlyWhenTheirValuesExist)
{
	struct FCase
	{
		FMenuItem Item;
		TArray<FString> Paths;
		const TCHAR* Expected;
	};
	FMenuItem WithArgs = MakeEntry(TEXT("f(%intArgs, %FLOATARGS, %strArgs)"));
	WithArgs.IntArgs = { 1, -2 };
	WithArgs.FloatArgs = { 1.0f, 0.5f, NAN, INFINITY, -INFINITY };
	WithArgs.StrArgs = { TEXT("a"), TEXT("b") };
	const FCase Cases[] = {
		{ MakeEntry(TEXT("open(%tool_path)")), { TEXT("\"/P/T.json\"") }, TEXT("open(\"/P/T.json\")") },
		{ MakeEntry(TEXT("open(%tool_path)")), { TEXT("/A"), TEXT("/B") }, TEXT("open(%tool_path)") },
		{ MakeEntry(TEXT("open(%tool_path)")), {}, TEXT("open(%tool_path)") },
		{ MakeEntry(TEXT("f(%ASSET_PATHS)")), { TEXT("/A"), TEXT("/B") }, TEXT("f(['/A', '/B'])") },
		{ MakeEntry(TEXT("f(%asset_paths)")), {}, TEXT("f(%asset_paths)") },
		{ MakeEntry(TEXT("f(%paths, %tool_path)"), true), {}, TEXT("f([], %tool_path)") },
		{ MakeEntry(TEXT("f(%intArgs)")), {}, TEXT("f(%intArgs)") },
		{ WithArgs, {}, TEXT("f([1, -2], [1.0, 0.5, float('nan'), float('inf'), float('-inf')], ['a', 'b'])") },
		// A quote inside a value stays inside its literal.
		{ MakeEntry(TEXT("f(%asset_paths)")), { TEXT("/It's") }, TEXT("f(['/It\\'s'])") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Item.Command.ToStd());
		EXPECT_EQ(FillMenuItemCommand(Case.Item, Case.Paths).ToStd(), FString(Case.Expected).ToStd());
	}
}

TEST(MenuItemCommand, PathListEntriesWarnAtEveryRun)
{
	FTestLogCapture Log;
	FillMenuItemCommand(MakeEntry(TEXT("f()"), true), {});
	FillMenuItemCommand(MakeEntry(TEXT("f(%paths)"), true), { TEXT("/A") });
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Keyword: %paths and %needPaths will be remove in next version of Kestrix")), 2);
}

TEST(MenuFromJson, OnlyAnObjectWithItemsAddsEntriesAndDisabledEntriesAreLeftOut)
{
	const TPair<const TCHAR*, TArray<FString>> Cases[] = {
		{ TEXT("{}"), {} },
		{ TEXT("{\"name\": \"Entry\", \"command\": \"pass\"}"), {} },
		{ TEXT("{\"name\": \"Menu\", \"items\": [{\"name\": \"A\", \"command\": \"pass\"}, {\"name\": \"Off\", \"command\": \"pass\", \"enabled\": false},")
			TEXT(" {\"name\": \"Sub\", \"items\": [{\"name\": \"Off2\", \"command\": \"pass\", \"enabled\": false}]}]}"), { TEXT("A"), TEXT("Sub") } },
	};
	for (const TPair<const TCHAR*, TArray<FString>>& Case : Cases)
	{
		SCOPED_TRACE(FString(Case.Key).ToStd());
		FMenuBuilder Menu(true, nullptr);
		FillMenuFromJson(ParseObject(Case.Key), Menu);
		TArray<FString> Labels;
		for (const FMenuBuilder::FEntry& Entry : Menu.GetEntries())
		{
			Labels.Add(Entry.Label.ToString());
		}
		EXPECT_EQ(Labels, Case.Value);
	}

	FMenuBuilder Menu(true, nullptr);
	FillMenuFromJson(ParseObject(Cases[2].Key), Menu);
	const TArray<FMenuBuilder::FEntry>& Entries = Menu.GetEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].ToolTip.ToString(), FString(TEXT("A")));
	EXPECT_EQ(Entries[1].Kind, FMenuBuilder::EEntryKind::SubMenu);
	EXPECT_TRUE(Entries[1].ToolTip.IsEmpty());
	EXPECT_FALSE(Entries[1].bOpenSubMenuOnClick);
	EXPECT_TRUE(Menu.OpenSubMenu(1).GetEntries().IsEmpty());
}
