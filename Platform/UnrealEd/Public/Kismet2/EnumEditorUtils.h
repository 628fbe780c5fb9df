#pragma once
#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "UObject/Class.h"

class UUserDefinedEnum;

// The editor's edits of user-defined enums: enumerators added, removed, moved and renamed for
// display, and the bit-flags state. Each edit that changes an enum marks its package dirty and
// tells the listeners of OnEnumChanged. Indices count the visible enumerators only: the hidden
// maximum entry at the end is never edited.
class UNREALED_API FEnumEditorUtils
{
public:
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnEnumChanged, UUserDefinedEnum*);

	// A new enum in the parent, namespaced, with one enumerator, as the editor's new-asset command makes it.
	static UEnum* CreateUserDefinedEnum(UObject* InParent, FName EnumName, EObjectFlags Flags);

	// Appends an enumerator with a generated name, the next value and its name as display name.
	static void AddNewEnumeratorForUserDefinedEnum(UUserDefinedEnum* Enum);
	static void RemoveEnumeratorFromUserDefinedEnum(UUserDefinedEnum* Enum, int32 EnumeratorIndex);
	// Moves the enumerator to TargetIndex, the others shifting; each keeps its value.
	static void MoveEnumeratorInUserDefinedEnum(UUserDefinedEnum* Enum, int32 EnumeratorIndex, int32 TargetIndex);

	static bool IsEnumeratorBitflagsType(UUserDefinedEnum* Enum);
	static void SetEnumeratorBitflagsTypeState(UUserDefinedEnum* Enum, bool bBitflagsType);

	// False, changing nothing, for a bad index or a name that IsEnumeratorDisplayNameValid refuses.
	static bool SetEnumeratorDisplayName(UUserDefinedEnum* Enum, int32 EnumeratorIndex, FText NewDisplayName);
	// A display name must hold more than white space and differ from every other enumerator's.
	static bool IsEnumeratorDisplayNameValid(const UUserDefinedEnum* Enum, int32 EnumeratorIndex, const FText NewDisplayName);
	// Leaves one display name per visible enumerator: stale ones dropped, missing ones set to the short name.
	static void EnsureAllDisplayNamesExist(UUserDefinedEnum* Enum);

	// Brings the enum's derived state up to date after its enumerators changed by other means.
	static void PostEditUndo(UUserDefinedEnum* Enum);
	static void BroadcastChanges(UUserDefinedEnum* Enum);
	static FOnEnumChanged& OnEnumChanged();
};
