#pragma once
#include "CoreTypes.h"

// An enum value kept in one byte, as reflected byte properties hold enums of the old form.
template <typename TEnum>
class TEnumAsByte
{
public:
	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value((uint8)InValue) {}
	TEnumAsByte& operator=(TEnum InValue) { Value = (uint8)InValue; return *this; }
	operator TEnum() const { return (TEnum)Value; }
	TEnum GetValue() const { return (TEnum)Value; }
	bool operator==(TEnum InValue) const { return (TEnum)Value == InValue; }
	bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }

private:
	uint8 Value = 0;
};
