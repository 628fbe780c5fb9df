#pragma once
#include "Delegates/Delegate.h"
#include <memory>

// A value that is either set directly or read from a getter delegate at each Get. Most attributes
// are never bound, so the getter is held apart and only while there is one: an unbound attribute
// costs its value and a pointer, and copies as cheaply.
template <typename T>
class TAttribute
{
public:
	typedef TDelegate<T()> FGetter;

	TAttribute() = default;
	TAttribute(const T& InValue) : Value(InValue), bIsSet(true) {}
	template <typename U, typename = std::enable_if_t<std::is_constructible_v<T, const U&> && !std::is_same_v<std::decay_t<U>, TAttribute>>>
	TAttribute(const U& InValue) : Value(InValue), bIsSet(true) {}
	TAttribute(const TAttribute& Other) : Getter(CopyGetter(Other.Getter)), Value(Other.Value), bIsSet(Other.bIsSet) {}
	TAttribute(TAttribute&& Other) = default;
	TAttribute& operator=(const TAttribute& Other)
	{
		if (this != &Other)
		{
			Value = Other.Value;
			Getter = CopyGetter(Other.Getter);
			bIsSet = Other.bIsSet;
		}
		return *this;
	}
	TAttribute& operator=(TAttribute&& Other) = default;
	// Takes the getter over: a getter made for the call is moved in, not copied.
	static TAttribute Create(FGetter InGetter)
	{
		TAttribute Result;
		Result.Getter = std::make_unique<FGetter>(std::move(InGetter));
		Result.bIsSet = true;
		return Result;
	}
	template <typename FunctorType> static TAttribute CreateLambda(FunctorType&& Functor) { return Create(FGetter::CreateLambda(std::forward<FunctorType>(Functor))); }

	T Get() const { return IsBound() ? Getter->Execute() : Value; }
	T Get(const T& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }
	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter && Getter->IsBound(); }
	void Set(const T& InValue) { Value = InValue; Getter.reset(); bIsSet = true; }
	void Bind(const FGetter& InGetter) { Getter = std::make_unique<FGetter>(InGetter); bIsSet = true; }

private:
	static std::unique_ptr<FGetter> CopyGetter(const std::unique_ptr<FGetter>& Source) { return Source ? std::make_unique<FGetter>(*Source) : nullptr; }

	// The getter goes first so that a small value and the flag share one word after it.
	std::unique_ptr<FGetter> Getter;
	T Value = T();
	bool bIsSet = false;
};
