#pragma once
#include "CoreMinimal.h"

// Reads values out of command-line style text such as "R=1.0 G=0.5".
struct CORE_API FParse
{
	// Finds Match anywhere in Stream, ignoring case, and reads the decimal number right after it
	// (0 when no number follows). False, with Value untouched, when Match is not in Stream.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	// Whether the text at Stream starts with the word Match (ignoring case, ended by a space or the
	// end); when it does, Stream moves past the word and the spaces after it.
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);

	// Reads the next token of Str into Arg and moves Str past it: blanks before it are skipped; a
	// token that starts with a double quote runs to the next one and loses both (with UseEscape a
	// backslash inside takes the next character as it is); any other token runs to the next blank
	// outside double quotes and keeps its quotes. False when no token is left or the token is empty.
	static bool Token(const TCHAR*& Str, FString& Arg, bool UseEscape);
};
