#include "JsonTestHelpers.h"
#include <gtest/gtest.h>

namespace
{
	std::vector<std::string> FieldNames(const FJsonObject& Object)
	{
		std::vector<std::string> Names;
		for (const auto& Field : Object.Values) { Names.push_back(Field.Key.ToStd()); }
		return Names;
	}
}

// Fields keep the order of the file; a name repeated in any case keeps its first place and
// takes the last value (and, as the engine's map does, the last spelling).
TEST(JsonObjectTest, FieldsInFileOrderAndRepeatedNamesKeepTheirPlace)
{
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"Zeta": 1, "alpha": 2, "Mid": 3, "ZETA": 4, "Alpha": "x"})"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(FieldNames(*Object), (std::vector<std::string>{ "ZETA", "Alpha", "Mid" }));
	EXPECT_EQ(Object->GetNumberField(TEXT("zeta")), 4.0);
	EXPECT_EQ(Object->GetStringField(TEXT("ALPHA")).ToStd(), "x");

	Object->SetNumberField(TEXT("mid"), 9);
	Object->SetBoolField(TEXT("New"), true);
	EXPECT_EQ(FieldNames(*Object), (std::vector<std::string>{ "ZETA", "Alpha", "mid", "New" }));
	Object->RemoveField(TEXT("ALPHA"));
	EXPECT_EQ(FieldNames(*Object), (std::vector<std::string>{ "ZETA", "mid", "New" }));
	EXPECT_EQ(Object->GetIntegerField(TEXT("Mid")), 9);
}

TEST(JsonObjectTest, HasFieldAndHasTypedField)
{
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"S": "a", "N": 1, "B": false, "A": [], "O": {}, "Z": null})"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_TRUE(Object->HasField(TEXT("z")));
	EXPECT_FALSE(Object->HasField(TEXT("Missing")));
	EXPECT_TRUE(Object->HasTypedField<EJson::String>(TEXT("S")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Number>(TEXT("n")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Boolean>(TEXT("B")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Array>(TEXT("A")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Object>(TEXT("O")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Null>(TEXT("Z")));
	EXPECT_FALSE(Object->HasTypedField<EJson::String>(TEXT("N")));
	EXPECT_FALSE(Object->HasTypedField<EJson::Array>(TEXT("Missing")));
	EXPECT_FALSE(Object->TryGetField(TEXT("Missing")).IsValid());
	EXPECT_EQ(Object->TryGetField(TEXT("s"))->Type, EJson::String);
}

// TryGet*Field reads silently through the value's conversions and leaves the output alone on failure.
TEST(JsonObjectTest, TryGetFieldsConvertLikeTheirValues)
{
	FTestLogCapture Log;
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"Num": 2.5, "NumText": "12", "Text": "abc", "Flag": true, "List": ["a", 1, true], "Mixed": ["a", {}], "Obj": {"K": 1}})"));
	ASSERT_TRUE(Object.IsValid());

	FString String;
	EXPECT_TRUE(Object->TryGetStringField(TEXT("Num"), String));
	EXPECT_EQ(String.ToStd(), "2.5");
	EXPECT_TRUE(Object->TryGetStringField(TEXT("Flag"), String));
	EXPECT_EQ(String.ToStd(), "true");
	String = TEXT("kept");
	EXPECT_FALSE(Object->TryGetStringField(TEXT("Obj"), String));
	EXPECT_FALSE(Object->TryGetStringField(TEXT("Missing"), String));
	EXPECT_EQ(String.ToStd(), "kept");

	double Double = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("NumText"), Double));
	EXPECT_EQ(Double, 12.0);
	int32 Int32 = -1;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("Num"), Int32));
	EXPECT_EQ(Int32, 3);
	Int32 = -1;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("Text"), Int32));
	EXPECT_EQ(Int32, -1);
	float Float = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("Flag"), Float));
	EXPECT_EQ(Float, 1.0f);
	uint32 UInt32 = 0;
	int64 Int64 = 0;
	uint64 UInt64 = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("NumText"), UInt32));
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("NumText"), Int64));
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("NumText"), UInt64));
	EXPECT_EQ(UInt32 + Int64 + UInt64, 36u);

	bool bFlag = false;
	EXPECT_TRUE(Object->TryGetBoolField(TEXT("flag"), bFlag));
	EXPECT_TRUE(bFlag);

	TArray<FString> Strings;
	ASSERT_TRUE(Object->TryGetStringArrayField(TEXT("List"), Strings));
	EXPECT_EQ(Strings.Num(), 3);
	EXPECT_EQ(Strings[2].ToStd(), "true");
	EXPECT_FALSE(Object->TryGetStringArrayField(TEXT("Mixed"), Strings));
	EXPECT_EQ(Strings.Num(), 3);

	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	EXPECT_TRUE(Object->TryGetArrayField(TEXT("LIST"), Array));
	EXPECT_FALSE(Object->TryGetArrayField(TEXT("Text"), Array));
	const TSharedPtr<FJsonObject>* Inner = nullptr;
	ASSERT_TRUE(Object->TryGetObjectField(TEXT("obj"), Inner));
	EXPECT_EQ((*Inner)->GetNumberField(TEXT("K")), 1.0);
	EXPECT_FALSE(Object->TryGetObjectField(TEXT("List"), Inner));

	EXPECT_EQ(Log.CountInCategory(TEXT("LogJson")), 0);
}

// Get*Field expects the field: a missing or mistyped one is reported, then read as a null value.
TEST(JsonObjectTest, GetFieldsReportMissingAndMistypedFields)
{
	TSharedPtr<FJsonObject> Object = ParseObject(TEXT(R"({"Text": "abc", "List": [1, 2], "Big": 1e20, "Neg": -2.5})"));
	ASSERT_TRUE(Object.IsValid());
	FTestLogCapture Log;

	EXPECT_EQ(Object->GetStringField(TEXT("Missing")).ToStd(), "");
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Warning, TEXT("Field Missing was not found.")));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Null"), TEXT("String"))));

	Log.Lines.Reset();
	EXPECT_TRUE(Object->GetArrayField(TEXT("Text")).IsEmpty());
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Warning, TEXT("Field Text is of the wrong type.")));
	EXPECT_TRUE(Log.Contains(TEXT("LogJson"), ELogVerbosity::Error, UsedAsLine(TEXT("Null"), TEXT("Array"))));

	Log.Lines.Reset();
	TSharedPtr<FJsonObject> NoObject = Object->GetObjectField(TEXT("List"));
	ASSERT_TRUE(NoObject.IsValid());
	EXPECT_TRUE(NoObject->Values.IsEmpty());
	EXPECT_EQ(Log.Lines.Num(), 2);

	Log.Lines.Reset();
	EXPECT_EQ(Object->GetArrayField(TEXT("list")).Num(), 2);
	EXPECT_EQ(Object->GetStringField(TEXT("text")).ToStd(), "abc");
	EXPECT_FALSE(Object->GetBoolField(TEXT("Text")));
	EXPECT_EQ(Log.Lines.Num(), 0);

	// The integer read has no failure channel: it rounds by the same rule and saturates.
	EXPECT_EQ(Object->GetIntegerField(TEXT("Big")), MAX_int32);
	EXPECT_EQ(Object->GetIntegerField(TEXT("Neg")), -3);
}

TEST(JsonObjectTest, SettersStoreTheirKinds)
{
	TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetStringField(TEXT("S"), TEXT("v"));
	Object->SetNumberField(TEXT("N"), 1.5);
	Object->SetBoolField(TEXT("B"), false);
	Object->SetArrayField(TEXT("A"), { MakeShared<FJsonValueNumber>(1) });
	Object->SetObjectField(TEXT("O"), MakeShared<FJsonObject>());
	Object->SetObjectField(TEXT("Nothing"), nullptr);
	Object->SetField(TEXT("V"), MakeShared<FJsonValueNull>());
	EXPECT_EQ(WriteCondensed(Object).ToStd(), R"({"S":"v","N":1.5,"B":false,"A":[1],"O":{},"Nothing":null,"V":null})");
}
