#pragma once
#include "CoreMinimal.h"

// Reads values out of command-line style text such as "R=1.0 G=0.5".
struct CORE_API FParse
{
	// Finds Match anywhere in Stream, ignoring case, and reads the decimal number right after it
	// (0 when no number follows). False, with Value untouched, when Match is not in Stream.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
};
