/*
 * Implements the reflected property types: each one initializes, copies, compares and hashes a
 * value of its C++ type, and writes it to text and reads it back. ExportTextItem and
 * ImportText_Internal make the text round trip that package files are built from. Numbers are read
 * back bit for bit, strings and names are quoted in delimited text, and object references are
 * written as Class'Path' and found again by path lookup, which follows redirectors.
 * FProperty::ImportText skips leading blanks and hands the text to the type's reader; each reader
 * shown here returns null for text it cannot read. CollectReferences and AddReferencedObjects
 * report the objects a value or a property holds, which is how saving finds a package's
 * dependencies.
 */
#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "UObject/ObjectRedirector.h"
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

// StaticClass builds the field class once, on its first call, from the function-local static, and
// never frees it. Each class links to its Super's class and to the factory that Construct
// provides.
#define IMPLEMENT_FIELD_CLASS(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass* Class = new FFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(), TClass::Super::StaticClass(), &TClass::Construct); \
		return Class; \
	}
// Construct lets a field class make a property of its own type by owner and name.
#define IMPLEMENT_FIELD(TClass) \
	IMPLEMENT_FIELD_CLASS(TClass) \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) { return new TClass(InOwner, InName, InFlags); }
// An abstract field class gives no factory: asking it to construct anything yields null.
#define IMPLEMENT_ABSTRACT_FIELD(TClass) \
	IMPLEMENT_FIELD_CLASS(TClass) \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) { return nullptr; }

namespace
{
	// The flags that plain values share: a memcpy copies them, zero bytes make one, nothing needs
	// destroying, and they can be hashed. A bitfield bool drops two of these in SetBoolSize.
	constexpr EPropertyFlags PlainDataFlags = CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;

	// Reads the common forms of a number (no sign "+", no "0x" or "-0x", within T's range) without
	// the C library's locale: the end of the number, or null to leave the text to the C library, which
	// reads every form.
	template <typename T> const TCHAR* ReadPlainNumber(const TCHAR* Buffer, T& Out)
	{
		// Digits skips one leading minus, so that "-0x10" is caught by the hexadecimal test below
		// as well as "0x10".
		const TCHAR* Digits = Buffer[0] == '-' ? Buffer + 1 : Buffer;
		// std::from_chars refuses a leading "+". On "0x10" it would read "0" and stop at the x, so
		// that text is left to the C library. For example, "0x1F" returns null here, and
		// ReadInteger then reads it with strtoull in base 16.
		if (Buffer[0] == '+' || (Digits[0] == '0' && (Digits[1] == 'x' || Digits[1] == 'X'))) { return nullptr; }
		// std::from_chars ignores the locale, so "1.5" reads the same under a locale whose decimal
		// point is a comma. It also sets out-of-range results as an error, which this treats like
		// any failure.
		const std::from_chars_result Read = std::from_chars(Buffer, Buffer + std::strlen(Buffer), Out);
		// A failure here is only a hand-off: the caller retries with strtoll, strtoull or strtod.
		return Read.ec == std::errc() ? Read.ptr : nullptr;
	}

	// Reads an integer: decimal, or hexadecimal after "0x"; null when there are no digits or the
	// number does not fit T (a number is refused, never wrapped).
	template <typename T> const TCHAR* ReadInteger(const TCHAR* Buffer, T& Out)
	{
		// A plain number ends here; strtoll or strtoull is reached only for "+5", "0x..." or text
		// that std::from_chars refused.
		if (const TCHAR* End = ReadPlainNumber(Buffer, Out)) { return End; }
		char* End = nullptr;
		// errno must be cleared first, since strto* only sets ERANGE and never resets it.
		errno = 0;
		// Only an unsigned-looking "0x" prefix selects base 16; strtoll and strtoull accept that
		// prefix in base 16.
		const bool bHex = Buffer[0] == '0' && (Buffer[1] == 'x' || Buffer[1] == 'X');
		if constexpr (std::is_signed_v<T>)
		{
			const long long Value = std::strtoll(Buffer, &End, bHex ? 16 : 10);
			// Out-of-range text is refused rather than clamped. For example, "300" for an int8
			// parses to 300, which exceeds 127, so null is returned and the destination keeps its
			// value.
			if (End == Buffer || errno == ERANGE || Value < (long long)std::numeric_limits<T>::min() || Value > (long long)std::numeric_limits<T>::max()) { return nullptr; }
			Out = (T)Value;
		}
		else
		{
			const unsigned long long Value = std::strtoull(Buffer, &End, bHex ? 16 : 10);
			// strtoull accepts "-1" and wraps it to the largest value, so a leading minus is
			// refused here for unsigned types. "-1" for a uint8 is therefore unreadable, not 255.
			if (End == Buffer || errno == ERANGE || *Buffer == '-' || Value > (unsigned long long)std::numeric_limits<T>::max()) { return nullptr; }
			Out = (T)Value;
		}
		return End;
	}

	// Reads a float or double in T's own precision; null when there is no number or it is finite
	// but beyond T's range.
	template <typename T> const TCHAR* ReadFloating(const TCHAR* Buffer, T& Out)
	{
		// A trailing "f" or "F" (as in "1.5f") is taken as part of the number, so C++-style
		// literals read back.
		if (const TCHAR* Plain = ReadPlainNumber(Buffer, Out)) { return *Plain == 'f' || *Plain == 'F' ? Plain + 1 : Plain; }
		char* End = nullptr;
		errno = 0;
		// strtof is used for floats so that the text is rounded once, to float, rather than first
		// to double and then to float.
		if constexpr (std::is_same_v<T, float>) { Out = std::strtof(Buffer, &End); }
		else { Out = std::strtod(Buffer, &End); }
		// ERANGE with a finite result is an underflow (a tiny value rounded toward zero), which is
		// kept. ERANGE with infinity means the text is beyond T's range and is refused; "1e40" for
		// a float is one such text.
		if (End == Buffer || (errno == ERANGE && std::isinf(Out))) { return nullptr; }
		if (*End == 'f' || *End == 'F') { ++End; }
		return End;
	}

	// Whether the text reads back as exactly the value (any NaN for a NaN).
	template <typename T> bool ReadsBackExactly(const char* Text, T Value)
	{
		// The exported text is read with the same reader that ImportText uses, so the test matches
		// what loading will do.
		T Read = 0;
		if (!ReadFloating(Text, Read)) { return false; }
		// Bytes are compared rather than values so that 0.0 and -0.0, which compare equal, count
		// as different. Any NaN matches any NaN, since NaNs never compare equal.
		return std::isnan(Value) ? std::isnan(Read) : std::memcmp(&Read, &Value, sizeof(T)) == 0;
	}

	// An enum value by entry name (short or full) or by number.
	const TCHAR* ReadEnumValue(const TCHAR* Buffer, const UEnum* Enum, int64& Out)
	{
		// An entry name wins over a number; only text that names no entry is read as an integer.
		FString Name;
		if (const TCHAR* End = PropertyText::ReadIdentifier(Buffer, Name))
		{
			// Without an enum, every value is read as a plain integer.
			const int32 Index = Enum ? Enum->GetIndexByNameString(Name) : INDEX_NONE;
			if (Index != INDEX_NONE)
			{
				Out = Enum->GetValueByIndex(Index);
				return End;
			}
		}
		// A value that has no entry is read as its number, which is how ExportEnumValue writes
		// such a value.
		return ReadInteger(Buffer, Out);
	}

	void ExportEnumValue(FString& ValueStr, const UEnum* Enum, int64 Value)
	{
		// A value with no entry (7 when no entry has 7) is written as its number, so that it
		// survives the round trip.
		const int32 Index = Enum ? Enum->GetIndexByValue(Value) : INDEX_NONE;
		ValueStr += Index != INDEX_NONE ? Enum->GetNameStringByIndex(Index) : FString(std::to_string(Value));
	}
}

// ---------------------------------------------------------------------------------------------
// FProperty

IMPLEMENT_ABSTRACT_FIELD(FProperty)

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(StaticClass(), InOwner, InName, InObjectFlags)
{
}

// Link lets the subclass fix its element size (LinkInternal), then reports the size of the whole
// value.
int32 FProperty::Link()
{
	LinkInternal();
	return GetSize();
}

// Both calls go through the virtual internal forms, so that bools, structs and enums can replace
// the plain memset and memcpy below.
void FProperty::InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
void FProperty::DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }

// A copy onto itself is skipped, since memcpy may not copy between overlapping buffers.
void FProperty::CopySingleValue(void* Dest, const void* Src) const
{
	if (Dest != Src) { CopyValuesInternal(Dest, Src, 1); }
}

// Copies all ArrayDim elements of a static array. CopySingleValue copies one.
void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	if (Dest != Src) { CopyValuesInternal(Dest, Src, ArrayDim); }
}

// The base form zeroes the whole value (all elements). Types that need construction override it.
void FProperty::InitializeValueInternal(void* Dest) const
{
	std::memset(Dest, 0, (size_t)GetSize());
}

void FProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	// A byte copy is right only for plain data; structs and bitfield bools override it.
	std::memcpy(Dest, Src, (size_t)(ElementSize * Count));
}

uint32 FProperty::GetValueTypeHashInternal(const void* Src) const
{
	return 0;
}

// Both containers are offset to the element at ArrayIndex. A null B stays null, which each
// Identical reads as "compare with the default value".
bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// The B-null case lets a caller ask whether a value is still its default without building one.
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

uint32 FProperty::GetValueTypeHash(const void* Src) const
{
	return GetValueTypeHashInternal(Src);
}

// Delta is offset like Data when given. The result is always true, since exporting never fails.
bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// The value is appended to ValueStr; nothing already in it is cleared.
	ExportTextItem(ValueStr, ContainerPtrToValuePtr<void>(Data, Index), Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
	return true;
}

const TCHAR* FProperty::ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	// Null text or a null destination reads as an unreadable value rather than a crash.
	if (!Buffer || !Data) { return nullptr; }
	// Leading blanks are skipped here once, so that no type's reader has to skip them.
	return ImportText_Internal(PropertyText::SkipWhitespace(Buffer), Data, PortFlags, OwnerObject, ErrorText);
}

// ---------------------------------------------------------------------------------------------
// Numbers

IMPLEMENT_ABSTRACT_FIELD(FNumericProperty)

FNumericProperty::FNumericProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	// FField's constructor records FProperty's class, so each constructor along the chain replaces
	// it with its own. The most derived one runs last and leaves its class in place.
	ClassPrivate = StaticClass();
}

template <typename T>
TProperty_Numeric<T>::TProperty_Numeric(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Super(InOwner, InName, InObjectFlags)
{
	// Every instantiated numeric type is trivially copyable and zero-initializable, so it takes
	// all the plain-data flags.
	this->PropertyFlags |= PlainDataFlags;
}

template <typename T>
void TProperty_Numeric<T>::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
	// Unlike ImportText, this setter goes through the C library's lenient readers and reports
	// nothing.
	if constexpr (std::is_floating_point_v<T>) { *(T*)Data = (T)FCString::Atod(Value); }
	else if constexpr (std::is_signed_v<T>) { *(T*)Data = (T)FCString::Atoi64(Value); }
	else { *(T*)Data = (T)std::strtoull(Value, nullptr, 10); }
}

template <typename T>
FString TProperty_Numeric<T>::GetNumericPropertyValueToString(const void* Data) const
{
	// Uses ExportTextItem, so this string has the same form as a value in a package file.
	FString Result;
	// PPF_None: numbers ignore delimiting, so the flags do not change the text.
	ExportTextItem(Result, Data, nullptr, nullptr, PPF_None);
	return Result;
}

template <typename T>
bool TProperty_Numeric<T>::CanHoldSignedValue(int64 Value) const
{
	// For a float or double any int64 counts as holdable. For a uint8, -1 is refused and 255 is
	// accepted.
	if constexpr (std::is_floating_point_v<T>) { return true; }
	else if constexpr (std::is_signed_v<T>) { return Value >= (int64)std::numeric_limits<T>::min() && Value <= (int64)std::numeric_limits<T>::max(); }
	else { return Value >= 0 && (uint64)Value <= (uint64)std::numeric_limits<T>::max(); }
}

template <typename T>
bool TProperty_Numeric<T>::CanHoldUnsignedValue(uint64 Value) const
{
	// The bound is the type's maximum: 70000 fits uint32 but not uint16.
	if constexpr (std::is_floating_point_v<T>) { return true; }
	else { return Value <= (uint64)std::numeric_limits<T>::max(); }
}

template <typename T>
void TProperty_Numeric<T>::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// Written in place, as printf's "%f" and "%d" write them; a fixed double takes at most 309
	// digits before the point. A number that six decimals do not give back bit for bit is written
	// in the shortest form that does, so that every text read back is the value exported.
	const T Value = *(const T*)PropertyValue;
	// 400 bytes hold the longest fixed form: a sign, 309 digits, the point, six decimals and the
	// terminator written below.
	char Buffer[400];
	// Written.ptr marks where the text ends; the buffer is not terminated after the shortest form,
	// so the length is used to append.
	std::to_chars_result Written;
	if constexpr (std::is_floating_point_v<T>)
	{
		// The fixed form of a float is produced from its exact double value. The last byte is kept
		// free so the terminator always fits.
		Written = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, (double)Value, std::chars_format::fixed, 6);
		*Written.ptr = 0;
		// For example, 1e-7f writes "0.000000", which reads back as 0, so it is rewritten in the
		// shortest form that reads back exactly ("1e-07"). 0.1f writes "0.100000", which reads
		// back as 0.1f and is kept.
		if (!ReadsBackExactly(Buffer, Value)) { Written = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value); }
	}
	else if constexpr (std::is_signed_v<T>) { Written = std::to_chars(Buffer, Buffer + sizeof(Buffer), (int64)Value); }
	else { Written = std::to_chars(Buffer, Buffer + sizeof(Buffer), (uint64)Value); }
	// Appends exactly the characters written, leaving out the terminator that the fixed branch
	// added.
	ValueStr.Append(Buffer, (int32)(Written.ptr - Buffer));
}

template <typename T>
const TCHAR* TProperty_Numeric<T>::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	// Floats and doubles take ReadFloating, integers take ReadInteger. Either way the destination
	// is written only when the whole number was read.
	if constexpr (std::is_floating_point_v<T>)
	{
		T Value = 0;
		const TCHAR* End = ReadFloating(Buffer, Value);
		// On failure the property keeps its previous value; the caller sees null.
		if (End) { *(T*)Data = Value; }
		return End;
	}
	else
	{
		T Value = 0;
		const TCHAR* End = ReadInteger(Buffer, Value);
		if (End) { *(T*)Data = Value; }
		return End;
	}
}

template <typename T>
FString TProperty_Numeric<T>::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// Integer names are built from size and signedness: int16 gives "int16", uint64 gives
	// "uint64".
	if constexpr (std::is_same_v<T, float>) { return TEXT("float"); }
	else if constexpr (std::is_same_v<T, double>) { return TEXT("double"); }
	else { return FString::Printf(TEXT("%s%d"), std::is_signed_v<T> ? TEXT("int") : TEXT("uint"), (int32)sizeof(T) * 8); }
}

// The members of TProperty_Numeric are defined in this file, so each element type that a numeric
// property uses is instantiated here once.
template class TProperty_Numeric<int8>;
template class TProperty_Numeric<int16>;
template class TProperty_Numeric<int32>;
template class TProperty_Numeric<int64>;
template class TProperty_Numeric<uint8>;
template class TProperty_Numeric<uint16>;
template class TProperty_Numeric<uint32>;
template class TProperty_Numeric<uint64>;
template class TProperty_Numeric<float>;
template class TProperty_Numeric<double>;

// Each concrete numeric property gets its field class, factory and a constructor that records its
// own class.
#define IMPLEMENT_NUMERIC_PROPERTY(TClass) \
	IMPLEMENT_FIELD(TClass) \
	TClass::TClass(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags) : TProperty_Numeric(InOwner, InName, InObjectFlags) \
	{ \
		ClassPrivate = StaticClass(); \
	}

// FByteProperty is the uint8 numeric property; it also reads and writes enum names when it has an
// Enum.
IMPLEMENT_NUMERIC_PROPERTY(FInt8Property)
IMPLEMENT_NUMERIC_PROPERTY(FInt16Property)
IMPLEMENT_NUMERIC_PROPERTY(FIntProperty)
IMPLEMENT_NUMERIC_PROPERTY(FInt64Property)
IMPLEMENT_NUMERIC_PROPERTY(FUInt16Property)
IMPLEMENT_NUMERIC_PROPERTY(FUInt32Property)
IMPLEMENT_NUMERIC_PROPERTY(FUInt64Property)
IMPLEMENT_NUMERIC_PROPERTY(FFloatProperty)
IMPLEMENT_NUMERIC_PROPERTY(FDoubleProperty)
IMPLEMENT_NUMERIC_PROPERTY(FByteProperty)

void FByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// A byte without an enum is a plain number.
	if (!Enum)
	{
		// The call is qualified to reach the numeric writer itself, rather than this override
		// again.
		TProperty_Numeric::ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
		return;
	}
	// The stored byte is widened to int64 to find the entry with that value.
	ExportEnumValue(ValueStr, Enum, *(const uint8*)PropertyValue);
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	int64 Value = 0;
	// Reads an entry name or a number; both are checked against the byte's range below.
	const TCHAR* End = ReadEnumValue(Buffer, Enum, Value);
	// An entry value or number outside 0..255 is refused. For example, an enum entry worth 300
	// cannot be stored in a byte.
	if (!End || Value < 0 || Value > 255) { return nullptr; }
	*(uint8*)Data = (uint8)Value;
	return End;
}

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// An enum byte is written as TEnumAsByte of the enum's C++ type.
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->CppType()) : FString(TEXT("uint8"));
}

void FByteProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Reports the enum to the collector, so that the enum stays alive while the property refers to
	// it.
	Collector.AddReferencedObject(Enum);
}

// ---------------------------------------------------------------------------------------------
// Bool

IMPLEMENT_FIELD(FBoolProperty)

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	// Every bool starts as a native one-byte bool; a bitfield is set later through SetBoolSize.
	ClassPrivate = StaticClass();
	SetBoolSize(sizeof(bool), true);
}

void FBoolProperty::SetBoolSize(const uint32 InSize, const bool bIsNativeBool, const uint32 InBitMask)
{
	// A mask of 0 is taken as bit 0.
	const uint32 Mask = InBitMask ? InBitMask : 1;
	FieldSize = (uint8)InSize;
	ElementSize = (int32)InSize;
	// A native bool owns its whole byte: any nonzero byte reads as true, and copies and zeroing
	// may act on all of it.
	if (bIsNativeBool)
	{
		PropertyFlags |= PlainDataFlags;
		ByteOffset = 0;
		ByteMask = 1;
		FieldMask = 0xff;
		return;
	}
	// A bitfield shares its byte with other fields, so it may be neither memcpy'd nor zeroed
	// whole. It is copied bit by bit through Get and Set instead.
	PropertyFlags &= ~(CPF_IsPlainOldData | CPF_ZeroConstructor);
	PropertyFlags |= CPF_NoDestructor | CPF_HasGetValueTypeHash;
	ByteOffset = 0;
	// Finds the byte that holds the bit. For mask 0x0400, 0x0400 exceeds 0xff, so ByteOffset
	// becomes 1; then 0x0400 >> 8 = 0x04, so ByteMask is 0x04.
	while ((Mask >> (8 * ByteOffset)) > 0xff) { ++ByteOffset; }
	ByteMask = (uint8)(Mask >> (8 * ByteOffset));
	FieldMask = ByteMask;
}

void FBoolProperty::LinkInternal()
{
	// A field size of 0 means SetBoolSize was never called: the bool is taken as native.
	if (FieldSize == 0) { SetBoolSize(sizeof(bool), true); }
	ElementSize = FieldSize;
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B compares with false, the default bool.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	// Each element is cleared through SetPropertyValue, which touches only its bit, so
	// neighbouring bitfields are kept.
	for (int32 Index = 0; Index < ArrayDim; ++Index) { SetPropertyValue((uint8*)Dest + Index * ElementSize, false); }
}

void FBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The bit is copied, not the byte, for the same reason.
		SetPropertyValue((uint8*)Dest + Index * ElementSize, GetPropertyValue((const uint8*)Src + Index * ElementSize));
	}
}

void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// Written as True or False, which the reader below accepts.
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Word;
	const TCHAR* End = PropertyText::ReadIdentifier(Buffer, Word);
	if (!End) { return nullptr; }
	// Accepted words besides the exported True and False; any other word is refused.
	static const TCHAR* const TrueWords[] = { TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1") };
	static const TCHAR* const FalseWords[] = { TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0") };
	for (const TCHAR* Candidate : TrueWords) { if (Word == Candidate) { SetPropertyValue(Data, true); return End; } }
	for (const TCHAR* Candidate : FalseWords) { if (Word == Candidate) { SetPropertyValue(Data, false); return End; } }
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Strings, names, texts

IMPLEMENT_FIELD(FStrProperty)

FStrProperty::FStrProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	PropertyFlags |= CPF_HasGetValueTypeHash;
}

bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FString& Value = *(const FString*)A;
	// A null B compares with the empty string. Case matters: "A" and "a" differ.
	return B ? Value.Equals(*(const FString*)B, ESearchCase::CaseSensitive) : Value.IsEmpty();
}

void FStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString& Value = *(const FString*)PropertyValue;
	// Delimited text (a list element or file value) is quoted, so that commas, parentheses and
	// blanks inside the string survive.
	if (PortFlags & PPF_Delimited) { PropertyText::AppendQuoted(ValueStr, Value); }
	else { ValueStr += Value; }
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Value;
	// The delimited flag tells ReadValueText where an unquoted value ends.
	const TCHAR* End = PropertyText::ReadValueText(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End) { *(FString*)Data = MoveTemp(Value); }
	return End;
}

IMPLEMENT_FIELD(FNameProperty)

FNameProperty::FNameProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	// A name is plain data: it is copied and zeroed as bytes.
	PropertyFlags |= PlainDataFlags;
}

bool FNameProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B compares with the default name.
	return *(const FName*)A == (B ? *(const FName*)B : FName());
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString Value = ((const FName*)PropertyValue)->ToString();
	if (PortFlags & PPF_Delimited) { PropertyText::AppendQuoted(ValueStr, Value); }
	else { ValueStr += Value; }
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Value;
	const TCHAR* End = PropertyText::ReadValueText(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	// The read text becomes a name.
	if (End) { *(FName*)Data = FName(*Value); }
	return End;
}

IMPLEMENT_FIELD(FTextProperty)

FTextProperty::FTextProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FText& Value = *(const FText*)A;
	// Two texts match only when their keys match too, not only their contents.
	return B ? Value.IdenticalTo(*(const FText*)B) && Value.GetKey().Equals(((const FText*)B)->GetKey()) : Value.IsEmpty();
}

void FTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FText& Value = *(const FText*)PropertyValue;
	// A keyed text keeps namespace, key and source, so its localization survives the round trip. A
	// text without a key is written as culture-invariant.
	if (!Value.GetKey().IsEmpty())
	{
		ValueStr += TEXT("NSLOCTEXT(");
		PropertyText::AppendQuoted(ValueStr, Value.GetNamespace());
		ValueStr += TEXT(", ");
		PropertyText::AppendQuoted(ValueStr, Value.GetKey());
		ValueStr += TEXT(", ");
		PropertyText::AppendQuoted(ValueStr, Value.ToString());
		ValueStr += TEXT(")");
		return;
	}
	ValueStr += TEXT("INVTEXT(");
	PropertyText::AppendQuoted(ValueStr, Value.ToString());
	ValueStr += TEXT(")");
}

namespace
{
	// NSLOCTEXT("Namespace", "Key", "Source"), LOCTEXT("Key", "Source"), INVTEXT("Source").
	const struct { const TCHAR* Macro; int32 NumArguments; } TextMacros[] = {
		{ TEXT("NSLOCTEXT("), 3 }, { TEXT("LOCTEXT("), 2 }, { TEXT("INVTEXT("), 1 },
	};
}

// Tells whether text starts with one of the text macros, which ImportText_Internal reads instead
// of a plain string.
bool FTextProperty::StartsWithTextMacro(const TCHAR* Buffer)
{
	for (const auto& Macro : TextMacros)
	{
		// The macros are compared as prefixes including their "(". NSLOCTEXT does not start with
		// LOCTEXT's prefix, so their order does not matter.
		if (std::strncmp(Buffer, Macro.Macro, (size_t)FCString::Strlen(Macro.Macro)) == 0) { return true; }
	}
	return false;
}

const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	// One of the text macros, or a plain string.
	for (const auto& Macro : TextMacros)
	{
		const int32 MacroLength = FCString::Strlen(Macro.Macro);
		if (std::strncmp(Buffer, Macro.Macro, (size_t)MacroLength) != 0) { continue; }
		const TCHAR* Cursor = Buffer + MacroLength;
		// Three slots hold the largest macro's arguments; the smaller macros fill only the first
		// one or two.
		FString Arguments[3];
		for (int32 Index = 0; Index < Macro.NumArguments; ++Index)
		{
			// Arguments after the first must be preceded by a comma.
			if (Index > 0) { Cursor = PropertyText::Expect(Cursor, ','); }
			Cursor = PropertyText::ReadQuoted(PropertyText::SkipWhitespace(Cursor), Arguments[Index]);
			if (!Cursor) { return nullptr; }
		}
		// The macro must close with ")" after its last argument; otherwise the value is unreadable
		// and Data is left untouched.
		Cursor = PropertyText::Expect(Cursor, ')');
		if (!Cursor) { return nullptr; }
		// LOCTEXT has no namespace and gets an empty one. For example, LOCTEXT("K", "Hi") yields
		// key K and source Hi.
		if (Macro.NumArguments == 1) { *(FText*)Data = FText::AsCultureInvariant(Arguments[0]); }
		else if (Macro.NumArguments == 2) { *(FText*)Data = FText::MakeLocalized(TEXT(""), *Arguments[0], *Arguments[1]); }
		else { *(FText*)Data = FText::MakeLocalized(*Arguments[0], *Arguments[1], *Arguments[2]); }
		return Cursor;
	}
	FString Value;
	// Text that starts with no macro becomes a text made from the plain string.
	const TCHAR* End = PropertyText::ReadValueText(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End) { *(FText*)Data = FText::FromString(Value); }
	return End;
}

// ---------------------------------------------------------------------------------------------
// Object references

IMPLEMENT_ABSTRACT_FIELD(FObjectPropertyBase)

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

bool FObjectPropertyBase::AllowObjectValue(const UObject* Value) const
{
	// Null is always allowed. Any other object must be an instance of PropertyClass, so a property
	// without a class refuses every object.
	return !Value || (PropertyClass && Value->IsA(PropertyClass));
}

bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B compares with a null reference.
	return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
}

FString FObjectPropertyBase::GetExportPath(const UObject* Object)
{
	// For example, "Material'/Game/A/B.B'": the class name, then the full path in single quotes.
	return FString::Printf(TEXT("%s'%s'"), *Object->GetClass()->GetName(), *Object->GetPathName());
}

void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const UObject* Value = GetObjectPropertyValue(PropertyValue);
	// An object that the current FReferenceExportScope refuses is written as None. PackageFile's
	// GatherObject installs such a scope to record references to transient or deleted objects.
	ValueStr += Value && PropertyText::FReferenceExportScope::Accepts(Value) ? GetExportPath(Value) : FString(TEXT("None"));
}

namespace
{
	// Reads an object reference: None, Class'Path', 'Path', "Path" or a bare path. A path in single
	// quotes is read up to the first quote after it; bOutInSingleQuotes tells that it was one.
	const TCHAR* ReadObjectPath(const TCHAR* Buffer, FString& OutPath, bool bDelimited, bool& bOutInSingleQuotes)
	{
		const TCHAR* Quote = Buffer;
		// Skips a leading class name. A path also passes this scan, so a bare "/Game/A.B" reaches
		// its end rather than a quote.
		while (FChar::IsAlnum(*Quote) || *Quote == '_' || *Quote == '/' || *Quote == '.') { ++Quote; }
		// A quote right after the scan (or at the very start, as in 'Path') opens a path in single
		// quotes.
		bOutInSingleQuotes = *Quote == '\'';
		if (bOutInSingleQuotes)
		{
			// The path runs to the next quote. A quote inside a name therefore ends it early,
			// which ImportText_Internal repairs with FindClosingQuote.
			const TCHAR* End = std::strchr(Quote + 1, '\'');
			if (!End) { return nullptr; }
			OutPath = FString((int32)(End - Quote - 1), Quote + 1);
			// The returned end lies just past the closing quote, which the caller uses to find
			// that quote.
			return End + 1;
		}
		if (*Buffer == '"') { return PropertyText::ReadQuoted(Buffer, OutPath); }
		const TCHAR* End = Buffer;
		// A bare path ends at a blank, or, in delimited text, at the "," or ")" that ends a list
		// element.
		while (*End && !FChar::IsWhitespace(*End) && (!bDelimited || (*End != ',' && *End != ')'))) { ++End; }
		OutPath = FString((int32)(End - Buffer), Buffer);
		return End;
	}

	// Whether a reference's value ends before Next: at the end of the text or a blank, or in a
	// delimited text at the "," or ")" after an element.
	bool IsValueEnd(TCHAR Next, bool bDelimited)
	{
		// The end of the text counts as a value end, so a reference that ends the text closes at
		// its last quote.
		return Next == 0 || FChar::IsWhitespace(Next) || (bDelimited && (Next == ',' || Next == ')'));
	}

	// The length of the longest name among the objects directly inside Outer.
	int32 LongestNameInside(const UObject* Outer)
	{
		TArray<UObject*> Inside;
		// Only direct children are listed, since names are compared level by level.
		GetObjectsWithOuter(Outer, Inside, false);
		int32 Longest = 0;
		for (const UObject* Object : Inside) { Longest = FMath::Max(Longest, Object->GetName().Len()); }
		return Longest;
	}

	// Whether a name of Length characters is no longer than the longest name inside Outer. Named,
	// the object that the path up to the end of the name gives, settles it when it lies inside
	// Outer with a name as long; Outer's objects are listed only for a path that names an object
	// some other way (as a reference, "Class'Path'"), so a reference costs the length of its text.
	bool FitsNamesInside(const UObject* Outer, const UObject* Named, int32 Length)
	{
		// The cheap test comes first. Named found directly inside Outer with a name at least
		// Length long settles it without listing Outer's objects.
		return (Named->GetOuter() == Outer && Named->GetName().Len() >= Length) || Length <= LongestNameInside(Outer);
	}

	// The object the text from PathStart up to End names; null when it names none.
	const UObject* FindObjectNamedBy(const TCHAR* PathStart, const TCHAR* End)
	{
		// The object class is UObject, so any object at that path is found, whatever its class.
		return StaticFindObject(UObject::StaticClass(), nullptr, *FString((int32)(End - PathStart), PathStart));
	}

	// The quote that closes a path in quotes whose first quote, FirstQuote, lies inside a name
	// ("Material'/Game/A/B.It's'"): the first quote after it that the end of the value follows,
	// since no name holds a quote followed by such an end (PackageFile::WhyNameCannotBeStored).
	// The path names objects inside objects, so the search stops at the first separator or such
	// quote where the text can name none: after a name no object has, or one longer than any
	// inside the outer reached. Each stop is one lookup by the path up to it, so a reading costs
	// the length of its text, however many objects the outers hold. Null when the search stops
	// there, which reads as the path up to the first quote, as when it names nothing.
	const TCHAR* FindClosingQuote(const TCHAR* PathStart, const TCHAR* FirstQuote, bool bDelimited)
	{
		const TCHAR* NameStart = FirstQuote;
		// Walks back to the separator before the quoted name. A '/' is not a separator here, since
		// it appears only in the package part.
		while (NameStart > PathStart && NameStart[-1] != '.' && NameStart[-1] != ':') { --NameStart; }
		// A package name holds no quote.
		if (NameStart == PathStart) { return nullptr; }
		// The object that holds the quoted name. When none exists, the loop does not run and null
		// is returned.
		const UObject* Outer = FindObjectNamedBy(PathStart, NameStart - 1);
		for (const TCHAR* Cursor = FirstQuote; Outer && *Cursor; ++Cursor)
		{
			// Only a quote followed by a value end may close the path; a quote followed by a
			// letter is part of a name.
			const bool bClosing = *Cursor == '\'' && IsValueEnd(Cursor[1], bDelimited);
			if (!bClosing && *Cursor != '.' && *Cursor != ':') { continue; }
			const UObject* Named = FindObjectNamedBy(PathStart, Cursor);
			// Each separator or candidate quote costs one lookup by the path so far. When nothing
			// is there, or the name is too long for anything inside Outer, no longer text can name
			// an object, so the search ends.
			if (!Named || !FitsNamesInside(Outer, Named, (int32)(Cursor - NameStart))) { return nullptr; }
			if (bClosing) { return Cursor; }
			// The name just passed becomes the outer of the next name.
			Outer = Named;
			NameStart = Cursor + 1;
		}
		return nullptr;
	}

	// The object a chain of redirectors leads to; null for a chain that ends in null or returns
	// to a redirector already passed.
	UObject* FollowRedirectors(UObject* Found)
	{
		TSet<UObject*> Passed;
		// Follows each redirector to its destination until a non-redirector (or null) is reached.
		while (UObjectRedirector* Redirector = Cast<UObjectRedirector>(Found))
		{
			// A loop such as A to B to A would never end; meeting a redirector twice gives null.
			if (Passed.Contains(Redirector)) { return nullptr; }
			Passed.Add(Redirector);
			Found = Redirector->DestinationObject;
		}
		return Found;
	}

	// A redirector left at a former path stands for the object it leads to, as when loading.
	UObject* FindObjectByPath(UClass* Class, const FString& Path)
	{
		UObject* Found = StaticFindObject(Class, nullptr, *Path);
		// When the exact path finds nothing, the search is repeated with ANY_PACKAGE.
		Found = Found ? Found : StaticFindObject(Class, ANY_PACKAGE, *Path);
		// A property that asks for redirectors gets the redirector itself, not what it leads to.
		if (Class->IsChildOf(UObjectRedirector::StaticClass())) { return Found; }
		// With nothing found by Class, the redirector that may stand at the path is looked up and
		// followed.
		Found = FollowRedirectors(Found ? Found : StaticFindObject(UObjectRedirector::StaticClass(), nullptr, *Path));
		// The object the chain leads to must still be of the property's class; otherwise it is
		// refused.
		return Found && Found->IsA(Class) ? Found : nullptr;
	}
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Path;
	const bool bDelimited = (PortFlags & PPF_Delimited) != 0;
	bool bInSingleQuotes = false;
	// Reads None, Class'Path', 'Path', "Path" or a bare path; bInSingleQuotes tells which.
	const TCHAR* End = ReadObjectPath(Buffer, Path, bDelimited, bInSingleQuotes);
	if (!End) { return nullptr; }
	// An empty path reads as None and clears the reference.
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		SetObjectPropertyValue(Data, nullptr);
		return End;
	}
	// A path whose names hold quotes runs on to its closing quote; a path that names nothing that
	// way is read up to its first quote, as a text that is no whole reference always was. A saved
	// reference (the loaders read with PPF_SkipUnreadableElements) is always a whole one: when its
	// object is not there, it cannot be read, and never names the object that its path up to the
	// first quote names ("It" for "It's").
	const TCHAR* FirstQuote = End - 1;
	// In single quotes and not followed by a value end, the quote that ended the path lay inside a
	// name. For "Material'/Game/A/B.It's'", Path is "/Game/A/B.It" and the next character is 's'.
	const bool bQuoteInName = bInSingleQuotes && !IsValueEnd(*End, bDelimited);
	// FirstQuote minus the path's length is where the path text starts.
	const TCHAR* Closing = bQuoteInName ? FindClosingQuote(FirstQuote - Path.Len(), FirstQuote, bDelimited) : nullptr;
	UObject* Found = nullptr;
	if (Closing)
	{
		// The path is extended by the text from the first quote up to the closing one:
		// "/Game/A/B.It" plus "'s" gives "/Game/A/B.It's".
		Found = FindObjectByPath(PropertyClass, Path + FString((int32)(Closing - FirstQuote), FirstQuote));
		// When found, reading continues after the real closing quote; otherwise it continues after
		// the first quote, as before.
		End = Found ? Closing + 1 : End;
	}
	// With PPF_SkipUnreadableElements (PackageStore's ImportProperties passes it), a quoted name
	// whose object is not there is unreadable. It is never read as the shorter path
	// "/Game/A/B.It".
	if (!Found && bQuoteInName && (PortFlags & PPF_SkipUnreadableElements)) { return nullptr; }
	// Without a whole match, the path up to the first quote is looked up.
	Found = Found ? Found : FindObjectByPath(PropertyClass, Path);
	// Text naming no object, or an object of the wrong class, is unreadable; the reference is left
	// untouched.
	if (!Found || !AllowObjectValue(Found)) { return nullptr; }
	SetObjectPropertyValue(Data, Found);
	return End;
}

bool FObjectPropertyBase::SameType(const FProperty* Other) const
{
	// Two object properties are the same type only when they hold the same class.
	return FProperty::SameType(Other) && PropertyClass == ((const FObjectPropertyBase*)Other)->PropertyClass;
}

void FObjectPropertyBase::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Reports the class to the collector, so that it stays alive while the property refers to it.
	Collector.AddReferencedObject(PropertyClass);
}

IMPLEMENT_FIELD(FObjectProperty)

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	// An object pointer is copied and zeroed as bytes like any pointer.
	PropertyFlags |= PlainDataFlags;
}

FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// A property without a class is written as a UObject pointer.
	return FString::Printf(TEXT("U%s*"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

void FObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// Covers all ArrayDim elements from the first one's address; GatherObject relies on this to
	// collect a static array in one call. Each slot is passed by reference, so a collector may
	// change it.
	for (int32 Index = 0; Index < ArrayDim; ++Index) { Collector.HandleObjectReference(((UObject**)Value)[Index], ReferencingObject, this); }
}

IMPLEMENT_FIELD(FWeakObjectProperty)

FWeakObjectProperty::FWeakObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	// Hashable, but not plain data.
	PropertyFlags |= CPF_HasGetValueTypeHash;
}

FString FWeakObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString::Printf(TEXT("TWeakObjectPtr<U%s>"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

IMPLEMENT_FIELD(FSoftObjectProperty)

FSoftObjectProperty::FSoftObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	PropertyFlags |= CPF_HasGetValueTypeHash;
}

bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B compares with a null soft pointer.
	return *(const FSoftObjectPtr*)A == (B ? *(const FSoftObjectPtr*)B : FSoftObjectPtr());
}

void FSoftObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	((const FSoftObjectPtr*)PropertyValue)->ToSoftObjectPath().ExportTextItem(ValueStr, FSoftObjectPath(), Parent, PortFlags, ExportRootScope);
}

const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FSoftObjectPath Path;
	// The text is read as a soft object path; the target object is not loaded.
	if (!Path.ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText)) { return nullptr; }
	*(FSoftObjectPtr*)Data = Path;
	return Buffer;
}

FString FSoftObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString::Printf(TEXT("TSoftObjectPtr<U%s>"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

IMPLEMENT_FIELD(FClassProperty)

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FObjectProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

bool FClassProperty::AllowObjectValue(const UObject* Value) const
{
	// Null is allowed. Otherwise the value must be a class, and a child of MetaClass when there is
	// one.
	if (!Value) { return true; }
	const UClass* Class = Cast<UClass>(Value);
	return Class && (!MetaClass || Class->IsChildOf(MetaClass));
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// A metaclass of UObject says nothing, so the property is written as a plain UClass pointer.
	return MetaClass && MetaClass != UObject::StaticClass() ? FString::Printf(TEXT("TSubclassOf<U%s>"), *MetaClass->GetName()) : FString(TEXT("UClass*"));
}

bool FClassProperty::SameType(const FProperty* Other) const
{
	// Two class properties are the same type only when their metaclasses match too.
	return FObjectProperty::SameType(Other) && MetaClass == ((const FClassProperty*)Other)->MetaClass;
}

void FClassProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	FObjectProperty::AddReferencedObjects(Collector);
	// Keeps the metaclass alive along with the class that the base property reports.
	Collector.AddReferencedObject(MetaClass);
}

IMPLEMENT_FIELD(FSoftClassProperty)

FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FSoftObjectProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

bool FSoftClassProperty::AllowObjectValue(const UObject* Value) const
{
	if (!Value) { return true; }
	const UClass* Class = Cast<UClass>(Value);
	// Same test as FClassProperty: the value must be a class, and a child of MetaClass when there
	// is one.
	return Class && (!MetaClass || Class->IsChildOf(MetaClass));
}

FString FSoftClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return FString::Printf(TEXT("TSoftClassPtr<U%s>"), MetaClass ? *MetaClass->GetName() : TEXT("Object"));
}

void FSoftClassProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	FSoftObjectProperty::AddReferencedObjects(Collector);
	Collector.AddReferencedObject(MetaClass);
}

// ---------------------------------------------------------------------------------------------
// Structs

IMPLEMENT_FIELD(FStructProperty)

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct ? Struct->GetMinAlignment() : 1;
}

void FStructProperty::LinkInternal()
{
	// Without a struct, the element size is 0.
	ElementSize = Struct ? Struct->GetStructureSize() : 0;
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	// Constructs all ArrayDim elements, not just one, since structs may hold members that need
	// construction.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	// Uses the struct's own copy, so members that own memory are copied properly rather than byte
	// by byte.
	Struct->CopyScriptStruct(Dest, Src, Count);
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// With a B, the struct's own comparison decides.
	if (B) { return Struct->CompareScriptStruct(A, B, PortFlags); }
	// Compared with a default value of the struct.
	TArray<uint8> Default;
	// One extra alignment's worth of bytes leaves room to move the start up to an aligned address.
	Default.SetNumZeroed(Struct->GetStructureSize() + FObjectSystemInternals::ObjectAlignment);
	// Rounds up to the next multiple of ObjectAlignment; the mask requires it to be a power of
	// two. For example, with alignment 16 an address of 0x1003 becomes 0x1010, still inside the
	// buffer.
	void* DefaultValue = (void*)(((uintptr_t)Default.GetData() + FObjectSystemInternals::ObjectAlignment - 1) & ~(uintptr_t)(FObjectSystemInternals::ObjectAlignment - 1));
	// A freshly built value is the struct's default to compare against.
	Struct->InitializeStruct(DefaultValue);
	const bool bIdentical = Struct->CompareScriptStruct(A, DefaultValue, PortFlags);
	// Destroyed before the buffer is freed, so that anything the default value allocated is
	// released.
	Struct->DestroyStruct(DefaultValue);
	return bIdentical;
}

uint32 FStructProperty::GetValueTypeHashInternal(const void* Src) const
{
	return Struct->GetStructTypeHash(Src);
}

void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	Struct->ExportText(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	// The property's name is passed along with the text to the struct's reader.
	return Struct->ImportText(Buffer, Data, OwnerObject, PortFlags, ErrorText, GetName());
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// Written as F plus the struct's name; without a struct, only "F".
	return FString(TEXT("F")) + (Struct ? Struct->GetName() : FString());
}

bool FStructProperty::SameType(const FProperty* Other) const
{
	// Two struct properties are the same type only when they hold the same struct.
	return FProperty::SameType(Other) && Struct == ((const FStructProperty*)Other)->Struct;
}

bool FStructProperty::ContainsObjectReference() const
{
	// True when any member holds a reference, including nested structs through their own override.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->ContainsObjectReference()) { return true; }
	}
	return false;
}

void FStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// The stride is the struct's size, so element Index starts Index times that many bytes after
	// the first.
	const int32 Stride = Struct->GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Each element's members are collected in turn.
		Collector.AddPropertyReferences(Struct, (uint8*)Value + Index * Stride, ReferencingObject);
	}
}

void FStructProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Keeps the struct type alive while the property refers to it.
	Collector.AddReferencedObject(Struct);
}

void FReferenceCollector::AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject)
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		// Members that hold no references are skipped; nested struct members recurse through
		// FStructProperty::CollectReferences.
		if (It->ContainsObjectReference()) { It->CollectReferences(It->ContainerPtrToValuePtr<void>(Container), *this, ReferencingObject); }
	}
}

// ---------------------------------------------------------------------------------------------
// Enums

IMPLEMENT_FIELD(FEnumProperty)

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	// An enum value is an integer, so it takes the plain-data flags.
	PropertyFlags |= PlainDataFlags;
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UEnum* InEnum)
	: FEnumProperty(InOwner, InName, InObjectFlags)
{
	// Delegates to the main constructor, then records the enum.
	Enum = InEnum;
}

FEnumProperty::~FEnumProperty()
{
	// The property owns its underlying numeric property.
	delete UnderlyingProp;
}

void FEnumProperty::AddCppProperty(FNumericProperty* Inner)
{
	// A replacement frees the previous underlying property.
	delete UnderlyingProp;
	UnderlyingProp = Inner;
}

void FEnumProperty::LinkInternal()
{
	// An enum property given no underlying integer is stored as a byte.
	if (!UnderlyingProp) { UnderlyingProp = new FByteProperty(this, GetFName(), RF_Public); }
	UnderlyingProp->Link();
	// The element size is the underlying integer's size, so Link must run before the size is used.
	ElementSize = UnderlyingProp->ElementSize;
}

int32 FEnumProperty::GetMinAlignment() const
{
	return UnderlyingProp ? UnderlyingProp->GetMinAlignment() : 1;
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return UnderlyingProp->Identical(A, B, PortFlags);
}

uint32 FEnumProperty::GetValueTypeHashInternal(const void* Src) const
{
	return UnderlyingProp->GetValueTypeHash(Src);
}

void FEnumProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// The stored integer is read signed and written by entry name, or as its number when no entry
	// has it.
	ExportEnumValue(ValueStr, Enum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue));
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	int64 Value = 0;
	const TCHAR* End = ReadEnumValue(Buffer, Enum, Value);
	// Refuses numbers the underlying integer cannot hold. For example, 300 read into a
	// uint8-backed enum returns null.
	if (!End || !UnderlyingProp->CanHoldSignedValue(Value)) { return nullptr; }
	UnderlyingProp->SetIntPropertyValue(Data, Value);
	return End;
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? Enum->CppType() : FString();
}

bool FEnumProperty::SameType(const FProperty* Other) const
{
	// Two enum properties are the same type only when they hold the same enum.
	return FProperty::SameType(Other) && Enum == ((const FEnumProperty*)Other)->Enum;
}

void FEnumProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Keeps the enum alive while the property refers to it.
	Collector.AddReferencedObject(Enum);
}

// ---------------------------------------------------------------------------------------------
// Delegates

IMPLEMENT_FIELD(FDelegateProperty)

FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

bool FDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B compares with an unbound delegate.
	return *(const FScriptDelegate*)A == (B ? *(const FScriptDelegate*)B : FScriptDelegate());
}

void FDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += ((const FScriptDelegate*)PropertyValue)->ToString();
}

const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	UE_LOG(LogStandIn, Error, TEXT("Not implemented in the engine stand-in: importing the delegate %s from text"), *GetName());
	return nullptr;
}

FString FDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// A signature function such as "OnHit__DelegateSignature" gives "FOnHit". Without one, the
	// type is "FScriptDelegate".
	return FString(TEXT("F")) + (SignatureFunction ? SignatureFunction->GetName().Replace(TEXT("__DelegateSignature"), TEXT("")) : FString(TEXT("ScriptDelegate")));
}

void FDelegateProperty::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Keeps the signature function alive while the property refers to it.
	Collector.AddReferencedObject(SignatureFunction);
}
