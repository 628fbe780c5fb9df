#pragma once
#include "CoreMinimal.h"
#include "JsonGlobals.h"
#include "Serialization/JsonTypes.h"

class FJsonObject;

// One JSON value. The typed reads convert between kinds where JSON text allows it:
//
//   read as    String              Number                     Boolean              others
//   string     the string          its text (SanitizeFloat,   "true" / "false"     fails
//                                  no needless fraction)
//   number     when the whole      the number                 1 / 0                fails
//              string is numeric
//              (FString::IsNumeric)
//   bool       FCString::ToBool    not zero                   the value            fails
//
// Arrays and objects are read only as themselves. The As* reads log the error line
// "Json Value of type '%s' used as a '%s'." (LogJson, Error) when the value cannot be read
// as asked and return a neutral value: 0, "", false, an empty array, an empty object.
//
// Integers. Every integer read (TryGetNumber into int8 ... uint64) follows one rule:
//   the value is read as a double as above; it must be finite; it is rounded to the nearest
//   integer, halves away from zero (2.5 -> 3, -2.5 -> -3); the rounded value must lie within
//   the target type's range. Otherwise the read fails and the output is left untouched.
// A float read narrows the double to float; values past the float range become infinities.
//
// Numbers a double cannot hold exactly (integers beyond 2^53 in magnitude, past 64 bits too, and
// numbers beyond the double range such as 1e400 where the read keeps them,
// UE::Json::DeserializeKeepingNumbersPastDouble) are kept as their text in an
// FJsonValueNumberString: integer reads take its digits exactly (an integer past the target type
// fails however close its double comes to the type's end), a double read fails for a number
// beyond the double range, and the writer writes the text back unchanged.
class JSON_API FJsonValue
{
public:
	virtual ~FJsonValue() = default;

	EJson Type = EJson::None;

	virtual bool TryGetNumber(double& OutNumber) const { return false; }
	virtual bool TryGetNumber(float& OutNumber) const;
	virtual bool TryGetNumber(int8& OutNumber) const;
	virtual bool TryGetNumber(int16& OutNumber) const;
	virtual bool TryGetNumber(int32& OutNumber) const;
	virtual bool TryGetNumber(int64& OutNumber) const;
	virtual bool TryGetNumber(uint8& OutNumber) const;
	virtual bool TryGetNumber(uint16& OutNumber) const;
	virtual bool TryGetNumber(uint32& OutNumber) const;
	virtual bool TryGetNumber(uint64& OutNumber) const;
	virtual bool TryGetString(FString& OutString) const { return false; }
	virtual bool TryGetBool(bool& OutBool) const { return false; }
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const { return false; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) { return false; }
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const { return false; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) { return false; }

	double AsNumber() const;
	FString AsString() const;
	bool AsBool() const;
	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	// The object, or a new empty object (with the error line) for any other kind.
	TSharedPtr<FJsonObject> AsObject() const;

	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	// The kind's name as the error line shows it: "Null", "String", "Number", "Boolean", "Array", "Object".
	virtual FString GetType() const = 0;

protected:
	FJsonValue() = default;
	void ErrorMessage(const TCHAR* UsedAs) const;
};

class JSON_API FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(const FString& InValue) : Value(InValue) { Type = EJson::String; }
	explicit FJsonValueString(FString&& InValue) : Value(std::move(InValue)) { Type = EJson::String; }

	using FJsonValue::TryGetNumber;
	virtual bool TryGetNumber(double& OutNumber) const override;
	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetBool(bool& OutBool) const override;
	virtual FString GetType() const override { return TEXT("String"); }

protected:
	FString Value;
};

class JSON_API FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InValue) : Value(InValue) { Type = EJson::Number; }

	using FJsonValue::TryGetNumber;
	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value; return true; }
	virtual bool TryGetString(FString& OutString) const override;
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value != 0.0; return true; }
	virtual FString GetType() const override { return TEXT("Number"); }

protected:
	double Value;
};

// A number kept as its JSON text, so that no digit is lost (see above).
class JSON_API FJsonValueNumberString : public FJsonValue
{
public:
	explicit FJsonValueNumberString(const FString& InString) : Value(InString) { Type = EJson::Number; }

	virtual bool TryGetNumber(double& OutNumber) const override;
	virtual bool TryGetNumber(int8& OutNumber) const override;
	virtual bool TryGetNumber(int16& OutNumber) const override;
	virtual bool TryGetNumber(int32& OutNumber) const override;
	virtual bool TryGetNumber(int64& OutNumber) const override;
	virtual bool TryGetNumber(uint8& OutNumber) const override;
	virtual bool TryGetNumber(uint16& OutNumber) const override;
	virtual bool TryGetNumber(uint32& OutNumber) const override;
	virtual bool TryGetNumber(uint64& OutNumber) const override;
	using FJsonValue::TryGetNumber;
	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetBool(bool& OutBool) const override;
	virtual FString GetType() const override { return TEXT("NumberString"); }

protected:
	FString Value;
};

namespace UE::Json
{
	// Whether a double holds the integer exactly: its magnitude is at most 2^53.
	JSON_API bool IsExactDoubleInteger(int64 Number);
	JSON_API bool IsExactDoubleInteger(uint64 Number);
	// The value of an integer: a plain number when a double holds it exactly, else its digits.
	JSON_API TSharedRef<FJsonValue> MakeIntegerValue(int64 Number);
	JSON_API TSharedRef<FJsonValue> MakeIntegerValue(uint64 Number);
}

class JSON_API FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool bInValue) : Value(bInValue) { Type = EJson::Boolean; }

	using FJsonValue::TryGetNumber;
	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value ? 1.0 : 0.0; return true; }
	virtual bool TryGetString(FString& OutString) const override { OutString = Value ? TEXT("true") : TEXT("false"); return true; }
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value; return true; }
	virtual FString GetType() const override { return TEXT("Boolean"); }

protected:
	bool Value;
};

class JSON_API FJsonValueArray : public FJsonValue
{
public:
	explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InValue) : Value(InValue) { Type = EJson::Array; }
	explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InValue) : Value(std::move(InValue)) { Type = EJson::Array; }

	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override { OutArray = &Value; return true; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) override { OutArray = &Value; return true; }
	virtual FString GetType() const override { return TEXT("Array"); }

protected:
	TArray<TSharedPtr<FJsonValue>> Value;
};

class JSON_API FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(TSharedPtr<FJsonObject> InValue) : Value(std::move(InValue)) { Type = EJson::Object; }

	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override { OutObject = &Value; return true; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) override { OutObject = &Value; return true; }
	virtual FString GetType() const override { return TEXT("Object"); }

protected:
	TSharedPtr<FJsonObject> Value;
};

class JSON_API FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull() { Type = EJson::Null; }

	virtual FString GetType() const override { return TEXT("Null"); }
};
