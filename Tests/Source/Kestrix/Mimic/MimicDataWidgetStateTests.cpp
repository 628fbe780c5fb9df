// The data object's widget state functions on a tool window built from a fixture file.
#include "MimicBuilderTestSupport.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"
#include <cmath>

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// Each test builds a fresh tool window from the WidgetState fixture.
	class MimicDataWidgetState : public ::testing::Test
	{
	protected:
		MimicDataWidgetState()
			: Tool(BuildToolFile(FString(KESTRIX_FIXTURES_DIR) / TEXT("MimicData/WidgetState.json")))
		{
		}
		// The fixture's details view loaded the property editor module; shut it down as the editor would.
		virtual ~MimicDataWidgetState() override { FModuleManager::Get().UnloadModule(TEXT("PropertyEditor")); }

		// Dereferences the data object without a check, so the fixture must produce one.
		UMimicData& Data() const { return *Tool.Data; }

		// Every Data() call and widget lookup in the tests goes through this built tool.
		FBuiltTool Tool;
	};

	// The warning of a name lookup that misses, with the fixture's names.
	std::string MissingNameWarning(const char* Name)
	{
		// The expected list must follow the fixture's names and their order. Adding, removing or
		// moving a name in the fixture changes every expected miss warning.
		return std::string("VadadiDO Warning: Cant't find Widget by name: ") + Name
			+ "  Availables: [Title, Line, NameBox, Notes, NotesBox, Ok, Picture, Icon, Enabled, Advanced, Speed, Count, Volume, Progress, Grid, Details, Frame, Drop, Items, ]";
	}

	// A spin box created under the one type name that both kinds record.
	template <typename NumericType>
	TSharedRef<SSpinBox<NumericType>> MakeBoundSpinBox(const NumericType& BoundValue)
	{
		// Marked with its kind, as the spin-box builder marks the spin boxes it makes.
		TSharedRef<SSpinBox<NumericType>> SpinBox = SNew(SSpinBox<NumericType>).Value_Lambda([&BoundValue] { return BoundValue; });
		// True marks a float spin box and false an int32 one. The type string alone does not say
		// which, since both kinds report SSpinBox<NumericType>.
		SpinBox->AddMetadata(MakeShared<FMimicSpinBoxKind>(std::is_same_v<NumericType, float>));
		// The returned box reads BoundValue through a reference, so the caller's variable must
		// outlive every read of the value.
		return SpinBox;
	}

	bool SameColor(const FLinearColor& A, const FLinearColor& B)
	{
		// Compares all four channels exactly. The test colours are exact binary fractions (0.25,
		// 0.5, 0.75), so no rounding enters.
		return A.R == B.R && A.G == B.G && A.B == B.B && A.A == B.A;
	}
}

// The test counts 19 names. Both spin boxes report the same generic type string, and the image
// Icon sits inside the button Picture at the start.
TEST_F(MimicDataWidgetState, TheFixtureNamesEveryWidgetTheFunctionsNeed)
{
	EXPECT_EQ(Data().NumNamedWidgets(), 19);
	EXPECT_EQ(Tool.Named(TEXT("Speed"))->GetTypeAsString().ToStd(), "SSpinBox<NumericType>");
	EXPECT_EQ(Tool.Named(TEXT("Icon"))->GetParentWidget(), Tool.Named(TEXT("Picture")));
}

TEST_F(MimicDataWidgetState, TextsAreSetAndReadOnEveryTextWidget)
{
	struct FCase
	{
		const TCHAR* AkaName;
		// Each lambda captures nothing, so it converts to a plain function pointer. Each one reads
		// the text through the widget's own type, not through the data object.
		FString (*ReadOwnText)(SWidget&);
	};
	const FCase Cases[] = {
		{ TEXT("Title"), [](SWidget& W) { return static_cast<STextBlock&>(W).GetText().ToString(); } },
		{ TEXT("Line"), [](SWidget& W) { return static_cast<SEditableText&>(W).GetText().ToString(); } },
		{ TEXT("NameBox"), [](SWidget& W) { return static_cast<SEditableTextBox&>(W).GetText().ToString(); } },
		{ TEXT("Notes"), [](SWidget& W) { return static_cast<SMultiLineEditableText&>(W).GetText().ToString(); } },
		{ TEXT("NotesBox"), [](SWidget& W) { return static_cast<SMultiLineEditableTextBox&>(W).GetText().ToString(); } },
	};
	FTestLogCapture Log;
	for (const FCase& Case : Cases)
	{
		const FString Text = FString(TEXT("Text of ")) + Case.AkaName;
		Data().SetText(Case.AkaName, Text);
		// Each widget is checked through its own getter and then through GetText, which proves
		// both directions for every text type.
		EXPECT_EQ(Case.ReadOwnText(*Tool.Named(Case.AkaName)).ToStd(), Text.ToStd());
		FString Read;
		EXPECT_TRUE(Data().GetText(Case.AkaName, Read)) << Case.AkaName;
		EXPECT_EQ(Read.ToStd(), Text.ToStd());
	}
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});
}

// The bound lambda would keep returning "bound". SetText swaps the binding for a fixed text.
TEST_F(MimicDataWidgetState, ATextReplacesABindingOfTheTextBlock)
{
	STextBlock& Title = Tool.As<STextBlock>(TEXT("Title"));
	Title.SetText(TAttribute<FText>::CreateLambda([] { return FText::FromString(TEXT("bound")); }));
	Data().SetText(TEXT("Title"), TEXT("fixed"));
	EXPECT_EQ(Title.GetText().ToString().ToStd(), "fixed");
}

// A button whose content is an image has no text, and the out-value stays untouched. The first
// SetText puts an STextBlock in place of the content, which detaches the image. Later calls change
// that same block.
TEST_F(MimicDataWidgetState, AButtonShowsItsTextThroughATextBlockContent)
{
	SButton& Picture = Tool.As<SButton>(TEXT("Picture"));
	FString Read = TEXT("untouched");
	EXPECT_FALSE(Data().GetText(TEXT("Picture"), Read)) << "an image content holds no text";
	EXPECT_EQ(Read.ToStd(), "untouched");

	Data().SetText(TEXT("Picture"), TEXT("Open"));
	const TSharedRef<SWidget> TextContent = Picture.GetContent();
	EXPECT_EQ(TextContent->GetTypeAsString().ToStd(), "STextBlock");
	EXPECT_EQ(Tool.Named(TEXT("Icon"))->GetParentWidget(), nullptr) << "the image is no longer the content";

	Data().SetText(TEXT("Picture"), TEXT("Close"));
	EXPECT_EQ(Picture.GetContent(), TextContent) << "the text block is changed in place";
	EXPECT_TRUE(Data().GetText(TEXT("Picture"), Read));
	EXPECT_EQ(Read.ToStd(), "Close");
}

// Wrong widget types are ignored without a log. A missing name logs the registry's miss warning
// once per call.
TEST_F(MimicDataWidgetState, TextFunctionsLeaveOtherWidgetsAloneAndReportMissingNames)
{
	FTestLogCapture Log;
	Data().SetText(TEXT("Enabled"), TEXT("x"));
	FString Read = TEXT("untouched");
	EXPECT_FALSE(Data().GetText(TEXT("Enabled"), Read));
	EXPECT_FALSE(Data().GetText(TEXT("Icon"), Read));
	EXPECT_EQ(Read.ToStd(), "untouched");
	EXPECT_EQ(Lines(Log), std::vector<std::string>{}) << "a wrong type is not reported";

	Data().SetText(TEXT("Nothing"), TEXT("x"));
	EXPECT_FALSE(Data().GetText(TEXT("Nothing"), Read));
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{ MissingNameWarning("Nothing"), MissingNameWarning("Nothing") }));
}

// Only the four editable text types take the read-only flag. Any other type logs one line naming
// the Aka name and the widget type.
TEST_F(MimicDataWidgetState, OnlyTheFourEditableTextsBecomeReadOnly)
{
	FTestLogCapture Log;
	for (const TCHAR* AkaName : { TEXT("Line"), TEXT("NameBox"), TEXT("Notes"), TEXT("NotesBox") })
	{
		Data().SetTextReadOnly(AkaName, true);
	}
	EXPECT_TRUE(Tool.As<SEditableText>(TEXT("Line")).IsTextReadOnly());
	EXPECT_TRUE(Tool.As<SEditableTextBox>(TEXT("NameBox")).IsReadOnly());
	EXPECT_TRUE(Tool.As<SMultiLineEditableText>(TEXT("Notes")).IsTextReadOnly());
	EXPECT_TRUE(Tool.As<SMultiLineEditableTextBox>(TEXT("NotesBox")).IsReadOnly());
	Data().SetTextReadOnly(TEXT("NameBox"), false);
	EXPECT_FALSE(Tool.As<SEditableTextBox>(TEXT("NameBox")).IsReadOnly());

	Data().SetTextReadOnly(TEXT("Title"), true);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Log: SetTextReadOnly @ AkaName: Title is not supported. widget type: STextBlock" });
}

// Tooltip and collapse act on any widget type. Of the two misses, only the tooltip one is logged;
// the SetCollapsed miss adds no line.
TEST_F(MimicDataWidgetState, ToolTipsVisibilityAndCollapsingApplyToAnyWidget)
{
	FTestLogCapture Log;
	Data().SetToolTipText(TEXT("Items"), TEXT("Pick one"));
	EXPECT_EQ(Tool.Named(TEXT("Items"))->GetToolTipText().ToString().ToStd(), "Pick one");
	Data().SetToolTipText(TEXT("Nothing"), TEXT("Pick one"));

	Data().SetCollapsed(TEXT("Items"), true);
	EXPECT_EQ(Tool.Named(TEXT("Items"))->GetVisibility(), EVisibility::Collapsed);
	Data().SetCollapsed(TEXT("Items"), false);
	EXPECT_EQ(Tool.Named(TEXT("Items"))->GetVisibility(), EVisibility::Visible);
	Data().SetCollapsed(TEXT("Nothing"), true);

	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Log: SetToolTip failed, can't find Widget: Nothing" });
}

// A name matches in any case but must otherwise be exact, so a trailing space or an empty string
// fails. A failure logs one error and leaves the visibility as it was. The failing cases follow
// the "Visible" case, so each of them must still read Visible.
TEST_F(MimicDataWidgetState, VisibilityIsChosenByItsNameInAnyCase)
{
	struct FCase
	{
		const char* Name;
		bool bExpected;
		EVisibility Result;
	};
	const FCase Cases[] = {
		{ "hidden", true, EVisibility::Hidden },
		{ "COLLAPSED", true, EVisibility::Collapsed },
		{ "HitTestInvisible", true, EVisibility::HitTestInvisible },
		{ "selfhittestinvisible", true, EVisibility::SelfHitTestInvisible },
		{ "Visible", true, EVisibility::Visible },
		{ "Invisible", false, EVisibility::Visible },
		{ "Visible ", false, EVisibility::Visible },
		{ "", false, EVisibility::Visible },
	};
	const std::string TypeError = "VadadiDO Error: ParseVisibility Type Error, need String:  Visible/Collapsed/Hidden/HitTestInvisible/SelfHitTestInvisible";
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		EXPECT_EQ(Data().SetVisibility(TEXT("Frame"), Case.Name), Case.bExpected) << Case.Name;
		EXPECT_EQ(Tool.Named(TEXT("Frame"))->GetVisibility(), Case.Result) << Case.Name;
		EXPECT_EQ(Lines(Log), Case.bExpected ? std::vector<std::string>{} : std::vector<std::string>{ TypeError }) << Case.Name;
	}
	FTestLogCapture Log;
	// A missing widget returns false before the text is parsed, so no error line appears.
	EXPECT_FALSE(Data().SetVisibility(TEXT("Nothing"), TEXT("Invisible")));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{}) << "a missing widget is not reported and the text not examined";
}

// Compound widgets such as the border, button and check box take the colour as their
// ColorAndOpacity. Images, text blocks and editable texts take their own colour. Spin boxes, list
// views and sliders log that they are unsupported and keep white.
TEST_F(MimicDataWidgetState, ColoursTintCompoundWidgetsImagesAndTexts)
{
	const FLinearColor Tint(0.25f, 0.5f, 0.75f, 0.5f);
	FTestLogCapture Log;
	for (const TCHAR* AkaName : { TEXT("Frame"), TEXT("Drop"), TEXT("Ok"), TEXT("Enabled") })
	{
		Data().SetColorAndOpacity(AkaName, Tint);
		EXPECT_TRUE(SameColor(StaticCastSharedPtr<SCompoundWidget>(Tool.Named(AkaName))->GetColorAndOpacity(), Tint)) << AkaName;
	}
	// Tinting the button leaves its background white; that colour is set by
	// SetButtonColorAndOpacity.
	EXPECT_TRUE(SameColor(Tool.As<SButton>(TEXT("Ok")).GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor::White)) << "the button face keeps its colour";

	Data().SetColorAndOpacity(TEXT("Icon"), Tint);
	EXPECT_TRUE(SameColor(Tool.As<SImage>(TEXT("Icon")).GetColorAndOpacity().GetSpecifiedColor(), Tint));
	Data().SetColorAndOpacity(TEXT("Title"), Tint);
	EXPECT_TRUE(SameColor(Tool.As<STextBlock>(TEXT("Title")).GetColorAndOpacity().GetSpecifiedColor(), Tint));
	Data().SetColorAndOpacity(TEXT("Line"), Tint);
	EXPECT_TRUE(SameColor(Tool.As<SEditableText>(TEXT("Line")).GetColorAndOpacity().GetSpecifiedColor(), Tint));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});

	Data().SetColorAndOpacity(TEXT("Speed"), Tint);
	Data().SetColorAndOpacity(TEXT("Items"), Tint);
	Data().SetColorAndOpacity(TEXT("Volume"), Tint);
	EXPECT_TRUE(SameColor(Tool.As<SCompoundWidget>(TEXT("Speed")).GetColorAndOpacity(), FLinearColor::White));
	EXPECT_TRUE(SameColor(Tool.As<SCompoundWidget>(TEXT("Items")).GetColorAndOpacity(), FLinearColor::White));
	// The log names each unsupported widget by its type string, the generic one for the spin box.
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Log: SetColorAndOpacity not supported for SSpinBox<NumericType>, yet",
		"VadadiDO Log: SetColorAndOpacity not supported for SListView<TSharedPtr<FString>>, yet",
		"VadadiDO Log: SetColorAndOpacity not supported for SSlider, yet",
	}));
}

// SetButtonColorAndOpacity sets only the button's background. Any other type logs a warning and
// keeps its colour. A missing name logs the miss warning.
TEST_F(MimicDataWidgetState, TheButtonColourIsItsFace)
{
	const FLinearColor Face(1.0f, 0.0f, 0.0f, 1.0f);
	FTestLogCapture Log;
	Data().SetButtonColorAndOpacity(TEXT("Ok"), Face);
	EXPECT_TRUE(SameColor(Tool.As<SButton>(TEXT("Ok")).GetBorderBackgroundColor().GetSpecifiedColor(), Face));
	EXPECT_TRUE(SameColor(Tool.As<SButton>(TEXT("Ok")).GetColorAndOpacity(), FLinearColor::White));
	Data().SetButtonColorAndOpacity(TEXT("Frame"), Face);
	EXPECT_TRUE(SameColor(Tool.As<SBorder>(TEXT("Frame")).GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor::White));
	Data().SetButtonColorAndOpacity(TEXT("Nothing"), Face);
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{ "VadadiDO Warning: SetColorAndOpacity not supported for SBorder, yet", MissingNameWarning("Nothing") }));
}

// Each state is read and set only on its own widget type. A mismatch logs a warning naming the
// function and the expected type, and the getters then return false.
TEST_F(MimicDataWidgetState, CheckedAndExpandedStatesAreReadAndSetOnTheirOwnWidgetsOnly)
{
	SCheckBox& Enabled = Tool.As<SCheckBox>(TEXT("Enabled"));
	SExpandableArea& Advanced = Tool.As<SExpandableArea>(TEXT("Advanced"));
	FTestLogCapture Log;
	Data().SetIsChecked(TEXT("Enabled"), true);
	EXPECT_EQ(Enabled.GetCheckedState(), ECheckBoxState::Checked);
	EXPECT_TRUE(Data().GetIsChecked(TEXT("Enabled")));
	Data().SetIsChecked(TEXT("Enabled"), false);
	EXPECT_EQ(Enabled.GetCheckedState(), ECheckBoxState::Unchecked);
	EXPECT_FALSE(Data().GetIsChecked(TEXT("Enabled")));
	// Set directly on the widget, so GetIsChecked must map the third state, not only values it
	// wrote itself.
	Enabled.SetIsChecked(ECheckBoxState::Undetermined);
	EXPECT_FALSE(Data().GetIsChecked(TEXT("Enabled"))) << "undetermined reads as not checked";

	Data().SetIsExpanded(TEXT("Advanced"), false);
	EXPECT_FALSE(Advanced.IsExpanded());
	EXPECT_FALSE(Data().GetIsExpanded(TEXT("Advanced")));
	Data().SetIsExpanded(TEXT("Advanced"), true, true);
	EXPECT_TRUE(Advanced.IsExpanded());
	EXPECT_TRUE(Data().GetIsExpanded(TEXT("Advanced")));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});

	EXPECT_FALSE(Data().GetIsChecked(TEXT("Advanced")));
	Data().SetIsChecked(TEXT("Title"), true);
	EXPECT_FALSE(Data().GetIsExpanded(TEXT("Enabled")));
	Data().SetIsExpanded(TEXT("Ok"), false);
	EXPECT_FALSE(Data().GetIsChecked(TEXT("Nothing")));
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Warning: GetIsChecked not supported for SExpandableArea. It's for SCheckBox",
		"VadadiDO Warning: SetIsChecked not supported for STextBlock. It's for SCheckBox",
		"VadadiDO Warning: GetIsExpanded not supported for SCheckBox. It's for SExpandableArea",
		"VadadiDO Warning: SetIsExpanded not supported for SButton. It's for SExpandableArea",
		MissingNameWarning("Nothing"),
	}));
}

// Float values go to float spin boxes and sliders, and int values to int spin boxes. Each is read
// back through the data object.
TEST_F(MimicDataWidgetState, NumbersAreReadAndSetOnSpinBoxesAndSliders)
{
	FTestLogCapture Log;
	Data().SetFloatValue(TEXT("Speed"), 2.5f);
	EXPECT_EQ(Tool.As<SSpinBox<float>>(TEXT("Speed")).GetValue(), 2.5f);
	Data().SetFloatValue(TEXT("Volume"), 0.75f);
	EXPECT_EQ(Tool.As<SSlider>(TEXT("Volume")).GetValue(), 0.75f);
	Data().SetIntValue(TEXT("Count"), -7);
	EXPECT_EQ(Tool.As<SSpinBox<int32>>(TEXT("Count")).GetValue(), -7);

	float FloatValue = 0.0f;
	EXPECT_TRUE(Data().GetFloatValue(TEXT("Speed"), FloatValue));
	EXPECT_EQ(FloatValue, 2.5f);
	EXPECT_TRUE(Data().GetFloatValue(TEXT("Volume"), FloatValue));
	EXPECT_EQ(FloatValue, 0.75f);
	int32 IntValue = 0;
	EXPECT_TRUE(Data().GetIntValue(TEXT("Count"), IntValue));
	EXPECT_EQ(IntValue, -7);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});

	IntValue = 99;
	FloatValue = 9.0f;
	// Wrong types fail silently: the out-values keep 99 and 9.0, and the slider keeps 0.75.
	EXPECT_FALSE(Data().GetIntValue(TEXT("Volume"), IntValue)) << "a slider holds no integer";
	EXPECT_FALSE(Data().GetFloatValue(TEXT("Title"), FloatValue));
	Data().SetIntValue(TEXT("Volume"), 0);
	Data().SetFloatValue(TEXT("Progress"), 0.5f);
	EXPECT_EQ(IntValue, 99);
	EXPECT_EQ(FloatValue, 9.0f);
	EXPECT_EQ(Tool.As<SSlider>(TEXT("Volume")).GetValue(), 0.75f);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{}) << "a wrong type is not reported";
}

// A float written to the int box is truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
// Values beyond the range clamp to the int32 limits, and NaN stores 0. Reading it back as a float
// gives the stored integer.
TEST_F(MimicDataWidgetState, NumbersCrossBetweenTheSpinBoxKindsByConversion)
{
	struct FCase
	{
		float Written;
		int32 Stored;
	};
	const FCase Cases[] = {
		{ 2.9f, 2 },
		{ -2.9f, -2 },
		{ 1e10f, MAX_int32 },
		{ -1e10f, MIN_int32 },
		{ std::nanf(""), 0 },
	};
	for (const FCase& Case : Cases)
	{
		Data().SetFloatValue(TEXT("Count"), Case.Written);
		EXPECT_EQ(Tool.As<SSpinBox<int32>>(TEXT("Count")).GetValue(), Case.Stored) << Case.Written;
		float Read = 0.0f;
		EXPECT_TRUE(Data().GetFloatValue(TEXT("Count"), Read));
		EXPECT_EQ(Read, (float)Case.Stored);
	}

	// An int goes into the float box exactly. The float box read as an int truncates 4.75 to 4.
	Data().SetIntValue(TEXT("Speed"), -3);
	EXPECT_EQ(Tool.As<SSpinBox<float>>(TEXT("Speed")).GetValue(), -3.0f);
	Data().SetFloatValue(TEXT("Speed"), 4.75f);
	int32 Read = 0;
	EXPECT_TRUE(Data().GetIntValue(TEXT("Speed"), Read));
	EXPECT_EQ(Read, 4);
}

// Writing through the data object replaces the box's getter binding. The later change to
// BoundValue is therefore not seen, and 6 is read.
TEST_F(MimicDataWidgetState, ASpinBoxBoundToAGetterKeepsTheValueWrittenByAScript)
{
	float BoundValue = 1.0f;
	const TSharedRef<SSpinBox<float>> SpinBox = MakeBoundSpinBox(BoundValue);
	Data().AddNamedWidget(TEXT("Bound"), TEXT("/SSpinBox<NumericType>"), SpinBox);
	float Read = 0.0f;
	EXPECT_TRUE(Data().GetFloatValue(TEXT("Bound"), Read));
	EXPECT_EQ(Read, 1.0f);

	Data().SetFloatValue(TEXT("Bound"), 6.0f);
	BoundValue = 8.0f;
	EXPECT_FALSE(SpinBox->IsValueBound());
	EXPECT_TRUE(Data().GetFloatValue(TEXT("Bound"), Read));
	EXPECT_EQ(Read, 6.0f);
}

// The progress percent changes only a progress bar; the slider is left alone silently, and a
// missing name is logged. Column indexes -1 and 2000000000 are rejected with a warning, while 4096
// is accepted. A non-grid or missing name adds no line. Setting index 2 leaves three column fills,
// indexes 0 to 2.
TEST_F(MimicDataWidgetState, ProgressAndColumnFillChangeOnlyTheirOwnWidgets)
{
	const float Volume = Tool.As<SSlider>(TEXT("Volume")).GetValue();
	FTestLogCapture Log;
	Data().SetProgressBarPercent(TEXT("Progress"), 0.25f);
	EXPECT_EQ(Tool.As<SProgressBar>(TEXT("Progress")).GetPercent(), TOptional<float>(0.25f));
	Data().SetProgressBarPercent(TEXT("Volume"), 0.5f);
	EXPECT_EQ(Tool.As<SSlider>(TEXT("Volume")).GetValue(), Volume);
	Data().SetProgressBarPercent(TEXT("Nothing"), 0.5f);

	SGridPanel& Grid = Tool.As<SGridPanel>(TEXT("Grid"));
	Data().SetGridPanelColumnFill(TEXT("Grid"), 2, 0.5f);
	EXPECT_EQ(Grid.GetColumnFill(2), 0.5f);
	Data().SetGridPanelColumnFill(TEXT("Grid"), -1, 0.5f);
	Data().SetGridPanelColumnFill(TEXT("Grid"), 2000000000, 0.5f);
	Data().SetGridPanelColumnFill(TEXT("Frame"), 0, 0.5f);
	Data().SetGridPanelColumnFill(TEXT("Nothing"), 0, 0.5f);
	EXPECT_EQ(Grid.GetNumColumnFills(), 3);
	Data().SetGridPanelColumnFill(TEXT("Grid"), 4096, 0.25f);
	EXPECT_EQ(Grid.GetColumnFill(4096), 0.25f);
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Log: SetProgressBarPercent failed, can't find progressbar: Nothing",
		"VadadiDO Warning: SetGridPanelColumnFill index out of range: -1",
		"VadadiDO Warning: SetGridPanelColumnFill index out of range: 2000000000",
	}));
}

// The details view shows the object given; a null object empties its selection. A widget that is
// not a details view is ignored.
TEST_F(MimicDataWidgetState, ADetailsViewShowsTheObjectItIsGiven)
{
	UMimicData* Shown = NewObject<UMimicData>();
	IDetailsView& Details = Tool.As<IDetailsView>(TEXT("Details"));
	Data().SetObject(TEXT("Details"), Shown);
	EXPECT_EQ(Details.GetSelectedObjects(), TArray<UObject*>{ Shown });
	Data().SetObject(TEXT("Frame"), Shown);
	Data().SetObject(TEXT("Details"), nullptr);
	EXPECT_TRUE(Details.GetSelectedObjects().IsEmpty());
}

// Building again from the same fixture with the same data object registers the names again. Each
// name takes its new widget, so calls by name now reach the new title. The old title keeps empty
// text, and Reopened holds the new window for the rest of the test.
TEST_F(MimicDataWidgetState, AfterARebuildTheFunctionsReachTheNewWidgets)
{
	const TSharedPtr<SWidget> OldTitle = Tool.Named(TEXT("Title"));
	const TSharedPtr<SMimicWidget> Reopened = SNew(SMimicWidget).JsonPath(FString(KESTRIX_FIXTURES_DIR) / TEXT("MimicData/WidgetState.json")).DataObj(Tool.Data);
	Data().SetText(TEXT("title"), TEXT("New"));
	EXPECT_NE(Tool.Named(TEXT("Title")), OldTitle);
	EXPECT_EQ(Tool.As<STextBlock>(TEXT("Title")).GetText().ToString().ToStd(), "New");
	EXPECT_TRUE(static_cast<STextBlock&>(*OldTitle).GetText().IsEmpty());
}
