/*
 * Tests how Mimic widgets turn user actions into Python commands and how spin boxes bind to data
 * properties. Values are formatted as Python literals and filled into command placeholders. The
 * fixture runs them in the loaded Python plug-in and reads its command history back, so each test
 * sees only its own commands. Other tests build widgets from a JSON fixture or inline tool files
 * and check their defaults, logging and link handling. The binding fixture adds a data object of a
 * run-time class and a host widget, whose properties are read and written through PropertyOf.
 */
#include "MimicBuilderTestSupport.h"
#include "Kestrix.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "PythonScriptPlugin.h"
#include "EditorStyleSet.h"
#include "HAL/PlatformProcess.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include <cmath>
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// Shared tool file whose widgets are looked up by Aka name, so its contents and these tests
	// must change together.
	const FString ValueWidgetsFixture = FString(KESTRIX_FIXTURES_DIR) / TEXT("Builder/Widgets/ValueWidgets.json");

	// Writes two lowercase hex digits for the low byte of each character, so 'a' (0x61) becomes
	// 61. The test texts hold UTF-8 bytes one per character, so the result is their UTF-8
	// encoding, which Python rebuilds with bytes.fromhex. A character above 255 would lose its
	// high byte.
	std::string Hex(const FString& Text)
	{
		static const char Digits[] = "0123456789abcdef";
		std::string Result;
		for (const TCHAR Character : Text)
		{
			Result += Digits[(uint8)Character >> 4];
			Result += Digits[(uint8)Character & 15];
		}
		return Result;
	}

	// Runs the widgets' commands in the real Python plug-in, with an empty command history.
	class MimicEventCommandsTest : public ::testing::Test
	{
	protected:
		// Each test starts with the plug-in loaded and an empty history, so History holds only
		// that test's commands. The ASSERT stops the test if the module cannot load.
		void SetUp() override
		{
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
			FPythonScriptPlugin::ClearCommandHistory();
		}
		void TearDown() override { FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin")); }

		// Commands in the order they ran, as std::string so gtest can print a mismatch.
		static std::vector<std::string> History()
		{
			std::vector<std::string> Result;
			for (const FString& Command : FPythonScriptPlugin::GetCommandHistory()) { Result.push_back(Command.ToStd()); }
			return Result;
		}

		// Returns the plug-in's report of whether the command ran. A failing assert counts as
		// false, which the value tests below rely on.
		static bool RunPython(const FString& Command) { return IPythonScriptPlugin::Get()->ExecPythonCommand(*Command); }
	};

	// A data Blueprint's class as the editor makes it: a run-time class below UMimicData whose
	// variables are properties that spin boxes bind to.
	UClass* BindableDataClass()
	{
		// The static initializer builds the class once per process and root-sets it so garbage
		// collection keeps it. Bind and StaticLink run after the three properties are added and
		// before any object of the class is made.
		static UClass* Class = []
		{
			UClass* Made = NewObject<UClass>(GetTransientPackage(), TEXT("BP_BindableData_C"), RF_Public | RF_MarkAsRootSet);
			Made->SetSuperStruct(UMimicData::StaticClass());
			Made->AddPropertyLast(new FIntProperty(Made, TEXT("Speed"), RF_Public));
			Made->AddPropertyLast(new FFloatProperty(Made, TEXT("Ratio"), RF_Public));
			Made->AddPropertyLast(new FDoubleProperty(Made, TEXT("Precise"), RF_Public));
			Made->Bind();
			Made->StaticLink(true);
			return Made;
		}();
		return Class;
	}

	// A press of Button on a widget.
	FPointerEvent MakeClick(const FKey& Button = EKeys::LeftMouseButton)
	{
		// Pointer event at the origin with only Button held and pressed, enough for widgets that
		// react to any mouse button.
		return FPointerEvent(0, FVector2D::ZeroVector, FVector2D::ZeroVector, TSet<FKey>{ Button }, Button, 0.0f);
	}

	// Returns a reference into Object's own storage for property Name, so assignments change the
	// object. The property must exist with exactly this kind, since the cast result is
	// dereferenced unchecked.
	template <typename PropertyType>
	typename PropertyType::TCppType& PropertyOf(UObject* Object, const TCHAR* Name)
	{
		return *CastField<PropertyType>(FindDataProperty(Object, Name))->GetPropertyValuePtr_InContainer(Object);
	}
}

TEST(MimicEventValueText, EachValueTakesItsFormAndTextsStayOneLiteral)
{
	// Texts become triple-quoted literals with quotes, backslashes and control characters escaped
	// and high bytes passed through. Floats get the shortest text, with a trailing .0 when whole;
	// NaN and infinities become float() calls, as Python has no literal for them. Crumb values are
	// double-quoted even when integers, and an undetermined check state reads as False.
	const std::vector<std::pair<FString, std::string>> Cases = {
		{ TripleQuotedValueText(TEXT("abc")), "'''abc'''" },
		{ TripleQuotedValueText(TEXT("")), "''''''" },
		{ TripleQuotedValueText(TEXT("it's")), R"('''it\'s''')" },
		{ TripleQuotedValueText(TEXT("x'''y")), R"('''x\'\'\'y''')" },
		{ TripleQuotedValueText(TEXT("C:\\dir\\")), R"('''C:\\dir\\''')" },
		{ TripleQuotedValueText(TEXT("a\nb\tc\r\x01\x7f")), R"('''a\nb\tc\r\x01\x7f''')" },
		{ TripleQuotedValueText(TEXT("caf\xc3\xa9")), "'''caf\xc3\xa9'''" },
		{ QuotedValueText(TEXT("say \"hi\"")), R"("say \"hi\"")" },
		{ BoolValueText(true), "True" },
		{ BoolValueText(false), "False" },
		{ CheckStateValueText(ECheckBoxState::Checked), "True" },
		{ CheckStateValueText(ECheckBoxState::Unchecked), "False" },
		{ CheckStateValueText(ECheckBoxState::Undetermined), "False" },
		{ FloatValueText(0.5f), "0.5" },
		{ FloatValueText(1.0f), "1.0" },
		{ FloatValueText(0.25f), "0.25" },
		{ FloatValueText(0.1f), "0.1" },
		{ FloatValueText(-2.0f), "-2.0" },
		{ FloatValueText(1234567.0f), "1234567.0" },
		{ FloatValueText(NAN), "float('nan')" },
		{ FloatValueText(INFINITY), "float('inf')" },
		{ FloatValueText(-INFINITY), "float('-inf')" },
		{ IntValueText(0), "0" },
		{ IntValueText(-3), "-3" },
		{ CrumbValueText(7), "\"7\"" },
		{ CrumbValueText(-12), "\"-12\"" },
		{ CrumbValueText(TEXT("Folder/Sub")), "\"Folder/Sub\"" },
		{ CrumbValueText(TEXT("a\"b")), R"("a\"b")" },
	};
	for (const auto& [Actual, Expected] : Cases)
	{
		EXPECT_EQ(Actual.ToStd(), Expected);
	}
}

TEST(MimicEventValueText, PlaceholdersAreReplacedInAnyCaseEverywhereInOnePass)
{
	// Every % is replaced, even inside quotes, and inserted text is not scanned again, so the %
	// inside '''50%''' survives.
	EXPECT_EQ(FillPlaceholder(TEXT("print(%, '%' % 1)"), TEXT("%"), TEXT("True")).ToStd(), "print(True, 'True' True 1)");
	EXPECT_EQ(FillPlaceholder(TEXT("f(%)"), TEXT("%"), TEXT("'''50%'''")).ToStd(), "f('''50%''')");
	EXPECT_EQ(FillPlaceholder(TEXT("nothing here"), TEXT("%"), TEXT("1")).ToStd(), "nothing here");
	// Button commands fill only %WidgetPath, matched in any case, with the double-quoted widget
	// path; a lone % stays as it is.
	EXPECT_EQ(MakeButtonCommand(TEXT("go(%WidgetPath, %WIDGETPATH, '%')"), TEXT("/SVerticalBox/Slots_0/SButton")).ToStd(),
		"go(\"/SVerticalBox/Slots_0/SButton\", \"/SVerticalBox/Slots_0/SButton\", '%')");
}

// Text that a user types reaches Python as data: whatever it holds, the filled command assigns
// exactly that text and runs no code of its own.
TEST_F(MimicEventCommandsTest, FilledTextsKeepTheirValueInPython)
{
	// Texts with quotes, triple quotes, trailing backslashes, control characters and UTF-8 bytes.
	// One text would end the literal early and run statements that add a module entry.
	const TCHAR* const Texts[] = {
		TEXT("plain"),
		TEXT("it's"),
		TEXT("ends in a quote'"),
		TEXT("x'''y"),
		TEXT("'''; import sys; sys.modules['kx_injected'] = 1; x = '''"),
		TEXT("\"double\" and '''triple'''"),
		TEXT("back\\slash\\"),
		TEXT("\\'''"),
		TEXT("line1\nline2\r\n\ttab \x01"),
		TEXT("caf\xc3\xa9"),
	};
	for (const TCHAR* Text : Texts)
	{
		SCOPED_TRACE(Text);
		// Builds the expected value from hex, so the comparison does not depend on the escaping
		// under test.
		const FString Expected = FString::Printf(TEXT("bytes.fromhex('%s').decode('utf-8')"), *FString(Hex(Text)));
		// Each text goes through both quoting forms. The ASSERT stops at a filled command Python
		// cannot parse.
		ASSERT_TRUE(RunPython(FillPlaceholder(TEXT("kx_value = %"), TEXT("%"), TripleQuotedValueText(Text))));
		EXPECT_TRUE(RunPython(TEXT("assert kx_value == ") + Expected));
		ASSERT_TRUE(RunPython(FillPlaceholder(TEXT("kx_value = %"), TEXT("%"), QuotedValueText(Text))));
		EXPECT_TRUE(RunPython(TEXT("assert kx_value == ") + Expected));
	}
	// Fails if any filled command ran the statements embedded in a text.
	EXPECT_TRUE(RunPython(TEXT("import sys\nassert 'kx_injected' not in sys.modules")));
}

TEST_F(MimicEventCommandsTest, TextEventsRunWithTheTextAndTheSearchBoxAlsoWhenEmpty)
{
	// Only two of the four calls run: the first with its text, and the empty text when the last
	// argument is true. An empty text without that flag, or an empty command, runs nothing.
	HandleTextEvent(FText::FromString(TEXT("abc")), TEXT("print(%)"), false);
	HandleTextEvent(FText::GetEmpty(), TEXT("print(%)"), false);
	HandleTextEvent(FText::GetEmpty(), TEXT("print(%)"), true);
	HandleTextEvent(FText::FromString(TEXT("abc")), FString(), false);
	EXPECT_EQ(History(), (std::vector<std::string>{ "print('''abc''')", "print('''''')" }));
}

TEST_F(MimicEventCommandsTest, AHyperlinkRunsItsCommandOrElseOpensItsText)
{
	FPlatformProcess::ClearLaunchedURLs();
	// A command takes precedence over the link text and opens nothing; with an empty command the
	// text is opened as a link.
	HandleHyperlinkNavigate(TEXT("open_docs()"), TEXT("https://example.com/a"));
	HandleHyperlinkNavigate(FString(), TEXT("https://example.com/b"));
	EXPECT_EQ(History(), (std::vector<std::string>{ "open_docs()" }));
	ASSERT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 1);
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs()[0].ToStd(), "https://example.com/b");
}

TEST_F(MimicEventCommandsTest, OnlyWebAndMailLinksOpenThroughTheSystem)
{
	// Schemes match in any case; file URLs, paths, script links, ftp and the empty string are
	// refused.
	const std::vector<std::pair<const char*, bool>> Cases = {
		{ "http://example.com", true }, { "HTTPS://example.com/x", true }, { "mailto:a@example.com", true },
		{ "file:///etc/passwd", false }, { "C:/Windows/System32/calc.exe", false }, { "javascript:alert(1)", false },
		{ "", false }, { "ftp://example.com", false },
	};
	for (const auto& [Url, bOpens] : Cases)
	{
		SCOPED_TRACE(Url);
		FPlatformProcess::ClearLaunchedURLs();
		FTestLogCapture Log;
		HandleHyperlinkNavigate(FString(), FString(Url));
		EXPECT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), bOpens ? 1 : 0);
		// Each refusal logs one warning in the VadadiDO category with the refused text appended;
		// an opened link logs none.
		EXPECT_EQ(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, FString(TEXT("Link not opened, only http, https and mailto links open: ")) + Url), !bOpens);
	}
	// Leaves the launched-link list empty for later tests.
	FPlatformProcess::ClearLaunchedURLs();
}

TEST_F(MimicEventCommandsTest, EachValueWidgetRunsItsCommandWithItsValue)
{
	// Path is clicked twice to show each click fills the same command. Silent has an empty command
	// and runs nothing. Check's second toggle gives False after True. Unbound has no command, so
	// its toggle adds no history.
	const FBuiltTool Tool = BuildToolFile(ValueWidgetsFixture);
	Tool.As<SButton>(TEXT("Path")).SimulateClick();
	Tool.As<SButton>(TEXT("Path")).SimulateClick();
	Tool.As<SButton>(TEXT("Lower")).SimulateClick();
	Tool.As<SButton>(TEXT("Silent")).SimulateClick();
	Tool.As<SCheckBox>(TEXT("Check")).ToggleCheckedState();
	Tool.As<SCheckBox>(TEXT("Check")).ToggleCheckedState();
	Tool.As<SCheckBox>(TEXT("Unbound")).ToggleCheckedState();
	Tool.As<SSlider>(TEXT("Slider")).SimulateValueChange(0.5f);
	Tool.As<SSlider>(TEXT("Slider")).SimulateValueChange(1.0f);
	// A right click is handled too and runs the block's command.
	EXPECT_TRUE(Tool.As<SColorBlock>(TEXT("Block")).OnMouseButtonDown(FGeometry(), MakeClick(EKeys::RightMouseButton)).IsEventHandled());
	Tool.As<SSpinBox<int32>>(TEXT("IntSpin")).SimulateTypeIn(7);
	Tool.As<SSpinBox<float>>(TEXT("FloatSpin")).SimulateTypeIn(1.5f);

	// Each trail gets one crumb, clicked at index 0; Mute has no command and adds nothing.
	SBreadcrumbTrail<int32>& Numbers = Tool.As<SBreadcrumbTrail<int32>>(TEXT("Numbers"));
	Numbers.PushCrumb(FText::FromString(TEXT("seven")), 7);
	Numbers.SimulateCrumbClick(0);
	SBreadcrumbTrail<FString>& Words = Tool.As<SBreadcrumbTrail<FString>>(TEXT("Words"));
	Words.PushCrumb(FText::FromString(TEXT("quoted")), TEXT("say \"hi\""));
	Words.SimulateCrumbClick(0);
	SBreadcrumbTrail<FString>& Mute = Tool.As<SBreadcrumbTrail<FString>>(TEXT("Mute"));
	Mute.PushCrumb(FText::FromString(TEXT("x")), TEXT("x"));
	Mute.SimulateCrumbClick(0);

	const std::string ButtonPath = "\"/SVerticalBox/Slots_0/SButton\"";
	// One entry per command that ran, in run order, with the widget path filled twice into each
	// button command.
	EXPECT_EQ(History(), (std::vector<std::string>{
		"clicked(" + ButtonPath + ", " + ButtonPath + ", '%')",
		"clicked(" + ButtonPath + ", " + ButtonPath + ", '%')",
		"pass",
		"checked(True, 'True')",
		"checked(False, 'False')",
		"slid(0.5)",
		"slid(1.0)",
		"pressed()",
		"spun(7)",
		"spun(1.5)",
		"crumb(\"7\")",
		R"(crumb("say \"hi\""))",
	}));
}

// The crumb command is read at each click, so a change to the kept object shows at once.
TEST_F(MimicEventCommandsTest, ACrumbCommandIsReadFromTheTrailsObjectAtEachClick)
{
	// The trail is built straight from a JSON object that has no OnCrumbClick, with no host.
	const TSharedPtr<FJsonObject> TrailObject = JsonObject(R"({"Type": "str"})");
	const TSharedRef<SBreadcrumbTrail<FString>> Trail = StaticCastSharedRef<SBreadcrumbTrail<FString>>(ParseSBreadcrumbTrail<FString>(TrailObject, nullptr));
	Trail->PushCrumb(FText::FromString(TEXT("a")), TEXT("a"));
	// Runs nothing, because the key is absent.
	Trail->SimulateCrumbClick(0);
	// Adding the key to the same object after building makes the next click run it.
	TrailObject->SetStringField(TEXT("OnCrumbClick"), TEXT("go(%)"));
	Trail->SimulateCrumbClick(0);
	EXPECT_EQ(History(), (std::vector<std::string>{ "go(\"a\")" }));
}

TEST_F(MimicEventCommandsTest, ClicksAreLoggedOnlyWhileLogCreateWidgetIsSet)
{
	const FBuiltTool Tool = BuildToolFile(ValueWidgetsFixture);
	// Runs the same clicks with the flag off, then on, each pass setting it for its own scope.
	for (const bool bLog : { false, true })
	{
		SCOPED_TRACE(bLog);
		FScopedLogCreateWidget LogCreateWidget(bLog);
		FTestLogCapture Log;
		Tool.As<SButton>(TEXT("Silent")).SimulateClick();
		Tool.As<SButton>(TEXT("Lower")).SimulateClick();
		Tool.As<SColorBlock>(TEXT("Block")).OnMouseButtonDown(FGeometry(), MakeClick());
		// With the flag set, a click is logged even when its command is empty, so Silent's line
		// ends after Command:.
		const std::vector<std::string> Expected = bLog
			? std::vector<std::string>{ "Mimic Log: Button Clicked. Command: ", "Mimic Log: Button Clicked. Command: pass", "Mimic Log: SColorBlock Clicked. Command: pressed()" }
			: std::vector<std::string>{};
		EXPECT_EQ(BuilderLines(Log), Expected);
	}
}

TEST(MimicValueBuilders, EachWidgetStartsWithTheToolFormatsDefaultsOrItsKeys)
{
	// Expected values come from the fixture file, or from the builders' defaults for keys it
	// leaves out.
	const FBuiltTool Tool = BuildToolFile(ValueWidgetsFixture);

	SButton& Button = Tool.As<SButton>(TEXT("Silent"));
	ASSERT_EQ(Button.GetContent()->GetTypeAsString().ToStd(), "STextBlock");
	EXPECT_EQ(static_cast<STextBlock&>(*Button.GetContent()).GetText().ToString().ToStd(), " ");
	EXPECT_EQ(Button.GetBorderBackgroundColor(), FSlateColor(FLinearColor::White));

	EXPECT_EQ(Tool.As<SCheckBox>(TEXT("Check")).GetCheckedState(), ECheckBoxState::Unchecked);
	EXPECT_EQ(Tool.As<SCheckBox>(TEXT("Unbound")).GetCheckedState(), ECheckBoxState::Checked);
	EXPECT_EQ(Tool.As<SSlider>(TEXT("Slider")).GetValue(), 0.25f);
	EXPECT_FALSE(Tool.As<SSlider>(TEXT("Slider")).IsLocked());

	const SColorBlock& Block = Tool.As<SColorBlock>(TEXT("Block"));
	EXPECT_EQ(Block.GetColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_TRUE(Block.IsColorHSV());
	EXPECT_TRUE(Block.GetUseSRGB());
	EXPECT_FALSE(Block.GetShowBackgroundForAlpha());
	EXPECT_EQ(Block.GetSize(), FVector2D(16.0, 16.0));

	const SSpinBox<int32>& IntSpin = Tool.As<SSpinBox<int32>>(TEXT("IntSpin"));
	EXPECT_EQ(IntSpin.GetValue(), -2);
	EXPECT_EQ(IntSpin.GetMinValue(), -10);
	EXPECT_EQ(IntSpin.GetMaxValue(), 10);
	EXPECT_EQ(IntSpin.GetDelta(), 2);
	const SSpinBox<float>& FloatSpin = Tool.As<SSpinBox<float>>(TEXT("FloatSpin"));
	EXPECT_EQ(FloatSpin.GetValue(), 2.9f);
	EXPECT_EQ(FloatSpin.GetMinSliderValue(), 0.5f);
	EXPECT_EQ(FloatSpin.GetMaxSliderValue(), 4.0f);

	const SBreadcrumbTrail<int32>& Numbers = Tool.As<SBreadcrumbTrail<int32>>(TEXT("Numbers"));
	EXPECT_EQ(Numbers.GetButtonContentPadding(), FMargin(0.0f));
	EXPECT_EQ(Numbers.GetButtonStyle(), &FAppStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("GraphBreadcrumbButton")));
	EXPECT_EQ(Numbers.GetDelimiterImage(), FEditorStyle::GetBrush(TEXT("BreadcrumbTrail.Delimiter")));
	EXPECT_FALSE(Numbers.HasCrumbs());
	EXPECT_EQ(Tool.As<SBreadcrumbTrail<FString>>(TEXT("Words")).GetButtonContentPadding(), FMargin(3.0f, 1.0f));
}

TEST(MimicValueBuilders, ValuesAreNarrowedToTheSpinBoxKindAndUnusableKeysKeepTheirDefaults)
{
	FToolFiles Files;
	// An int spin value of 2.9 gives 2 and 1e20 gives the int32 maximum; a missing value, or a
	// boolean for a float, gives 0. A color given as text yields (1, 0, 1, 1), and an array for
	// IsChecked leaves Unchecked.
	const FBuiltTool Tool = Files.Build(R"("SVerticalBox": {"Slots": [
		{"SSpinBox": {"Aka": "Up", "Type": "int", "Value": 2.9}},
		{"SSpinBox": {"Aka": "None", "Type": "int"}},
		{"SSpinBox": {"Aka": "Huge", "Type": "int", "Value": 1e20}},
		{"SSpinBox": {"Aka": "NoneFloat", "Type": "float", "Value": true}},
		{"SColorBlock": {"Aka": "Rgb", "ColorIsHSV": false, "UseSRGB": false, "Size": [4, 8], "ShowBackgroundForAlpha": true}},
		{"SButton": {"Aka": "Magenta", "ButtonColorAndOpacity": "red"}},
		{"SCheckBox": {"Aka": "Padded", "Padding": [2, 1], "IsChecked": [true]}}
	]})");
	EXPECT_EQ(Tool.As<SSpinBox<int32>>(TEXT("Up")).GetValue(), 2);
	EXPECT_EQ(Tool.As<SSpinBox<int32>>(TEXT("None")).GetValue(), 0);
	EXPECT_EQ(Tool.As<SSpinBox<int32>>(TEXT("Huge")).GetValue(), std::numeric_limits<int32>::max());
	EXPECT_EQ(Tool.As<SSpinBox<float>>(TEXT("NoneFloat")).GetValue(), 0.0f);

	const SColorBlock& Rgb = Tool.As<SColorBlock>(TEXT("Rgb"));
	EXPECT_FALSE(Rgb.IsColorHSV());
	EXPECT_FALSE(Rgb.GetUseSRGB());
	EXPECT_TRUE(Rgb.GetShowBackgroundForAlpha());
	EXPECT_EQ(Rgb.GetSize(), FVector2D(4.0, 8.0));

	EXPECT_EQ(Tool.As<SButton>(TEXT("Magenta")).GetBorderBackgroundColor(), FSlateColor(FLinearColor(1.0f, 0.0f, 1.0f, 1.0f)));
	EXPECT_EQ(Tool.As<SCheckBox>(TEXT("Padded")).GetCheckedState(), ECheckBoxState::Unchecked);
}

TEST(MimicValueBuilders, TheButtonPaddingSettingGivesTheLeftAndRightContentPaddingUnlessItIsZero)
{
	FToolFiles Files;
	const FString Path = Files.Write(R"({"Root": {"SButton": {"Aka": "B"}}})");
	// The padding the button gets when the setting is absent or zero.
	const FMargin WidgetDefault = SButton::FArguments()._ContentPadding.Get();
	const std::vector<std::pair<int32, FMargin>> Cases = { { 0, WidgetDefault }, { -16, FMargin(-16.0f, 0.0f, -16.0f, 0.0f) }, { 5, FMargin(5.0f, 0.0f, 5.0f, 0.0f) } };
	const FToolsSettings Settings;
	const FString& Ini = Settings.ProjectConfigIniPath;
	// The current value is saved and written back afterwards, so an existing setting is left as
	// found; if none existed, the key stays removed.
	int32 SavedPadding = 0;
	const bool bHadPadding = GConfig->GetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), SavedPadding, Ini);
	for (const auto& [Padding, Expected] : Cases)
	{
		SCOPED_TRACE(Padding);
		// A nonzero value N gives N on the left and right and 0 on top and bottom, negative values
		// included.
		GConfig->SetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Padding, Ini);
		EXPECT_EQ(BuildToolFile(Path).As<SButton>(TEXT("B")).GetContentPadding(), Expected);
	}
	// With the key removed the widget default is used, as it is for 0.
	GConfig->RemoveKey(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Ini);
	EXPECT_EQ(BuildToolFile(Path).As<SButton>(TEXT("B")).GetContentPadding(), WidgetDefault);
	if (bHadPadding)
	{
		GConfig->SetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), SavedPadding, Ini);
	}
}

// Every own key of these builders is known to the builder: none draws a warning.
TEST(MimicValueBuilders, OwnKeysDrawNoWarningAndAnUnusableAlignmentIsReported)
{
	FToolFiles Files;
	FTestLogCapture Log;
	Files.Build(R"("SVerticalBox": {"Slots": [
		{"SButton": {"ButtonColorAndOpacity": [1, 1, 1], "TextStyle": {"Style": "FCoreStyle", "StyleName": "NormalText"}, "ButtonStyle": {"Style": "FAppStyle", "StyleName": "Button"}, "OnClick": ""}},
		{"SCheckBox": {"Padding": 1, "HAlign": "Left", "IsChecked": true, "CheckBoxStyle": {"Style": "FCoreStyle", "StyleName": "Checkbox"}, "OnCheckStateChanged": ""}},
		{"SColorBlock": {"UseSRGB": true, "ColorIsHSV": true, "ShowBackgroundForAlpha": false, "Color": [0, 1, 0], "Size": [2, 2], "OnMouseButtonDown": ""}},
		{"SSlider": {"Locked": true, "Value": 0.5, "OnValueChanged": ""}},
		{"SSpinBox": {"Type": "int", "Value": 1, "MinValue": 0, "MaxValue": 9, "MinSliderValue": 0, "MaxSliderValue": 9, "Delta": 1, "OnValueChanged": ""}},
		{"SBreadcrumbTrail": {"Type": "int", "ButtonContentPadding": 2, "OnCrumbClick": ""}},
		{"SColorPicker": {}},
		{"SColorWheel": {}}
	]})");
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});

	FTestLogCapture BadAlignment;
	// An unreadable HAlign logs the parser's error first, then a builder warning naming
	// ParseSCheckBox; any later lines are not checked.
	const FBuiltTool Tool = Files.Build(R"("SCheckBox": {"Aka": "C", "HAlign": "Middle"})");
	const std::vector<std::string> Lines = BuilderLines(BadAlignment);
	ASSERT_GE(Lines.size(), 2u);
	EXPECT_EQ(Lines[0], "Mimic Error: ParseOrientation ParseHAlign Type Error, need String:  Fill/Left/Center/Right");
	EXPECT_EQ(Lines[1], "Mimic Warning: Parse HAlign Failed when ParseSCheckBox()");
}

// Adds a data object with Speed 5, Ratio 0.5 and Precise 2.25 and a host built over the tool
// below. Deriving from the command fixture keeps Python loaded for these tests.
class MimicSpinBoxBindingTest : public MimicEventCommandsTest
{
protected:
	void SetUp() override
	{
		MimicEventCommandsTest::SetUp();
		Data = NewObject<UMimicData>(GetTransientPackage(), BindableDataClass());
		PropertyOf<FIntProperty>(Data, TEXT("Speed")) = 5;
		PropertyOf<FFloatProperty>(Data, TEXT("Ratio")) = 0.5f;
		PropertyOf<FDoubleProperty>(Data, TEXT("Precise")) = 2.25;
		// Spaces and case around the Data prefix are ignored. Bare lacks the prefix, so it binds
		// to no name. Missing names no property. OtherKind and IntOnFloat name a property whose
		// kind differs from the spin box type. Only some spin boxes have a command.
		Host = SNew(SMimicWidget).JsonPath(Files.Write(R"j({"Root": {"SVerticalBox": {"Slots": [
			{"SSpinBox": {"Aka": "Speed", "Type": "int", "Value": " << data . speed ", "OnValueChanged": "speed(%)"}},
			{"SSpinBox": {"Aka": "Ratio", "Type": "FLOAT", "Value": "<<Data.Ratio", "OnValueChanged": "ratio(%)"}},
			{"SSpinBox": {"Aka": "Bare", "Type": "int", "Value": "Speed", "OnValueChanged": "bare(%)"}},
			{"SSpinBox": {"Aka": "Missing", "Type": "float", "Value": "<<Data.Nope", "OnValueChanged": "missing(%)"}},
			{"SSpinBox": {"Aka": "OtherKind", "Type": "float", "Value": "<<Data.Precise"}},
			{"SSpinBox": {"Aka": "IntOnFloat", "Type": "int", "Value": "<<Data.Ratio"}}
		]}}})j")).DataObj(Data);
	}

	// Finds a widget by its Aka name through the data object; NumericType must match the Type the
	// widget was built with.
	template <typename NumericType>
	SSpinBox<NumericType>& SpinBox(const TCHAR* AkaName) const
	{
		return static_cast<SSpinBox<NumericType>&>(*Data->FindNamedWidget(FName(AkaName)));
	}

	FToolFiles Files;
	UMimicData* Data = nullptr;
	// Kept alive so the widgets stay hosted until a test resets it.
	TSharedPtr<SMimicWidget> Host;
};

TEST_F(MimicSpinBoxBindingTest, ABoundSpinBoxShowsItsPropertyAndWritesEachChangeBack)
{
	SSpinBox<int32>& Speed = SpinBox<int32>(TEXT("Speed"));
	EXPECT_TRUE(Speed.IsValueBound());
	// A bound spin box reads through its binding, so a property change shows at the next read with
	// no event in between.
	EXPECT_EQ(Speed.GetValue(), 5);
	PropertyOf<FIntProperty>(Data, TEXT("Speed")) = 9;
	EXPECT_EQ(Speed.GetValue(), 9) << "read again at every display";
	// Typing writes the value back to the property and runs the widget's command with it.
	Speed.SimulateTypeIn(12);
	EXPECT_EQ(PropertyOf<FIntProperty>(Data, TEXT("Speed")), 12);

	SSpinBox<float>& Ratio = SpinBox<float>(TEXT("Ratio"));
	EXPECT_EQ(Ratio.GetValue(), 0.5f);
	Ratio.SimulateValueChange(0.75f);
	EXPECT_EQ(PropertyOf<FFloatProperty>(Data, TEXT("Ratio")), 0.75f);
	EXPECT_EQ(Ratio.GetValue(), 0.75f);
	EXPECT_EQ(History(), (std::vector<std::string>{ "speed(12)", "ratio(0.75)" }));
}

TEST_F(MimicSpinBoxBindingTest, AMissingOrOtherKindOfPropertyReadsMinusOneWithAWarningAndStoresNothing)
{
	FTestLogCapture Log;
	// Reads of an unusable binding give -1 in the spin box type and log a warning each time.
	EXPECT_EQ(SpinBox<float>(TEXT("Missing")).GetValue(), -1.0f);
	EXPECT_EQ(SpinBox<float>(TEXT("OtherKind")).GetValue(), -1.0f);
	EXPECT_EQ(SpinBox<int32>(TEXT("IntOnFloat")).GetValue(), -1);
	SpinBox<float>(TEXT("Missing")).SimulateTypeIn(2.5f);
	SpinBox<float>(TEXT("OtherKind")).SimulateTypeIn(3.0f);
	SpinBox<int32>(TEXT("IntOnFloat")).SimulateTypeIn(4);
	// Writes through these bindings change nothing: Precise stays 2.25 and Ratio stays 0.5.
	EXPECT_EQ(PropertyOf<FDoubleProperty>(Data, TEXT("Precise")), 2.25);
	EXPECT_EQ(PropertyOf<FFloatProperty>(Data, TEXT("Ratio")), 0.5f);
	EXPECT_EQ(History(), (std::vector<std::string>{ "missing(2.5)" })) << "the command still runs";
	// Two warnings per name, one from the read and one from the write. A float box on a double
	// property and an int box on a float property both count as not found.
	EXPECT_EQ(Log.Count(TEXT("Mimic"), ELogVerbosity::Warning, TEXT("Can't find MimicData's Property, name: Nope")), 2);
	EXPECT_EQ(Log.Count(TEXT("Mimic"), ELogVerbosity::Warning, TEXT("Can't find MimicData's Property, name: Precise")), 2);
	EXPECT_EQ(Log.Count(TEXT("Mimic"), ELogVerbosity::Warning, TEXT("Can't find MimicData's Property, name: Ratio")), 2);
}

TEST_F(MimicSpinBoxBindingTest, WithoutANameADataObjectOrAHostTheValueIsMinusOneSilently)
{
	const TSharedRef<SMimicWidget> HostWithoutData = SNew(SMimicWidget);
	FTestLogCapture Log;
	// Without the Data prefix the name is empty. The spin box is still bound, reads -1 and writes
	// nothing, with no warning.
	SSpinBox<int32>& Bare = SpinBox<int32>(TEXT("Bare"));
	EXPECT_TRUE(Bare.IsValueBound());
	EXPECT_EQ(Bare.GetValue(), -1);
	Bare.SimulateTypeIn(3);
	EXPECT_EQ(PropertyOf<FIntProperty>(Data, TEXT("Speed")), 5);

	// A host with no data object also reads -1.
	const TSharedPtr<SWidget> Unhosted = BuildWidgetOfType(TEXT("SSpinBox"), JsonObject(R"({"Type": "int", "Value": "<<Data.Speed"})"),
		SNullWidget::NullWidget, 1, TEXT("/"), &*HostWithoutData);
	ASSERT_TRUE(Unhosted.IsValid());
	EXPECT_EQ(static_cast<SSpinBox<int32>&>(*Unhosted).GetValue(), -1);

	// The data object keeps its named widgets after their window is gone.
	SSpinBox<int32>& Speed = SpinBox<int32>(TEXT("Speed"));
	// After the host is dropped, the widget is still reachable through the data object. It then
	// reads -1 and ignores writes, but still runs its command.
	Host.Reset();
	EXPECT_EQ(Speed.GetValue(), -1);
	Speed.SimulateTypeIn(8);
	EXPECT_EQ(PropertyOf<FIntProperty>(Data, TEXT("Speed")), 5);
	EXPECT_EQ(History(), (std::vector<std::string>{ "bare(3)", "speed(8)" }));
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});
}

TEST(MimicSpinBoxBinding, TheBoundNameIsTheValueTextAfterItsDataPrefixWithoutSpaces)
{
	// The prefix is <<Data. in any case, matched after all spaces are removed, including inside
	// the name. No prefix, an empty rest or a non-string value gives an empty name.
	const std::vector<std::pair<const char*, const char*>> Cases = {
		{ R"({"Value": "<<Data.Speed"})", "Speed" },
		{ R"({"Value": " < < dAtA . Max Speed "})", "MaxSpeed" },
		{ R"({"Value": "<<Data."})", "" },
		{ R"({"Value": "Speed"})", "" },
		{ R"({"Value": "Data.Speed"})", "" },
		{ R"({"Value": 3})", "" },
		{ R"({})", "" },
	};
	for (const auto& [Object, Expected] : Cases)
	{
		EXPECT_EQ(ParseBoundPropertyName(JsonObject(Object)).ToStd(), Expected) << Object;
	}
}

TEST(MimicSpinBoxBinding, DataPropertiesAreFoundIgnoringCaseOwnClassFirst)
{
	UMimicData* Data = NewObject<UMimicData>(GetTransientPackage(), BindableDataClass());
	// Lookup ignores case but returns the property under its own name.
	ASSERT_NE(FindDataProperty(Data, TEXT("speed")), nullptr);
	EXPECT_EQ(FindDataProperty(Data, TEXT("speed"))->GetName().ToStd(), "Speed");
	EXPECT_EQ(FindDataProperty(Data, TEXT("Nope")), nullptr);
	// A null object, or a plain UMimicData whose class lacks the property, gives null.
	EXPECT_EQ(FindDataProperty(nullptr, TEXT("Speed")), nullptr);
	EXPECT_EQ(FindDataProperty(NewObject<UMimicData>(), TEXT("Speed")), nullptr);
}
