/*
 * Intrusive counting: the count lives inside the object. TRefCountPtr calls AddRef when it takes a
 * pointer and Release when it lets one go, so the holder that drops the last reference deletes the
 * object.
 */
#pragma once
#include "CoreTypes.h"

// An object that counts the references its TRefCountPtr holders keep and deletes itself at zero.
class FRefCountedObject
{
public:
	FRefCountedObject() = default;
	FRefCountedObject(const FRefCountedObject&) = delete;
	FRefCountedObject& operator=(const FRefCountedObject&) = delete;
	virtual ~FRefCountedObject() = default;

	uint32 AddRef() const { return ++NumRefs; }
	// Deletes the object when the count reaches zero, so the object must have been made with new.
	// Nothing may touch it after a Release that returns 0.
	uint32 Release() const
	{
		const uint32 Refs = --NumRefs;
		if (Refs == 0) { delete this; }
		return Refs;
	}
	uint32 GetRefCount() const { return NumRefs; }

private:
	// Mutable, so counting works through const pointers. It starts at 0, so an object that no
	// holder ever takes is never deleted here.
	mutable uint32 NumRefs = 0;
};

// A counted reference to an object with AddRef and Release.
template <typename ReferencedType>
class TRefCountPtr
{
public:
	TRefCountPtr() = default;
	TRefCountPtr(ReferencedType* InReference) : Reference(InReference) { if (Reference) { Reference->AddRef(); } }
	TRefCountPtr(const TRefCountPtr& Other) : TRefCountPtr(Other.Reference) {}
	// Leaves Other null, so the moved reference is released only once.
	TRefCountPtr(TRefCountPtr&& Other) : Reference(Other.Reference) { Other.Reference = nullptr; }
	~TRefCountPtr() { if (Reference) { Reference->Release(); } }

	// Other is taken by value, so the copy into the parameter adds the new reference. The swap
	// hands the old reference to Other, and Other's destructor releases it. Self-assignment
	// therefore adds and then releases, leaving the count as it was.
	TRefCountPtr& operator=(TRefCountPtr Other)
	{
		ReferencedType* Old = Reference;
		Reference = Other.Reference;
		Other.Reference = Old;
		return *this;
	}

	ReferencedType* operator->() const { return Reference; }
	ReferencedType& operator*() const { return *Reference; }
	ReferencedType* GetReference() const { return Reference; }
	bool IsValid() const { return Reference != nullptr; }
	explicit operator bool() const { return Reference != nullptr; }
	bool operator==(const TRefCountPtr& Other) const { return Reference == Other.Reference; }

private:
	ReferencedType* Reference = nullptr;
};
