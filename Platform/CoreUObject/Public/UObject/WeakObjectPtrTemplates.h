/*
 * Gives the weak object reference a type: pointers to T go in and come out, while the untyped base
 * keeps the tracking, comparison and hashing.
 */
#pragma once
#include "UObject/WeakObjectPtr.h"

template <class T>
struct TWeakObjectPtr : public FWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	/* Only pointers that convert to const T* can build one, so a pointer to an unrelated class
	   fails to compile. */
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TWeakObjectPtr(U* Object) : FWeakObjectPtr((const UObject*)(const T*)Object) {}
	TWeakObjectPtr& operator=(const T* Object) { FWeakObjectPtr::operator=((const UObject*)Object); return *this; }

	T* Get(bool bEvenIfPendingKill = false) const { return (T*)FWeakObjectPtr::Get(bEvenIfPendingKill); }
	T* operator->() const { return Get(); }
	/* No check is made here, so callers test IsValid first; a stale reference reads as null. */
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
};
