// The data object's scroll and breadcrumb functions on a tool window built from a fixture file.
#include "MimicBuilderTestSupport.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include <functional>

using namespace MimicBuilderTest;
using namespace MimicParserTest;

namespace
{
	// Each test gets a fresh tool window built from the ScrollAndCrumbs fixture. The accessors
	// fetch the fixture's widgets by their Aka names, so those names and widget types must stay in
	// the fixture.
	class MimicDataScrollAndCrumbs : public ::testing::Test
	{
	protected:
		MimicDataScrollAndCrumbs()
			: Tool(BuildToolFile(FString(KESTRIX_FIXTURES_DIR) / TEXT("MimicData/ScrollAndCrumbs.json")))
		{
		}

		// Dereferences the data object without a check, so the fixture must always produce one.
		UMimicData& Data() const { return *Tool.Data; }
		// The typed accessors cast the named widget to the given type. Reads below go straight to
		// the widget, and the function under test goes through the data object, so the two paths
		// can be compared.
		SScrollBox& Scroller() const { return Tool.As<SScrollBox>(TEXT("Scroller")); }
		SMultiLineEditableTextBox& NotesBox() const { return Tool.As<SMultiLineEditableTextBox>(TEXT("NotesBox")); }
		SBreadcrumbTrail<FString>& Path() const { return Tool.As<SBreadcrumbTrail<FString>>(TEXT("Path")); }

		// Every accessor and every Data() call reads through this one built tool.
		FBuiltTool Tool;
	};

	// Gives the form a capture reports for a Log-verbosity line in the VadadiDO category. For
	// example, LogLine("x") gives "VadadiDO Log: x".
	std::string LogLine(const std::string& Text)
	{
		return "VadadiDO Log: " + Text;
	}
}

TEST_F(MimicDataScrollAndCrumbs, ScrollToMovesTheTextBoxToALocationOrToTheEnd)
{
	struct FCase
	{
		int32 LineIndex;
		int32 Offset;
		FTextLocation Expected;
	};
	// Three lines, the last one "third" of five characters.
	const FCase Cases[] = {
		{ 0, 0, FTextLocation(0, 0) },
		{ 1, 3, FTextLocation(1, 3) },
		{ -1, 2, FTextLocation(2, 5) },
		{ -7, 0, FTextLocation(2, 5) },
	};
	// The lines are indexed 0 to 2. The last line is 5 characters long, so the end location is (2,
	// 5).
	NotesBox().SetText(FText::FromString(TEXT("first\nsecond line\nthird")));
	for (const FCase& Case : Cases)
	{
		// Resets to (1,1) before each case. No expected location is (1,1), so a ScrollTo that did
		// nothing would fail the check.
		NotesBox().ScrollTo(FTextLocation(1, 1));
		EXPECT_TRUE(Data().ScrollTo(TEXT("NotesBox"), Case.LineIndex, Case.Offset));
		EXPECT_EQ(NotesBox().GetEditableText()->GetScrollLocation(), Case.Expected) << Case.LineIndex << "," << Case.Offset;
	}
	NotesBox().ScrollTo(FTextLocation(1, 1));
	// The lowercase name still resolves, so the lookup ignores case. With no line or offset given,
	// ScrollTo goes to (0, 0).
	EXPECT_TRUE(Data().ScrollTo(TEXT("notesbox")));
	EXPECT_EQ(NotesBox().GetEditableText()->GetScrollLocation(), FTextLocation(0, 0)) << "the defaults scroll to the start";
}

// The expected numbers fit a content length of 100. ViewFraction is 50/100 = 0.5,
// ViewOffsetFraction is 20/100 = 0.2, and ScrollOffsetOfEnd is 100 - 50 = 50.
TEST_F(MimicDataScrollAndCrumbs, ScrollBoxOffsetIsSetAndReadAsFourQuantities)
{
	Scroller().SetViewportSize(50.0f);
	EXPECT_TRUE(Data().SetScrollBoxOffset(TEXT("Scroller"), 20.0f));
	EXPECT_FLOAT_EQ(Scroller().GetScrollOffset(), 20.0f);

	// The capture opens after the set, so the one expected line comes from the read alone.
	FTestLogCapture Log;
	const TMap<FString, float> Offsets = Data().GetScrollBoxOffsets(TEXT("Scroller"));
	// Asserts the count first. FindRef gives 0 for an absent key, which could hide a missing
	// entry.
	ASSERT_EQ(Offsets.Num(), 4);
	EXPECT_FLOAT_EQ(Offsets.FindRef(TEXT("Offset")), 20.0f);
	EXPECT_FLOAT_EQ(Offsets.FindRef(TEXT("ViewFraction")), 0.5f);
	EXPECT_FLOAT_EQ(Offsets.FindRef(TEXT("ViewOffsetFraction")), 0.2f);
	EXPECT_FLOAT_EQ(Offsets.FindRef(TEXT("ScrollOffsetOfEnd")), 50.0f);
	// All four values are logged in one line, each with six decimals.
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ LogLine("LogScrollBox: offset 20.000000, viewFraction: 0.500000, viewOffsetFraction: 0.200000, ScrollOffsetOfEnd: 50.000000") });
}

TEST_F(MimicDataScrollAndCrumbs, ScrollFunctionsOnAMissingNameOrAnotherTypeChangeNothingAndSaySo)
{
	struct FCase
	{
		const char* Label;
		// Each call is reduced to a bool, so one table holds functions with different return
		// types.
		std::function<bool(UMimicData&)> Call;
		std::string ExpectedLine;
	};
	// Adapts the map-returning getter: a non-empty map counts as success, and the empty map
	// returned on failure counts as false.
	const auto Offsets = [](const TCHAR* AkaName) { return [AkaName](UMimicData& Object) { return Object.GetScrollBoxOffsets(AkaName).Num() > 0; }; };
	const FCase Cases[] = {
		{ "ScrollTo, missing", [](UMimicData& Object) { return Object.ScrollTo(TEXT("Nothing"), 1, 1); }, "'ScrollTo failed', can't find Widget: Nothing" },
		{ "ScrollTo, scroll box", [](UMimicData& Object) { return Object.ScrollTo(TEXT("Scroller"), -1); }, "'ScrollTo failed', Widget is not a SMultiLineEditableTextBox: SScrollBox" },
		{ "SetScrollBoxOffset, missing", [](UMimicData& Object) { return Object.SetScrollBoxOffset(TEXT("Nothing"), 5.0f); }, "SetScrollBoxOffset--- failed, can't find Widget: Nothing" },
		{ "SetScrollBoxOffset, text box", [](UMimicData& Object) { return Object.SetScrollBoxOffset(TEXT("NotesBox"), 5.0f); }, "'SetScrollBoxOffset failed', Widget is not a SScrollBox: SMultiLineEditableTextBox" },
		{ "GetScrollBoxOffsets, missing", Offsets(TEXT("Nothing")), "GetScrollBoxOffsets failed, can't find Widget: Nothing" },
		{ "GetScrollBoxOffsets, text block", Offsets(TEXT("Title")), "'GetScrollBoxOffsets failed', Widget is not a SScrollBox: STextBlock" },
	};
	// Two lines of text give the box somewhere to move. The final check then shows that no failed
	// call scrolled it.
	NotesBox().SetText(FText::FromString(TEXT("one\ntwo")));
	for (const FCase& Case : Cases)
	{
		// A fresh capture per case, so each call must log exactly one line.
		FTestLogCapture Log;
		EXPECT_FALSE(Case.Call(Data())) << Case.Label;
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ LogLine(Case.ExpectedLine) }) << Case.Label;
	}
	// After every failed call, both widgets are still at their starting positions.
	EXPECT_FLOAT_EQ(Scroller().GetScrollOffset(), 0.0f);
	EXPECT_EQ(NotesBox().GetEditableText()->GetScrollLocation(), FTextLocation(0, 0));
}

// Crumbs are pushed as display text plus data, and popping returns the data, newest first. Popping
// an empty trail returns an empty string and logs nothing.
TEST_F(MimicDataScrollAndCrumbs, CrumbsArePushedCountedAndPoppedLastFirst)
{
	EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Path")), 0);
	Data().PushBreadcrumb_String(TEXT("Path"), TEXT("Content"), TEXT("/Game"));
	Data().PushBreadcrumb_String(TEXT("path"), TEXT("Maps"), TEXT("/Game/Maps"));
	EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Path")), 2);
	// Index 1 is the second crumb pushed. Its display text comes from the argument after the name.
	EXPECT_EQ(Path().GetCrumbText(1).ToString().ToStd(), "Maps");

	EXPECT_EQ(Data().PopBreadcrumb_String(TEXT("Path")).ToStd(), "/Game/Maps");
	EXPECT_EQ(Data().PopBreadcrumb_String(TEXT("Path")).ToStd(), "/Game");
	FTestLogCapture Log;
	EXPECT_EQ(Data().PopBreadcrumb_String(TEXT("Path")).ToStd(), "") << "an empty trail is not popped";
	EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Path")), 0);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});
}

// Clearing empties the trail either way. Only with the flag set does it fire the pop delegate,
// once per crumb, in pop order.
TEST_F(MimicDataScrollAndCrumbs, ClearingPopsEachCrumbOnlyWhenAsked)
{
	TArray<FString> Popped;
	// This trail is registered here rather than in the fixture so its pop delegate can be watched.
	// Popped is captured by reference and outlives every push and clear.
	Data().AddNamedWidget(TEXT("Watched"), TEXT("/Watched"),
		SNew(SBreadcrumbTrail<FString>).OnCrumbPopped_Lambda([&Popped](const FString& CrumbData) { Popped.Add(CrumbData); }));
	// Pushes "a", "b" and "c", using the same string as both text and data.
	const auto PushThree = [this]
	{
		for (const TCHAR* Crumb : { TEXT("a"), TEXT("b"), TEXT("c") })
		{
			Data().PushBreadcrumb_String(TEXT("Watched"), Crumb, Crumb);
		}
	};

	PushThree();
	Data().ClearBreadcrumbs_String(TEXT("Watched"));
	EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Watched")), 0);
	EXPECT_EQ(Popped.Num(), 0);

	PushThree();
	Data().ClearBreadcrumbs_String(TEXT("Watched"), true);
	EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Watched")), 0);
	// The order is c, b, a: crumbs are cleared from the newest end.
	EXPECT_EQ(Popped, (TArray<FString>{ TEXT("c"), TEXT("b"), TEXT("a") }));
}

// A missing name logs the same line once for each of the four functions. A trail of another data
// type, or a non-trail widget, fails silently with the same return values.
TEST_F(MimicDataScrollAndCrumbs, CrumbFunctionsReportAMissingNameAndLeaveOtherWidgetsAlone)
{
	const std::string Missing = LogLine("Can't find SBreadcrumb with Aka name: Nothing");
	{
		FTestLogCapture Log;
		Data().PushBreadcrumb_String(TEXT("Nothing"), TEXT("x"), TEXT("x"));
		EXPECT_EQ(Data().PopBreadcrumb_String(TEXT("Nothing")).ToStd(), "");
		// -1 marks failure, which keeps it apart from the 0 of an empty trail.
		EXPECT_EQ(Data().GetBreadcrumbsCount_String(TEXT("Nothing")), -1);
		Data().ClearBreadcrumbs_String(TEXT("Nothing"), true);
		EXPECT_EQ(Lines(Log), (std::vector<std::string>{ Missing, Missing, Missing, Missing }));
	}

	// Neither an integer trail nor a text block is handled as a string trail.
	SBreadcrumbTrail<int32>& Steps = Tool.As<SBreadcrumbTrail<int32>>(TEXT("Steps"));
	// One crumb on the integer trail lets the last checks show that no string function pushed,
	// popped or cleared it.
	Steps.PushCrumb(FText::FromString(TEXT("one")), 1);
	for (const TCHAR* AkaName : { TEXT("Steps"), TEXT("Title") })
	{
		FTestLogCapture Log;
		Data().PushBreadcrumb_String(AkaName, TEXT("x"), TEXT("x"));
		EXPECT_EQ(Data().PopBreadcrumb_String(AkaName).ToStd(), "") << AkaName;
		EXPECT_EQ(Data().GetBreadcrumbsCount_String(AkaName), -1) << AkaName;
		Data().ClearBreadcrumbs_String(AkaName, true);
		// Unlike a missing name, a wrong widget type logs nothing.
		EXPECT_EQ(Lines(Log), std::vector<std::string>{}) << AkaName;
	}
	EXPECT_EQ(Steps.NumCrumbs(), 1);
	EXPECT_EQ(Steps.PeekCrumb(), 1);
}
