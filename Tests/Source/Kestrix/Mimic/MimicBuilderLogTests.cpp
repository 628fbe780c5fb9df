/*
 * Checks the trace lines the widget builder writes when LogCreateWidget is on. Each build call
 * logs its field name, the parent widget type and the JSON path so far, indented one tab for each
 * level. Slot handling then logs the attach step and any padding once the child is built. Tests
 * compare whole traces or only their tails, and check that the same build writes nothing with
 * tracing off.
 */
#include "MimicBuilderTestSupport.h"

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// With LogCreateWidget set, the lines a build of RootFields writes.
	std::vector<std::string> TracedBuild(const std::string& RootFields)
	{
		// Tracing is on only within this scope, and the capture below is made inside it.
		FScopedLogCreateWidget Trace(true);
		FToolFiles Files;
		const FString Path = Files.Write("{\"Root\": {" + RootFields + "}}");
		FTestLogCapture Log;
		// The built tool is dropped, and only its log lines are returned.
		BuildToolFile(Path);
		return BuilderLines(Log);
	}
}

TEST(MimicBuilderLog, APaddedTextInASlotTracesElevenLinesInBuildOrder)
{
	const std::string Example = R"("SVerticalBox": {"Slots": [{"Padding": 4, "STextBlock": {"Text": "Hi"}}]})";
	// The root call reports parent SBorder and path /. Padding is noted as handled by the slot
	// when read, but is applied only after AddSlot, as the last step.
	EXPECT_EQ(TracedBuild(Example), (std::vector<std::string>{
		"Mimic Log: Build call FieldName: SVerticalBox  parent: SBorder   : /",
		"Mimic Log: \tBuild call FieldName: Slots  parent: SVerticalBox   : /SVerticalBox",
		"Mimic Log: \tIsSlots: Slots",
		"Mimic Log: \t\tBuild call FieldName: Padding  parent: SVerticalBox   : /SVerticalBox/Slots_0",
		"Mimic Log: Decorate: Padding",
		"Mimic Log: Padding: Padding @ SVerticalBox handled In Add Slot..",
		"Mimic Log: \t\tBuild call FieldName: STextBlock  parent: SVerticalBox   : /SVerticalBox/Slots_0",
		"Mimic Log: \t\t\tBuild call FieldName: Text  parent: STextBlock   : /SVerticalBox/Slots_0/STextBlock",
		"Mimic Log: Decorate: Text",
		"Mimic Log: \tAddSlot: STextBlock -> SVerticalBox",
		"Mimic Log: \tApply padding 4.000000  ",
	}));

	FToolFiles Files;
	const FString Path = Files.Write("{\"Root\": {" + Example + "}}");
	// Without the scoped trace the same file builds without writing any builder lines.
	FTestLogCapture Quiet;
	BuildToolFile(Path);
	EXPECT_EQ(BuilderLines(Quiet), std::vector<std::string>{});
}

TEST(MimicBuilderLog, SlotAttributesUnderTheirPanels)
{
	struct FLogCase
	{
		const char* Panel;
		std::vector<std::string> Lines;
	};
	const std::string Element = R"({"AutoHeight": true, "Column_Row": [0, 0], "SSpacer": {}})";
	// SVerticalBox takes AutoHeight silently as its own attribute and SHorizontalBox warns that it
	// is not handled. SGridPanel warns and then adds a line naming the panel that uses it.
	for (const FLogCase& Case : std::vector<FLogCase>{
			 { "SVerticalBox", { "Mimic Log: InbornDecorate: AutoHeight @ SVerticalBox regard as handled.." } },
			 { "SHorizontalBox", { "Mimic Warning: Decorate: AutoHeight @ SHorizontalBox not handled, @ /SHorizontalBox/Slots_0" } },
			 { "SGridPanel", {
				 "Mimic Warning: Decorate: AutoHeight @ SGridPanel not handled, @ /SGridPanel/Slots_0",
				 "Mimic Warning: \t\"AutoHeight\" can be used in SVerticalBox or it's children, not SGridPanel",
			 } },
		 })
	{
		SCOPED_TRACE(Case.Panel);
		std::vector<std::string> Lines;
		for (const std::string& Line : TracedBuild(std::string("\"") + Case.Panel + "\": {\"FillColumn\": [], \"Slots\": [" + Element + "]}"))
		{
			// Only lines about AutoHeight are kept, so what the panels do with FillColumn and
			// Column_Row stays out of the comparison.
			if (Line.find("AutoHeight @") != std::string::npos || Line.find("\"AutoHeight\"") != std::string::npos) { Lines.push_back(Line); }
		}
		EXPECT_EQ(Lines, Case.Lines);
	}
}

// Only the end of each trace is compared: the attach step for each panel type, the cell for grids,
// padding where given, and an error for SBox.
TEST(MimicBuilderLog, AttachingToEachPanelTraces)
{
	struct FAttachCase
	{
		const char* Panel;
		const char* Element;
		std::vector<std::string> Tail;
	};
	for (const FAttachCase& Case : std::vector<FAttachCase>{
			 { "SGridPanel", R"({"Column_Row": [1, 2], "Padding": [1, 2], "SSpacer": {}})",
				 { "Mimic Log: \tAddSlot: SSpacer -> SGridPanel", "Mimic Log: \tApply padding 1.000000 2.000000", "Mimic Log: AttachWidget to Grid @ Col:1 Row:2 " } },
			 { "SUniformGridPanel", R"({"Column_Row": [3, 4], "SSpacer": {}})",
				 { "Mimic Log: \tAddSlot: SSpacer -> SUniformGridPanel", "Mimic Log: AttachWidget to UniromGrid @ Col:3 Row:4 " } },
			 { "SUniformWrapPanel", R"({"Padding": 2, "SSpacer": {}})", { "Mimic Log: \tAddSlot: SSpacer -> SUniformWrapPanel", "Mimic Log: AttachWidget to SUniformWrapPanel." } },
			 { "SHorizontalBox", R"({"Padding": [1, 2, 3, 4], "SSpacer": {}})",
				 { "Mimic Log: \tAddSlot: SSpacer -> SHorizontalBox", "Mimic Log: \tApply padding 1.000000 2.000000 3.000000 4.000000", "Mimic Log: Apply PaddingValues: 1.000000" } },
			 { "SOverlay", R"({"Padding": 5, "SSpacer": {}})",
				 { "Mimic Log: \tAddSlot: SSpacer -> SOverlay", "Mimic Log: \tApply padding 5.000000  ", "Mimic Log: Apply PaddingValues: 5.000000" } },
			 { "SBox", R"({"SSpacer": {}})", { "Mimic Log: \tAddSlot: SSpacer -> SBox", "Mimic Error: AddToSlot missed shot: SBox" } },
		 })
	{
		SCOPED_TRACE(Case.Panel);
		const std::vector<std::string> Lines = TracedBuild(std::string("\"") + Case.Panel + "\": {\"Slots\": [" + Case.Element + "]}");
		ASSERT_GE(Lines.size(), Case.Tail.size());
		// Taking the tail by subtracting its size is valid only because the assertion above stops
		// the case when the trace is shorter.
		EXPECT_EQ(std::vector<std::string>(Lines.end() - Case.Tail.size(), Lines.end()), Case.Tail);
	}
}

TEST(MimicBuilderLog, ContentTraces)
{
	// Content builds its one child and hands it to SetContent on the parent's type, with no slot
	// lines between.
	EXPECT_EQ(TracedBuild(R"("SBorder": {"Content": {"SSpacer": {}}})"), (std::vector<std::string>{
		"Mimic Log: Build call FieldName: SBorder  parent: SBorder   : /",
		"Mimic Log: \tBuild call FieldName: Content  parent: SBorder   : /SBorder",
		"Mimic Log: \t\tBuild call FieldName: SSpacer  parent: SBorder   : /SBorder/Content",
		"Mimic Log: SetContent On Type: SBorder ",
	}));
}
