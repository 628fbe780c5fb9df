#pragma once
#include "Containers/Array.h"
#include "Templates/UniquePtr.h"

// An array that owns its elements one by one on the heap, so references to them stay valid
// while the array grows; iterating gives the elements themselves.
template <typename T>
class TIndirectArray
{
public:
	int32 Num() const { return Items.Num(); }
	T& operator[](int32 Index) { return *Items[Index]; }
	const T& operator[](int32 Index) const { return *Items[Index]; }
	T& Add(TUniquePtr<T> Item) { Items.Add(std::move(Item)); return *Items.Last(); }
	void RemoveAt(int32 Index) { Items.RemoveAt(Index); }
	void Empty() { Items.Empty(); }

	template <typename ElementType, typename InnerIterator>
	struct TIterator
	{
		InnerIterator Inner;
		ElementType& operator*() const { return **Inner; }
		ElementType* operator->() const { return (*Inner).Get(); }
		TIterator& operator++() { ++Inner; return *this; }
		bool operator!=(const TIterator& Other) const { return Inner != Other.Inner; }
	};
	auto begin() { return TIterator<T, decltype(Items.begin())>{ Items.begin() }; }
	auto end() { return TIterator<T, decltype(Items.end())>{ Items.end() }; }
	auto begin() const { return TIterator<const T, decltype(Items.begin())>{ Items.begin() }; }
	auto end() const { return TIterator<const T, decltype(Items.end())>{ Items.end() }; }

private:
	TArray<TUniquePtr<T>> Items;
};
