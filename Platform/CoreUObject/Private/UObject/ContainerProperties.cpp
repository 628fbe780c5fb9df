/*
 * Implements the array, map and set property types: construction, destruction, copying,
 * comparison, hashing, text export and import, and reference collection over their values. A
 * container value takes one of two forms. When NativeOps is set, it is a real C++ container
 * reached only through those ops. Otherwise it is a script form built on FScriptArray, kept up by
 * ScriptStorage and described per element by FElementOps. The FScriptArrayHelper, FScriptMapHelper
 * and FScriptSetHelper classes hide which form is in use. In script form a map is a flat array of
 * key/value pairs and a set is a flat array of elements. Both are searched linearly, and their add
 * functions keep keys and elements unique.
 */
#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/UnrealType.h"
#include <cstring>
#include <new>

// Gives each container type a lazily created FFieldClass carrying its name, cast flags, super's
// field class and factory, plus the factory that allocates a new instance with the given owner,
// name and flags.
#define IMPLEMENT_CONTAINER_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass* Class = new FFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(), TClass::Super::StaticClass(), &TClass::Construct); \
		return Class; \
	} \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) { return new TClass(InOwner, InName, InFlags); }

namespace
{
	// The elements of a container made at run time: one property's value, or a map pair (the key,
	// then the value at SecondOffset).
	struct FElementOps
	{
		// First is always set. Second is set only for map pairs.
		const FProperty* First = nullptr;
		const FProperty* Second = nullptr;
		int32 SecondOffset = 0;
		// Stride between elements: a property's ElementSize, or a map's PairSize.
		int32 Size = 0;

		void Initialize(void* Element) const
		{
			First->InitializeValue(Element);
			if (Second) { Second->InitializeValue((uint8*)Element + SecondOffset); }
		}
		void Destroy(void* Element) const
		{
			First->DestroyValue(Element);
			if (Second) { Second->DestroyValue((uint8*)Element + SecondOffset); }
		}
		void Copy(void* Dest, const void* Src) const
		{
			First->CopySingleValue(Dest, Src);
			if (Second) { Second->CopySingleValue((uint8*)Dest + SecondOffset, (const uint8*)Src + SecondOffset); }
		}
	};

	// Per-element operations for an array or set with the property's ElementSize as stride.
	FElementOps SingleElementOps(const FProperty* Property)
	{
		FElementOps Ops;
		Ops.First = Property;
		Ops.Size = Property->ElementSize;
		return Ops;
	}

	// Reads MapLayout, so the map must have been linked before any pair storage is touched.
	FElementOps PairOps(const FMapProperty* Map)
	{
		FElementOps Ops;
		Ops.First = Map->KeyProp;
		Ops.Second = Map->ValueProp;
		Ops.SecondOffset = Map->MapLayout.ValueOffset;
		Ops.Size = Map->MapLayout.PairSize;
		return Ops;
	}

	// Storage upkeep of FScriptArray: elements move by copy, so values that point into themselves stay sound.
	namespace ScriptStorage
	{
		constexpr int32 Alignment = PropertyText::ValueAlignment;

		// The index arithmetic is done in size_t rather than int32.
		uint8* Element(const FScriptArray& Array, const FElementOps& Ops, int32 Index)
		{
			return (uint8*)Array.Data + (size_t)Index * (size_t)Ops.Size;
		}

		// Never shrinks. Capacity doubles from the current maximum, or from 4: a max of 0 with
		// NewMax 5 goes 4, then 8. Each old element is moved into the new block by initialize,
		// copy and destroy. The byte count uses at least 1 per element, so zero-size elements
		// still get an allocation.
		void Reserve(FScriptArray& Array, const FElementOps& Ops, int32 NewMax)
		{
			if (NewMax <= Array.ArrayMax) { return; }
			int32 Capacity = Array.ArrayMax > 0 ? Array.ArrayMax * 2 : 4;
			while (Capacity < NewMax) { Capacity *= 2; }
			uint8* NewData = (uint8*)::operator new((size_t)Capacity * (size_t)std::max(Ops.Size, 1), std::align_val_t(Alignment));
			for (int32 Index = 0; Index < Array.ArrayNum; ++Index)
			{
				uint8* Target = NewData + (size_t)Index * (size_t)Ops.Size;
				Ops.Initialize(Target);
				Ops.Copy(Target, Element(Array, Ops, Index));
				Ops.Destroy(Element(Array, Ops, Index));
			}
			if (Array.Data) { ::operator delete(Array.Data, std::align_val_t(Alignment)); }
			Array.Data = NewData;
			Array.ArrayMax = Capacity;
		}

		// Only one of the two loops runs: growing initializes the new tail, and shrinking destroys
		// the dropped tail.
		void Resize(FScriptArray& Array, const FElementOps& Ops, int32 NewNum)
		{
			Reserve(Array, Ops, NewNum);
			for (int32 Index = Array.ArrayNum; Index < NewNum; ++Index) { Ops.Initialize(Element(Array, Ops, Index)); }
			for (int32 Index = NewNum; Index < Array.ArrayNum; ++Index) { Ops.Destroy(Element(Array, Ops, Index)); }
			Array.ArrayNum = NewNum;
		}

		// Index must be no greater than the old count. New slots appear at the end, existing
		// elements shift back-to-front so no source is overwritten before it is read, and the
		// opened slots are reset to fresh values. Num 3, insert 2 at 1: grow to 5, copy 4←2 and
		// 3←1, then reset 1 and 2.
		void Insert(FScriptArray& Array, const FElementOps& Ops, int32 Index, int32 Count)
		{
			const int32 OldNum = Array.ArrayNum;
			Resize(Array, Ops, OldNum + Count);
			for (int32 Target = OldNum + Count - 1; Target >= Index + Count; --Target)
			{
				Ops.Copy(Element(Array, Ops, Target), Element(Array, Ops, Target - Count));
			}
			for (int32 Target = Index; Target < Index + Count; ++Target)
			{
				Ops.Destroy(Element(Array, Ops, Target));
				Ops.Initialize(Element(Array, Ops, Target));
			}
		}

		// Shifts the later elements down, then Resize destroys the last Count slots. Num 5, remove
		// 2 at 1: copy 1←3 and 2←4, then shrink to 3.
		void Remove(FScriptArray& Array, const FElementOps& Ops, int32 Index, int32 Count)
		{
			for (int32 Target = Index; Target + Count < Array.ArrayNum; ++Target)
			{
				Ops.Copy(Element(Array, Ops, Target), Element(Array, Ops, Target + Count));
			}
			Resize(Array, Ops, Array.ArrayNum - Count);
		}

		// Destroys every element, releases the block and resets the array to its empty state.
		void Free(FScriptArray& Array, const FElementOps& Ops)
		{
			Resize(Array, Ops, 0);
			if (Array.Data) { ::operator delete(Array.Data, std::align_val_t(Alignment)); }
			Array = FScriptArray();
		}

		void Copy(FScriptArray& Dest, const FScriptArray& Src, const FElementOps& Ops)
		{
			// Copying onto itself does nothing. Otherwise Dest first takes Src's count, then each
			// element is copied over.
			if (&Dest == &Src) { return; }
			Resize(Dest, Ops, Src.ArrayNum);
			for (int32 Index = 0; Index < Src.ArrayNum; ++Index) { Ops.Copy(Element(Dest, Ops, Index), Element(Src, Ops, Index)); }
		}
	}

	// Reports the references of a key or set element on a copy, so that the element is never
	// changed in place; true when the collector cleared one (the element must go).
	bool CollectOnCopy(const FProperty* Property, const void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject)
	{
		// The collector works on a copy, and the original is only compared against it. A
		// difference means a reference in the copy was changed, and the caller then removes the
		// element.
		PropertyText::FScratchValue Copy(Property);
		Property->CopySingleValue(Copy.Get(), Value);
		Property->CollectReferences(Copy.Get(), Collector, ReferencingObject);
		return !Property->Identical(Copy.Get(), Value);
	}
}

// ---------------------------------------------------------------------------------------------
// Arrays

IMPLEMENT_CONTAINER_FIELD(FArrayProperty)

FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	// ElementSize starts at the script form's size; LinkInternal replaces it with the native size
	// when NativeOps is set.
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptArray);
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

// An array has a single inner property, so a later call deletes and replaces the earlier one.
void FArrayProperty::AddCppProperty(FProperty* Property)
{
	delete Inner;
	Inner = Property;
}

void FArrayProperty::LinkInternal()
{
	if (Inner) { Inner->Link(); }
	ElementSize = NativeOps ? NativeOps->Size : (int32)sizeof(FScriptArray);
}

int32 FArrayProperty::GetMinAlignment() const
{
	return NativeOps ? NativeOps->Alignment : (int32)alignof(FScriptArray);
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	// Builds each of the ArrayDim static-array slots at an ElementSize stride, in whichever form
	// the property uses.
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		if (NativeOps) { NativeOps->Construct(Value); }
		else { new (Value) FScriptArray(); }
	}
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		if (NativeOps) { NativeOps->Destruct(Value); }
		else { ScriptStorage::Free(*(FScriptArray*)Value, SingleElementOps(Inner)); }
	}
}

void FArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		void* Target = (uint8*)Dest + Index * ElementSize;
		const void* Source = (const uint8*)Src + Index * ElementSize;
		if (NativeOps) { NativeOps->Copy(Target, Source); }
		else { ScriptStorage::Copy(*(FScriptArray*)Target, *(const FScriptArray*)Source, SingleElementOps(Inner)); }
	}
}

// A null B equals only an empty A. Otherwise the counts must match and the elements must match in
// order.
bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	if (!B) { return HelperA.Num() == 0; }
	FScriptArrayHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) { return false; }
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags)) { return false; }
	}
	return true;
}

uint32 FArrayProperty::GetValueTypeHashInternal(const void* Src) const
{
	FScriptArrayHelper Helper(this, Src);
	uint32 Hash = 0;
	// Combines element hashes in order from 0, so an empty array hashes to 0.
	for (int32 Index = 0; Index < Helper.Num(); ++Index) { Hash = HashCombine(Hash, Inner->GetValueTypeHash(Helper.GetRawPtr(Index))); }
	return Hash;
}

void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	// Writes "(a,b,c)", with each element exported as delimited. DefaultValue is not used, so
	// every element is written.
	ValueStr.AppendChar('(');
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0) { ValueStr.AppendChar(','); }
		Inner->ExportTextItem(ValueStr, Helper.GetRawPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr.AppendChar(')');
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	// Clears the array before parsing, so text that fails partway leaves the elements parsed so
	// far in place. "()" gives an empty array. On success the return points just past the closing
	// parenthesis, and any other separator than ',' fails with null.
	const TCHAR* Cursor = PropertyText::Expect(Buffer, '(');
	if (!Cursor) { return nullptr; }
	FScriptArrayHelper Helper(this, Data);
	Helper.EmptyValues();
	if (const TCHAR* Closed = PropertyText::Expect(Cursor, ')')) { return Closed; }
	for (;;)
	{
		const int32 Index = Helper.AddValue();
		Cursor = PropertyText::ImportElement(Inner, Cursor, Helper.GetRawPtr(Index), PortFlags, OwnerObject, ErrorText);
		if (!Cursor) { return nullptr; }
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (*Cursor == ')') { return Cursor + 1; }
		if (*Cursor != ',') { return nullptr; }
		++Cursor;
	}
}

// An array of int32, for example, gives "TArray" plus "<int32>", that is "TArray<int32>".
FString GetFullCPPType(const FProperty* Property)
{
	FString ExtendedTypeText;
	const FString TypeText = Property->GetCPPType(&ExtendedTypeText);
	return TypeText + ExtendedTypeText;
}

// A container gives its bare name; its element types go to the extended type text when asked for.
FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// Nested containers come out whole through GetFullCPPType. A missing inner property gives
	// "<>".
	if (ExtendedTypeText) { *ExtendedTypeText = FString::Printf(TEXT("<%s>"), Inner ? *GetFullCPPType(Inner) : TEXT("")); }
	return TEXT("TArray");
}

bool FArrayProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && Inner && Inner->SameType(((const FArrayProperty*)Other)->Inner);
}

void FArrayProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// Array elements are handed to the inner property in place for every static-array slot; unlike
	// map keys and set elements, none is removed.
	for (int32 ArrayIndex = 0; ArrayIndex < ArrayDim; ++ArrayIndex)
	{
		FScriptArrayHelper Helper(this, (uint8*)Value + ArrayIndex * ElementSize);
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { Inner->CollectReferences(Helper.GetRawPtr(Index), Collector, ReferencingObject); }
	}
}

void FArrayProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Reports what the inner property itself references, not what the array's values hold.
	if (Inner) { Inner->AddReferencedObjects(Collector); }
}

// The inner property's ElementSize is cached as the stride, so the inner property must be set. The
// helper keeps a raw pointer and does not own the array.
FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Property(InProperty), Array(const_cast<void*>(InArray)), ElementSize(InProperty->Inner->ElementSize)
{
}

int32 FScriptArrayHelper::Num() const
{
	return Property->NativeOps ? Property->NativeOps->Num(Array) : ((const FScriptArray*)Array)->ArrayNum;
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	// An empty script array may have no allocation, in which case the result is null. The index is
	// not range-checked.
	uint8* Data = Property->NativeOps ? (uint8*)Property->NativeOps->GetData(Array) : (uint8*)((FScriptArray*)Array)->Data;
	return Data ? Data + (size_t)Index * (size_t)ElementSize : nullptr;
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	if (Property->NativeOps) { Property->NativeOps->SetNum(Array, NewNum); }
	else { ScriptStorage::Resize(*(FScriptArray*)Array, SingleElementOps(Property->Inner), NewNum); }
}

// Returns the index of the first added element, which is the old count.
int32 FScriptArrayHelper::AddValues(int32 Count)
{
	const int32 First = Num();
	Resize(First + Count);
	return First;
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	check(Index >= 0 && Index <= Num());
	if (Property->NativeOps) { Property->NativeOps->InsertDefaulted(Array, Index, Count); }
	else { ScriptStorage::Insert(*(FScriptArray*)Array, SingleElementOps(Property->Inner), Index, Count); }
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	check(Index >= 0 && Count >= 0 && Index + Count <= Num());
	if (Property->NativeOps) { Property->NativeOps->RemoveAt(Array, Index, Count); }
	else { ScriptStorage::Remove(*(FScriptArray*)Array, SingleElementOps(Property->Inner), Index, Count); }
}

// Grows only when needed, to exactly Index + 1 elements: Num 2 with Index 4 gives 5. The return
// says whether it grew.
bool FScriptArrayHelper::ExpandForIndex(int32 Index)
{
	if (Index < Num()) { return false; }
	Resize(Index + 1);
	return true;
}

// ---------------------------------------------------------------------------------------------
// Maps

IMPLEMENT_CONTAINER_FIELD(FMapProperty)

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptMap);
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

void FMapProperty::AddCppProperty(FProperty* Property)
{
	// The first property added becomes the key, and every later one replaces the value, so the key
	// must be added first.
	if (!KeyProp) { KeyProp = Property; }
	else
	{
		delete ValueProp;
		ValueProp = Property;
	}
}

void FMapProperty::LinkInternal()
{
	// Both inner properties must exist. The value is placed at the key's size rounded up to the
	// value's alignment. A 4-byte key and an 8-byte, 8-aligned value give ValueOffset 8, End 16,
	// PairAlignment 8 and PairSize 16.
	KeyProp->Link();
	ValueProp->Link();
	const int32 ValueAlignment = ValueProp->GetMinAlignment();
	MapLayout.PairAlignment = std::max(KeyProp->GetMinAlignment(), ValueAlignment);
	MapLayout.ValueOffset = (KeyProp->ElementSize + ValueAlignment - 1) / ValueAlignment * ValueAlignment;
	const int32 End = MapLayout.ValueOffset + ValueProp->ElementSize;
	MapLayout.PairSize = (End + MapLayout.PairAlignment - 1) / MapLayout.PairAlignment * MapLayout.PairAlignment;
	ElementSize = NativeOps ? NativeOps->Size : (int32)sizeof(FScriptMap);
}

int32 FMapProperty::GetMinAlignment() const
{
	return NativeOps ? NativeOps->Alignment : (int32)alignof(FScriptMap);
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		if (NativeOps) { NativeOps->Construct(Value); }
		else { new (Value) FScriptMap(); }
	}
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		// The script form frees its pair array with the pair ops, so keys and values are destroyed
		// first.
		if (NativeOps) { NativeOps->Destruct(Value); }
		else { ScriptStorage::Free(((FScriptMap*)Value)->Pairs, PairOps(this)); }
	}
}

void FMapProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		void* Target = (uint8*)Dest + Index * ElementSize;
		const void* Source = (const uint8*)Src + Index * ElementSize;
		if (NativeOps) { NativeOps->Copy(Target, Source); }
		else { ScriptStorage::Copy(((FScriptMap*)Target)->Pairs, ((const FScriptMap*)Source)->Pairs, PairOps(this)); }
	}
}

// The order of pairs does not matter. Equal counts, plus every key in A found in B with an
// identical value, make the maps equal. A null B equals only an empty A.
bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptMapHelper HelperA(this, A);
	if (!B) { return HelperA.Num() == 0; }
	FScriptMapHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) { return false; }
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		const uint8* OtherValue = HelperB.FindValueFromHash(HelperA.GetKeyPtr(Index));
		if (!OtherValue || !ValueProp->Identical(HelperA.GetValuePtr(Index), OtherValue, PortFlags)) { return false; }
	}
	return true;
}

void FMapProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptMapHelper Helper(this, PropertyValue);
	ValueStr.AppendChar('(');
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0) { ValueStr.AppendChar(','); }
		ValueStr.AppendChar('(');
		// Each pair is written as "(key, value)" inside the outer parentheses, for example "((1,
		// 2),(3, 4))".
		KeyProp->ExportTextItem(ValueStr, Helper.GetKeyPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(", ");
		ValueProp->ExportTextItem(ValueStr, Helper.GetValuePtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr.AppendChar(')');
	}
	ValueStr.AppendChar(')');
}

// The map is emptied first. Each entry must be "(key, value)", parsed into fresh scratch values
// that AddPair then copies. A repeated key overwrites the earlier value in script form. Any parse
// failure returns null with the pairs added so far still in place.
const TCHAR* FMapProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = PropertyText::Expect(Buffer, '(');
	if (!Cursor) { return nullptr; }
	FScriptMapHelper Helper(this, Data);
	Helper.EmptyValues();
	if (const TCHAR* Closed = PropertyText::Expect(Cursor, ')')) { return Closed; }
	for (;;)
	{
		PropertyText::FScratchValue Key(KeyProp);
		PropertyText::FScratchValue Value(ValueProp);
		Cursor = PropertyText::Expect(Cursor, '(');
		Cursor = Cursor ? PropertyText::ImportElement(KeyProp, Cursor, Key.Get(), PortFlags, OwnerObject, ErrorText) : nullptr;
		Cursor = Cursor ? PropertyText::Expect(Cursor, ',') : nullptr;
		Cursor = Cursor ? PropertyText::ImportElement(ValueProp, Cursor, Value.Get(), PortFlags, OwnerObject, ErrorText) : nullptr;
		Cursor = Cursor ? PropertyText::Expect(Cursor, ')') : nullptr;
		if (!Cursor) { return nullptr; }
		Helper.AddPair(Key.Get(), Value.Get());
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (*Cursor == ')') { return Cursor + 1; }
		if (*Cursor != ',') { return nullptr; }
		++Cursor;
	}
}

FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText) { *ExtendedTypeText = FString::Printf(TEXT("<%s, %s>"), *GetFullCPPType(KeyProp), *GetFullCPPType(ValueProp)); }
	return TEXT("TMap");
}

bool FMapProperty::SameType(const FProperty* Other) const
{
	const FMapProperty* OtherMap = (const FMapProperty*)Other;
	return FProperty::SameType(Other) && KeyProp->SameType(OtherMap->KeyProp) && ValueProp->SameType(OtherMap->ValueProp);
}

bool FMapProperty::ContainsObjectReference() const
{
	return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference();
}

void FMapProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	for (int32 ArrayIndex = 0; ArrayIndex < ArrayDim; ++ArrayIndex)
	{
		FScriptMapHelper Helper(this, (uint8*)Value + ArrayIndex * ElementSize);
		for (int32 Index = Helper.Num() - 1; Index >= 0; --Index)
		{
			// The walk runs backwards, so removing a pair never moves one not yet visited. Keys
			// are checked only when they can hold object references, and always on a copy. Values
			// are collected in place.
			if (KeyProp->ContainsObjectReference() && CollectOnCopy(KeyProp, Helper.GetKeyPtr(Index), Collector, ReferencingObject))
			{
				Helper.RemoveAt(Index);
				continue;
			}
			ValueProp->CollectReferences(Helper.GetValuePtr(Index), Collector, ReferencingObject);
		}
	}
}

void FMapProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	KeyProp->AddReferencedObjects(Collector);
	ValueProp->AddReferencedObjects(Collector);
}

FScriptMapHelper::FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
	: Property(InProperty), Map(const_cast<void*>(InMap))
{
}

int32 FScriptMapHelper::Num() const
{
	return Property->NativeOps ? Property->NativeOps->Num(Map) : ((const FScriptMap*)Map)->Pairs.ArrayNum;
}

uint8* FScriptMapHelper::GetKeyPtr(int32 Index)
{
	check(IsValidIndex(Index));
	if (Property->NativeOps) { return (uint8*)Property->NativeOps->GetKey(Map, Index); }
	// In script form a pair's key sits at the start of its slot, and the value sits at
	// ValueOffset.
	return ScriptStorage::Element(((FScriptMap*)Map)->Pairs, PairOps(Property), Index);
}

uint8* FScriptMapHelper::GetValuePtr(int32 Index)
{
	check(IsValidIndex(Index));
	if (Property->NativeOps) { return (uint8*)Property->NativeOps->GetValue(Map, Index); }
	return ScriptStorage::Element(((FScriptMap*)Map)->Pairs, PairOps(Property), Index) + Property->MapLayout.ValueOffset;
}

// Linear search by key identity; the first match wins. The const_cast is needed only because
// GetKeyPtr is non-const.
int32 FScriptMapHelper::FindMapIndexWithKey(const void* KeyPtr) const
{
	if (Property->NativeOps) { return Property->NativeOps->FindIndex(Map, KeyPtr); }
	FScriptMapHelper& Self = const_cast<FScriptMapHelper&>(*this);
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		if (Property->KeyProp->Identical(Self.GetKeyPtr(Index), KeyPtr)) { return Index; }
	}
	return INDEX_NONE;
}

uint8* FScriptMapHelper::FindValueFromHash(const void* KeyPtr)
{
	const int32 Index = FindMapIndexWithKey(KeyPtr);
	return Index == INDEX_NONE ? nullptr : GetValuePtr(Index);
}

// An existing key keeps its slot and gets the new value. A new key is appended: Resize initializes
// the pair, then the key and value are copied in. In both cases the pair's index is returned.
int32 FScriptMapHelper::AddPair(const void* KeyPtr, const void* ValuePtr)
{
	if (Property->NativeOps) { return Property->NativeOps->Add(Map, KeyPtr, ValuePtr); }
	int32 Index = FindMapIndexWithKey(KeyPtr);
	if (Index == INDEX_NONE)
	{
		FScriptArray& Pairs = ((FScriptMap*)Map)->Pairs;
		Index = Pairs.ArrayNum;
		ScriptStorage::Resize(Pairs, PairOps(Property), Index + 1);
		Property->KeyProp->CopySingleValue(GetKeyPtr(Index), KeyPtr);
	}
	Property->ValueProp->CopySingleValue(GetValuePtr(Index), ValuePtr);
	return Index;
}

void FScriptMapHelper::RemoveAt(int32 Index)
{
	check(IsValidIndex(Index));
	if (Property->NativeOps) { Property->NativeOps->RemoveAt(Map, Index); }
	else { ScriptStorage::Remove(((FScriptMap*)Map)->Pairs, PairOps(Property), Index, 1); }
}

bool FScriptMapHelper::RemovePair(const void* KeyPtr)
{
	const int32 Index = FindMapIndexWithKey(KeyPtr);
	if (Index == INDEX_NONE) { return false; }
	RemoveAt(Index);
	return true;
}

void FScriptMapHelper::EmptyValues()
{
	// The script form drops every pair but keeps its allocation, because ScriptStorage never
	// shrinks capacity.
	if (Property->NativeOps) { Property->NativeOps->Empty(Map); }
	else { ScriptStorage::Resize(((FScriptMap*)Map)->Pairs, PairOps(Property), 0); }
}

// ---------------------------------------------------------------------------------------------
// Sets

IMPLEMENT_CONTAINER_FIELD(FSetProperty)

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptSet);
}

// The set owns its element property, and a later AddCppProperty deletes the previous one.
FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

void FSetProperty::AddCppProperty(FProperty* Property)
{
	delete ElementProp;
	ElementProp = Property;
}

void FSetProperty::LinkInternal()
{
	ElementProp->Link();
	// The element property is linked first so its ElementSize is known before any element storage
	// is used.
	ElementSize = NativeOps ? NativeOps->Size : (int32)sizeof(FScriptSet);
}

int32 FSetProperty::GetMinAlignment() const
{
	return NativeOps ? NativeOps->Alignment : (int32)alignof(FScriptSet);
}

void FSetProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		if (NativeOps) { NativeOps->Construct(Value); }
		else { new (Value) FScriptSet(); }
	}
}

void FSetProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Value = (uint8*)Dest + Index * ElementSize;
		if (NativeOps) { NativeOps->Destruct(Value); }
		else { ScriptStorage::Free(((FScriptSet*)Value)->Elements, SingleElementOps(ElementProp)); }
	}
}

void FSetProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		void* Target = (uint8*)Dest + Index * ElementSize;
		const void* Source = (const uint8*)Src + Index * ElementSize;
		if (NativeOps) { NativeOps->Copy(Target, Source); }
		else { ScriptStorage::Copy(((FScriptSet*)Target)->Elements, ((const FScriptSet*)Source)->Elements, SingleElementOps(ElementProp)); }
	}
}

// Set equality ignores order: equal counts and every element of A present in B. A null B equals
// only an empty A.
bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptSetHelper HelperA(this, A);
	if (!B) { return HelperA.Num() == 0; }
	FScriptSetHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num()) { return false; }
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (HelperB.FindElementIndex(HelperA.GetElementPtr(Index)) == INDEX_NONE) { return false; }
	}
	return true;
}

void FSetProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptSetHelper Helper(this, PropertyValue);
	ValueStr.AppendChar('(');
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0) { ValueStr.AppendChar(','); }
		ElementProp->ExportTextItem(ValueStr, Helper.GetElementPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr.AppendChar(')');
}

const TCHAR* FSetProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = PropertyText::Expect(Buffer, '(');
	if (!Cursor) { return nullptr; }
	FScriptSetHelper Helper(this, Data);
	Helper.EmptyElements();
	if (const TCHAR* Closed = PropertyText::Expect(Cursor, ')')) { return Closed; }
	for (;;)
	{
		// Each element is parsed into a scratch value and copied into the set, so repeated
		// elements collapse into one.
		PropertyText::FScratchValue Element(ElementProp);
		Cursor = PropertyText::ImportElement(ElementProp, Cursor, Element.Get(), PortFlags, OwnerObject, ErrorText);
		if (!Cursor) { return nullptr; }
		Helper.AddElement(Element.Get());
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (*Cursor == ')') { return Cursor + 1; }
		if (*Cursor != ',') { return nullptr; }
		++Cursor;
	}
}

FString FSetProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText) { *ExtendedTypeText = FString::Printf(TEXT("<%s>"), *GetFullCPPType(ElementProp)); }
	return TEXT("TSet");
}

bool FSetProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ElementProp->SameType(((const FSetProperty*)Other)->ElementProp);
}

void FSetProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	for (int32 ArrayIndex = 0; ArrayIndex < ArrayDim; ++ArrayIndex)
	{
		FScriptSetHelper Helper(this, (uint8*)Value + ArrayIndex * ElementSize);
		// Runs backwards so removals do not shift unvisited elements. Every element is checked on
		// a copy and removed when the collector changed that copy.
		for (int32 Index = Helper.Num() - 1; Index >= 0; --Index)
		{
			if (CollectOnCopy(ElementProp, Helper.GetElementPtr(Index), Collector, ReferencingObject)) { Helper.RemoveAt(Index); }
		}
	}
}

void FSetProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	ElementProp->AddReferencedObjects(Collector);
}

FScriptSetHelper::FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
	: Property(InProperty), Set(const_cast<void*>(InSet))
{
}

int32 FScriptSetHelper::Num() const
{
	return Property->NativeOps ? Property->NativeOps->Num(Set) : ((const FScriptSet*)Set)->Elements.ArrayNum;
}

uint8* FScriptSetHelper::GetElementPtr(int32 Index)
{
	check(IsValidIndex(Index));
	if (Property->NativeOps) { return (uint8*)Property->NativeOps->GetElement(Set, Index); }
	return ScriptStorage::Element(((FScriptSet*)Set)->Elements, SingleElementOps(Property->ElementProp), Index);
}

int32 FScriptSetHelper::FindElementIndex(const void* ElementPtr) const
{
	// Linear search by element identity in script form; native sets answer through their own ops.
	if (Property->NativeOps) { return Property->NativeOps->FindIndex(Set, ElementPtr); }
	FScriptSetHelper& Self = const_cast<FScriptSetHelper&>(*this);
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		if (Property->ElementProp->Identical(Self.GetElementPtr(Index), ElementPtr)) { return Index; }
	}
	return INDEX_NONE;
}

// An element already present is not copied again; its existing index is returned.
int32 FScriptSetHelper::AddElement(const void* ElementPtr)
{
	if (Property->NativeOps) { return Property->NativeOps->Add(Set, ElementPtr); }
	int32 Index = FindElementIndex(ElementPtr);
	if (Index != INDEX_NONE) { return Index; }
	FScriptArray& Elements = ((FScriptSet*)Set)->Elements;
	Index = Elements.ArrayNum;
	ScriptStorage::Resize(Elements, SingleElementOps(Property->ElementProp), Index + 1);
	Property->ElementProp->CopySingleValue(GetElementPtr(Index), ElementPtr);
	return Index;
}

void FScriptSetHelper::RemoveAt(int32 Index)
{
	check(IsValidIndex(Index));
	if (Property->NativeOps) { Property->NativeOps->RemoveAt(Set, Index); }
	else { ScriptStorage::Remove(((FScriptSet*)Set)->Elements, SingleElementOps(Property->ElementProp), Index, 1); }
}

bool FScriptSetHelper::RemoveElement(const void* ElementPtr)
{
	const int32 Index = FindElementIndex(ElementPtr);
	if (Index == INDEX_NONE) { return false; }
	RemoveAt(Index);
	return true;
}

void FScriptSetHelper::EmptyElements()
{
	// The script form keeps its allocation when emptied.
	if (Property->NativeOps) { Property->NativeOps->Empty(Set); }
	else { ScriptStorage::Resize(((FScriptSet*)Set)->Elements, SingleElementOps(Property->ElementProp), 0); }
}
