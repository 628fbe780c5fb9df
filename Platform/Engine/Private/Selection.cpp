/*
 * Holds the selection as weak object pointers in insertion order. Select ignores null and objects
 * that are already selected, and every lookup goes through the weak pointers, so destroyed objects
 * read as null.
 */
#include "Engine/Selection.h"

void USelection::Select(UObject* InObject)
{
	if (!InObject || IsSelected(InObject)) { return; }
	SelectedObjects.Add(TWeakObjectPtr<UObject>(InObject));
}

void USelection::Deselect(UObject* InObject)
{
	SelectedObjects.RemoveAll([InObject](const TWeakObjectPtr<UObject>& Entry) { return Entry.Get(true) == InObject; });
}

void USelection::DeselectAll(UClass* InClass)
{
	SelectedObjects.RemoveAll([InClass](const TWeakObjectPtr<UObject>& Entry)
	{
		const UObject* Object = Entry.Get(true);
		// A null class clears everything. With a class, entries whose object is gone are removed
		// as well.
		return !InClass || !Object || Object->IsA(InClass);
	});
}

bool USelection::IsSelected(const UObject* InObject) const
{
	if (!InObject) { return false; }
	return SelectedObjects.ContainsByPredicate([InObject](const TWeakObjectPtr<UObject>& Entry) { return Entry.Get() == InObject; });
}

int32 USelection::Num() const
{
	int32 Count = 0;
	for (const TWeakObjectPtr<UObject>& Entry : SelectedObjects)
	{
		// Counts only live entries, so it can be less than the number of stored entries.
		if (Entry.IsValid()) { ++Count; }
	}
	return Count;
}

UObject* USelection::GetSelectedObject(int32 InIndex) const
{
	// Indexes every stored entry, including dead ones, which yield null.
	return SelectedObjects.IsValidIndex(InIndex) ? SelectedObjects[InIndex].Get() : nullptr;
}
