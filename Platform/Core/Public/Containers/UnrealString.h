/*
 * Declares the engine's string as a wrapper around one std::string of UTF-8 bytes. It offers the
 * engine's calls for building, slicing, searching, trimming, replacing, splitting and joining
 * paths. Its ==, != and < operators, and the search and trim-style calls, default to ignoring the
 * case of A-Z, while Equals and Compare default to case-sensitive. GetTypeHash is declared beside
 * it for hashed containers. FChar gives byte-level ASCII tests and case mapping, FCString gives
 * C-string parsing and comparison, and the Lex helpers send int32, float and double conversions
 * through FromInt and FCString.
 */
#pragma once
#include "CoreTypes.h"
#include "Containers/Array.h"
#include <string>
#include <string_view>

// The engine's string: UTF-8 text whose equality and hash ignore the case of A-Z.
class CORE_API FString
{
public:
	FString() = default;
	// A null pointer becomes the empty string, because building a std::string from a null pointer
	// is undefined behaviour.
	FString(const TCHAR* Text) : Data(Text ? Text : "") {}
	FString(const std::string& Text) : Data(Text) {}
	FString(std::string&& Text) : Data(std::move(Text)) {}
	FString(std::string_view Text) : Data(Text) {}
	// Copies exactly Count bytes, embedded nulls included, so Text must hold at least that many
	// bytes; a null Text gives an empty string whatever Count is.
	FString(int32 Count, const TCHAR* Text) : Data(Text ? std::string(Text, (size_t)Count) : std::string()) {}
	// Makes FString('x') fail to compile; Chr and ChrN build strings from characters.
	explicit FString(TCHAR Character) = delete;

	// The pointer is always null-terminated and stays valid only until the string is next changed
	// or destroyed.
	const TCHAR* operator*() const { return Data.c_str(); }
	// Counts bytes, not characters, so each multi-byte UTF-8 character adds more than one.
	int32 Len() const { return (int32)Data.size(); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	TCHAR& operator[](int32 Index) { check(Index >= 0 && Index <= Len()); return Data[(size_t)Index]; }
	// Index may equal Len(), which reads the terminating null character; a failed check calls
	// FDebug::AssertFailed, which does not return.
	const TCHAR& operator[](int32 Index) const { check(Index >= 0 && Index <= Len()); return Data[(size_t)Index]; }
	const std::string& ToStd() const { return Data; }
	std::string_view View() const { return Data; }

	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	void Reserve(int32 Count) { Data.reserve((size_t)Count); }
	FString& Append(const FString& Text) { Data += Text.Data; return *this; }
	FString& Append(const TCHAR* Text, int32 Count) { Data.append(Text, (size_t)Count); return *this; }
	FString& AppendChar(TCHAR Character) { Data.push_back(Character); return *this; }
	FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }
	// An Index past Len() makes std::string throw std::out_of_range, while RemoveAt shortens Count
	// to the bytes left after Index, so RemoveAt(3, 100) on "Hello" leaves "Hel".
	void InsertAt(int32 Index, const FString& Text) { Data.insert((size_t)Index, Text.Data); }
	void RemoveAt(int32 Index, int32 Count = 1) { Data.erase((size_t)Index, (size_t)Count); }

	FString& operator+=(const FString& Text) { Data += Text.Data; return *this; }
	FString& operator+=(const TCHAR* Text) { Data += (Text ? Text : ""); return *this; }
	FString& operator+=(TCHAR Character) { Data.push_back(Character); return *this; }
	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + (B ? B : "")); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(std::string(A ? A : "") + B.Data); }
	// These overloads append into the moved-in left operand and return it, so A + B + C grows one
	// buffer instead of copying at each step.
	friend FString operator+(FString&& A, const FString& B) { A.Data += B.Data; return std::move(A); }
	friend FString operator+(FString&& A, const TCHAR* B) { A += B; return std::move(A); }

	// Path join: one "/" between the parts unless the left is empty, the left ends with a
	// slash or the right begins with one.
	FString operator/(const FString& Tail) const;
	// Tail goes through the constructor that accepts null, so a null Tail joins as an empty part.
	FString operator/(const TCHAR* Tail) const { return *this / FString(Tail); }
	// Reassigns through operator/, so Path = "Game"; Path /= "Maps" gives "Game/Maps" under the
	// join rule above.
	FString& operator/=(const FString& Tail) { *this = *this / Tail; return *this; }
	friend FString operator/(const TCHAR* Head, const FString& Tail) { return FString(Head) / Tail; }

	// Equality ignores case, as the engine's operator== does.
	bool operator==(const FString& Other) const { return Equals(Other, ESearchCase::IgnoreCase); }
	bool operator!=(const FString& Other) const { return !(*this == Other); }
	// Other goes through FString(Other), so a null pointer compares as the empty string does.
	bool operator==(const TCHAR* Other) const { return Equals(FString(Other), ESearchCase::IgnoreCase); }
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }
	bool operator<(const FString& Other) const { return Compare(Other, ESearchCase::IgnoreCase) < 0; }
	// Texts of different lengths differ in either case, without a call (hash maps compare many keys).
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		// This is valid for IgnoreCase too, because folding only A-Z never changes a byte count.
		// The && skips EqualsSameLength whenever the lengths differ.
		return Data.size() == Other.Data.size() && EqualsSameLength(Other, SearchCase);
	}
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Unlike Equals, searches ignore case by default; INDEX_NONE means nothing was found, which is
	// what Contains tests.
	int32 Find(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool Contains(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type Dir = ESearchDir::FromStart) const { return Find(Sub, SearchCase, Dir) != INDEX_NONE; }
	bool FindChar(TCHAR Character, int32& OutIndex) const;
	bool FindLastChar(TCHAR Character, int32& OutIndex) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	// "Hello".LeftChop(2) calls Left(3); RightChop(Count) calls Mid(Count), whose default count of
	// MAX_int32 reaches the end.
	FString LeftChop(int32 Count) const { return Left(Len() - Count); }
	FString RightChop(int32 Count) const { return Mid(Count); }
	// Each Inline form assigns the result of the copying form back to *this, so it builds a new
	// string instead of editing in place.
	void LeftInline(int32 Count) { *this = Left(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void MidInline(int32 Start, int32 Count = MAX_int32) { *this = Mid(Start, Count); }

	FString ToLower() const;
	FString ToUpper() const;
	void ToLowerInline() { *this = ToLower(); }
	FString TrimStart() const;
	FString TrimEnd() const;
	// Runs two passes, each making a copy.
	FString TrimStartAndEnd() const { return TrimStart().TrimEnd(); }
	void TrimStartInline() { *this = TrimStart(); }
	void TrimEndInline() { *this = TrimEnd(); }
	void TrimStartAndEndInline() { *this = TrimStartAndEnd(); }
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Replaces every occurrence in one left-to-right pass; inserted text is not searched again.
	FString Replace(const FString& From, const FString& To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void ReplaceCharInline(TCHAR From, TCHAR To);

	bool Split(const FString& Delimiter, FString* OutLeft, FString* OutRight,
		ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Expands each tab to the next multiple of SpacesPerTab columns, counted from the start of its line.
	FString ConvertTabsToSpaces(int32 SpacesPerTab) const;
	bool IsNumeric() const;
	// Reverses bytes, so "abc" gives "cba", and the bytes inside a multi-byte UTF-8 character are
	// reversed as well.
	FString Reverse() const { return FString(std::string(Data.rbegin(), Data.rend())); }

	// The attribute lets GCC and Clang check the arguments from position 2 against Format as
	// printf does.
	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
	// std::to_string gives plain decimal text, such as "-42" for -42.
	static FString FromInt(int32 Value) { return FString(std::to_string(Value)); }
	static FString Chr(TCHAR Character) { return FString(std::string(1, Character)); }
	// A count of zero or less gives an empty string rather than wrapping into a huge size_t:
	// ChrN(-3, 'x') is "".
	static FString ChrN(int32 Count, TCHAR Character) { return FString(std::string((size_t)(Count > 0 ? Count : 0), Character)); }
	static FString Join(const TArray<FString>& Items, const TCHAR* Separator);

	// These are std::string iterators, so a range-for walks bytes, not UTF-8 characters.
	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	int32 ReplaceExactInline(const std::string& From, const std::string& To);
	bool EqualsSameLength(const FString& Other, ESearchCase::Type SearchCase) const;

	// Every member reads or writes only this field.
	std::string Data;
};

CORE_API uint32 GetTypeHash(const FString& Text);

// Character helpers, ASCII case rules.
struct CORE_API FChar
{
	// Matches exactly these six ASCII bytes; Unicode spaces encoded in UTF-8 are not whitespace
	// here.
	static bool IsWhitespace(TCHAR C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; }
	static bool IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
	static bool IsAlpha(TCHAR C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
	static bool IsAlnum(TCHAR C) { return IsAlpha(C) || IsDigit(C); }
	static bool IsUpper(TCHAR C) { return C >= 'A' && C <= 'Z'; }
	static bool IsLower(TCHAR C) { return C >= 'a' && C <= 'z'; }
	// Shifts only A-Z by a fixed offset, so 'Q' - 'A' + 'a' gives 'q'; bytes above 127, and with
	// them UTF-8 letters, keep their case.
	static TCHAR ToLower(TCHAR C) { return IsUpper(C) ? (TCHAR)(C - 'A' + 'a') : C; }
	static TCHAR ToUpper(TCHAR C) { return IsLower(C) ? (TCHAR)(C - 'a' + 'A') : C; }
	static bool IsLinebreak(TCHAR C) { return C == '\n' || C == '\r'; }
};

// Number conversion in the engine's lenient style: leading numeric text, 0 otherwise.
struct CORE_API FCString
{
	static int32 Atoi(const TCHAR* Text);
	static int64 Atoi64(const TCHAR* Text);
	static float Atof(const TCHAR* Text);
	static double Atod(const TCHAR* Text);
	static bool ToBool(const TCHAR* Text);
	static int32 Strlen(const TCHAR* Text);
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	// Compares at most Count characters, A-Z without case.
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, int32 Count);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
};

inline FString LexToString(int32 Value) { return FString::FromInt(Value); }
inline FString LexToString(const FString& Value) { return Value; }
// Every LexFromString overwrites Out, and none reports a parse failure to the caller.
inline void LexFromString(int32& Out, const TCHAR* Text) { Out = FCString::Atoi(Text); }
inline void LexFromString(float& Out, const TCHAR* Text) { Out = FCString::Atof(Text); }
inline void LexFromString(double& Out, const TCHAR* Text) { Out = FCString::Atod(Text); }
