/*
 * Tests the per-type widget builders: BuildWidgetOfType turns a type key and its JSON object into
 * a Slate widget, reading each key with a fallback when it is absent or unusable, and tool files
 * built by SMimicWidget register named widgets in a UMimicData under their WidgetPath. Every test
 * gets a fresh data object and host from SetUp. BuildType calls the dispatch as a slot element at
 * depth 1 under SlotPath, and BuildAs casts the result to the class a test checks. Log lines are
 * caught by FTestLogCapture and compared as whole lines. TypeName, Names and PathOf turn results
 * into std::string so that failures print readable values.
 */
#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/SMimicWidget.h"
#include "MimicParserTestSupport.h"
#include "IDetailsView.h"
#include "PythonScriptPlugin.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Styling/StyleDefaults.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/STextBlock.h"
#include <map>
#include <stdexcept>
#include <string>

using namespace MimicParserTest;

namespace
{
	// The fixture directory joined with the FString "/" operator, which inserts the path
	// separator; tool files are read from here by BuildToolFile.
	const FString WidgetsFixtures = FString(KESTRIX_FIXTURES_DIR) / TEXT("Builder/Widgets");
	// The path handed to every direct build. Widget paths extend it with the type name and part,
	// e.g. "/SVerticalBox/Slots_0/SExpandableArea/HeaderContent".
	const TCHAR* const SlotPath = TEXT("/SVerticalBox/Slots_0");

	// One row per supported type key. EveryTypeKeyBuildsItsWidgetUnderItsRecordedNameInAnyCase
	// checks the table against GetMimicWidgetTypes, so a new key needs a row here and a slot in
	// AllTypes.json.
	struct FTypeRow
	{
		// The key as written in the table; the AllTypes.json test also uses it as the Aka name of
		// the slot's widget.
		const char* Key;
		// The object the type is built from: the spin box and breadcrumb trail need a "Type".
		const char* Object;
		// What GetTypeAsString returns for the built widget. For template widgets this is the
		// declared text, e.g. "SSpinBox<NumericType>", so it need not match Key.
		const char* ReportedName;
	};

	// Every widget type key, in the order of the slots of AllTypes.json, with the type name
	// its widget records (which enters the WidgetPath of the widget and its fields).
	const std::vector<FTypeRow> TypeRows = {
		{ "SBox", "{}", "SBox" },
		{ "SBorder", "{}", "SBorder" },
		{ "SButton", "{}", "SButton" },
		{ "SScrollBox", "{}", "SScrollBox" },
		{ "SVerticalBox", "{}", "SVerticalBox" },
		{ "SHorizontalBox", "{}", "SHorizontalBox" },
		{ "SCheckBox", "{}", "SCheckBox" },
		{ "SGridPanel", "{\"FillColumn\": [[0, 1]]}", "SGridPanel" },
		{ "SUniformGridPanel", "{}", "SUniformGridPanel" },
		{ "SUniformWrapPanel", "{}", "SUniformWrapPanel" },
		{ "STextBlock", "{}", "STextBlock" },
		{ "SSpinBox", "{\"Type\": \"float\"}", "SSpinBox<NumericType>" },
		{ "SSeparator", "{}", "SSeparator" },
		{ "SHeader", "{}", "SHeader" },
		{ "SEditableText", "{}", "SEditableText" },
		{ "SMultiLineEditableText", "{}", "SMultiLineEditableText" },
		{ "SEditableTextBox", "{}", "SEditableTextBox" },
		{ "SMultiLineEditableTextBox", "{}", "SMultiLineEditableTextBox" },
		{ "SComboBox", "{}", "SComboBox<TSharedPtr<FString>>" },
		{ "SListView", "{}", "SListView<TSharedPtr<FString>>" },
		{ "SListView<MultiColumn>", "{}", "SListView<TSharedPtr<TArray<FString>>>" },
		{ "STreeView", R"({"TreeItemSource": ["a"], "TreeItemParentIndices": [-1]})", "STreeView<TSharedPtr<FString>>" },
		{ "SHeaderRow", "{}", "SHeaderRow" },
		{ "SImage", "{}", "SImage" },
		{ "SSpacer", "{}", "SSpacer" },
		{ "SBreadcrumbTrail", "{\"Type\": \"str\"}", "SBreadcrumbTrail<FString>" },
		{ "SSearchBox", "{}", "SSearchBox" },
		{ "SHyperlink", "{}", "SHyperlink" },
		{ "SSlider", "{}", "SSlider" },
		{ "SThrobber", "{}", "SThrobber" },
		{ "SProgressBar", "{}", "SProgressBar" },
		{ "SOverlay", "{}", "SOverlay" },
		{ "SComboButton", "{}", "SComboButton" },
		{ "SRichTextBlock", "{}", "SRichTextBlock" },
		{ "SColorBlock", "{}", "SColorBlock" },
		{ "SColorWheel", "{}", "SColorWheel" },
		{ "SColorPicker", "{}", "SColorPicker" },
		{ "SCanvas", "{}", "SCanvas" },
		{ "SDropTarget", "{}", "SDropTarget" },
		{ "SExpandableArea", "{}", "SExpandableArea" },
		{ "SSplitter", "{}", "SSplitter" },
		{ "SDetailsView", "{}", "SDetailsView" },
	};

	// A null result maps to "(nothing built)", which equals no ReportedName, so a failed build
	// shows up as a readable mismatch instead of a crash.
	std::string TypeName(const TSharedPtr<SWidget>& Widget)
	{
		return Widget.IsValid() ? Widget->GetTypeAsString().ToStd() : std::string("(nothing built)");
	}

	// Keeps the order of GetNamedWidgetNames;
	// AnExpandableAreaBuildsTheFirstFieldOfItsHeaderAndBodyOneLevelDeeper compares against an
	// ordered list, so order matters there.
	std::vector<std::string> Names(const UMimicData* Data)
	{
		std::vector<std::string> Result;
		for (const FName& AkaName : Data->GetNamedWidgetNames()) { Result.push_back(AkaName.ToString().ToStd()); }
		return Result;
	}

	// The WidgetPath registered with the name; "(not registered)" when there is none.
	std::string PathOf(const UMimicData* Data, FName AkaName)
	{
		// A null pointer means the name was never registered.
		const FString* Path = Data->FindNamedWidgetPath(AkaName);
		return Path ? Path->ToStd() : std::string("(not registered)");
	}

	// SetUp gives each test its own data object and host, so names registered by one test never
	// appear in another.
	class MimicWidgetBuildersTest : public ::testing::Test
	{
	protected:
		// The details-view builder loads the property editor on demand; it is shut down as at editor exit.
		static void TearDownTestSuite() { FModuleManager::Get().UnloadModule(TEXT("PropertyEditor")); }

		void SetUp() override
		{
			// The data object that the builders fill with named widgets through Host.
			DataObj = NewObject<UMimicData>();
			// Scoped to building a host that has no JsonPath, so anything logged then is dropped
			// with this capture and never compared.
			FTestLogCapture HostWithoutToolFile;
			// Passed to the builders as Host.Get(); named widgets built through it land in
			// DataObj.
			Host = SNew(SMimicWidget).DataObj(DataObj);
		}

		// The widget that Build's dispatch makes of a type key at depth 1 of a slot element.
		TSharedPtr<SWidget> BuildType(const FString& Key, const char* Object, const TSharedRef<SWidget>& Parent = SNullWidget::NullWidget)
		{
			// Parent defaults to the shared null widget. This matters for SHeaderRow, which is
			// built only under that parent.
			return BuildWidgetOfType(Key, JsonObject(Object), Parent, 1, SlotPath, Host.Get());
		}

		// The static cast does no check, so WidgetType must be the class the key actually builds.
		template <typename WidgetType>
		TSharedRef<WidgetType> BuildAs(const char* Key, const char* Object)
		{
			// Goes through BuildType, so the build happens at depth 1 under SlotPath with the null
			// widget as parent.
			TSharedPtr<SWidget> Widget = BuildType(FString(Key), Object);
			if (!Widget.IsValid())
			{
				// Ends the test as failed (GoogleTest reports the exception) rather than use a null widget.
				throw std::runtime_error(std::string(Key) + " built nothing of " + Object);
			}
			// Converting to a reference is only reached with a valid widget, because of the throw
			// above.
			return StaticCastSharedRef<WidgetType>(Widget.ToSharedRef());
		}

		// A tool file built by a host of its own, with a data object that receives its names.
		UMimicData* BuildToolFile(const TCHAR* FileName)
		{
			// A separate data object, so the tool file's names never mix with DataObj's.
			UMimicData* ToolData = NewObject<UMimicData>();
			// Stored in ToolHost so the host and its widgets live until the fixture is destroyed;
			// a second call would replace and release the first host.
			ToolHost = SNew(SMimicWidget).JsonPath(WidgetsFixtures / FileName).DataObj(ToolData);
			return ToolData;
		}

		// Set fresh in SetUp before any test body runs.
		UMimicData* DataObj = nullptr;
		TSharedPtr<SMimicWidget> Host;
		// Empty unless BuildToolFile is called.
		TSharedPtr<SMimicWidget> ToolHost;
	};
}

TEST_F(MimicWidgetBuildersTest, EveryTypeKeyBuildsItsWidgetUnderItsRecordedNameInAnyCase)
{
	// Both lists are sorted before comparing, so only the set of keys must match, not their order.
	std::vector<std::string> KeysOfTable;
	for (const FTypeRow& Row : TypeRows) { KeysOfTable.push_back(Row.Key); }
	std::vector<std::string> SupportedKeys;
	for (const FMimicWidgetType& Type : GetMimicWidgetTypes()) { SupportedKeys.push_back(Type.Key.ToStd()); }
	std::sort(KeysOfTable.begin(), KeysOfTable.end());
	std::sort(SupportedKeys.begin(), SupportedKeys.end());
	// ASSERT ends the test here, so the per-key loop never runs against a table that disagrees
	// with the supported keys.
	ASSERT_EQ(KeysOfTable, SupportedKeys);

	for (const FTypeRow& Row : TypeRows)
	{
		const FString Key(Row.Key);
		// Each key is tried as written, lowercased and uppercased, e.g. "SListView<MultiColumn>",
		// "slistview<multicolumn>", "SLISTVIEW<MULTICOLUMN>"; all three must build the same
		// widget.
		for (const FString& Spelling : { Key, Key.ToLower(), Key.ToUpper() })
		{
			SCOPED_TRACE(Spelling.ToStd());
			// A new capture per spelling, so a log line is tied to the build that wrote it.
			FTestLogCapture Log;
			EXPECT_EQ(TypeName(BuildType(Spelling, Row.Object)), Row.ReportedName);
			// A supported key with its row's Object must build without writing any log line.
			EXPECT_EQ(Lines(Log), std::vector<std::string>());
		}
	}
}

TEST_F(MimicWidgetBuildersTest, TheTypeOfASpinBoxOrBreadcrumbTrailSelectsItsFormOrBuildsNothing)
{
	enum class EForm { Nothing, FloatSpinBox, IntegerSpinBox, StringCrumbs, IntegerCrumbs };
	struct FCase
	{
		const char* Key;
		const char* Object;
		EForm Form;
		std::vector<std::string> Lines;
	};
	// "Type" is matched case-insensitively in both key and value. A missing Type builds nothing
	// silently; an unknown one builds nothing and warns. Whitespace is not trimmed, so " float" is
	// rejected. The breadcrumb trail's warning shows the type lowercased, while the spin box's
	// shows it as written.
	const std::vector<FCase> Cases = {
		{ "SSpinBox", "{}", EForm::Nothing, {} },
		{ "SSpinBox", "{\"Type\": \"float\"}", EForm::FloatSpinBox, {} },
		{ "SSpinBox", "{\"type\": \"FLOAT\"}", EForm::FloatSpinBox, {} },
		{ "SSpinBox", "{\"Type\": \"Int\"}", EForm::IntegerSpinBox, {} },
		{ "SSpinBox", "{\"Type\": \"INTEGER\"}", EForm::IntegerSpinBox, {} },
		{ "SSpinBox", "{\"Type\": \"Double\"}", EForm::Nothing, { "Mimic Warning: \tSpinBox of type: Double not implement" } },
		{ "SSpinBox", "{\"Type\": \" float\"}", EForm::Nothing, { "Mimic Warning: \tSpinBox of type:  float not implement" } },
		{ "SBreadcrumbTrail", "{}", EForm::Nothing, {} },
		{ "SBreadcrumbTrail", "{\"Type\": \"STR\"}", EForm::StringCrumbs, {} },
		{ "SBreadcrumbTrail", "{\"Type\": \"String\"}", EForm::StringCrumbs, {} },
		{ "SBreadcrumbTrail", "{\"Type\": \"Int\"}", EForm::IntegerCrumbs, {} },
		{ "SBreadcrumbTrail", "{\"Type\": \"integer\"}", EForm::IntegerCrumbs, {} },
		{ "SBreadcrumbTrail", "{\"Type\": \"Float\"}", EForm::Nothing, { "Mimic Warning: \tSpinBox of type: float not implement" } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Key) + " " + Case.Object);
		FTestLogCapture Log;
		// Log lines are compared before the form, so the expected warning is checked even when
		// nothing is built.
		const TSharedPtr<SWidget> Widget = BuildType(FString(Case.Key), Case.Object);
		EXPECT_EQ(Lines(Log), Case.Lines);
		switch (Case.Form)
		{
		case EForm::Nothing:
			EXPECT_FALSE(Widget.IsValid());
			break;
		case EForm::FloatSpinBox:
			// Checks the concrete template argument: float for "float", int32 for "int" or
			// "integer".
			EXPECT_TRUE(std::dynamic_pointer_cast<SSpinBox<float>>(Widget));
			break;
		case EForm::IntegerSpinBox:
			EXPECT_TRUE(std::dynamic_pointer_cast<SSpinBox<int32>>(Widget));
			break;
		case EForm::StringCrumbs:
			EXPECT_TRUE(std::dynamic_pointer_cast<SBreadcrumbTrail<FString>>(Widget));
			// The string form reports its type as "SBreadcrumbTrail<FString>", but the integer
			// form reports "SBreadcrumbTrail<ItemType>", so the name alone cannot tell the forms
			// apart and the cast is checked as well.
			EXPECT_EQ(TypeName(Widget), "SBreadcrumbTrail<FString>");
			break;
		case EForm::IntegerCrumbs:
			EXPECT_TRUE(std::dynamic_pointer_cast<SBreadcrumbTrail<int32>>(Widget));
			EXPECT_EQ(TypeName(Widget), "SBreadcrumbTrail<ItemType>");
			break;
		}
	}
}

TEST_F(MimicWidgetBuildersTest, AHeaderRowIsBuiltOnlyUnderTheSharedNullWidget)
{
	FTestLogCapture Log;
	// Built under the default parent, the shared null widget; the lowercase key also shows the
	// dispatch ignores case here.
	EXPECT_EQ(TypeName(BuildType(TEXT("sheaderrow"), "{}")), "SHeaderRow");
	// Under any real parent, e.g. a vertical box or text block, nothing is built and nothing is
	// logged.
	EXPECT_FALSE(BuildType(TEXT("SHeaderRow"), "{}", SNew(SVerticalBox)).IsValid());
	EXPECT_FALSE(BuildType(TEXT("SHeaderRow"), "{}", SNew(STextBlock)).IsValid());
	EXPECT_TRUE(Log.Lines.IsEmpty());
}

TEST_F(MimicWidgetBuildersTest, AKeyWithoutABuilderIsReportedAndBuildsNothing)
{
	FTestLogCapture Log;
	// SWindow is not among the builder keys, so dispatch reports an error naming the key and
	// returns null.
	EXPECT_FALSE(BuildType(TEXT("SWindow"), "{}").IsValid());
	EXPECT_EQ(Lines(Log), std::vector<std::string>({ "Mimic Error: \tSlate SWindow 's Value Type not implement" }));
}

TEST_F(MimicWidgetBuildersTest, ABorderTakesItsImageFromTheApplicationStyleByName)
{
	struct FCase
	{
		const char* Object;
		const FSlateBrush* Image;
		std::vector<std::string> Lines;
	};
	// Style names are case-insensitive, and FEditorStyle, FCoreStyle and FAppStyle all yield
	// FAppStyle::GetBrush of the brush name. Any other style keeps SBorder's default image and
	// warns. A missing Style adds two LogJson lines before the warning with an empty style name. A
	// plain string in place of the object is ignored silently.
	const std::vector<FCase> Cases = {
		{ "{}", SBorder::DefaultBorderImage(), {} },
		{ "{\"BorderImage\": {\"Style\": \"FEditorStyle\", \"Brush\": \"ToolPanel.GroupBorder\"}}", FAppStyle::GetBrush("ToolPanel.GroupBorder"), {} },
		{ "{\"borderimage\": {\"Style\": \"fcorestyle\", \"Brush\": \"NoBorder\"}}", FAppStyle::GetBrush("NoBorder"), {} },
		{ "{\"BorderImage\": {\"Style\": \"FAppStyle\", \"Brush\": \"ToolPanel.DarkGroupBorder\"}}", FAppStyle::GetBrush("ToolPanel.DarkGroupBorder"), {} },
		{ "{\"BorderImage\": {\"Style\": \"FSlateStyle\", \"Brush\": \"NoBorder\"}}", SBorder::DefaultBorderImage(),
			{ "Mimic Warning: Style: FSlateStyle Not Support yet. Supperted Style: FEditorStyle and FCoreStyle." } },
		{ "{\"BorderImage\": {\"Brush\": \"NoBorder\"}}", SBorder::DefaultBorderImage(),
			{ "LogJson Warning: Field Style was not found.", "LogJson Error: Json Value of type 'Null' used as a 'String'.",
				"Mimic Warning: Style:  Not Support yet. Supperted Style: FEditorStyle and FCoreStyle." } },
		{ "{\"BorderImage\": \"NoBorder\"}", SBorder::DefaultBorderImage(), {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		// Compares brush pointers, so the exact style entry must be returned, not an equal copy.
		EXPECT_EQ(BuildAs<SBorder>("SBorder", Case.Object)->GetBorderImage(), Case.Image);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST_F(MimicWidgetBuildersTest, AGridPanelSetsTheFillOfEachColumnOnlyWhenFillColumnReadsWhole)
{
	struct FCase
	{
		const char* Object;
		std::map<int32, float> Fills;
		std::vector<std::string> Lines;
	};
	// FillColumn is an array of [column, fill] pairs, and a later pair for a column overrides an
	// earlier one. With [[0, 1], [2, 0.5], [0, 3]], column 0 ends at 3 and column 2 at 0.5, and
	// the log counts 2 columns. One bad pair, either not an array or not of length two, means no
	// fill is set at all, not even for the valid pairs before it.
	const std::vector<FCase> Cases = {
		{ "{}", {}, { "Mimic Error: \tCan't find FillColumn" } },
		{ "{\"FillColumn\": [[0, 1], [2, 0.5], [0, 3]]}", { { 0, 3.0f }, { 2, 0.5f } },
			{ "Mimic Log: find Column sizes: 2", "Mimic Log: SetColumnFill 0 3.000000", "Mimic Log: SetColumnFill 2 0.500000" } },
		{ "{\"FillColumn\": [[1, 2], 7]}", {}, { "Mimic Error: \tGetFillColumn PairVlaue Not array" } },
		{ "{\"FillColumn\": [[1, 2], [3]]}", {}, { "Mimic Error: \tGetFillColumn OutArray->Num !=2" } },
	};
	// Turns on creation tracing for the whole loop, so the "find Column sizes" and SetColumnFill
	// lines appear.
	const FScopedLogCreateWidget LogCreateWidget(true);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		const TSharedRef<SGridPanel> Grid = BuildAs<SGridPanel>("SGridPanel", Case.Object);
		EXPECT_EQ(Lines(Log), Case.Lines);
		// With no expected fills the grid must hold no column fill entries at all, not merely
		// zeros.
		if (Case.Fills.empty())
		{
			EXPECT_EQ(Grid->GetNumColumnFills(), 0);
		}
		// Columns 0 to 3 cover every column named in the cases; a column without a fill reads 0.
		for (int32 Column = 0; Column < 4; ++Column)
		{
			const auto Found = Case.Fills.find(Column);
			EXPECT_EQ(Grid->GetColumnFill(Column), Found == Case.Fills.end() ? 0.0f : Found->second) << "column " << Column;
		}
	}
}

TEST_F(MimicWidgetBuildersTest, AGridPanelWritesItsColumnTracesOnlyWhileLogCreateWidgetIsSet)
{
	// With tracing off the fill is still applied, e.g. column 1 gets 2, but no line is written.
	const FScopedLogCreateWidget LogCreateWidget(false);
	FTestLogCapture Log;
	EXPECT_EQ(BuildAs<SGridPanel>("SGridPanel", "{\"FillColumn\": [[1, 2]]}")->GetColumnFill(1), 2.0f);
	EXPECT_EQ(Lines(Log), std::vector<std::string>());
}

TEST_F(MimicWidgetBuildersTest, ASeparatorIsHorizontalAndThreeThickUnlessItsKeysSayOtherwise)
{
	struct FCase
	{
		const char* Object;
		EOrientation Orientation;
		float Thickness;
		std::vector<std::string> Lines;
	};
	const std::string WrongOrientation = "Mimic Warning: Orientation Option: Diagonal is wrong.  Supperted Orientation: \"Orient_Vertical\"  \"Orient_Horizontal\".";
	// Orientation is case-insensitive and accepted with or without the "Orient_" prefix. An
	// unknown value warns and keeps horizontal. A Thickness that is not a number is ignored
	// silently and stays at 3.
	const std::vector<FCase> Cases = {
		{ "{}", Orient_Horizontal, 3.0f, {} },
		{ "{\"Orientation\": \"vertical\"}", Orient_Vertical, 3.0f, {} },
		{ "{\"orientation\": \"ORIENT_VERTICAL\", \"Thickness\": 7}", Orient_Vertical, 7.0f, {} },
		{ "{\"Orientation\": \"Orient_Horizontal\", \"Thickness\": 0.5}", Orient_Horizontal, 0.5f, {} },
		{ "{\"Orientation\": \"horizontal\"}", Orient_Horizontal, 3.0f, {} },
		{ "{\"Orientation\": \"Diagonal\"}", Orient_Horizontal, 3.0f, { WrongOrientation } },
		{ "{\"Thickness\": \"thick\"}", Orient_Horizontal, 3.0f, {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		const TSharedRef<SSeparator> Separator = BuildAs<SSeparator>("SSeparator", Case.Object);
		EXPECT_EQ(Separator->GetOrientation(), Case.Orientation);
		EXPECT_EQ(Separator->GetThickness(), Case.Thickness);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST_F(MimicWidgetBuildersTest, ASplitterTakesItsResizeModeAndHandleSize)
{
	struct FCase
	{
		const char* Object;
		ESplitterResizeMode::Type ResizeMode;
		float HandleSize;
		std::vector<std::string> Lines;
	};
	// Taken from SSplitter's own argument defaults, so the expectation follows the engine's value
	// instead of a copied number.
	const float DefaultHandleSize = SSplitter::FArguments()._PhysicalSplitterHandleSize;
	// ResizeMode is case-insensitive, defaults to FixedPosition, and logs an error for an unknown
	// name. A handle size that is not a number keeps the default silently.
	const std::vector<FCase> Cases = {
		{ "{}", ESplitterResizeMode::FixedPosition, DefaultHandleSize, {} },
		{ "{\"ResizeMode\": \"fill\", \"PhysicalSplitterHandleSize\": 8}", ESplitterResizeMode::Fill, 8.0f, {} },
		{ "{\"ResizeMode\": \"FixedSize\"}", ESplitterResizeMode::FixedSize, DefaultHandleSize, {} },
		{ "{\"ResizeMode\": \"Stretch\"}", ESplitterResizeMode::FixedPosition, DefaultHandleSize,
			{ "Mimic Error: ResizeMode Type Error, need String:  FixedPosition/FixedSize/Fill" } },
		{ "{\"PhysicalSplitterHandleSize\": [2]}", ESplitterResizeMode::FixedPosition, DefaultHandleSize, {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		const TSharedRef<SSplitter> Splitter = BuildAs<SSplitter>("SSplitter", Case.Object);
		EXPECT_EQ(Splitter->GetResizeMode(), Case.ResizeMode);
		EXPECT_EQ(Splitter->GetPhysicalSplitterHandleSize(), Case.HandleSize);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST_F(MimicWidgetBuildersTest, AUniformWrapPanelDistributesRowsEvenlyOnlyWhenAsked)
{
	// EvenRowDistribution defaults to false, and its key is matched case-insensitively.
	EXPECT_FALSE(BuildAs<SUniformWrapPanel>("SUniformWrapPanel", "{}")->GetEvenRowDistribution());
	EXPECT_TRUE(BuildAs<SUniformWrapPanel>("SUniformWrapPanel", "{\"EvenRowDistribution\": true}")->GetEvenRowDistribution());
	EXPECT_FALSE(BuildAs<SUniformWrapPanel>("SUniformWrapPanel", "{\"evenrowdistribution\": false}")->GetEvenRowDistribution());
}

TEST_F(MimicWidgetBuildersTest, AProgressBarAlwaysHasAPercentAndFillsLeftToRightByDefault)
{
	struct FCase
	{
		const char* Object;
		EProgressBarFillType::Type FillType;
		float Percent;
		std::vector<std::string> Lines;
	};
	// FillType is case-insensitive and defaults to LeftToRight. An unknown name logs the parser's
	// error; a number logs a LogJson type warning. Percent defaults to 0 when it is absent or not
	// a number, and the "half" case adds no line of its own.
	const std::vector<FCase> Cases = {
		{ "{}", EProgressBarFillType::LeftToRight, 0.0f, {} },
		{ "{\"FillType\": \"righttoleft\", \"Percent\": 0.25}", EProgressBarFillType::RightToLeft, 0.25f, {} },
		{ "{\"FillType\": \"BottomToTop\", \"percent\": 1}", EProgressBarFillType::BottomToTop, 1.0f, {} },
		{ "{\"FillType\": \"Sideways\"}", EProgressBarFillType::LeftToRight, 0.0f,
			{ "Mimic Error: ParseBarFillType Type Error, need String:  LeftToRight/RightToLeft/FillFromCenter/TopToBottom/BottomToTop/UseMaterial" } },
		{ "{\"FillType\": 2, \"Percent\": \"half\"}", EProgressBarFillType::LeftToRight, 0.0f, { "LogJson Warning: Field FillType is of the wrong type." } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		const TSharedRef<SProgressBar> Bar = BuildAs<SProgressBar>("SProgressBar", Case.Object);
		EXPECT_EQ(Bar->GetBarFillType(), Case.FillType);
		// ASSERT because GetValue on an unset optional cannot be read; the builder is expected to
		// always set Percent.
		ASSERT_TRUE(Bar->GetPercent().IsSet());
		EXPECT_EQ(Bar->GetPercent().GetValue(), Case.Percent);
		// The parser's own line is matched by its beginning: its list of names is the parser's.
		const std::vector<std::string> Written = Lines(Log);
		// Sizes are compared first so the loop never indexes past Case.Lines.
		ASSERT_EQ(Written.size(), Case.Lines.size());
		for (size_t Index = 0; Index < Written.size(); ++Index)
		{
			// rfind with position 0 returns 0 only when the written line starts with the expected
			// text, i.e. a prefix match.
			EXPECT_EQ(Written[Index].rfind(Case.Lines[Index], 0), 0u) << Written[Index];
		}
	}
}

TEST_F(MimicWidgetBuildersTest, AThrobberAnimatesFullyUnlessItsAnimationIsNamed)
{
	struct FCase
	{
		const char* Object;
		int32 NumPieces;
		SThrobber::EAnimation Animation;
	};
	// Defaults are 3 pieces and animation All. Animate is case-insensitive, and unknown or
	// non-numeric values fall back to the defaults without logging.
	const std::vector<FCase> Cases = {
		{ "{}", 3, SThrobber::All },
		{ "{\"NumPieces\": 5, \"Animate\": \"none\"}", 5, SThrobber::None },
		{ "{\"Animate\": \"VERTICALANDOPACITY\"}", 3, SThrobber::VerticalAndOpacity },
		{ "{\"Animate\": \"Horizontal\"}", 3, SThrobber::Horizontal },
		{ "{\"Animate\": \"Sideways\", \"NumPieces\": \"many\"}", 3, SThrobber::All },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		FTestLogCapture Log;
		const TSharedRef<SThrobber> Throbber = BuildAs<SThrobber>("SThrobber", Case.Object);
		EXPECT_EQ(Throbber->GetNumPieces(), Case.NumPieces);
		EXPECT_EQ(Throbber->GetAnimate(), Case.Animation);
		EXPECT_EQ(Lines(Log), std::vector<std::string>());
	}
}

TEST_F(MimicWidgetBuildersTest, ADetailsViewIsMadeByThePropertyEditorFromItsSwitches)
{
	struct FCase
	{
		const char* Object;
		FDetailsViewArgs::ENameAreaSettings NameArea;
		bool bLockable;
		bool bUpdatesFromSelection;
		bool bAllowSearch;
		bool bHideSelectionTip;
		bool bSearchInitialKeyFocus;
	};
	// NameAreaSettings is case-insensitive and defaults to ObjectsUseNameArea; by these
	// expectations "EverythingUsesNameArea" yields ActorsUseNameArea. Of the boolean switches only
	// bAllowSearch defaults to true.
	const std::vector<FCase> Cases = {
		{ "{}", FDetailsViewArgs::ObjectsUseNameArea, false, false, true, false, false },
		{ "{\"NameAreaSettings\": \"hidenamearea\", \"bLockable\": true, \"bUpdatesFromSelection\": true, \"bAllowSearch\": false,"
		  " \"bHideSelectionTip\": true, \"bSearchInitialKeyFocus\": true}",
			FDetailsViewArgs::HideNameArea, true, true, false, true, true },
		{ "{\"NameAreaSettings\": \"ComponentsAndActorsUseNameArea\"}", FDetailsViewArgs::ComponentsAndActorsUseNameArea, false, false, true, false, false },
		{ "{\"NameAreaSettings\": \"EverythingUsesNameArea\"}", FDetailsViewArgs::ActorsUseNameArea, false, false, true, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		// The builder returns an IDetailsView from the property editor, so the cast targets the
		// interface, not a Slate class.
		const TSharedRef<IDetailsView> DetailsView = BuildAs<IDetailsView>("SDetailsView", Case.Object);
		const FDetailsViewArgs& Args = DetailsView->GetDetailsViewArgs();
		EXPECT_EQ(Args.NameAreaSettings, Case.NameArea);
		EXPECT_EQ(Args.bLockable, Case.bLockable);
		EXPECT_EQ(Args.bUpdatesFromSelection, Case.bUpdatesFromSelection);
		EXPECT_EQ(Args.bAllowSearch, Case.bAllowSearch);
		EXPECT_EQ(Args.bHideSelectionTip, Case.bHideSelectionTip);
		EXPECT_EQ(Args.bSearchInitialKeyFocus, Case.bSearchInitialKeyFocus);
	}
	// The property editor stays loaded after building; TearDownTestSuite unloads it once at the
	// end of the suite.
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("PropertyEditor")));
}

TEST_F(MimicWidgetBuildersTest, AnExpandableAreaGetsTheBuildersDefaultsForEveryAbsentKey)
{
	FTestLogCapture Log;
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea", "{}");
	// With no keys both images are the no-brush, paddings are zero, the area starts expanded with
	// animation allowed, both sizes are 0 and both colors are white.
	EXPECT_EQ(Area->GetBorderImage(), FStyleDefaults::GetNoBrush());
	EXPECT_EQ(Area->GetBodyBorderImage(), FStyleDefaults::GetNoBrush());
	EXPECT_EQ(Area->GetBodyPadding(), FMargin(0.0f));
	EXPECT_EQ(Area->GetHeaderPadding(), FMargin(0.0f));
	EXPECT_TRUE(Area->IsAnimatedTransitionAllowed());
	EXPECT_TRUE(Area->IsExpanded());
	EXPECT_EQ(Area->GetMinWidth(), 0.0f);
	EXPECT_EQ(Area->GetMaxHeight(), 0.0f);
	EXPECT_EQ(Area->GetBorderBackgroundColor(), FSlateColor(FLinearColor::White));
	EXPECT_EQ(Area->GetBodyBorderBackgroundColor(), FSlateColor(FLinearColor::White));
	// An absent part is left as the shared null widget rather than a widget built for it.
	EXPECT_EQ(Area->GetHeaderContent(), SNullWidget::NullWidget);
	EXPECT_EQ(Area->GetBodyContent(), SNullWidget::NullWidget);
	EXPECT_EQ(Lines(Log), std::vector<std::string>());
}

TEST_F(MimicWidgetBuildersTest, AnExpandableAreaTakesEveryKeyOfItsOwn)
{
	// Padding [1, 2] gives FMargin(1, 2), the single number 3 gives a uniform margin, and
	// InitiallyCollapsed true leaves the area not expanded. A three-element color gets alpha 1, so
	// [0, 0, 1] reads as (0, 0, 1, 1). FCoreStyle resolves through FAppStyle like FEditorStyle.
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea",
		"{\"BorderImage\": {\"Style\": \"FEditorStyle\", \"Brush\": \"ToolPanel.GroupBorder\"},"
		" \"BodyBorderImage\": {\"Style\": \"FCoreStyle\", \"Brush\": \"ToolPanel.DarkGroupBorder\"},"
		" \"Padding\": [1, 2], \"HeaderPadding\": 3, \"AllowAnimatedTransition\": false, \"InitiallyCollapsed\": true,"
		" \"MinWidth\": 120, \"MaxHeight\": 300.5, \"BorderBackgroundColor\": [0.5, 0.25, 0, 1], \"BodyBorderBackgroundColor\": [0, 0, 1]}");
	EXPECT_EQ(Area->GetBorderImage(), FAppStyle::GetBrush("ToolPanel.GroupBorder"));
	EXPECT_EQ(Area->GetBodyBorderImage(), FAppStyle::GetBrush("ToolPanel.DarkGroupBorder"));
	EXPECT_EQ(Area->GetBodyPadding(), FMargin(1.0f, 2.0f));
	EXPECT_EQ(Area->GetHeaderPadding(), FMargin(3.0f));
	EXPECT_FALSE(Area->IsAnimatedTransitionAllowed());
	EXPECT_FALSE(Area->IsExpanded());
	EXPECT_EQ(Area->GetMinWidth(), 120.0f);
	EXPECT_EQ(Area->GetMaxHeight(), 300.5f);
	EXPECT_EQ(Area->GetBorderBackgroundColor(), FSlateColor(FLinearColor(0.5f, 0.25f, 0.0f, 1.0f)));
	EXPECT_EQ(Area->GetBodyBorderBackgroundColor(), FSlateColor(FLinearColor(0.0f, 0.0f, 1.0f, 1.0f)));
}

TEST_F(MimicWidgetBuildersTest, AnExpandableAreaKeepsTheParsersVerdictOnUnusableValues)
{
	FTestLogCapture Log;
	// An unusable color becomes (1, 0, 1, 1), while the untouched body color stays white. Unusable
	// padding becomes 0, and an unsupported style gives the NoBorder brush.
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea",
		"{\"BorderBackgroundColor\": \"red\", \"Padding\": \"wide\", \"BorderImage\": {\"Style\": \"FSlateStyle\", \"Brush\": \"Border\"}}");
	EXPECT_EQ(Area->GetBorderBackgroundColor(), FSlateColor(FLinearColor(1.0f, 0.0f, 1.0f, 1.0f)));
	EXPECT_EQ(Area->GetBodyBorderBackgroundColor(), FSlateColor(FLinearColor::White));
	EXPECT_EQ(Area->GetBodyPadding(), FMargin(0.0f));
	EXPECT_EQ(Area->GetBorderImage(), FAppStyle::GetBrush("NoBorder"));
	// The order of these lines shows the order in which the builder reads BorderImage, Padding and
	// BorderBackgroundColor; this style warning lists three supported styles, unlike SBorder's.
	EXPECT_EQ(Lines(Log), std::vector<std::string>({
		"Mimic Warning: Style: FSlateStyle Not Support yet. Supperted Style: FEditorStyle, FCoreStyle and FAppStyle.",
		"Mimic Warning: Parse Image Brush failed, Default Image was used.",
		"Mimic Error: ParseMargin JsonValue Type Error, Need(Number / Array)",
		"Mimic Error: ParseLinearColorValues JsonValue Type Error, Need Array",
	}));
}

TEST_F(MimicWidgetBuildersTest, AnExpandableAreaBuildsTheFirstFieldOfItsHeaderAndBodyOneLevelDeeper)
{
	const FScopedLogCreateWidget LogCreateWidget(true);
	FTestLogCapture Log;
	// Only the first field of each part is built, so "Second" is never registered and Names holds
	// just "Title" and "Body", in that order.
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea",
		"{\"HeaderContent\": {\"STextBlock\": {\"Aka\": \"Title\"}, \"SButton\": {\"Aka\": \"Second\"}},"
		" \"BodyContent\": {\"SVerticalBox\": {\"Aka\": \"Body\"}}}");
	EXPECT_EQ(TypeName(Area->GetHeaderContent()), "STextBlock");
	EXPECT_EQ(TypeName(Area->GetBodyContent()), "SVerticalBox");
	EXPECT_EQ(Names(DataObj), std::vector<std::string>({ "Title", "Body" }));
	// The name registers the very widget placed in the header, not a copy built separately.
	EXPECT_EQ(DataObj->FindNamedWidget(TEXT("Title")), Area->GetHeaderContent().ToSharedPtr());

	// Build is called at depth 1 + 1, with the null widget as parent and the part's own path.
	const std::string NullWidgetType = SNullWidget::NullWidget->GetTypeAsString().ToStd();
	const std::vector<std::string> Traces = Lines(Log);
	// The two tabs mark depth 2; each trace names the null widget as parent and the area's path
	// extended by the part's key.
	EXPECT_NE(std::find(Traces.begin(), Traces.end(),
		"Mimic Log: \t\tBuild call FieldName: STextBlock  parent: " + NullWidgetType + "   : /SVerticalBox/Slots_0/SExpandableArea/HeaderContent"), Traces.end());
	EXPECT_NE(std::find(Traces.begin(), Traces.end(),
		"Mimic Log: \t\tBuild call FieldName: SVerticalBox  parent: " + NullWidgetType + "   : /SVerticalBox/Slots_0/SExpandableArea/BodyContent"), Traces.end());
}

TEST_F(MimicWidgetBuildersTest, AnExpandableAreaLeavesAPartEmptyWhenItNamesNoWidget)
{
	FTestLogCapture Log;
	// A number for HeaderContent gives a LogJson type warning, and an empty BodyContent object
	// yields the "'Null' used as a 'Object'" error; both parts stay the null widget.
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea",
		"{\"HeaderContent\": 5, \"BodyContent\": {}}");
	EXPECT_EQ(Area->GetHeaderContent(), SNullWidget::NullWidget);
	EXPECT_EQ(Area->GetBodyContent(), SNullWidget::NullWidget);
	EXPECT_EQ(Lines(Log), std::vector<std::string>({
		"LogJson Warning: Field HeaderContent is of the wrong type.",
		"LogJson Error: Json Value of type 'Null' used as a 'Object'.",
	}));

	// A first field that is an attribute would land on the shared null widget: the part stays empty.
	const FText NullWidgetToolTip = SNullWidget::NullWidget->GetToolTipText();
	// A first field that is an attribute rather than a widget key leaves the part empty. The
	// shared null widget's tooltip must be unchanged afterwards, and an Aka given there registers
	// nothing.
	const TSharedRef<SExpandableArea> Decorated = BuildAs<SExpandableArea>("SExpandableArea",
		"{\"HeaderContent\": {\"ToolTipText\": \"on the null widget\"}, \"BodyContent\": {\"Aka\": \"NullBody\"}}");
	EXPECT_EQ(Decorated->GetHeaderContent(), SNullWidget::NullWidget);
	EXPECT_EQ(Decorated->GetBodyContent(), SNullWidget::NullWidget);
	EXPECT_TRUE(SNullWidget::NullWidget->GetToolTipText().EqualTo(NullWidgetToolTip));
	EXPECT_FALSE(DataObj->HasNamedWidget(TEXT("NullBody")));
}

TEST_F(MimicWidgetBuildersTest, TheExpansionCommandIsReadFromTheKeptObjectAndFilledWithTheNewState)
{
	// The Python plugin must load, since the expansion command is run through it; the plugin is
	// unloaded at the end of this test.
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	// Clears earlier commands so the history holds only what this test's clicks produce.
	FPythonScriptPlugin::ClearCommandHistory();

	// The key is matched case-insensitively. Each "%" is filled with the new state written as a
	// Python bool, inside quotes or not.
	const TSharedRef<SExpandableArea> Area = BuildAs<SExpandableArea>("SExpandableArea", "{\"onareaexpansionchanged\": \"print(%, '%')\"}");
	// The area starts expanded, so the first click collapses it and gives "print(False, 'False')";
	// the second expands it again and gives "print(True, 'True')".
	Area->SimulateHeaderClick();
	Area->SimulateHeaderClick();
	// An area without the command must add nothing, which is why the history holds exactly two
	// entries.
	const TSharedRef<SExpandableArea> Silent = BuildAs<SExpandableArea>("SExpandableArea", "{}");
	Silent->SimulateHeaderClick();

	const TArray<FString>& History = FPythonScriptPlugin::GetCommandHistory();
	ASSERT_EQ(History.Num(), 2);
	EXPECT_EQ(History[0].ToStd(), "print(False, 'False')");
	EXPECT_EQ(History[1].ToStd(), "print(True, 'True')");
	FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
}

TEST_F(MimicWidgetBuildersTest, EveryTypeOfAToolFileIsPathedAndNamedByItsRecordedName)
{
	// In AllTypes.json, slot i holds the widget of TypeRows[i], with its Aka equal to the row's
	// key.
	UMimicData* ToolData = BuildToolFile(TEXT("AllTypes.json"));
	for (int32 SlotIndex = 0; SlotIndex < (int32)TypeRows.size(); ++SlotIndex)
	{
		const FTypeRow& Row = TypeRows[SlotIndex];
		SCOPED_TRACE(Row.Key);
		const FName Aka(Row.Key);
		// The header row is the one key whose name is expected to be absent.
		if (FString(Row.Key) == TEXT("SHeaderRow"))
		{
			EXPECT_FALSE(ToolData->HasNamedWidget(Aka));
			continue;
		}
		// E.g. slot 11 is SSpinBox, so the path is "/SVerticalBox/Slots_11/SSpinBox<NumericType>",
		// built from the reported name rather than the key.
		const FString ExpectedPath = FString::Printf(TEXT("/SVerticalBox/Slots_%d/%s"), SlotIndex, Row.ReportedName);
		EXPECT_EQ(PathOf(ToolData, Aka), ExpectedPath.ToStd());
		EXPECT_EQ(TypeName(ToolData->FindNamedWidget(Aka)), Row.ReportedName);
	}
}

TEST_F(MimicWidgetBuildersTest, TheHeaderAndBodyOfAnExpandableAreaNeverShareAPath)
{
	// The file has two combo boxes of the same type, one in the header and one in the body; they
	// are told apart only by the part key in their paths.
	UMimicData* ToolData = BuildToolFile(TEXT("ExpandableAreaParts.json"));
	const FString AreaPath = TEXT("/SVerticalBox/Slots_0/SExpandableArea");
	EXPECT_EQ(PathOf(ToolData, TEXT("Area")), AreaPath.ToStd());
	EXPECT_EQ(PathOf(ToolData, TEXT("HeaderCombo")), (AreaPath / TEXT("HeaderContent/SComboBox<TSharedPtr<FString>>")).ToStd());
	EXPECT_EQ(PathOf(ToolData, TEXT("BodyCombo")), (AreaPath / TEXT("BodyContent/SComboBox<TSharedPtr<FString>>")).ToStd());
	// A widget named "NeverBuilt" must not be registered.
	EXPECT_FALSE(ToolData->HasNamedWidget(TEXT("NeverBuilt")));

	const TSharedPtr<SExpandableArea> Area = StaticCastSharedPtr<SExpandableArea>(ToolData->FindNamedWidget(TEXT("Area")));
	ASSERT_TRUE(Area.IsValid());
	// The registered names point at the very widgets the area holds in its header and body.
	EXPECT_EQ(Area->GetHeaderContent().ToSharedPtr(), ToolData->FindNamedWidget(TEXT("HeaderCombo")));
	EXPECT_EQ(Area->GetBodyContent().ToSharedPtr(), ToolData->FindNamedWidget(TEXT("BodyCombo")));
}
