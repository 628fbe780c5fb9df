#include "Engine/UserDefinedEnum.h"

UUserDefinedEnum::UUserDefinedEnum()
{
	CppForm = ECppForm::Namespaced;
}

FText UUserDefinedEnum::GetDisplayNameTextByIndex(int32 InIndex) const
{
	const FText* Found = DisplayNameMap.Find(FName(*GetNameStringByIndex(InIndex)));
	return Found ? *Found : Super::GetDisplayNameTextByIndex(InIndex);
}

FString UUserDefinedEnum::GenerateNewEnumeratorName()
{
	FString Candidate;
	do
	{
		Candidate = FString::Printf(TEXT("NewEnumerator%d"), UniqueNameIndex);
		++UniqueNameIndex;
	}
	while (IsValidEnumName(FName(*GenerateFullEnumName(*Candidate))));
	return Candidate;
}
