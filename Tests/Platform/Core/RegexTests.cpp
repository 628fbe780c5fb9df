/*
 * Exercises the regex wrapper: finding a match anywhere or only where anchored, walking successive
 * matches with their positions, reading capture groups, warning on a pattern that does not
 * compile, and matching against the text as it was when the matcher was built. The two helpers
 * each build a pattern and a matcher and drive them through FindNext. Finds looks only at the
 * first result. AllMatches loops until FindNext fails and formats each match's beginning, ending
 * and group 0 text.
 */
#include "CoreTestHelpers.h"
#include "Internationalization/Regex.h"
#include "TestLogCapture.h"

namespace
{
	// Whether the pattern finds a match anywhere in the text.
	bool Finds(const TCHAR* Pattern, const TCHAR* Text, ERegexPatternFlags Flags = ERegexPatternFlags::None)
	{
		// Only the first FindNext counts. A pattern that does not compile gives false here, as the
		// compile-failure test relies on.
		FRegexMatcher Matcher(FRegexPattern(Pattern, Flags), Text);
		return Matcher.FindNext();
	}

	// Every match as "begin-end:text".
	TArray<FString> AllMatches(const TCHAR* Pattern, const TCHAR* Text)
	{
		TArray<FString> Matches;
		FRegexMatcher Matcher(FRegexPattern(Pattern), Text);
		while (Matcher.FindNext())
		{
			// Group 0 is the whole match and the ending is exclusive. For example, "a\d" on "a1 b
			// a2 a" gives "0-2:a1" and "5-7:a2".
			Matches.Add(FString::Printf(TEXT("%d-%d:%s"), Matcher.GetMatchBeginning(), Matcher.GetMatchEnding(), *Matcher.GetCaptureGroup(0)));
		}
		return Matches;
	}
}

TEST(RegexTest, FindsAMatchAnywhereUnlessAnchoredAndHonoursCase)
{
	struct FCase
	{
		const TCHAR* Pattern;
		const TCHAR* Text;
		ERegexPatternFlags Flags;
		bool bFinds;
	};
	// The empty pattern must match somewhere in any text. The last case checks that "+" repeats a
	// whole two-byte character.
	const FCase Cases[] = {
		{ TEXT("Python"), TEXT("LogPython"), ERegexPatternFlags::None, true },
		{ TEXT("Python"), TEXT("PythonScript"), ERegexPatternFlags::None, true },
		{ TEXT("^Python$"), TEXT("LogPython"), ERegexPatternFlags::None, false },
		{ TEXT("^Python$"), TEXT("Python"), ERegexPatternFlags::None, true },
		{ TEXT("python"), TEXT("LogPython"), ERegexPatternFlags::None, false },
		{ TEXT("python"), TEXT("LogPython"), ERegexPatternFlags::CaseInsensitive, true },
		{ TEXT("Log(Temp|Init)"), TEXT("LogInit"), ERegexPatternFlags::None, true },
		{ TEXT(""), TEXT("anything"), ERegexPatternFlags::None, true },
		{ TEXT("^é+$"), TEXT("ééé"), ERegexPatternFlags::None, true },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Finds(Case.Pattern, Case.Text, Case.Flags), Case.bFinds) << Case.Pattern << " in " << Case.Text;
	}
}

TEST(RegexTest, SuccessiveMatchesMoveOnAndEmptyMatchesAdvanceOneCharacter)
{
	EXPECT_EQ(AllMatches(TEXT("a\\d"), TEXT("a1 b a2 a")), (TArray<FString>{ TEXT("0-2:a1"), TEXT("5-7:a2") }));
	// "x*" matches empty at 0 in "ab", so the next search must start one character on or it would
	// match empty at 0 forever. The empty match at the end of the text (2-2) still counts.
	EXPECT_EQ(AllMatches(TEXT("x*"), TEXT("ab")), (TArray<FString>{ TEXT("0-0:"), TEXT("1-1:"), TEXT("2-2:") }));
	// The match "xx" ends at 2, and an empty match is still found at 2 before 'a', then another at
	// the end (3-3).
	EXPECT_EQ(AllMatches(TEXT("x*"), TEXT("xxa")), (TArray<FString>{ TEXT("0-2:xx"), TEXT("2-2:"), TEXT("3-3:") }));
	// An empty match before a two-byte character moves on by the whole character.
	EXPECT_EQ(AllMatches(TEXT("b*"), TEXT("é")), (TArray<FString>{ TEXT("0-0:"), TEXT("2-2:") }));
}

TEST(RegexTest, CaptureGroupsAndPositionsWithoutAMatch)
{
	// On "key= !", the first branch matches "key=" with group 2 left out, because a space follows
	// '='. The second search starts at 4, skips the space and takes the "(!)" branch at 5.
	FRegexMatcher Matcher(FRegexPattern(TEXT("(\\w+)=(\\d+)?|(!)")), TEXT("key= !"));
	ASSERT_TRUE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetCaptureGroup(1), FString(TEXT("key")));
	EXPECT_EQ(Matcher.GetCaptureGroupBeginning(1), 0);
	EXPECT_EQ(Matcher.GetCaptureGroupEnding(1), 3);
	// A group that took no part in the match has no position and no text.
	EXPECT_EQ(Matcher.GetCaptureGroupBeginning(2), INDEX_NONE);
	EXPECT_EQ(Matcher.GetCaptureGroup(2), FString());
	// A group number past the pattern's group count gives empty text rather than failing.
	EXPECT_EQ(Matcher.GetCaptureGroup(7), FString());

	ASSERT_TRUE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetCaptureGroup(3), FString(TEXT("!")));
	EXPECT_EQ(Matcher.GetMatchBeginning(), 5);

	// Once the matches are used up, the positions go back to INDEX_NONE and further searches keep
	// returning false.
	EXPECT_FALSE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetMatchBeginning(), INDEX_NONE);
	EXPECT_EQ(Matcher.GetMatchEnding(), INDEX_NONE);
	EXPECT_FALSE(Matcher.FindNext());
}

TEST(RegexTest, APatternThatDoesNotCompileWarnsAndMatchesNothing)
{
	FTestLogCapture Log;
	// The unbalanced parenthesis stops the pattern compiling. The test requires exactly one
	// captured log line, a warning quoting the pattern.
	EXPECT_FALSE(Finds(TEXT("Log(Python"), TEXT("Log(Python")));
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_TRUE(Log.Lines[0].Text.StartsWith(TEXT("Invalid regular expression \"Log(Python\"")));
}

TEST(RegexTest, TheMatcherKeepsItsOwnCopyOfTheInput)
{
	FString Text(TEXT("abc"));
	FRegexMatcher Matcher(FRegexPattern(TEXT("c")), Text);
	// Replacing the source string after construction must not change what is searched, so 'c' is
	// still found at 2 in "abc".
	Text = TEXT("zzzzzzz");
	ASSERT_TRUE(Matcher.FindNext());
	EXPECT_EQ(Matcher.GetMatchBeginning(), 2);
}
