/*
 * Reads and rewrites the enumerators of a user-defined enum for Python-facing Blueprint calls.
 * Most calls pass straight to the enum or to the editor's enum utilities; a null enum gives an
 * empty or failing result. SetEnumItems rebuilds the whole list from display names. It collects
 * the visible enumerators, fits their count, renumbers them 0..N-1, installs them with SetEnums,
 * and then writes the display names again by short name.
 */
#include "PythonInterface/PythonEnumLib.h"
#include "Engine/UserDefinedEnum.h"
#include "Kismet2/EnumEditorUtils.h"

namespace
{
	const TCHAR* const ToolTipKey = TEXT("ToolTip");

	// The visible enumerators as (full name, value): every entry but the last, the maximum entry.
	TArray<TPair<FName, int64>> CollectVisibleEnumerators(const UUserDefinedEnum* Enum)
	{
		TArray<TPair<FName, int64>> Enumerators;
		// NumEnums counts the trailing maximum entry, so an enum with 3 visible enumerators loops
		// over indices 0..2 of 4.
		for (int32 Index = 0; Index < Enum->NumEnums() - 1; ++Index)
		{
			Enumerators.Add(TPair<FName, int64>(Enum->GetNameByIndex(Index), Enum->GetValueByIndex(Index)));
		}
		return Enumerators;
	}

	// Drops enumerators from the end, or appends ones with freshly generated names, until Count remain.
	void FitEnumeratorCount(UUserDefinedEnum* Enum, TArray<TPair<FName, int64>>& Enumerators, int32 Count)
	{
		if (Enumerators.Num() > Count)
		{
			Enumerators.SetNum(Count);
		}
		while (Enumerators.Num() < Count)
		{
			// A generated short name is turned into a full name. Its value of 0 is replaced when
			// SetEnumItems renumbers the list.
			const FString ShortName = Enum->GenerateNewEnumeratorName();
			Enumerators.Add(TPair<FName, int64>(FName(*Enum->GenerateFullEnumName(*ShortName)), 0));
		}
		check(Enumerators.Num() == Count);
	}

	// Writes each position's display name under its enumerator's short name, where the map has one.
	void WriteDisplayNames(UUserDefinedEnum* Enum, const TArray<TPair<FName, int64>>& Enumerators, const TArray<FString>& DisplayNames)
	{
		for (int32 Index = 0; Index < Enumerators.Num(); ++Index)
		{
			const FName ShortName(*UPythonEnumLib::ShortEnumeratorName(Enumerators[Index].Key.ToString()));
			if (FText* DisplayName = Enum->DisplayNameMap.Find(ShortName))
			{
				*DisplayName = FText::FromString(DisplayNames[Index]);
			}
		}
	}
}

int32 UPythonEnumLib::GetEnumLen(UUserDefinedEnum* Enum)
{
	// The length is the number of entries in the display-name map, not NumEnums.
	return Enum ? Enum->DisplayNameMap.Num() : 0;
}

FString UPythonEnumLib::GetNameByIndex(UUserDefinedEnum* Enum, int32 Index)
{
	return Enum ? Enum->GetNameByIndex(Index).ToString() : FString();
}

FString UPythonEnumLib::GetDisplayNameByIndex(UUserDefinedEnum* Enum, int32 Index)
{
	return Enum ? Enum->GetDisplayNameTextByIndex(Index).ToString() : FString();
}

FString UPythonEnumLib::GetDescriptionByIndex(UUserDefinedEnum* Enum, int32 Index)
{
	return Enum ? Enum->GetMetaData(ToolTipKey, Index, true) : FString();
}

TMap<FName, FText> UPythonEnumLib::GetDisplayNameMap(UUserDefinedEnum* Enum)
{
	return Enum ? Enum->DisplayNameMap : TMap<FName, FText>();
}

int32 UPythonEnumLib::GetCppForm(UUserDefinedEnum* Enum)
{
	if (!Enum) { return -1; }
	switch (Enum->GetCppForm())
	{
	case UEnum::ECppForm::Regular: return 0;
	case UEnum::ECppForm::Namespaced: return 1;
	case UEnum::ECppForm::EnumClass: return 2;
	// -1 stands for a null enum or for a form outside the three mapped here.
	default: return -1;
	}
}

bool UPythonEnumLib::IsBitflagsType(UUserDefinedEnum* Enum)
{
	return FEnumEditorUtils::IsEnumeratorBitflagsType(Enum);
}

void UPythonEnumLib::SetBitflagsType(UUserDefinedEnum* Enum, bool bBitflagsType)
{
	FEnumEditorUtils::SetEnumeratorBitflagsTypeState(Enum, bBitflagsType);
}

void UPythonEnumLib::MoveEnumItem(UUserDefinedEnum* Enum, int32 InitialIndex, int32 TargetIndex)
{
	FEnumEditorUtils::MoveEnumeratorInUserDefinedEnum(Enum, InitialIndex, TargetIndex);
}

bool UPythonEnumLib::SetDisplayName(UUserDefinedEnum* Enum, int32 Index, const FString& NewDisplayName)
{
	return FEnumEditorUtils::SetEnumeratorDisplayName(Enum, Index, FText::FromString(NewDisplayName));
}

bool UPythonEnumLib::SetDescriptionByIndex(UUserDefinedEnum* Enum, int32 Index, const FString& Description)
{
	if (!Enum) { return false; }
	Enum->Modify(true);
	Enum->SetMetaData(ToolTipKey, *Description, Index);
	return true;
}

void UPythonEnumLib::SetEnumItems(UUserDefinedEnum* Enum, const TArray<FString>& DisplayNames)
{
	if (!Enum) { return; }
	Enum->Modify(true);
	TArray<TPair<FName, int64>> Enumerators = CollectVisibleEnumerators(Enum);
	FitEnumeratorCount(Enum, Enumerators, DisplayNames.Num());
	// The enum still holds its old enumerators here, so the editor may refuse some of these
	// names; the display names are written again once the new enumerators are in place.
	for (int32 Index = 0; Index < Enumerators.Num(); ++Index)
	{
		// Values are reset to the position, so after the call the enumerators run 0..N-1 in
		// DisplayNames order. After FitEnumeratorCount, DisplayNames and Enumerators have the same
		// length.
		Enumerators[Index].Value = Index;
		FEnumEditorUtils::SetEnumeratorDisplayName(Enum, Index, FText::FromString(DisplayNames[Index]));
	}
	// The last argument adds the maximum entry back when the list lacks it. An empty DisplayNames
	// leaves only that entry.
	Enum->SetEnums(Enumerators, Enum->GetCppForm(), EEnumFlags::None, true);
	FEnumEditorUtils::EnsureAllDisplayNamesExist(Enum);
	WriteDisplayNames(Enum, Enumerators, DisplayNames);
	FEnumEditorUtils::PostEditUndo(Enum);
	Enum->MarkPackageDirty();
}

FString UPythonEnumLib::ShortEnumeratorName(const FString& FullName)
{
	const int32 Separator = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive);
	// A separator at position 0, or no separator, returns the whole text: "E::A" gives "A", while
	// "::A" and "A" come back unchanged.
	return Separator > 0 ? FullName.Mid(Separator + 2) : FullName;
}
