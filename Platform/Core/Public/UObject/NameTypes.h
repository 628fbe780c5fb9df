#pragma once
#include "Containers/UnrealString.h"

enum EName { NAME_None = 0 };

// A name from the process-wide name table; compares and hashes ignoring case and
// keeps the spelling it was first made with.
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Text);
	FName(const FString& Text) : FName(*Text) {}

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	bool IsNone() const { return Index == 0; }
	bool IsValid() const { return true; }
	uint32 GetComparisonIndex() const { return Index; }

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator==(EName) const { return Index == 0; }
	bool operator!=(EName) const { return Index != 0; }
	bool operator==(const TCHAR* Other) const { return *this == FName(Other); }
	bool IsEqual(const FName& Other) const { return *this == Other; }
	// Orders by the text, ignoring case.
	bool LexicalLess(const FName& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0; }
	int32 Compare(const FName& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase); }
	bool operator<(const FName& Other) const { return LexicalLess(Other); }

	// A readable form of a code name: words split at case changes and digits, underscores as
	// spaces, the first letter upper case; a bool's leading "b" is dropped.
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

private:
	uint32 Index = 0;
};

inline uint32 GetTypeHash(const FName& Name) { return Name.GetComparisonIndex(); }
inline FString LexToString(const FName& Name) { return Name.ToString(); }

// Names the engine predefines.
extern CORE_API const FName NAME_Cmd;
