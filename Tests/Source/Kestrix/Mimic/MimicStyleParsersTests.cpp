/*
 * Tests the JSON style parsers: ParseFontInfo, ParseStyleBrush and ParseWidgetStyle<T>. Each reads
 * an object whose "Style" names a style set, matched in any case, and whose other field names an
 * entry that is then looked up in the application style. Each case builds its JSON with the
 * support helpers, captures the log, and checks the return value, the output and the exact plug-in
 * and JSON-library log lines in order. A failed font falls back to Italic 12 on the default font,
 * a failed brush to NoBorder, and a failed widget style leaves the output pointer as it was.
 */
#include "Mimic/MimicParsers.h"
#include "MimicParserTestSupport.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateTypes.h"

using namespace MimicParserTest;

namespace
{
	// Closing lines of every failed font parse and every failed brush parse.
	const std::string DefaultFontUsed = "Mimic Warning: ParseFontInfo Default Font used";
	const std::string DefaultImageUsed = "Mimic Warning: Parse Image Brush failed, Default Image was used.";

	struct FFontCase
	{
		const char* Json;
		bool bResult;
		const char* Typeface;
		int32 Size;
		std::vector<std::string> Lines;
	};
}

TEST(MimicStyleParsers, FontInfoReadsStyleSetNameAndSizeSuffix)
{
	// A trailing number after the last dot is the size and the rest is looked up; with no size a
	// font keeps its style's own size, 9 for NormalFont; DefaultFont.Bold.14 takes the face
	// between the dots; failures give the Italic 12 fallback and end with the default-font line.
	const std::vector<FFontCase> Cases = {
		// The application style's font, with the size of the suffix.
		{ R"({"Style": "FAppStyle", "StyleName": "NormalFont.12"})", true, "Regular", 12, {} },
		{ R"({"Style": "FEditorStyle", "StyleName": "NormalFont"})", true, "Regular", 9, {} },
		{ R"({"Style": "fappstyle", "StyleName": "BoldFont.20"})", true, "Bold", 20, {} },
		// The engine's default font: face between the first and last dot, else Regular.
		{ R"({"Style": "fcorestyle", "StyleName": "DefaultFont.Bold.14"})", true, "Bold", 14, {} },
		{ R"({"Style": "FCoreStyle", "StyleName": "DefaultFont.16"})", true, "Regular", 16, {} },
		{ R"({"Style": "FCoreStyle", "StyleName": "defaultfont.BoldItalic.8"})", true, "BoldItalic", 8, {} },
		// Without a size the default font takes the regular text size.
		{ R"({"Style": "FCoreStyle", "StyleName": "DefaultFont.Bold"})", true, "Regular", 9, {} },
		{ R"({"Style": "FCoreStyle", "StyleName": "DefaultFont"})", true, "Regular", 9, {} },
		// Other names under FCoreStyle go to the application style.
		{ R"({"Style": "FCoreStyle", "StyleName": "SmallFont.11"})", true, "Regular", 11, {} },
		// "-1" is no size, so the whole name is looked up; the style's missing-font default follows.
		{ R"({"Style": "FAppStyle", "StyleName": "NormalFont.-1"})", true, "Regular", 10, {} },
		{ R"({"Style": "FSlateStyle", "StyleName": "NormalFont"})", false, "Italic", 12,
			{ "Mimic Warning: Style: FSlateStyle Not Support yet", DefaultFontUsed } },
		{ R"({"Style": 5, "StyleName": "NormalFont"})", false, "Italic", 12,
			{ "Mimic Warning: Style: 5 Not Support yet", DefaultFontUsed } },
		{ R"({"Style": "FAppStyle"})", false, "Italic", 12, { DefaultFontUsed } },
		{ R"({"Style": "FAppStyle", "StyleName": []})", false, "Italic", 12, { DefaultFontUsed } },
		{ R"("NormalFont")", false, "Italic", 12, { "Mimic Error: ParseFontInfo JsonValue Type Error, Need Object", DefaultFontUsed } },
		{ R"([1])", false, "Italic", 12, { "Mimic Error: ParseFontInfo JsonValue Type Error, Need Object", DefaultFontUsed } },
	};
	for (const FFontCase& Case : Cases)
	{
		// Labels any failure with the case's JSON.
		SCOPED_TRACE(Case.Json);
		// A fresh font and log for each case keep one case's output and lines out of the next.
		FSlateFontInfo Font;
		FTestLogCapture Log;
		EXPECT_EQ(ParseFontInfo(Json(Case.Json), Font), Case.bResult);
		EXPECT_EQ(Font.TypefaceFontName, FName(Case.Typeface));
		EXPECT_EQ(Font.Size, Case.Size);
		// Success or failure, the composite font stays the engine default.
		EXPECT_EQ(Font.CompositeFont.Get(), FCoreStyle::GetDefaultFont().Get());
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

// The trace line comes first and prints both fields as read; without the flag the two warning
// lines still appear.
TEST(MimicStyleParsers, FontInfoTracesOnlyWithLogCreateWidget)
{
	const TSharedPtr<FJsonValue> Value = Json(R"({"Style": "FSlateStyle", "StyleName": "NormalFont.12"})");
	FSlateFontInfo Font;
	{
		// Each block sets the flag only for the life of its own settings object.
		FScopedLogCreateWidget Flag(true);
		FTestLogCapture Log;
		ParseFontInfo(Value, Font);
		EXPECT_EQ(Lines(Log), (std::vector<std::string>{ "Mimic Log: ParseFontInfo Style FSlateStyle, FontStyle: NormalFont.12",
			"Mimic Warning: Style: FSlateStyle Not Support yet", DefaultFontUsed }));
	}
	{
		FScopedLogCreateWidget Flag(false);
		FTestLogCapture Log;
		ParseFontInfo(Value, Font);
		// Just the unsupported-style warning and the default-font line.
		EXPECT_EQ(Lines(Log).size(), 2u);
	}
}

TEST(MimicStyleParsers, StyleBrushTakesApplicationStyleBrushesElseNoBorder)
{
	const FSlateBrush* const NoBorder = FAppStyle::Get().GetBrush(TEXT("NoBorder"));
	const FSlateBrush* const GroupBorder = FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder"));
	// Input JSON, expected return value, brush pointer and log lines.
	struct FCase { const char* Json; bool bResult; const FSlateBrush* Expected; std::vector<std::string> Lines; };
	// All three supported set names reach the application style in any case; an unknown brush name
	// is still a success and gives that style's default brush; a missing "Style" reports the
	// object type error, a missing "Brush" reports only the default-image line.
	const std::vector<FCase> Cases = {
		{ R"({"Style": "fappstyle", "Brush": "ToolPanel.GroupBorder"})", true, GroupBorder, {} },
		{ R"({"Style": "FCoreStyle", "Brush": "ToolPanel.GroupBorder"})", true, GroupBorder, {} },
		{ R"({"Style": "FEDITORSTYLE", "Brush": "ToolPanel.GroupBorder"})", true, GroupBorder, {} },
		{ R"({"Style": "FAppStyle", "Brush": "NoSuchBrush"})", true, FAppStyle::Get().GetDefaultBrush(), {} },
		{ R"({"Brush": "WhiteBrush"})", false, NoBorder,
			{ "Mimic Error: ParseStyleBrush JsonValue Type Error, Need Object", DefaultImageUsed } },
		{ R"({"Style": "FAppStyle"})", false, NoBorder, { DefaultImageUsed } },
		{ R"({"Style": "MimicStyle", "Brush": "Mimic"})", false, NoBorder,
			{ "Mimic Warning: Style: MimicStyle Not Support yet. Supperted Style: FEditorStyle, FCoreStyle and FAppStyle.", DefaultImageUsed } },
		{ R"("NoBorder")", false, NoBorder,
			{ "LogJson Error: Json Value of type 'String' used as a 'Object'.", "Mimic Error: ParseStyleBrush JsonValue Type Error, Need Object", DefaultImageUsed } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		// Starts null so the checked pointer can only come from the parser.
		const FSlateBrush* Brush = nullptr;
		FTestLogCapture Log;
		EXPECT_EQ(ParseStyleBrush(Json(Case.Json), Brush), Case.bResult);
		EXPECT_EQ(Brush, Case.Expected);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

namespace
{
	// Checks one named widget style through every accepted spelling of the set name.
	template <typename WidgetStyleType>
	void ExpectNamedStyle(const char* StyleName)
	{
		const WidgetStyleType* Expected = &FAppStyle::Get().GetWidgetStyle<WidgetStyleType>(StyleName);
		// The named style must differ from the type default, so a match shows a real lookup and
		// not a fallback.
		EXPECT_NE(Expected, &WidgetStyleType::GetDefault()) << StyleName;
		for (const char* SetName : { "FAppStyle", "fappstyle", "FAPPSTYLE", "FEditorStyle", "FCoreStyle" })
		{
			// An extra field is added to show unknown fields are ignored without a log line.
			const std::string Text = std::string(R"({"Style": ")") + SetName + R"(", "StyleName": ")" + StyleName + R"(", "Extra": 1})";
			const WidgetStyleType* Style = nullptr;
			FTestLogCapture Log;
			EXPECT_TRUE(ParseWidgetStyle<WidgetStyleType>(Json(Text.c_str()), Style)) << Text;
			EXPECT_EQ(Style, Expected) << Text;
			EXPECT_TRUE(Lines(Log).empty()) << Text;
		}
	}
}

TEST(MimicStyleParsers, WidgetStyleFindsEachTypeInTheApplicationStyle)
{
	ExpectNamedStyle<FButtonStyle>("Button");
	ExpectNamedStyle<FCheckBoxStyle>("Checkbox");
	ExpectNamedStyle<FComboButtonStyle>("ComboButton");
	ExpectNamedStyle<FEditableTextBoxStyle>("NormalEditableTextBox");
	ExpectNamedStyle<FHyperlinkStyle>("Hyperlink");
	ExpectNamedStyle<FTextBlockStyle>("NormalText");
}

TEST(MimicStyleParsers, WidgetStyleFailuresLeaveTheOutputAlone)
{
	// Each failure must leave the output pointing at this object.
	const FTextBlockStyle Previous;
	// Every failure closes with the line that says no style was set.
	const char* Failed = "Mimic Warning: Parse Widget Style failed, no style was set.";
	struct FCase { const char* Json; bool bResult; std::vector<std::string> Lines; };
	const std::vector<FCase> Cases = {
		{ R"({"Style": "MimicStyle", "StyleName": "NormalText"})", false, { "Mimic Warning: Style: MimicStyle Not Support yet", Failed } },
		{ R"({"Style": "", "StyleName": "NormalText"})", false, { "Mimic Warning: Style:  Not Support yet", Failed } },
		{ R"({"Style": "FAppStyle"})", false, { Failed } },
		{ R"({"StyleName": "NormalText"})", false, { Failed } },
		{ R"("NormalText")", false, { "Mimic Error: ParseWidgetStyle JsonValue Type Error, Need Object", Failed } },
		{ R"(["FAppStyle", "NormalText"])", false, { "Mimic Error: ParseWidgetStyle JsonValue Type Error, Need Object", Failed } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		const FTextBlockStyle* Style = &Previous;
		FTestLogCapture Log;
		EXPECT_EQ(ParseWidgetStyle<FTextBlockStyle>(Json(Case.Json), Style), Case.bResult);
		EXPECT_EQ(Style, &Previous);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST(MimicStyleParsers, WidgetStyleOfAnUnknownNameIsTheTypeDefault)
{
	// An empty name and an unknown name both succeed and give the type default.
	for (const char* Text : { R"({"Style": "FAppStyle", "StyleName": ""})", R"({"Style": "FAppStyle", "StyleName": "NoSuchStyle"})" })
	{
		const FHyperlinkStyle* Style = nullptr;
		FTestLogCapture Log;
		EXPECT_TRUE(ParseWidgetStyle<FHyperlinkStyle>(Json(Text), Style)) << Text;
		EXPECT_EQ(Style, &FHyperlinkStyle::GetDefault()) << Text;
		EXPECT_TRUE(Lines(Log).empty()) << Text;
		// The only line is the one the engine's style lookup writes itself, which Lines leaves
		// out.
		EXPECT_EQ(Log.CountInCategory(TEXT("LogSlateStyle")), 1) << Text;
	}
}

TEST(MimicStyleParsers, WidgetStyleTracesBeforeCheckingTheSetName)
{
	FScopedLogCreateWidget Flag(true);
	FTestLogCapture Log;
	const FButtonStyle* Style = nullptr;
	EXPECT_FALSE(ParseWidgetStyle<FButtonStyle>(Json(R"({"Style": "MimicStyle", "StyleName": "Button"})"), Style));
	// The trace line is written before the set name is checked, and calls the name "FontStyle"
	// here as well.
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{ "Mimic Log: ParseWidgetStyle Style MimicStyle, FontStyle: Button",
		"Mimic Warning: Style: MimicStyle Not Support yet", "Mimic Warning: Parse Widget Style failed, no style was set." }));
}
