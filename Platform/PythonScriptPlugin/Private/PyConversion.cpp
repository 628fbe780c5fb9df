/*
 * PyToPropertyComplete and PropertyCompleteToPy take a whole property, splitting a fixed-size
 * array into elements that PyToPropertyValue or PropertyValueToPy convert by the property's class.
 * Array, set and map helpers call back into these two for their inner properties, so nested
 * containers convert recursively. A chain of FPyConversionContext follows that recursion so that a
 * message can name the item that failed. Failure returns false or null with the Python error set,
 * and callers pass it up unchanged.
 */
#include "PyCore.h"
#include "PyNaming.h"
#include "UObject/UnrealType.h"
#include <new>

// Conversions between Python values and the values of reflected properties. Every Python value
// is checked against the property's kind before a byte is written: a wrong type is a TypeError,
// a number out of the property's range an OverflowError, a destroyed object a RuntimeError.

FPyConversionContext FPyConversionContext::Item(Py_ssize_t InIndex) const
{
	// The child points at this context instead of copying it, so it must not outlive it; the
	// children made here are temporaries or locals inside the parent's call.
	FPyConversionContext Result;
	Result.Container = this;
	Result.Index = InIndex;
	return Result;
}

// A non-null Element makes Describe print that word in place of an index.
FPyConversionContext FPyConversionContext::Part(const char* InElement) const
{
	FPyConversionContext Result;
	Result.Container = this;
	Result.Element = InElement;
	return Result;
}

// Builds the path from the root outwards: a root with Owner Actor, Kind property and Name Tags
// reads "Actor: property 'Tags'", its Item(2) "Actor: property 'Tags' item 2", and that item's
// Part("key") "Actor: property 'Tags' item 2 key".
FString FPyConversionContext::Describe() const
{
	if (Container)
	{
		return Element ? FString::Printf(TEXT("%s %s"), *Container->Describe(), Element)
			: FString::Printf(TEXT("%s item %d"), *Container->Describe(), (int32)Index);
	}
	return FString::Printf(TEXT("%s: %s '%s'"), Owner, Kind, Name);
}

// Drops a module prefix, e.g. "pkg.Vector" becomes "Vector"; a name without a dot is returned
// whole.
const char* PyTypeNameOf(PyObject* Value)
{
	const char* Name = Py_TYPE(Value)->tp_name;
	const char* Dot = strrchr(Name, '.');
	return Dot ? Dot + 1 : Name;
}

// A class passed in place of an instance is named "class X" instead of by its metatype, e.g. the
// class int reads "class int", not "type". Returns false so that callers can return the call
// directly.
bool SetConversionTypeError(const FPyConversionContext& Context, const FString& Expected, PyObject* Value)
{
	FString Actual = PyTypeNameOf(Value);
	if (PyType_Check(Value))
	{
		const char* TypeName = ((PyTypeObject*)Value)->tp_name;
		const char* Dot = strrchr(TypeName, '.');
		Actual = FString::Printf(TEXT("class %s"), Dot ? Dot + 1 : TypeName);
	}
	PyErr_Format(PyExc_TypeError, "%s must be %s, not %s", *Context.Describe(), *Expected, *Actual);
	return false;
}

namespace
{
	// A value of a property's type outside any container, destroyed with the scope.
	class FPyScratchValue
	{
	public:
		// Aligned to 16 bytes and initialized at once, so Get always points at a live value of the
		// property's type.
		explicit FPyScratchValue(const FProperty* InProperty) : Property(InProperty)
		{
			Memory = ::operator new((size_t)Property->GetSize(), std::align_val_t(16));
			Property->InitializeValue(Memory);
		}
		~FPyScratchValue()
		{
			Property->DestroyValue(Memory);
			::operator delete(Memory, std::align_val_t(16));
		}
		FPyScratchValue(const FPyScratchValue&) = delete;
		FPyScratchValue& operator=(const FPyScratchValue&) = delete;

		void* Get() const { return Memory; }
		// Destroying and re-initializing gives each converted item a fresh default, so nothing of
		// the previous item carries over.
		void Reset() const
		{
			Property->DestroyValue(Memory);
			Property->InitializeValue(Memory);
		}

	private:
		const FProperty* Property;
		void* Memory;
	};

	FString NameOfStruct(const UStruct* Struct) { return Struct ? Struct->GetName() : FString(TEXT("None")); }

	// If repr itself fails, its error is cleared and "?" is shown. PyErr_Clear also drops any
	// error left by a failed number reading, so only the OverflowError remains; ValueText points
	// into Text, which lives to the end.
	bool SetOverflowError(const FPyConversionContext& Context, const FProperty* Property, PyObject* Value)
	{
		FPyRef Text(PyObject_Repr(Value));
		const char* ValueText = Text ? PyUnicode_AsUTF8(Text.Get()) : nullptr;
		PyErr_Clear();
		PyErr_Format(PyExc_OverflowError, "%s is out of range for %s (got %s)", *Context.Describe(), *DescribePropertyType(Property),
			ValueText ? ValueText : "?");
		return false;
	}

	// Described names the property in messages, which for an enum is the enum rather than its
	// storage. PyLong_Check admits bool, so True converts as 1.
	bool PyToInteger(const FNumericProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context, const FProperty* Described)
	{
		if (!PyLong_Check(Value)) { return SetConversionTypeError(Context, TEXT("int"), Value); }
		int Overflow = 0;
		const long long Signed = PyLong_AsLongLongAndOverflow(Value, &Overflow);
		// The value fits a signed 64-bit integer and is checked against the property's own range,
		// e.g. 300 into a uint8 property raises OverflowError.
		if (Overflow == 0)
		{
			if (Signed == -1 && PyErr_Occurred()) { return false; }
			if (!Property->CanHoldSignedValue((int64)Signed)) { return SetOverflowError(Context, Described, Value); }
			Property->SetIntPropertyValue(Dest, (int64)Signed);
			return true;
		}
		// Above the signed 64-bit range only an unsigned reading can hold it: 2**64 - 1 fits a
		// uint64 property, while 2**64 fails the reading and that error is replaced. A value below
		// the signed range goes straight to the OverflowError.
		if (Overflow > 0)
		{
			const unsigned long long Unsigned = PyLong_AsUnsignedLongLong(Value);
			if (!PyErr_Occurred() && Property->CanHoldUnsignedValue((uint64)Unsigned))
			{
				Property->SetIntPropertyValue(Dest, (uint64)Unsigned);
				return true;
			}
			PyErr_Clear();
		}
		return SetOverflowError(Context, Described, Value);
	}

	bool PyToFloatingPoint(const FNumericProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		// Ints are taken as floats. PyFloat_AsDouble fails only for an int too large for a double,
		// such as 10**400; -1.0 alone is a valid result, hence the error check.
		if (!PyFloat_Check(Value) && !PyLong_Check(Value)) { return SetConversionTypeError(Context, TEXT("float"), Value); }
		const double Number = PyFloat_AsDouble(Value);
		if (Number == -1.0 && PyErr_Occurred()) { return SetOverflowError(Context, Property, Value); }
		Property->SetFloatingPointPropertyValue(Dest, Number);
		return true;
	}

	// An enum value: a member of the enum's Python type, or an int that the storage can hold.
	bool PyToEnumValue(UEnum* Enum, const FNumericProperty* Storage, PyObject* Value, void* Dest, const FPyConversionContext& Context, const FProperty* Described)
	{
		UEnum* ValueEnum = GetEnumOfPyType((PyObject*)Py_TYPE(Value));
		// A member of another enum's Python type is refused, and so is anything not an int; a
		// plain int or a member of this enum goes on to the storage's range check.
		if ((ValueEnum && ValueEnum != Enum) || !PyLong_Check(Value)) { return SetConversionTypeError(Context, PythonizeEnumName(Enum), Value); }
		return PyToInteger(Storage, Value, Dest, Context, Described);
	}

	bool PyToString(PyObject* Value, FString& Out, const FPyConversionContext& Context)
	{
		if (!PyUnicode_Check(Value)) { return SetConversionTypeError(Context, TEXT("str"), Value); }
		Py_ssize_t Size = 0;
		// Fails with Python's error when the text cannot be encoded, e.g. a string holding a lone
		// surrogate; Size counts UTF-8 bytes, not characters.
		const char* Chars = PyUnicode_AsUTF8AndSize(Value, &Size);
		if (!Chars) { return false; }
		Out = FString((int32)Size, Chars);
		return true;
	}

	bool PyToObject(const FObjectPropertyBase* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		UObject* Object = nullptr;
		// None stores a null object, which still has to pass AllowObjectValue below.
		if (Value == Py_None) {}
		else if (IsObjectWrapper(Value))
		{
			Object = GetWrappedObject(Value, &Context);
			if (!Object) { return false; }
		}
		else if (UClass* Class = PyType_Check(Value) ? GetClassOfPyType((PyTypeObject*)Value) : nullptr)
		{
			// A Python class mapped to a UClass stores the UClass itself as the object, which is
			// how class properties take a value.
			Object = (UObject*)Class;
		}
		else
		{
			return SetConversionTypeError(Context, DescribeExpectedPyType(Property), Value);
		}
		// The property decides whether the object fits, e.g. a class of the wrong base for a class
		// property; a refusal is reported as a TypeError.
		if (!Property->AllowObjectValue(Object)) { return SetConversionTypeError(Context, DescribeExpectedPyType(Property), Value); }
		Property->SetObjectPropertyValue(Dest, Object);
		return true;
	}

	bool PyToStruct(const FStructProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		const FPyStructWrapper* Wrapper = IsStructWrapper(Value) ? (const FPyStructWrapper*)Value : nullptr;
		// The wrapper's struct must be the property's struct or derive from it; a parent or
		// unrelated struct is refused.
		if (!Wrapper || !Wrapper->Struct || !Wrapper->Struct->IsChildOf(Property->Struct)) { return SetConversionTypeError(Context, NameOfStruct(Property->Struct), Value); }
		Property->Struct->CopyScriptStruct(Dest, Wrapper->Data);
		return true;
	}

	// A snapshot of a sequence's items, so that Python code run by a conversion cannot change
	// the sequence under the loop.
	FPyRef SnapshotItems(PyObject* Value) { return FPyRef(PySequence_Tuple(Value)); }

	// A byte array (not of an enum) takes the bytes of bytes, bytearray and other buffer objects
	// in one copy, as pictures and files are handed over.
	bool IsPlainByteArray(const FArrayProperty* Property)
	{
		const FByteProperty* Inner = CastField<FByteProperty>(Property->Inner);
		return Inner && !Inner->GetIntPropertyEnum();
	}

	bool PyBufferToByteArray(const FArrayProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		Py_buffer View;
		// A non-zero result leaves Python's error, e.g. for an exporter that cannot give one
		// contiguous block as PyBUF_SIMPLE asks.
		if (PyObject_GetBuffer(Value, &View, PyBUF_SIMPLE) != 0) { return false; }
		const bool bFits = View.len <= (Py_ssize_t)MAX_int32;
		if (bFits)
		{
			// The room is made first so that a large array is backed by huge pages as it is copied.
			TArray<uint8>& Array = *static_cast<TArray<uint8>*>(Dest);
			Array.Reset();
			Array.Reserve((int32)View.len);
			const uint8* Bytes = static_cast<const uint8*>(View.buf);
			Array.GetStorage().assign(Bytes, Bytes + View.len);
		}
		// The view is released on both paths before any error is raised; on overflow the array is
		// left as it was.
		PyBuffer_Release(&View);
		if (!bFits) { PyErr_Format(PyExc_OverflowError, "%s holds more bytes than an array can", *Context.Describe()); }
		return bFits;
	}

	// Reads plain Python integers within the 32-bit range into Dest, from the first item until one
	// is anything else; returns how many were read. Long lists of them (heightmaps, indices) skip the
	// general conversion this way, and reading them runs no Python code.
	Py_ssize_t ReadPlainInts(PyObject* const* Items, Py_ssize_t Count, int32* Dest)
	{
		for (Py_ssize_t Index = 0; Index < Count; ++Index)
		{
			PyObject* Item = Items[Index];
			// CheckExact refuses bool and int subclasses such as enum members, so they end the run
			// and take the general conversion; e.g. [1, 2, True, 4] reads 2 items.
			if (!PyLong_CheckExact(Item)) { return Index; }
			int Overflow = 0;
			const long long Number = PyLong_AsLongLongAndOverflow(Item, &Overflow);
			// A value outside int32, e.g. 2**31, ends the run too, and the general conversion then
			// raises the OverflowError with the item's context.
			if (Overflow != 0 || Number < MIN_int32 || Number > MAX_int32) { return Index; }
			Dest[Index] = (int32)Number;
		}
		return Count;
	}

	// The items of a list of plain integers go straight into an array of 32-bit integers, without a
	// snapshot: nothing read here can change the list. Returns how many leading items were read.
	Py_ssize_t ReadPlainIntList(PyObject* List, FScriptArrayHelper& Helper)
	{
		const Py_ssize_t Count = PyList_GET_SIZE(List);
		// The array is sized to the whole list first; items after the run keep their default until
		// the general loop fills them.
		Helper.EmptyAndAddValues((int32)Count);
		return Count ? ReadPlainInts(PySequence_Fast_ITEMS(List), Count, (int32*)Helper.GetRawPtr()) : 0;
	}

	bool PyToArray(const FArrayProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		if (IsPlainByteArray(Property) && PyObject_CheckBuffer(Value)) { return PyBufferToByteArray(Property, Value, Dest, Context); }
		// Any sequence converts, as in the editor: a string hands over its characters one by one.
		if (!PySequence_Check(Value)) { return SetConversionTypeError(Context, TEXT("list"), Value); }
		FScriptArrayHelper Helper(Property, Dest);
		// Plain Python integers into 32-bit integers skip the general conversion; anything else, or a
		// value out of range, takes it and its errors.
		const bool bInts = CastField<FIntProperty>(Property->Inner) != nullptr;
		// Only an exact list is read in place; a tuple or other sequence of ints is snapshotted
		// first and read by ReadPlainInts in the loop.
		const bool bIntList = bInts && PyList_CheckExact(Value);
		Py_ssize_t Index = 0;
		if (bIntList)
		{
			Index = ReadPlainIntList(Value, Helper);
			if (Index == PyList_GET_SIZE(Value)) { return true; }
		}
		FPyRef Items = SnapshotItems(Value);
		if (!Items) { return false; }
		const Py_ssize_t Count = PyTuple_GET_SIZE(Items.Get());
		// A list read in part is unchanged since, so the array already fits it.
		if (!bIntList) { Helper.EmptyAndAddValues((int32)Count); }
		PyObject* const* ItemPointers = PySequence_Fast_ITEMS(Items.Get());
		// For int arrays the loop alternates a run of plain ints with one general conversion. E.g.
		// [1, 2, X, 4, 5] with X an int subclass: the list read stops at 2, the loop converts X,
		// then reads 4 and 5 and ends at 5. The break keeps the general step from reading past the
		// end.
		while (Index < Count)
		{
			if (bInts) { Index += ReadPlainInts(ItemPointers + Index, Count - Index, (int32*)Helper.GetRawPtr((int32)Index)); }
			if (Index == Count) { break; }
			// On failure the array keeps the items converted so far, with defaults after them.
			if (!PyToPropertyValue(Property->Inner, ItemPointers[Index], Helper.GetRawPtr((int32)Index), Context.Item(Index))) { return false; }
			++Index;
		}
		return true;
	}

	bool PyToSet(const FSetProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		// Only sets, frozensets, lists and tuples convert; any other iterable is a TypeError.
		if (!PyAnySet_Check(Value) && !PyList_Check(Value) && !PyTuple_Check(Value)) { return SetConversionTypeError(Context, TEXT("set"), Value); }
		FPyRef Items = SnapshotItems(Value);
		if (!Items) { return false; }
		FScriptSetHelper Helper(Property, Dest);
		// The set is emptied before any item converts, so a failure leaves it holding the items
		// added so far.
		Helper.EmptyElements();
		FPyScratchValue Element(Property->ElementProp);
		for (Py_ssize_t Index = 0; Index < PyTuple_GET_SIZE(Items.Get()); ++Index)
		{
			Element.Reset();
			if (!PyToPropertyValue(Property->ElementProp, PyTuple_GET_ITEM(Items.Get(), Index), Element.Get(), Context.Item(Index))) { return false; }
			Helper.AddElement(Element.Get());
		}
		return true;
	}

	bool PyToMap(const FMapProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
	{
		if (!PyDict_Check(Value)) { return SetConversionTypeError(Context, TEXT("dict"), Value); }
		// PyDict_Items gives a new list of (key, value) tuples, a snapshot the loop reads.
		FPyRef Items(PyDict_Items(Value));
		if (!Items) { return false; }
		FScriptMapHelper Helper(Property, Dest);
		Helper.EmptyValues();
		FPyScratchValue Key(Property->KeyProp);
		FPyScratchValue Mapped(Property->ValueProp);
		for (Py_ssize_t Index = 0; Index < PyList_GET_SIZE(Items.Get()); ++Index)
		{
			PyObject* Pair = PyList_GET_ITEM(Items.Get(), Index);
			const FPyConversionContext KeyContext = Context.Part("key");
			const FPyConversionContext ValueContext = Context.Part("value");
			Key.Reset();
			Mapped.Reset();
			if (!PyToPropertyValue(Property->KeyProp, PyTuple_GET_ITEM(Pair, 0), Key.Get(), KeyContext)) { return false; }
			if (!PyToPropertyValue(Property->ValueProp, PyTuple_GET_ITEM(Pair, 1), Mapped.Get(), ValueContext)) { return false; }
			Helper.AddPair(Key.Get(), Mapped.Get());
		}
		return true;
	}

	bool SetUnsupportedError(const FProperty* Property)
	{
		PyErr_Format(PyExc_TypeError, "values of type %s are not supported in Python", *GetFullCPPType(Property));
		return false;
	}

	PyObject* StringToPy(const FString& Text) { return PyUnicode_DecodeUTF8(*Text, Text.Len(), "replace"); }

	PyObject* NumericToPy(const FNumericProperty* Property, const void* Src)
	{
		// The enum test comes first, so an enum-backed byte becomes an enum member. A uint64 is
		// read unsigned so values above the int64 range keep their value, and every other integer
		// fits the signed reading.
		if (UEnum* Enum = Property->GetIntPropertyEnum()) { return EnumValueToPy(Enum, Property->GetSignedIntPropertyValue(Src)); }
		if (Property->IsFloatingPoint()) { return PyFloat_FromDouble(Property->GetFloatingPointPropertyValue(Src)); }
		if (CastField<FUInt64Property>(Property)) { return PyLong_FromUnsignedLongLong(Property->GetUnsignedIntPropertyValue(Src)); }
		return PyLong_FromLongLong(Property->GetSignedIntPropertyValue(Src));
	}

	PyObject* ArrayToPy(const FArrayProperty* Property, const void* Src)
	{
		FScriptArrayHelper Helper(Property, Src);
		FPyRef List(PyList_New(Helper.Num()));
		if (!List) { return nullptr; }
		// 32-bit integers go straight to Python integers, read from the array's memory.
		const int32* Ints = CastField<FIntProperty>(Property->Inner) ? (const int32*)Helper.GetRawPtr() : nullptr;
		const int32 Count = Helper.Num();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			PyObject* Item = Ints ? PyLong_FromLong(Ints[Index]) : PropertyValueToPy(Property->Inner, Helper.GetRawPtr(Index));
			if (!Item) { return nullptr; }
			PyList_SET_ITEM(List.Get(), Index, Item);
		}
		return List.Release();
	}

	PyObject* SetToPy(const FSetProperty* Property, const void* Src)
	{
		FScriptSetHelper Helper(Property, Src);
		FPyRef Set(PySet_New(nullptr));
		if (!Set) { return nullptr; }
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			FPyRef Item(PropertyValueToPy(Property->ElementProp, Helper.GetElementPtr(Index)));
			// PySet_Add keeps its own reference, so Item's is dropped at the end of the step; an
			// unhashable item makes PySet_Add fail and the whole conversion return null.
			if (!Item || PySet_Add(Set.Get(), Item.Get()) < 0) { return nullptr; }
		}
		return Set.Release();
	}

	PyObject* MapToPy(const FMapProperty* Property, const void* Src)
	{
		FScriptMapHelper Helper(Property, Src);
		FPyRef Dict(PyDict_New());
		if (!Dict) { return nullptr; }
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			FPyRef Key(PropertyValueToPy(Property->KeyProp, Helper.GetKeyPtr(Index)));
			// The value is made only when the key was, and PyDict_SetItem, like PySet_Add, takes
			// over neither reference.
			FPyRef Value(Key ? PropertyValueToPy(Property->ValueProp, Helper.GetValuePtr(Index)) : nullptr);
			if (!Value || PyDict_SetItem(Dict.Get(), Key.Get(), Value.Get()) < 0) { return nullptr; }
		}
		return Dict.Release();
	}
}

bool PyToPropertyValue(const FProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
{
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
	{
		// Any int converts by its truth, so True, 1 and 2 all store true; floats and strings are a
		// TypeError.
		if (!PyLong_Check(Value)) { return SetConversionTypeError(Context, TEXT("bool"), Value); }
		Bool->SetPropertyValue(Dest, PyObject_IsTrue(Value) == 1);
		return true;
	}
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		// An integer property tied to an enum, such as an enum-backed byte, converts as that enum.
		if (UEnum* Enum = Numeric->GetIntPropertyEnum()) { return PyToEnumValue(Enum, Numeric, Value, Dest, Context, Property); }
		return Numeric->IsFloatingPoint() ? PyToFloatingPoint(Numeric, Value, Dest, Context) : PyToInteger(Numeric, Value, Dest, Context, Property);
	}
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		return PyToEnumValue(EnumProperty->GetEnum(), EnumProperty->GetUnderlyingProperty(), Value, Dest, Context, Property);
	}
	if (CastField<FStrProperty>(Property)) { return PyToString(Value, *(FString*)Dest, Context); }
	if (CastField<FNameProperty>(Property))
	{
		FString Text;
		if (!PyToString(Value, Text, Context)) { return false; }
		*(FName*)Dest = FName(Text);
		return true;
	}
	if (CastField<FTextProperty>(Property))
	{
		FString Text;
		if (!PyToString(Value, Text, Context)) { return false; }
		*(FText*)Dest = FText::FromString(Text);
		return true;
	}
	if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) { return PyToObject(Object, Value, Dest, Context); }
	if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) { return PyToStruct(Struct, Value, Dest, Context); }
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) { return PyToArray(Array, Value, Dest, Context); }
	if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { return PyToSet(Set, Value, Dest, Context); }
	if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { return PyToMap(Map, Value, Dest, Context); }
	return SetUnsupportedError(Property);
}

bool PyToPropertyComplete(const FProperty* Property, PyObject* Value, void* Dest, const FPyConversionContext& Context)
{
	// A fixed-size C array (ArrayDim above 1) needs a list or tuple of exactly ArrayDim items;
	// element N sits N * ElementSize bytes in, e.g. offsets 0, 4 and 8 for three int32.
	if (Property->ArrayDim == 1) { return PyToPropertyValue(Property, Value, Dest, Context); }
	if ((!PyList_Check(Value) && !PyTuple_Check(Value)) || PySequence_Size(Value) != Property->ArrayDim)
	{
		return SetConversionTypeError(Context, FString::Printf(TEXT("a list of %d items"), Property->ArrayDim), Value);
	}
	FPyRef Items = SnapshotItems(Value);
	if (!Items) { return false; }
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		void* Element = (uint8*)Dest + Index * Property->ElementSize;
		// Each element converts with the same property, as PyToPropertyValue handles one element
		// of it.
		if (!PyToPropertyValue(Property, PyTuple_GET_ITEM(Items.Get(), Index), Element, Context.Item(Index))) { return false; }
	}
	return true;
}

PyObject* PropertyValueToPy(const FProperty* Property, const void* Src)
{
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) { return PyBool_FromLong(Bool->GetPropertyValue(Src)); }
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) { return NumericToPy(Numeric, Src); }
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		return EnumValueToPy(EnumProperty->GetEnum(), EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Src));
	}
	if (CastField<FStrProperty>(Property)) { return StringToPy(*(const FString*)Src); }
	if (CastField<FNameProperty>(Property)) { return StringToPy(((const FName*)Src)->ToString()); }
	if (CastField<FTextProperty>(Property)) { return StringToPy(((const FText*)Src)->ToString()); }
	if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) { return WrapObject(Object->GetObjectPropertyValue(Src)); }
	if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) { return WrapStructCopy(Struct->Struct, Src); }
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) { return ArrayToPy(Array, Src); }
	if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { return SetToPy(Set, Src); }
	if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { return MapToPy(Map, Src); }
	SetUnsupportedError(Property);
	return nullptr;
}

PyObject* PropertyCompleteToPy(const FProperty* Property, const void* Src)
{
	// A fixed-size array becomes a list of ArrayDim items; a single value is returned as is.
	if (Property->ArrayDim == 1) { return PropertyValueToPy(Property, Src); }
	FPyRef List(PyList_New(Property->ArrayDim));
	if (!List) { return nullptr; }
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		PyObject* Item = PropertyValueToPy(Property, (const uint8*)Src + Index * Property->ElementSize);
		if (!Item) { return nullptr; }
		PyList_SET_ITEM(List.Get(), Index, Item);
	}
	return List.Release();
}

// Used in overflow messages, e.g. "uint8" for a byte or "Map[str, int32]" for a map of names to
// int32.
FString DescribePropertyType(const FProperty* Property)
{
	if (CastField<FBoolProperty>(Property)) { return TEXT("bool"); }
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		if (UEnum* Enum = Numeric->GetIntPropertyEnum()) { return PythonizeEnumName(Enum); }
		return Property->GetCPPType();
	}
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property)) { return PythonizeEnumName(EnumProperty->GetEnum()); }
	if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property)) { return TEXT("str"); }
	// Tested before object properties, since a class property is also one.
	if (const FClassProperty* Class = CastField<FClassProperty>(Property)) { return FString::Printf(TEXT("type(%s)"), *NameOfStruct(Class->MetaClass)); }
	if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) { return NameOfStruct(Object->PropertyClass); }
	if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) { return NameOfStruct(Struct->Struct); }
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) { return FString::Printf(TEXT("Array[%s]"), *DescribePropertyType(Array->Inner)); }
	if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { return FString::Printf(TEXT("Set[%s]"), *DescribePropertyType(Set->ElementProp)); }
	if (const FMapProperty* Map = CastField<FMapProperty>(Property))
	{
		return FString::Printf(TEXT("Map[%s, %s]"), *DescribePropertyType(Map->KeyProp), *DescribePropertyType(Map->ValueProp));
	}
	return Property->GetCPPType();
}

// Names what a TypeError expects: Python terms for numbers and containers, a base class for class
// properties, and DescribePropertyType for the rest, e.g. the class name for an object property.
FString DescribeExpectedPyType(const FProperty* Property)
{
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		if (UEnum* Enum = Numeric->GetIntPropertyEnum()) { return PythonizeEnumName(Enum); }
		return Numeric->IsFloatingPoint() ? TEXT("float") : TEXT("int");
	}
	if (const FClassProperty* Class = CastField<FClassProperty>(Property))
	{
		return FString::Printf(TEXT("a class derived from %s"), *NameOfStruct(Class->MetaClass));
	}
	if (CastField<FArrayProperty>(Property)) { return TEXT("list"); }
	if (CastField<FSetProperty>(Property)) { return TEXT("set"); }
	if (CastField<FMapProperty>(Property)) { return TEXT("dict"); }
	return DescribePropertyType(Property);
}
