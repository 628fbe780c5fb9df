#include "Dom/JsonValue.h"
#include "Dom/JsonObject.h"
#include <cmath>
#include <limits>
#include <charconv>
#include <cstdlib>
#include <string>

DEFINE_LOG_CATEGORY(LogJson);

namespace
{
	// The integer rule (see JsonValue.h): finite, rounded half away from zero, within range.
	template <typename IntegerType>
	bool RoundToInteger(double Number, IntegerType& OutNumber)
	{
		if (!std::isfinite(Number))
		{
			return false;
		}
		const double Rounded = std::round(Number);
		// Both bounds are exact powers of two (or zero) as doubles, so the comparison is exact:
		// the upper bound is one past the type's maximum.
		const double Lowest = (double)std::numeric_limits<IntegerType>::min();
		const double PastHighest = ((double)(std::numeric_limits<IntegerType>::max() / 2 + 1)) * 2.0;
		if (Rounded < Lowest || Rounded >= PastHighest)
		{
			return false;
		}
		OutNumber = (IntegerType)Rounded;
		return true;
	}

	template <typename IntegerType>
	bool TryGetInteger(const FJsonValue& Value, IntegerType& OutNumber)
	{
		double Number = 0.0;
		return Value.TryGetNumber(Number) && RoundToInteger(Number, OutNumber);
	}
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	if (std::isfinite(Number) && std::fabs(Number) > (double)std::numeric_limits<float>::max())
	{
		OutNumber = Number > 0.0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
	}
	else
	{
		OutNumber = (float)Number;
	}
	return true;
}

bool FJsonValue::TryGetNumber(int8& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int16& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int32& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(int64& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint8& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint16& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint32& OutNumber) const { return TryGetInteger(*this, OutNumber); }
bool FJsonValue::TryGetNumber(uint64& OutNumber) const { return TryGetInteger(*this, OutNumber); }

double FJsonValue::AsNumber() const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		ErrorMessage(TEXT("Number"));
	}
	return Number;
}

FString FJsonValue::AsString() const
{
	FString String;
	if (!TryGetString(String))
	{
		ErrorMessage(TEXT("String"));
	}
	return String;
}

bool FJsonValue::AsBool() const
{
	bool bValue = false;
	if (!TryGetBool(bValue))
	{
		ErrorMessage(TEXT("Boolean"));
	}
	return bValue;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
	const TArray<TSharedPtr<FJsonValue>>* Array = &EmptyArray;
	if (!TryGetArray(Array))
	{
		ErrorMessage(TEXT("Array"));
	}
	return *Array;
}

TSharedPtr<FJsonObject> FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!TryGetObject(Object))
	{
		ErrorMessage(TEXT("Object"));
		return MakeShared<FJsonObject>();
	}
	return *Object;
}

void FJsonValue::ErrorMessage(const TCHAR* UsedAs) const
{
	UE_LOG(LogJson, Error, TEXT("Json Value of type '%s' used as a '%s'."), *GetType(), UsedAs);
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	if (!Value.IsNumeric())
	{
		return false;
	}
	OutNumber = FCString::Atod(*Value);
	return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	OutBool = FCString::ToBool(*Value);
	return true;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	OutString = FString::SanitizeFloat(Value, 0);
	return true;
}

namespace
{
	// The digits of an integer text ("-" and digits only) as the target type; false for any other
	// text or a value past the type's range.
	template <typename IntegerType>
	bool ParseIntegerText(const FString& Text, IntegerType& OutNumber)
	{
		const std::string_view Digits = Text.View();
		const bool bNegative = !Digits.empty() && Digits.front() == '-';
		if (Digits.size() == (bNegative ? 1u : 0u) || Digits.find_first_not_of("0123456789", bNegative ? 1 : 0) != std::string_view::npos)
		{
			return false;
		}
		IntegerType Number = 0;
		const std::from_chars_result Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Number);
		if (Result.ec != std::errc() || Result.ptr != Digits.data() + Digits.size())
		{
			return false;
		}
		OutNumber = Number;
		return true;
	}

	// An integer text is read exactly; any other number text follows the integer rule on its double.
	template <typename IntegerType>
	bool TryGetIntegerFromText(const FJsonValueNumberString& Value, const FString& Text, IntegerType& OutNumber)
	{
		if (Text.View().find_first_of(".eE") == std::string_view::npos)
		{
			return ParseIntegerText(Text, OutNumber);
		}
		double Number = 0.0;
		return Value.TryGetNumber(Number) && RoundToInteger(Number, OutNumber);
	}
}

bool FJsonValueNumberString::TryGetNumber(double& OutNumber) const
{
	const double Number = std::strtod(*Value, nullptr);
	if (!std::isfinite(Number))
	{
		return false;
	}
	OutNumber = Number;
	return true;
}

bool FJsonValueNumberString::TryGetNumber(int8& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(int16& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(int32& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(int64& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(uint8& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(uint16& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(uint32& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }
bool FJsonValueNumberString::TryGetNumber(uint64& OutNumber) const { return TryGetIntegerFromText(*this, Value, OutNumber); }

bool FJsonValueNumberString::TryGetBool(bool& OutBool) const
{
	double Number = 0.0;
	OutBool = !TryGetNumber(Number) || Number != 0.0;
	return true;
}

namespace
{
	// 2^53: every integer up to it in magnitude is a double exactly.
	constexpr uint64 LargestExactDoubleInteger = 1ull << 53;

	template <typename IntegerType>
	TSharedRef<FJsonValue> MakeInteger(IntegerType Number)
	{
		if (UE::Json::IsExactDoubleInteger(Number))
		{
			return MakeShared<FJsonValueNumber>((double)Number);
		}
		return MakeShared<FJsonValueNumberString>(FString(std::to_string(Number)));
	}
}

bool UE::Json::IsExactDoubleInteger(int64 Number) { return (Number < 0 ? 0ull - (uint64)Number : (uint64)Number) <= LargestExactDoubleInteger; }
bool UE::Json::IsExactDoubleInteger(uint64 Number) { return Number <= LargestExactDoubleInteger; }
TSharedRef<FJsonValue> UE::Json::MakeIntegerValue(int64 Number) { return MakeInteger(Number); }
TSharedRef<FJsonValue> UE::Json::MakeIntegerValue(uint64 Number) { return MakeInteger(Number); }
