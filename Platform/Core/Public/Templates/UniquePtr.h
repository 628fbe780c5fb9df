#pragma once
#include "Templates/UnrealTemplate.h"
#include <cstddef>

// The sole owner of one heap object, which it deletes when it is destroyed or reset. Moves hand the
// ownership over; copies are not allowed.
template <typename T>
class TUniquePtr
{
public:
	TUniquePtr() = default;
	TUniquePtr(std::nullptr_t) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) : Ptr(Other.Release()) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TUniquePtr(TUniquePtr<U>&& Other) : Ptr(Other.Release()) {}
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	~TUniquePtr() { delete Ptr; }

	TUniquePtr& operator=(TUniquePtr&& Other)
	{
		Reset(Other.Release());
		return *this;
	}

	TUniquePtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	T* Get() const { return Ptr; }
	T* operator->() const { return Ptr; }
	T& operator*() const { return *Ptr; }
	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }

	// Deletes the object held, if any, and holds InPtr instead.
	void Reset(T* InPtr = nullptr)
	{
		T* Old = Ptr;
		Ptr = InPtr;
		delete Old;
	}

	// Gives the object up without deleting it; the caller owns it now.
	T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}

private:
	T* Ptr = nullptr;
};

template <typename T, typename... ArgTypes>
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}
