#pragma once
#include "Containers/UnrealString.h"

enum EName { NAME_None = 0 };

// A spelling's record in the name table.
struct FNameEntry;

// A name from the process-wide name table. Two indices, as the editor's names have: the
// comparison index is shared by every spelling of a text that differs only in case, and is what
// equality, hashing and map keys use; the display index is the exact spelling the name was made
// with, and is what ToString shows. Every spelling of "None" is the none name and shows "None".
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Text);
	FName(const FString& Text) : FName(*Text) {}

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	// The table's record of the name's spelling, which ToString reads.
	const FNameEntry* GetDisplayNameEntry() const;
	bool IsNone() const { return ComparisonIndex == 0; }
	bool IsValid() const { return true; }
	uint32 GetComparisonIndex() const { return ComparisonIndex; }

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	bool operator!=(const FName& Other) const { return ComparisonIndex != Other.ComparisonIndex; }
	bool operator==(EName) const { return ComparisonIndex == 0; }
	bool operator!=(EName) const { return ComparisonIndex != 0; }
	bool operator==(const TCHAR* Other) const { return *this == FName(Other); }
	// Equal ignoring case, or, with CaseSensitive, equal in spelling too.
	bool IsEqual(const FName& Other, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return SearchCase == ESearchCase::IgnoreCase ? *this == Other : DisplayIndex == Other.DisplayIndex;
	}
	// Orders by the text, ignoring case.
	bool LexicalLess(const FName& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0; }
	int32 Compare(const FName& Other) const { return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase); }
	bool operator<(const FName& Other) const { return LexicalLess(Other); }

	// A readable form of a code name: words split at case changes and digits, underscores as
	// spaces, the first letter upper case; a bool's leading "b" is dropped.
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

private:
	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
};

inline uint32 GetTypeHash(const FName& Name) { return Name.GetComparisonIndex(); }
inline FString LexToString(const FName& Name) { return Name.ToString(); }

// Names the engine predefines.
extern CORE_API const FName NAME_Cmd;
