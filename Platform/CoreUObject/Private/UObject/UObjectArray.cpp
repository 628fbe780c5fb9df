/*
 * Keeps the global table of objects: each object gets a slot, taken from a stack of freed indices
 * before the table grows, and a new serial number. An object is found through its unique ID, and
 * the lookup checks that the slot still holds that object. Create and delete listeners sit in
 * lists made on first use. Notifications pass the index that ObjectToIndex finds, and
 * FreeUObjectIndex clears the slot, so NotifyDeleted must come before it to report the real index.
 */
#include "UObject/UObjectArray.h"
#include "UObject/UObjectBase.h"
#include <cstdlib>
#include <cstring>

// Constant-initialised, so that types registered while libraries load find it ready.
constinit FUObjectArray GUObjectArray;

namespace
{
	template <typename T> void Grow(T*& Items, int32& Max, int32 Needed)
	{
		if (Needed <= Max) { return; }
		// Capacity starts at 1024 and doubles: Max 1024 with Needed 1025 gives 2048.
		int32 NewMax = Max < 1024 ? 1024 : Max * 2;
		while (NewMax < Needed) { NewMax *= 2; }
		Items = (T*)std::realloc(Items, sizeof(T) * (size_t)NewMax);
		check(Items);
		Max = NewMax;
	}
}

int32 FUObjectArray::AllocateUObjectIndex(UObjectBase* Object)
{
	int32 Index;
	if (NumFreeIndices > 0)
	{
		// The most recently freed index is reused first.
		Index = FreeIndices[--NumFreeIndices];
	}
	else
	{
		Grow(Items, MaxItems, NumItems + 1);
		Index = NumItems++;
	}
	FUObjectItem& Item = Items[Index];
	Item.Object = Object;
	Item.Flags = 0;
	// A reused index gets a new serial number, so it differs from the one the slot's earlier
	// object had.
	Item.SerialNumber = ++NextSerialNumber;
	return Index;
}

void FUObjectArray::NotifyCreated(UObjectBase* Object)
{
	if (!CreateListeners) { return; }
	const int32 Index = ObjectToIndex(Object);
	// The loop walks a copy, so a listener that adds or removes listeners while being notified
	// does not disturb it.
	TArray<FUObjectCreateListener*> Listeners = *CreateListeners;
	for (FUObjectCreateListener* Listener : Listeners) { Listener->NotifyUObjectCreated(Object, Index); }
}

void FUObjectArray::NotifyDeleted(UObjectBase* Object)
{
	if (!DeleteListeners) { return; }
	const int32 Index = ObjectToIndex(Object);
	TArray<FUObjectDeleteListener*> Listeners = *DeleteListeners;
	for (FUObjectDeleteListener* Listener : Listeners) { Listener->NotifyUObjectDeleted(Object, Index); }
}

void FUObjectArray::FreeUObjectIndex(UObjectBase* Object)
{
	const int32 Index = ObjectToIndex(Object);
	if (Index == INDEX_NONE) { return; }
	Items[Index] = FUObjectItem();
	Grow(FreeIndices, MaxFreeIndices, NumFreeIndices + 1);
	FreeIndices[NumFreeIndices++] = Index;
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	if (!Object) { return INDEX_NONE; }
	const int32 Index = Object->GetUniqueID();
	// A freed slot, or one reused by another object, no longer matches, so the result is
	// INDEX_NONE.
	return IsValidIndex(Index) && Items[Index].Object == Object ? Index : INDEX_NONE;
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object)
{
	return IndexToObject(ObjectToIndex(Object));
}

void FUObjectArray::AddUObjectCreateListener(FUObjectCreateListener* Listener)
{
	if (!CreateListeners) { CreateListeners = new TArray<FUObjectCreateListener*>(); }
	CreateListeners->AddUnique(Listener);
}

void FUObjectArray::RemoveUObjectCreateListener(FUObjectCreateListener* Listener)
{
	if (CreateListeners) { CreateListeners->Remove(Listener); }
}

void FUObjectArray::AddUObjectDeleteListener(FUObjectDeleteListener* Listener)
{
	if (!DeleteListeners) { DeleteListeners = new TArray<FUObjectDeleteListener*>(); }
	DeleteListeners->AddUnique(Listener);
}

void FUObjectArray::RemoveUObjectDeleteListener(FUObjectDeleteListener* Listener)
{
	if (DeleteListeners) { DeleteListeners->Remove(Listener); }
}
