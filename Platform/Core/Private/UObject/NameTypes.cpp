#include "UObject/NameTypes.h"
#include <unordered_map>
#include <vector>

namespace
{
	// The process-wide name table: index 0 is "None"; lookups ignore case.
	struct FNameTable
	{
		std::vector<FString> Names{ FString(TEXT("None")) };
		std::unordered_map<FString, uint32, FTypeHasher> Indices{ { FString(TEXT("None")), 0u } };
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
	FNameTable& Table = GetNameTable();
	FString Key(Text);
	auto It = Table.Indices.find(Key);
	if (It != Table.Indices.end()) { Index = It->second; return; }
	Index = (uint32)Table.Names.size();
	Table.Names.push_back(Key);
	Table.Indices.emplace(Key, Index);
}

FString FName::ToString() const { return GetNameTable().Names[Index]; }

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
