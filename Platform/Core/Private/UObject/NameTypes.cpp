#include "UObject/NameTypes.h"
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
	struct FNameIndices
	{
		uint32 Comparison = 0;
		uint32 Display = 0;
	};

	// The process-wide name table. Spellings holds every distinct spelling, by display index;
	// a text's comparison index is the display index of its first spelling. Index 0 is "None".
	// A name already made in this spelling costs one case-sensitive lookup; a new spelling of a
	// known text adds one case-insensitive lookup.
	struct FNameTable
	{
		std::vector<FString> Spellings{ FString(TEXT("None")) };
		std::unordered_map<std::string, FNameIndices> BySpelling{ { "None", {} } };
		std::unordered_map<FString, uint32, FTypeHasher> ByTextIgnoringCase{ { FString(TEXT("None")), 0u } };

		FNameIndices Find(const TCHAR* Text)
		{
			std::string Spelling(Text);
			auto Known = BySpelling.find(Spelling);
			if (Known != BySpelling.end()) { return Known->second; }
			FNameIndices Indices;
			Indices.Display = (uint32)Spellings.size();
			Indices.Comparison = ByTextIgnoringCase.emplace(FString(Text), Indices.Display).first->second;
			if (Indices.Comparison == 0) { Indices.Display = 0; }
			else { Spellings.emplace_back(Text); }
			BySpelling.emplace(std::move(Spelling), Indices);
			return Indices;
		}
	};
	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}
}

FName::FName(const TCHAR* Text)
{
	if (!Text || !*Text) { return; }
	const FNameIndices Indices = GetNameTable().Find(Text);
	ComparisonIndex = Indices.Comparison;
	DisplayIndex = Indices.Display;
}

FString FName::ToString() const { return GetNameTable().Spellings[DisplayIndex]; }

FString FName::NameToDisplayString(const FString& InDisplayName, const bool bIsBool)
{
	const FString& Source = InDisplayName;
	int32 Start = 0;
	if (bIsBool && Source.Len() > 1 && Source[0] == 'b' && FChar::IsUpper(Source[1])) { Start = 1; }
	FString Result;
	TCHAR Previous = 0;
	for (int32 Index = Start; Index < Source.Len(); ++Index)
	{
		TCHAR Character = Source[Index];
		if (Character == '_') { Character = ' '; }
		const bool bStartsWord = (FChar::IsUpper(Character) && (FChar::IsLower(Previous) || FChar::IsDigit(Previous)))
			|| (FChar::IsDigit(Character) && FChar::IsAlpha(Previous))
			|| (FChar::IsUpper(Character) && FChar::IsUpper(Previous) && Index + 1 < Source.Len() && FChar::IsLower(Source[Index + 1]));
		if (bStartsWord && !Result.IsEmpty() && Previous != ' ') { Result.AppendChar(' '); }
		if (Result.IsEmpty() || Previous == ' ') { Character = FChar::ToUpper(Character); }
		if (Character == ' ' && (Result.IsEmpty() || Previous == ' ')) { continue; }
		Result.AppendChar(Character);
		Previous = Character;
	}
	return Result.TrimEnd();
}

const FName NAME_Cmd(TEXT("Cmd"));
