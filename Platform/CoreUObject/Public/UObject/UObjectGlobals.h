#pragma once
#include "UObject/ObjectMacros.h"
#include "CoreMinimal.h"

class UObject;
class UClass;
class UPackage;
class UStruct;
class FProperty;

// A sentinel outer that searches every package by name. Typed as the base class so that
// passing it where an outer is expected needs no pointer adjustment.
#define ANY_PACKAGE ((UObject*)-1)

// One object under construction: what its constructor is building and for which class.
class COREUOBJECT_API FObjectInitializer
{
public:
	// The construction under way (for constructors that take no initializer).
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, UObject* InTemplate);

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetArchetype() const { return Template; }
	static FObjectInitializer& Get();

	template <class T> T* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const;

private:
	friend class UObjectBase;
	friend struct FObjectSystemInternals;

	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	UObject* Template = nullptr;
};

struct COREUOBJECT_API FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}
	const UClass* Class;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None;
	// Values are copied from this object instead of the class default object when set.
	UObject* Template = nullptr;
	// The class the caller expects (NewObject's type); the class made must derive from it.
	const UClass* RequiredBase = nullptr;
};

// Makes an object. A name already taken in the outer by an object of the same class replaces that
// object in place; taken by another class, a null outer, an abstract class or a class that is not
// the required base: Error and null.
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

template <class T> T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.RequiredBase = T::StaticClass();
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}
COREUOBJECT_API UPackage* GetTransientPackage();
template <class T> T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return NewObject<T>(Outer, T::StaticClass());
}
template <class T> T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template);
}

template <class T> T* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient) const
{
	return NewObject<T>(InOuter, T::StaticClass(), SubobjectName, bTransient ? (RF_DefaultSubObject | RF_Transient) : RF_DefaultSubObject);
}

// A name not yet used in the outer: the base (the class name by default) and "_<n>".
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Finds an object by name in an outer, or by a path such as "/Script/Kestrix.PythonBPLib" or
// "/Game/Map.Map:PersistentLevel.Actor" when the outer is null; ANY_PACKAGE matches any outer.
// A class given also requires the object to be of it (or exactly of it).
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, bool AnyPackage = false);
template <class T> T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}
template <class T> T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, bool AnyPackage = false)
{
	return (T*)StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, AnyPackage);
}
template <class T> T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, ExactClass);
	check(Result);
	return Result;
}

// An object already in memory, else the object after loading its package from disk; a Warning
// and null when neither finds it.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0);
template <class T> T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);

// A copy of the object and of every object inside it, under DestOuter with the name (the source's
// name when None): each copy takes the values of its source, and references among the copied
// objects lead to the copies. Null, with a Warning, when the name is taken in DestOuter.
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName = NAME_None);
template <class T> T* DuplicateObject(const T* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	return (T*)StaticDuplicateObject(SourceObject, Outer, Name);
}
// The package in memory, else the package loaded from its file with every object in it and the
// packages they refer to. A name that is not valid, a missing, unreadable or later-version file:
// a Warning and null, and nothing of it stays in memory.
COREUOBJECT_API UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags = 0);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// Frees every object that is neither rooted, nor carries one of KeepFlags, nor is reachable from
// those through reflected object properties, class reference hooks or FGCObject holders. References
// to garbage objects found on the way are cleared.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();

// Receives the object references that a holder reports to the garbage collector. A reference to a
// garbage object is cleared (set to null) by the collector.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	template <typename UObjectType> void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)&Object, ReferencingObject, ReferencingProperty);
	}
	template <typename UObjectType> void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray) { AddReferencedObject(Object, ReferencingObject, ReferencingProperty); }
	}
	template <typename UObjectType> void AddReferencedObjects(TSet<UObjectType*>& ObjectSet, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		TArray<UObjectType*> Cleared;
		for (UObjectType* Object : ObjectSet)
		{
			UObjectType* Reported = Object;
			AddReferencedObject(Reported, ReferencingObject, ReferencingProperty);
			if (!Reported && Object) { Cleared.Add(Object); }
		}
		for (UObjectType* Object : Cleared) { ObjectSet.Remove(Object); }
	}
	// The references held by the reflected properties of a struct or class value.
	void AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject = nullptr);

	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;
};

// Process-wide notifications of the object system.
struct COREUOBJECT_API FCoreUObjectDelegates
{
	static FSimpleMulticastDelegate& GetPreGarbageCollectDelegate();
	static FSimpleMulticastDelegate& GetPostGarbageCollect();
};
