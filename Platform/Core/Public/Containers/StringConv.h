#pragma once
#include "CoreTypes.h"
#include "Containers/Array.h"

typedef char16_t UTF16CHAR;

namespace StringConv
{
	// Stand-in: the code point of the UTF-8 sequence that starts at Bytes[Index], Index moved past
	// it. A malformed sequence (a bad lead byte, a missing continuation byte, an overlong form, a
	// surrogate or a code point past U+10FFFF) answers false with U+FFFD, the character that stands
	// for it, and moves Index one byte on.
	CORE_API bool DecodeUtf8(const uint8* Bytes, int32 Length, int32& Index, uint32& OutCodePoint);
}

// The UTF-16 code units of a text (TCHAR text is UTF-8), zero-terminated: what the engine's
// wide strings hold. A byte sequence that is not UTF-8 becomes U+FFFD.
class CORE_API FTCHARToUTF16
{
public:
	explicit FTCHARToUTF16(const TCHAR* Source);
	FTCHARToUTF16(const TCHAR* Source, int32 SourceLength);

	const UTF16CHAR* Get() const { return Units.GetData(); }
	// The number of code units, without the terminating zero.
	int32 Length() const { return Units.Num() - 1; }

private:
	TArray<UTF16CHAR> Units;
};

// The text (UTF-8, as TCHAR text is) of UTF-16 code units, zero-terminated. An unpaired
// surrogate becomes U+FFFD.
class CORE_API FUTF16ToTCHAR
{
public:
	FUTF16ToTCHAR(const UTF16CHAR* Source, int32 SourceLength);

	const TCHAR* Get() const { return Bytes.GetData(); }
	// The number of bytes, without the terminating zero.
	int32 Length() const { return Bytes.Num() - 1; }

private:
	TArray<TCHAR> Bytes;
};
