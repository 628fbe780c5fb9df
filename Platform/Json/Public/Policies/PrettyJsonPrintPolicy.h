#pragma once
#include "Policies/JsonPrintPolicy.h"

// Human-readable layout: every member and element on a line of its own, one tab per nesting
// level, CR LF line ends, a blank after the colon of a member.
template <class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static void WriteLineTerminator(FString& Stream) { Stream.Append(TEXT("\r\n"), 2); }
	static void WriteTabs(FString& Stream, int32 Count) { for (int32 Index = 0; Index < Count; ++Index) { Stream.AppendChar('\t'); } }
	static void WriteSpace(FString& Stream) { Stream.AppendChar(' '); }
};
