// Finding (and changing) the soft object paths that the values of reflected properties hold.
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"

namespace
{
	// The struct is recognised by its name alone.
	bool IsSoftObjectPathStruct(const FStructProperty* Property)
	{
		return Property->Struct && Property->Struct->GetFName() == FName(TEXT("SoftObjectPath"));
	}

	// Whether a value of the property can hold a soft object path at all.
	bool CanHoldSoftObjectPaths(const FProperty* Property)
	{
		if (CastField<FSoftObjectProperty>(Property)) { return true; }
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			if (IsSoftObjectPathStruct(StructProperty)) { return true; }
			// A struct can hold paths when any of its members can, checked recursively through
			// nested structs and containers.
			for (TFieldIterator<FProperty> It(StructProperty->Struct); It; ++It)
			{
				if (CanHoldSoftObjectPaths(*It)) { return true; }
			}
			return false;
		}
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property)) { return CanHoldSoftObjectPaths(ArrayProperty->Inner); }
		if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property)) { return CanHoldSoftObjectPaths(SetProperty->ElementProp); }
		// A map qualifies when either its key or its value type can hold paths.
		if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property)) { return CanHoldSoftObjectPaths(MapProperty->KeyProp) || CanHoldSoftObjectPaths(MapProperty->ValueProp); }
		return false;
	}

	// A copy of one element of a hashed container, visited; bChanged tells whether Visit changed it.
	TArray<uint8> VisitedCopy(const FProperty* Property, const void* Value, TFunctionRef<void(FSoftObjectPath&)> Visit, bool& bChanged)
	{
		TArray<uint8> Copy;
		Copy.SetNumZeroed(Property->GetSize());
		// The zeroed block is initialised before the copy, so the copy is a constructed value the
		// caller must destroy.
		Property->InitializeValue(Copy.GetData());
		Property->CopyCompleteValue(Copy.GetData(), Value);
		VisitSoftObjectPaths(Property, Copy.GetData(), [&](FSoftObjectPath& Path)
		{
			const FSoftObjectPath Before = Path;
			Visit(Path);
			// bChanged is only ever set, so one changed element among many still marks the whole
			// container.
			bChanged |= Path != Before;
		});
		return Copy;
	}

	// Set elements are visited as copies and, when one changed, the set is filled anew.
	void VisitSetElements(const FSetProperty* SetProperty, void* Value, TFunctionRef<void(FSoftObjectPath&)> Visit)
	{
		FScriptSetHelper Helper(SetProperty, Value);
		const FProperty* Element = SetProperty->ElementProp;
		TArray<TArray<uint8>> Elements;
		bool bChanged = false;
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { Elements.Add(VisitedCopy(Element, Helper.GetElementPtr(Index), Visit, bChanged)); }
		if (bChanged)
		{
			// Elements are added afresh instead of being edited in place, so each one is placed by
			// the hash of its new value.
			Helper.EmptyElements();
			for (const TArray<uint8>& Copy : Elements) { Helper.AddElement(Copy.GetData()); }
		}
		// The copies are destroyed whether or not the set was refilled.
		for (TArray<uint8>& Copy : Elements) { Element->DestroyValue(Copy.GetData()); }
	}

	// Map values are visited in place; keys as copies, and when one changed the map is filled anew.
	void VisitMapPairs(const FMapProperty* MapProperty, void* Value, TFunctionRef<void(FSoftObjectPath&)> Visit)
	{
		FScriptMapHelper Helper(MapProperty, Value);
		// Values are visited in place first, so the value copies taken below already carry their
		// changes, and Ignore keeps them from being visited twice.
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { VisitSoftObjectPaths(MapProperty->ValueProp, Helper.GetValuePtr(Index), Visit); }
		// When keys cannot hold paths, no copies are made at all.
		if (!CanHoldSoftObjectPaths(MapProperty->KeyProp)) { return; }
		TArray<TArray<uint8>> Keys;
		TArray<TArray<uint8>> Values;
		bool bChanged = false;
		const auto Ignore = [](FSoftObjectPath&) {};
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			Keys.Add(VisitedCopy(MapProperty->KeyProp, Helper.GetKeyPtr(Index), Visit, bChanged));
			bool bValueChanged = false;
			Values.Add(VisitedCopy(MapProperty->ValueProp, Helper.GetValuePtr(Index), Ignore, bValueChanged));
		}
		if (bChanged)
		{
			Helper.EmptyValues();
			// Keys[i] is paired again with Values[i], both taken at the same index, so each key
			// keeps its own value.
			for (int32 Index = 0; Index < Keys.Num(); ++Index) { Helper.AddPair(Keys[Index].GetData(), Values[Index].GetData()); }
		}
		for (TArray<uint8>& Copy : Keys) { MapProperty->KeyProp->DestroyValue(Copy.GetData()); }
		for (TArray<uint8>& Copy : Values) { MapProperty->ValueProp->DestroyValue(Copy.GetData()); }
	}
}

void VisitSoftObjectPaths(const FProperty* Property, void* Value, TFunctionRef<void(FSoftObjectPath&)> Visit)
{
	// Types that cannot hold paths are left at once, so their containers are never walked.
	if (!CanHoldSoftObjectPaths(Property)) { return; }
	if (CastField<FSoftObjectProperty>(Property))
	{
		FSoftObjectPtr& Pointer = *(FSoftObjectPtr*)Value;
		FSoftObjectPath Path = Pointer.ToSoftObjectPath();
		Visit(Path);
		// The pointer is reassigned only when Visit changed the path, so an untouched pointer
		// stays as it was.
		if (Path != Pointer.ToSoftObjectPath()) { Pointer = Path; }
	}
	else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		if (IsSoftObjectPathStruct(StructProperty))
		{
			Visit(*(FSoftObjectPath*)Value);
			return;
		}
		for (TFieldIterator<FProperty> It(StructProperty->Struct); It; ++It)
		{
			// Each element of a fixed-size member array is visited; an ArrayDim of 3 visits
			// indices 0 to 2.
			for (int32 Index = 0; Index < It->ArrayDim; ++Index) { VisitSoftObjectPaths(*It, It->ContainerPtrToValuePtr<void>(Value, Index), Visit); }
		}
	}
	else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		FScriptArrayHelper Helper(ArrayProperty, Value);
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { VisitSoftObjectPaths(ArrayProperty->Inner, Helper.GetRawPtr(Index), Visit); }
	}
	else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
	{
		VisitSetElements(SetProperty, Value, Visit);
	}
	else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
	{
		VisitMapPairs(MapProperty, Value, Visit);
	}
}

void VisitSoftObjectPaths(UObject* Object, TFunctionRef<void(FSoftObjectPath&)> Visit)
{
	// A null object has nothing to visit.
	if (!Object) { return; }
	for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
	{
		for (int32 Index = 0; Index < It->ArrayDim; ++Index) { VisitSoftObjectPaths(*It, It->ContainerPtrToValuePtr<void>(Object, Index), Visit); }
	}
}
