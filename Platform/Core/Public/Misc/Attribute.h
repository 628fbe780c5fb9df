#pragma once
#include "Delegates/Delegate.h"

// A value that is either set directly or read from a getter delegate at each Get.
template <typename T>
class TAttribute
{
public:
	typedef TDelegate<T()> FGetter;

	TAttribute() = default;
	TAttribute(const T& InValue) : Value(InValue), bIsSet(true) {}
	template <typename U, typename = std::enable_if_t<std::is_constructible_v<T, const U&> && !std::is_same_v<std::decay_t<U>, TAttribute>>>
	TAttribute(const U& InValue) : Value(InValue), bIsSet(true) {}
	static TAttribute Create(const FGetter& Getter) { TAttribute Result; Result.Getter = Getter; Result.bIsSet = true; return Result; }
	template <typename FunctorType> static TAttribute CreateLambda(FunctorType&& Functor) { return Create(FGetter::CreateLambda(std::forward<FunctorType>(Functor))); }

	T Get() const { return Getter.IsBound() ? Getter.Execute() : Value; }
	T Get(const T& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }
	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	void Set(const T& InValue) { Value = InValue; Getter.Unbind(); bIsSet = true; }
	void Bind(const FGetter& InGetter) { Getter = InGetter; bIsSet = true; }

private:
	T Value = T();
	FGetter Getter;
	bool bIsSet = false;
};
