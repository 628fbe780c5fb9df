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
		auto It = Index.find(Key);
		if (It != Index.end())
		{
			const int32 Position = It->second;
			Index.erase(It);
			Pairs[Position].Key = Key;
			Pairs[Position].Value = Value;
			Index.emplace(Key, Position);
			return Pairs[Position].Value;
		}
		Index.emplace(Key, Pairs.Num());
		return Pairs.Emplace_GetRef(Key, Value).Value;
	}
	ValueType& Add(KeyType&& Key, ValueType&& Value)
	{
		auto It = Index.find(Key);
		if (It != Index.end())
		{
			const int32 Position = It->second;
			Index.erase(It);
			Index.emplace(Key, Position);
			Pairs[Position].Key = std::move(Key);
			Pairs[Position].Value = std::move(Value);
			return Pairs[Position].Value;
		}
		Index.emplace(Key, Pairs.Num());
		return Pairs.Emplace_GetRef(std::move(Key), std::move(Value)).Value;
	}
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	void Reserve(int32 Number)
	{
		Pairs.Reserve(Number);
		Index.reserve((size_t)Number);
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
		auto It = Index.find(Key);
		return It == Index.end() ? nullptr : &Pairs[It->second].Value;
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
	bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	int32 Remove(const KeyType& Key)
	{
		auto It = Index.find(Key);
		if (It == Index.end()) { return 0; }
		Pairs.RemoveAt(It->second);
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
	struct FKeyEqual { bool operator()(const KeyType& A, const KeyType& B) const { return A == B; } };
	void RebuildIndex()
	{
		Index.clear();
		for (int32 Position = 0; Position < Pairs.Num(); ++Position) { Index.emplace(Pairs[Position].Key, Position); }
	}

	TArray<ElementType> Pairs;
	std::unordered_map<KeyType, int32, FTypeHasher, FKeyEqual> Index;
};
