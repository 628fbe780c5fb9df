#include "JsonTestHelpers.h"
#include <limits>
#include <gtest/gtest.h>
#include <cmath>
#include <string>

TEST(JsonReaderTest, ReadsEveryKindOfValue)
{
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(
		"{ \"Text\": \"a\\\"b\\\\c\\n\\u00e9\\ud83d\\ude00\", \"Int\": -12, \"Big\": 18446744073709551615,"
		" \"Real\": 2.5e-3, \"Yes\": true, \"No\": false, \"Nothing\": null,"
		" \"List\": [1, [2, {}], \"x\"], \"Inner\": { \"K\": [] } }"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(Object->GetStringField(TEXT("Text")).ToStd(), "a\"b\\c\n\xC3\xA9\xF0\x9F\x98\x80");
	EXPECT_EQ(Object->GetNumberField(TEXT("Int")), -12.0);
	EXPECT_EQ(Object->GetNumberField(TEXT("Big")), 18446744073709551615.0);
	EXPECT_EQ(Object->GetNumberField(TEXT("Real")), 0.0025);
	EXPECT_TRUE(Object->GetBoolField(TEXT("Yes")));
	EXPECT_FALSE(Object->GetBoolField(TEXT("No")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Null>(TEXT("Nothing")));
	const TArray<TSharedPtr<FJsonValue>>& List = Object->GetArrayField(TEXT("List"));
	ASSERT_EQ(List.Num(), 3);
	EXPECT_EQ(List[1]->AsArray()[1]->Type, EJson::Object);
	EXPECT_EQ(List[2]->AsString().ToStd(), "x");
	EXPECT_TRUE(Object->GetObjectField(TEXT("Inner"))->HasTypedField<EJson::Array>(TEXT("K")));
}

// Strict JSON: anything outside RFC 8259 fails, with a reason and a position.
TEST(JsonReaderTest, RejectsWhatJsonDoesNotAllow)
{
	const std::string Cases[] = {
		"",
		"   ",
		"{",
		"{\"a\": 1,}",
		"[1, 2,]",
		"{'a': 1}",
		"{a: 1}",
		"{\"a\": 1} // comment",
		"/* c */ {}",
		"{\"a\": 01}",
		"{\"a\": NaN}",
		"{\"a\": Infinity}",
		"{\"a\": .5}",
		"{\"a\": +1}",
		"{\"a\": 1}{}",
		"{\"a\": 1} x",
		"{\"a\": \"tab\there\"}",
		"{\"a\": \"line\nbreak\"}",
		"{\"a\": \"\\x41\"}",
		"{\"a\": \"\\ud800\"}",
		"{\"a\": \"\xC3\"}",
		"{\"a\": \"\xFF\xFE\"}",
		"{\"a\": \"\xED\xA0\x80\"}",
		std::string("{\"a\": 1}\0", 10),
		std::string("{\"a\": 1}\0 x", 11),
		std::string("{\"a\": \"\0\"}", 10),
		"{\"a\" 1}",
		"{\"a\": tru}",
	};
	for (const std::string& Case : Cases)
	{
		FString Error;
		TSharedPtr<FJsonValue> Value = ParseValue(FString(Case), &Error);
		EXPECT_FALSE(Value.IsValid()) << ::testing::PrintToString(Case);
		EXPECT_FALSE(Error.IsEmpty()) << ::testing::PrintToString(Case);
	}
	// A byte-order mark before the text is not part of it.
	EXPECT_TRUE(ParseObject(FString("\xEF\xBB\xBF{}")).IsValid());
}

TEST(JsonReaderTest, ErrorNamesLineAndCharacter)
{
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("{\n\t\"a\": 1,\n\t\"b\": ?\n}"));
	TSharedPtr<FJsonObject> Object;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
	EXPECT_FALSE(Object.IsValid());
	EXPECT_EQ(Reader->GetLineNumber(), 3u);
	EXPECT_EQ(Reader->GetCharacterNumber(), 7u);
	EXPECT_TRUE(Reader->GetErrorMessage().EndsWith(TEXT(" Line: 3 Ch: 7"))) << Reader->GetErrorMessage().ToStd();
	EXPECT_TRUE(Reader->GetErrorMessage().StartsWith(TEXT("syntax error"))) << Reader->GetErrorMessage().ToStd();
}

// Each overload takes only its own kind at the top level and leaves its output alone otherwise.
TEST(JsonReaderTest, TopLevelKindPerOverload)
{
	TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	FJsonObject* Before = Object.Get();
	TSharedRef<TJsonReader<>> ArrayText = TJsonReaderFactory<>::Create(TEXT("[1, 2]"));
	EXPECT_FALSE(FJsonSerializer::Deserialize(ArrayText, Object));
	EXPECT_EQ(Object.Get(), Before);
	EXPECT_FALSE(ArrayText->GetErrorMessage().IsEmpty());

	TArray<TSharedPtr<FJsonValue>> Array;
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT(" [1, \"two\"] ")), Array));
	EXPECT_EQ(Array.Num(), 2);
	EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("{}")), Array));
	EXPECT_EQ(Array.Num(), 2);

	for (const TCHAR* Scalar : { TEXT("3"), TEXT("\"s\""), TEXT("true"), TEXT("null") })
	{
		EXPECT_TRUE(ParseValue(Scalar).IsValid()) << Scalar;
		EXPECT_FALSE(ParseObject(Scalar).IsValid()) << Scalar;
	}
}

// Nesting up to the limit reads; past it the read fails cleanly, however deep the text goes.
TEST(JsonReaderTest, NestingDepthIsBounded)
{
	auto Nested = [](int32 Depth, const char* Open, const char* Close)
	{
		std::string Text;
		for (int32 Level = 0; Level < Depth; ++Level) { Text += Open; }
		for (int32 Level = 0; Level < Depth; ++Level) { Text += Close; }
		return FString(std::move(Text));
	};
	const int32 Limit = UE::Json::MaxNestingDepth;
	EXPECT_TRUE(ParseValue(Nested(Limit, "[", "]")).IsValid());

	FString Error;
	EXPECT_FALSE(ParseValue(Nested(Limit + 1, "[", "]"), &Error).IsValid());
	EXPECT_TRUE(Error.Contains(TEXT("deeper than 512"))) << Error.ToStd();
	EXPECT_FALSE(ParseValue(Nested(1000000, "[", "]")).IsValid());
	EXPECT_FALSE(ParseValue(FString(std::string(1000000, '['))).IsValid());

	std::string Objects = "1";
	for (int32 Level = 0; Level < Limit; ++Level) { Objects = "{\"k\":" + Objects + "}"; }
	EXPECT_TRUE(ParseObject(FString(Objects)).IsValid());
	EXPECT_FALSE(ParseObject(FString("{\"k\":" + Objects + "}")).IsValid());
}

namespace
{
	// Reads an array the way a data table does, keeping numbers past the double range; null on failure.
	TSharedPtr<FJsonValue> ParseKeepingNumbersPastDouble(const FString& Text, FString* OutError = nullptr)
	{
		TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
		TArray<TSharedPtr<FJsonValue>> Elements;
		if (!UE::Json::DeserializeKeepingNumbersPastDouble(Reader, Elements))
		{
			if (OutError) { *OutError = Reader->GetErrorMessage(); }
			return nullptr;
		}
		return MakeShared<FJsonValueArray>(Elements);
	}
}

// Numbers read as doubles; one past the double range fails the read like a syntax error, whatever
// its exponent, through every kind of read.
TEST(JsonReaderTest, HugeNumbers)
{
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"Tiny": 1e-400, "Long": 123456789012345678901234567890, "Max": 1.7976931348623157e308})"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(Object->GetNumberField(TEXT("Tiny")), 0.0);
	EXPECT_EQ(Object->GetNumberField(TEXT("Long")), 1.2345678901234568e29);
	int32 Int32 = 5;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("Max"), Int32));
	EXPECT_EQ(Int32, 5);

	struct FCase { FString Text; const char* Error; };
	const FCase Cases[] = {
		{ TEXT("[1e400]"), "number overflow parsing '1e400' Line: 1 Ch: 6" },
		{ TEXT("{\"A\": -1e999}"), "number overflow parsing '-1e999' Line: 1 Ch: 12" },
		{ TEXT("[1E+400, 1]"), "number overflow parsing '1E+400' Line: 1 Ch: 7" },
		{ TEXT("[1e99999]"), "number overflow parsing '1e99999' Line: 1 Ch: 8" },
		{ TEXT("[1") + FString::ChrN(400, TEXT('0')) + TEXT("]"), nullptr },
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		EXPECT_FALSE(ParseValue(Case.Text, &Error).IsValid()) << Case.Text.ToStd();
		EXPECT_FALSE(ParseObject(Case.Text).IsValid()) << Case.Text.ToStd();
		TArray<TSharedPtr<FJsonValue>> Elements;
		EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Case.Text), Elements)) << Case.Text.ToStd();
		if (Case.Error) { EXPECT_EQ(Error.ToStd(), Case.Error); }
	}
}

// A read that keeps numbers past the double range keeps their text, which gives no double and
// writes back unchanged; past even the reader's own range it fails all the same.
TEST(JsonReaderTest, NumbersPastDoubleKeptAsText)
{
	TSharedPtr<FJsonValue> Value = ParseKeepingNumbersPastDouble(TEXT("[-1e400,1E+400,2.5]"));
	ASSERT_TRUE(Value.IsValid());
	const TArray<TSharedPtr<FJsonValue>>& Numbers = Value->AsArray();
	double Past = 5.0;
	EXPECT_FALSE(Numbers[0]->TryGetNumber(Past));
	EXPECT_EQ(Past, 5.0);
	EXPECT_EQ(Numbers[0]->Type, EJson::Number);
	EXPECT_EQ(Numbers[0]->GetType(), TEXT("NumberString"));
	EXPECT_EQ(Numbers[2]->AsNumber(), 2.5);
	EXPECT_EQ(WriteCondensed(Value), TEXT("[-1e400,1E+400,2.5]"));

	FString Error;
	EXPECT_FALSE(ParseKeepingNumbersPastDouble(TEXT("[1e99999]"), &Error).IsValid());
	EXPECT_EQ(Error.ToStd(), "number overflow parsing '1e99999' Line: 1 Ch: 8");
}

// Integers a double cannot hold read and write digit for digit, over the whole 64-bit ranges,
// through every reader: simdjson's, the event reader's (an integer past 64 bits sends the text
// there) and the one that keeps numbers past the double range.
TEST(JsonReaderTest, IntegersKeepEveryDigit)
{
	const FString Digits = TEXT("[9007199254740993,-9007199254740993,9223372036854775807,-9223372036854775808,18446744073709551615,9007199254740992");
	const TSharedPtr<FJsonValue> Values[] = {
		ParseValue(Digits + TEXT("]")),
		ParseValue(Digits + TEXT(",18446744073709551616]")),
		ParseKeepingNumbersPastDouble(Digits + TEXT(",1e400]")),
	};
	for (const TSharedPtr<FJsonValue>& Value : Values)
	{
		ASSERT_TRUE(Value.IsValid());
		const TArray<TSharedPtr<FJsonValue>>& Numbers = Value->AsArray();
		int64 Int64 = 0;
		uint64 UInt64 = 0;
		EXPECT_TRUE(Numbers[0]->TryGetNumber(Int64) && Int64 == 9007199254740993);
		EXPECT_TRUE(Numbers[1]->TryGetNumber(Int64) && Int64 == -9007199254740993);
		EXPECT_TRUE(Numbers[2]->TryGetNumber(Int64) && Int64 == std::numeric_limits<int64>::max());
		EXPECT_TRUE(Numbers[3]->TryGetNumber(Int64) && Int64 == std::numeric_limits<int64>::min());
		EXPECT_FALSE(Numbers[4]->TryGetNumber(Int64)) << "past int64";
		EXPECT_TRUE(Numbers[4]->TryGetNumber(UInt64) && UInt64 == std::numeric_limits<uint64>::max());
		EXPECT_FALSE(Numbers[1]->TryGetNumber(UInt64)) << "negative";
		int32 Int32 = 7;
		EXPECT_FALSE(Numbers[0]->TryGetNumber(Int32));
		EXPECT_EQ(Int32, 7);
		EXPECT_EQ(Numbers[0]->AsNumber(), 9007199254740992.0) << "the nearest double";
		EXPECT_TRUE(WriteCondensed(Value).StartsWith(Digits)) << WriteCondensed(Value).ToStd();
	}
}

// Values of a read stay usable on their own: kept after the rest of the tree is freed, moved to
// another tree, or watched weakly until the last holder lets go.
TEST(JsonReaderTest, ValuesOutliveTheirTree)
{
	TSharedPtr<FJsonValue> Kept;
	TSharedPtr<FJsonObject> Inner;
	TWeakPtr<FJsonValue> Watched;
	{
		TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"Name": "a string longer than a small string", "Inner": {"List": [1, "two"]}, "Gone": true})"));
		ASSERT_TRUE(Object.IsValid());
		Kept = Object->TryGetField(TEXT("Name"));
		Inner = Object->GetObjectField(TEXT("Inner"));
		Watched = Object->TryGetField(TEXT("Gone"));
		Object->SetStringField(TEXT("Name"), TEXT("replaced"));
	}
	EXPECT_FALSE(Watched.IsValid());
	EXPECT_EQ(Kept->AsString().ToStd(), "a string longer than a small string");
	Inner->SetField(TEXT("Moved"), Kept);
	Kept.Reset();
	EXPECT_EQ(WriteCondensed(Inner.ToSharedRef()).ToStd(), R"({"List":[1,"two"],"Moved":"a string longer than a small string"})");
}
