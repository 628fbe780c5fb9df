/*
 * Checks how the JSON writer lays out text: the pretty and condensed print policies, number and
 * string formatting, direct writer calls and the misuses that make Close fail, lone values and
 * arrays, and the nesting depth limit. Most tests parse SampleText or build a small FJsonObject,
 * then compare the written text with an exact expected string. The round trips parse the output
 * again and compare condensed forms.
 */
#include "JsonTestHelpers.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace
{
	// Covers each kind once, plus empty containers, a fractional number and an object inside an
	// array inside an object, so both layouts meet every nesting case.
	const TCHAR* SampleText = TEXT(R"({"Name": "Tool", "Size": [640, 480.5], "Empty": [], "None": {}, "Nested": {"On": true, "Off": null, "List": [{"A": 1}]}})");
}

// Pretty layout: one member or element per line, a tab per level, CR LF, keys in insertion order.
TEST(JsonWriterTest, PrettyLayout)
{
	TSharedPtr<FJsonObject> Object = ParseObject(SampleText);
	ASSERT_TRUE(Object.IsValid());
	// Text starts non-empty, and the expected result holds no "old text", so the writer replaces
	// the target string rather than appending to it.
	FString Text(TEXT("old text"));
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), Writer));
	EXPECT_EQ(Text.ToStd(),
		"{\r\n"
		"\t\"Name\": \"Tool\",\r\n"
		"\t\"Size\": [\r\n"
		"\t\t640,\r\n"
		"\t\t480.5\r\n"
		"\t],\r\n"
		"\t\"Empty\": [],\r\n"
		"\t\"None\": {},\r\n"
		"\t\"Nested\": {\r\n"
		"\t\t\"On\": true,\r\n"
		"\t\t\"Off\": null,\r\n"
		"\t\t\"List\": [\r\n"
		"\t\t\t{\r\n"
		"\t\t\t\t\"A\": 1\r\n"
		"\t\t\t}\r\n"
		"\t\t]\r\n"
		"\t}\r\n"
		"}");
}

TEST(JsonWriterTest, CondensedLayoutAndRoundTrip)
{
	TSharedPtr<FJsonObject> Object = ParseObject(SampleText);
	ASSERT_TRUE(Object.IsValid());
	const FString Condensed = WriteCondensed(Object.ToSharedRef());
	EXPECT_EQ(Condensed.ToStd(), R"({"Name":"Tool","Size":[640,480.5],"Empty":[],"None":{},"Nested":{"On":true,"Off":null,"List":[{"A":1}]}})");

	FString Pretty;
	FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&Pretty));
	// Parsing the pretty form and writing it condensed must give the first condensed text, so the
	// pretty layout adds only whitespace.
	TSharedPtr<FJsonObject> Again = ParseObject(Pretty);
	ASSERT_TRUE(Again.IsValid());
	EXPECT_EQ(WriteCondensed(Again.ToSharedRef()).ToStd(), Condensed.ToStd());
}

// Numbers carry no needless fraction and read back to the same double.
TEST(JsonWriterTest, NumberText)
{
	struct FCase { double Number; const char* Text; };
	// -0.0 writes as 0. The literal 9007199254740993 is 2^53 as a double, so it writes as
	// 9007199254740992. Infinity and NaN become null. 1e20 and 2.5e-7 use exponent notation.
	const FCase Cases[] = {
		{ 0, "0" },
		{ -0.0, "0" },
		{ 1, "1" },
		{ -42, "-42" },
		{ 0.5, "0.5" },
		{ 0.1, "0.1" },
		{ 1.0 / 3.0, "0.3333333333333333" },
		{ 123456789012.0, "123456789012" },
		{ 9007199254740993.0, "9007199254740992" },
		{ 1e20, "1e+20" },
		{ 2.5e-7, "2.5e-07" },
		{ std::numeric_limits<double>::infinity(), "null" },
		{ std::nan(""), "null" },
	};
	for (const FCase& Case : Cases)
	{
		TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
		Object->SetNumberField(TEXT("N"), Case.Number);
		EXPECT_EQ(WriteCondensed(Object).ToStd(), std::string("{\"N\":") + Case.Text + "}") << Case.Number;
	}
	FString Text;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	Writer->WriteArrayStart();
	// The integer overloads write every digit, even past 2^53 where a double would round, while
	// the float 2.5 writes as 2.5.
	Writer->WriteValue(int64(-9007199254740993));
	Writer->WriteValue(uint64(18446744073709551615u));
	Writer->WriteValue(2.5f);
	Writer->WriteArrayEnd();
	// Close succeeds because the single root array is complete.
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Text.ToStd(), "[\r\n\t-9007199254740993,\r\n\t18446744073709551615,\r\n\t2.5\r\n]");
}

TEST(JsonWriterTest, StringEscapes)
{
	TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetStringField(TEXT("Quote\"Key"), FString(std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f \xC3\xA9")));
	const FString Text = WriteCondensed(Object);
	EXPECT_EQ(Text.ToStd(), "{\"Quote\\\"Key\":\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xC3\xA9\"}");
	TSharedPtr<FJsonObject> Again = ParseObject(Text);
	ASSERT_TRUE(Again.IsValid());
	// Parsing the escaped text gives back the original value under the original key.
	EXPECT_EQ(Again->GetStringField(TEXT("Quote\"Key")).ToStd(), Object->GetStringField(TEXT("Quote\"Key")).ToStd());
}

// The writer's own calls: members need an open object, elements an open array, ends need starts.
TEST(JsonWriterTest, DirectCallsAndMisuse)
{
	FString Text;
	// A condensed writer, so the expected text below has no whitespace.
	TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("S"), TEXT("text"));
	Writer->WriteValue(TEXT("B"), true);
	Writer->WriteValue(TEXT("I"), 3);
	Writer->WriteNull(TEXT("N"));
	Writer->WriteArrayStart(TEXT("A"));
	Writer->WriteValue(FString(TEXT("e")));
	Writer->WriteObjectStart();
	Writer->WriteObjectEnd();
	Writer->WriteArrayEnd();
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Text.ToStd(), R"({"S":"text","B":true,"I":3,"N":null,"A":["e",{}]})");

	// Each misuse drives a fresh writer through the lambda, and afterwards Close must return
	// false.
	struct FMisuse { const char* Name; void (*Write)(TJsonWriter<>&); };
	const FMisuse Misuses[] = {
		{ "member in an array", [](TJsonWriter<>& W) { W.WriteArrayStart(); W.WriteValue(TEXT("K"), 1); W.WriteArrayEnd(); } },
		{ "element in an object", [](TJsonWriter<>& W) { W.WriteObjectStart(); W.WriteValue(1); W.WriteObjectEnd(); } },
		{ "mismatched end", [](TJsonWriter<>& W) { W.WriteObjectStart(); W.WriteArrayEnd(); } },
		{ "unclosed object", [](TJsonWriter<>& W) { W.WriteObjectStart(); } },
		{ "two roots", [](TJsonWriter<>& W) { W.WriteValue(1); W.WriteValue(2); } },
		{ "nothing written", [](TJsonWriter<>& W) {} },
		{ "raw text that is no number", [](TJsonWriter<>& W) { W.WriteArrayStart(); W.WriteRawJSONValue(TEXT("1]")); W.WriteArrayEnd(); } },
		{ "raw number with a leading zero", [](TJsonWriter<>& W) { W.WriteRawJSONValue(TEXT("01")); } },
	};
	for (const FMisuse& Misuse : Misuses)
	{
		FTestLogCapture Log;
		FString Out;
		TSharedRef<TJsonWriter<>> Bad = TJsonWriterFactory<>::Create(&Out);
		Misuse.Write(*Bad);
		EXPECT_FALSE(Bad->Close()) << Misuse.Name;
	}
}

TEST(JsonWriterTest, SerializeArraysAndLoneValues)
{
	FString Text;
	// The null element is written as the JSON null.
	TArray<TSharedPtr<FJsonValue>> Array = { MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueString>(FString(TEXT("x"))), nullptr };
	EXPECT_TRUE(FJsonSerializer::Serialize(Array, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)));
	EXPECT_EQ(Text.ToStd(), R"([1,"x",null])");
	EXPECT_EQ(WriteCondensed(TSharedPtr<FJsonValue>(MakeShared<FJsonValueBoolean>(false))).ToStd(), "false");

	// A value with a name goes into the object the caller has open.
	FString Member;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Member);
	Writer->WriteObjectStart();
	// Passing false for the last argument leaves the writer open, so the caller can still end the
	// object and close the writer itself.
	EXPECT_TRUE(FJsonSerializer::Serialize(MakeShared<FJsonValueNumber>(2), TEXT("Two"), Writer, false));
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	// The default writer uses the pretty layout, so the member gets its own tab-indented line.
	EXPECT_EQ(Member.ToStd(), "{\r\n\t\"Two\": 2\r\n}");
}

// A model deeper than the limit (or one that holds itself) is refused instead of overflowing the stack.
TEST(JsonWriterTest, DepthIsBounded)
{
	TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
	TSharedPtr<FJsonObject> Current = Root;
	// This adds MaxNestingDepth - 1 nested objects below Root, so the chain is exactly
	// MaxNestingDepth objects deep, the deepest the writer accepts.
	for (int32 Level = 1; Level < UE::Json::MaxNestingDepth; ++Level)
	{
		TSharedPtr<FJsonObject> Next = MakeShared<FJsonObject>();
		Current->SetObjectField(TEXT("k"), Next);
		Current = Next;
	}
	FString Text;
	EXPECT_TRUE(FJsonSerializer::Serialize(Root, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)));
	EXPECT_TRUE(ParseObject(Text).IsValid());

	// One more level passes the limit, and Serialize returns false.
	Current->SetObjectField(TEXT("k"), MakeShared<FJsonObject>());
	EXPECT_FALSE(FJsonSerializer::Serialize(Root, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)));

	TSharedRef<FJsonObject> Loop = MakeShared<FJsonObject>();
	// The object holds itself, so its depth has no end; the bound stops the walk and Serialize
	// returns false.
	Loop->SetObjectField(TEXT("Self"), Loop);
	EXPECT_FALSE(FJsonSerializer::Serialize(Loop, TJsonWriterFactory<>::Create(&Text)));
	// Removing the self-reference breaks the shared-pointer cycle so the object can be freed.
	Loop->RemoveField(TEXT("Self"));
}
