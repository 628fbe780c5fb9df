/*
 * Drives the collector with CollectGarbage and uses a delete listener, which records each freed
 * object and its name, to check what it frees and what it keeps. Roots, strong references held in
 * properties of each container kind, native references, FGCObject holders, a rooted inner keeping
 * its outer and package, the RF_Standalone keep flag, and registered types each keep an object
 * alive. Weak pointers and being an outer do not keep one. Garbage-marked objects are freed even
 * while referenced, and references to them are nulled or, in sets, removed. Every test that roots
 * an object unroots it before it ends.
 */
#include "ReflectionFixture.h"
#include "UObject/GCObject.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include <gtest/gtest.h>

namespace
{
	// Records the objects that the collector frees, while they are still whole.
	struct FDeleteRecorder : FUObjectArray::FUObjectDeleteListener
	{
		// Registering in the constructor and unregistering in the destructor ties listening to the
		// recorder's scope, so a test hears only the frees that happen while its recorder lives.
		FDeleteRecorder() { GUObjectArray.AddUObjectDeleteListener(this); }
		~FDeleteRecorder() override { GUObjectArray.RemoveUObjectDeleteListener(this); }
		void NotifyUObjectDeleted(const UObjectBase* Object, int32 Index) override
		{
			// Deleted and Names grow together, so an index found in Deleted also finds that
			// object's name in Names; the registered-types test relies on this.
			Deleted.Add(Object);
			Names.Add(Object->GetFName().ToString());
		}
		// Matches by address and never touches the object, so it is meant for pointers taken
		// before the collection that freed them.
		bool WasDeleted(const UObjectBase* Object) const { return Deleted.Contains(Object); }
		TArray<const UObjectBase*> Deleted;
		TArray<FString> Names;
	};

	// A non-object that keeps Held alive by reporting it through AddReferencedObjects; the garbage
	// test shows the collector can also reset Held to null when the object it points to is
	// garbage.
	struct FHolder : FGCObject
	{
		UObject* Held = nullptr;
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
	};

	// Rooted from creation by RF_MarkAsRootSet; callers must RemoveFromRoot the owner themselves,
	// or it outlives the test.
	UReflectionFixture* MakeRootedOwner()
	{
		return NewObject<UReflectionFixture>(GetTransientPackage(), NAME_None, RF_MarkAsRootSet);
	}
}

TEST(GarbageCollection, FreesUnrootedUnreferencedObjects)
{
	FDeleteRecorder Recorder;
	UReflectionFixture* Loose = NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Loose"));
	UReflectionFixture* Rooted = NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Rooted"), RF_MarkAsRootSet);
	// Weak pointers taken before the collection show afterwards that the freed object's pointer
	// goes dead and the rooted one still resolves.
	TWeakObjectPtr<UReflectionFixture> WeakLoose(Loose);
	TWeakObjectPtr<UReflectionFixture> WeakRooted(Rooted);
	CollectGarbage();
	EXPECT_TRUE(Recorder.WasDeleted(Loose));
	EXPECT_TRUE(Recorder.Names.Contains(TEXT("Loose")));
	EXPECT_FALSE(Recorder.WasDeleted(Rooted));
	EXPECT_FALSE(WeakLoose.IsValid());
	// Stale because the pointer was once set and its object is gone, which is not the case for a
	// pointer that was never set.
	EXPECT_TRUE(WeakLoose.IsStale());
	EXPECT_EQ(WeakRooted.Get(), Rooted);
	// A freed object can no longer be found by its name, which is what lets the next line reuse
	// the name "Loose".
	EXPECT_EQ(FindObject<UReflectionFixture>(GetTransientPackage(), TEXT("Loose")), nullptr);
	// A slot freed and reused does not revive the weak pointer.
	NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Loose"));
	EXPECT_FALSE(WeakLoose.IsValid());
	// Once unrooted, nothing else refers to Rooted, so the next collection frees it.
	Rooted->RemoveFromRoot();
	CollectGarbage();
	EXPECT_TRUE(Recorder.WasDeleted(Rooted));
}

TEST(GarbageCollection, ObjectsReachableThroughPropertiesSurvive)
{
	FDeleteRecorder Recorder;
	UReflectionFixture* Owner = MakeRootedOwner();
	UObject* ByPointer = NewObject<UReflectionFixture>();
	UObject* ByArray = NewObject<UReflectionFixture>();
	UObject* ByMapValue = NewObject<UReflectionFixture>();
	UObject* BySet = NewObject<UReflectionFixture>();
	UObject* ByStruct = NewObject<UReflectionFixture>();
	UObject* ByStructArray = NewObject<UReflectionFixture>();
	UObject* ByNative = NewObject<UReflectionFixture>();
	UReflectionFixture* Chained = NewObject<UReflectionFixture>();
	UObject* ByChain = NewObject<UReflectionFixture>();
	// Inner's outer is ByPointer, but an outer does not make its inners reachable.
	UObject* Inner = NewObject<UReflectionFixture>(ByPointer);
	UObject* WeakOnly = NewObject<UReflectionFixture>();
	Owner->ObjectValue = ByPointer;
	Owner->ObjectList.Add(ByArray);
	Owner->ObjectMap.Add(TEXT("Key"), ByMapValue);
	Owner->ObjectSet.Add(BySet);
	Owner->Point.Target = ByStruct;
	Owner->Points.AddDefaulted_GetRef().Target = ByStructArray;
	Owner->NativeReference = ByNative;
	Owner->ObjectList.Add(Chained);
	Chained->ObjectValue = ByChain;
	Owner->WeakValue = WeakOnly;
	// This reference leads out of Inner to Owner, not into Inner, so it gives Inner no path from a
	// root and Inner is still freed.
	static_cast<UReflectionFixture*>(Inner)->ObjectValue = Owner;

	CollectGarbage();
	// One object for each kind of strong reference, plus ByChain, which is reached two steps from
	// the root through Chained's own property.
	for (UObject* Kept : { ByPointer, ByArray, ByMapValue, BySet, ByStruct, ByStructArray, ByNative, (UObject*)Chained, ByChain })
	{
		EXPECT_FALSE(Recorder.WasDeleted(Kept)) << *Kept->GetName();
	}
	EXPECT_TRUE(Recorder.WasDeleted(Inner)) << "an outer does not keep its inner objects";
	EXPECT_TRUE(Recorder.WasDeleted(WeakOnly)) << "weak references do not keep objects";
	// The weak property is reset once its object is freed, so it reads null rather than dangling.
	EXPECT_EQ(Owner->WeakValue.Get(), nullptr);
	Owner->RemoveFromRoot();
	CollectGarbage();
	// With Owner unrooted the whole graph goes, including ByChain, which only Chained reached.
	EXPECT_TRUE(Recorder.WasDeleted(Owner));
	EXPECT_TRUE(Recorder.WasDeleted(ByChain));
}

TEST(GarbageCollection, InnerObjectsKeepTheirOuterAndClassAlive)
{
	FDeleteRecorder Recorder;
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/GCOuter"));
	UReflectionFixture* Outer = NewObject<UReflectionFixture>(Package, TEXT("Outer"));
	// Only Inner is rooted; the test shows that this alone keeps its outer Outer and the package
	// above it alive.
	UReflectionFixture* Inner = NewObject<UReflectionFixture>(Outer, TEXT("Inner"), RF_MarkAsRootSet);
	CollectGarbage();
	EXPECT_FALSE(Recorder.WasDeleted(Outer));
	EXPECT_FALSE(Recorder.WasDeleted(Package));
	// Nothing else holds the chain, so unrooting Inner lets the collector free everything up to
	// the package.
	Inner->RemoveFromRoot();
	CollectGarbage();
	EXPECT_TRUE(Recorder.WasDeleted(Package));
}

TEST(GarbageCollection, ReferencesToGarbageAreClearedAndTheObjectFreed)
{
	FDeleteRecorder Recorder;
	UReflectionFixture* Owner = MakeRootedOwner();
	UReflectionFixture* Doomed = NewObject<UReflectionFixture>();
	FHolder Holder;
	Holder.Held = Doomed;
	Owner->ObjectValue = Doomed;
	// The list mixes Doomed with Owner, so the check below shows that only Doomed's slot is
	// nulled, while the length and order stay: { Doomed, Owner } becomes { nullptr, Owner }.
	Owner->ObjectList = { Doomed, Owner };
	Owner->ObjectMap.Add(TEXT("Doomed"), Doomed);
	Owner->ObjectSet.Add(Doomed);
	Owner->Point.Target = Doomed;
	// Marking as garbage outweighs every strong reference set above, including the holder's: the
	// object is freed and each reference to it is cleared.
	Doomed->MarkAsGarbage();
	CollectGarbage();
	EXPECT_TRUE(Recorder.WasDeleted(Doomed));
	EXPECT_EQ(Owner->ObjectValue, nullptr);
	EXPECT_EQ(Owner->ObjectList, TArray<UObject*>({ nullptr, Owner }));
	EXPECT_EQ(Owner->ObjectMap.FindRef(TEXT("Doomed")), nullptr);
	EXPECT_EQ(Owner->ObjectSet.Num(), 0) << "a set element cannot be nulled in place, so it goes";
	EXPECT_EQ(Owner->Point.Target, nullptr);
	// The holder's pointer is cleared as well, so code using FHolder must expect Held to be null
	// after a collection.
	EXPECT_EQ(Holder.Held, nullptr);
	Owner->RemoveFromRoot();
}

TEST(GarbageCollection, HoldersAndKeepFlagsKeepObjects)
{
	FDeleteRecorder Recorder;
	UReflectionFixture* Held = NewObject<UReflectionFixture>();
	UReflectionFixture* Standalone = NewObject<UReflectionFixture>(GetTransientPackage(), NAME_None, RF_Standalone);
	{
		FHolder Holder;
		Holder.Held = Held;
		// Passing RF_Standalone as the keep flag makes objects with that flag survive, so both
		// objects live: one through the flag and one through the holder.
		CollectGarbage(RF_Standalone);
		EXPECT_FALSE(Recorder.WasDeleted(Held));
		EXPECT_FALSE(Recorder.WasDeleted(Standalone));
	}
	// The holder has left scope and this call passes no keep flag, so neither object has anything
	// keeping it.
	CollectGarbage();
	EXPECT_TRUE(Recorder.WasDeleted(Held));
	EXPECT_TRUE(Recorder.WasDeleted(Standalone));
}

TEST(GarbageCollection, RegisteredTypesAndDefaultObjectsStay)
{
	FDeleteRecorder Recorder;
	// Fetching the default object first makes sure it exists before the collection, so its
	// survival is really tested.
	UReflectionFixture* Default = UReflectionFixture::StaticClass()->GetDefaultObject<UReflectionFixture>();
	CollectGarbage();
	EXPECT_FALSE(Recorder.WasDeleted(Default));
	// No freed object may be a UField, so no reflected type is ever collected; on failure, the
	// name is found at the same index in the parallel Names array.
	for (const UObjectBase* Deleted : Recorder.Deleted)
	{
		EXPECT_FALSE(((const UObject*)Deleted)->IsA<UField>()) << *Recorder.Names[Recorder.Deleted.Find(Deleted)];
	}
	// Lookups through the class still work, and the default object is the very same instance, so
	// nothing was rebuilt.
	EXPECT_NE(UReflectionFixture::StaticClass()->FindFunctionByName(TEXT("GetIntValue")), nullptr);
	EXPECT_EQ(UReflectionFixture::StaticClass()->GetDefaultObject(), Default);
}
