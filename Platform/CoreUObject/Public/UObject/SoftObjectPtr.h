/*
 * Soft references that hold an object's path and keep a weak pointer to the object beside it, so
 * the object is found again while it is in memory and the path survives when it is not. The typed
 * templates add no state; they only convert what the base class's Get and LoadSynchronous return.
 * Equality and hashing look at the path alone, so two references to one path match whether or not
 * either has found its object.
 */
#pragma once
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtrTemplates.h"

// A soft reference: the path of an object, resolved to the object while it is in memory.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(const FSoftObjectPath& InPath) : ObjectPath(InPath) {}
	FSoftObjectPtr(const UObject* Object) { *this = Object; }
	FSoftObjectPtr& operator=(const UObject* Object);
	// Assigning a path drops the weak pointer, so a later Get cannot return the object that the
	// former path named.
	FSoftObjectPtr& operator=(const FSoftObjectPath& InPath) { ObjectPath = InPath; WeakPtr.Reset(); return *this; }

	UObject* Get() const;
	UObject* LoadSynchronous() const;
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	FSoftObjectPath& GetUniqueID() { return ObjectPath; }
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool IsNull() const { return ObjectPath.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	// Pending means a path is set but Get finds no object, as when the asset is not in memory.
	bool IsPending() const { return !IsNull() && !IsValid(); }
	void Reset() { ObjectPath.Reset(); WeakPtr.Reset(); }

	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	// Mutable so that const methods such as Get may update it.
	mutable FWeakObjectPtr WeakPtr;
};

template <class T>
struct TSoftObjectPtr : public FSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(const FSoftObjectPath& InPath) : FSoftObjectPtr(InPath) {}
	TSoftObjectPtr(const T* Object) : FSoftObjectPtr((const UObject*)Object) {}
	// Cast yields null when the object is not a T, so a path to an object of another class reads
	// as no object.
	T* Get() const { return Cast<T>(FSoftObjectPtr::Get()); }
	T* LoadSynchronous() const { return Cast<T>(FSoftObjectPtr::LoadSynchronous()); }
};

template <class T>
struct TSoftClassPtr : public FSoftObjectPtr
{
	TSoftClassPtr() = default;
	TSoftClassPtr(const FSoftObjectPath& InPath) : FSoftObjectPtr(InPath) {}
	TSoftClassPtr(const UClass* Class) : FSoftObjectPtr((const UObject*)Class) {}
	// The result is converted by a plain C-style cast, with no class check as Cast makes in
	// TSoftObjectPtr.
	UClass* Get() const { return (UClass*)FSoftObjectPtr::Get(); }
	UClass* LoadSynchronous() const { return (UClass*)FSoftObjectPtr::LoadSynchronous(); }
};
