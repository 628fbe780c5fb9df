/*
 * Tests the generator that turns a tool file's JSON into a Slate widget tree. Each case writes or
 * builds a tool file through FToolFiles and BuildToolFile, then checks three things: the content
 * widget, the WidgetPath registered for each Aka name in the data object, and the Mimic lines in
 * the captured log. Some cases call Build directly with SNullWidget::NullWidget as parent, to
 * check that the shared widget is left unchanged. The nesting case drives the JSON reader to its
 * depth limit. The last case checks that an FMimicBuildSettings instance freezes the button
 * padding until the outermost instance goes away.
 */
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicJsonLoader.h"
#include "MimicBuilderTestSupport.h"
#include "Misc/ConfigCacheIni.h"
#include "ToolsSettings.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// What the window shows when there is nothing to build: a vertical box with one padded line.
	void ExpectMessage(const FBuiltTool& Tool, const FString& Message)
	{
		// The content's type string is asserted before the static_cast, because the cast itself
		// does no check. A failed ASSERT returns from this helper only, and GoogleTest records the
		// failure against the calling test.
		const TSharedRef<SWidget> Content = Tool.Content();
		ASSERT_EQ(Content->GetTypeAsString().ToStd(), "SVerticalBox");
		SVerticalBox& Box = static_cast<SVerticalBox&>(*Content);
		ASSERT_EQ(Box.NumSlots(), 1);
		EXPECT_EQ(Box.GetSlot(0).GetPadding(), FMargin(4.0f));
		const TSharedRef<SWidget>& Line = Box.GetSlot(0).GetWidget();
		ASSERT_EQ(Line->GetTypeAsString().ToStd(), "STextBlock");
		EXPECT_EQ(static_cast<STextBlock&>(*Line).GetText().ToString().ToStd(), Message.ToStd());
		// A message window must leave no Aka name registered in the data object.
		EXPECT_TRUE(Tool.Data->NumNamedWidgets() == 0);
	}

	// Keeps only builder lines without " Log: ", so lines logged at Log verbosity, such as the
	// duplicate-name notice, are dropped and only warnings and errors are compared.
	std::vector<std::string> Warnings(const FTestLogCapture& Log)
	{
		std::vector<std::string> Result;
		for (const std::string& Line : BuilderLines(Log))
		{
			if (Line.find(" Log: ") == std::string::npos) { Result.push_back(Line); }
		}
		return Result;
	}
}

TEST(MimicGenerator, TabIndentIsOneTabPerLevel)
{
	// Zero and negative levels both give an empty string rather than a failure.
	EXPECT_EQ(TabIndent(0).ToStd(), "");
	EXPECT_EQ(TabIndent(-3).ToStd(), "");
	EXPECT_EQ(TabIndent(1).ToStd(), "\t");
	EXPECT_EQ(TabIndent(3).ToStd(), "\t\t\t");
}

// There are three routes to the message window: a file that does not exist, JSON that does not
// parse, and JSON that parses but has no buildable widget under Root.
TEST(MimicGenerator, NothingToBuildShowsOneMessageLine)
{
	FToolFiles Files;
	const FString Missing = Files / "Missing.json";
	ExpectMessage(BuildToolFile(Missing), FString::Printf(TEXT("Json File: %s is Not exists"), *Missing));
	// The text stops right after Root's colon, so it does not parse. LoadToolJson is then called
	// on its own to get the exact error text that the window must echo.
	const FString Broken = Files.Write("{\"Root\": ", "Broken.json");
	FString LoadError;
	LoadToolJson(Broken, LoadError);
	EXPECT_TRUE(LoadError.StartsWith(TEXT("Deserialize File ")));
	ExpectMessage(BuildToolFile(Broken), LoadError);
	// None of these has an object-valued widget field under Root. They are no Root at all, a
	// string, an empty object, an array, and the misspelled key root2.
	for (const char* Text : { "{}", "{\"Root\": \"SButton\"}", "{\"Root\": {}}", "{\"Root\": []}", "{\"root2\": {\"SButton\": {}}}" })
	{
		SCOPED_TRACE(Text);
		ExpectMessage(BuildToolFile(Files.Write(Text)), TEXT("No Widget"));
	}
}

TEST(MimicGenerator, OnlyTheFirstFieldOfRootIsBuilt)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// Only the first key of Root is built. The SButton after it is never built, so Second is never
	// registered, and the skipped keys log nothing.
	const FBuiltTool Tool = Files.Build(R"("STextBlock": {"Text": "First", "Aka": "First"}, "Bogus": 1, "SButton": {"Aka": "Second"})");
	EXPECT_EQ(Tool.Content()->GetTypeAsString().ToStd(), "STextBlock");
	EXPECT_EQ(Tool.PathOf(TEXT("First")).ToStd(), "/STextBlock");
	EXPECT_FALSE(Tool.Named(TEXT("Second")).IsValid());
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});
}

TEST(MimicGenerator, ARootFieldThatBuildsNoWidgetLeavesTheRootBorder)
{
	FToolFiles Files;
	{
		FTestLogCapture Log;
		// When Root's first key is an attribute rather than a widget type, the root SBorder stays
		// as the content and takes the attribute.
		const FBuiltTool Tool = Files.Build(R"("ToolTipText": "On the root")");
		ASSERT_EQ(Tool.Content()->GetTypeAsString().ToStd(), "SBorder");
		EXPECT_EQ(Tool.Content()->GetToolTipText().ToString().ToStd(), "On the root");
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});
	}
	{
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(R"("Padding": 8)");
		ASSERT_EQ(Tool.Content()->GetTypeAsString().ToStd(), "SBorder");
		// Padding is not an attribute the root border decorates, so it is warned about at the root
		// path, which is a single slash.
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{ "Mimic Warning: Decorate: Padding @ SBorder not handled, @ /" });
	}
	{
		// A widget type whose value is no object builds nothing and its value is not visited.
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(R"("SVerticalBox": [{"Aka": "Inside"}])");
		EXPECT_EQ(Tool.Content()->GetTypeAsString().ToStd(), "SBorder");
		EXPECT_TRUE(Tool.Data->NumNamedWidgets() == 0);
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{ "Mimic Warning: Slate SVerticalBox 's Value Type should be EJson::Object" });
	}
}

TEST(MimicGenerator, PathsJoinTypeNamesSlotIndexesAndContent)
{
	FToolFiles Files;
	// A path is built by appending the widget type, then Slots_<index> for each slot entry and
	// Content for a content field. Indexes count raw array positions, so the bare 7 at index 1
	// builds nothing but still uses up index 1, and Row becomes Slots_2. SComboBox carries its
	// template argument in the path.
	const FBuiltTool Tool = Files.Build(R"(
		"SVerticalBox": {"Aka": "Box", "Slots": [
			{"SBorder": {"Aka": "Border", "Content": {"STextBlock": {"Aka": "Text"}}}},
			7,
			{"SHorizontalBox": {"Aka": "Row", "Slots": [{"SButton": {"Aka": "Button"}}]}},
			{"SComboBox": {"Aka": "Combo"}}
		]})");
	const std::vector<std::pair<const TCHAR*, const char*>> Expected = {
		{ TEXT("Box"), "/SVerticalBox" },
		{ TEXT("Border"), "/SVerticalBox/Slots_0/SBorder" },
		{ TEXT("Text"), "/SVerticalBox/Slots_0/SBorder/Content/STextBlock" },
		{ TEXT("Row"), "/SVerticalBox/Slots_2/SHorizontalBox" },
		{ TEXT("Button"), "/SVerticalBox/Slots_2/SHorizontalBox/Slots_0/SButton" },
		{ TEXT("Combo"), "/SVerticalBox/Slots_3/SComboBox<TSharedPtr<FString>>" },
	};
	for (const auto& [Name, Path] : Expected)
	{
		EXPECT_EQ(Tool.PathOf(Name).ToStd(), Path) << Name;
	}
	// The bare 7 adds no slot, so three entries out of four become slots.
	EXPECT_EQ(static_cast<SVerticalBox&>(*Tool.Content()).NumSlots(), 3);
}

TEST(MimicGenerator, AkaNamesTheWidgetWhoseObjectHoldsIt)
{
	FToolFiles Files;
	FTestLogCapture Log;
	const FBuiltTool Tool = Files.Build(R"(
		"SVerticalBox": {"Slots": [
			{"Aka": "PanelFromSlot", "STextBlock": {"aka": "Lower"}},
			{"STextBlock": {"Aka": 5}},
			{"STextBlock": {"Aka": "Twice"}},
			{"SButton": {"Aka": "Twice"}}
		]})");
	// An Aka on the slot object names the panel that owns the slot, registered at the slot's path.
	// The widget object inside can still name its own widget, even with lower-case aka.
	EXPECT_EQ(Tool.Named(TEXT("PanelFromSlot")), TSharedPtr<SWidget>(Tool.Content()));
	EXPECT_EQ(Tool.PathOf(TEXT("PanelFromSlot")).ToStd(), "/SVerticalBox/Slots_0");
	EXPECT_EQ(Tool.PathOf(TEXT("Lower")).ToStd(), "/SVerticalBox/Slots_0/STextBlock");
	EXPECT_EQ(Tool.Named(TEXT("Twice"))->GetTypeAsString().ToStd(), "SButton");
	EXPECT_EQ(Tool.PathOf(TEXT("Twice")).ToStd(), "/SVerticalBox/Slots_3/SButton");
	// The count is three: PanelFromSlot, Lower and Twice. The numeric Aka adds nothing but an
	// error, and the second Twice replaces the first instead of adding an entry.
	EXPECT_EQ(Tool.Data->NumNamedWidgets(), 3);
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Error: IsID: Aka @Path /SVerticalBox/Slots_1/STextBlock",
		"VadadiDO Log: Key: Twice Has existed in NamedWidget, Widget: SButton @ " + Tool.Data->GetName().ToStd(),
	}));
}

TEST(MimicGenerator, WithoutADataObjectNamesAreNotRegistered)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// With a JSON path but no DataObj, the tree is still built and the Aka is dropped without any
	// log line.
	const TSharedRef<SMimicWidget> Host = SNew(SMimicWidget).JsonPath(Files.Write(R"({"Root": {"SButton": {"Aka": "Ok"}}})"));
	EXPECT_EQ(Host->GetChildren()->GetChildAt(0)->GetTypeAsString().ToStd(), "SButton");
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});
}

TEST(MimicGenerator, KeysThatNoStepTakesAreReportedWithTheirDepth)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// Unknown keys are warned about with one tab per depth. The SVerticalBox's own keys get one
	// tab, and the SButton inside SHorizontalBox's slot gets four. Key matching is case-sensitive,
	// so slots is unknown. OnClick and the nested widget types are taken without a warning.
	Files.Build(R"("SVerticalBox": {"slots": [], "Content2": 1, "SHorizontalBox": {"Slots": [{"SButton": {"OnClick": "pass", "Bogus": 1}}]}})");
	EXPECT_EQ(Warnings(Log), (std::vector<std::string>{
		"Mimic Warning: \tNot Supported KeyName: slots @ SVerticalBox",
		"Mimic Warning: \tNot Supported KeyName: Content2 @ SVerticalBox",
		"Mimic Warning: \t\t\t\tNot Supported KeyName: Bogus @ SButton",
	}));
}

TEST(MimicGenerator, AHeaderRowBuildsOnlyUnderTheNullWidget)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// Inside a slot of an ordinary panel, SHeaderRow builds nothing: no slot, no name and no log
	// line. So the box ends up with one slot.
	const FBuiltTool Tool = Files.Build(R"("SVerticalBox": {"Slots": [{"SHeaderRow": {"Aka": "Header"}}, {"STextBlock": {}}]})");
	SVerticalBox& Box = static_cast<SVerticalBox&>(*Tool.Content());
	ASSERT_EQ(Box.NumSlots(), 1);
	EXPECT_EQ(Box.GetSlot(0).GetWidget()->GetTypeAsString().ToStd(), "STextBlock");
	EXPECT_FALSE(Tool.Named(TEXT("Header")).IsValid());
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});

	// The same type does build when it is given the null widget as parent and a /SListView path.
	const TSharedRef<SWidget> Built = Build(TEXT("SHeaderRow"), Json(R"({"Columns": ["A"]})"), SNullWidget::NullWidget, 1, TEXT("/SListView"), Tool.Host.Get());
	EXPECT_EQ(Built->GetTypeAsString().ToStd(), "SHeaderRow");
}

// Sub-content built with the engine's shared null widget as parent must not change that widget,
// which stands in every empty slot: its leading attributes and names are skipped.
TEST(MimicGenerator, FieldsOfTheSharedNullWidgetAreSkippedAndWidgetsStillBuilt)
{
	FToolFiles Files;
	const FBuiltTool Tool = Files.Build(R"("SBorder": {})");
	SWidget& Null = *SNullWidget::NullWidget;
	const EVisibility VisibilityBefore = Null.GetVisibility();
	// The capture starts after the SBorder build, so only lines from the direct Build calls below
	// are compared.
	FTestLogCapture Log;
	for (const char* Field : { R"("Visibility": "Collapsed")", R"("ToolTipText": "tip")", R"j("OnTick": "print(1)")j", R"("Aka": "Shared")", R"("aka": 3)" })
	{
		// Each field is parsed as a one-key object to get the key and value pair that Build takes.
		// The widget returned must be the null widget itself.
		const TSharedPtr<FJsonObject> Object = JsonObject((std::string("{") + Field + "}").c_str());
		const TPair<FString, TSharedPtr<FJsonValue>>& Pair = *Object->Values.begin();
		EXPECT_EQ(Build(Pair.Key, Pair.Value, SNullWidget::NullWidget, 2, TEXT("/SBorder/SExpandableArea/HeaderContent"), Tool.Host.Get()), SNullWidget::NullWidget);
	}
	EXPECT_EQ(Null.GetVisibility(), VisibilityBefore);
	EXPECT_TRUE(Null.GetToolTipText().IsEmpty());
	EXPECT_TRUE(Null.GetActiveTimers().IsEmpty());
	EXPECT_TRUE(Tool.Data->NumNamedWidgets() == 0);
	std::vector<std::string> Expected;
	for (const char* Key : { "Visibility", "ToolTipText", "OnTick", "Aka", "aka" })
	{
		// There are two tabs for depth 2. Every skipped key, including the numeric aka, gets the
		// same line with the path that was passed in.
		Expected.push_back(std::string("Mimic Warning: \t\tSkip KeyName: ") + Key
			+ ", the shared null widget takes no attribute or Aka, path: /SBorder/SExpandableArea/HeaderContent");
	}
	EXPECT_EQ(BuilderLines(Log), Expected);

	// A widget-type key under the null widget is still built, and its Aka is registered at the
	// given path plus its type.
	const TSharedRef<SWidget> Built = Build(TEXT("STextBlock"), Json(R"({"Text": "Body", "Aka": "Body"})"), SNullWidget::NullWidget, 2, TEXT("/X"), Tool.Host.Get());
	ASSERT_EQ(Built->GetTypeAsString().ToStd(), "STextBlock");
	EXPECT_EQ(static_cast<STextBlock&>(*Built).GetText().ToString().ToStd(), "Body");
	EXPECT_EQ(Tool.PathOf(TEXT("Body")).ToStd(), "/X/STextBlock");
}

namespace
{
	// A tool file nested Levels deep in the given pattern: Open is written Levels times
	// around Leaf, then Close Levels times.
	std::string NestedTool(int32 Levels, const std::string& Open, const std::string& Leaf, const std::string& Close)
	{
		// For example, Levels 2 with Open "SBox": { gives {"Root": {"SBox": {"SBox": {Leaf}}}},
		// where the outer object and Root use two reader levels before any Open.
		std::string Text = "{\"Root\": {";
		for (int32 Level = 0; Level < Levels; ++Level) { Text += Open; }
		Text += Leaf;
		for (int32 Level = 0; Level < Levels; ++Level) { Text += Close; }
		return Text + "}}";
	}

	// Follows first children down until a widget has none or its first child is the null widget,
	// counting every widget passed, the root included.
	int32 TreeDepth(const TSharedRef<SWidget>& Root)
	{
		int32 Depth = 1;
		TSharedRef<SWidget> Widget = Root;
		while (Widget->GetChildren()->Num() > 0 && Widget->GetChildren()->GetChildAt(0) != SNullWidget::NullWidget)
		{
			Widget = Widget->GetChildren()->GetChildAt(0);
			++Depth;
		}
		return Depth;
	}
}

// The reader takes 512 levels of arrays and objects; the tool file's own object and "Root"
// use two of them. Files nested that deep build without running out of stack.
TEST(MimicGenerator, NestingAsDeepAsTheReaderTakesBuilds)
{
	struct FNestingCase
	{
		const char* Name;
		int32 Levels;
		std::string Open;
		std::string Close;
		int32 ExpectedTreeDepth;
	};
	// Each Levels is the most that fits in 512. SBox opens one level per step, so 2 + 509 + 1 for
	// the leaf's object = 512. Content opens two, so 2 + 254×2 + 1 = 511. Slots opens three, so 2
	// + 169×3 + 1 = 510. One more step goes past 512 in every case. The expected depths are 254
	// borders plus the text = 255 and 169 boxes plus the text = 170. SBox keys nested as fields of
	// SBox leave a tree of one widget.
	const std::vector<FNestingCase> Cases = {
		{ "widgets among widget fields", 509, "\"SBox\": {", "}", 1 },
		{ "content", 254, "\"SBorder\": {\"Content\": {", "}}", 255 },
		{ "slots", 169, "\"SVerticalBox\": {\"Slots\": [{", "}]}", 170 },
	};
	FToolFiles Files;
	for (const FNestingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FBuiltTool Tool = BuildToolFile(Files.Write(NestedTool(Case.Levels, Case.Open, "\"STextBlock\": {\"Aka\": \"Leaf\"}", Case.Close)));
		ASSERT_TRUE(Tool.Named(TEXT("Leaf")).IsValid());
		EXPECT_EQ(TreeDepth(Tool.Content()), Case.ExpectedTreeDepth);

		const FBuiltTool TooDeep = BuildToolFile(Files.Write(NestedTool(Case.Levels + 1, Case.Open, "\"STextBlock\": {\"Aka\": \"Leaf\"}", Case.Close)));
		EXPECT_FALSE(TooDeep.Named(TEXT("Leaf")).IsValid());
		// Past the limit, the reader fails and the window shows the message box instead of a tree.
		EXPECT_EQ(TooDeep.Content()->GetTypeAsString().ToStd(), "SVerticalBox");
	}
}

// The first FMimicBuildSettings instance caches the setting and holds it until that instance is
// destroyed. A nested instance reuses the cached value, and outside any instance every call reads
// the config. The trace is: set 3, Outer caches 3, set 7, reads stay 3 inside both scopes, then 7
// once Outer is gone.
TEST(MimicGenerator, TheButtonPaddingIsReadOnceWhenTheOutermostBuildStarts)
{
	const FToolsSettings Settings;
	const FString& ProjectConfigIniPath = Settings.ProjectConfigIniPath;
	int32 SavedPadding = 0;
	// The earlier value is saved so that the project config can be restored, or the key removed,
	// at the end.
	const bool bHadPadding = GConfig->GetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), SavedPadding, ProjectConfigIniPath);
	auto SetPadding = [&ProjectConfigIniPath](int32 Padding) { GConfig->SetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Padding, ProjectConfigIniPath); };
	SetPadding(3);
	EXPECT_EQ(FMimicBuildSettings::GetButtonHorizontalPadding(), 3) << "outside a build every use reads the setting";
	{
		const FMimicBuildSettings Outer;
		SetPadding(7);
		EXPECT_EQ(FMimicBuildSettings::GetButtonHorizontalPadding(), 3);
		{
			const FMimicBuildSettings Nested;
			EXPECT_EQ(FMimicBuildSettings::GetButtonHorizontalPadding(), 3);
		}
		EXPECT_EQ(FMimicBuildSettings::GetButtonHorizontalPadding(), 3);
	}
	EXPECT_EQ(FMimicBuildSettings::GetButtonHorizontalPadding(), 7);
	if (bHadPadding)
	{
		SetPadding(SavedPadding);
	}
	else
	{
		GConfig->RemoveKey(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), ProjectConfigIniPath);
	}
}
