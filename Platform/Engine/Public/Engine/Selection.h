#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EngineDefines.h"
#include "Selection.generated.h"

/** A set of selected objects (the editor's actors, components or objects), kept in selection order. */
UCLASS()
class ENGINE_API USelection : public UObject
{
	GENERATED_BODY()

public:
	// Adds an object at the end (nothing when it is already selected); a null object does nothing.
	void Select(UObject* InObject);
	void Select(UObject* InObject, bool bSelect) { bSelect ? Select(InObject) : Deselect(InObject); }
	void Deselect(UObject* InObject);
	void ToggleSelect(UObject* InObject) { Select(InObject, !IsSelected(InObject)); }
	// Deselects every object, or those of a class.
	void DeselectAll(UClass* InClass = nullptr);
	bool IsSelected(const UObject* InObject) const;
	// The number of selected objects that still exist.
	int32 Num() const;
	// The selected object at an index of the selection order (destroyed ones are null).
	UObject* GetSelectedObject(int32 InIndex) const;
	template <class T> int32 CountSelections() const;
	template <class T> void GetSelectedObjects(TArray<T*>& OutObjects) const;
	void BeginBatchSelectOperation() { ++BatchDepth; }
	void EndBatchSelectOperation(bool bNotify = true) { --BatchDepth; }
	bool IsBatchSelecting() const { return BatchDepth > 0; }

private:
	friend class FSelectionIterator;

	TArray<TWeakObjectPtr<UObject>> SelectedObjects;
	int32 BatchDepth = 0;
};

template <class T> int32 USelection::CountSelections() const
{
	int32 Count = 0;
	for (const TWeakObjectPtr<UObject>& Entry : SelectedObjects)
	{
		if (Entry.IsValid() && Entry.Get()->IsA(T::StaticClass())) { ++Count; }
	}
	return Count;
}

template <class T> void USelection::GetSelectedObjects(TArray<T*>& OutObjects) const
{
	for (const TWeakObjectPtr<UObject>& Entry : SelectedObjects)
	{
		if (Entry.IsValid() && Entry.Get()->IsA(T::StaticClass())) { OutObjects.Add((T*)Entry.Get()); }
	}
}

// Walks a selection in order, skipping entries that no longer exist.
class ENGINE_API FSelectionIterator
{
public:
	explicit FSelectionIterator(const USelection& InSelection) : Selection(&InSelection) { SkipDestroyed(); }

	explicit operator bool() const { return Index < Selection->SelectedObjects.Num(); }
	UObject* operator*() const { return Selection->SelectedObjects[Index].Get(); }
	UObject* operator->() const { return **this; }
	FSelectionIterator& operator++() { ++Index; SkipDestroyed(); return *this; }

private:
	void SkipDestroyed()
	{
		while (Index < Selection->SelectedObjects.Num() && !Selection->SelectedObjects[Index].IsValid()) { ++Index; }
	}

	const USelection* Selection;
	int32 Index = 0;
};
