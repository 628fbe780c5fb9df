#pragma once
#include "UObject/UObjectBase.h"

// Object services built on the low level: flags, the root set, garbage marks, names and paths,
// class tests and outer walks.
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	void SetFlags(EObjectFlags NewFlags) { AtomicallySetFlags(NewFlags); }
	void ClearFlags(EObjectFlags FlagsToClear) { AtomicallyClearFlags(FlagsToClear); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return GetFlags() & Mask; }

	EInternalObjectFlags GetInternalFlags() const;
	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const;
	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const;
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const;

	// Garbage objects are freed by the next collection even when referenced; references to them are cleared.
	void MarkAsGarbage();
	void ClearGarbage();
	void MarkPendingKill() { MarkAsGarbage(); }
	bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill | RF_Garbage); }
	bool IsUnreachable() const { return HasAnyInternalFlags(EInternalObjectFlags::Unreachable); }
	bool IsPendingKillOrUnreachable() const { return IsPendingKill() || IsUnreachable(); }

	// The root set: rooted objects survive every garbage collection.
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }

	FString GetName() const { return GetFName().ToString(); }
	// "/Package.Outer.Object", with ":" after an object whose outer is a package.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// The class name, a space, then the path name; "None" for a null object.
	FString GetFullName(const UObject* StopOuter = nullptr) const;
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	bool MarkPackageDirty() const;

	bool IsA(const UClass* SomeBase) const;
	template <typename OtherClassType> bool IsA() const { return IsA(OtherClassType::StaticClass()); }
	bool IsIn(const UObject* SomeOuter) const;
	bool IsTemplate(EObjectFlags TemplateTypes = (RF_ArchetypeObject | RF_ClassDefaultObject)) const;
	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T> T* GetTypedOuter() const { return (T*)GetTypedOuter(T::StaticClass()); }
};

// Whether an object pointer may be used: not null, not garbage, not unreachable.
inline bool IsValid(const UObjectBaseUtility* Test) { return Test && !Test->IsPendingKillOrUnreachable(); }
