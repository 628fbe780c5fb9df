#include "Kismet2/EnumEditorUtils.h"
#include "Engine/UserDefinedEnum.h"

namespace
{
	const TCHAR* const BitflagsMetaKey = TEXT("Bitflags");

	int32 NumVisibleEnumerators(const UEnum* Enum)
	{
		return FMath::Max(Enum->NumEnums() - 1, 0);
	}

	bool IsVisibleEnumeratorIndex(const UEnum* Enum, int32 Index)
	{
		return Index >= 0 && Index < NumVisibleEnumerators(Enum);
	}

	// The (full name, value) pairs of the visible enumerators, in order.
	TArray<TPair<FName, int64>> VisibleEnumerators(const UEnum* Enum)
	{
		TArray<TPair<FName, int64>> Result;
		for (int32 Index = 0; Index < NumVisibleEnumerators(Enum); ++Index)
		{
			Result.Add(TPair<FName, int64>(Enum->GetNameByIndex(Index), Enum->GetValueByIndex(Index)));
		}
		return Result;
	}

	// Replaces the enumerators, keeping the enum's form, and refreshes what depends on them.
	void ReplaceEnumerators(UUserDefinedEnum* Enum, TArray<TPair<FName, int64>>& Enumerators)
	{
		Enum->Modify();
		Enum->SetEnums(Enumerators, Enum->GetCppForm());
		FEnumEditorUtils::EnsureAllDisplayNamesExist(Enum);
		FEnumEditorUtils::BroadcastChanges(Enum);
	}
}

UEnum* FEnumEditorUtils::CreateUserDefinedEnum(UObject* InParent, FName EnumName, EObjectFlags Flags)
{
	UUserDefinedEnum* Enum = NewObject<UUserDefinedEnum>(InParent, EnumName, Flags);
	if (!Enum) { return nullptr; }
	TArray<TPair<FName, int64>> NoEnumerators;
	Enum->SetEnums(NoEnumerators, UEnum::ECppForm::Namespaced);
	AddNewEnumeratorForUserDefinedEnum(Enum);
	return Enum;
}

void FEnumEditorUtils::AddNewEnumeratorForUserDefinedEnum(UUserDefinedEnum* Enum)
{
	if (!Enum) { return; }
	TArray<TPair<FName, int64>> Enumerators = VisibleEnumerators(Enum);
	int64 NewValue = 0;
	for (const TPair<FName, int64>& Entry : Enumerators) { NewValue = FMath::Max(NewValue, Entry.Value + 1); }
	const FString ShortName = Enum->GenerateNewEnumeratorName();
	Enumerators.Add(TPair<FName, int64>(FName(*Enum->GenerateFullEnumName(*ShortName)), NewValue));
	ReplaceEnumerators(Enum, Enumerators);
}

void FEnumEditorUtils::RemoveEnumeratorFromUserDefinedEnum(UUserDefinedEnum* Enum, int32 EnumeratorIndex)
{
	if (!Enum || !IsVisibleEnumeratorIndex(Enum, EnumeratorIndex)) { return; }
	TArray<TPair<FName, int64>> Enumerators = VisibleEnumerators(Enum);
	Enumerators.RemoveAt(EnumeratorIndex);
	ReplaceEnumerators(Enum, Enumerators);
}

void FEnumEditorUtils::MoveEnumeratorInUserDefinedEnum(UUserDefinedEnum* Enum, int32 EnumeratorIndex, int32 TargetIndex)
{
	if (!Enum || !IsVisibleEnumeratorIndex(Enum, EnumeratorIndex) || !IsVisibleEnumeratorIndex(Enum, TargetIndex) || EnumeratorIndex == TargetIndex) { return; }
	TArray<TPair<FName, int64>> Enumerators = VisibleEnumerators(Enum);
	const TPair<FName, int64> Moved = Enumerators[EnumeratorIndex];
	Enumerators.RemoveAt(EnumeratorIndex);
	Enumerators.Insert(Moved, TargetIndex);
	ReplaceEnumerators(Enum, Enumerators);
}

bool FEnumEditorUtils::IsEnumeratorBitflagsType(UUserDefinedEnum* Enum)
{
	return Enum && Enum->HasMetaData(BitflagsMetaKey, INDEX_NONE);
}

void FEnumEditorUtils::SetEnumeratorBitflagsTypeState(UUserDefinedEnum* Enum, bool bBitflagsType)
{
	if (!Enum) { return; }
	Enum->Modify();
	if (bBitflagsType) { Enum->SetMetaData(BitflagsMetaKey, TEXT(""), INDEX_NONE); }
	else { Enum->RemoveMetaData(BitflagsMetaKey, INDEX_NONE); }
	BroadcastChanges(Enum);
}

bool FEnumEditorUtils::SetEnumeratorDisplayName(UUserDefinedEnum* Enum, int32 EnumeratorIndex, FText NewDisplayName)
{
	if (!Enum || !IsVisibleEnumeratorIndex(Enum, EnumeratorIndex) || !IsEnumeratorDisplayNameValid(Enum, EnumeratorIndex, NewDisplayName)) { return false; }
	Enum->Modify();
	Enum->DisplayNameMap.Add(FName(*Enum->GetNameStringByIndex(EnumeratorIndex)), NewDisplayName);
	BroadcastChanges(Enum);
	return true;
}

bool FEnumEditorUtils::IsEnumeratorDisplayNameValid(const UUserDefinedEnum* Enum, int32 EnumeratorIndex, const FText NewDisplayName)
{
	if (!Enum || NewDisplayName.IsEmptyOrWhitespace()) { return false; }
	for (int32 Index = 0; Index < NumVisibleEnumerators(Enum); ++Index)
	{
		if (Index != EnumeratorIndex && Enum->GetDisplayNameTextByIndex(Index).ToString() == NewDisplayName.ToString()) { return false; }
	}
	return true;
}

void FEnumEditorUtils::EnsureAllDisplayNamesExist(UUserDefinedEnum* Enum)
{
	if (!Enum) { return; }
	TMap<FName, FText> DisplayNames;
	for (int32 Index = 0; Index < NumVisibleEnumerators(Enum); ++Index)
	{
		const FString ShortName = Enum->GetNameStringByIndex(Index);
		const FText* Existing = Enum->DisplayNameMap.Find(FName(*ShortName));
		DisplayNames.Add(FName(*ShortName), Existing ? *Existing : FText::FromString(ShortName));
	}
	Enum->DisplayNameMap = DisplayNames;
}

void FEnumEditorUtils::PostEditUndo(UUserDefinedEnum* Enum)
{
	if (!Enum) { return; }
	EnsureAllDisplayNamesExist(Enum);
	BroadcastChanges(Enum);
}

void FEnumEditorUtils::BroadcastChanges(UUserDefinedEnum* Enum)
{
	Enum->MarkPackageDirty();
	OnEnumChanged().Broadcast(Enum);
}

FEnumEditorUtils::FOnEnumChanged& FEnumEditorUtils::OnEnumChanged()
{
	static FOnEnumChanged Delegate;
	return Delegate;
}
