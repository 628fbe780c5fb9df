#pragma once
#include "Containers/UnrealString.h"

// Reads default values written as text (function defaults, metadata, tool files).
class CORE_API FDefaultValueHelper
{
public:
	// True when the text, blanks around it ignored, is one whole integer: an optional sign, then
	// decimal digits or "0x" and hex digits.
	static bool IsStringValidInteger(const FString& Source);
	// Reads such an integer as C's strtol with base 0 does (so a leading 0 means octal); values
	// past the int32 range are clamped to it. False, and OutVal untouched, for any other text.
	static bool ParseInt(const FString& Source, int32& OutVal);
};
