#pragma once
// Upkeep of the object system shared by its implementation files.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogGarbage, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All)
DECLARE_LOG_CATEGORY_EXTERN(LogProperty, Log, All)

struct FObjectSystemInternals
{
	// Objects are allocated zeroed, aligned to this, and freed by the garbage collector.
	static constexpr int32 ObjectAlignment = 16;
	static void* AllocateObjectMemory(int32 Size);
	static void FreeObjectMemory(void* Memory);

	// The initializers of the constructions under way, innermost last.
	static TArray<FObjectInitializer*>& ConstructionStack();
	static void ConstructInPlace(UClass* Class, void* Memory, UObject* Outer, FName Name, EObjectFlags Flags, UObject* Template);

	static void AddToNameHash(UObjectBase* Object);
	static void RemoveFromNameHash(UObjectBase* Object);
	static UObject* FindInNameHash(const UObject* Outer, FName Name);

	// Destroys an object's values and runs its destructor; the memory stays until freed.
	static void DestroyObject(UObject* Object);

	static void SetObjectBase(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name);
};

// Whether an object carries either garbage mark.
inline bool IsGarbage(const UObjectBaseUtility* Object)
{
	return Object->HasAnyFlags(RF_Garbage | RF_PendingKill);
}
