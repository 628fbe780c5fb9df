// Compiles and matches regular expressions over the UTF-8 bytes of FString with 8-bit PCRE2. An
// FRegexPattern compiles its source once into a shared FRegexPatternImplementation, and each
// FRegexMatcher holds a reference to it, so the compiled code lives as long as any matcher uses
// it. Each FindNext resumes at SearchStart and stores the begin and end byte offsets of every
// group in GroupOffsets. The capture-group getters read only that latest match. Once a search
// fails, or the pattern did not compile, the matcher stays exhausted.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "Internationalization/Regex.h"
#include "Logging/LogMacros.h"
#include <pcre2.h>

// Owns one compiled PCRE2 expression; null code when the source did not compile.
class FRegexPatternImplementation
{
public:
	FRegexPatternImplementation(const FString& SourceString, ERegexPatternFlags Flags)
	{
		// PCRE2_UTF reads pattern and subject as UTF-8; PCRE2_MATCH_INVALID_UTF lets matching run
		// over subjects with malformed sequences instead of returning an error.
		uint32_t Options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
		if (EnumHasAnyFlags(Flags, ERegexPatternFlags::CaseInsensitive)) { Options |= PCRE2_CASELESS; }
		int ErrorCode = 0;
		PCRE2_SIZE ErrorOffset = 0;
		Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(*SourceString), (PCRE2_SIZE)SourceString.Len(), Options, &ErrorCode, &ErrorOffset, nullptr);
		// On failure Code stays null, so every FindNext on this pattern returns false; the warning
		// gives the byte offset where compiling stopped.
		if (!Code)
		{
			PCRE2_UCHAR Message[256];
			pcre2_get_error_message(ErrorCode, Message, sizeof(Message));
			UE_LOG(LogCore, Warning, TEXT("Invalid regular expression \"%s\" at %d: %s"), *SourceString, (int32)ErrorOffset, reinterpret_cast<const char*>(Message));
		}
	}
	~FRegexPatternImplementation() { pcre2_code_free(Code); }
	// Copies are deleted because two copies would both free the same compiled code.
	FRegexPatternImplementation(const FRegexPatternImplementation&) = delete;
	FRegexPatternImplementation& operator=(const FRegexPatternImplementation&) = delete;

	pcre2_code* Code = nullptr;
};

namespace
{
	// The index of the character after the one that starts at Index (UTF-8 continuation bytes skipped).
	int32 NextCharacterIndex(const FString& Text, int32 Index)
	{
		// Example: with a two-byte character at bytes 0 and 1, Index 0 steps to 1, skips that
		// continuation byte and returns 2.
		++Index;
		while (Index < Text.Len() && (static_cast<uint8>(Text[Index]) & 0xC0) == 0x80) { ++Index; }
		return Index;
	}
}

FRegexPattern::FRegexPattern(const FString& SourceString, ERegexPatternFlags Flags)
	: Implementation(MakeShared<FRegexPatternImplementation>(SourceString, Flags))
{
}

FRegexMatcher::FRegexMatcher(const FRegexPattern& InPattern, const FString& InInput)
	: Pattern(InPattern.Implementation), Input(InInput)
{
}

bool FRegexMatcher::FindNext()
{
	// Cleared first so that after a failed search the getters report INDEX_NONE rather than the
	// previous match.
	GroupOffsets.Empty();
	// SearchStart passes Len only after an empty match at the very end, which ends the search.
	if (!Pattern->Code || bExhausted || SearchStart > Input.Len())
	{
		bExhausted = true;
		return false;
	}
	// Match data built from the pattern has one offset pair for every group in it.
	pcre2_match_data* MatchData = pcre2_match_data_create_from_pattern(Pattern->Code, nullptr);
	const int Result = pcre2_match(Pattern->Code, reinterpret_cast<PCRE2_SPTR>(*Input), (PCRE2_SIZE)Input.Len(), (PCRE2_SIZE)SearchStart, 0, MatchData, nullptr);
	if (Result > 0)
	{
		const PCRE2_SIZE* Offsets = pcre2_get_ovector_pointer(MatchData);
		const uint32_t GroupCount = pcre2_get_ovector_count(MatchData);
		for (uint32_t Group = 0; Group < GroupCount; ++Group)
		{
			// A positive Result is one more than the highest group that was set, so groups at or
			// above it, and unset groups below it, store INDEX_NONE for both ends.
			const bool bTookPart = Group < (uint32_t)Result && Offsets[2 * Group] != PCRE2_UNSET;
			GroupOffsets.Add(bTookPart ? (int32)Offsets[2 * Group] : INDEX_NONE);
			GroupOffsets.Add(bTookPart ? (int32)Offsets[2 * Group + 1] : INDEX_NONE);
		}
		const int32 Begin = GroupOffsets[0];
		const int32 End = GroupOffsets[1];
		// An empty match would be found again at the same place, so the search moves one whole
		// character on. Example: "x*" on "ab" matches empty at 0, 1 and 2; after the match at 2,
		// SearchStart becomes 3 and the next call stops.
		SearchStart = End > Begin ? End : NextCharacterIndex(Input, End);
	}
	else
	{
		// Negative results, whether no match or an error, end the search for good.
		bExhausted = true;
	}
	pcre2_match_data_free(MatchData);
	return Result > 0;
}

int32 FRegexMatcher::GetCaptureGroupBeginning(const int32 Index) const
{
	// A negative Index, or a group past the last match, gives INDEX_NONE.
	return GroupOffsets.IsValidIndex(2 * Index) ? GroupOffsets[2 * Index] : INDEX_NONE;
}

int32 FRegexMatcher::GetCaptureGroupEnding(const int32 Index) const
{
	return GroupOffsets.IsValidIndex(2 * Index + 1) ? GroupOffsets[2 * Index + 1] : INDEX_NONE;
}

FString FRegexMatcher::GetCaptureGroup(const int32 Index) const
{
	const int32 Begin = GetCaptureGroupBeginning(Index);
	const int32 End = GetCaptureGroupEnding(Index);
	// An unset or unknown group gives an empty string; Begin and End are byte offsets.
	return Begin == INDEX_NONE ? FString() : Input.Mid(Begin, End - Begin);
}
