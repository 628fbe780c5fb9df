/*
 * Checks how Decorate applies JSON keys to built Slate widgets, chosen by widget type. Most tests
 * feed table rows through RunDecorateCases: each row builds a one-widget tool from JSON text,
 * finds the widget again by its "Aka" name, runs an optional typed check on it, and compares the
 * captured builder log lines with the expected errors and warnings. Other tests cover the config
 * setting that widens button content padding, the trace lines written with LogCreateWidget on, and
 * which type names count as compound widgets. The last tests run "OnTick" Python commands through
 * frames driven under a Slate application and the Python plugin that each test starts and stops.
 */
#include "Mimic/MimicDecorate.h"
#include "Mimic/MimicWidgetTypes.h"
#include "Mimic/MimicParsers.h"
#include "MimicBuilderTestSupport.h"
#include "Debugging/WidgetTreeDump.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformTime.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "PythonScriptPlugin.h"
#include "Styling/AppStyle.h"
#include "Widgets/SWindow.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"
#include <functional>

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// One widget object built as the whole tool: "<Type>": {<Fields>, "Aka": "W"}. Check reads
	// the widget afterwards; Lines are the lines the build writes with LogCreateWidget off.
	struct FDecorateCase
	{
		// JSON key that picks the widget class; it is also the type and path named in the expected
		// "not handled" warning.
		const char* Type;
		// Spliced between the opening brace and a comma, so every row gives at least one member
		// here.
		const char* Fields;
		// May be null, and then the row checks only the log lines.
		std::function<void(SWidget&)> Check;
		// Compared in order with the whole capture; an empty list means the build must log nothing
		// at all.
		std::vector<std::string> Lines;
	};

	// The cast is a static_cast with no runtime check, so the WidgetType a row names must be the
	// class the builder really creates for that row's Type, or a base of it.
	template <typename WidgetType, typename CheckType>
	std::function<void(SWidget&)> Expect(CheckType Check)
	{
		// The check is copied into the lambda, so the returned function stays valid after the
		// caller's temporary lambda is gone.
		return [Check](SWidget& Widget) { Check(static_cast<WidgetType&>(Widget)); };
	}

	// The widget's own line of the tree dump, without its children.
	std::string OwnDumpLine(SWidget& Widget)
	{
		return FWidgetTreeDump::DumpLines(Widget.AsShared())[0].ToStd();
	}

	// Type appears twice, as the widget type and as the path "/Type", since each case's widget is
	// the tool's root. For example, NotHandled("Margin", "STextBlock") gives "Mimic Warning:
	// Decorate: Margin @ STextBlock not handled, @ /STextBlock".
	std::string NotHandled(const char* Key, const char* Type)
	{
		return std::string("Mimic Warning: Decorate: ") + Key + " @ " + Type + " not handled, @ /" + Type;
	}

	// A three-element array such as [1, 0, 0] still compares equal to this, because the parsed
	// colour comes out with alpha 1.
	const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
	// The colour that a rejected colour value ends as, as the "red" string row on STextBlock
	// shows.
	const FLinearColor Magenta(1.0f, 0.0f, 1.0f, 1.0f);
	// Logged whenever a colour value is not a JSON array, as with a string like "red".
	const std::string ColorTypeError = "Mimic Error: ParseLinearColorValues JsonValue Type Error, Need Array";

	void RunDecorateCases(const std::vector<FDecorateCase>& Cases)
	{
		// One FToolFiles serves every row, and each Build call returns its own tool.
		FToolFiles Files;
		for (const FDecorateCase& Case : Cases)
		{
			// Labels any failure inside this iteration with the row's type and fields, since many
			// rows share a type.
			SCOPED_TRACE(std::string(Case.Type) + " {" + Case.Fields + "}");
			// A fresh capture for each row, made before Build, so each row's expected lines hold
			// only what its own build wrote.
			FTestLogCapture Log;
			// For Type "STextBlock" and Fields "\"Text\": \"A\"", the JSON built here is
			// "\"STextBlock\": {\"Text\": \"A\", \"Aka\": \"W\"}".
			const FBuiltTool Tool = Files.Build(std::string("\"") + Case.Type + "\": {" + Case.Fields + ", \"Aka\": \"W\"}");
			const TSharedPtr<SWidget> Widget = Tool.Named(TEXT("W"));
			// A failed assert returns from RunDecorateCases, so the rows after it are not run.
			ASSERT_TRUE(Widget.IsValid());
			if (Case.Check) { Case.Check(*Widget); }
			// Runs even when Check is null, so every row checks its log lines.
			EXPECT_EQ(BuilderLines(Log), Case.Lines);
		}
	}

	// Settings of the test project in use, with [Advanced] "SButtonHorizontalPadding" set, for the
	// life of the object.
	class FScopedButtonPadding
	{
	public:
		// Writes the value under the project config ini path that the settings object supplies,
		// where the builder reads SButtonHorizontalPadding.
		explicit FScopedButtonPadding(int32 Padding) { GConfig->SetInt(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Padding, Settings.ProjectConfigIniPath); }
		// Removing the key again stops one test's padding from reaching the builds of later tests.
		~FScopedButtonPadding() { GConfig->RemoveKey(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Settings.ProjectConfigIniPath); }

	private:
		// Used only for its ProjectConfigIniPath.
		FToolsSettings Settings;
	};
}

// Rows mostly pair a key on a type that takes it with the same key on a type that does not, which
// must draw the NotHandled warning. Key names match in any case, as "MINDESIREDWIDTH", "text" and
// "autowraptext" show.
TEST(MimicDecorate, SizeAlignmentTextAndOrientationKeysByType)
{
	const std::vector<FDecorateCase> Cases = {
		{ "SBox", R"("WidthOverride": 120, "HeightOverride": 30, "MinDesiredHeight": 10, "MaxDesiredWidth": 200, "MaxDesiredHeight": 40)",
			Expect<SBox>([](SBox& Box) {
				EXPECT_EQ(Box.GetWidthOverride().Get(), 120.0f);
				EXPECT_EQ(Box.GetHeightOverride().Get(), 30.0f);
				EXPECT_EQ(Box.GetMinDesiredHeight().Get(), 10.0f);
				EXPECT_EQ(Box.GetMaxDesiredWidth().Get(), 200.0f);
				EXPECT_EQ(Box.GetMaxDesiredHeight().Get(), 40.0f);
			}), {} },
		{ "STextBlock", R"("WidthOverride": 120)", nullptr, { NotHandled("WidthOverride", "STextBlock") } },
		{ "SBox", R"("MINDESIREDWIDTH": 50)", Expect<SBox>([](SBox& Box) { EXPECT_EQ(Box.GetMinDesiredWidth().Get(), 50.0f); }), {} },
		{ "STextBlock", R"("MinDesiredWidth": 51)", Expect<STextBlock>([](STextBlock& Text) { EXPECT_EQ(Text.GetMinDesiredWidth(), 51.0f); }), {} },
		{ "SEditableText", R"("MinDesiredWidth": 52)", Expect<SEditableText>([](SEditableText& Text) { EXPECT_EQ(Text.GetMinDesiredWidth(), 52.0f); }), {} },
		{ "SEditableTextBox", R"("MinDesiredWidth": 53)",
			Expect<SEditableTextBox>([](SEditableTextBox& Box) { EXPECT_EQ(Box.GetEditableText()->GetMinDesiredWidth(), 53.0f); }), {} },
		{ "SRichTextBlock", R"("MinDesiredWidth": 54)", Expect<SRichTextBlock>([](SRichTextBlock& Text) { EXPECT_EQ(Text.GetMinDesiredWidth(), 54.0f); }), {} },
		{ "SBox", R"("HAlign": "Right", "VAlign": "Bottom")",
			Expect<SBox>([](SBox& Box) { EXPECT_EQ(Box.GetHAlign(), HAlign_Right); EXPECT_EQ(Box.GetVAlign(), VAlign_Bottom); }), {} },
		// A name that is no alignment still applies Fill.
		{ "SBox", R"("HAlign": "Middle")", Expect<SBox>([](SBox& Box) { EXPECT_EQ(Box.GetHAlign(), HAlign_Fill); }),
			{ "Mimic Error: ParseOrientation ParseHAlign Type Error, need String:  Fill/Left/Center/Right", "Mimic Warning: Can't find HAlign By Name: Middle" } },
		{ "SButton", R"("HAlign": "Center", "VAlign": "Top")",
			[](SWidget& Button) { EXPECT_NE(OwnDumpLine(Button).find("HAlign=Center"), std::string::npos) << OwnDumpLine(Button); }, {} },
		{ "SCheckBox", R"("HAlign": "Center")", nullptr, {} },
		{ "SUniformWrapPanel", R"("HAlign": "Right")",
			Expect<SUniformWrapPanel>([](SUniformWrapPanel& Panel) { EXPECT_EQ(Panel.GetHorizontalAlignment(), HAlign_Right); }), {} },
		{ "SUniformWrapPanel", R"("VAlign": "Top")", nullptr, { NotHandled("VAlign", "SUniformWrapPanel") } },
		{ "SGridPanel", R"("FillColumn": [[0, 1]])", nullptr, {} },
		{ "STextBlock", R"("Text": "A")", Expect<STextBlock>([](STextBlock& Text) { EXPECT_EQ(Text.GetText().ToString().ToStd(), "A"); }), {} },
		{ "SRichTextBlock", R"("text": "B", "HighlightText": "b", "WrapTextAt": 100, "LineHeightPercentage": 1.5)",
			Expect<SRichTextBlock>([](SRichTextBlock& Text) {
				EXPECT_EQ(Text.GetText().ToString().ToStd(), "B");
				EXPECT_EQ(Text.GetHighlightText().ToString().ToStd(), "b");
				EXPECT_EQ(Text.GetWrapTextAt(), 100.0f);
				EXPECT_EQ(Text.GetLineHeightPercentage(), 1.5f);
			}), {} },
		{ "SEditableText", R"("Text": "C")", Expect<SEditableText>([](SEditableText& Text) { EXPECT_EQ(Text.GetText().ToString().ToStd(), "C"); }), {} },
		{ "SMultiLineEditableText", R"("Text": "D")",
			Expect<SMultiLineEditableText>([](SMultiLineEditableText& Text) { EXPECT_EQ(Text.GetText().ToString().ToStd(), "D"); }), {} },
		{ "SEditableTextBox", R"("Text": "E")", Expect<SEditableTextBox>([](SEditableTextBox& Text) { EXPECT_EQ(Text.GetText().ToString().ToStd(), "E"); }), {} },
		{ "SMultiLineEditableTextBox", R"("Text": "F")",
			Expect<SMultiLineEditableTextBox>([](SMultiLineEditableTextBox& Text) { EXPECT_EQ(Text.GetText().ToString().ToStd(), "F"); }), {} },
		// A button shows the text only through a text block as its content.
		{ "SButton", R"("Content": {"STextBlock": {"Text": "Old"}}, "Text": "Go")",
			Expect<SButton>([](SButton& Button) { EXPECT_EQ(static_cast<STextBlock&>(*Button.GetContent()).GetText().ToString().ToStd(), "Go"); }), {} },
		{ "SButton", R"("Content": {"SSpacer": {}}, "Text": "Go")",
			Expect<SButton>([](SButton& Button) { EXPECT_EQ(Button.GetContent()->GetTypeAsString().ToStd(), "SSpacer"); }), { NotHandled("Text", "SButton") } },
		{ "SHyperlink", R"("Text": "Docs")", nullptr, {} },
		{ "SRichTextBlock", R"("WrappingPolicy": "AllowPerCharacterWrapping", "Margin": [1, 2])",
			Expect<SRichTextBlock>([](SRichTextBlock& Text) {
				// A two-element margin [1, 2] means 1 on the left and right and 2 on the top and
				// bottom.
				EXPECT_EQ(Text.GetWrappingPolicy(), ETextWrappingPolicy::AllowPerCharacterWrapping);
				EXPECT_EQ(Text.GetMargin(), FMargin(1.0f, 2.0f));
			}), {} },
		{ "SRichTextBlock", R"("WrappingPolicy": "Sometimes")", nullptr,
			{ "Mimic Error: ParseTextWrappingPolicy Type Error, need String:  AllowPerCharacterWrapping/DefaultWrapping", NotHandled("WrappingPolicy", "SRichTextBlock") } },
		{ "STextBlock", R"("Margin": 3)", nullptr, { NotHandled("Margin", "STextBlock") } },
		{ "SSplitter", R"("Orientation": "Vertical")", Expect<SSplitter>([](SSplitter& Splitter) { EXPECT_EQ(Splitter.GetOrientation(), Orient_Vertical); }), {} },
		{ "SSlider", R"("Orientation": "Vertical")", Expect<SSlider>([](SSlider& Slider) { EXPECT_EQ(Slider.GetOrientation(), Orient_Vertical); }), {} },
		{ "SScrollBox", R"("Orientation": "Diagonal")", Expect<SScrollBox>([](SScrollBox& Box) { EXPECT_EQ(Box.GetOrientation(), Orient_Horizontal); }),
			{ "Mimic Error: ParseOrientation JsonValue Type Error, need String:  Horizontal or Vertical" } },
		{ "SSeparator", R"("Orientation": "Vertical", "Thickness": 4)", nullptr, {} },
		{ "STextBlock", R"("Orientation": "Vertical")", nullptr, { NotHandled("Orientation", "STextBlock") } },
		{ "SBox", R"("Thickness": 4)", nullptr, { NotHandled("Thickness", "SBox") } },
	};
	// Rows run in order, and each row builds its own tool.
	RunDecorateCases(Cases);
}

TEST(MimicDecorate, ButtonContentPaddingIsWidenedByTheHorizontalPaddingSetting)
{
	// The setting is added to the left and right of ContentPadding only. For [4, 2], setting 6
	// gives 4 + 6 = 10 on each side with 2 above and below; setting 0 leaves (4, 2); setting -3
	// gives 4 - 3 = 1.
	for (const auto& [Setting, Expected] : std::vector<std::pair<int32, FMargin>>{ { 6, FMargin(10.0f, 2.0f, 10.0f, 2.0f) }, { 0, FMargin(4.0f, 2.0f) }, { -3, FMargin(1.0f, 2.0f, 1.0f, 2.0f) } })
	{
		SCOPED_TRACE(Setting);
		// Scoped to one loop pass, so the key is removed before the next setting is written.
		FScopedButtonPadding Padding(Setting);
		RunDecorateCases({
			{ "SButton", R"("ContentPadding": [4, 2])", Expect<SButton>([Expected](SButton& Button) { EXPECT_EQ(Button.GetContentPadding(), Expected); }), {} },
		});
	}
	// This one lives to the end of the test, so both rows below build with setting 6.
	FScopedButtonPadding Padding(6);
	// The rejected "wide" parses as a zero margin, and adding 6 to the left and right gives (6, 0,
	// 6, 0).
	RunDecorateCases({
		// A value that is no margin leaves the zero margin, widened all the same.
		{ "SButton", R"("ContentPadding": "wide")", Expect<SButton>([](SButton& Button) { EXPECT_EQ(Button.GetContentPadding(), FMargin(6.0f, 0.0f, 6.0f, 0.0f)); }),
			{ "Mimic Error: ParseMargin JsonValue Type Error, Need(Number / Array)" } },
		{ "SBox", R"("ContentPadding": [4, 2])", nullptr, { NotHandled("ContentPadding", "SBox") } },
	});
}

TEST(MimicDecorate, AppearanceKeysByType)
{
	// Each style is resolved here through the same ParseWidgetStyle the builder uses, because the
	// rows compare style pointers, not style contents.
	const FTextBlockStyle* NormalText = nullptr;
	ASSERT_TRUE(ParseWidgetStyle(Json(R"({"Style": "FCoreStyle", "StyleName": "NormalText"})"), NormalText));
	const FEditableTextBoxStyle* TextBoxStyle = nullptr;
	ASSERT_TRUE(ParseWidgetStyle(Json(R"({"Style": "FAppStyle", "StyleName": "NormalEditableTextBox"})"), TextBoxStyle));
	const std::vector<FDecorateCase> Cases = {
		{ "SBox", R"("Padding": 8)", Expect<SBox>([](SBox& Box) { EXPECT_EQ(Box.GetPadding(), FMargin(8.0f)); }), {} },
		{ "SBox", R"("Padding": "wide")", Expect<SBox>([](SBox& Box) { EXPECT_EQ(Box.GetPadding(), FMargin(0.0f)); }),
			{ "Mimic Error: ParsePaddingValues JsonValue Type Error, Need(Number / Array)" } },
		{ "SHeader", R"("Padding": 8)", nullptr, { NotHandled("Padding", "SHeader") } },
		{ "SUniformGridPanel", R"("Padding": 8)", nullptr, { NotHandled("Padding", "SUniformGridPanel") } },
		{ "SButton", R"("ColorAndOpacity": [1, 0, 0], "ForegroundColor": [1, 0, 0, 1])",
			Expect<SButton>([](SButton& Button) {
				// A button's ColorAndOpacity is compared as a plain linear colour, while its
				// ForegroundColor is compared as a slate colour.
				EXPECT_EQ(Button.GetColorAndOpacity(), Red);
				EXPECT_EQ(Button.GetForegroundColor(), FSlateColor(Red));
			}), {} },
		{ "SDropTarget", R"("ColorAndOpacity": [1, 0, 0])", Expect<SCompoundWidget>([](SCompoundWidget& Target) { EXPECT_EQ(Target.GetColorAndOpacity(), Red); }), {} },
		{ "STextBlock", R"("ColorAndOpacity": [1, 0, 0])", Expect<STextBlock>([](STextBlock& Text) { EXPECT_EQ(Text.GetColorAndOpacity(), FSlateColor(Red)); }), {} },
		{ "SImage", R"("ColorAndOpacity": [1, 0, 0])", Expect<SImage>([](SImage& Image) { EXPECT_EQ(Image.GetColorAndOpacity(), FSlateColor(Red)); }), {} },
		{ "SEditableText", R"("ColorAndOpacity": [1, 0, 0])", Expect<SEditableText>([](SEditableText& Text) { EXPECT_EQ(Text.GetColorAndOpacity(), FSlateColor(Red)); }), {} },
		// A colour the parser rejects is applied as its failure colour.
		{ "STextBlock", R"("ColorAndOpacity": "red")", Expect<STextBlock>([](STextBlock& Text) { EXPECT_EQ(Text.GetColorAndOpacity(), FSlateColor(Magenta)); }),
			{ ColorTypeError } },
		{ "STextBlock", R"("ForegroundColor": [1, 0, 0])", nullptr, { NotHandled("ForegroundColor", "STextBlock") } },
		{ "STextBlock", R"("ShadowColorAndOpacity": "red")", nullptr, { ColorTypeError, NotHandled("ShadowColorAndOpacity", "STextBlock") } },
		{ "STextBlock", R"("ShadowOffset": [1, 2], "ShadowColorAndOpacity": [1, 0, 0])",
			Expect<STextBlock>([](STextBlock& Text) {
				// The two shadow keys are applied together in one row, and each is read back on
				// its own.
				EXPECT_EQ(Text.GetShadowOffset(), FVector2D(1.0, 2.0));
				EXPECT_EQ(Text.GetShadowColorAndOpacity(), Red);
			}), {} },
		{ "STextBlock", R"("TextStyle": {"Style": "FCoreStyle", "StyleName": "NormalText"})",
			Expect<STextBlock>([NormalText](STextBlock& Text) { EXPECT_EQ(Text.GetTextStyle(), NormalText); }), {} },
		{ "SEditableTextBox", R"("Style": {"Style": "FAppStyle", "StyleName": "NormalEditableTextBox"})",
			Expect<SEditableTextBox>([TextBoxStyle](SEditableTextBox& Box) { EXPECT_EQ(Box.GetStyle(), TextBoxStyle); }), {} },
		// Only the text boxes parse a "Style"; a button reports the key without reading it.
		{ "SButton", R"("Style": 5)", nullptr, { NotHandled("Style", "SButton") } },
		// The button's builder reads "TextStyle" first, then Decorate applies it again.
		{ "SButton", R"("TextStyle": 5)", nullptr,
			{ "Mimic Error: ParseWidgetStyle JsonValue Type Error, Need Object", "Mimic Warning: Parse Widget Style failed, no style was set.",
				"Mimic Error: ParseWidgetStyle JsonValue Type Error, Need Object", "Mimic Warning: Parse Widget Style failed, no style was set." } },
		{ "SRichTextBlock", R"("Justification": "Right")", Expect<SRichTextBlock>([](SRichTextBlock& Text) { EXPECT_EQ(Text.GetJustification(), ETextJustify::Right); }), {} },
		{ "SEditableTextBox", R"("Justification": "Center")", nullptr, {} },
		{ "SSearchBox", R"("HintText": "Find", "SelectAllTextWhenFocused": true)",
			Expect<SSearchBox>([](SSearchBox& Box) {
				EXPECT_EQ(Box.GetHintText().ToString().ToStd(), "Find");
				EXPECT_TRUE(Box.GetSelectAllTextWhenFocused());
			}), {} },
		{ "SSearchBox", R"("IsReadOnly": true)", nullptr, { NotHandled("IsReadOnly", "SSearchBox") } },
		{ "SMultiLineEditableText", R"("HintText": "h", "IsReadOnly": true, "SelectAllTextWhenFocused": true, "AutoWrapText": true)",
			Expect<SMultiLineEditableText>([](SMultiLineEditableText& Text) {
				EXPECT_EQ(Text.GetHintText().ToString().ToStd(), "h");
				EXPECT_TRUE(Text.IsTextReadOnly());
				EXPECT_TRUE(Text.GetSelectAllTextWhenFocused());
				EXPECT_TRUE(Text.GetAutoWrapText());
			}), {} },
		{ "SMultiLineEditableTextBox", R"("IsReadOnly": true, "SelectAllTextWhenFocused": true)",
			Expect<SMultiLineEditableTextBox>([](SMultiLineEditableTextBox& Box) { EXPECT_TRUE(Box.IsReadOnly()); }),
			{ "VadadiDO Error: not supported 4.24 SelectAllTextWhenFocused at SMultiLineEditableTextBox ", NotHandled("SelectAllTextWhenFocused", "SMultiLineEditableTextBox") } },
		{ "STextBlock", R"("autowraptext": true, "LineHeightPercentage": 2)",
			Expect<STextBlock>([](STextBlock& Text) { EXPECT_TRUE(Text.GetAutoWrapText()); EXPECT_EQ(Text.GetLineHeightPercentage(), 2.0f); }), {} },
		{ "SSpacer", R"("Size": [10, 20])", Expect<SSpacer>([](SSpacer& Spacer) { EXPECT_EQ(Spacer.GetSize(), FVector2D(10.0, 20.0)); }), {} },
		{ "SVerticalBox", R"("ToolTipText": "Tip", "Visibility": "Collapsed")",
			[](SWidget& Box) {
				// Checked through the SWidget base without a cast, since the tooltip text and
				// visibility are read from SWidget members.
				EXPECT_EQ(Box.GetToolTipText().ToString().ToStd(), "Tip");
				EXPECT_EQ(Box.GetVisibility(), EVisibility::Collapsed);
			}, {} },
		// A visibility that is no name changes nothing and draws no further warning.
		{ "STextBlock", R"("Visibility": "Invisible")", [](SWidget& Text) { EXPECT_EQ(Text.GetVisibility(), EVisibility::Visible); },
			{ "Mimic Error: ParseVisibility Type Error, need String:  Visible/Collapsed/Hidden/HitTestInvisible/SelfHitTestInvisible" } },
		{ "SUniformGridPanel", R"("MinDesiredSlotWidth": 30, "MinDesiredSlotHeight": 40, "SlotPadding": 2)",
			Expect<SUniformGridPanel>([](SUniformGridPanel& Panel) {
				// Each of the three keys is read back through its own getter, so one row covers
				// them all.
				EXPECT_EQ(Panel.GetMinDesiredSlotWidth(), 30.0f);
				EXPECT_EQ(Panel.GetMinDesiredSlotHeight(), 40.0f);
				EXPECT_EQ(Panel.GetSlotPadding(), FMargin(2.0f));
			}), {} },
		{ "SUniformWrapPanel", R"("MaxDesiredSlotWidth": 120, "MaxDesiredSlotHeight": 60, "SlotPadding": [4, 2])",
			Expect<SUniformWrapPanel>([](SUniformWrapPanel& Panel) {
				// The panel keeps a two-element slot padding [4, 2] as 4 horizontal and 2
				// vertical.
				EXPECT_EQ(Panel.GetMaxDesiredSlotWidth(), 120.0f);
				EXPECT_EQ(Panel.GetMaxDesiredSlotHeight(), 60.0f);
				EXPECT_EQ(Panel.GetSlotPadding(), FMargin(4.0f, 2.0f));
			}), {} },
		{ "SUniformGridPanel", R"("MaxDesiredSlotWidth": 120)", nullptr, { NotHandled("MaxDesiredSlotWidth", "SUniformGridPanel") } },
		// A slot padding on any other type is dropped without a word.
		{ "SVerticalBox", R"("SlotPadding": 4)", nullptr, {} },
		{ "SBorder", R"("BorderBackgroundColor": [0, 1, 0])",
			Expect<SBorder>([](SBorder& Border) { EXPECT_EQ(Border.GetBorderBackgroundColor(), FSlateColor(FLinearColor(0.0f, 1.0f, 0.0f, 1.0f))); }), {} },
		{ "SBox", R"("BorderBackgroundColor": [0, 1, 0])", nullptr, { NotHandled("BorderBackgroundColor", "SBox") } },
		// Keys that no block takes: the widget's own builder reads them, or nobody does.
		{ "SCheckBox", R"("IsChecked": true, "Padding": 3)", nullptr, {} },
		{ "SBox", R"("ItemHeight": 3)", nullptr, { NotHandled("ItemHeight", "SBox") } },
	};
	// Shares RunDecorateCases with the first test, so each row gets its own log capture and tool.
	RunDecorateCases(Cases);
}

TEST(MimicDecorate, TracesWithLogCreateWidget)
{
	FToolFiles Files;
	// Built before tracing is turned on and before the log capture starts, so the build's own
	// lines are left out of the expected list.
	const TSharedRef<SWidget> Separator = Files.Build(R"("SSeparator": {})").Content();
	// With tracing on, each Decorate call first logs "Decorate: <key>", and then either a "regard
	// as handled" line or the not-handled warning.
	FScopedLogCreateWidget Trace(true);
	FTestLogCapture Log;
	// Decorate is called directly with a key, a parsed JSON value and a path, and the path is what
	// the warning prints after the final "@".
	Decorate(Separator, TEXT("Orientation"), Json("\"Vertical\""), TEXT("/SSeparator"));
	Decorate(Separator, TEXT("Thickness"), Json("2"), TEXT("/SSeparator"));
	Decorate(Separator, TEXT("IsChecked"), Json("true"), TEXT("/SSeparator"));
	EXPECT_EQ(BuilderLines(Log), (std::vector<std::string>{
		"Mimic Log: Decorate: Orientation",
		"Mimic Log: Orientation: Orientation @ SSeparator regard as handled..",
		"Mimic Log: Decorate: Thickness",
		"Mimic Log: SSeparator: Thickness @ SSeparator regard as handled..",
		"Mimic Log: Decorate: IsChecked",
		"Mimic Warning: Decorate: IsChecked @ SSeparator not handled, @ /SSeparator",
	}));
}

// The lower-case "ssearchbox" passes, so names are compared without regard to case. Templated
// names, SBox and SComboButton are rejected.
TEST(MimicDecorate, CompoundWidgetTypesAreTheListedNamesInAnyCase)
{
	for (const TCHAR* Type : { TEXT("SScrollBox"), TEXT("SCheckBox"), TEXT("SColorPicker"), TEXT("SDropTarget"), TEXT("SThrobber"), TEXT("SBorder"),
			 TEXT("SHeaderRow"), TEXT("SSeparator"), TEXT("SButton"), TEXT("SHyperlink"), TEXT("SMultiLineEditableTextBox"), TEXT("SEditableTextBox"),
			 TEXT("ssearchbox") })
	{
		EXPECT_TRUE(IsCompoundWidgetType(Type)) << Type;
	}
	for (const TCHAR* Type : { TEXT("SSpinBox<NumericType>"), TEXT("SBreadcrumbTrail<FString>"), TEXT("SListView<TSharedPtr<FString>>"), TEXT("SBox"), TEXT("SComboButton") })
	{
		EXPECT_FALSE(IsCompoundWidgetType(Type)) << Type;
	}
}

// Each test gets a fresh Slate application and Python plugin, with the command history cleared so
// the counts start at zero.
class MimicOnTickTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		// Made before the plugin loads; TearDown shuts it down only after the plugin is unloaded.
		FSlateApplication::Create();
		ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
		// Without this, commands left over from earlier tests would show up in the history counts.
		FPythonScriptPlugin::ClearCommandHistory();
	}
	virtual void TearDown() override
	{
		// Unloaded before the application shuts down, the reverse of SetUp.
		FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
		FSlateApplication::Shutdown();
	}
};

// "OnTick" registers a per-frame timer on any widget; the key then ends as one that the widget
// type's own builder reads, so it never draws the "not handled" warning.
TEST_F(MimicOnTickTest, ACommandRunsOnEveryFrameWhileTheWindowLives)
{
	FToolFiles Files;
	FTestLogCapture Log;
	// The "j" raw-string delimiter lets the Python command hold quotes and parentheses. The root's
	// command counts its runs in a global, and the child's empty OnTick is expected to register no
	// timer.
	const FBuiltTool Tool = Files.Build(R"j("SVerticalBox": {"OnTick": "tick_count = globals().get('tick_count', 0) + 1", "Slots": [{"STextBlock": {"OnTick": "", "Aka": "Quiet"}}]})j");
	// Exactly one timer is on the root; the child adds none, which the next lines confirm.
	ASSERT_EQ(Tool.Content()->GetActiveTimers().Num(), 1);
	// A period of zero means the timer is due on every frame.
	EXPECT_EQ(Tool.Content()->GetActiveTimers()[0]->GetExecutionPeriod(), 0.0f);
	EXPECT_TRUE(Tool.Named(TEXT("Quiet"))->GetActiveTimers().IsEmpty());
	// The log stays empty because OnTick draws no "not handled" warning on either widget.
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{});

	// The host goes into a live window so that frames tick its widgets and their timers.
	TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow)[Tool.Host.ToSharedRef()]);
	FFrameDriver::AdvanceFrame(0.5);
	FFrameDriver::AdvanceFrame(0.25);
	// Two frames have run, so there are two commands, one per frame, whatever the frame deltas
	// were.
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 2);
	Window->RequestDestroyWindow();
	FFrameDriver::AdvanceFrame(0.25);
	FFrameDriver::AdvanceFrame(0.25);
	// Two more frames after the destroy request leave the count at 2, so no command ran once the
	// window was going away.
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 2);
}

TEST_F(MimicOnTickTest, TheHandlerWarnsOnlyWithLogOnTickWarningsAndAlwaysContinues)
{
	// Changing bLogOnTickWarnings on this object controls whether the handler warns.
	FToolsSettings Settings;
	FTestLogCapture Log;
	// The first call has warnings off and logs nothing, though it still runs the command.
	EXPECT_EQ(HandleWidgetTick(1.0, 0.25f, TEXT("pass")), EActiveTimerReturnType::Continue);
	Settings.bLogOnTickWarnings = true;
	// Only this call logs the warning, which prints its second argument, 0.5, as 0.500000.
	EXPECT_EQ(HandleWidgetTick(1.0, 0.5f, TEXT("pass")), EActiveTimerReturnType::Continue);
	// An empty command logs no warning and adds nothing to the history, which is why the history
	// ends with exactly two "pass" entries.
	EXPECT_EQ(HandleWidgetTick(1.0, 0.5f, TEXT("")), EActiveTimerReturnType::Continue);
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{ "Mimic Warning: Mimic tick: 0.500000, don't abuse it." });
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory(), (TArray<FString>{ TEXT("pass"), TEXT("pass") }));
}
