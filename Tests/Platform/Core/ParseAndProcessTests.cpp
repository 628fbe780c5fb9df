/*
 * Tests three kinds of behaviour: reading a float value that follows a key in a text, splitting a
 * command line into tokens with FParse::Token, and FPlatformProcess keeping launched URLs in a
 * list instead of opening them.
 */
#include "CoreTestHelpers.h"
#include "Misc/Parse.h"
#include "HAL/PlatformProcess.h"
#include <string>
#include <vector>

TEST(ParseValue, ReadsTheNumberAfterTheKeyFoundAnywhereIgnoringCase)
{
	struct FCase
	{
		const TCHAR* Stream;
		const TCHAR* Match;
		bool bFound;
		float Expected;
	};
	// A missing key returns false and leaves Value at its starting 7; "abc" still counts as found
	// but reads 0.
	const FCase Cases[] = {
		{ TEXT("(R=0.5,G=1,B=0.25)"), TEXT("G="), true, 1.0f },
		{ TEXT("(r=0.5)"), TEXT("R="), true, 0.5f },
		{ TEXT("Size= -3.5e1 rest"), TEXT("Size="), true, -35.0f },
		{ TEXT("R=abc"), TEXT("R="), true, 0.0f },
		{ TEXT("(R=1,G=1)"), TEXT("B="), false, 7.0f },
	};
	for (const FCase& Case : Cases)
	{
		float Value = 7.0f;
		EXPECT_EQ(FParse::Value(Case.Stream, Case.Match, Value), Case.bFound) << Case.Stream;
		EXPECT_FLOAT_EQ(Value, Case.Expected) << Case.Stream;
	}
}

TEST(ParseToken, SplitsAtBlanksOutsideQuotesAndDropsTheQuotesOfAQuotedToken)
{
	struct FCase
	{
		const TCHAR* Text;
		bool bUseEscape;
		std::vector<std::string> Tokens;
	};
	const FCase Cases[] = {
		{ TEXT("  one\ttwo  three "), false, { "one", "two", "three" } },
		{ TEXT("\"two words\" after"), false, { "two words", "after" } },
		{ TEXT("-Arg=\"a b\" c"), false, { "-Arg=\"a b\"", "c" } },
		{ TEXT("it's 'single quotes'"), false, { "it's", "'single", "quotes'" } },
		{ TEXT("\"unterminated rest"), false, { "unterminated rest" } },
		{ TEXT("\"a\\\"b\" c"), true, { "a\"b", "c" } },
		{ TEXT("\"a\\\"b\" c"), false, { "a\\", "b\" c" } },
		{ TEXT("x \"\" y"), false, { "x" } },
		{ TEXT("   "), false, {} },
	};
	for (const FCase& Case : Cases)
	{
		std::vector<std::string> Tokens;
		const TCHAR* Cursor = Case.Text;
		FString Token;
		// Each call moves Cursor past the token it read, so the loop stops at the first false. In
		// the ("x \"\" y") case, the empty quoted token stops the loop before y is reached.
		while (FParse::Token(Cursor, Token, Case.bUseEscape))
		{
			Tokens.push_back(Token.ToStd());
		}
		EXPECT_EQ(Tokens, Case.Tokens) << Case.Text;
	}
}

TEST(PlatformProcess, LaunchedURLsAreKeptInOrderInsteadOfOpened)
{
	// The list of launched URLs is shared across tests, so it is cleared before and after this
	// one.
	FPlatformProcess::ClearLaunchedURLs();
	// Error starts non-empty so the final check shows that LaunchURL empties it.
	FString Error = TEXT("stale");
	FPlatformProcess::LaunchURL(TEXT("https://example.com/a"), nullptr, &Error);
	FPlatformProcess::LaunchURL(TEXT(""), nullptr, nullptr);
	FPlatformProcess::LaunchURL(TEXT("https://example.com/b"), TEXT("q=1"), nullptr);

	const TArray<FString>& URLs = FPlatformProcess::GetLaunchedURLs();
	ASSERT_EQ(URLs.Num(), 3);
	EXPECT_EQ(URLs[0], FString(TEXT("https://example.com/a")));
	EXPECT_TRUE(URLs[1].IsEmpty());
	// The parameters are appended to the URL after one space.
	EXPECT_EQ(URLs[2], FString(TEXT("https://example.com/b q=1")));
	EXPECT_TRUE(Error.IsEmpty());
	FPlatformProcess::ClearLaunchedURLs();
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 0);
}
