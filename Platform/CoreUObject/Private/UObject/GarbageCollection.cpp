/*
 * Runs a mark-and-sweep collection over the global object array. CollectGarbage flags every live
 * object unreachable. FReachabilityCollector then clears that flag from roots, from objects with
 * the keep flags, and from everything reached from them or from registered FGCObject holders. It
 * follows each object's class, outer, properties and class-specific references through a work
 * list. Objects still flagged go to Sweep, which destroys them.
 */
#include "ObjectSystemInternals.h"
#include "UObject/GCObject.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

namespace
{
	TArray<FGCObject*>& Referencers()
	{
		static auto* All = new TArray<FGCObject*>();
		return *All;
	}

	// Set for the length of a collection; CollectGarbage returns at once while it is set, so
	// nested calls do nothing.
	bool bCollectingGarbage = false;

	// Marks everything reachable from the roots; a reference to a garbage object is cleared
	// instead of followed, unless the reference cannot be cleared (an outer, a class).
	class FReachabilityCollector final : public FReferenceCollector
	{
	public:
		void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
		{
			if (!InObject) { return; }
			FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(InObject);
			if (!ensure(Item)) { return; }
			// Root-set objects are followed even when they are garbage.
			if (IsGarbage(InObject) && !Item->IsRootSet())
			{
				InObject = nullptr;
				return;
			}
			Mark(InObject, Item);
		}

		void MarkUnconditionally(UObject* Object)
		{
			if (FUObjectItem* Item = GUObjectArray.ObjectToObjectItem(Object)) { Mark(Object, Item); }
		}

		void Process()
		{
			while (Pending.Num() > 0)
			{
				UObject* Object = Pending.Pop();
				// Class and outer are marked even when garbage, since those links cannot be
				// cleared.
				MarkUnconditionally(Object->GetClass());
				MarkUnconditionally(Object->GetOuter());
				UClass* Class = Object->GetClass();
				AddPropertyReferences(Class, Object, Object);
				if (Class->ClassAddReferencedObjects) { Class->ClassAddReferencedObjects(Object, *this); }
			}
		}

	private:
		void Mark(UObject* Object, FUObjectItem* Item)
		{
			// Clearing the flag before queuing means each object enters Pending at most once, so
			// Process ends even with reference cycles.
			if (!Item->IsUnreachable()) { return; }
			Item->ClearFlags(EInternalObjectFlags::Unreachable);
			Pending.Add(Object);
		}

		TArray<UObject*> Pending;
	};

	// Frees unreachable objects: instances first, then types, so that the values of instances
	// are destroyed while their classes and structs still exist.
	void Sweep(TArray<UObject*>& Unreachable)
	{
		for (UObject* Object : Unreachable)
		{
			// Skips BeginDestroy for an object whose destruction has already begun.
			if (!Object->HasAnyFlags(RF_BeginDestroyed))
			{
				Object->SetFlags(RF_BeginDestroyed);
				Object->BeginDestroy();
			}
		}
		for (UObject* Object : Unreachable)
		{
			Object->SetFlags(RF_FinishDestroyed);
			Object->FinishDestroy();
		}
		// Inner objects go before their outers, so that an object being destroyed (and those told
		// of it) can still read its outers' names.
		TArray<TPair<int32, UObject*>> Ordered;
		for (UObject* Object : Unreachable)
		{
			int32 Depth = 0;
			for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter()) { ++Depth; }
			// Types get a negative key, -1 minus depth, so the sign separates types from
			// instances: a struct at depth 2 gets -3, one at depth 0 gets -1.
			Ordered.Add({ Object->IsA(UStruct::StaticClass()) ? -1 - Depth : Depth, Object });
		}
		Ordered.StableSort([](const TPair<int32, UObject*>& A, const TPair<int32, UObject*>& B)
		{
			const bool bAStruct = A.Key < 0, bBStruct = B.Key < 0;
			// Instances sort before types. Among types the more negative key comes first, so -3
			// precedes -1. Among instances the greater depth comes first. Either way, deeper
			// objects go first.
			if (bAStruct != bBStruct) { return bBStruct; }
			return bAStruct ? A.Key < B.Key : A.Key > B.Key;
		});
		for (int32 Index = 0; Index < Ordered.Num(); ++Index) { Unreachable[Index] = Ordered[Index].Value; }
		// Every object is destroyed before any memory is freed.
		for (UObject* Object : Unreachable) { FObjectSystemInternals::DestroyObject(Object); }
		for (UObject* Object : Unreachable) { FObjectSystemInternals::FreeObjectMemory(Object); }
	}
}

FGCObject::FGCObject()
{
	Referencers().Add(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	Referencers().Add(this);
}

FGCObject::~FGCObject()
{
	Referencers().RemoveSingle(this);
}

const TArray<FGCObject*>& FGCObject::GetAllReferencers()
{
	return Referencers();
}

FSimpleMulticastDelegate& FCoreUObjectDelegates::GetPreGarbageCollectDelegate()
{
	static auto* Delegate = new FSimpleMulticastDelegate();
	return *Delegate;
}

FSimpleMulticastDelegate& FCoreUObjectDelegates::GetPostGarbageCollect()
{
	static auto* Delegate = new FSimpleMulticastDelegate();
	return *Delegate;
}

bool IsGarbageCollecting()
{
	return bCollectingGarbage;
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	if (bCollectingGarbage) { return; }
	// Broadcast before the flag is set, so listeners still see IsGarbageCollecting return false.
	FCoreUObjectDelegates::GetPreGarbageCollectDelegate().Broadcast();
	bCollectingGarbage = true;

	// Read once, so objects added past this index during the collection are neither flagged nor
	// swept.
	const int32 NumObjects = GUObjectArray.GetObjectArrayNum();
	for (int32 Index = 0; Index < NumObjects; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object) { Item->SetFlags(EInternalObjectFlags::Unreachable); }
	}
	FReachabilityCollector Collector;
	for (int32 Index = 0; Index < NumObjects; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = (UObject*)Item->Object;
		if (!Object) { continue; }
		// Keep flags do not save a garbage object, while the root set does.
		const bool bKept = Object->HasAnyFlags(KeepFlags) && !IsGarbage(Object);
		if (Item->IsRootSet() || bKept) { Collector.MarkUnconditionally(Object); }
	}
	// A copy, so holders created or destroyed inside AddReferencedObjects don't change the list
	// being iterated.
	TArray<FGCObject*> Holders = Referencers();
	for (FGCObject* Holder : Holders) { Holder->AddReferencedObjects(Collector); }
	Collector.Process();

	TArray<UObject*> Unreachable;
	int32 NumLive = 0;
	for (int32 Index = 0; Index < NumObjects; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		// NumLive counts every non-null slot up to the count read at the start.
		NumLive += Item->Object ? 1 : 0;
		if (Item->Object && Item->IsUnreachable()) { Unreachable.Add((UObject*)Item->Object); }
	}
	UE_LOG(LogGarbage, Verbose, TEXT("Collecting garbage: %d of %d objects freed"), Unreachable.Num(), NumLive);
	Sweep(Unreachable);

	bCollectingGarbage = false;
	FCoreUObjectDelegates::GetPostGarbageCollect().Broadcast();
}
