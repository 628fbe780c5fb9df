/*
 * Keeps set elements in a TArray in insertion order, plus an unordered_map from each element to
 * its position in that array, hashed with FTypeHasher and compared with operator==. Add, Contains
 * and Find go through the map. Remove erases from the array and then rebuilds the whole map,
 * because every later position shifts down by one. Copies and moves rebuild the map from the array
 * instead of taking the other set's map, so each position always points into this set's own Items.
 */
#pragma once
#include "Containers/Array.h"
#include <unordered_map>

// A set that iterates in insertion order; elements compare with operator== and hash with
// GetTypeHash. Adding an element equal to a present one replaces it in its place.
template <typename ElementType>
class TSet
{
public:
	TSet() = default;
	TSet(std::initializer_list<ElementType> Init) { for (const ElementType& Item : Init) { Add(Item); } }
	TSet(const TArray<ElementType>& Init) { for (const ElementType& Item : Init) { Add(Item); } }
	TSet(const TSet& Other) : Items(Other.Items) { RebuildIndex(); }
	// After the move Other keeps an empty array, so its map is cleared too instead of holding
	// positions into that array.
	TSet(TSet&& Other) noexcept : Items(std::move(Other.Items)) { RebuildIndex(); Other.Index.clear(); }
	TSet& operator=(const TSet& Other) { if (this != &Other) { Items = Other.Items; RebuildIndex(); } return *this; }
	TSet& operator=(TSet&& Other) noexcept { Items = std::move(Other.Items); RebuildIndex(); Other.Index.clear(); return *this; }

	int32 Num() const { return Items.Num(); }
	bool IsEmpty() const { return Items.IsEmpty(); }
	void Add(const ElementType& Item, bool* bIsAlreadyInSet = nullptr)
	{
		// A present element's map entry is erased and re-added, because a map key cannot be
		// assigned. This makes the stored key the new Item, which compares equal but may differ,
		// matching the replaced array slot.
		auto It = Index.find(Item);
		if (bIsAlreadyInSet) { *bIsAlreadyInSet = It != Index.end(); }
		if (It != Index.end())
		{
			const int32 Position = It->second;
			Index.erase(It);
			Items[Position] = Item;
			Index.emplace(Item, Position);
			return;
		}
		// The position is taken before Add, so it is the new element's index.
		Index.emplace(Item, Items.Num());
		Items.Add(Item);
	}
	void Append(const TArray<ElementType>& Other) { for (const ElementType& Item : Other) { Add(Item); } }
	void Append(const TSet& Other) { for (const ElementType& Item : Other) { Add(Item); } }
	bool Contains(const ElementType& Item) const { return Index.find(Item) != Index.end(); }
	const ElementType* Find(const ElementType& Item) const
	{
		auto It = Index.find(Item);
		return It == Index.end() ? nullptr : &Items[It->second];
	}
	int32 Remove(const ElementType& Item)
	{
		auto It = Index.find(Item);
		if (It == Index.end()) { return 0; }
		// Every later element shifts down by one, so the whole map is rebuilt, and a removal costs
		// time in proportion to the set's size.
		Items.RemoveAt(It->second);
		RebuildIndex();
		return 1;
	}
	void Empty() { Items.Empty(); Index.clear(); }
	void Reset() { Empty(); }
	TArray<ElementType> Array() const { return Items; }
	bool operator==(const TSet& Other) const
	{
		if (Num() != Other.Num()) { return false; }
		// Order is ignored, so two sets holding the same elements in different insertion orders
		// compare equal.
		for (const ElementType& Item : Items) { if (!Other.Contains(Item)) { return false; } }
		return true;
	}

	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	struct FEqual { bool operator()(const ElementType& A, const ElementType& B) const { return A == B; } };
	void RebuildIndex()
	{
		Index.clear();
		for (int32 Position = 0; Position < Items.Num(); ++Position) { Index.emplace(Items[Position], Position); }
	}

	TArray<ElementType> Items;
	// Holds a copy of each element as its key, alongside the one in Items.
	std::unordered_map<ElementType, int32, FTypeHasher, FEqual> Index;
};
