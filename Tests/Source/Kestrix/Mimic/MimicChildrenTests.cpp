/*
 * Checks how the builder fills a panel's Slots array and a single-child widget's Content. Each
 * object element of Slots is built under the path /<Panel>/Slots_<index>, and its first widget
 * field is attached through the panel's slot rules. Elements that are not objects are logged and
 * skipped but still use up an index. Grid panels need a Column_Row pair within bounds, padding
 * takes one, two or four numbers, and a panel without slot rules attaches nothing. Content goes to
 * the parent by its type, and parents that take no content skip it.
 */
#include "Mimic/MimicChildren.h"
#include "MimicBuilderTestSupport.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SHeader.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// The root content is cast without a type check, so this only suits tools whose root is an
	// SVerticalBox.
	SVerticalBox& VerticalBox(const FBuiltTool& Tool) { return static_cast<SVerticalBox&>(*Tool.Content()); }

	// A text block is shown by its text and any other widget by its type name, so a wrong widget
	// reads clearly in a failure.
	FString TextOf(const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetTypeAsString() == TEXT("STextBlock") ? static_cast<STextBlock&>(*Widget).GetText().ToString() : Widget->GetTypeAsString();
	}
}

TEST(MimicSlots, ElementsAreIndexedOverTheWholeArrayAndOnlyObjectsAddSlots)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// The number 5 is not an object, {"Padding": 2} holds no widget, and {"STextBlock": 7} gives
	// the widget a value that is not an object. Only three of the six elements therefore make
	// slots, but paths keep the array index, so C sits at Slots_2.
	const FBuiltTool Tool = Files.Build(R"("SVerticalBox": {"Slots": [
		{"STextBlock": {"Text": "A", "Aka": "A"}},
		5,
		{"STextBlock": {"Text": "C", "Aka": "C"}},
		{"Padding": 2},
		{"STextBlock": 7},
		{"STextBlock": {"Text": "F"}, "SButton": {"Aka": "Unattached"}}
	]})");
	SVerticalBox& Box = VerticalBox(Tool);
	ASSERT_EQ(Box.NumSlots(), 3);
	EXPECT_EQ(TextOf(Box.GetSlot(0).GetWidget()).ToStd(), "A");
	EXPECT_EQ(TextOf(Box.GetSlot(1).GetWidget()).ToStd(), "C");
	EXPECT_EQ(TextOf(Box.GetSlot(2).GetWidget()).ToStd(), "F");
	EXPECT_EQ(Tool.PathOf(TEXT("A")).ToStd(), "/SVerticalBox/Slots_0/STextBlock");
	EXPECT_EQ(Tool.PathOf(TEXT("C")).ToStd(), "/SVerticalBox/Slots_2/STextBlock");
	// A second widget field of an element is built, named and attached nowhere.
	EXPECT_EQ(Tool.PathOf(TEXT("Unattached")).ToStd(), "/SVerticalBox/Slots_5/SButton");
	EXPECT_FALSE(Tool.Named(TEXT("Unattached"))->IsParentValid());
	// Only the number element and the widget value that is not an object log anything, and the
	// element without a widget is silent.
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Log: \tSlots Element should be Object Type, KeyName: Slots  parent: SVerticalBox",
		"Mimic Warning: \t\tSlate STextBlock 's Value Type should be EJson::Object",
	}));

	FTestLogCapture NotAnArray;
	// Slots given as an object instead of an array adds nothing and logs why.
	const FBuiltTool Object = Files.Build(R"("SVerticalBox": {"Slots": {"STextBlock": {}}})");
	EXPECT_EQ(VerticalBox(Object).NumSlots(), 0);
	EXPECT_EQ(BuilderLines(NotAnArray), std::vector<std::string>{ "Mimic Log: \tSlots Should be Array Type, KeyName: Slots  parent: SVerticalBox" });
}

// Each element's attributes are set on its slot before the child is added.
TEST(MimicSlots, BoxSlotAttributesAreReadBeforeTheChildIsAttached)
{
	FToolFiles Files;
	FTestLogCapture Log;
	const FBuiltTool Tool = Files.Build(R"("SVerticalBox": {"Slots": [
		{"STextBlock": {}, "Padding": [1, 2], "HAlign": "Right", "VAlign": "Center"},
		{"STextBlock": {}, "FillHeight": -1},
		{"STextBlock": {}, "FillHeight": 0},
		{"STextBlock": {}, "AutoHeight": true, "FillHeight": 2},
		{"STextBlock": {}, "AutoHeight": true},
		{"STextBlock": {}, "FillHeight": "2"},
		{"STextBlock": {}, "HAlign": "Sideways"}
	]})");
	SVerticalBox& Box = VerticalBox(Tool);
	ASSERT_EQ(Box.NumSlots(), 7);
	EXPECT_EQ(Box.GetSlot(0).GetPadding(), FMargin(1.0f, 2.0f));
	EXPECT_EQ(Box.GetSlot(0).GetHorizontalAlignment(), HAlign_Right);
	EXPECT_EQ(Box.GetSlot(0).GetVerticalAlignment(), VAlign_Center);
	// FillHeight -1 is refused and leaves the default stretch of 1, while 0 is kept. FillHeight 2
	// overrides AutoHeight, and AutoHeight alone gives Auto. The string "2" is ignored, and a slot
	// with no size fields stretches by 1.
	const std::vector<std::pair<FSizeParam::ESizeRule, float>> Sizes = {
		{ FSizeParam::SizeRule_Stretch, 1.0f },
		{ FSizeParam::SizeRule_Stretch, 1.0f },
		{ FSizeParam::SizeRule_Stretch, 0.0f },
		{ FSizeParam::SizeRule_Stretch, 2.0f },
		{ FSizeParam::SizeRule_Auto, 0.0f },
		{ FSizeParam::SizeRule_Stretch, 1.0f },
		{ FSizeParam::SizeRule_Stretch, 1.0f },
	};
	for (int32 Index = 0; Index < Box.NumSlots(); ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Box.GetSlot(Index).GetSizeRule(), Sizes[Index].first);
		if (Sizes[Index].first == FSizeParam::SizeRule_Stretch) { EXPECT_EQ(Box.GetSlot(Index).GetSizeValue(), Sizes[Index].second); }
	}
	// An unknown HAlign name leaves the slot at its default, Fill.
	EXPECT_EQ(Box.GetSlot(6).GetHorizontalAlignment(), HAlign_Fill);
	// The slot reads the alignment once, the panel's Decorate once more.
	const std::string AlignmentError = "Mimic Error: ParseOrientation ParseHAlign Type Error, need String:  Fill/Left/Center/Right";
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{ AlignmentError, AlignmentError, "Mimic Warning: Can't find HAlign By Name: Sideways" }));
}

TEST(MimicSlots, GridElementsNeedAColumnAndARow)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// A one-number Column_Row, a missing one and one holding a string each leave the slot without
	// a cell, so only the last element attaches. The Short text block is still built and named.
	const FBuiltTool Tool = Files.Build(R"("SGridPanel": {"FillColumn": [[0, 1]], "Slots": [
		{"Column_Row": [1], "STextBlock": {"Aka": "Short"}},
		{"STextBlock": {}},
		{"Column_Row": ["a", 2], "STextBlock": {}},
		{"Column_Row": [1, 2], "STextBlock": {}}
	]})");
	EXPECT_EQ(Tool.Content()->GetChildren()->Num(), 1);
	EXPECT_TRUE(Tool.Named(TEXT("Short")).IsValid());
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Error: ColumnRowValues->Num() != 2",
		"Mimic Error: Cant't find  GetColumnRowNum  @GridPanel",
		"Mimic Error: AddToSlot missed shot: SGridPanel",
		"Mimic Warning: Can't find ArrayFiled: Column_Row",
		"Mimic Error: Cant't find  GetColumnRowNum  @GridPanel",
		"Mimic Error: AddToSlot missed shot: SGridPanel",
		"Mimic Error: Parse ColumnRowValues error [\"a\",2]",
		"Mimic Error: Cant't find  GetColumnRowNum  @GridPanel",
		"Mimic Error: AddToSlot missed shot: SGridPanel",
	}));

	FTestLogCapture Uniform;
	// SUniformGridPanel also requires Column_Row for every element.
	Files.Build(R"("SUniformGridPanel": {"Slots": [{"STextBlock": {}}]})");
	EXPECT_EQ(BuilderLines(Uniform), (std::vector<std::string>{
		"Mimic Warning: Can't find ArrayFiled: Column_Row",
		"Mimic Error: Cant't find  GetColumnRowNum  @SUniformGridPanel",
		"Mimic Error: AddToSlot missed shot: SUniformGridPanel",
	}));

	// An index past the bound would have the panel keep a table entry for every index up to it.
	FTestLogCapture Huge;
	// The row 2000000000 parses as a number but is above the 4096 bound, so the element is skipped
	// with a warning.
	const FBuiltTool HugeGrid = Files.Build(R"("SUniformGridPanel": {"Slots": [{"Column_Row": [0, 2000000000], "STextBlock": {}}]})");
	EXPECT_EQ(HugeGrid.Content()->GetChildren()->Num(), 0);
	EXPECT_EQ(BuilderLines(Huge), (std::vector<std::string>{
		"Mimic Warning: Column_Row 0, 2000000000 is above 4096, skipped.",
		"Mimic Error: Cant't find  GetColumnRowNum  @SUniformGridPanel",
		"Mimic Error: AddToSlot missed shot: SUniformGridPanel",
	}));
}

// ParseColumnRowValues rounds numbers and accepts numeric strings, so 2.6 gives 3 and "1" gives 1.
// Both indices may be at most 4096, and any failure sets both outputs to -1.
TEST(MimicSlots, ColumnRowAndNumbersOfAnElement)
{
	struct FColumnRowCase
	{
		const char* Element;
		bool bResult;
		int32 Column;
		int32 Row;
	};
	for (const FColumnRowCase& Case : std::vector<FColumnRowCase>{
			 { R"({"Column_Row": [2, 3]})", true, 2, 3 },
			 { R"({"Column_Row": [2.6, "1"]})", true, 3, 1 },
			 { R"({"Column_Row": [2, 3, 4]})", false, -1, -1 },
			 { R"({"Column_Row": 2})", false, -1, -1 },
			 { R"({"Column_Row": [2, null]})", false, -1, -1 },
			 { R"({"Column_Row": [4096, 4096]})", true, 4096, 4096 },
			 { R"({"Column_Row": [2000000000, 0]})", false, -1, -1 },
			 { R"({"Column_Row": [0, 4097]})", false, -1, -1 },
		 })
	{
		SCOPED_TRACE(Case.Element);
		// Outputs start at 9, so the checks show that both are written on success and on failure.
		int32 Column = 9;
		int32 Row = 9;
		EXPECT_EQ(ParseColumnRowValues(JsonObject(Case.Element), Column, Row), Case.bResult);
		EXPECT_EQ(Column, Case.Column);
		EXPECT_EQ(Row, Case.Row);
	}
	// Unlike Column_Row parsing, TryGetJsonNumber takes only JSON numbers and leaves the output
	// alone on failure, so Number stays 7 after the string and the boolean.
	float Number = 7.0f;
	EXPECT_FALSE(TryGetJsonNumber(Json("\"2\""), Number));
	EXPECT_FALSE(TryGetJsonNumber(Json("true"), Number));
	EXPECT_EQ(Number, 7.0f);
	EXPECT_TRUE(TryGetJsonNumber(Json("2.5"), Number));
	EXPECT_EQ(Number, 2.5f);
}

TEST(MimicSlots, SlotPaddingTakesOneTwoOrFourValues)
{
	FScopedLogCreateWidget Trace(true);
	struct FPaddingCase
	{
		TArray<float> Values;
		bool bResult;
		FMargin Expected;
		std::string Line;
	};
	// One value pads every side, two give horizontal then vertical, and four give left, top, right
	// and bottom. Three values are refused and the slot keeps its zero margin.
	for (const FPaddingCase& Case : std::vector<FPaddingCase>{
			 { { 4.0f }, true, FMargin(4.0f), "Mimic Log: \tApply padding 4.000000  " },
			 { { 4.0f, 2.0f }, true, FMargin(4.0f, 2.0f), "Mimic Log: \tApply padding 4.000000 2.000000" },
			 { { 1.0f, 2.0f, 3.0f, 4.0f }, true, FMargin(1.0f, 2.0f, 3.0f, 4.0f), "Mimic Log: \tApply padding 1.000000 2.000000 3.000000 4.000000" },
			 { { 1.0f, 2.0f, 3.0f }, false, FMargin(), "Mimic Error: Apply ParsePaddingValues Error Array Size: 3" },
		 })
	{
		SCOPED_TRACE(Case.Line);
		FTestLogCapture Log;
		// A standalone slot argument lets ApplySlotPadding be checked without building a panel.
		SVerticalBox::FSlot::FSlotArguments Slot = SVerticalBox::Slot();
		EXPECT_EQ(ApplySlotPadding(Slot, Case.Values), Case.bResult);
		EXPECT_EQ(Slot.GetSlot()->GetPadding(), Case.Expected);
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{ Case.Line });
	}
}

TEST(MimicSlots, PanelsOutsideTheSlotTableAttachNothing)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// SBorder has no slot rules. Each widget element is built but attached nowhere, and the
	// padding element is reported as unhandled along with its path.
	const FBuiltTool Tool = Files.Build(R"("SBorder": {"Slots": [{"STextBlock": {"Aka": "Lost"}}, {"Padding": 1}, {"SButton": {}}]})");
	EXPECT_EQ(static_cast<SBorder&>(*Tool.Content()).GetContent(), SNullWidget::NullWidget);
	EXPECT_TRUE(Tool.Named(TEXT("Lost")).IsValid());
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Error: AddToSlot missed shot: SBorder",
		"Mimic Warning: Decorate: Padding @ SBorder not handled, @ /SBorder/Slots_1",
		"Mimic Error: AddToSlot missed shot: SBorder",
	}));
}

TEST(MimicContent, TheContentOfSingleChildWidgets)
{
	FToolFiles Files;
	for (const char* Type : { "SBorder", "SButton", "SBox", "SCheckBox" })
	{
		SCOPED_TRACE(Type);
		FTestLogCapture Log;
		// For each single-child type, the text block becomes the root widget's child, its path
		// runs through Content, and nothing is logged.
		const FBuiltTool Tool = Files.Build(std::string("\"") + Type + R"(": {"Content": {"STextBlock": {"Text": "Inside", "Aka": "Inside"}}})");
		const TSharedPtr<SWidget> Inside = Tool.Named(TEXT("Inside"));
		ASSERT_TRUE(Inside.IsValid());
		EXPECT_EQ(Inside->GetParentWidget(), TSharedPtr<SWidget>(Tool.Content()));
		EXPECT_EQ(Tool.PathOf(TEXT("Inside")).ToStd(), std::string("/") + Type + "/Content/STextBlock");
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});
	}
}

TEST(MimicContent, TwoFieldsAreBuiltAndTheSecondWidgetWins)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// With three widget fields, the second becomes the content, the first is still built and
	// named, and the third gets no name.
	const FBuiltTool Tool = Files.Build(R"("SBox": {"Content": {"STextBlock": {"Aka": "First"}, "SButton": {"Aka": "Second"}, "SSpacer": {"Aka": "Third"}}})");
	EXPECT_EQ(static_cast<SBox&>(*Tool.Content()).GetContent(), Tool.Named(TEXT("Second")));
	EXPECT_TRUE(Tool.Named(TEXT("First")).IsValid());
	EXPECT_FALSE(Tool.Named(TEXT("Third")).IsValid());
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});

	FTestLogCapture AttributeFirst;
	// A field that is not a widget comes first, applies to the parent as a tooltip with one
	// warning, and the widget after it still becomes the content.
	const FBuiltTool Padded = Files.Build(R"("SBorder": {"Content": {"ToolTipText": "Tip", "STextBlock": {"Aka": "Text"}}})");
	EXPECT_EQ(Padded.Content()->GetToolTipText().ToString().ToStd(), "Tip");
	EXPECT_EQ(static_cast<SBorder&>(*Padded.Content()).GetContent(), Padded.Named(TEXT("Text")));
	EXPECT_EQ(BuilderLines(AttributeFirst), std::vector<std::string>{
		"Mimic Warning: \tAdd Behavior Error, Parent == ContentWidget. Make sure \"Content\" has only one child. KeyName: Content  parent: SBorder, path: /SBorder/Content" });
}

TEST(MimicContent, AHeaderKeepsItsLinesAndTakesTheContentInTheMiddle)
{
	FToolFiles Files;
	// SHeader keeps its separators on either side, and the content goes into the middle slot with
	// Auto size and a padding of 4.
	const FBuiltTool Tool = Files.Build(R"("SHeader": {"Content": {"STextBlock": {"Text": "Title", "Aka": "Title"}}})");
	SHeader& Header = static_cast<SHeader&>(*Tool.Content());
	ASSERT_EQ(Header.NumSlots(), 3);
	EXPECT_EQ(Header.GetSlot(0).GetWidget()->GetTypeAsString().ToStd(), "SSeparator");
	EXPECT_EQ(Header.GetSlot(2).GetWidget()->GetTypeAsString().ToStd(), "SSeparator");
	EXPECT_EQ(Header.GetSlot(1).GetWidget(), Tool.Named(TEXT("Title")));
	EXPECT_EQ(Header.GetSlot(1).GetSizeRule(), FSizeParam::SizeRule_Auto);
	EXPECT_EQ(Header.GetSlot(1).GetPadding(), FMargin(4.0f));
}

TEST(MimicContent, OtherParentsSkipTheContent)
{
	FToolFiles Files;
	struct FSkipCase
	{
		const char* RootFields;
		std::vector<std::string> Lines;
	};
	// Content under a panel, at root level (where the parent is SBorder), under SDropTarget, given
	// as a string or spelled in lower case builds nothing. Each case logs its own line, the panel
	// case once per field, and SDropTarget logs none.
	for (const FSkipCase& Case : std::vector<FSkipCase>{
			 { R"("SVerticalBox": {"Content": {"STextBlock": {"Aka": "X"}, "Padding": 1}})",
				 { "Mimic Log: \tSkip Content, KeyName: Content  parent: SVerticalBox", "Mimic Log: \tSkip Content, KeyName: Content  parent: SVerticalBox" } },
			 { R"("Content": {"STextBlock": {"Aka": "X"}})", { "Mimic Log: Skip Content, KeyName: Content  parent: SBorder" } },
			 { R"("SDropTarget": {"Content": {"STextBlock": {}}})", {} },
			 { R"("SBorder": {"Content": "STextBlock"})", { "Mimic Log: \tIsBehavior Should be object Type, KeyName: Content  parent: SBorder" } },
			 { R"("SBorder": {"content": {"STextBlock": {"Aka": "X"}}})", { "Mimic Warning: \tNot Supported KeyName: content @ SBorder" } },
		 })
	{
		SCOPED_TRACE(Case.RootFields);
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(Case.RootFields);
		EXPECT_FALSE(Tool.Named(TEXT("X")).IsValid());
		EXPECT_EQ(BuilderLines(Log), Case.Lines);
	}
}

TEST(MimicContent, SetContentByTypeNamesTheWaysToTakeAChild)
{
	FScopedLogCreateWidget Trace(true);
	FToolFiles Files;
	const TSharedRef<SWidget> Child = Files.Build(R"("STextBlock": {})").Content();
	const TSharedRef<SWidget> CheckBox = Files.Build(R"("SCheckBox": {})").Content();
	const TSharedRef<SWidget> Separator = Files.Build(R"("SSeparator": {})").Content();
	FTestLogCapture Log;
	// A checkbox takes the child. A separator does not, and it logs a warning before its trace
	// line.
	SetContentByType(Child, CheckBox);
	SetContentByType(Child, Separator);
	EXPECT_EQ(static_cast<SCheckBox&>(*CheckBox).GetChildren()->GetChildAt(0), Child);
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Log: SetContent On Type: SCheckBox ",
		"Mimic Warning: Set Content not handled@  SSeparator.",
		"Mimic Log: SetContent On Type: SSeparator ",
	}));
}
