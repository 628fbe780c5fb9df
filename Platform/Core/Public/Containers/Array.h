/*
 * Declares an int32-indexed dynamic array that keeps its elements in a std::vector, and a bool
 * version that stores one byte per element so GetData can hand out a plain bool pointer. Reserve,
 * SetNumUninitialized and AddUninitialized grow through ReserveLarge. ReserveLarge reserves the
 * whole block in one step and passes its unwritten tail to ArrayStorage::AdviseLargeBlock when
 * that tail is at least LargeBlockBytes. Indexing is bounds-checked with check, and searches are
 * linear, answering INDEX_NONE when nothing matches. GetTypeHash gives an array a hash built from
 * its elements' hashes.
 */
#pragma once
#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/TypeHash.h"
#include <vector>
#include <algorithm>
#include <initializer_list>

namespace ArrayStorage
{
	// A growth of at least this many bytes asks the system for huge pages.
	constexpr size_t LargeBlockBytes = (size_t)4 << 20;
	// Advises the system that the block, not written yet, is best backed by huge pages, so that
	// writing it costs one fault per 2 MiB instead of one per 4 KiB page.
	CORE_API void AdviseLargeBlock(void* Block, size_t Bytes);
}

// The engine's dynamic array over std::vector, with int32 indices.
template <typename T>
class TArray
{
public:
	typedef T ElementType;
	using Storage = std::vector<T>;

	TArray() = default;
	TArray(std::initializer_list<T> Init) : Items(Init) {}
	TArray(const T* Ptr, int32 Count) : Items(Ptr, Ptr + Count) {}
	explicit TArray(Storage&& In) : Items(std::move(In)) {}

	// The vector's size is cast to int32, so counts must stay below 2^31.
	int32 Num() const { return (int32)Items.size(); }
	bool IsEmpty() const { return Items.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	T* GetData() { return Items.data(); }
	const T* GetData() const { return Items.data(); }
	int32 Max() const { return (int32)Items.capacity(); }

	// The check runs before the cast to size_t, so a negative index is caught instead of becoming
	// a huge offset.
	T& operator[](int32 Index) { check(IsValidIndex(Index)); return Items[(size_t)Index]; }
	const T& operator[](int32 Index) const { check(IsValidIndex(Index)); return Items[(size_t)Index]; }
	// IndexFromEnd 0 is the last element and 1 the one before it; on an empty array the index is
	// -1 and the check in operator[] fails.
	T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
	const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
	T& Top() { return Last(); }

	// Returns the new element's index, Num() - 1 after the push; adding to an array of 3 elements
	// returns 3.
	int32 Add(const T& Item) { Items.push_back(Item); return Num() - 1; }
	int32 Add(T&& Item) { Items.push_back(std::move(Item)); return Num() - 1; }
	template <typename... ArgTypes> int32 Emplace(ArgTypes&&... Args) { Items.emplace_back(std::forward<ArgTypes>(Args)...); return Num() - 1; }
	// Returns the reference that emplace_back gives, which stays valid only until a later growth
	// reallocates the storage.
	template <typename... ArgTypes> T& Emplace_GetRef(ArgTypes&&... Args) { return Items.emplace_back(std::forward<ArgTypes>(Args)...); }
	T& Add_GetRef(const T& Item) { Items.push_back(Item); return Items.back(); }
	// Returns the index of the first new element: with 3 elements and Count 2 it returns 3 and
	// Num() becomes 5, the new elements value-initialised.
	int32 AddDefaulted(int32 Count = 1) { int32 Start = Num(); Items.resize(Items.size() + (size_t)Count); return Start; }
	T& AddDefaulted_GetRef() { Items.emplace_back(); return Items.back(); }
	// Each new element is a copy of a value-initialised T.
	int32 AddZeroed(int32 Count = 1) { int32 Start = Num(); Items.resize(Items.size() + (size_t)Count, T()); return Start; }
	// Adds elements that the caller writes (the stand-in still value-initialises them).
	int32 AddUninitialized(int32 Count = 1) { int32 Start = Num(); SetNumUninitialized(Start + Count); return Start; }
	// A linear search, so an element already present yields its existing index and the array is
	// left unchanged.
	int32 AddUnique(const T& Item) { int32 Index = Find(Item); return Index != INDEX_NONE ? Index : Add(Item); }
	void Push(const T& Item) { Add(Item); }
	// Moves the last element out before popping it; the array must not be empty.
	T Pop() { T Item = std::move(Items.back()); Items.pop_back(); return Item; }
	void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
	void Append(const T* Ptr, int32 Count) { Items.insert(Items.end(), Ptr, Ptr + Count); }
	void Append(std::initializer_list<T> Init) { Items.insert(Items.end(), Init); }
	TArray& operator+=(const TArray& Other) { Append(Other); return *this; }
	// Index may run from 0 to Num(); the elements from Index on shift up by one.
	int32 Insert(const T& Item, int32 Index) { Items.insert(Items.begin() + Index, Item); return Index; }
	int32 Insert(T&& Item, int32 Index) { Items.insert(Items.begin() + Index, std::move(Item)); return Index; }

	// The check covers the whole range from Index to Index + Count; erase then shifts the later
	// elements down.
	void RemoveAt(int32 Index, int32 Count = 1) { check(Index >= 0 && Count >= 0 && Index + Count <= Num()); Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
	// Erases like RemoveAt, so the later elements shift down and keep their order.
	void RemoveAtSwap(int32 Index) { RemoveAt(Index); }
	int32 Remove(const T& Item)
	{
		int32 Before = Num();
		// std::remove packs the kept elements to the front in order and erase drops the tail; the
		// size difference is the number removed, 0 when nothing matched.
		Items.erase(std::remove(Items.begin(), Items.end(), Item), Items.end());
		return Before - Num();
	}
	// Removes only the first match.
	int32 RemoveSingle(const T& Item) { int32 Index = Find(Item); if (Index == INDEX_NONE) { return 0; } RemoveAt(Index); return 1; }
	template <typename Predicate> int32 RemoveAll(Predicate Pred)
	{
		int32 Before = Num();
		Items.erase(std::remove_if(Items.begin(), Items.end(), Pred), Items.end());
		return Before - Num();
	}
	// shrink_to_fit gives back the memory before Slack is reserved, whereas Reset keeps the
	// capacity it had.
	void Empty(int32 Slack = 0) { Items.clear(); Items.shrink_to_fit(); if (Slack > 0) { Items.reserve((size_t)Slack); } }
	// reserve only ever grows the capacity, so a NewSize below the current capacity changes
	// nothing.
	void Reset(int32 NewSize = 0) { Items.clear(); if (NewSize > 0) { Items.reserve((size_t)NewSize); } }
	// When the growth is large, ReserveLarge has already reserved and the reserve after it does
	// nothing; otherwise the reserve works as usual.
	void Reserve(int32 Count) { ReserveLarge(Count); Items.reserve((size_t)Count); }
	// Shrinking destroys the tail; growing value-initialises the new elements.
	void SetNum(int32 Count) { Items.resize((size_t)Count); }
	void SetNumZeroed(int32 Count) { Items.resize((size_t)Count, T()); }
	// Sets the count for elements the caller writes. The stand-in keeps every element defined, so
	// they are value-initialised; a large growth is backed by huge pages before that first write.
	void SetNumUninitialized(int32 Count) { ReserveLarge(Count); Items.resize((size_t)Count); }
	// Replaces all contents with Count copies of Value.
	void Init(const T& Value, int32 Count) { Items.assign((size_t)Count, Value); }

	int32 Find(const T& Item) const
	{
		auto It = std::find(Items.begin(), Items.end(), Item);
		return It == Items.end() ? INDEX_NONE : (int32)(It - Items.begin());
	}
	bool Find(const T& Item, int32& OutIndex) const { OutIndex = Find(Item); return OutIndex != INDEX_NONE; }
	int32 FindLast(const T& Item) const
	{
		// Scans from the end, so among several equal elements the highest index is returned.
		for (int32 Index = Num() - 1; Index >= 0; --Index) { if (Items[(size_t)Index] == Item) { return Index; } }
		return INDEX_NONE;
	}
	// Compares each element with Key by operator==, so T must be comparable with KeyType.
	template <typename KeyType> int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < Num(); ++Index) { if (Items[(size_t)Index] == Key) { return Index; } }
		return INDEX_NONE;
	}
	template <typename Predicate> int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < Num(); ++Index) { if (Pred(Items[(size_t)Index])) { return Index; } }
		return INDEX_NONE;
	}
	template <typename Predicate> T* FindByPredicate(Predicate Pred)
	{
		int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Items[(size_t)Index];
	}
	// Reuses the non-const search; the const_cast only serves the call and nothing is written.
	template <typename Predicate> const T* FindByPredicate(Predicate Pred) const { return const_cast<TArray*>(this)->FindByPredicate(Pred); }
	template <typename KeyType> T* FindByKey(const KeyType& Key) { int32 Index = IndexOfByKey(Key); return Index == INDEX_NONE ? nullptr : &Items[(size_t)Index]; }
	template <typename Predicate> TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const T& Item : Items) { if (Pred(Item)) { Result.Add(Item); } }
		return Result;
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename Predicate> bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }

	// std::sort does not keep the order of equal elements; StableSort does.
	void Sort() { std::sort(Items.begin(), Items.end()); }
	template <typename Predicate> void Sort(Predicate Pred) { std::sort(Items.begin(), Items.end(), Pred); }
	void StableSort() { std::stable_sort(Items.begin(), Items.end()); }
	template <typename Predicate> void StableSort(Predicate Pred) { std::stable_sort(Items.begin(), Items.end(), Pred); }
	// A and B must both be valid indices.
	void Swap(int32 A, int32 B) { std::swap(Items[(size_t)A], Items[(size_t)B]); }

	bool operator==(const TArray& Other) const { return Items == Other.Items; }
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

	// Writes through the vector bypass ReserveLarge and the bounds checks.
	Storage& GetStorage() { return Items; }
	const Storage& GetStorage() const { return Items; }

private:
	// Makes room for Count elements at once when that adds a large block, and advises the system
	// to back the block with huge pages before anything is written to it.
	void ReserveLarge(int32 Count)
	{
		const size_t Size = Items.size();
		// Returns when the capacity already holds Count, which also covers a Count below Size so
		// the subtraction cannot wrap, or when the added bytes fall under LargeBlockBytes. With
		// float elements and Size 0, Count 2,000,000 adds 8,000,000 bytes, past the 4,194,304
		// limit, and is reserved here; Count 1,000,000 adds 4,000,000 bytes and is left to the
		// vector's own growth.
		if ((size_t)Count <= Items.capacity() || ((size_t)Count - Size) * sizeof(T) < ArrayStorage::LargeBlockBytes) { return; }
		Items.reserve((size_t)Count);
		// Only the part past Size is advised: reserve has already written the moved elements
		// there, while the tail is still untouched.
		ArrayStorage::AdviseLargeBlock(Items.data() + Size, ((size_t)Count - Size) * sizeof(T));
	}

	Storage Items;
};

// Folds the element hashes in order starting from 0, so an empty array hashes to 0.
template <typename T> uint32 GetTypeHash(const TArray<T>& Array)
{
	uint32 Hash = 0;
	for (const T& Item : Array) { Hash = HashCombine(Hash, GetTypeHash(Item)); }
	return Hash;
}

// One element of an array of bools: a whole byte, so the array is contiguous memory as in the
// engine (which reflection and scripts read element by element), unlike std::vector<bool>.
struct FArrayBoolElement
{
	bool Value = false;
	FArrayBoolElement() = default;
	// The constructor is not explicit, so a bool converts to an element in push_back, assign and
	// the initializer-list constructor.
	FArrayBoolElement(bool InValue) : Value(InValue) {}
	operator bool() const { return Value; }
	bool operator==(const FArrayBoolElement& Other) const { return Value == Other.Value; }
};
// GetData reinterprets the element storage as bools, which needs each element to be exactly one
// bool in size.
static_assert(sizeof(FArrayBoolElement) == sizeof(bool), "An array of bools must be an array of bytes");

template <>
class TArray<bool>
{
public:
	typedef bool ElementType;
	using Storage = std::vector<FArrayBoolElement>;

	TArray() = default;
	TArray(std::initializer_list<bool> Init) : Items(Init.begin(), Init.end()) {}

	int32 Num() const { return (int32)Items.size(); }
	bool IsEmpty() const { return Items.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	// Unlike std::vector<bool>, this yields real bool storage, so operator[] can return a bool&
	// and begin and end can return plain pointers.
	bool* GetData() { return reinterpret_cast<bool*>(Items.data()); }
	const bool* GetData() const { return reinterpret_cast<const bool*>(Items.data()); }

	bool& operator[](int32 Index) { check(IsValidIndex(Index)); return GetData()[Index]; }
	const bool& operator[](int32 Index) const { check(IsValidIndex(Index)); return GetData()[Index]; }
	bool& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }

	int32 Add(bool Item) { Items.push_back(Item); return Num() - 1; }
	int32 AddDefaulted(int32 Count = 1) { int32 Start = Num(); Items.resize(Items.size() + (size_t)Count); return Start; }
	// Elements default to false, so zeroing is the same as defaulting; SetNumZeroed works the same
	// way.
	int32 AddZeroed(int32 Count = 1) { return AddDefaulted(Count); }
	int32 Insert(bool Item, int32 Index) { Items.insert(Items.begin() + Index, FArrayBoolElement(Item)); return Index; }
	void RemoveAt(int32 Index, int32 Count = 1) { check(Index >= 0 && Count >= 0 && Index + Count <= Num()); Items.erase(Items.begin() + Index, Items.begin() + Index + Count); }
	void Empty(int32 Slack = 0) { Items.clear(); Items.shrink_to_fit(); if (Slack > 0) { Items.reserve((size_t)Slack); } }
	void Reset(int32 NewSize = 0) { Items.clear(); if (NewSize > 0) { Items.reserve((size_t)NewSize); } }
	// This reserve does not go through ReserveLarge.
	void Reserve(int32 Count) { Items.reserve((size_t)Count); }
	void SetNum(int32 Count) { Items.resize((size_t)Count); }
	void SetNumZeroed(int32 Count) { Items.resize((size_t)Count); }
	void Init(bool Value, int32 Count) { Items.assign((size_t)Count, FArrayBoolElement(Value)); }
	int32 Find(bool Item) const
	{
		// Compares the stored Value directly against the bool.
		for (int32 Index = 0; Index < Num(); ++Index) { if (Items[(size_t)Index].Value == Item) { return Index; } }
		return INDEX_NONE;
	}
	bool Contains(bool Item) const { return Find(Item) != INDEX_NONE; }

	bool operator==(const TArray& Other) const { return Items == Other.Items; }
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	bool* begin() { return GetData(); }
	bool* end() { return GetData() + Num(); }
	const bool* begin() const { return GetData(); }
	const bool* end() const { return GetData() + Num(); }

	Storage& GetStorage() { return Items; }
	const Storage& GetStorage() const { return Items; }

private:
	Storage Items;
};
