/*
 * Table-driven tests of the Mimic enum parsers. Each parser reads one JSON value into an engine
 * enum, returns whether it succeeded and may log errors. ExpectCases feeds every case to a parser
 * through the shared Json helper, starting from a fixed initial output. It then compares the
 * return value, the written output and the captured log lines in order. Per parser, the cases show
 * which spellings are accepted, which value a failure leaves behind and which non-string kinds
 * pass silently.
 */
#include "Mimic/MimicParsers.h"
#include "MimicParserTestSupport.h"

using namespace MimicParserTest;

namespace
{
	// One parser call: the JSON text to parse, the value the parser must return, the enum value
	// the output must hold afterwards, and the exact log lines it must produce, in order.
	template <typename EnumType>
	struct TEnumCase
	{
		const char* Json;
		bool bResult;
		EnumType Expected;
		// Empty means the call must log nothing. A value of the wrong JSON kind first logs the
		// UsedAs line, then the parser's own error.
		std::vector<std::string> Lines;
	};

	// Runs every case on an output that starts as Initial.
	template <typename EnumType, typename ParserType>
	void ExpectCases(ParserType Parser, EnumType Initial, const std::vector<TEnumCase<EnumType>>& Cases)
	{
		for (const TEnumCase<EnumType>& Case : Cases)
		{
			SCOPED_TRACE(Case.Json);
			// The output is reset for every case. An expected value equal to Initial means the
			// parser left the output alone, and any other value means it wrote one. Each test
			// picks an Initial that differs from its failure value so the two can be told apart.
			EnumType Output = Initial;
			// A fresh capture per case keeps one case's lines out of the next case's comparison.
			FTestLogCapture Log;
			EXPECT_EQ(Parser(Json(Case.Json), Output), Case.bResult);
			EXPECT_TRUE(Output == Case.Expected);
			EXPECT_EQ(Lines(Log), Case.Lines);
		}
	}

	// Expected error lines are compared character for character, including the doubled space after
	// the colon and the parser names exactly as logged.
	const std::string HAlignError = "Mimic Error: ParseOrientation ParseHAlign Type Error, need String:  Fill/Left/Center/Right";
	const std::string VAlignError = "Mimic Error: ParseVAlign Type Error, need String:  Fill/Top/Center/Bottom";
	const std::string OrientationError = "Mimic Error: ParseOrientation JsonValue Type Error, need String:  Horizontal or Vertical";
	const std::string ResizeModeError = "Mimic Error: ResizeMode Type Error, need String:  FixedPosition/FixedSize/Fill";
	const std::string WrappingError = "Mimic Error: ParseTextWrappingPolicy Type Error, need String:  AllowPerCharacterWrapping/DefaultWrapping";
	const std::string VisibilityError = "Mimic Error: ParseVisibility Type Error, need String:  Visible/Collapsed/Hidden/HitTestInvisible/SelfHitTestInvisible";
	const std::string FillTypeError = "Mimic Error: ParseBarFillType Type Error, need String:  LeftToRight/RightToLeft/FillFromCenter/TopToBottom/BottomToTop/UseMaterial";
}

TEST(MimicEnumParsers, HAlignReadsNamesOfAnyCaseAndFallsBackToFill)
{
	// Names match in any case, with or without the HAlign_ prefix, but a near spelling, a trailing
	// space or an empty string fails. Every failure writes HAlign_Fill over the initial
	// HAlign_Right. Numbers and booleans log only the parser error, while an array or null first
	// logs the UsedAs line.
	ExpectCases<EHorizontalAlignment>(ParseHAlign, HAlign_Right, {
		{ R"("center")", true, HAlign_Center, {} },
		{ R"("CENTER")", true, HAlign_Center, {} },
		{ R"("HAlign_Center")", true, HAlign_Center, {} },
		{ R"("Left")", true, HAlign_Left, {} },
		{ R"("halign_left")", true, HAlign_Left, {} },
		{ R"("Right")", true, HAlign_Right, {} },
		{ R"("Fill")", true, HAlign_Fill, {} },
		{ R"("HAlign_Fill")", true, HAlign_Fill, {} },
		{ R"("Centre")", false, HAlign_Fill, { HAlignError } },
		{ R"("Center ")", false, HAlign_Fill, { HAlignError } },
		{ R"("")", false, HAlign_Fill, { HAlignError } },
		{ R"(2)", false, HAlign_Fill, { HAlignError } },
		{ R"(true)", false, HAlign_Fill, { HAlignError } },
		{ R"(["Center"])", false, HAlign_Fill, { UsedAs("Array", "String"), HAlignError } },
		{ R"(null)", false, HAlign_Fill, { UsedAs("Null", "String"), HAlignError } },
	});
}

TEST(MimicEnumParsers, VAlignTakesBothFillSpellingsAndRejectsHorizontalNames)
{
	// Both VHAlign_Fill and VAlign_Fill give VAlign_Fill. Horizontal names such as Left or
	// HAlign_Fill are rejected, and failures write VAlign_Fill over the initial VAlign_Bottom.
	ExpectCases<EVerticalAlignment>(ParseVAlign, VAlign_Bottom, {
		{ R"("VHAlign_Fill")", true, VAlign_Fill, {} },
		{ R"("VAlign_Fill")", true, VAlign_Fill, {} },
		{ R"("fill")", true, VAlign_Fill, {} },
		{ R"("Top")", true, VAlign_Top, {} },
		{ R"("VAlign_Top")", true, VAlign_Top, {} },
		{ R"("center")", true, VAlign_Center, {} },
		{ R"("VALIGN_CENTER")", true, VAlign_Center, {} },
		{ R"("Bottom")", true, VAlign_Bottom, {} },
		{ R"("Left")", false, VAlign_Fill, { VAlignError } },
		{ R"("HAlign_Fill")", false, VAlign_Fill, { VAlignError } },
		{ R"({})", false, VAlign_Fill, { UsedAs("Object", "String"), VAlignError } },
	});
}

TEST(MimicEnumParsers, OrientationIsVerticalWheneverTheTextSaysVertical)
{
	// Any text containing vertical in any case gives Orient_Vertical, as NotVertical and
	// xxVERTICALxx show, while horizontal must match exactly. Failures write Orient_Horizontal.
	ExpectCases<EOrientation>(ParseOrientation, Orient_Vertical, {
		{ R"("Horizontal")", true, Orient_Horizontal, {} },
		{ R"("orient_horizontal")", true, Orient_Horizontal, {} },
		{ R"("Vertical")", true, Orient_Vertical, {} },
		{ R"("orient_vertical")", true, Orient_Vertical, {} },
		{ R"("NotVertical")", true, Orient_Vertical, {} },
		{ R"("xxVERTICALxx")", true, Orient_Vertical, {} },
		{ R"("Horizontal ")", false, Orient_Horizontal, { OrientationError } },
		{ R"("")", false, Orient_Horizontal, { OrientationError } },
		{ R"(1)", false, Orient_Horizontal, { OrientationError } },
		{ R"([])", false, Orient_Horizontal, { UsedAs("Array", "String"), OrientationError } },
	});
}

TEST(MimicEnumParsers, JustificationIsLeftForAnyOtherTextAndFailsWithoutText)
{
	// Unknown text such as Middle, and numbers or booleans, succeed as Left. Arrays, objects and
	// null fail, still set Left and log nothing.
	ExpectCases<ETextJustify::Type>(ParseJustification, ETextJustify::Right, {
		{ R"("Left")", true, ETextJustify::Left, {} },
		{ R"("Middle")", true, ETextJustify::Left, {} },
		{ R"("center")", true, ETextJustify::Center, {} },
		{ R"("RIGHT")", true, ETextJustify::Right, {} },
		{ R"(2)", true, ETextJustify::Left, {} },
		{ R"(true)", true, ETextJustify::Left, {} },
		{ R"(["Right"])", false, ETextJustify::Left, {} },
		{ R"({})", false, ETextJustify::Left, {} },
		{ R"(null)", false, ETextJustify::Left, {} },
	});
}

TEST(MimicEnumParsers, ResizeModeAcceptsOtherKindsSilently)
{
	// Only an unknown string fails and logs, while a number or array succeeds without a log. Both
	// paths set FixedPosition, not the initial Fill.
	ExpectCases<ESplitterResizeMode::Type>(ParseResizeMode, ESplitterResizeMode::Fill, {
		{ R"("FixedPosition")", true, ESplitterResizeMode::FixedPosition, {} },
		{ R"("fixedsize")", true, ESplitterResizeMode::FixedSize, {} },
		{ R"("Fill")", true, ESplitterResizeMode::Fill, {} },
		{ R"("Stretch")", false, ESplitterResizeMode::FixedPosition, { ResizeModeError } },
		{ R"(3)", true, ESplitterResizeMode::FixedPosition, {} },
		{ R"([])", true, ESplitterResizeMode::FixedPosition, {} },
	});
}

TEST(MimicEnumParsers, WrappingPolicyAcceptsOtherKindsSilently)
{
	// Shortened names such as percharacter and Default are accepted. A failing string logs and
	// kinds like 5 or null succeed silently, but both leave DefaultWrapping.
	ExpectCases<ETextWrappingPolicy>(ParseTextWrappingPolicy, ETextWrappingPolicy::AllowPerCharacterWrapping, {
		{ R"("AllowPerCharacterWrapping")", true, ETextWrappingPolicy::AllowPerCharacterWrapping, {} },
		{ R"("percharacter")", true, ETextWrappingPolicy::AllowPerCharacterWrapping, {} },
		{ R"("DefaultWrapping")", true, ETextWrappingPolicy::DefaultWrapping, {} },
		{ R"("Default")", true, ETextWrappingPolicy::DefaultWrapping, {} },
		{ R"("Wrap")", false, ETextWrappingPolicy::DefaultWrapping, { WrappingError } },
		{ R"(5)", true, ETextWrappingPolicy::DefaultWrapping, {} },
		{ R"(null)", true, ETextWrappingPolicy::DefaultWrapping, {} },
	});
}

TEST(MimicEnumParsers, VisibilityCopiesTheEngineConstants)
{
	// Here a number fails with the error line, unlike in ResizeMode and wrapping. Failures write
	// Visible over the initial Collapsed.
	ExpectCases<EVisibility>(ParseVisibility, EVisibility::Collapsed, {
		{ R"("Visible")", true, EVisibility::Visible, {} },
		{ R"("collapsed")", true, EVisibility::Collapsed, {} },
		{ R"("Hidden")", true, EVisibility::Hidden, {} },
		{ R"("HitTestInvisible")", true, EVisibility::HitTestInvisible, {} },
		{ R"("selfhittestinvisible")", true, EVisibility::SelfHitTestInvisible, {} },
		{ R"("Invisible")", false, EVisibility::Visible, { VisibilityError } },
		{ R"(1)", false, EVisibility::Visible, { VisibilityError } },
	});
}

TEST(MimicEnumParsers, BarFillTypeLeavesTheOutputAloneUnlessANameMatches)
{
	// The initial FillFromCenterVertical is not an accepted name, so each case expecting it shows
	// the output untouched. That holds for an unknown string, which fails and logs, and for
	// numbers or objects, which succeed silently.
	ExpectCases<EProgressBarFillType::Type>(ParseBarFillType, EProgressBarFillType::FillFromCenterVertical, {
		{ R"("LeftToRight")", true, EProgressBarFillType::LeftToRight, {} },
		{ R"("righttoleft")", true, EProgressBarFillType::RightToLeft, {} },
		{ R"("FillFromCenter")", true, EProgressBarFillType::FillFromCenter, {} },
		{ R"("TopToBottom")", true, EProgressBarFillType::TopToBottom, {} },
		{ R"("BottomToTop")", true, EProgressBarFillType::BottomToTop, {} },
		{ R"("FillFromCenterHorizontal")", false, EProgressBarFillType::FillFromCenterVertical, { FillTypeError } },
		{ R"(3)", true, EProgressBarFillType::FillFromCenterVertical, {} },
		{ R"({"a": 1})", true, EProgressBarFillType::FillFromCenterVertical, {} },
	});
	// Pins the integer values of the two vertical fill types; this fails if the enum's order
	// changes.
	EXPECT_EQ((int)EProgressBarFillType::TopToBottom, 5);
	EXPECT_EQ((int)EProgressBarFillType::BottomToTop, 6);
}
