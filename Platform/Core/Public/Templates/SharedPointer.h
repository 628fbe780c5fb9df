/*
 * Engine-named pointer classes that derive from std::shared_ptr and std::weak_ptr, so counting and
 * deletion are the standard library's. They add engine method names and conversions between one
 * another. Each TSharedRef constructor checks that it holds an object, while TSharedPtr may be
 * empty. TSharedFromThis lets an object reach a shared pointer to itself through
 * enable_shared_from_this, which needs the object to be owned by a shared pointer already.
 */
#pragma once
#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include <memory>

// The engine's shared, shared-reference and weak pointers over the standard ones.
template <typename T> class TSharedRef;
template <typename T> class TWeakPtr;

template <typename T>
class TSharedPtr : public std::shared_ptr<T>
{
public:
	using std::shared_ptr<T>::shared_ptr;
	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}
	TSharedPtr(const std::shared_ptr<T>& Other) : std::shared_ptr<T>(Other) {}
	TSharedPtr(std::shared_ptr<T>&& Other) : std::shared_ptr<T>(std::move(Other)) {}
	// Lets a pointer to a derived class convert to one to its base; the enable_if keeps unrelated
	// types from matching.
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSharedPtr(const std::shared_ptr<U>& Other) : std::shared_ptr<T>(Other) {}

	bool IsValid() const { return this->get() != nullptr; }
	T* Get() const { return this->get(); }
	void Reset() { this->reset(); }
	// An empty pointer has a use count of 0, so IsUnique is false for it.
	bool IsUnique() const { return this->use_count() == 1; }
	int32 GetSharedReferenceCount() const { return (int32)this->use_count(); }
	TSharedRef<T> ToSharedRef() const;
	explicit operator bool() const { return this->get() != nullptr; }
};

template <typename T>
class TSharedRef : public std::shared_ptr<T>
{
public:
	// An empty source fails this check. IsValid relies on this and returns true without looking.
	TSharedRef(const std::shared_ptr<T>& Other) : std::shared_ptr<T>(Other) { check(this->get()); }
	TSharedRef(std::shared_ptr<T>&& Other) : std::shared_ptr<T>(std::move(Other)) { check(this->get()); }
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSharedRef(const std::shared_ptr<U>& Other) : std::shared_ptr<T>(Other) { check(this->get()); }

	T* Get() const { return this->get(); }
	T& operator*() const { return *this->get(); }
	bool IsValid() const { return true; }
	bool IsUnique() const { return this->use_count() == 1; }
	int32 GetSharedReferenceCount() const { return (int32)this->use_count(); }
	TSharedPtr<T> ToSharedPtr() const { return TSharedPtr<T>(*this); }
};

template <typename T>
TSharedRef<T> TSharedPtr<T>::ToSharedRef() const { check(IsValid()); return TSharedRef<T>(static_cast<const std::shared_ptr<T>&>(*this)); }

template <typename T>
class TWeakPtr : public std::weak_ptr<T>
{
public:
	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t) {}
	template <typename U> TWeakPtr(const std::shared_ptr<U>& Other) : std::weak_ptr<T>(Other) {}
	template <typename U> TWeakPtr(const std::weak_ptr<U>& Other) : std::weak_ptr<T>(Other) {}

	// lock gives an empty pointer once the object is gone, so callers test IsValid on the result
	// before using it.
	TSharedPtr<T> Pin() const { return TSharedPtr<T>(this->lock()); }
	bool IsValid() const { return !this->expired(); }
	void Reset() { this->reset(); }
	// Compares by locking, so once the object is gone the address reads as null:
	// HasSameObject(nullptr) is then true.
	bool HasSameObject(const void* Object) const { return this->lock().get() == Object; }
	// Owner-based comparison. Two weak pointers are equal when they share one control block, even
	// after the object has died, and two empty ones are equal.
	bool operator==(const TWeakPtr& Other) const { return !this->owner_before(Other) && !Other.owner_before(*this); }
};

template <typename T>
class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
	// shared_from_this throws std::bad_weak_ptr when no shared pointer owns the object;
	// DoesSharedInstanceExist tells beforehand.
	TSharedRef<T> AsShared() { return TSharedRef<T>(this->shared_from_this()); }
	TSharedRef<const T> AsShared() const { return TSharedRef<const T>(this->shared_from_this()); }
	TWeakPtr<T> AsWeak() { return TWeakPtr<T>(this->weak_from_this()); }
	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }
};

template <typename T, typename... ArgTypes>
TSharedRef<T> MakeShared(ArgTypes&&... Args) { return TSharedRef<T>(std::make_shared<T>(std::forward<ArgTypes>(Args)...)); }

template <typename T>
TSharedPtr<T> MakeShareable(T* Object) { return TSharedPtr<T>(std::shared_ptr<T>(Object)); }

template <typename To, typename From>
TSharedPtr<To> StaticCastSharedPtr(const std::shared_ptr<From>& Pointer) { return TSharedPtr<To>(std::static_pointer_cast<To>(Pointer)); }
template <typename To, typename From>
TSharedRef<To> StaticCastSharedRef(const std::shared_ptr<From>& Pointer) { return TSharedRef<To>(std::static_pointer_cast<To>(Pointer)); }
template <typename To, typename From>
TSharedPtr<To> ConstCastSharedPtr(const std::shared_ptr<From>& Pointer) { return TSharedPtr<To>(std::const_pointer_cast<To>(Pointer)); }
template <typename To, typename From>
TSharedRef<To> ConstCastSharedRef(const std::shared_ptr<From>& Pointer) { return TSharedRef<To>(std::const_pointer_cast<To>(Pointer)); }

// SharedThis(this) inside a class deriving from TSharedFromThis, typed as the caller's class.
template <typename T>
TSharedRef<T> SharedThis(T* Object) { return StaticCastSharedRef<T>(Object->AsShared()); }
// The static cast is not checked, so T must be the object's real class or one of its bases.
template <typename T>
TSharedRef<const T> SharedThis(const T* Object) { return StaticCastSharedRef<const T>(Object->AsShared()); }

// Hashes by address: the same object always gives the same hash, while two equal-valued objects
// generally give different hashes.
template <typename T> uint32 GetTypeHash(const TSharedPtr<T>& Pointer) { return GetTypeHash((const void*)Pointer.get()); }
template <typename T> uint32 GetTypeHash(const TSharedRef<T>& Pointer) { return GetTypeHash((const void*)Pointer.get()); }
