#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

// The low level of every object: its name, outer, class, flags and its slot in the object table.
// Objects are made by NewObject (or the class registration); the constructor takes what it
// needs from the construction under way.
class COREUOBJECT_API UObjectBase
{
	friend struct FObjectSystemInternals;

protected:
	UObjectBase();

public:
	virtual ~UObjectBase();
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	bool IsValidLowLevel() const;
	int32 GetUniqueID() const { return InternalIndex; }
	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	EObjectFlags GetFlags() const { return (EObjectFlags)__atomic_load_n(&ObjectFlags, __ATOMIC_RELAXED); }

	// Flag changes that are safe against other threads changing other bits.
	void AtomicallySetFlags(EObjectFlags FlagsToAdd) { __atomic_fetch_or(&ObjectFlags, (uint32)FlagsToAdd, __ATOMIC_SEQ_CST); }
	void AtomicallyClearFlags(EObjectFlags FlagsToClear) { __atomic_fetch_and(&ObjectFlags, ~(uint32)FlagsToClear, __ATOMIC_SEQ_CST); }

protected:
	void SetFlagsTo(EObjectFlags NewFlags) { __atomic_store_n(&ObjectFlags, (uint32)NewFlags, __ATOMIC_SEQ_CST); }
	// Changes name and outer, keeping the name lookup up to date.
	void LowLevelRename(FName NewName, UObject* NewOuter = nullptr);

private:
	uint32 ObjectFlags = 0;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
