#pragma once
#include "CoreTypes.h"
#include "Containers/Array.h"

typedef char16_t UTF16CHAR;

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
