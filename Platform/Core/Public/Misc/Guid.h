#pragma once
#include "Containers/UnrealString.h"

class UObject;
class FOutputDevice;

enum class EGuidFormats
{
	Digits,
	DigitsLower,
	DigitsWithHyphens,
	DigitsWithHyphensLower,
	DigitsWithHyphensInBraces,
	DigitsWithHyphensInParentheses,
	HexValuesInBraces,
	UniqueObjectGuid,
	Short,
	Base36Encoded,
};

struct CORE_API FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	FGuid() = default;
	FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate() { A = B = C = D = 0; }
	bool operator==(const FGuid& Other) const { return A == Other.A && B == Other.B && C == Other.C && D == Other.D; }
	bool operator!=(const FGuid& Other) const { return !(*this == Other); }
	bool operator<(const FGuid& Other) const;
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	// Text form of a reflected GUID value: the 32 digits; import also takes the hyphenated forms.
	bool ExportTextItem(FString& ValueStr, const FGuid& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	static FGuid NewGuid();
	// Reads any of the engine's text forms, told apart by their length and punctuation.
	static bool Parse(const FString& Text, FGuid& OutGuid);
	static bool ParseExact(const FString& Text, EGuidFormats Format, FGuid& OutGuid);
};

inline uint32 GetTypeHash(const FGuid& Guid) { return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D)); }
inline FString LexToString(const FGuid& Guid) { return Guid.ToString(); }
