#pragma once
#include "Containers/UnrealString.h"
#include "Containers/Array.h"
#include "Templates/SharedPointer.h"
#include "Misc/EnumClassFlags.h"

enum class ERegexPatternFlags
{
	None = 0,
	CaseInsensitive = (1 << 0),
};
ENUM_CLASS_FLAGS(ERegexPatternFlags)

class FRegexPatternImplementation;

// A compiled regular expression (PCRE2, UTF-8). A pattern that does not compile logs a
// warning and matches nothing.
class CORE_API FRegexPattern
{
public:
	explicit FRegexPattern(const FString& SourceString, ERegexPatternFlags Flags = ERegexPatternFlags::None);

private:
	friend class FRegexMatcher;
	TSharedPtr<FRegexPatternImplementation> Implementation;
};

// Walks the matches of a pattern in a copy of the input, from the start. Positions are
// character indices into the input; they are INDEX_NONE while there is no current match.
class CORE_API FRegexMatcher
{
public:
	FRegexMatcher(const FRegexPattern& Pattern, const FString& Input);

	// Finds the next match after the current one; an empty match moves the search on by one character.
	bool FindNext();

	int32 GetMatchBeginning() const { return GetCaptureGroupBeginning(0); }
	int32 GetMatchEnding() const { return GetCaptureGroupEnding(0); }
	int32 GetCaptureGroupBeginning(const int32 Index) const;
	int32 GetCaptureGroupEnding(const int32 Index) const;
	// The text of a capture group of the current match (0 is the whole match); empty when the group took no part.
	FString GetCaptureGroup(const int32 Index) const;

private:
	TSharedPtr<FRegexPatternImplementation> Pattern;
	FString Input;
	int32 SearchStart = 0;
	bool bExhausted = false;
	// Begin and end of every group of the current match, in pairs.
	TArray<int32> GroupOffsets;
};
