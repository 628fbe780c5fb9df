/*
 * Tests FString equality and hashing, searching, affix checks, replacing, splitting into pieces
 * and lines, path joining, tab expansion, float formatting, Printf, trimming, casing and
 * substrings, and how FText copies share their string. Most tests loop over a table of cases and
 * name the failing case through SCOPED_TRACE or a streamed message. ToStd and ToStdStrings turn
 * results into standard strings so they compare and print plainly.
 */
#include "CoreTestHelpers.h"

namespace
{
	// The two expectations are kept apart because == ignores case while Equals is case-sensitive
	// by default.
	struct FEqualityCase
	{
		const char* A;
		const char* B;
		bool bEqualIgnoringCase;
		bool bEqualCaseSensitive;
	};
}

// == and the hash ignore the case of A-Z only; Equals is case-sensitive unless asked otherwise.
TEST(StringTest, EqualityAndHashIgnoreTheCaseOfAToZ)
{
	// "É" against "é" differs only outside A-Z, so it is unequal both ways. "[" against "{" and
	// "@" against "`" differ in the same bit as an ASCII case pair, so folding that bit for every
	// character would wrongly make them equal.
	const FEqualityCase Cases[] = {
		{ "Kestrix", "Kestrix", true, true },
		{ "Kestrix", "kESTRIX", true, false },
		{ "Path/To_File-1", "path/to_file-1", true, false },
		{ "", "", true, true },
		{ "a", "", false, false },
		{ "abc", "abd", false, false },
		{ "abc", "abcd", false, false },
		{ "\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false, false },
		{ "[", "{", false, false },
		{ "@", "`", false, false },
	};
	for (const FEqualityCase& Case : Cases)
	{
		const FString A(Case.A);
		const FString B(Case.B);
		SCOPED_TRACE(::testing::Message() << '"' << Case.A << "\" vs \"" << Case.B << '"');
		EXPECT_EQ(A == B, Case.bEqualIgnoringCase);
		EXPECT_EQ(A != B, !Case.bEqualIgnoringCase);
		// Comparing with a raw char pointer uses another overload, which must agree with the
		// FString one.
		EXPECT_EQ(A == Case.B, Case.bEqualIgnoringCase);
		EXPECT_EQ(A.Equals(B), Case.bEqualCaseSensitive);
		EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), Case.bEqualIgnoringCase);
		EXPECT_EQ(A.Compare(B, ESearchCase::IgnoreCase) == 0, Case.bEqualIgnoringCase);
		EXPECT_EQ(A.Compare(B, ESearchCase::CaseSensitive) == 0, Case.bEqualCaseSensitive);
		if (Case.bEqualIgnoringCase)
		{
			// Only one direction is checked: equal strings must hash alike, while unequal ones may
			// still collide.
			EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
		}
	}
}

TEST(StringTest, FindHonoursCaseDirectionAndStartPosition)
{
	const FString Text(TEXT("abcABCabc"));
	struct FCase { const char* Sub; ESearchCase::Type SearchCase; ESearchDir::Type Dir; int32 Start; int32 Expected; };
	// A start of INDEX_NONE searches the whole text. Searching from the start at 1 skips the match
	// at 0, so the case-insensitive search finds 3 and the case-sensitive one finds 6. From the
	// end at 8, a match must end by index 8, so "abc" at 6..9 is skipped and 3 is found. From the
	// start at 7 no three-character match fits. An empty substring is never found.
	const FCase Cases[] = {
		{ "ABC", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0 },
		{ "ABC", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 3 },
		{ "abc", ESearchCase::CaseSensitive, ESearchDir::FromEnd, INDEX_NONE, 6 },
		{ "ABC", ESearchCase::CaseSensitive, ESearchDir::FromEnd, INDEX_NONE, 3 },
		{ "abc", ESearchCase::IgnoreCase, ESearchDir::FromStart, 1, 3 },
		{ "abc", ESearchCase::CaseSensitive, ESearchDir::FromStart, 1, 6 },
		{ "abc", ESearchCase::IgnoreCase, ESearchDir::FromEnd, 8, 3 },
		{ "abc", ESearchCase::IgnoreCase, ESearchDir::FromStart, 7, INDEX_NONE },
		{ "abc", ESearchCase::IgnoreCase, ESearchDir::FromStart, 100, INDEX_NONE },
		{ "x", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
		{ "", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
		{ "abcABCabcX", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Text.Find(Case.Sub, Case.SearchCase, Case.Dir, Case.Start), Case.Expected)
			<< Case.Sub << " case " << Case.SearchCase << " dir " << Case.Dir << " start " << Case.Start;
	}
	// "CAB" is found at 2 only by ignoring case, since the text there is "cAB".
	EXPECT_TRUE(Text.Contains(TEXT("CAB")));
	EXPECT_FALSE(Text.Contains(TEXT("CAB"), ESearchCase::CaseSensitive));
	// Like Find, Contains reports false for an empty substring.
	EXPECT_FALSE(Text.Contains(TEXT("")));
}

TEST(StringTest, StartsWithAndEndsWithIgnoreCaseByDefault)
{
	// An empty affix gives false even against empty text.
	struct FCase { const char* Text; const char* Affix; bool bStarts; bool bStartsExact; bool bEnds; bool bEndsExact; };
	const FCase Cases[] = {
		{ "Kestrix.ini", "kestrix", true, false, false, false },
		{ "Kestrix.ini", "Kestrix", true, true, false, false },
		{ "Kestrix.ini", ".INI", false, false, true, false },
		{ "Kestrix.ini", "Kestrix.ini", true, true, true, true },
		{ "Kestrix.ini", "Kestrix.ini.bak", false, false, false, false },
		{ "Kestrix.ini", "", false, false, false, false },
		{ "", "", false, false, false, false },
		{ "", "a", false, false, false, false },
	};
	for (const FCase& Case : Cases)
	{
		const FString Text(Case.Text);
		SCOPED_TRACE(::testing::Message() << '"' << Case.Text << "\" / \"" << Case.Affix << '"');
		EXPECT_EQ(Text.StartsWith(Case.Affix), Case.bStarts);
		EXPECT_EQ(Text.StartsWith(Case.Affix, ESearchCase::CaseSensitive), Case.bStartsExact);
		EXPECT_EQ(Text.EndsWith(Case.Affix), Case.bEnds);
		EXPECT_EQ(Text.EndsWith(Case.Affix, ESearchCase::CaseSensitive), Case.bEndsExact);
	}
}

// One left-to-right pass: text put in is never searched again, so a replacement holding
// what it replaces cannot loop or grow twice.
TEST(StringTest, ReplaceRunsOnePassOverTheOriginalText)
{
	struct FCase { const char* Text; const char* From; const char* To; ESearchCase::Type SearchCase; const char* Expected; int32 Count; };
	const FCase Cases[] = {
		{ "aaa", "a", "aa", ESearchCase::IgnoreCase, "aaaaaa", 3 },
		{ "{0}", "{0}", "{0}{0}", ESearchCase::IgnoreCase, "{0}{0}", 1 },
		{ "abab", "ab", "b", ESearchCase::IgnoreCase, "bb", 2 },
		{ "aaaa", "aa", "a", ESearchCase::IgnoreCase, "aa", 2 },
		{ "aaa", "aa", "b", ESearchCase::IgnoreCase, "ba", 1 },
		{ "Hello hello HELLO", "hello", "x", ESearchCase::IgnoreCase, "x x x", 3 },
		{ "Hello hello HELLO", "hello", "x", ESearchCase::CaseSensitive, "Hello x HELLO", 1 },
		{ "path\\to\\file", "\\", "/", ESearchCase::CaseSensitive, "path/to/file", 2 },
		{ "abc", "", "x", ESearchCase::IgnoreCase, "abc", 0 },
		{ "", "a", "x", ESearchCase::IgnoreCase, "", 0 },
		{ "abc", "abc", "", ESearchCase::IgnoreCase, "", 1 },
		{ "abc", "abcd", "x", ESearchCase::IgnoreCase, "abc", 0 },
		{ "aaa", "a", "aa", ESearchCase::CaseSensitive, "aaaaaa", 3 },
		{ "aaaa", "aa", "a", ESearchCase::CaseSensitive, "aa", 2 },
		{ "aaa", "aa", "b", ESearchCase::CaseSensitive, "ba", 1 },
		{ "abc", "abc", "", ESearchCase::CaseSensitive, "", 1 },
		{ "abc", "abcd", "x", ESearchCase::CaseSensitive, "abc", 0 },
		{ "\r\n\tx\r\n\r", "\r", "", ESearchCase::CaseSensitive, "\n\tx\n", 3 },
		{ "--ab--cd----", "--", "-", ESearchCase::CaseSensitive, "-ab-cd--", 4 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << '"' << Case.Text << "\": \"" << Case.From << "\" -> \"" << Case.To << '"');
		const FString Original(Case.Text);
		EXPECT_EQ(Original.Replace(Case.From, Case.To, Case.SearchCase).ToStd(), Case.Expected);
		// Replace returns a new string and leaves the original as it was.
		EXPECT_EQ(Original.ToStd(), Case.Text);
		FString Inline(Case.Text);
		// ReplaceInline returns the number of replacements. In "aaa" with "aa", the first match
		// uses two characters and the remaining "a" is too short, giving "ba" and 1. In
		// "--ab--cd----" the run of four dashes counts as two matches, giving 4 in all. An empty
		// search string replaces nothing and returns 0.
		EXPECT_EQ(Inline.ReplaceInline(Case.From, Case.To, Case.SearchCase), Case.Count);
		EXPECT_EQ(Inline.ToStd(), Case.Expected);
	}
}

TEST(StringTest, SplitCutsAtTheFirstOrLastDelimiter)
{
	struct FCase { const char* Text; const char* Delimiter; ESearchCase::Type SearchCase; ESearchDir::Type Dir; bool bFound; const char* Left; const char* Right; };
	const FCase Cases[] = {
		{ "Key=Value=More", "=", ESearchCase::IgnoreCase, ESearchDir::FromStart, true, "Key", "Value=More" },
		{ "Key=Value=More", "=", ESearchCase::IgnoreCase, ESearchDir::FromEnd, true, "Key=Value", "More" },
		{ "a::b", "::", ESearchCase::IgnoreCase, ESearchDir::FromStart, true, "a", "b" },
		{ "=x", "=", ESearchCase::IgnoreCase, ESearchDir::FromStart, true, "", "x" },
		{ "x=", "=", ESearchCase::IgnoreCase, ESearchDir::FromStart, true, "x", "" },
		{ "oneANDtwo", "and", ESearchCase::IgnoreCase, ESearchDir::FromStart, true, "one", "two" },
		{ "oneANDtwo", "and", ESearchCase::CaseSensitive, ESearchDir::FromStart, false, "keep", "keep" },
		{ "none", "=", ESearchCase::IgnoreCase, ESearchDir::FromStart, false, "keep", "keep" },
		{ "none", "", ESearchCase::IgnoreCase, ESearchDir::FromStart, false, "keep", "keep" },
	};
	for (const FCase& Case : Cases)
	{
		FString Left(TEXT("keep"));
		FString Right(TEXT("keep"));
		// On failure Left and Right keep "keep", so Split writes its outputs only when it finds
		// the delimiter. An empty delimiter always fails.
		EXPECT_EQ(FString(Case.Text).Split(Case.Delimiter, &Left, &Right, Case.SearchCase, Case.Dir), Case.bFound) << Case.Text;
		EXPECT_EQ(Left.ToStd(), Case.Left) << Case.Text;
		EXPECT_EQ(Right.ToStd(), Case.Right) << Case.Text;
	}
	// Null output pointers are accepted and only the found result is returned.
	EXPECT_TRUE(FString(TEXT("a=b")).Split(TEXT("="), nullptr, nullptr));
}

TEST(StringTest, ParseIntoArrayCutsAtEveryDelimiter)
{
	struct FCase { const char* Text; const char* Delimiter; bool bCullEmpty; std::vector<std::string> Pieces; };
	const FCase Cases[] = {
		{ "a,b,c", ",", true, { "a", "b", "c" } },
		{ ",a,,b,", ",", true, { "a", "b" } },
		{ ",a,,b,", ",", false, { "", "a", "", "b", "" } },
		{ "a--b---c", "--", true, { "a", "b", "-c" } },
		{ "abc", ",", true, { "abc" } },
		{ ",", ",", true, {} },
		{ ",", ",", false, { "", "" } },
		{ "", ",", true, {} },
		{ "", ",", false, {} },
		{ "a,b", "", true, {} },
		{ "a,b", "", false, {} },
		{ "aXbxc", "x", true, { "aXb", "c" } },
	};
	for (const FCase& Case : Cases)
	{
		// The array starts with "stale" to show that ParseIntoArray clears it before adding
		// pieces. Delimiters match left to right without overlap, so in "a--b---c" the first two
		// of the three dashes cut and the third stays with "c". Empty text gives no pieces even
		// without culling, while "," gives two empty ones.
		TArray<FString> Pieces{ FString(TEXT("stale")) };
		EXPECT_EQ(FString(Case.Text).ParseIntoArray(Pieces, Case.Delimiter, Case.bCullEmpty), (int32)Case.Pieces.size()) << Case.Text;
		EXPECT_EQ(ToStdStrings(Pieces), Case.Pieces) << '"' << Case.Text << "\" by \"" << Case.Delimiter << "\" cull " << Case.bCullEmpty;
	}
	TArray<FString> Pieces;
	// A null delimiter gives zero pieces, like an empty one.
	EXPECT_EQ(FString(TEXT("a,b")).ParseIntoArray(Pieces, nullptr), 0);
}

// LF, CR and CR LF each end one line; like ParseIntoArray, an empty text gives no lines.
TEST(StringTest, ParseIntoArrayLinesTakesEveryKindOfLineBreak)
{
	struct FCase { const char* Text; bool bCullEmpty; std::vector<std::string> Lines; };
	const FCase Cases[] = {
		{ "a\nb\r\nc\rd", true, { "a", "b", "c", "d" } },
		{ "a\r\n\r\nb", true, { "a", "b" } },
		{ "a\r\n\r\nb", false, { "a", "", "b" } },
		{ "a\n", false, { "a", "" } },
		{ "\n", false, { "", "" } },
		{ "\n\n", true, {} },
		{ "one line", false, { "one line" } },
		{ "", true, {} },
		{ "", false, {} },
	};
	for (const FCase& Case : Cases)
	{
		TArray<FString> Lines{ FString(TEXT("stale")) };
		// CR LF counts as one break, so "a\r\n\r\nb" without culling gives "a", "" and "b", not
		// two empty lines. A break at the very end leaves one trailing empty line.
		EXPECT_EQ(FString(Case.Text).ParseIntoArrayLines(Lines, Case.bCullEmpty), (int32)Case.Lines.size());
		EXPECT_EQ(ToStdStrings(Lines), Case.Lines) << ::testing::PrintToString(std::string(Case.Text)) << " cull " << Case.bCullEmpty;
	}
}

// Exactly one slash between the parts, as the engine's path join gives.
TEST(StringTest, SlashJoinsPathsWithOneSeparator)
{
	struct FCase { const char* Left; const char* Right; const char* Expected; };
	const FCase Cases[] = {
		{ "a", "b", "a/b" },
		{ "a/", "b", "a/b" },
		{ "a", "/b", "a/b" },
		{ "a\\", "b", "a\\b" },
		{ "/root", "sub/file.txt", "/root/sub/file.txt" },
		{ "", "b", "b" },
		{ "a", "", "a/" },
		{ "a/", "", "a/" },
	};
	for (const FCase& Case : Cases)
	{
		// A trailing backslash on the left also counts as a separator, so no slash is added. An
		// empty left gives the right part with no leading slash, and an empty right still gets a
		// trailing slash.
		EXPECT_EQ((FString(Case.Left) / FString(Case.Right)).ToStd(), Case.Expected) << Case.Left << " / " << Case.Right;
		// The overload taking a raw right-hand string must give the same results.
		EXPECT_EQ((FString(Case.Left) / Case.Right).ToStd(), Case.Expected) << Case.Left << " / " << Case.Right;
	}
	FString Path(TEXT("/a"));
	Path /= TEXT("b");
	EXPECT_EQ(Path.ToStd(), "/a/b");
	// A raw string may stand on the left, and the joins chain left to right.
	EXPECT_EQ((TEXT("x") / FString(TEXT("y")) / TEXT("z")).ToStd(), "x/y/z");
	// Combine does not double the slash after "b/".
	EXPECT_EQ(FPaths::Combine(FString(TEXT("/a")), TEXT("b/"), TEXT("c")).ToStd(), "/a/b/c");
}

// Tab stops fall every N columns counted from the start of each line; a column is one
// character, however many bytes its UTF-8 form takes.
TEST(StringTest, ConvertTabsToSpacesAlignsToTabStopsOfEachLine)
{
	struct FCase { const char* Text; int32 SpacesPerTab; const char* Expected; };
	// A tab pads to the next multiple of N from the current column, so "abcd" at column 4 is
	// already on a stop and gets four spaces. "€€" takes two columns, leaving two spaces. A line
	// break, CR LF included, resets the column to 0.
	const FCase Cases[] = {
		{ "\tx", 4, "    x" },
		{ "a\tb", 4, "a   b" },
		{ "abc\td", 4, "abc d" },
		{ "abcd\te", 4, "abcd    e" },
		{ "a\t\tb", 4, "a       b" },
		{ "ab\ncd\te", 4, "ab\ncd  e" },
		{ "abcdef\n\tx", 4, "abcdef\n    x" },
		{ "abcdef\r\n\tx", 4, "abcdef\r\n    x" },
		{ "a\tb", 1, "a b" },
		{ "a\tb\tc", 2, "a b c" },
		{ "\xC3\xA9\tx", 4, "\xC3\xA9   x" },
		{ "\xE2\x82\xAC\tx", 4, "\xE2\x82\xAC   x" },
		{ "\xE2\x82\xAC\xE2\x82\xAC\tx", 4, "\xE2\x82\xAC\xE2\x82\xAC  x" },
		{ "\xF0\x9F\x98\x80\t\xC3\xA9\tx", 4, "\xF0\x9F\x98\x80   \xC3\xA9   x" },
		{ "no tabs", 4, "no tabs" },
		{ "", 4, "" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Text).ConvertTabsToSpaces(Case.SpacesPerTab).ToStd(), Case.Expected)
			<< ::testing::PrintToString(std::string(Case.Text)) << " with " << Case.SpacesPerTab;
	}
}

TEST(StringTest, SanitizeFloatKeepsTheShortestFormAndNoNegativeZero)
{
	struct FCase { double Value; int32 MinFractionalDigits; const char* Expected; };
	// 0.1f is a float widened to double yet still prints as "0.1". The minimum fractional digits
	// pad with zeros ("1.500") but never cut digits ("0.123456"). Negative zero and the tiny
	// -0.0000001 both print without a sign, and 1234567.0 prints without an exponent.
	const FCase Cases[] = {
		{ 1.0, 1, "1.0" },
		{ 1.5, 1, "1.5" },
		{ 0.1f, 1, "0.1" },
		{ 100.0, 1, "100.0" },
		{ -2.25, 1, "-2.25" },
		{ 0.0, 1, "0.0" },
		{ -0.0, 1, "0.0" },
		{ -0.0000001, 1, "0.0" },
		{ -0.0, 0, "0" },
		{ 2.0, 0, "2" },
		{ 2.5, 0, "2.5" },
		{ 1.5, 3, "1.500" },
		{ 0.123456, 1, "0.123456" },
		{ 1234567.0, 1, "1234567.0" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Value, Case.MinFractionalDigits).ToStd(), Case.Expected)
			<< Case.Value << " min digits " << Case.MinFractionalDigits;
	}
	// Leaving out the digit count gives one fractional digit.
	EXPECT_EQ(FString::SanitizeFloat(3.0).ToStd(), "3.0");
}

TEST(StringTest, PrintfFormatsAnyLength)
{
	EXPECT_EQ(FString::Printf(TEXT("%s=%d (%.2f) %c%%"), "Key", -42, 2.5, 'x').ToStd(), "Key=-42 (2.50) x%");
	EXPECT_EQ(FString::Printf(TEXT("%s"), "").ToStd(), "");
	EXPECT_EQ(FString::Printf(TEXT("[%5s|%-3d]"), "ab", 7).ToStd(), "[   ab|7  ]");
	// The 20000-character argument checks that output far longer than a typical fixed buffer is
	// kept whole: 20000 plus the two brackets.
	const std::string Long(20000, 'k');
	const FString Formatted = FString::Printf(TEXT("<%s>"), Long.c_str());
	EXPECT_EQ(Formatted.Len(), 20002);
	EXPECT_EQ(Formatted.ToStd(), "<" + Long + ">");
}

TEST(StringTest, CutsTrimsAndCasesWithinBounds)
{
	const FString Text(TEXT("  Mixed Case \t"));
	EXPECT_EQ(Text.TrimStartAndEnd().ToStd(), "Mixed Case");
	EXPECT_EQ(Text.TrimStart().ToStd(), "Mixed Case \t");
	EXPECT_EQ(Text.TrimEnd().ToStd(), "  Mixed Case");
	EXPECT_EQ(FString(TEXT("aBc1_")).ToUpper().ToStd(), "ABC1_");
	EXPECT_EQ(FString(TEXT("aBc1_")).ToLower().ToStd(), "abc1_");

	const FString Word(TEXT("abcdef"));
	struct FCase { int32 Start; int32 Count; const char* Expected; };
	// A negative start is clamped to 0 and its count is shortened by the same amount, so (-2, 4)
	// keeps 2 characters, "ab". A start past the end or a negative count gives empty text, and
	// MAX_int32 as a count must not overflow.
	const FCase MidCases[] = { { 2, 2, "cd" }, { 4, 100, "ef" }, { -2, 4, "ab" }, { 10, 2, "" }, { 2, -1, "" }, { 0, MAX_int32, "abcdef" } };
	for (const FCase& Case : MidCases)
	{
		EXPECT_EQ(Word.Mid(Case.Start, Case.Count).ToStd(), Case.Expected) << Case.Start << "," << Case.Count;
	}
	EXPECT_EQ(Word.Left(10).ToStd(), "abcdef");
	EXPECT_EQ(Word.Left(-1).ToStd(), "");
	EXPECT_EQ(Word.Right(2).ToStd(), "ef");
	EXPECT_EQ(Word.LeftChop(2).ToStd(), "abcd");
	EXPECT_EQ(Word.RightChop(2).ToStd(), "cdef");
	// Chopping more characters than the text holds gives empty text rather than failing.
	EXPECT_EQ(Word.LeftChop(10).ToStd(), "");
}

// Copies of a text share its string, as the engine's texts share their data; a text made anew
// from an equal string is still identical, one that differs in case is not.
TEST(TextTest, CopiesShareTheStringAndIdenticalTextsHaveEqualStrings)
{
	const FText Text = FText::FromString(TEXT("Kestrix"));
	const FText Copy = Text;
	EXPECT_EQ(FTextInspector::GetSharedDisplayString(Copy), FTextInspector::GetSharedDisplayString(Text));
	// ToString returns a reference to the one shared string, so both addresses match.
	EXPECT_EQ(&Copy.ToString(), &Text.ToString());
	EXPECT_TRUE(Copy.IdenticalTo(Text));

	const FText Anew = FText::FromString(TEXT("Kestrix"));
	// A text made anew gets its own string yet is still IdenticalTo the first, so IdenticalTo
	// compares content as well as sharing.
	EXPECT_NE(FTextInspector::GetSharedDisplayString(Anew), FTextInspector::GetSharedDisplayString(Text));
	EXPECT_TRUE(Anew.IdenticalTo(Text));
	EXPECT_FALSE(FText::FromString(TEXT("kestrix")).IdenticalTo(Text));

	// Empty texts share nothing and are identical to each other.
	EXPECT_EQ(FTextInspector::GetSharedDisplayString(FText::FromString(FString())), nullptr);
	EXPECT_TRUE(FText().IdenticalTo(FText::GetEmpty()));
	// A default FText converts to an empty string.
	EXPECT_TRUE(FText().ToString().IsEmpty());
}
