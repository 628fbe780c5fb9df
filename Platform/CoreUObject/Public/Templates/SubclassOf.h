/*
 * Stores a class pointer and filters it on every read: Get and the operators return it only when
 * it is the template class or a child of it, and null otherwise. Equality and hashing use the
 * stored pointer without that filter.
 */
#pragma once
#include "UObject/Class.h"

// A class that is the given class or one derived from it; anything else reads as null.
template <class TClass>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* From) : Class(From) {}
	// Allowed only from a holder of a derived type; it copies the filtered value, so a class that
	// does not match becomes null.
	template <class U, typename = std::enable_if_t<std::is_base_of_v<TClass, U>>>
	TSubclassOf(const TSubclassOf<U>& From) : Class(*From) {}

	TSubclassOf& operator=(UClass* From) { Class = From; return *this; }
	UClass* Get() const { return Class && Class->IsChildOf(TClass::StaticClass()) ? Class : nullptr; }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	TClass* GetDefaultObject() const { UClass* Result = Get(); return Result ? (TClass*)Result->GetDefaultObject() : nullptr; }
	// Two holders can differ here even when both read as null through Get.
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }
	friend uint32 GetTypeHash(const TSubclassOf& Value) { return GetTypeHash((const void*)Value.Class); }

private:
	UClass* Class = nullptr;
};
