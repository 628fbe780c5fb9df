// Copies of objects with everything inside them.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

// Duplicates an object together with every non-transient, reachable object nested under it, in two
// passes. CopyOne first creates an empty object of the same class for each source and records each
// source-to-copy pair in a map. StaticDuplicateObject then copies each source's property values
// into its copy. It then runs FDuplicateReferenceRemapper over the copy, so that any reference to
// a duplicated source points at the matching copy. References to objects outside the duplicated
// tree are left as they were.
DEFINE_LOG_CATEGORY_STATIC(LogDuplicate, Log, All);

namespace
{
	// Points every reference to a copied object at its copy.
	class FDuplicateReferenceRemapper final : public FReferenceCollector
	{
	public:
		explicit FDuplicateReferenceRemapper(const TMap<UObject*, UObject*>& InCopies) : Copies(InCopies) {}

		void HandleObjectReference(UObject*& InObject, const UObject*, const FProperty*) override
		{
			// Null references and objects not in the map are left unchanged.
			if (UObject* const* Copy = InObject ? Copies.Find(InObject) : nullptr) { InObject = *Copy; }
		}

	private:
		const TMap<UObject*, UObject*>& Copies;
	};

	UObject* CopyOne(UObject* Source, UObject* Outer, FName Name, TMap<UObject*, UObject*>& Copies)
	{
		// Only the public, standalone and transactional flags carry over to the copy; every other
		// flag of the source is dropped.
		const EObjectFlags Flags = Source->GetMaskedFlags(RF_Public | RF_Standalone | RF_Transactional);
		UObject* Copy = NewObject<UObject>(Outer, Source->GetClass(), Name, Flags);
		Copies.Add(Source, Copy);
		TArray<UObject*> Inner;
		// With false, only direct children are listed; recursion handles deeper levels, and each
		// child is placed under the new copy with its own name.
		GetObjectsWithOuter(Source, Inner, false);
		for (UObject* Child : Inner)
		{
			// Transient or unreachable children get no copy, so references to them keep pointing
			// at the originals.
			if (!Child->HasAnyFlags(RF_Transient) && !Child->IsUnreachable()) { CopyOne(Child, Copy, Child->GetFName(), Copies); }
		}
		return Copy;
	}
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName)
{
	if (!SourceObject || !DestOuter) { return nullptr; }
	// A None name falls back to the source's own name.
	const FName Name = DestName.IsNone() ? SourceObject->GetFName() : DestName;
	if (StaticFindObjectFast(nullptr, DestOuter, Name))
	{
		UE_LOG(LogDuplicate, Warning, TEXT("Cannot duplicate %s: %s already holds an object named %s"), *SourceObject->GetPathName(), *DestOuter->GetPathName(), *Name.ToString());
		return nullptr;
	}
	// Every copy exists before any value is copied, so that references among them can be remapped.
	TMap<UObject*, UObject*> Copies;
	UObject* Copy = CopyOne(const_cast<UObject*>(SourceObject), DestOuter, Name, Copies);
	FDuplicateReferenceRemapper Remapper(Copies);
	for (const auto& Pair : Copies)
	{
		// Values are copied first, which copies the source's references as they are; the remapper
		// on the next line then rewrites those that point into the duplicated tree.
		for (TFieldIterator<FProperty> It(Pair.Key->GetClass()); It; ++It) { It->CopyCompleteValue_InContainer(Pair.Value, Pair.Key); }
		Remapper.AddPropertyReferences(Pair.Value->GetClass(), Pair.Value, Pair.Value);
	}
	return Copy;
}
