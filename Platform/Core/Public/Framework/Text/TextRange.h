#pragma once
#include "Containers/UnrealString.h"

// A half-open range [BeginIndex, EndIndex) of characters in a text.
struct CORE_API FTextRange
{
	int32 BeginIndex = INDEX_NONE;
	int32 EndIndex = INDEX_NONE;

	FTextRange() = default;
	FTextRange(int32 InBeginIndex, int32 InEndIndex) : BeginIndex(InBeginIndex), EndIndex(InEndIndex) {}
	int32 Len() const { return EndIndex - BeginIndex; }
	bool IsEmpty() const { return Len() <= 0; }
	bool operator==(const FTextRange& Other) const { return BeginIndex == Other.BeginIndex && EndIndex == Other.EndIndex; }

	// One range per line of the text, without its line break; "\r\n" counts as one break.
	// The last line is always present, so an empty text gives one empty range.
	static void CalculateLineRangesFromString(const FString& Input, TArray<FTextRange>& LineRanges);
};
