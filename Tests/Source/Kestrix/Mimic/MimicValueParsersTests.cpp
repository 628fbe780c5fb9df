/*
 * Tests the converters that turn a JSON value into a margin, padding list, linear color, vector,
 * integer or string array, option list or fill-column map. Each case builds the value from JSON
 * text with the shared Json and JsonObject helpers and presets the output. It then compares the
 * returned flag, the final output and the exact log lines returned by Lines. The rows pin down
 * which inputs are converted, which elements are skipped with a message, and whether a failure
 * leaves, clears or resets the output.
 */
#include "Mimic/MimicParsers.h"
#include "MimicParserTestSupport.h"
#include <cmath>
#include <limits>

using namespace MimicParserTest;

namespace
{
	// Copies the strings into standard ones so gtest can compare whole lists and print them on
	// failure.
	std::vector<std::string> ToStd(const TArray<FString>& Items)
	{
		std::vector<std::string> Result;
		for (const FString& Item : Items) { Result.push_back(Item.ToStd()); }
		return Result;
	}

	// One margin row: the JSON text, the expected flag and margin, and the exact log lines in
	// order.
	struct FMarginCase
	{
		const char* Json;
		bool bResult;
		FMargin Expected;
		std::vector<std::string> Lines;
	};

	// Every margin failure must leave this value in place, so the failure rows expect it
	// unchanged.
	const FMargin Untouched(9.0f, 9.0f, 9.0f, 9.0f);
	const std::string MarginTypeError = "Mimic Error: ParseMargin JsonValue Type Error, Need(Number / Array)";
}

TEST(MimicValueParsers, MarginTakesOneTwoOrFourNumbersAndIsWrittenOnlyOnSuccess)
{
	// A lone number or a one-element array fills all four sides, and two elements give the first
	// to left and right and the second to top and bottom. Four elements go in left, top, right,
	// bottom order. Strings and booleans convert to numbers, a nested array counts as 0 with one
	// message, and any other size or type fails without writing.
	const std::vector<FMarginCase> Cases = {
		{ "4", true, FMargin(4.0f, 4.0f, 4.0f, 4.0f), {} },
		{ "[3]", true, FMargin(3.0f, 3.0f, 3.0f, 3.0f), {} },
		{ "[2, 6]", true, FMargin(2.0f, 6.0f, 2.0f, 6.0f), {} },
		{ "[1, 2, 3, 4]", true, FMargin(1.0f, 2.0f, 3.0f, 4.0f), {} },
		{ "[\"5\", 1]", true, FMargin(5.0f, 1.0f, 5.0f, 1.0f), {} },
		{ "[true, 2]", true, FMargin(1.0f, 2.0f, 1.0f, 2.0f), {} },
		{ "[[1], 2]", true, FMargin(0.0f, 2.0f, 0.0f, 2.0f), { UsedAs("Array", "Number") } },
		{ "[1, 2, 3]", false, Untouched, { "Mimic Error: ParseMargin Error Array Size: 3" } },
		{ "[]", false, Untouched, { "Mimic Error: ParseMargin Error Array Size: 0" } },
		{ "[1, 2, 3, 4, 5]", false, Untouched, { "Mimic Error: ParseMargin Error Array Size: 5" } },
		{ "\"4\"", false, Untouched, { MarginTypeError } },
		{ "{}", false, Untouched, { MarginTypeError } },
		{ "null", false, Untouched, { MarginTypeError } },
	};
	for (const FMarginCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		FMargin Margin = Untouched;
		FTestLogCapture Log;
		EXPECT_EQ(ParseMargin(Json(Case.Json), Margin), Case.bResult);
		EXPECT_EQ(Margin, Case.Expected);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST(MimicValueParsers, MarginOfAHugeNumberIsInfiniteNotACrash)
{
	FMargin Margin;
	// 1e300 overflows float, so the side becomes infinity and the call still succeeds.
	EXPECT_TRUE(ParseMargin(Json("1e300"), Margin));
	EXPECT_TRUE(std::isinf(Margin.Left));
}

TEST(MimicValueParsers, PaddingValuesListTheNumbersAndEmptyTheListOnFailure)
{
	// Values starts non-empty to show that success replaces its contents instead of appending to
	// them.
	TArray<float> Values = { 7.0f };
	FMargin Margin = Untouched;
	EXPECT_TRUE(ParsePaddingValues(Json("[1, 2, 3, 4]"), Values, Margin));
	EXPECT_EQ(Values, (TArray<float>{ 1.0f, 2.0f, 3.0f, 4.0f }));
	EXPECT_EQ(Margin, FMargin(1.0f, 2.0f, 3.0f, 4.0f));

	EXPECT_TRUE(ParsePaddingValues(Json("8"), Values, Margin));
	EXPECT_EQ(Values, (TArray<float>{ 8.0f }));
	EXPECT_EQ(Margin, FMargin(8.0f));

	{
		Margin = Untouched;
		FTestLogCapture Log;
		EXPECT_FALSE(ParsePaddingValues(Json("[1, 2, 3]"), Values, Margin));
		// On failure the list is emptied but the margin keeps its old value.
		EXPECT_TRUE(Values.IsEmpty());
		EXPECT_EQ(Margin, Untouched);
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParsePaddingValues Error Array Size: 3" });
	}
	{
		Values = { 7.0f };
		FTestLogCapture Log;
		EXPECT_FALSE(ParsePaddingValues(Json("\"wide\""), Values, Margin));
		EXPECT_TRUE(Values.IsEmpty());
		EXPECT_EQ(Margin, Untouched);
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParsePaddingValues JsonValue Type Error, Need(Number / Array)" });
	}
}

TEST(MimicValueParsers, LinearColorTakesThreeOrFourUnclampedNumbersElseMagenta)
{
	const FLinearColor Magenta(1.0f, 0.0f, 1.0f, 1.0f);
	struct FCase { const char* Json; bool bResult; FLinearColor Expected; std::vector<std::string> Lines; };
	// Three numbers get alpha 1 and a fourth sets alpha. Values are neither clamped nor scaled, so
	// 255 stays 255, and any other size or a non-array fails and writes magenta.
	const std::vector<FCase> Cases = {
		{ "[0.2, 0.4, 0.6]", true, FLinearColor(0.2f, 0.4f, 0.6f, 1.0f), {} },
		{ "[2, -1, 0, 0.5]", true, FLinearColor(2.0f, -1.0f, 0.0f, 0.5f), {} },
		{ "[255, 128, 0]", true, FLinearColor(255.0f, 128.0f, 0.0f, 1.0f), {} },
		{ "[1, 0.5]", false, Magenta, { "Mimic Error: ParseLinearColorValues Error Array Size: 2" } },
		{ "[1, 2, 3, 4, 5]", false, Magenta, { "Mimic Error: ParseLinearColorValues Error Array Size: 5" } },
		{ "\"red\"", false, Magenta, { "Mimic Error: ParseLinearColorValues JsonValue Type Error, Need Array" } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		FLinearColor Color(0.0f, 0.0f, 0.0f, 0.0f);
		FTestLogCapture Log;
		EXPECT_EQ(ParseLinearColorValues(Json(Case.Json), Color), Case.bResult);
		EXPECT_EQ(Color, Case.Expected);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}

TEST(MimicValueParsers, VectorsPassThroughSinglePrecisionAndAreZeroOnFailure)
{
	FVector2D Vector2D(5.0, 5.0);
	EXPECT_TRUE(ParseVector2D(Json("[0.1, 0.2]"), Vector2D));
	// The numbers pass through float, so 0.1 arrives as (double)0.1f and differs from the double
	// 0.1.
	EXPECT_EQ(Vector2D.X, (double)0.1f);
	EXPECT_EQ(Vector2D.Y, (double)0.2f);
	EXPECT_NE(Vector2D.X, 0.1);
	{
		FTestLogCapture Log;
		EXPECT_FALSE(ParseVector2D(Json("[1, 2, 3]"), Vector2D));
		// A failure sets the vector to zero rather than leaving the old value.
		EXPECT_EQ(Vector2D, FVector2D(0.0, 0.0));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseVector2D Error Array Size: 3" });
	}
	{
		Vector2D = FVector2D(5.0, 5.0);
		FTestLogCapture Log;
		EXPECT_FALSE(ParseVector2D(Json("{}"), Vector2D));
		EXPECT_EQ(Vector2D, FVector2D(0.0, 0.0));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseVector2D JsonValue Type Error, Need Array" });
	}

	FVector Vector(5.0, 5.0, 5.0);
	EXPECT_TRUE(ParseVector(Json("[0.1, 2, -3]"), Vector));
	EXPECT_EQ(Vector, FVector((double)0.1f, 2.0, -3.0));
	{
		FTestLogCapture Log;
		EXPECT_FALSE(ParseVector(Json("[1, 2]"), Vector));
		EXPECT_EQ(Vector, FVector(0.0, 0.0, 0.0));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseVector Error Array Size: 2" });
	}
	{
		FTestLogCapture Log;
		EXPECT_FALSE(ParseVector(Json("5"), Vector));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseVector JsonValue Type Error, Need Array" });
	}
}

TEST(MimicValueParsers, IntArrayTruncatesNumbersAndReportsEveryOtherElement)
{
	TArray<int32> Values = { 7 };
	{
		FTestLogCapture Log;
		// Numbers are truncated toward zero, so 3.9 gives 3 and -3.9 gives -3. A string is skipped
		// with one message even when it holds digits, and the earlier contents are replaced.
		EXPECT_TRUE(ParseIntArray(Json("[1, \"2\", 3.9, -3.9]"), Values));
		EXPECT_EQ(Values, (TArray<int32>{ 1, 3, -3 }));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseIntArray Error, Need int Array" });
	}
	{
		Values = { 7 };
		FTestLogCapture Log;
		EXPECT_FALSE(ParseIntArray(Json("{}"), Values));
		// A non-array fails and keeps the old contents.
		EXPECT_EQ(Values, (TArray<int32>{ 7 }));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseIntArray JsonValue Type Error, Need Array" });
	}
	{
		FTestLogCapture Log;
		// null and a nested array are each skipped with a message, hence two lines.
		EXPECT_TRUE(ParseIntArray(Json("[null, [], 2]"), Values));
		EXPECT_EQ(Values, (TArray<int32>{ 2 }));
		EXPECT_EQ(Lines(Log).size(), 2u);
	}
	EXPECT_TRUE(ParseIntArray(Json("[]"), Values));
	EXPECT_TRUE(Values.IsEmpty());
}

TEST(MimicValueParsers, IntArraySaturatesNumbersBeyondTheInt32Range)
{
	TArray<int32> Values;
	// Values beyond int32 clamp to its limits instead of wrapping, while 2147483647.5 and
	// -2147483648.9 truncate to MAX_int32 and MIN_int32.
	EXPECT_TRUE(ParseIntArray(Json("[1e20, -1e20, 2147483647.5, -2147483648.9]"), Values));
	EXPECT_EQ(Values, (TArray<int32>{ MAX_int32, MIN_int32, MAX_int32, MIN_int32 }));
}

TEST(MimicValueParsers, StringArraysReadEveryElementAsText)
{
	TArray<FString> Strings = { TEXT("old") };
	{
		FTestLogCapture Log;
		// Numbers and booleans become their text, and null becomes an empty string with one
		// message; the old item is replaced.
		EXPECT_TRUE(ParseStringArray(Json("[\"a\", 1, 2.5, true, null]"), Strings));
		EXPECT_EQ(ToStd(Strings), (std::vector<std::string>{ "a", "1", "2.5", "true", "" }));
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ UsedAs("Null", "String") });
	}
	{
		FTestLogCapture Log;
		EXPECT_FALSE(ParseStringArray(Json("\"a\""), Strings));
		// The failed call keeps the five strings from the call before, and its message carries the
		// ParseComboBoxOptionsSource name.
		EXPECT_EQ(Strings.Num(), 5);
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseComboBoxOptionsSource JsonValue Type Error, Need Array" });
	}
}

TEST(MimicValueParsers, StrArray2DKeepsOnlyArrayRows)
{
	TArray<TArray<FString>> Rows = { { TEXT("old") } };
	{
		FTestLogCapture Log;
		// The plain string row is dropped and the empty array kept as an empty row, so four
		// elements yield three rows without any message.
		EXPECT_TRUE(ParseStrArray2D(Json("[[\"a\", \"b\"], \"c\", [], [1, false]]"), Rows));
		ASSERT_EQ(Rows.Num(), 3);
		EXPECT_EQ(ToStd(Rows[0]), (std::vector<std::string>{ "a", "b" }));
		EXPECT_TRUE(Rows[1].IsEmpty());
		EXPECT_EQ(ToStd(Rows[2]), (std::vector<std::string>{ "1", "false" }));
		EXPECT_TRUE(Lines(Log).empty());
	}
	{
		FTestLogCapture Log;
		EXPECT_FALSE(ParseStrArray2D(Json("{}"), Rows));
		EXPECT_EQ(Rows.Num(), 3);
		EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseComboBoxOptionsSource JsonValue Type Error, Need Array" });
	}
}

TEST(MimicValueParsers, StringOptionsAppendStringsAndRenewOptions)
{
	TArray<FString> Strings;
	TArray<TSharedPtr<FString>> Options;
	EXPECT_TRUE(ParseStringOptions(Json("[\"x\"]"), Strings, Options));
	// Calling twice appends to Strings each time but rebuilds Options, so only one option remains.
	EXPECT_TRUE(ParseStringOptions(Json("[\"x\"]"), Strings, Options));
	EXPECT_EQ(ToStd(Strings), (std::vector<std::string>{ "x", "x" }));
	ASSERT_EQ(Options.Num(), 1);
	EXPECT_EQ(Options[0]->ToStd(), "x");

	FTestLogCapture Log;
	EXPECT_FALSE(ParseStringOptions(Json("3"), Strings, Options));
	// A failing call keeps the options from before.
	EXPECT_EQ(Options.Num(), 1);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "Mimic Error: ParseComboBoxOptionsSource JsonValue Type Error, Need Array" });
}

namespace
{
	struct FFillColumnCase
	{
		const char* Object;
		bool bResult;
		std::vector<std::pair<int32, float>> Expected;
		std::vector<std::string> Lines;
	};

	// Turns the map into pairs in its iteration order so a whole map compares as one list.
	std::vector<std::pair<int32, float>> ToPairs(const TMap<int32, float>& Map)
	{
		std::vector<std::pair<int32, float>> Result;
		for (const auto& Pair : Map) { Result.emplace_back(Pair.Key, Pair.Value); }
		return Result;
	}
}

TEST(MimicValueParsers, FillColumnStoresConvertiblePairsUntilABadElement)
{
	const std::vector<std::pair<int32, float>> Previous = { { 7, 7.0f } };
	// Each element must be a two-element [index, fill] array. A later pair with the same index
	// wins, an index of 2.5 becomes 3, and numeric strings convert. A wrong-size or non-array
	// element stops the scan with an error and keeps the pairs stored so far. Pairs whose index
	// does not convert, such as "a", null or 1e20, are skipped silently, and indices above 4096
	// are skipped with a warning. In these rows the previous entry survives only when no pair is
	// stored, and a missing key or non-array value fails and leaves the map.
	const std::vector<FFillColumnCase> Cases = {
		{ R"({"FillColumn": [[0, 1], [2, 0.5], [0, 3]]})", true, { { 0, 3.0f }, { 2, 0.5f } }, {} },
		{ R"({"fillcolumn": [[1, 2]]})", true, { { 1, 2.0f } }, {} },
		{ R"({"FillColumn": [[0, 1], [1]]})", false, { { 0, 1.0f } }, { "Mimic Error: \tGetFillColumn OutArray->Num !=2" } },
		{ R"({"FillColumn": [[0, 1], 3, [1, 1]]})", false, { { 0, 1.0f } }, { "Mimic Error: \tGetFillColumn PairVlaue Not array" } },
		{ R"({"FillColumn": []})", true, Previous, {} },
		{ R"({"FillColumn": [["a", 1], [1e20, 1], [null, 2]]})", true, Previous, {} },
		{ R"({"FillColumn": [["3", "0.5"]]})", true, { { 3, 0.5f } }, {} },
		{ R"({"FillColumn": [[2.5, 1]]})", true, { { 3, 1.0f } }, {} },
		{ R"({"FillColumn": [[2000000000, 1], [4096, 2], [4097, 3]]})", true, { { 4096, 2.0f } },
			{ "Mimic Warning: \tFillColumn index 2000000000 is above 4096, skipped.", "Mimic Warning: \tFillColumn index 4097 is above 4096, skipped." } },
		{ R"({"Other": 1})", false, Previous, { "Mimic Error: \tCan't find FillColumn" } },
		{ R"({"FillColumn": 5})", false, Previous, { "Mimic Error: \tCan't find FillColumn" } },
	};
	for (const FFillColumnCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Object);
		TMap<int32, float> Fills = { { 7, 7.0f } };
		FTestLogCapture Log;
		EXPECT_EQ(ParseFillColumn(JsonObject(Case.Object), Fills), Case.bResult);
		EXPECT_EQ(ToPairs(Fills), Case.Expected);
		EXPECT_EQ(Lines(Log), Case.Lines);
	}
}
