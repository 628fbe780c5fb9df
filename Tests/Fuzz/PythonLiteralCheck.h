#pragma once
#include "CoreMinimal.h"

// Whether Text, from Start, holds the body of a Python string literal closed by the quote
// character at the end it returns in OutEnd: every backslash escapes the next character, no
// quote of that kind and no control character stands unescaped. Used by the fuzz targets to
// check that filled-in values can never end the literal they were put into.
inline bool ReadEscapedLiteralBody(const FString& Text, int32 Start, TCHAR Quote, int32& OutEnd)
{
	for (int32 Index = Start; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (Character == '\\')
		{
			++Index;
			continue;
		}
		if (Character == Quote)
		{
			OutEnd = Index;
			return true;
		}
		if ((uint8)Character < 0x20 || Character == 0x7f)
		{
			return false;
		}
	}
	return false;
}
