/*
 * Adapts native C++ types to the type-erased interfaces that reflection drives generically: struct
 * operations, array, set and map operations, and object construction. Each adapter is a template
 * whose static or virtual functions cast a void pointer back to the concrete type and call that
 * type's own members. Struct operations are reached through one shared instance per struct type
 * from TCppStructOps::Make. Container operations are exposed as constexpr function tables (Ops).
 * Every function assumes its pointer really holds the stated type, since nothing can check that.
 */
#pragma once
// Included first by every generated registration file: the code generation tables and the
// templates that drive native C++ types generically.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectCodeGen.h"
#include <new>

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// The struct type traits decide which optional operations exist. When a trait is off, the matching
// Has* method answers false and the operation returns false or 0 without touching T, so T needs no
// operator==, text import or export members, or GetTypeHash overload.
template <class T>
struct TCppStructOps final : public UScriptStruct::ICppStructOps
{
	typedef TStructOpsTypeTraits<T> Traits;
	// The base records T's size and alignment, so generic code can allocate and lay out values it
	// cannot name.
	TCppStructOps() : ICppStructOps(sizeof(T), alignof(T)) {}
	void Construct(void* Dest) const override { new (Dest) T(); }
	void Destruct(void* Dest) const override { ((T*)Dest)->~T(); }
	// ArrayDim counts the elements of a fixed C array of T. Copy uses T's assignment operator, so
	// Dest must already hold constructed values.
	void Copy(void* Dest, const void* Src, int32 ArrayDim) const override
	{
		for (int32 Index = 0; Index < ArrayDim; ++Index) { ((T*)Dest)[Index] = ((const T*)Src)[Index]; }
	}
	bool HasIdentical() const override { return Traits::WithIdentical; }
	bool Identical(const void* A, const void* B, uint32 PortFlags) const override
	{
		// PortFlags is ignored; equality is T's operator== alone.
		if constexpr (Traits::WithIdentical) { return *(const T*)A == *(const T*)B; }
		else { return false; }
	}
	bool HasExportTextItem() const override { return Traits::WithExportTextItem; }
	bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override
	{
		if constexpr (Traits::WithExportTextItem)
		{
			// With no default value, the comparison is made against a freshly default-constructed
			// T.
			return ((const T*)PropertyValue)->ExportTextItem(ValueStr, DefaultValue ? *(const T*)DefaultValue : T(), Parent, PortFlags, ExportRootScope);
		}
		else { return false; }
	}
	bool HasImportTextItem() const override { return Traits::WithImportTextItem; }
	bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override
	{
		if constexpr (Traits::WithImportTextItem) { return ((T*)Data)->ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText); }
		else { return false; }
	}
	bool HasGetTypeHash() const override { return Traits::WithGetTypeHash; }
	uint32 GetStructTypeHash(const void* Src) const override
	{
		// 0 here is no real hash; callers are meant to ask HasGetTypeHash first.
		if constexpr (Traits::WithGetTypeHash) { return GetTypeHash(*(const T*)Src); }
		else { return 0; }
	}

	// The function-local static gives one operations object per T, built on the first call and
	// shared by every later one. It is returned as void* so generated tables can store it without
	// naming T.
	static void* Make() { static TCppStructOps Ops; return &Ops; }
};

// Each function takes a void* that must point at a live ArrayType.
template <class ArrayType>
struct TNativeArrayOps
{
	typedef typename ArrayType::ElementType ElementType;
	static int32 Num(const void* A) { return ((const ArrayType*)A)->Num(); }
	static void* GetData(void* A) { return ((ArrayType*)A)->GetData(); }
	static void SetNum(void* A, int32 NewNum) { ((ArrayType*)A)->SetNum(NewNum); }
	static void InsertDefaulted(void* A, int32 Index, int32 Count)
	{
		auto& Storage = ((ArrayType*)A)->GetStorage();
		// Inserts Count value-initialised elements before Index, which must lie in [0, Num]. For
		// example, [a, b] with Index 1 and Count 2 becomes [a, T(), T(), b].
		Storage.insert(Storage.begin() + Index, (size_t)Count, ElementType());
	}
	static void RemoveAt(void* A, int32 Index, int32 Count) { ((ArrayType*)A)->RemoveAt(Index, Count); }
	static void Construct(void* A) { new (A) ArrayType(); }
	static void Destruct(void* A) { ((ArrayType*)A)->~ArrayType(); }
	static void Copy(void* Dest, const void* Src) { *(ArrayType*)Dest = *(const ArrayType*)Src; }
	// Positional initialiser: the order must match FNativeArrayOps's members exactly, or calls
	// land on the wrong function.
	static constexpr FNativeArrayOps Ops = { &Num, &GetData, &SetNum, &InsertDefaulted, &RemoveAt, &Construct, &Destruct, &Copy, sizeof(ArrayType), alignof(ArrayType) };
};

// Element indices are positions in the set's iteration order, which assumes contiguous, randomly
// indexable storage.
template <class SetType, class ElementType>
struct TNativeSetOps
{
	static int32 Num(const void* S) { return ((const SetType*)S)->Num(); }
	static void* GetElement(void* S, int32 Index) { return (void*)&((const SetType*)S)->begin()[Index]; }
	static int32 FindIndex(const void* S, const void* Element)
	{
		const SetType& Set = *(const SetType*)S;
		const ElementType* Found = Set.Find(*(const ElementType*)Element);
		// The index is the pointer distance from the first element, which is only valid while the
		// set's storage is contiguous.
		return Found ? (int32)(Found - &*Set.begin()) : INDEX_NONE;
	}
	static int32 Add(void* S, const void* Element)
	{
		SetType& Set = *(SetType*)S;
		// A duplicate is not added: its existing index is returned. Otherwise the new element is
		// taken to be last. For example, {3, 5} plus 5 gives 1, and plus 7 gives 2.
		int32 Existing = FindIndex(S, Element);
		if (Existing != INDEX_NONE) { return Existing; }
		Set.Add(*(const ElementType*)Element);
		return Set.Num() - 1;
	}
	static void RemoveAt(void* S, int32 Index)
	{
		SetType& Set = *(SetType*)S;
		// The element is copied out so the value handed to Remove does not refer into storage that
		// Remove changes.
		ElementType Element = Set.begin()[Index];
		Set.Remove(Element);
	}
	static void Empty(void* S) { ((SetType*)S)->Empty(); }
	static void Construct(void* S) { new (S) SetType(); }
	static void Destruct(void* S) { ((SetType*)S)->~SetType(); }
	static void Copy(void* Dest, const void* Src) { *(SetType*)Dest = *(const SetType*)Src; }
	static constexpr FNativeSetOps Ops = { &Num, &GetElement, &FindIndex, &Add, &RemoveAt, &Empty, &Construct, &Destruct, &Copy, sizeof(SetType), alignof(SetType) };
};

template <class MapType, class KeyType, class ValueType>
struct TNativeMapOps
{
	static int32 Num(const void* M) { return ((const MapType*)M)->Num(); }
	static void* GetKey(void* M, int32 Index) { return &((MapType*)M)->GetPairAt(Index).Key; }
	static void* GetValue(void* M, int32 Index) { return &((MapType*)M)->GetPairAt(Index).Value; }
	static int32 FindIndex(const void* M, const void* Key)
	{
		return ((MapType*)const_cast<void*>(M))->FindPairIndex(*(const KeyType*)Key);
	}
	static int32 Add(void* M, const void* Key, const void* Value)
	{
		MapType& Map = *(MapType*)M;
		// The key is looked up before Add, so an existing key reports its old position. A new key
		// is taken to be last: {A:1} plus (A, 2) gives 0, and plus (B, 3) gives 1.
		int32 Existing = FindIndex(M, Key);
		Map.Add(*(const KeyType*)Key, *(const ValueType*)Value);
		return Existing != INDEX_NONE ? Existing : Map.Num() - 1;
	}
	static void RemoveAt(void* M, int32 Index)
	{
		MapType& Map = *(MapType*)M;
		// Copied for the same reason as in the set's RemoveAt.
		KeyType Key = Map.GetPairAt(Index).Key;
		Map.Remove(Key);
	}
	static void Empty(void* M) { ((MapType*)M)->Empty(); }
	static void Construct(void* M) { new (M) MapType(); }
	static void Destruct(void* M) { ((MapType*)M)->~MapType(); }
	static void Copy(void* Dest, const void* Src) { *(MapType*)Dest = *(const MapType*)Src; }
	static constexpr FNativeMapOps Ops = { &Num, &GetKey, &GetValue, &FindIndex, &Add, &RemoveAt, &Empty, &Construct, &Destruct, &Copy, sizeof(MapType), alignof(MapType) };
};

// The native constructor of a class: the one taking an initializer when the class has it.
template <class T> void InternalConstructor(const FObjectInitializer& X)
{
	// Placement new into memory that X already allocated; nothing is allocated here. The memory
	// must not hold a constructed T yet.
	if constexpr (std::is_constructible_v<T, const FObjectInitializer&>) { new ((void*)X.GetObj()) T(X); }
	else { new ((void*)X.GetObj()) T(); }
}
