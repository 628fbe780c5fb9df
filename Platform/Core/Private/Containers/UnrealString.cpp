#include "Containers/UnrealString.h"
#include <strings.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>

namespace
{
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	bool MatchesAt(const std::string& Text, size_t Position, const std::string& Sub, ESearchCase::Type SearchCase)
	{
		if (Position + Sub.size() > Text.size()) { return false; }
		for (size_t Index = 0; Index < Sub.size(); ++Index)
		{
			if (!CharsEqual(Text[Position + Index], Sub[Index], SearchCase)) { return false; }
		}
		return true;
	}

	bool WildcardMatch(const char* Text, const char* Pattern, ESearchCase::Type SearchCase)
	{
		if (*Pattern == '\0') { return *Text == '\0'; }
		if (*Pattern == '*') { return WildcardMatch(Text, Pattern + 1, SearchCase) || (*Text && WildcardMatch(Text + 1, Pattern, SearchCase)); }
		if (*Text && (*Pattern == '?' || CharsEqual(*Text, *Pattern, SearchCase))) { return WildcardMatch(Text + 1, Pattern + 1, SearchCase); }
		return false;
	}
}

FString FString::operator/(const FString& Tail) const
{
	if (IsEmpty()) { return Tail; }
	std::string Result;
	Result.reserve(Data.size() + 1 + Tail.Data.size());
	Result += Data;
	const bool bLeftEndsWithSlash = Result.back() == '/' || Result.back() == '\\';
	if (!bLeftEndsWithSlash && !(Tail.Len() > 0 && Tail.Data.front() == '/')) { Result += '/'; }
	Result += Tail.Data;
	return FString(std::move(Result));
}

bool FString::EqualsSameLength(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Texts compared ignoring case (map keys above all) are mostly spelt alike: one byte compare
	// settles those, and only the rest are compared letter by letter.
	if (std::memcmp(Data.data(), Other.Data.data(), Data.size()) == 0) { return true; }
	return SearchCase == ESearchCase::IgnoreCase && MatchesAt(Data, 0, Other.Data, SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	size_t Count = std::min(Data.size(), Other.Data.size());
	for (size_t Index = 0; Index < Count; ++Index)
	{
		unsigned char A = (unsigned char)(SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(Data[Index]) : Data[Index]);
		unsigned char B = (unsigned char)(SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(Other.Data[Index]) : Other.Data[Index]);
		if (A != B) { return A < B ? -1 : 1; }
	}
	return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

int32 FString::Find(const FString& Sub, ESearchCase::Type SearchCase, ESearchDir::Type Dir, int32 StartPosition) const
{
	if (Sub.IsEmpty() || Sub.Len() > Len()) { return INDEX_NONE; }
	if (Dir == ESearchDir::FromStart)
	{
		size_t Start = StartPosition == INDEX_NONE ? 0 : (size_t)std::max(StartPosition, 0);
		for (size_t Position = Start; Position + Sub.Data.size() <= Data.size(); ++Position)
		{
			if (MatchesAt(Data, Position, Sub.Data, SearchCase)) { return (int32)Position; }
		}
		return INDEX_NONE;
	}
	int32 Last = Len() - Sub.Len();
	if (StartPosition != INDEX_NONE) { Last = std::min(Last, StartPosition - Sub.Len()); }
	for (int32 Position = Last; Position >= 0; --Position)
	{
		if (MatchesAt(Data, (size_t)Position, Sub.Data, SearchCase)) { return Position; }
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Character, int32& OutIndex) const
{
	size_t Position = Data.find(Character);
	OutIndex = Position == std::string::npos ? INDEX_NONE : (int32)Position;
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Character, int32& OutIndex) const
{
	size_t Position = Data.rfind(Character);
	OutIndex = Position == std::string::npos ? INDEX_NONE : (int32)Position;
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return !Prefix.IsEmpty() && MatchesAt(Data, 0, Prefix.Data, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return !Suffix.IsEmpty() && Suffix.Len() <= Len() && MatchesAt(Data, Data.size() - Suffix.Data.size(), Suffix.Data, SearchCase);
}

bool FString::MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase) const
{
	return WildcardMatch(Data.c_str(), Wildcard.Data.c_str(), SearchCase);
}

FString FString::Left(int32 Count) const { return FString(Data.substr(0, (size_t)std::clamp(Count, 0, Len()))); }
FString FString::Right(int32 Count) const
{
	int32 Clamped = std::clamp(Count, 0, Len());
	return FString(Data.substr(Data.size() - (size_t)Clamped));
}
FString FString::Mid(int32 Start, int32 Count) const
{
	int32 From = std::clamp(Start, 0, Len());
	int64 To = std::clamp((int64)Start + (int64)std::max(Count, 0), (int64)From, (int64)Len());
	return FString(Data.substr((size_t)From, (size_t)(To - From)));
}

FString FString::ToLower() const
{
	std::string Result = Data;
	for (char& C : Result) { C = FChar::ToLower(C); }
	return FString(std::move(Result));
}

FString FString::ToUpper() const
{
	std::string Result = Data;
	for (char& C : Result) { C = FChar::ToUpper(C); }
	return FString(std::move(Result));
}

FString FString::TrimStart() const
{
	size_t Position = 0;
	while (Position < Data.size() && FChar::IsWhitespace(Data[Position])) { ++Position; }
	return FString(Data.substr(Position));
}

FString FString::TrimEnd() const
{
	size_t End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1])) { --End; }
	return FString(Data.substr(0, End));
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	bool bRemoved = Len() >= 2 && Data.front() == '"' && Data.back() == '"';
	if (bQuotesRemoved) { *bQuotesRemoved = bRemoved; }
	return bRemoved ? Mid(1, Len() - 2) : *this;
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	if (!StartsWith(Prefix, SearchCase)) { return false; }
	Data.erase(0, Prefix.Data.size());
	return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (!EndsWith(Suffix, SearchCase)) { return false; }
	Data.erase(Data.size() - Suffix.Data.size());
	return true;
}

FString FString::Replace(const FString& From, const FString& To, ESearchCase::Type SearchCase) const
{
	FString Result = *this;
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase)
{
	if (From.IsEmpty() || IsEmpty()) { return 0; }
	if (SearchCase == ESearchCase::CaseSensitive) { return ReplaceExactInline(From.Data, To.Data); }
	std::string Result;
	Result.reserve(Data.size());
	int32 Count = 0;
	size_t Position = 0;
	while (Position < Data.size())
	{
		if (MatchesAt(Data, Position, From.Data, SearchCase))
		{
			Result += To.Data;
			Position += From.Data.size();
			++Count;
		}
		else
		{
			Result += Data[Position++];
		}
	}
	Data = std::move(Result);
	return Count;
}

namespace
{
	// Replaces every From from the first match (at Found) with a To no longer than it, moving the
	// runs between matches down inside the text itself. What is written never passes the end of
	// the match just replaced, so the text still to be searched is untouched.
	int32 ReplaceShrinkingInline(std::string& Data, size_t Found, const std::string& From, const std::string& To)
	{
		int32 Count = 0;
		size_t Written = Found;
		size_t Position = Found;
		for (; Found != std::string::npos; Found = Data.find(From, Position))
		{
			std::memmove(Data.data() + Written, Data.data() + Position, Found - Position);
			Written += Found - Position;
			std::memcpy(Data.data() + Written, To.data(), To.size());
			Written += To.size();
			Position = Found + From.size();
			++Count;
		}
		std::memmove(Data.data() + Written, Data.data() + Position, Data.size() - Position);
		Data.resize(Written + Data.size() - Position);
		return Count;
	}
}

// Copies the runs between matches whole, and leaves a text without a match untouched. A
// replacement no longer than what it replaces is made in place, without a second copy of the text.
int32 FString::ReplaceExactInline(const std::string& From, const std::string& To)
{
	size_t Found = Data.find(From);
	if (Found == std::string::npos) { return 0; }
	if (To.size() <= From.size()) { return ReplaceShrinkingInline(Data, Found, From, To); }
	std::string Result;
	Result.reserve(Data.size());
	int32 Count = 0;
	size_t Position = 0;
	for (; Found != std::string::npos; Found = Data.find(From, Position))
	{
		Result.append(Data, Position, Found - Position).append(To);
		Position = Found + From.size();
		++Count;
	}
	Result.append(Data, Position, std::string::npos);
	Data = std::move(Result);
	return Count;
}

void FString::ReplaceCharInline(TCHAR From, TCHAR To)
{
	for (char& C : Data) { if (C == From) { C = To; } }
}

bool FString::Split(const FString& Delimiter, FString* OutLeft, FString* OutRight, ESearchCase::Type SearchCase, ESearchDir::Type Dir) const
{
	int32 Position = Find(Delimiter, SearchCase, Dir);
	if (Position == INDEX_NONE) { return false; }
	if (OutLeft) { *OutLeft = Left(Position); }
	if (OutRight) { *OutRight = Mid(Position + Delimiter.Len()); }
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const std::string Delim = Delimiter ? Delimiter : "";
	// As in the engine, an empty text or delimiter gives no pieces.
	if (IsEmpty() || Delim.empty()) { return 0; }
	size_t Start = 0;
	while (true)
	{
		size_t Position = Data.find(Delim, Start);
		std::string Piece = Data.substr(Start, Position == std::string::npos ? std::string::npos : Position - Start);
		if (!bCullEmpty || !Piece.empty()) { OutArray.Add(FString(std::move(Piece))); }
		if (Position == std::string::npos) { break; }
		Start = Position + Delim.size();
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	OutArray.Reset();
	// As ParseIntoArray, an empty text gives no lines.
	if (IsEmpty()) { return 0; }
	size_t Start = 0;
	for (size_t Position = 0; Position <= Data.size(); ++Position)
	{
		bool bEnd = Position == Data.size();
		if (bEnd || Data[Position] == '\n' || Data[Position] == '\r')
		{
			std::string Piece = Data.substr(Start, Position - Start);
			if (!bCullEmpty || !Piece.empty()) { OutArray.Add(FString(std::move(Piece))); }
			if (!bEnd && Data[Position] == '\r' && Position + 1 < Data.size() && Data[Position + 1] == '\n') { ++Position; }
			Start = Position + 1;
		}
	}
	return OutArray.Num();
}

FString FString::ConvertTabsToSpaces(int32 SpacesPerTab) const
{
	if (SpacesPerTab <= 0) { return *this; }
	std::string Result;
	Result.reserve(Data.size());
	size_t Column = 0;
	for (char C : Data)
	{
		if (C == '\t')
		{
			size_t Pad = (size_t)SpacesPerTab - Column % (size_t)SpacesPerTab;
			Result.append(Pad, ' ');
			Column += Pad;
		}
		else
		{
			Result += C;
			// A UTF-8 continuation byte belongs to the character before it and takes no column.
			const bool bContinuation = ((uint8)C & 0xC0) == 0x80;
			Column = (C == '\n' || C == '\r') ? 0 : Column + (bContinuation ? 0 : 1);
		}
	}
	return FString(std::move(Result));
}

bool FString::IsNumeric() const
{
	if (IsEmpty()) { return false; }
	size_t Position = (Data[0] == '-' || Data[0] == '+') ? 1 : 0;
	bool bDot = false;
	bool bDigit = false;
	for (; Position < Data.size(); ++Position)
	{
		if (Data[Position] == '.') { if (bDot) { return false; } bDot = true; }
		else if (FChar::IsDigit(Data[Position])) { bDigit = true; }
		else { return false; }
	}
	return bDigit;
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	va_list Copy;
	va_copy(Copy, Args);
	int Needed = vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	std::string Result;
	if (Needed > 0)
	{
		Result.resize((size_t)Needed + 1);
		vsnprintf(Result.data(), Result.size(), Format, Args);
		Result.resize((size_t)Needed);
	}
	va_end(Args);
	return FString(std::move(Result));
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	if (std::isnan(Value)) { return TEXT("NaN"); }
	if (std::isinf(Value)) { return Value > 0 ? TEXT("inf") : TEXT("-inf"); }
	std::string Text = Printf("%f", Value).ToStd();
	size_t Dot = Text.find('.');
	if (Dot == std::string::npos) { return FString(Text); }
	size_t Keep = Text.size();
	while (Keep > Dot + 1 + (size_t)std::max(MinFractionalDigits, 0) && Text[Keep - 1] == '0') { --Keep; }
	if (Keep == Dot + 1 && MinFractionalDigits <= 0) { --Keep; }
	Text.resize(Keep);
	// A value that rounds to zero carries no sign.
	if (Text[0] == '-' && Text.find_first_not_of("-0.") == std::string::npos) { Text.erase(0, 1); }
	return FString(Text);
}

FString FString::Join(const TArray<FString>& Items, const TCHAR* Separator)
{
	std::string Result;
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (Index > 0) { Result += Separator; }
		Result += Items[Index].ToStd();
	}
	return FString(std::move(Result));
}

uint32 GetTypeHash(const FString& Text)
{
	uint32 Hash = 2166136261u;
	for (char C : Text) { Hash = (Hash ^ (uint8)FChar::ToLower(C)) * 16777619u; }
	return Hash;
}

int32 FCString::Atoi(const TCHAR* Text) { return Text ? (int32)strtol(Text, nullptr, 10) : 0; }
int64 FCString::Atoi64(const TCHAR* Text) { return Text ? (int64)strtoll(Text, nullptr, 10) : 0; }
float FCString::Atof(const TCHAR* Text) { return Text ? strtof(Text, nullptr) : 0.0f; }
double FCString::Atod(const TCHAR* Text) { return Text ? strtod(Text, nullptr) : 0.0; }
bool FCString::ToBool(const TCHAR* Text)
{
	if (!Text) { return false; }
	FString Value(Text);
	if (Value == TEXT("true") || Value == TEXT("yes") || Value == TEXT("on")) { return true; }
	if (Value == TEXT("false") || Value == TEXT("no") || Value == TEXT("off")) { return false; }
	return Atoi(Text) != 0;
}
int32 FCString::Strlen(const TCHAR* Text) { return Text ? (int32)strlen(Text) : 0; }
int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B) { return FString(A).Compare(FString(B), ESearchCase::IgnoreCase); }
int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, int32 Count) { return Count > 0 ? strncasecmp(A, B, (size_t)Count) : 0; }
int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B) { return strcmp(A, B); }
