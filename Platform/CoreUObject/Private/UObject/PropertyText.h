#pragma once
// Reading and writing the pieces of the engine's property text formats.
#include "CoreMinimal.h"

namespace PropertyText
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);
	// Appends the text in double quotes, escaping backslashes, quotes and line breaks.
	void AppendQuoted(FString& Out, const FString& Text);
	// Reads a double-quoted text at Buffer; null when it is not one or is not closed.
	const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& Out);
	// A quoted text, or else the text up to a "," or ")" when delimited (trimmed), or else the
	// whole rest of the buffer.
	const TCHAR* ReadValueText(const TCHAR* Buffer, FString& Out, bool bDelimited);
	// Letters, digits, "_" and "::" (for scoped enum names); null when there is none.
	const TCHAR* ReadIdentifier(const TCHAR* Buffer, FString& Out);
	// Skips one value: a quoted text, a parenthesised group or the text up to "," or ")".
	const TCHAR* SkipValue(const TCHAR* Buffer);
	// Consumes an expected character after optional whitespace; null when it is not there.
	const TCHAR* Expect(const TCHAR* Buffer, TCHAR Character);
}
