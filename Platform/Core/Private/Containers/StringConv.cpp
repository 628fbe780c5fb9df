#include "Containers/StringConv.h"
#include <cstring>

namespace
{
	constexpr uint32 ReplacementCharacter = 0xFFFD;

	// The code point that starts at Units[Index] and the index after it; an unpaired surrogate
	// gives the replacement character and skips one unit.
	uint32 DecodeUtf16(const UTF16CHAR* Units, int32 Length, int32& Index)
	{
		const uint32 First = Units[Index++];
		if (First < 0xD800 || First > 0xDFFF) { return First; }
		if (First > 0xDBFF || Index >= Length || Units[Index] < 0xDC00 || Units[Index] > 0xDFFF) { return ReplacementCharacter; }
		const uint32 Second = Units[Index++];
		return 0x10000 + ((First - 0xD800) << 10) + (Second - 0xDC00);
	}

	void AppendUtf8(TArray<TCHAR>& Bytes, uint32 CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Bytes.Add((TCHAR)CodePoint);
			return;
		}
		const int32 Extra = CodePoint < 0x800 ? 1 : CodePoint < 0x10000 ? 2 : 3;
		static const uint8 LeadMarks[] = { 0, 0xC0, 0xE0, 0xF0 };
		Bytes.Add((TCHAR)(LeadMarks[Extra] | (CodePoint >> (6 * Extra))));
		for (int32 Step = Extra - 1; Step >= 0; --Step) { Bytes.Add((TCHAR)(0x80 | ((CodePoint >> (6 * Step)) & 0x3F))); }
	}
}

FUTF16ToTCHAR::FUTF16ToTCHAR(const UTF16CHAR* Source, int32 SourceLength)
{
	for (int32 Index = 0; Index < SourceLength;) { AppendUtf8(Bytes, DecodeUtf16(Source, SourceLength, Index)); }
	Bytes.Add(0);
}

FTCHARToUTF16::FTCHARToUTF16(const TCHAR* Source)
	: FTCHARToUTF16(Source, Source ? (int32)std::strlen(Source) : 0)
{
}

FTCHARToUTF16::FTCHARToUTF16(const TCHAR* Source, int32 SourceLength)
{
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	for (int32 Index = 0; Index < SourceLength;)
	{
		uint32 CodePoint = 0;
		StringConv::DecodeUtf8(Bytes, SourceLength, Index, CodePoint);
		if (CodePoint < 0x10000)
		{
			Units.Add((UTF16CHAR)CodePoint);
			continue;
		}
		Units.Add((UTF16CHAR)(0xD800 + ((CodePoint - 0x10000) >> 10)));
		Units.Add((UTF16CHAR)(0xDC00 + ((CodePoint - 0x10000) & 0x3FF)));
	}
	Units.Add(0);
}

bool StringConv::DecodeUtf8(const uint8* Bytes, int32 Length, int32& Index, uint32& OutCodePoint)
{
	const auto Malformed = [&Index, &OutCodePoint]()
	{
		++Index;
		OutCodePoint = ReplacementCharacter;
		return false;
	};
	const uint8 Lead = Bytes[Index];
	const int32 Extra = Lead < 0x80 ? 0 : (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
	if (Extra == 0)
	{
		++Index;
		OutCodePoint = Lead;
		return true;
	}
	if (Extra < 0 || Index + Extra >= Length)
	{
		return Malformed();
	}
	uint32 CodePoint = Lead & (0x3F >> Extra);
	for (int32 Step = 1; Step <= Extra; ++Step)
	{
		const uint8 Next = Bytes[Index + Step];
		if ((Next & 0xC0) != 0x80)
		{
			return Malformed();
		}
		CodePoint = (CodePoint << 6) | (Next & 0x3F);
	}
	static const uint32 Smallest[] = { 0, 0x80, 0x800, 0x10000 };
	if (CodePoint < Smallest[Extra] || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
	{
		return Malformed();
	}
	Index += Extra + 1;
	OutCodePoint = CodePoint;
	return true;
}
