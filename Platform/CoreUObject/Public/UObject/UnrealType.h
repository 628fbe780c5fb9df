/*
 * Describes the reflected members of structs, classes and function parameter blocks as property
 * objects that find, build, copy, compare, hash and convert to and from text the values they
 * describe, given only raw memory addresses. FProperty fixes where a value lives: a byte offset
 * into its container and ArrayDim elements of ElementSize bytes. Each value kind implements the
 * abstract operations and overrides the protected hooks for construction, destruction, copying,
 * hashing and text import; TProperty supplies typed versions of those hooks for any C++ type with
 * ordinary constructors and assignment. Container properties keep their inner properties, and the
 * helper classes reach container elements either through native ops tables or through generic
 * storage. TFieldIterator and TFieldRange walk a struct's fields and then its super structs'.
 */
#pragma once
// Properties: the reflected members of structs, classes and functions, one class per value kind,
// with typed access, generic construction and copies, text export and import, and the helpers
// that reach the elements of arrays, maps and sets generically.
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/ScriptDelegates.h"

class FOutputDevice;
class FReferenceCollector;

// The base of every property kind. It holds where a value sits in its container, the property
// flags, and the abstract operations (type name, equality, text export and import) that every kind
// must provide.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// The number of elements of a fixed C array member, and 1 for a plain member.
	// ContainerPtrToValuePtr checks each index against it.
	int32 ArrayDim = 1;
	// The size in bytes of one element. TProperty sets it to sizeof the C++ type when it is
	// constructed.
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	// The byte distance from the start of the container (struct value, object or parameter block)
	// to element 0.
	int32 Offset_Internal = 0;
	// The next property of the owner's walk (own properties, then the super struct's).
	FProperty* PropertyLinkNext = nullptr;

	// All three getters return the same stored offset; only their names differ, to show which kind
	// of caller reads it.
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	int32 GetOffset_ForGC() const { return Offset_Internal; }
	// Stores the offset unchecked, so the caller must keep it inside the container and suitably
	// aligned for GetMinAlignment.
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	// The bytes of all elements together. For example, ArrayDim 3 and ElementSize 8 give 24.
	int32 GetSize() const { return ArrayDim * ElementSize; }
	// The base asks for no alignment. Typed kinds return alignof their C++ type, and bools return
	// their field size.
	virtual int32 GetMinAlignment() const { return 1; }
	// Sets the element size of a property made at run time (and of its inner properties).
	int32 Link();

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	// ORs the given bits into the existing flags, so bits already set stay set; it never replaces
	// the whole set.
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	// Clears only the given bits and leaves every other flag as it was.
	void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }
	FString GetNameCPP() const { return GetName(); }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	// The base compares only the property classes. The struct, object, enum and container kinds
	// override it so that their inner types take part in the comparison.
	virtual bool SameType(const FProperty* Other) const { return Other && GetClass() == Other->GetClass(); }

	// The address is the container plus Offset_Internal plus ElementSize times the index. For
	// example, offset 16, ElementSize 4 and index 2 give the container plus 24. With ArrayDim 1
	// only index 0 passes the check.
	template <typename ValueType> ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return (ValueType*)((uint8*)ContainerPtr + Offset_Internal + ElementSize * ArrayIndex);
	}
	// Reuses the mutable overload through a const_cast and hands the address back as const, so the
	// same bounds check applies.
	template <typename ValueType> const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return ContainerPtrToValuePtr<ValueType>(const_cast<void*>(ContainerPtr), ArrayIndex);
	}

	// Whole values (all ArrayDim elements) at a value address.
	void InitializeValue(void* Dest) const;
	// Passes the address of element 0, which is where all ArrayDim elements start.
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue(void* Dest) const;
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }
	void CopySingleValue(void* Dest, const void* Src) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	// Both containers are addressed with this property's offset, so they must share the layout of
	// the struct or class that owns the property.
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
	}
	// Whether two element values are equal; B may be null (compared with a default value).
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;
	uint32 GetValueTypeHash(const void* Src) const;

	// Appends the text form of one element value.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	// Reads one element value from text; the text after it, or null when it could not be read.
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText = nullptr) const;

	// The objects this value refers to strongly, for the garbage collector.
	virtual bool ContainsObjectReference() const { return false; }
	// Reports the references in all ArrayDim elements at a value address.
	virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const {}

protected:
	// Kinds whose size depends on their C++ type or on inner properties set ElementSize here; the
	// base has nothing to compute.
	virtual void LinkInternal() {}
	virtual void InitializeValueInternal(void* Dest) const;
	// The base destroys nothing, which fits kinds whose values need no destructor.
	virtual void DestroyValueInternal(void* Dest) const {}
	// Count is a number of elements, which lets callers copy a single element or all ArrayDim of
	// them.
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const;
	virtual uint32 GetValueTypeHashInternal(const void* Src) const;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const = 0;
};

// A property of one C++ value type, with typed access to its values.
template <typename InTCppType, typename TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;

	// ElementSize is set at construction so that value addressing works even before Link runs.
	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags) : TInPropertyBaseClass(InOwner, InName, InObjectFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}

	// The static accessors take a value address, not a container address, and perform no type
	// check on it.
	static const TCppType& GetPropertyValue(const void* A) { return *(const TCppType*)A; }
	// A value-initialized TCppType: zero for numbers, null for pointers, empty for strings and
	// names.
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *(TCppType*)A = Value; }
	static TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }
	static const TCppType* GetPropertyValuePtr(const void* A) { return (const TCppType*)A; }
	// Returns a copy of the element, so later changes to the container do not show in the result.
	TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return *this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex);
	}
	// Writes with operator=, so the element at that address must already hold a constructed
	// TCppType.
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		*this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex) = Value;
	}
	TCppType* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const
	{
		return this->template ContainerPtrToValuePtr<TCppType>(Container, ArrayIndex);
	}

	// Overrides the base's 1 so that layouts made at run time place the value at its natural
	// alignment.
	int32 GetMinAlignment() const override { return alignof(TCppType); }

protected:
	// Recomputes ElementSize from the C++ type, the same value the constructor set.
	void LinkInternal() override { this->ElementSize = sizeof(TCppType); }
	// Placement-constructs each of the ArrayDim elements on raw memory. Dest must hold no live
	// value, because nothing there is destroyed first.
	void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index) { new ((uint8*)Dest + Index * sizeof(TCppType)) TCppType(); }
	}
	// Runs the destructor of each element without freeing the memory, which belongs to the
	// container. The elements are left raw until they are initialized again.
	void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index) { ((TCppType*)Dest)[Index].~TCppType(); }
	}
	// Uses assignment, so Dest must already hold constructed values. Exactly Count elements are
	// copied, whatever ArrayDim is.
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index) { ((TCppType*)Dest)[Index] = ((const TCppType*)Src)[Index]; }
	}
};

// A number of any width; generic access in 64 bits or as a double.
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	FNumericProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// The numeric defaults describe an integer; TProperty_Numeric overrides both from the type
	// traits of its C++ type.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	// Null here. FByteProperty returns its Enum, so IsEnum depends on that field.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	// Two overloads let the caller's signedness choose the conversion; each kind casts the value
	// to its own type.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(const void* Data) const = 0;
	// Whether a value fits the property's type without loss of range.
	virtual bool CanHoldSignedValue(int64 Value) const = 0;
	virtual bool CanHoldUnsignedValue(uint64 Value) const = 0;
};

// Implements every numeric operation for one arithmetic C++ type by casting the value address to
// that type.
template <typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
	typedef TProperty<InTCppType, FNumericProperty> Super;
	typedef InTCppType TCppType;
	// Returns the cast flags of FNumericProperty itself, so cast tests against this template match
	// the numeric base class.
	static constexpr uint64 StaticClassCastFlags() { return FNumericProperty::StaticClassCastFlags(); }

	TProperty_Numeric(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// Both answers come from the standard type traits. For example, float and double report
	// floating point, and every integer type reports integer.
	bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
	bool IsInteger() const override { return std::is_integral_v<TCppType>; }
	// A plain C cast with no range check. For example, 300 stored into a uint8 property becomes
	// 44, the low byte.
	void SetIntPropertyValue(void* Data, uint64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	void SetIntPropertyValue(void* Data, int64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	// For an integer property the cast drops the fraction of an in-range value toward zero. For
	// example, 2.7 becomes 2 and -2.7 becomes -2.
	void SetFloatingPointPropertyValue(void* Data, double Value) const override { *(TCppType*)Data = (TCppType)Value; }
	void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const override;
	// For a float property the conversion drops the fraction, so 2.9 reads as 2. An integer value
	// is widened without change.
	int64 GetSignedIntPropertyValue(const void* Data) const override { return (int64)*(const TCppType*)Data; }
	uint64 GetUnsignedIntPropertyValue(const void* Data) const override { return (uint64)*(const TCppType*)Data; }
	// int64 and uint64 values above 2^53 may round, because a double has only 53 mantissa bits.
	double GetFloatingPointPropertyValue(const void* Data) const override { return (double)*(const TCppType*)Data; }
	FString GetNumericPropertyValueToString(const void* Data) const override;
	bool CanHoldSignedValue(int64 Value) const override;
	bool CanHoldUnsignedValue(uint64 Value) const override;
	// A null B is compared with the zero value, so 0 is identical to null. With floats, NaN equals
	// nothing, and 0.0 equals -0.0.
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		return *(const TCppType*)A == (B ? *(const TCppType*)B : TCppType());
	}
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash(*(const TCppType*)Src); }
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// The numeric operations are compiled once in the module for each listed type, and other units
// link to them instead of instantiating them again.
extern template class COREUOBJECT_API TProperty_Numeric<int8>;
extern template class COREUOBJECT_API TProperty_Numeric<int16>;
extern template class COREUOBJECT_API TProperty_Numeric<int32>;
extern template class COREUOBJECT_API TProperty_Numeric<int64>;
extern template class COREUOBJECT_API TProperty_Numeric<uint8>;
extern template class COREUOBJECT_API TProperty_Numeric<uint16>;
extern template class COREUOBJECT_API TProperty_Numeric<uint32>;
extern template class COREUOBJECT_API TProperty_Numeric<uint64>;
extern template class COREUOBJECT_API TProperty_Numeric<float>;
extern template class COREUOBJECT_API TProperty_Numeric<double>;

// Declares a concrete numeric class over TProperty_Numeric with its own cast flags and a
// constructor defined elsewhere.
#define DECLARE_NUMERIC_PROPERTY(TClass, TCpp, TCastFlags) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp> \
	{ \
		DECLARE_FIELD(TClass, TProperty_Numeric<TCpp>, TCastFlags) \
	public: \
		TClass(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags); \
	};

// uint8 is missing from this list because FByteProperty, below, derives from
// TProperty_Numeric<uint8> directly to carry an enum.
DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property)
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property)
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty)
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property)
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property)
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property)
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property)
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty)
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty)

// A byte, optionally holding the value of an enum (TEnumAsByte or a byte-sized enum).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>, CASTCLASS_FByteProperty)

public:
	FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// Null for a plain byte. GetIntPropertyEnum returns it, so IsEnum is true exactly when it is
	// set.
	UEnum* Enum = nullptr;

	UEnum* GetIntPropertyEnum() const override { return Enum; }
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A bool: a native bool (field mask 0xFF) or one bit of a bitfield, read and written through the
// byte at ByteOffset: a write clears FieldMask there and sets ByteMask for true.
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// A native bool of InSize bytes, or a bitfield bit (InBitMask) in a field of InSize bytes.
	void SetBoolSize(const uint32 InSize, const bool bIsNativeBool = false, const uint32 InBitMask = 0);
	// A mask of 0xFF means the whole byte is the value, as for a native bool, rather than a single
	// bit.
	bool IsNativeBool() const { return FieldMask == 0xff; }
	uint8 GetFieldSize() const { return FieldSize; }
	uint8 GetByteOffset() const { return ByteOffset; }
	uint8 GetByteMask() const { return ByteMask; }
	uint8 GetFieldMask() const { return FieldMask; }

	// Any set bit under FieldMask at ByteOffset reads as true. For example, with ByteOffset 1 and
	// FieldMask 0x04, a byte 1 of 0x06 reads true. A native bool reads true for any nonzero byte.
	bool GetPropertyValue(const void* A) const { return (((const uint8*)A)[ByteOffset] & FieldMask) != 0; }
	// Changes only the FieldMask bits and keeps the rest of the byte. For example, byte 0x0F with
	// both masks 0x04 becomes 0x0B for false and stays 0x0F for true. A native bool gets the whole
	// byte set to ByteMask (1) or to 0.
	void SetPropertyValue(void* A, bool Value) const
	{
		uint8* Byte = (uint8*)A + ByteOffset;
		*Byte = (uint8)((*Byte & ~FieldMask) | (Value ? ByteMask : 0));
	}
	// ContainerPtrToValuePtr gives the start of the element's field, and GetPropertyValue then
	// adds ByteOffset to reach the byte that holds the bit.
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* Container, bool Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value); }
	static bool GetDefaultPropertyValue() { return false; }

	// The size of the field is also its alignment, so a bit in a 4-byte bitfield asks for 4-byte
	// alignment.
	int32 GetMinAlignment() const override { return FieldSize; }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("bool"); }

protected:
	void LinkInternal() override;
	void InitializeValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	// Hashes the bool read through the masks, so bitfields whose other bits differ still hash
	// alike when their own bit matches.
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash(GetPropertyValue(Src)); }
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;

private:
	// FieldSize is the size in bytes of the native type or bitfield. ByteOffset selects the byte
	// within it that holds the bit; ByteMask is written for true; FieldMask is cleared before
	// writing and tested on reading. The defaults describe a one-byte native bool.
	uint8 FieldSize = 1;
	uint8 ByteOffset = 0;
	uint8 ByteMask = 1;
	uint8 FieldMask = 0xff;
};

class COREUOBJECT_API FStrProperty : public TProperty<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)

public:
	FStrProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// Quoted and escaped when delimited (inside a struct, array or map), as is otherwise.
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FString"); }

protected:
	// Hashes the string's contents, so equal strings at different addresses hash alike.
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash(*(const FString*)Src); }
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

class COREUOBJECT_API FNameProperty : public TProperty<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)

public:
	FNameProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FName"); }

protected:
	// Hashes the name value itself.
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash(*(const FName*)Src); }
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// Text: exported as NSLOCTEXT("Namespace", "Key", "Source") when localized, INVTEXT("Source") otherwise.
class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)

public:
	FTextProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FText"); }
	// Whether the text starts with one of the macros (NSLOCTEXT, LOCTEXT, INVTEXT) that the import
	// reads; any other text is imported as a plain string.
	static bool StartsWithTextMacro(const TCHAR* Buffer);

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A reference to an object of PropertyClass (or a class derived from it), held as a pointer,
// weakly, or as a soft path. Exported as ClassName'/Path.Object' or None.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// Values must be objects of this class or of a class derived from it. SetPropertyClass
	// replaces it without checking existing values.
	UClass* PropertyClass = nullptr;

	// Each storage kind turns its stored form (raw pointer, weak pointer or soft pointer) into an
	// object pointer, or into null.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value); }
	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }
	// Whether an object may be stored here: null, or an object of PropertyClass.
	virtual bool AllowObjectValue(const UObject* Value) const;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	bool SameType(const FProperty* Other) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;
	static FString GetExportPath(const UObject* Object);

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
	// Hashes the object that the storage resolves to. For example, two weak values whose objects
	// are gone both resolve to null and so hash alike.
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash((const void*)GetObjectPropertyValue(Src)); }
};

class COREUOBJECT_API FObjectProperty : public TProperty<UObject*, FObjectPropertyBase>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

public:
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Reads the raw pointer as stored, with no check of the object's state.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return *(UObject* const*)PropertyValueAddress; }
	// Stores the pointer without consulting AllowObjectValue, so callers that must honour the
	// class rule check it before calling.
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *(UObject**)PropertyValueAddress = Value; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Only this kind and the kinds derived from it report a strong reference. Weak and soft kinds
	// keep the base's false, so the garbage collector does not keep their objects alive through
	// them.
	bool ContainsObjectReference() const override { return true; }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
};

class COREUOBJECT_API FWeakObjectProperty : public TProperty<FWeakObjectPtr, FObjectPropertyBase>
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)

public:
	FWeakObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// FWeakObjectPtr::Get returns null once the object has been destroyed, so a stale value reads
	// as null here.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return ((const FWeakObjectPtr*)PropertyValueAddress)->Get(); }
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *(FWeakObjectPtr*)PropertyValueAddress = Value; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// A soft reference (FSoftObjectPtr): its text form is the object path.
class COREUOBJECT_API FSoftObjectProperty : public TProperty<FSoftObjectPtr, FObjectPropertyBase>
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)

public:
	FSoftObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// FSoftObjectPtr::Get returns the object only when it is already in memory and never loads it,
	// so an unloaded path reads as null.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return ((const FSoftObjectPtr*)PropertyValueAddress)->Get(); }
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *(FSoftObjectPtr*)PropertyValueAddress = Value; }
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
	// Hashes the soft pointer itself rather than the resolved object, so two unloaded values with
	// different paths still hash apart.
	uint32 GetValueTypeHashInternal(const void* Src) const override { return GetTypeHash(*(const FSoftObjectPtr*)Src); }
};

// A class reference (UClass* or TSubclassOf<MetaClass>): PropertyClass is UClass.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Values must be classes derived from MetaClass; AllowObjectValue is overridden so that it
	// also checks this.
	UClass* MetaClass = nullptr;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	bool AllowObjectValue(const UObject* Value) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;
};

class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)

public:
	FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// The soft counterpart of FClassProperty's MetaClass, used by its own AllowObjectValue
	// override.
	UClass* MetaClass = nullptr;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	bool AllowObjectValue(const UObject* Value) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;
};

// A value of a reflected struct; exported as "(Member=Value,...)" unless the struct has its own text form.
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// The layout of the value. LinkInternal, alignment and the value hooks all follow this struct.
	UScriptStruct* Struct = nullptr;

	int32 GetMinAlignment() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	bool ContainsObjectReference() const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	void LinkInternal() override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	uint32 GetValueTypeHashInternal(const void* Src) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A value of a reflected enum stored in its underlying integer property; exported by entry name.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UEnum* InEnum);
	~FEnumProperty() override;

	// The numeric property through which the enum's integer value is read and written.
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	// Receives the numeric property that follows an enum property in the generated registration
	// data.
	void AddCppProperty(FNumericProperty* Inner);
	UEnum* GetEnum() const { return Enum; }
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }

	int32 GetMinAlignment() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	void LinkInternal() override;
	uint32 GetValueTypeHashInternal(const void* Src) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;

private:
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};

// How a native container type is driven. Generated registration code supplies these for the
// TArray/TMap/TSet types it declares; containers of properties made at run time have none and
// use the generic storage (FScriptArray, FScriptMap, FScriptSet).
struct COREUOBJECT_API FNativeArrayOps
{
	// Each function takes the address of the native container value. Num and GetData read its
	// elements, and SetNum and InsertDefaulted grow it with default elements.
	int32 (*Num)(const void* Array);
	void* (*GetData)(void* Array);
	void (*SetNum)(void* Array, int32 NewNum);
	void (*InsertDefaulted)(void* Array, int32 Index, int32 Count);
	void (*RemoveAt)(void* Array, int32 Index, int32 Count);
	// Construct and Destruct work on raw memory of Size bytes at the given Alignment, and Copy
	// assigns onto a constructed container.
	void (*Construct)(void* Array);
	void (*Destruct)(void* Array);
	void (*Copy)(void* Dest, const void* Src);
	// Size and Alignment are those of the native container type itself, not of its elements.
	int32 Size;
	int32 Alignment;
};
struct COREUOBJECT_API FNativeSetOps
{
	int32 (*Num)(const void* Set);
	void* (*GetElement)(void* Set, int32 Index);
	int32 (*FindIndex)(const void* Set, const void* Element);
	int32 (*Add)(void* Set, const void* Element);
	void (*RemoveAt)(void* Set, int32 Index);
	void (*Empty)(void* Set);
	void (*Construct)(void* Set);
	void (*Destruct)(void* Set);
	void (*Copy)(void* Dest, const void* Src);
	int32 Size;
	int32 Alignment;
};
struct COREUOBJECT_API FNativeMapOps
{
	int32 (*Num)(const void* Map);
	void* (*GetKey)(void* Map, int32 Index);
	void* (*GetValue)(void* Map, int32 Index);
	int32 (*FindIndex)(const void* Map, const void* Key);
	int32 (*Add)(void* Map, const void* Key, const void* Value);
	void (*RemoveAt)(void* Map, int32 Index);
	void (*Empty)(void* Map);
	void (*Construct)(void* Map);
	void (*Destruct)(void* Map);
	void (*Copy)(void* Dest, const void* Src);
	int32 Size;
	int32 Alignment;
};

// The storage of a container made at run time: elements laid out at the inner property's size.
struct COREUOBJECT_API FScriptArray
{
	// Data points to ArrayNum elements placed one after another at the inner property's
	// ElementSize; ArrayMax is the number of elements allocated.
	void* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
	int32 Num() const { return ArrayNum; }
	void* GetData() { return Data; }
};
// A map made at run time stores its pairs (key, then value at the layout's offset) in an array.
struct COREUOBJECT_API FScriptMap
{
	// Each element of the array is one key and value pair laid out as FScriptMapLayout describes.
	FScriptArray Pairs;
};
struct COREUOBJECT_API FScriptSet
{
	FScriptArray Elements;
};
struct COREUOBJECT_API FScriptMapLayout
{
	// ValueOffset is where the value starts within a pair, and PairSize is the distance between
	// pairs. For example, an int32 key and a double value laid out at natural alignment give
	// ValueOffset 8, PairSize 16 and PairAlignment 8.
	int32 ValueOffset = 0;
	int32 PairSize = 0;
	int32 PairAlignment = 1;
};

// A TArray of the inner property's type; exported as "(a,b,c)".
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FArrayProperty() override;

	// The property describing each element. Its ElementSize is the distance between elements in
	// generic storage.
	FProperty* Inner = nullptr;
	const FNativeArrayOps* NativeOps = nullptr;

	// Takes the element property that follows an array property in the registration data.
	void AddCppProperty(FProperty* Property);
	int32 GetMinAlignment() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	// True only when the element kind holds strong references. For example, TArray<UObject*> is
	// reported to the garbage collector and TArray<int32> is not; a null Inner gives false.
	bool ContainsObjectReference() const override { return Inner && Inner->ContainsObjectReference(); }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	void LinkInternal() override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	uint32 GetValueTypeHashInternal(const void* Src) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A TMap; exported as "((Key1, Value1),(Key2, Value2))".
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FMapProperty() override;

	// The key and value properties, set in the order that AddCppProperty receives them.
	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	// The pair placement used when the map is held in generic storage.
	FScriptMapLayout MapLayout;
	const FNativeMapOps* NativeOps = nullptr;

	// The first property added is the key, the second the value.
	void AddCppProperty(FProperty* Property);
	int32 GetMinAlignment() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	bool ContainsObjectReference() const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	void LinkInternal() override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A TSet; exported as "(a,b,c)".
class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)

public:
	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	~FSetProperty() override;

	// The property describing each element of the set.
	FProperty* ElementProp = nullptr;
	const FNativeSetOps* NativeOps = nullptr;

	void AddCppProperty(FProperty* Property);
	int32 GetMinAlignment() const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	// As for arrays, true only when the elements hold strong references, and false while
	// ElementProp is null.
	bool ContainsObjectReference() const override { return ElementProp && ElementProp->ContainsObjectReference(); }
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	void LinkInternal() override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// A dynamic delegate value (FScriptDelegate) of the signature function's type. Its text form
// is not supported: export writes the bound function, import logs an Error.
class COREUOBJECT_API FDelegateProperty : public TProperty<FScriptDelegate, FProperty>
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)

public:
	FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// The function whose parameters define the delegate's type.
	UFunction* SignatureFunction = nullptr;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

// Generic access to the elements of an array value, native or made at run time.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// Takes the address of the array value itself. Use the _InContainer form to start from a
	// container.
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const;
	// Calls Num on each use, so the answer follows resizes made through the helper.
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	// Index 0, the default, gives the start of the element data.
	uint8* GetRawPtr(int32 Index = 0);
	int32 GetElementSize() const { return ElementSize; }
	// New elements are default values of the inner property.
	void Resize(int32 NewNum);
	int32 AddValue() { return AddValues(1); }
	int32 AddValues(int32 Count);
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	// Both go through Resize, so emptying and refilling follow the same rules as any other resize.
	void EmptyValues() { Resize(0); }
	// Empties first, so all Count elements are fresh defaults. For example, [5,6,7] with Count 2
	// becomes two default values, not [5,6].
	void EmptyAndAddValues(int32 Count) { Resize(0); Resize(Count); }
	bool ExpandForIndex(int32 Index);

private:
	const FArrayProperty* Property;
	void* Array;
	// Kept from the inner property when the helper is made, and used to step between elements.
	int32 ElementSize;
};

class COREUOBJECT_API FScriptArrayHelper_InContainer : public FScriptArrayHelper
{
public:
	// Resolves the container address with the property's offset; FixedArrayIndex picks one element
	// of a fixed array member and must be below ArrayDim.
	FScriptArrayHelper_InContainer(const FArrayProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptArrayHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// Generic access to the pairs of a map value. Indices run from 0 to Num()-1 in insertion order;
// keys must not be changed in place.
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap);

	FProperty* GetKeyProperty() const { return Property->KeyProp; }
	FProperty* GetValueProperty() const { return Property->ValueProp; }
	int32 Num() const;
	// Equal to Num, so every index from 0 up to it is a live pair and loops need no hole checks.
	int32 GetMaxIndex() const { return Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetKeyPtr(int32 Index);
	uint8* GetValuePtr(int32 Index);
	// A key matches when it equals a stored key; the result is that pair's index.
	int32 FindMapIndexWithKey(const void* KeyPtr) const;
	uint8* FindValueFromHash(const void* KeyPtr);
	// Adds a copy of the pair, or sets the value of an equal key; the pair's index.
	int32 AddPair(const void* KeyPtr, const void* ValuePtr);
	void RemoveAt(int32 Index);
	bool RemovePair(const void* KeyPtr);
	void EmptyValues();

private:
	const FMapProperty* Property;
	void* Map;
};

class COREUOBJECT_API FScriptMapHelper_InContainer : public FScriptMapHelper
{
public:
	// Same addressing as the array helper: the container, plus the offset, plus FixedArrayIndex
	// times ElementSize.
	FScriptMapHelper_InContainer(const FMapProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptMapHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// Generic access to the elements of a set value; elements must not be changed in place.
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet);

	FProperty* GetElementProperty() const { return Property->ElementProp; }
	int32 Num() const;
	// Equal to Num, so the indices below it hold no gaps.
	int32 GetMaxIndex() const { return Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetElementPtr(int32 Index);
	int32 FindElementIndex(const void* ElementPtr) const;
	// Adds a copy unless an equal element is present; the element's index.
	int32 AddElement(const void* ElementPtr);
	void RemoveAt(int32 Index);
	bool RemoveElement(const void* ElementPtr);
	void EmptyElements();

private:
	const FSetProperty* Property;
	void* Set;
};

class COREUOBJECT_API FScriptSetHelper_InContainer : public FScriptSetHelper
{
public:
	// Same addressing as the other container helpers.
	FScriptSetHelper_InContainer(const FSetProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptSetHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// Walks the properties (or functions) of a struct: its own in declaration order, then those of
// each super struct in turn.
template <class T>
class TFieldIterator
{
public:
	// Reads the superclass and deprecated flags into two bools and starts at the first field of
	// InStruct. A null struct gives an iterator that has already ended.
	TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct), bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper),
		  bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		Field = Struct ? FirstOf(Struct) : nullptr;
		// The first field in the list may not be of type T, so the walk moves on to the first
		// match before the iterator is used.
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	// The cast is unchecked; it is sound because IterateToNext stops only on a field that passed
	// Matches.
	T* operator*() const { return (T*)Field; }
	T* operator->() const { return (T*)Field; }
	// The struct whose list is being walked, which moves to each super struct in turn and is null
	// at the end.
	const UStruct* GetStruct() const { return Struct; }
	// Moves one field and then skips fields that do not match. Call it only while the iterator is
	// valid, because NextOf dereferences the current field.
	TFieldIterator& operator++()
	{
		Field = NextOf(Field);
		IterateToNext();
		return *this;
	}

private:
	using FieldBase = std::conditional_t<std::is_base_of_v<FField, T>, FField, UField>;

	// Property kinds (FField) come from the ChildProperties list, and functions and other UField
	// kinds come from the Children list.
	static FieldBase* FirstOf(const UStruct* InStruct)
	{
		if constexpr (std::is_base_of_v<FField, T>) { return InStruct->ChildProperties; }
		else { return InStruct->Children; }
	}
	static FieldBase* NextOf(FieldBase* InField) { return InField->Next; }
	// For FField kinds the cheap cast-flag test runs first, with IsA as the fallback for classes
	// without those flags. Deprecated properties are skipped only when they are excluded.
	bool Matches(FieldBase* InField) const
	{
		if constexpr (std::is_base_of_v<FField, T>)
		{
			if (!InField->GetClass()->HasAnyCastFlags(T::StaticClassCastFlagsPrivate()) && !InField->IsA(T::StaticClass())) { return false; }
			if constexpr (std::is_base_of_v<FProperty, T>)
			{
				if (!bIncludeDeprecated && ((FProperty*)InField)->HasAnyPropertyFlags(CPF_Deprecated)) { return false; }
			}
			return true;
		}
		else
		{
			// UField kinds are matched by IsA alone, and the deprecated filter does not apply to
			// them.
			return InField->IsA(T::StaticClass());
		}
	}
	// Scans the current list for a match. When the list runs out, it moves to the super struct and
	// its first field, and it ends when Struct becomes null. For example, with B deriving from A,
	// B holding X (int) and Y (float), and A holding Z (int), TFieldIterator<FIntProperty>(B)
	// yields X, then Z, then ends.
	void IterateToNext()
	{
		while (Struct)
		{
			while (Field)
			{
				if (Matches(Field)) { return; }
				Field = NextOf(Field);
			}
			// Without IncludeSuper the walk ends after the struct's own list.
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Field = Struct ? FirstOf(Struct) : nullptr;
		}
	}

	const UStruct* Struct;
	FieldBase* Field = nullptr;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

// Lets a range-based for loop walk the same fields as TFieldIterator.
template <class T> struct TFieldRange
{
	TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated)
		: Begin(InStruct, InSuperClassFlags, InDeprecatedFieldFlags)
	{
	}
	// An empty end marker. A loop ends when the iterator runs out, not when it reaches a stored
	// position.
	struct FEnd {};
	struct FIterator
	{
		TFieldIterator<T> It;
		T* operator*() const { return *It; }
		FIterator& operator++() { ++It; return *this; }
		// Reports "not at end" while the inner iterator still holds a field.
		bool operator!=(FEnd) const { return (bool)It; }
	};
	// Copies Begin, so each loop over the same range starts afresh from the first match.
	FIterator begin() const { return FIterator{ Begin }; }
	FEnd end() const { return FEnd{}; }
	TFieldIterator<T> Begin;
};

// Turns a parameter default written in a reflected function's "CPP_Default_<Param>" metadata
// into a value: the text forms of property export, plus the forms that declarations use for
// vectors and rotators ("1.000000,2.000000,3.000000") and an empty text for a zero value.
COREUOBJECT_API bool ImportCppDefaultValue(const FProperty* Property, const FString& DefaultText, void* Value);

// The whole type of a property as source spells it, a container with its element types
// ("TArray<FString>"): GetCPPType gives a container's bare name and its element types apart.
COREUOBJECT_API FString GetFullCPPType(const FProperty* Property);
