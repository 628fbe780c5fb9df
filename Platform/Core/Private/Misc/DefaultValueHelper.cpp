/*
 * Validates and parses integer text that has an optional sign, an optional 0x prefix and digits
 * only, with blanks allowed at either end.
 */
#include "Misc/DefaultValueHelper.h"
#include <algorithm>
#include <cstdlib>

namespace
{
	bool IsHexDigit(TCHAR C)
	{
		return FChar::IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
	}

	// Counts the characters from Position on that pass the test.
	template <typename Predicate>
	int32 CountWhile(const FString& Text, int32 Position, Predicate Test)
	{
		int32 Count = 0;
		while (Position + Count < Text.Len() && Test(Text[Position + Count])) { ++Count; }
		return Count;
	}
}

bool FDefaultValueHelper::IsStringValidInteger(const FString& Source)
{
	const FString Text = Source.TrimStartAndEnd();
	int32 Position = 0;
	if (Position < Text.Len() && (Text[Position] == '+' || Text[Position] == '-')) { ++Position; }
	const bool bHex = Position + 1 < Text.Len() && Text[Position] == '0' && (Text[Position + 1] == 'x' || Text[Position + 1] == 'X');
	if (bHex) { Position += 2; }
	const int32 Digits = bHex ? CountWhile(Text, Position, IsHexDigit) : CountWhile(Text, Position, FChar::IsDigit);
	// At least one digit is needed and nothing may follow the digits: "-0x1A" passes, while "0x",
	// "+" and "12a" fail.
	return Digits > 0 && Position + Digits == Text.Len();
}

bool FDefaultValueHelper::ParseInt(const FString& Source, int32& OutVal)
{
	if (!IsStringValidInteger(Source))
	{
		return false;
	}
	// strtoll saturates at the int64 limits, so the clamp below sees every overflow.
	const long long Value = std::strtoll(*Source.TrimStartAndEnd(), nullptr, 0);
	// Base 0 lets strtoll read the 0x prefix the check allowed, and out-of-range values are pinned
	// to the int32 limits, so "3000000000" gives 2147483647.
	OutVal = (int32)std::clamp<long long>(Value, MIN_int32, MAX_int32);
	return true;
}
