#pragma once
#include "UObject/ObjectMacros.h"
#include "CoreMinimal.h"

class UObjectBase;

// One slot of the object table: the object, its internal flags and the serial number that weak
// pointers check, so that a reused slot does not revive them.
struct COREUOBJECT_API FUObjectItem
{
	UObjectBase* Object = nullptr;
	int32 Flags = 0;
	int32 SerialNumber = 0;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return (Flags & (int32)InFlags) != 0; }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= (int32)InFlags; }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~(int32)InFlags; }
	bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
	bool IsRootSet() const { return HasAnyFlags(EInternalObjectFlags::RootSet); }
};

// The process-wide table of live objects. Listeners hear of every object made and of every object
// about to be freed (while it is still whole).
class COREUOBJECT_API FUObjectArray
{
public:
	class FUObjectCreateListener
	{
	public:
		virtual ~FUObjectCreateListener() = default;
		virtual void NotifyUObjectCreated(const UObjectBase* Object, int32 Index) = 0;
		virtual void OnUObjectArrayShutdown() {}
	};
	class FUObjectDeleteListener
	{
	public:
		virtual ~FUObjectDeleteListener() = default;
		virtual void NotifyUObjectDeleted(const UObjectBase* Object, int32 Index) = 0;
		virtual void OnUObjectArrayShutdown() {}
	};

	constexpr FUObjectArray() = default;

	int32 GetObjectArrayNum() const { return NumItems; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < NumItems; }
	FUObjectItem* IndexToObject(int32 Index) { return IsValidIndex(Index) ? &Items[Index] : nullptr; }
	const FUObjectItem* IndexToObject(int32 Index) const { return IsValidIndex(Index) ? &Items[Index] : nullptr; }
	FUObjectItem* ObjectToObjectItem(const UObjectBase* Object);
	int32 ObjectToIndex(const UObjectBase* Object) const;

	void AddUObjectCreateListener(FUObjectCreateListener* Listener);
	void RemoveUObjectCreateListener(FUObjectCreateListener* Listener);
	void AddUObjectDeleteListener(FUObjectDeleteListener* Listener);
	void RemoveUObjectDeleteListener(FUObjectDeleteListener* Listener);

	// Table upkeep, used by the object system itself.
	int32 AllocateUObjectIndex(UObjectBase* Object);
	void NotifyCreated(UObjectBase* Object);
	void NotifyDeleted(UObjectBase* Object);
	void FreeUObjectIndex(UObjectBase* Object);

private:
	FUObjectItem* Items = nullptr;
	int32 NumItems = 0;
	int32 MaxItems = 0;
	int32* FreeIndices = nullptr;
	int32 NumFreeIndices = 0;
	int32 MaxFreeIndices = 0;
	int32 NextSerialNumber = 0;
	TArray<FUObjectCreateListener*>* CreateListeners = nullptr;
	TArray<FUObjectDeleteListener*>* DeleteListeners = nullptr;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
