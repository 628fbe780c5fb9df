/*
 * Keeps a user-defined enum's enumerators and metadata and round-trips them as text lines.
 * ExportCustomProperties writes one "Enumerator <value> <name>" line per entry, leaving out the
 * trailing MAX, and one "MetaData <key>=<value>" line per metadata pair. ImportCustomProperties
 * reads one such line at a time and rebuilds the enumerator list through SetEnums.
 */
#include "Engine/UserDefinedEnum.h"
#include <cerrno>
#include <cstdlib>

namespace
{
	const FString EnumeratorKeyword = TEXT("Enumerator ");
	const FString MetaDataKeyword = TEXT("MetaData ");

	bool IsEnumeratorName(const FString& ShortName)
	{
		// Empty names are refused, as is any character other than a letter, digit or underscore.
		if (ShortName.IsEmpty()) { return false; }
		for (TCHAR Character : ShortName)
		{
			if (!FChar::IsAlnum(Character) && Character != '_') { return false; }
		}
		return true;
	}

	// "<value> <short name>"; false when the text is not that.
	bool ParseEnumerator(const FString& Text, int64& OutValue, FString& OutShortName)
	{
		FString Number;
		// Splits at the first space: "12 Speed" gives 12 and "Speed", while "12 Top Speed" leaves
		// "Top Speed", which the name check refuses.
		if (!Text.Split(TEXT(" "), &Number, &OutShortName) || Number.IsEmpty()) { return false; }
		// errno is cleared first because strtoll sets it only on overflow. Requiring End to reach
		// the terminator refuses trailing text such as "12x".
		errno = 0;
		char* End = nullptr;
		OutValue = std::strtoll(*Number, &End, 10);
		return errno == 0 && *End == 0 && IsEnumeratorName(OutShortName);
	}
}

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
		// UniqueNameIndex keeps advancing across calls, so a later call starts after the last
		// candidate tried.
		++UniqueNameIndex;
	}
	while (IsValidEnumName(FName(*GenerateFullEnumName(*Candidate))));
	return Candidate;
}

void UUserDefinedEnum::ExportCustomProperties(TArray<FString>& OutTexts)
{
	// The last entry is the "_MAX" one that every load adds again.
	for (int32 Index = 0; Index < NumEnums() - 1; ++Index)
	{
		OutTexts.Add(FString::Printf(TEXT("%s%lld %s"), *EnumeratorKeyword, (long long)GetValueByIndex(Index), *GetNameStringByIndex(Index)));
	}
	for (const TPair<FName, FString>& Entry : GetMetaDataMap())
	{
		OutTexts.Add(MetaDataKeyword + Entry.Key.ToString() + TEXT("=") + Entry.Value);
	}
}

bool UUserDefinedEnum::ImportCustomProperties(const TCHAR* SourceText)
{
	const FString Text(SourceText);
	if (Text.StartsWith(MetaDataKeyword, ESearchCase::CaseSensitive))
	{
		FString Key;
		FString Value;
		// Splits at the first "=", so a value may itself contain "=", but an empty key is refused.
		if (!Text.Mid(MetaDataKeyword.Len()).Split(TEXT("="), &Key, &Value) || Key.IsEmpty()) { return false; }
		SetMetaData(FName(*Key), Value);
		return true;
	}
	int64 Value = 0;
	FString ShortName;
	if (!Text.StartsWith(EnumeratorKeyword, ESearchCase::CaseSensitive) || !ParseEnumerator(Text.Mid(EnumeratorKeyword.Len()), Value, ShortName)) { return false; }
	const FName FullName(*GenerateFullEnumName(*ShortName));
	TArray<TPair<FName, int64>> Enumerators(Names);
	// Any trailing MAX is dropped so the new entry is appended after the real enumerators.
	if (ContainsExistingMax()) { Enumerators.Pop(); }
	for (const TPair<FName, int64>& Enumerator : Enumerators)
	{
		// A repeated name or value refuses the line. With A=0 and B=1, "Enumerator 1 C" fails,
		// while "Enumerator 2 C" gives A, B, C.
		if (Enumerator.Key == FullName || Enumerator.Value == Value) { return false; }
	}
	Enumerators.Add(TPair<FName, int64>(FullName, Value));
	return SetEnums(Enumerators, GetCppForm());
}

void UUserDefinedEnum::PostLoad()
{
	Super::PostLoad();
	TArray<TPair<FName, int64>> NoEnumerators;
	SetEnums(NoEnumerators, ECppForm::Namespaced);
}
