/*
 * Checks the context-menu helpers. FillMenuItemCommand turns an item's Command into a runnable
 * line by replacing placeholders with Python-style literals, matching the placeholders in any
 * letter case. It quotes and escapes string values in one left-to-right pass that never searches
 * inserted text again. FillMenuFromJson adds entries and sub-menus to an FMenuBuilder from a
 * parsed JSON object's "items" array.
 */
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

	// bNeedPaths turns on %paths, and it is also what makes the deprecation warning appear.
	FMenuItem MakeEntry(const TCHAR* Command, bool bNeedPaths = false)
	{
		FMenuItem Item(nullptr);
		Item.Command = Command;
		Item.bNeedPaths = bNeedPaths;
		return Item;
	}
}

// %tool_path is filled only when exactly one path is given and is otherwise left as written.
// %asset_paths needs at least one path. %paths is filled whenever bNeedPaths is set and gives []
// for none.
TEST(MenuItemCommand, EachPlaceholderGetsItsEscapedValueInOnePassAndOnlyWhenItHasOne)
{
	struct FCase
	{
		FMenuItem Item;
		TArray<FString> Paths;
		EMenuPathQuoting Quoting;
		const TCHAR* Expected;
	};
	FMenuItem WithArgs = MakeEntry(TEXT("f(%intArgs, %FLOATARGS, %strArgs)"));
	WithArgs.IntArgs = { 1, -2 };
	// NaN and the infinities become float('nan'), float('inf') and float('-inf'). Finite values
	// keep a decimal point, so 1.0f prints as 1.0.
	WithArgs.FloatArgs = { 1.0f, 0.5f, NAN, INFINITY, -INFINITY };
	WithArgs.StrArgs = { TEXT("a"), TEXT("b") };
	FMenuItem AwkwardStrings = MakeEntry(TEXT("f(%strArgs)"));
	// An apostrophe, a backslash, a double quote and a newline each gain a backslash escape inside
	// the single-quoted literal.
	AwkwardStrings.StrArgs = { TEXT("it's"), TEXT("C:\\x"), TEXT("a\"b\nc") };
	FMenuItem PathLikeArgs = MakeEntry(TEXT("f(%asset_paths, %intArgs, %strArgs)"));
	PathLikeArgs.IntArgs = { 7 };
	// A string argument that is itself placeholder text must come out literally and not be
	// expanded.
	PathLikeArgs.StrArgs = { TEXT("%asset_paths") };
	const EMenuPathQuoting Plain = EMenuPathQuoting::Plain;
	const EMenuPathQuoting Quoted = EMenuPathQuoting::DoubleQuoted;
	// In Quoted mode a path is wrapped in double quotes with any inner quote escaped. Inside
	// %asset_paths, that quoted text is escaped again as a single-quoted list element, so
	// /P/T.json becomes a list holding \"/P/T.json\".
	const FCase Cases[] = {
		{ MakeEntry(TEXT("open('%tool_path')")), { TEXT("/Game/A.A") }, Plain, TEXT("open('/Game/A.A')") },
		{ MakeEntry(TEXT("open('%tool_path')")), { TEXT("C:\\It's") }, Plain, TEXT("open('C:\\\\It\\'s')") },
		{ MakeEntry(TEXT("open(%tool_path)")), { TEXT("/P/T.json") }, Quoted, TEXT("open(\"/P/T.json\")") },
		{ MakeEntry(TEXT("open(%tool_path)")), { TEXT("/P/a\"b.json") }, Quoted, TEXT("open(\"/P/a\\\"b.json\")") },
		{ MakeEntry(TEXT("open(%tool_path)")), { TEXT("/A"), TEXT("/B") }, Plain, TEXT("open(%tool_path)") },
		{ MakeEntry(TEXT("open(%tool_path)")), {}, Plain, TEXT("open(%tool_path)") },
		{ MakeEntry(TEXT("f(%ASSET_PATHS)")), { TEXT("/A"), TEXT("/B") }, Plain, TEXT("f(['/A', '/B'])") },
		{ MakeEntry(TEXT("f(%asset_paths)")), { TEXT("/P/T.json") }, Quoted, TEXT("f(['\\\"/P/T.json\\\"'])") },
		{ MakeEntry(TEXT("f(%asset_paths)")), {}, Plain, TEXT("f(%asset_paths)") },
		{ MakeEntry(TEXT("f(%paths, %tool_path)"), true), {}, Plain, TEXT("f([], %tool_path)") },
		{ MakeEntry(TEXT("f(%paths)"), true), { TEXT("/It's"), TEXT("/B") }, Plain, TEXT("f(['/It\\'s', '/B'])") },
		{ MakeEntry(TEXT("f(%intArgs)")), {}, Plain, TEXT("f(%intArgs)") },
		{ WithArgs, {}, Plain, TEXT("f([1, -2], [1.0, 0.5, float('nan'), float('inf'), float('-inf')], ['a', 'b'])") },
		{ AwkwardStrings, {}, Plain, TEXT("f(['it\\'s', 'C:\\\\x', 'a\\\"b\\nc'])") },
		// Text that a value brings in is never searched for placeholders again.
		{ PathLikeArgs, { TEXT("/P/%intArgs.json") }, Plain, TEXT("f(['/P/%intArgs.json'], [7], ['%asset_paths'])") },
		{ MakeEntry(TEXT("f('%tool_path')")), { TEXT("/P/%tool_path") }, Plain, TEXT("f('/P/%tool_path')") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Item.Command.ToStd());
		EXPECT_EQ(FillMenuItemCommand(Case.Item, Case.Paths, Case.Quoting).ToStd(), FString(Case.Expected).ToStd());
	}
}

// The warning is logged each time an item with bNeedPaths is filled, whether or not its command
// uses %paths.
TEST(MenuItemCommand, PathListEntriesWarnAtEveryRun)
{
	FTestLogCapture Log;
	FillMenuItemCommand(MakeEntry(TEXT("f()"), true), {});
	FillMenuItemCommand(MakeEntry(TEXT("f(%paths)"), true), { TEXT("/A") });
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Keyword: %paths and %needPaths will be remove in next version of Kestrix")), 2);
}

// Entries come only from an object with an items array, so an object without one adds nothing. An
// entry with enabled false is dropped at every depth, which keeps the sub-menu but leaves it
// empty.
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
	// An entry's tooltip defaults to its name. A sub-menu gets no tooltip and does not wait for a
	// click to open.
	EXPECT_EQ(Entries[0].ToolTip.ToString(), FString(TEXT("A")));
	EXPECT_EQ(Entries[1].Kind, FMenuBuilder::EEntryKind::SubMenu);
	EXPECT_TRUE(Entries[1].ToolTip.IsEmpty());
	EXPECT_FALSE(Entries[1].bOpenSubMenuOnClick);
	// Off2 was disabled, so opening the sub-menu shows no entries.
	EXPECT_TRUE(Menu.OpenSubMenu(1).GetEntries().IsEmpty());
}
