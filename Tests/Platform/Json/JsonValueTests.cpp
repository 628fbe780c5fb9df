/*
 * Checks how single JSON values report their kind and convert between kinds. Strings, numbers and
 * booleans read as one another where the text allows. Arrays, objects and nulls read only as
 * themselves, and failed As* reads log the library's error line. Integer reads follow one rounding
 * and range rule. The Make helpers build one value of each kind, and each table test starts its
 * outputs from sentinel values, so a read that leaves its output untouched shows up.
 */
#include "JsonTestHelpers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace
{
	TSharedPtr<FJsonValue> MakeString(const TCHAR* Text) { return MakeShared<FJsonValueString>(FString(Text)); }
	TSharedPtr<FJsonValue> MakeNumber(double Number) { return MakeShared<FJsonValueNumber>(Number); }
	TSharedPtr<FJsonValue> MakeBool(bool bValue) { return MakeShared<FJsonValueBoolean>(bValue); }
	// The array holds one element, the number 1, which later tests count with Num() == 1.
	TSharedPtr<FJsonValue> MakeArray() { return MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{ MakeNumber(1) }); }
	// An empty object; AsObject on other kinds is expected to give the same kind of empty result.
	TSharedPtr<FJsonValue> MakeObject() { return MakeShared<FJsonValueObject>(MakeShared<FJsonObject>()); }
	TSharedPtr<FJsonValue> MakeNull() { return MakeShared<FJsonValueNull>(); }
}

TEST(JsonValueTest, KindsAndTypeNames)
{
	// Name is the text GetType returns, compared as a std::string through ToStd.
	struct FCase { TSharedPtr<FJsonValue> Value; EJson Kind; const char* Name; };
	const FCase Cases[] = {
		{ MakeString(TEXT("a")), EJson::String, "String" },
		{ MakeNumber(1), EJson::Number, "Number" },
		{ MakeBool(true), EJson::Boolean, "Boolean" },
		{ MakeArray(), EJson::Array, "Array" },
		{ MakeObject(), EJson::Object, "Object" },
		{ MakeNull(), EJson::Null, "Null" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Value->Type, Case.Kind);
		EXPECT_EQ(Case.Value->GetType().ToStd(), Case.Name);
		// IsNull must be true for the null kind and false for the five others.
		EXPECT_EQ(Case.Value->IsNull(), Case.Kind == EJson::Null);
	}
}

// Strings, numbers and booleans read as each other where the text allows it.
TEST(JsonValueTest, ScalarConversions)
{
	// bHasString and bHasNumber say whether each Try read succeeds, String and Number give the
	// expected outputs, and bBool is the expected TryGetBool result.
	struct FCase { TSharedPtr<FJsonValue> Value; bool bHasString; const char* String; bool bHasNumber; double Number; bool bBool; };
	// The cases pin the string rules one by one. "1e3" and " 7" are not numbers yet read as true.
	// "0" reads as the number 0 and as false. "abc" and the empty string read as false. A number
	// turns into text with six decimals, as in "0.333333".
	const FCase Cases[] = {
		{ MakeString(TEXT("abc")), true, "abc", false, 0, false },
		{ MakeString(TEXT("12.5")), true, "12.5", true, 12.5, true },
		{ MakeString(TEXT("-3")), true, "-3", true, -3, true },
		{ MakeString(TEXT("1e3")), true, "1e3", false, 0, true },
		{ MakeString(TEXT(" 7")), true, " 7", false, 0, true },
		{ MakeString(TEXT("0")), true, "0", true, 0, false },
		{ MakeString(TEXT("true")), true, "true", false, 0, true },
		{ MakeString(TEXT("Yes")), true, "Yes", false, 0, true },
		{ MakeString(TEXT("")), true, "", false, 0, false },
		{ MakeNumber(2), true, "2", true, 2, true },
		{ MakeNumber(0), true, "0", true, 0, false },
		{ MakeNumber(-0.25), true, "-0.25", true, -0.25, true },
		{ MakeNumber(1.0 / 3.0), true, "0.333333", true, 1.0 / 3.0, true },
		{ MakeBool(true), true, "true", true, 1, true },
		{ MakeBool(false), true, "false", true, 0, false },
	};
	for (const FCase& Case : Cases)
	{
		// Every case expects TryGetString to succeed, so the "untouched" sentinel must always be
		// overwritten.
		FString String(TEXT("untouched"));
		EXPECT_EQ(Case.Value->TryGetString(String), Case.bHasString);
		EXPECT_EQ(String.ToStd(), Case.String);
		double Number = -99;
		EXPECT_EQ(Case.Value->TryGetNumber(Number), Case.bHasNumber) << Case.String;
		// When the number read fails, Number must still hold the sentinel -99.
		EXPECT_EQ(Number, Case.bHasNumber ? Case.Number : -99) << Case.String;
		// Starting from the opposite of the expected value means a read that writes nothing cannot
		// pass by accident.
		bool bValue = !Case.bBool;
		// TryGetBool succeeds for every scalar in the table, including strings that are not
		// numbers.
		EXPECT_TRUE(Case.Value->TryGetBool(bValue));
		EXPECT_EQ(bValue, Case.bBool) << Case.String;
	}
}

// Arrays, objects and nulls read only as themselves; the As* reads then log the library's line.
TEST(JsonValueTest, WrongKindReadsLogAndReturnNeutralValues)
{
	FTestLogCapture Log;
	TSharedPtr<FJsonValue> Null = MakeNull();
	TSharedPtr<FJsonValue> Array = MakeArray();
	TSharedPtr<FJsonValue> Object = MakeObject();

	EXPECT_EQ(Array->AsString().ToStd(), "");
	EXPECT_EQ(Object->AsNumber(), 0.0);
	EXPECT_FALSE(Null->AsBool());
	EXPECT_TRUE(MakeString(TEXT("x"))->AsArray().IsEmpty());
	// AsObject on a number still returns a valid pointer, here to an object with no values,
	// besides logging.
	TSharedPtr<FJsonObject> Empty = MakeNumber(3)->AsObject();
	ASSERT_TRUE(Empty.IsValid());
	EXPECT_TRUE(Empty->Values.IsEmpty());
	// A string with no number text fails AsNumber too, giving the sixth logged line.
	EXPECT_EQ(MakeString(TEXT("x"))->AsNumber(), 0.0);

	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Array"), TEXT("String"))));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Object"), TEXT("Number"))));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Null"), TEXT("Boolean"))));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("String"), TEXT("Array"))));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Number"), TEXT("Object"))));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("String"), TEXT("Number"))));
	// Exactly six lines in the category: one for each failed read above, none from building the
	// values.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogJson")), 6);

	// Reads that succeed are silent.
	Log.Lines.Reset();
	EXPECT_EQ(MakeNumber(4)->AsString().ToStd(), "4");
	EXPECT_EQ(MakeBool(true)->AsNumber(), 1.0);
	// Reading the array as an array succeeds and finds its single element.
	EXPECT_EQ(Array->AsArray().Num(), 1);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogJson")), 0);
}

// The one integer rule: finite, rounded half away from zero, within the target's range;
// otherwise false with the output untouched.
TEST(JsonValueTest, IntegerReadsFollowOneRoundingRule)
{
	// Each case gives the expected success and value for int32 and for uint32 separately.
	struct FCase { double Number; bool bInt32; int32 Int32; bool bUInt32; uint32 UInt32; };
	const double Infinity = std::numeric_limits<double>::infinity();
	// 2.5 gives 3 and -2.5 gives -3, rounding half away from zero. -0.5 rounds to -1, which fits
	// int32 but not uint32, while -0.4 rounds to 0 and fits both. 2147483647.5 rounds to
	// 2147483648, one past the int32 maximum but inside uint32.
	const FCase Cases[] = {
		{ 2.4, true, 2, true, 2 },
		{ 2.5, true, 3, true, 3 },
		{ -2.5, true, -3, false, 0 },
		{ -0.4, true, 0, true, 0 },
		{ -0.5, true, -1, false, 0 },
		{ 2147483647.0, true, 2147483647, true, 2147483647u },
		{ 2147483647.4, true, 2147483647, true, 2147483647u },
		{ 2147483647.5, false, 0, true, 2147483648u },
		{ -2147483648.0, true, MIN_int32, false, 0 },
		{ -2147483648.5, false, 0, false, 0 },
		{ 4294967295.0, false, 0, true, 4294967295u },
		{ 4294967296.0, false, 0, false, 0 },
		{ 1e300, false, 0, false, 0 },
		{ Infinity, false, 0, false, 0 },
		{ -Infinity, false, 0, false, 0 },
		{ std::nan(""), false, 0, false, 0 },
	};
	for (const FCase& Case : Cases)
	{
		TSharedPtr<FJsonValue> Value = MakeNumber(Case.Number);
		// The sentinel 77 must survive every refused read.
		int32 Int32 = 77;
		EXPECT_EQ(Value->TryGetNumber(Int32), Case.bInt32) << Case.Number;
		EXPECT_EQ(Int32, Case.bInt32 ? Case.Int32 : 77) << Case.Number;
		uint32 UInt32 = 77;
		EXPECT_EQ(Value->TryGetNumber(UInt32), Case.bUInt32) << Case.Number;
		EXPECT_EQ(UInt32, Case.bUInt32 ? Case.UInt32 : 77u) << Case.Number;
	}
}

TEST(JsonValueTest, IntegerRuleAtTheEdgesOfEveryWidth)
{
	int8 Int8 = 0;
	// 127.4 rounds to 127, the int8 maximum; 127.5 rounds to 128 and is refused.
	EXPECT_TRUE(MakeNumber(127.4)->TryGetNumber(Int8));
	EXPECT_EQ(Int8, 127);
	EXPECT_FALSE(MakeNumber(127.5)->TryGetNumber(Int8));
	EXPECT_TRUE(MakeNumber(-128)->TryGetNumber(Int8));
	EXPECT_EQ(Int8, -128);
	uint8 UInt8 = 0;
	EXPECT_TRUE(MakeNumber(255)->TryGetNumber(UInt8));
	EXPECT_FALSE(MakeNumber(256)->TryGetNumber(UInt8));
	int16 Int16 = 0;
	EXPECT_FALSE(MakeNumber(32768)->TryGetNumber(Int16));
	uint16 UInt16 = 0;
	EXPECT_TRUE(MakeNumber(65535)->TryGetNumber(UInt16));

	// 2^63 and 2^64 are exact doubles just past the 64-bit ranges.
	int64 Int64 = 0;
	// -2^63 is exactly representable and is the int64 minimum, so it is accepted.
	EXPECT_TRUE(MakeNumber(-9223372036854775808.0)->TryGetNumber(Int64));
	EXPECT_EQ(Int64, std::numeric_limits<int64>::min());
	EXPECT_FALSE(MakeNumber(9223372036854775808.0)->TryGetNumber(Int64));
	// The literal 9007199254740993 cannot be held by a double and becomes 2^53 = 9007199254740992,
	// which is what the read gives.
	EXPECT_TRUE(MakeNumber(9007199254740993.0)->TryGetNumber(Int64));
	EXPECT_EQ(Int64, 9007199254740992);
	uint64 UInt64 = 0;
	// 18446744073709549568 is the largest double below 2^64, so it fits uint64 exactly.
	EXPECT_TRUE(MakeNumber(18446744073709549568.0)->TryGetNumber(UInt64));
	EXPECT_EQ(UInt64, 18446744073709549568u);
	EXPECT_FALSE(MakeNumber(18446744073709551616.0)->TryGetNumber(UInt64));
	// A negative number is refused for an unsigned type rather than wrapping.
	EXPECT_FALSE(MakeNumber(-1)->TryGetNumber(UInt64));

	// Strings and booleans go through the same rule after their number read.
	int32 Int32 = 0;
	// The string gives -7.5, which rounds half away from zero to -8.
	EXPECT_TRUE(MakeString(TEXT("-7.5"))->TryGetNumber(Int32));
	EXPECT_EQ(Int32, -8);
	EXPECT_TRUE(MakeBool(true)->TryGetNumber(Int32));
	EXPECT_EQ(Int32, 1);
	EXPECT_FALSE(MakeString(TEXT("seven"))->TryGetNumber(Int32));
	EXPECT_FALSE(MakeNull()->TryGetNumber(Int32));
}

TEST(JsonValueTest, FloatReadsNarrowTheDouble)
{
	float Float = 0;
	EXPECT_TRUE(MakeNumber(0.1)->TryGetNumber(Float));
	EXPECT_EQ(Float, 0.1f);
	// Out of float range the value narrows to infinity, and unlike the integer rule the read still
	// succeeds.
	EXPECT_TRUE(MakeNumber(1e300)->TryGetNumber(Float));
	EXPECT_EQ(Float, std::numeric_limits<float>::infinity());
	EXPECT_TRUE(MakeNumber(-1e300)->TryGetNumber(Float));
	EXPECT_EQ(Float, -std::numeric_limits<float>::infinity());
	EXPECT_FALSE(MakeArray()->TryGetNumber(Float));
}

TEST(JsonValueTest, ContainersReadAsThemselves)
{
	TSharedPtr<FJsonValue> Array = MakeArray();
	const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	ASSERT_TRUE(Array->TryGetArray(Elements));
	EXPECT_EQ(Elements->Num(), 1);
	TSharedPtr<FJsonObject> Inner = MakeShared<FJsonObject>();
	TSharedPtr<FJsonValue> Object = MakeShared<FJsonValueObject>(Inner);
	// TryGetObject hands back a pointer to the stored shared pointer, so Found->Get() is the very
	// object Inner holds.
	const TSharedPtr<FJsonObject>* Found = nullptr;
	ASSERT_TRUE(Object->TryGetObject(Found));
	EXPECT_EQ(Found->Get(), Inner.Get());
	EXPECT_EQ(Object->AsObject().Get(), Inner.Get());
	EXPECT_FALSE(Object->TryGetArray(Elements));
	EXPECT_FALSE(Array->TryGetObject(Found));
	FString String;
	EXPECT_FALSE(Array->TryGetString(String));
	bool bValue = false;
	EXPECT_FALSE(Object->TryGetBool(bValue));
}
