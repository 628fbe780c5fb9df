#pragma once
#include "CoreMinimal.h"
#include <string>

// Long lines of the kinds scripts print, for the tests of how long texts are measured and drawn.

// Unit repeated until the text holds at least Bytes bytes.
inline FString RepeatedTo(const TCHAR* Unit, int32 Bytes)
{
	FString Text;
	while (Text.Len() < Bytes) { Text += Unit; }
	return Text;
}

// A list of numbers as Python prints it, "[0, 1, 2, ...]", of at least Bytes bytes.
inline FString PrintedList(int32 Bytes)
{
	std::string List = "[0";
	for (int32 Number = 1; (int32)List.size() < Bytes; ++Number) { List += ", " + std::to_string(Number); }
	return FString(List + "]");
}

// Hebrew words, a line read from right to left, of at least Bytes bytes.
inline FString HebrewWords(int32 Bytes)
{
	return RepeatedTo(TEXT("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D "), Bytes);
}
