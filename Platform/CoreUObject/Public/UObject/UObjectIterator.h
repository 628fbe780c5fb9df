#pragma once
#include "UObject/UObjectArray.h"
#include "UObject/Object.h"

// Walks every object of a class (and its subclasses) in table order, garbage ones included as
// in the engine, skipping unreachable objects and those with the excluded flags (class default
// objects by default).
class COREUOBJECT_API FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass = UObject::StaticClass(), bool bOnlyGCedObjects = false,
		EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, EInternalObjectFlags InternalExclusionFlags = EInternalObjectFlags::None);

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }
	UObject* operator*() const { return Current; }
	UObject* operator->() const { return Current; }
	FObjectIterator& operator++() { Advance(); return *this; }

private:
	void Advance();

	UClass* Class;
	EObjectFlags ExclusionFlags;
	EInternalObjectFlags InternalExclusionFlags;
	int32 Index = -1;
	UObject* Current = nullptr;
};

template <class T>
class TObjectIterator : public FObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true,
		EInternalObjectFlags InternalExclusionFlags = EInternalObjectFlags::None)
		: FObjectIterator(T::StaticClass(), false, AdditionalExclusionFlags, InternalExclusionFlags)
	{
	}
	T* operator*() const { return (T*)FObjectIterator::operator*(); }
	T* operator->() const { return (T*)FObjectIterator::operator*(); }
	TObjectIterator& operator++() { FObjectIterator::operator++(); return *this; }
};
