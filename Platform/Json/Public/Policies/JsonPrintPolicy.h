#pragma once
#include "Containers/UnrealString.h"

// The text pieces a JSON writer asks of its print policy. The policies decide the layout only:
// line ends, indentation and the blanks around separators.
template <class CharType>
struct TJsonPrintPolicy
{
	static_assert(std::is_same_v<CharType, TCHAR>, "The stand-in writes UTF-8 text only.");

	static void WriteChar(FString& Stream, CharType Char) { Stream.AppendChar(Char); }
	static void WriteString(FString& Stream, const FString& String) { Stream.Append(String); }
};
