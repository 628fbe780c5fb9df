#pragma once
#include "Containers/Array.h"
#include <type_traits>
#include <unordered_map>
#include <vector>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
	TPair() = default;
	TPair(const KeyType& InKey, const ValueType& InValue) : Key(InKey), Value(InValue) {}
	TPair(KeyType&& InKey, ValueType&& InValue) : Key(std::move(InKey)), Value(std::move(InValue)) {}
	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
};
template <typename A, typename B> using TTuple = TPair<A, B>;

// A map that iterates in insertion order. Keys compare with operator== and hash with
// GetTypeHash, so FString and FName keys ignore case as in the engine. Adding a key that
// is already present keeps its place and takes the new key spelling and value. Finding and
// adding a key cost the same however large the map is, and so does removing one where a pair
// can be emptied (a default-constructible key and value).
template <typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;
	TMap(std::initializer_list<ElementType> Init) { for (const ElementType& Pair : Init) { Add(Pair.Key, Pair.Value); } }
	TMap(const TMap& Other) { CopyFrom(Other); }
	TMap(TMap&& Other) noexcept { MoveFrom(Other); }
	TMap& operator=(const TMap& Other) { if (this != &Other) { CopyFrom(Other); } return *this; }
	TMap& operator=(TMap&& Other) noexcept
	{
		if (this != &Other) { MoveFrom(Other); }
		return *this;
	}

	int32 Num() const { return Pairs.Num() - NumRemoved; }
	bool IsEmpty() const { return Num() == 0; }

	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		const int32 Position = FindPosition(Key);
		if (Position != INDEX_NONE)
		{
			Pairs[Position].Key = Key;
			Pairs[Position].Value = Value;
			return Pairs[Position].Value;
		}
		Pairs.Emplace_GetRef(Key, Value);
		IndexLastPair();
		return Pairs.Last().Value;
	}
	ValueType& Add(KeyType&& Key, ValueType&& Value)
	{
		const int32 Position = FindPosition(Key);
		if (Position != INDEX_NONE)
		{
			Pairs[Position].Key = std::move(Key);
			Pairs[Position].Value = std::move(Value);
			return Pairs[Position].Value;
		}
		Pairs.Emplace_GetRef(std::move(Key), std::move(Value));
		IndexLastPair();
		return Pairs.Last().Value;
	}
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
	ValueType& Emplace(const KeyType& Key, const ValueType& Value) { return Add(Key, Value); }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key)) { return *Existing; }
		return Add(Key, ValueType());
	}
	ValueType& FindOrAdd(const KeyType& Key, const ValueType& Default)
	{
		if (ValueType* Existing = Find(Key)) { return *Existing; }
		return Add(Key, Default);
	}
	ValueType* Find(const KeyType& Key)
	{
		const int32 Position = FindPosition(Key);
		return Position == INDEX_NONE ? nullptr : &Pairs[Position].Value;
	}
	const ValueType* Find(const KeyType& Key) const { return const_cast<TMap*>(this)->Find(Key); }
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : *this) { if (Pair.Value == Value) { return &Pair.Key; } }
		return nullptr;
	}
	ValueType FindRef(const KeyType& Key) const { const ValueType* Found = Find(Key); return Found ? *Found : ValueType(); }
	ValueType& FindChecked(const KeyType& Key) { ValueType* Found = Find(Key); check(Found); return *Found; }
	const ValueType& FindChecked(const KeyType& Key) const { const ValueType* Found = Find(Key); check(Found); return *Found; }
	bool Contains(const KeyType& Key) const { return FindPosition(Key) != INDEX_NONE; }
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	int32 Remove(const KeyType& Key)
	{
		const int32 Position = FindPosition(Key);
		if (Position == INDEX_NONE) { return 0; }
		// A large map empties the pair's place instead of closing the gap, so that a removal costs
		// the same however many pairs follow; the places are given back once half are empty. A pair
		// that cannot be emptied (a shared reference has no empty state) is let go at once instead.
		if constexpr (std::is_default_constructible_v<ElementType>)
		{
			if (!Index.empty())
			{
				RemoveFromIndex(Position);
				Pairs[Position] = ElementType();
				Removed.resize(Pairs.Num(), false);
				Removed[Position] = true;
				++NumRemoved;
				if (NumRemoved * 2 > Pairs.Num()) { RebuildIndex(); }
				return 1;
			}
		}
		Pairs.RemoveAt(Position);
		if (!Index.empty()) { RebuildIndex(); }
		return 1;
	}
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutValue)
	{
		ValueType* Found = Find(Key);
		if (!Found) { return false; }
		OutValue = *Found;
		Remove(Key);
		return true;
	}
	template <typename Predicate> int32 RemoveAll(Predicate Pred)
	{
		Compact();
		const int32 NumMatched = Pairs.RemoveAll(Pred);
		RebuildIndex();
		return NumMatched;
	}
	void Empty() { Pairs.Empty(); Index.clear(); Removed.clear(); NumRemoved = 0; }
	void Reset() { Empty(); }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : *this) { OutKeys.Add(Pair.Key); }
		return OutKeys.Num();
	}
	void GenerateKeyArray(TArray<KeyType>& OutKeys) const { GetKeys(OutKeys); }
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& Pair : *this) { OutValues.Add(Pair.Value); }
	}
	template <typename Predicate> void KeySort(Predicate Pred)
	{
		Compact();
		Pairs.StableSort([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Key, B.Key); });
		RebuildIndex();
	}
	template <typename Predicate> void ValueSort(Predicate Pred)
	{
		Compact();
		Pairs.StableSort([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Value, B.Value); });
		RebuildIndex();
	}

	// The pair at an index counted over the pairs there are, in order, and a key's index, as the
	// property system addresses a map's pairs; both close the places of removed pairs first.
	ElementType& GetPairAt(int32 PairIndex)
	{
		if (NumRemoved > 0) { RebuildIndex(); }
		return Pairs[PairIndex];
	}
	int32 FindPairIndex(const KeyType& Key)
	{
		if (NumRemoved > 0) { RebuildIndex(); }
		return FindPosition(Key);
	}

	bool operator==(const TMap& Other) const
	{
		if (Num() != Other.Num()) { return false; }
		auto OtherPair = Other.begin();
		for (const ElementType& Pair : *this)
		{
			if (!(Pair == *OtherPair)) { return false; }
			++OtherPair;
		}
		return true;
	}

	// Walks the pairs in insertion order, past the places of removed pairs.
	template <typename MapType, typename PairType> class TIterator
	{
	public:
		TIterator(MapType& InMap, int32 InPosition) : Map(InMap), Position(InPosition) { SkipRemoved(); }
		PairType& operator*() const { return Map.Pairs[Position]; }
		PairType* operator->() const { return &Map.Pairs[Position]; }
		TIterator& operator++() { ++Position; SkipRemoved(); return *this; }
		bool operator==(const TIterator& Other) const { return Position == Other.Position; }
		bool operator!=(const TIterator& Other) const { return Position != Other.Position; }

	private:
		void SkipRemoved()
		{
			while (Position < Map.Pairs.Num() && Map.IsRemoved(Position)) { ++Position; }
		}

		MapType& Map;
		int32 Position;
	};
	typedef TIterator<TMap, ElementType> FIterator;
	typedef TIterator<const TMap, const ElementType> FConstIterator;

	FIterator begin() { return FIterator(*this, 0); }
	FIterator end() { return FIterator(*this, Pairs.Num()); }
	FConstIterator begin() const { return FConstIterator(*this, 0); }
	FConstIterator end() const { return FConstIterator(*this, Pairs.Num()); }

private:
	// A small map finds a key by comparing it with each of its keys; from IndexThreshold pairs on,
	// the index maps every key's hash to its position. Index is empty exactly while the map is small.
	// Up to this many keys, comparing costs less than hashing.
	static constexpr int32 IndexThreshold = 16;

	// Pairs added after the last removal lie past the end of Removed.
	bool IsRemoved(int32 Position) const { return NumRemoved > 0 && Position < (int32)Removed.size() && Removed[Position]; }

	void CopyFrom(const TMap& Other)
	{
		Empty();
		Pairs.Reserve(Other.Num());
		for (const ElementType& Pair : Other) { Pairs.Add(Pair); }
		RebuildIndex();
	}

	void MoveFrom(TMap& Other)
	{
		Pairs = std::move(Other.Pairs);
		Removed = std::move(Other.Removed);
		NumRemoved = Other.NumRemoved;
		RebuildIndex();
		Other.Empty();
	}

	// Closes the places of removed pairs; the index is rebuilt after.
	void Compact()
	{
		if (NumRemoved == 0) { return; }
		int32 Kept = 0;
		for (int32 Position = 0; Position < Pairs.Num(); ++Position)
		{
			if (IsRemoved(Position)) { continue; }
			if (Kept != Position) { Pairs[Kept] = std::move(Pairs[Position]); }
			++Kept;
		}
		Pairs.RemoveAt(Kept, Pairs.Num() - Kept);
		Removed.clear();
		NumRemoved = 0;
	}

	int32 FindPosition(const KeyType& Key) const
	{
		if (Index.empty())
		{
			for (int32 Position = 0; Position < Pairs.Num(); ++Position)
			{
				if (Pairs[Position].Key == Key) { return Position; }
			}
			return INDEX_NONE;
		}
		const uint32 Hash = HashOf(Key);
		const size_t Mask = Index.size() - 1;
		for (size_t Slot = FirstSlot(Hash);; Slot = (Slot + 1) & Mask)
		{
			const FIndexSlot& Entry = Index[Slot];
			if (Entry.Position == INDEX_NONE) { return INDEX_NONE; }
			if (Entry.Position != RemovedSlot && Entry.Hash == Hash && Pairs[Entry.Position].Key == Key) { return Entry.Position; }
		}
	}

	void IndexLastPair()
	{
		if (Index.empty() ? Pairs.Num() >= IndexThreshold : (size_t)Pairs.Num() * 2 > Index.size())
		{
			RebuildIndex();
			return;
		}
		if (!Index.empty())
		{
			AddToIndex(HashOf(Pairs.Last().Key), Pairs.Num() - 1);
		}
	}

	void RebuildIndex()
	{
		Compact();
		Index.clear();
		if (Pairs.Num() < IndexThreshold)
		{
			return;
		}
		// At most a quarter full after a rebuild, and rebuilt when more than half full.
		IndexShift = 32 - 5;
		while ((size_t{1} << (32 - IndexShift)) < (size_t)Pairs.Num() * 4) { --IndexShift; }
		Index.resize(size_t{1} << (32 - IndexShift));
		for (int32 Position = 0; Position < Pairs.Num(); ++Position) { AddToIndex(HashOf(Pairs[Position].Key), Position); }
	}

	void AddToIndex(uint32 Hash, int32 Position)
	{
		const size_t Mask = Index.size() - 1;
		size_t Slot = FirstSlot(Hash);
		while (Index[Slot].Position != INDEX_NONE) { Slot = (Slot + 1) & Mask; }
		Index[Slot] = { Hash, Position };
	}

	// Marks the pair's slot as removed; probes for other keys go on past it until the next rebuild.
	void RemoveFromIndex(int32 Position)
	{
		const size_t Mask = Index.size() - 1;
		for (size_t Slot = FirstSlot(HashOf(Pairs[Position].Key));; Slot = (Slot + 1) & Mask)
		{
			if (Index[Slot].Position == Position)
			{
				Index[Slot].Position = RemovedSlot;
				return;
			}
		}
	}

	static uint32 HashOf(const KeyType& Key) { return (uint32)FTypeHasher()(Key); }
	// Hashes such as a name's index run in sequence; the multiplication spreads them over the table.
	size_t FirstSlot(uint32 Hash) const { return (size_t)((Hash * 2654435769u) >> IndexShift); }

	// Open addressing over a power-of-two table: each slot holds a key's hash and its position in
	// Pairs, INDEX_NONE, or RemovedSlot for a pair removed since the last rebuild. Keys are compared
	// where Pairs holds them.
	static constexpr int32 RemovedSlot = -2;
	struct FIndexSlot
	{
		uint32 Hash = 0;
		int32 Position = INDEX_NONE;
	};

	TArray<ElementType> Pairs;
	// Which places of Pairs hold removed pairs; empty while none does.
	std::vector<bool> Removed;
	int32 NumRemoved = 0;
	std::vector<FIndexSlot> Index;
	uint32 IndexShift = 32 - 5;
};
