#pragma once
#include "Containers/Array.h"
#include <unordered_map>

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
// is already present keeps its place and takes the new key spelling and value.
template <typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;
	TMap(std::initializer_list<ElementType> Init) { for (const ElementType& Pair : Init) { Add(Pair.Key, Pair.Value); } }
	TMap(const TMap& Other) : Pairs(Other.Pairs) { RebuildIndex(); }
	TMap(TMap&& Other) noexcept : Pairs(std::move(Other.Pairs)) { RebuildIndex(); Other.Index.clear(); }
	TMap& operator=(const TMap& Other) { if (this != &Other) { Pairs = Other.Pairs; RebuildIndex(); } return *this; }
	TMap& operator=(TMap&& Other) noexcept { Pairs = std::move(Other.Pairs); RebuildIndex(); Other.Index.clear(); return *this; }

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }

	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		const int32 Position = FindPosition(Key);
		if (Position != INDEX_NONE)
		{
			Pairs[Position].Key = Key;
			Pairs[Position].Value = Value;
			RespellIndexKey(Position);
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
			RespellIndexKey(Position);
			return Pairs[Position].Value;
		}
		Pairs.Emplace_GetRef(std::move(Key), std::move(Value));
		IndexLastPair();
		return Pairs.Last().Value;
	}
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	void Reserve(int32 Number)
	{
		Pairs.Reserve(Number);
		if (Number >= IndexThreshold)
		{
			Index.reserve((size_t)Number);
		}
	}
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
		for (const ElementType& Pair : Pairs) { if (Pair.Value == Value) { return &Pair.Key; } }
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
		Pairs.RemoveAt(Position);
		RebuildIndex();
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
		int32 Removed = Pairs.RemoveAll(Pred);
		RebuildIndex();
		return Removed;
	}
	void Empty() { Pairs.Empty(); Index.clear(); }
	void Reset() { Empty(); }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs) { OutKeys.Add(Pair.Key); }
		return OutKeys.Num();
	}
	void GenerateKeyArray(TArray<KeyType>& OutKeys) const { GetKeys(OutKeys); }
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& Pair : Pairs) { OutValues.Add(Pair.Value); }
	}
	template <typename Predicate> void KeySort(Predicate Pred)
	{
		Pairs.StableSort([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Key, B.Key); });
		RebuildIndex();
	}
	template <typename Predicate> void ValueSort(Predicate Pred)
	{
		Pairs.StableSort([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Value, B.Value); });
		RebuildIndex();
	}

	bool operator==(const TMap& Other) const { return Pairs == Other.Pairs; }

	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	// A small map finds a key by comparing it with each of its keys; from IndexThreshold pairs on,
	// the index maps every key to its position. Index is empty exactly while the map is small. Up to
	// this many keys, comparing costs less than hashing and copying every key into the index.
	static constexpr int32 IndexThreshold = 16;

	struct FKeyEqual { bool operator()(const KeyType& A, const KeyType& B) const { return A == B; } };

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
		auto It = Index.find(Key);
		return It == Index.end() ? INDEX_NONE : It->second;
	}

	// The index keeps the spelling of the key at Position, which an Add may have changed.
	void RespellIndexKey(int32 Position)
	{
		if (!Index.empty())
		{
			Index.erase(Pairs[Position].Key);
			Index.emplace(Pairs[Position].Key, Position);
		}
	}

	void IndexLastPair()
	{
		if (!Index.empty())
		{
			Index.emplace(Pairs.Last().Key, Pairs.Num() - 1);
		}
		else if (Pairs.Num() >= IndexThreshold)
		{
			RebuildIndex();
		}
	}

	void RebuildIndex()
	{
		Index.clear();
		if (Pairs.Num() >= IndexThreshold)
		{
			for (int32 Position = 0; Position < Pairs.Num(); ++Position) { Index.emplace(Pairs[Position].Key, Position); }
		}
	}

	TArray<ElementType> Pairs;
	std::unordered_map<KeyType, int32, FTypeHasher, FKeyEqual> Index;
};
