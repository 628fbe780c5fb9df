/*
 * Compares, prints, generates and parses 128-bit GUIDs stored as four 32-bit parts A, B, C and D.
 * ToString lays the parts out in several fixed text forms, and ParseExact reads these back with
 * exact length and separator checks through a shared hex-digit reader. Parse picks the form to try
 * from the text length alone. NewGuid draws the parts from one lazily seeded 64-bit Mersenne
 * Twister, and the text export writes the 32-digit form that the import reads along with two
 * hyphenated ones.
 */
#include "Misc/Guid.h"
#include "Logging/LogMacros.h"
#include <random>

bool FGuid::operator<(const FGuid& Other) const
{
	// Orders by A, then B, C and D, the same order in which the parts appear in the fixed-width
	// digit forms.
	if (A != Other.A) { return A < Other.A; }
	if (B != Other.B) { return B < Other.B; }
	if (C != Other.C) { return C < Other.C; }
	return D < Other.D;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsLower:
		return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
	case EGuidFormats::DigitsWithHyphens:
		// The hyphenated forms split B and C into 16-bit halves for the 8-4-4-4-12 digit layout,
		// with D supplying the last 8 of the 12.
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensLower:
		return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInBraces:
		return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInParentheses:
		return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::HexValuesInBraces:
		// C and D are split into four bytes each to make the eight inner values.
		return FString::Printf(TEXT("{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}"),
			A, B >> 16, B & 0xFFFF, C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF, D >> 24, (D >> 16) & 0xFF, (D >> 8) & 0xFF, D & 0xFF);
	case EGuidFormats::UniqueObjectGuid:
		return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);
	case EGuidFormats::Short:
	case EGuidFormats::Base36Encoded:
		STANDIN_NOT_IMPLEMENTED();
		return FString();
	default:
		// Digits and any format not listed print 32 uppercase digits.
		return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
	}
}

FGuid FGuid::NewGuid()
{
	// The generator is seeded once from random_device on first call; each GUID takes two 64-bit
	// draws split into four 32-bit parts.
	static std::mt19937_64 Generator{ std::random_device{}() };
	FGuid Result;
	do
	{
		uint64 High = Generator();
		uint64 Low = Generator();
		Result = FGuid((uint32)(High >> 32), (uint32)High, (uint32)(Low >> 32), (uint32)Low);
	} while (!Result.IsValid());
	return Result;
}

namespace
{
	// The length of the hex-values form: "{0x" 8 ",0x" 4 ",0x" 4 ",{" then eight "0x" 2 and "}}".
	constexpr int32 HexValuesInBracesLength = 68;

	bool HexDigits(const FString& Text, int32 Start, int32 Count, uint32& Out)
	{
		// Ranges that run past the text are rejected here, so callers can pass offsets without
		// checking the length first.
		if (Start < 0 || Start + Count > Text.Len()) { return false; }
		Out = 0;
		for (int32 Index = Start; Index < Start + Count; ++Index)
		{
			TCHAR C = Text[Index];
			uint32 Digit;
			if (C >= '0' && C <= '9') { Digit = (uint32)(C - '0'); }
			else if (C >= 'a' && C <= 'f') { Digit = (uint32)(C - 'a' + 10); }
			else if (C >= 'A' && C <= 'F') { Digit = (uint32)(C - 'A' + 10); }
			else { return false; }
			// Digits accumulate most significant first, and callers read at most 8 per call, so a
			// uint32 holds them.
			Out = (Out << 4) | Digit;
		}
		return true;
	}

	bool ParseHyphenated(const FString& Text, int32 Offset, FGuid& Out)
	{
		uint32 A, B1, B2, C1, C2, D;
		// Expects 36 characters from Offset in the 8-4-4-4-12 layout; these hyphen reads have no
		// bounds check, so callers confirm the length first.
		if (Text[Offset + 8] != '-' || Text[Offset + 13] != '-' || Text[Offset + 18] != '-' || Text[Offset + 23] != '-') { return false; }
		if (!HexDigits(Text, Offset, 8, A) || !HexDigits(Text, Offset + 9, 4, B1) || !HexDigits(Text, Offset + 14, 4, B2)
			|| !HexDigits(Text, Offset + 19, 4, C1) || !HexDigits(Text, Offset + 24, 4, C2) || !HexDigits(Text, Offset + 28, 8, D))
		{
			return false;
		}
		// The two 4-digit groups after A form B, and the next 4-digit group plus the first 4
		// digits of the 12-digit group form C.
		Out = FGuid(A, (B1 << 16) | B2, (C1 << 16) | C2, D);
		return true;
	}

	bool ParseHexValues(const FString& Text, FGuid& Out)
	{
		if (Text.Len() != HexValuesInBracesLength || !Text.StartsWith(TEXT("{0x"), ESearchCase::CaseSensitive) || !Text.EndsWith(TEXT("}}")))
		{
			return false;
		}
		// Separators sit at fixed offsets: ",0x" at 11 and 18, and the inner ",{" at 25.
		if (Text.Mid(11, 3) != TEXT(",0x") || Text.Mid(18, 3) != TEXT(",0x") || Text.Mid(25, 2) != TEXT(",{"))
		{
			return false;
		}
		uint32 A, B1, B2, Bytes[8];
		if (!HexDigits(Text, 3, 8, A) || !HexDigits(Text, 14, 4, B1) || !HexDigits(Text, 21, 4, B2)) { return false; }
		for (int32 Index = 0; Index < 8; ++Index)
		{
			// Each inner value takes 5 characters ("0x", two digits and a comma) starting at 27,
			// and the last one has no comma because "}}" follows it.
			const int32 At = 27 + Index * 5;
			if (Text.Mid(At, 2) != TEXT("0x") || !HexDigits(Text, At + 2, 2, Bytes[Index])) { return false; }
			if (Index < 7 && Text[At + 4] != ',') { return false; }
		}
		Out = FGuid(A, (B1 << 16) | B2, (Bytes[0] << 24) | (Bytes[1] << 16) | (Bytes[2] << 8) | Bytes[3],
			(Bytes[4] << 24) | (Bytes[5] << 16) | (Bytes[6] << 8) | Bytes[7]);
		return true;
	}
}

bool FGuid::ParseExact(const FString& Text, EGuidFormats Format, FGuid& OutGuid)
{
	FGuid Result;
	bool bParsed = false;
	switch (Format)
	{
	case EGuidFormats::Digits:
	case EGuidFormats::DigitsLower:
		// Digits and DigitsLower both accept either letter case, because HexDigits does.
		bParsed = Text.Len() == 32 && HexDigits(Text, 0, 8, Result.A) && HexDigits(Text, 8, 8, Result.B) && HexDigits(Text, 16, 8, Result.C) && HexDigits(Text, 24, 8, Result.D);
		break;
	case EGuidFormats::DigitsWithHyphens:
	case EGuidFormats::DigitsWithHyphensLower:
		bParsed = Text.Len() == 36 && ParseHyphenated(Text, 0, Result);
		break;
	case EGuidFormats::DigitsWithHyphensInBraces:
		bParsed = Text.Len() == 38 && Text[0] == '{' && Text[37] == '}' && ParseHyphenated(Text, 1, Result);
		break;
	case EGuidFormats::DigitsWithHyphensInParentheses:
		bParsed = Text.Len() == 38 && Text[0] == '(' && Text[37] == ')' && ParseHyphenated(Text, 1, Result);
		break;
	case EGuidFormats::UniqueObjectGuid:
		bParsed = Text.Len() == 35 && Text[8] == '-' && Text[17] == '-' && Text[26] == '-'
			&& HexDigits(Text, 0, 8, Result.A) && HexDigits(Text, 9, 8, Result.B) && HexDigits(Text, 18, 8, Result.C) && HexDigits(Text, 27, 8, Result.D);
		break;
	case EGuidFormats::HexValuesInBraces:
		bParsed = ParseHexValues(Text, Result);
		break;
	default:
		break;
	}
	// OutGuid is written only on success, so a failed parse leaves it unchanged.
	if (bParsed) { OutGuid = Result; }
	return bParsed;
}

bool FGuid::Parse(const FString& Text, FGuid& OutGuid)
{
	switch (Text.Len())
	{
	case 32: return ParseExact(Text, EGuidFormats::Digits, OutGuid);
	case 36: return ParseExact(Text, EGuidFormats::DigitsWithHyphens, OutGuid);
	// Length 38 is shared by the braced and parenthesized forms, so the first character chooses;
	// anything but '{' goes to the parentheses form, which then requires '('.
	case 38: return ParseExact(Text, Text[0] == '{' ? EGuidFormats::DigitsWithHyphensInBraces : EGuidFormats::DigitsWithHyphensInParentheses, OutGuid);
	case HexValuesInBracesLength: return ParseExact(Text, EGuidFormats::HexValuesInBraces, OutGuid);
	case 35: return ParseExact(Text, EGuidFormats::UniqueObjectGuid, OutGuid);
	default: return false;
	}
}

bool FGuid::ExportTextItem(FString& ValueStr, const FGuid& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// Only the 32-digit form is written; the default value, flags and scope don't change it, and
	// ImportTextItem reads it back.
	ValueStr += ToString(EGuidFormats::Digits);
	return true;
}

bool FGuid::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	static const struct { int32 Length; EGuidFormats Format; } Forms[] = {
		{ 38, EGuidFormats::DigitsWithHyphensInBraces },
		{ 36, EGuidFormats::DigitsWithHyphens },
		{ 32, EGuidFormats::Digits },
	};
	// Forms are tried in the listed order, each on exactly its length of leading characters, and
	// Available ensures that many exist. On success Buffer moves past only the GUID, so trailing
	// text stays for the caller; on failure neither Buffer nor *this changes.
	const int32 Available = FCString::Strlen(Buffer);
	for (const auto& Form : Forms)
	{
		if (Available >= Form.Length && ParseExact(FString(Form.Length, Buffer), Form.Format, *this))
		{
			Buffer += Form.Length;
			return true;
		}
	}
	return false;
}
