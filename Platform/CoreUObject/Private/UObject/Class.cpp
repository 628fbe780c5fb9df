/*
 * Builds the object system's own reflection classes and implements the behaviour of fields,
 * structs, script structs, functions, classes and enums. The first request for any of those
 * classes runs one bootstrap. That bootstrap allocates, constructs and links every intrinsic
 * UClass from a fixed table, then places them all in the /Script/CoreUObject package. Structs own
 * a singly linked FField property list, and Link lays it out after the super struct's size. Script
 * structs hand construction, copy, comparison and hashing to CppStructOps when they have one.
 * Classes inherit unset hooks through Bind and find functions through FuncMap, filled by
 * AddFunction or Link. Enums keep an ordered array of name/value pairs and derive short names,
 * prefixes and per-entry metadata keys from it.
 */
#include "ObjectSystemInternals.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"
#include <cstring>

// ---------------------------------------------------------------------------------------------
// The classes of the object system itself, made together before anything else can be.

namespace
{
	// The order of these enumerators matters: every entry's Super has a lower index, so by the
	// time a class is filled in, its super's ClassCastFlags are already final and can be merged
	// in.
	enum EIntrinsic
	{
		Intrinsic_Object,
		Intrinsic_Field,
		Intrinsic_Struct,
		Intrinsic_ScriptStruct,
		Intrinsic_Function,
		Intrinsic_DelegateFunction,
		Intrinsic_Class,
		Intrinsic_Enum,
		Intrinsic_Package,
		// Count of intrinsic classes; it sizes both the description table and the object array.
		Intrinsic_Num,
	};

	// Static description of one intrinsic class. Super is another EIntrinsic index, or -1 for the
	// root class.
	struct FIntrinsicClassInfo
	{
		const TCHAR* Name;
		int32 Super;
		uint32 Size;
		uint32 Alignment;
		UClass::ClassConstructorType Constructor;
		UClass::ClassAddReferencedObjectsType AddReferencedObjects;
		EClassFlags Flags;
		EClassCastFlags CastFlags;
	};

	// One row per EIntrinsic value, in the same order, so IntrinsicClasses[Index] describes
	// IntrinsicClassObjects[Index].
	const FIntrinsicClassInfo IntrinsicClasses[Intrinsic_Num] = {
		{ TEXT("Object"), -1, sizeof(UObject), alignof(UObject), &InternalConstructor<UObject>, &UObject::AddReferencedObjects, UObject::StaticClassFlags, UObject::StaticClassCastFlags() },
		{ TEXT("Field"), Intrinsic_Object, sizeof(UField), alignof(UField), &InternalConstructor<UField>, &UObject::AddReferencedObjects, UField::StaticClassFlags, UField::StaticClassCastFlags() },
		{ TEXT("Struct"), Intrinsic_Field, sizeof(UStruct), alignof(UStruct), &InternalConstructor<UStruct>, &UStruct::AddReferencedObjects, UStruct::StaticClassFlags, UStruct::StaticClassCastFlags() },
		{ TEXT("ScriptStruct"), Intrinsic_Struct, sizeof(UScriptStruct), alignof(UScriptStruct), &InternalConstructor<UScriptStruct>, &UStruct::AddReferencedObjects, UScriptStruct::StaticClassFlags, UScriptStruct::StaticClassCastFlags() },
		{ TEXT("Function"), Intrinsic_Struct, sizeof(UFunction), alignof(UFunction), &InternalConstructor<UFunction>, &UStruct::AddReferencedObjects, UFunction::StaticClassFlags, UFunction::StaticClassCastFlags() },
		{ TEXT("DelegateFunction"), Intrinsic_Function, sizeof(UDelegateFunction), alignof(UDelegateFunction), &InternalConstructor<UDelegateFunction>, &UStruct::AddReferencedObjects, UDelegateFunction::StaticClassFlags, UDelegateFunction::StaticClassCastFlags() },
		{ TEXT("Class"), Intrinsic_Struct, sizeof(UClass), alignof(UClass), &InternalConstructor<UClass>, &UClass::AddReferencedObjects, UClass::StaticClassFlags, UClass::StaticClassCastFlags() },
		{ TEXT("Enum"), Intrinsic_Field, sizeof(UEnum), alignof(UEnum), &InternalConstructor<UEnum>, &UObject::AddReferencedObjects, UEnum::StaticClassFlags, UEnum::StaticClassCastFlags() },
		{ TEXT("Package"), Intrinsic_Object, sizeof(UPackage), alignof(UPackage), &InternalConstructor<UPackage>, &UObject::AddReferencedObjects, UPackage::StaticClassFlags, UPackage::StaticClassCastFlags() },
	};

	// Null until the bootstrap runs. After that, each slot points at a constructed UClass that is
	// rooted and never freed here.
	UClass* IntrinsicClassObjects[Intrinsic_Num] = {};

	// Runs in two passes so that every intrinsic class, including the class of classes itself, has
	// an address before any of them is constructed. Each class is then built with ClassClass as
	// its class even though ClassClass may not be constructed yet.
	void BootstrapIntrinsicClasses()
	{
		for (int32 Index = 0; Index < Intrinsic_Num; ++Index)
		{
			// Raw memory only; the placement new below constructs each object. Every slot is sized
			// as a UClass because each one describes a class.
			IntrinsicClassObjects[Index] = (UClass*)FObjectSystemInternals::AllocateObjectMemory(sizeof(UClass));
		}
		UClass* ClassClass = IntrinsicClassObjects[Intrinsic_Class];
		const EObjectFlags Flags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative;
		for (int32 Index = 0; Index < Intrinsic_Num; ++Index)
		{
			const FIntrinsicClassInfo& Info = IntrinsicClasses[Index];
			UClass* Class = IntrinsicClassObjects[Index];
			// The initializer stays on the construction stack only while the placement new runs,
			// so it describes this object and never a later construction.
			FObjectInitializer Initializer(Class, ClassClass, nullptr, FName(Info.Name), Flags, nullptr);
			FObjectSystemInternals::ConstructionStack().Add(&Initializer);
			new (Class) UClass();
			FObjectSystemInternals::ConstructionStack().Pop();
			UClass* Super = Info.Super >= 0 ? IntrinsicClassObjects[Info.Super] : nullptr;
			Class->SetSuperStruct(Super);
			// Size and alignment come straight from the C++ types. Marking the layout native makes
			// UStruct::Link return early, so these values are never recomputed.
			Class->SetPropertiesSize((int32)Info.Size);
			Class->SetMinAlignment((int32)Info.Alignment);
			Class->SetNativeLayout(true);
			Class->ClassConstructor = Info.Constructor;
			Class->ClassAddReferencedObjects = Info.AddReferencedObjects;
			Class->ClassFlags = Info.Flags | CLASS_Native | CLASS_Intrinsic | CLASS_Constructed;
			// Cast flags accumulate down the chain. DelegateFunction, for example, gets its own
			// flags plus Function's, which already include Struct's, Field's and Object's.
			Class->ClassCastFlags = Info.CastFlags | (Super ? Super->ClassCastFlags : CASTCLASS_None);
			Class->ClassWithin = IntrinsicClassObjects[Intrinsic_Object];
			Class->AddToRoot();
		}
		// The package is looked up only after the loop, once every intrinsic class is constructed.
		// SetObjectBase then gives each class its final class, outer and name.
		UPackage* Package = FindOrCreateScriptPackage(TEXT("/Script/CoreUObject"));
		for (UClass* Class : IntrinsicClassObjects)
		{
			FObjectSystemInternals::SetObjectBase(Class, ClassClass, Package, Class->GetFName());
		}
	}

	// bStarted is set before the bootstrap runs. A re-entrant call made during the bootstrap
	// therefore skips it and returns the slot already allocated in the first pass, instead of
	// recursing.
	UClass* GetIntrinsicClass(EIntrinsic Which)
	{
		static bool bStarted = false;
		if (!bStarted)
		{
			bStarted = true;
			BootstrapIntrinsicClasses();
		}
		return IntrinsicClassObjects[Which];
	}
}

// Each reflected core type maps to its own table entry, and any one of these calls triggers the
// shared bootstrap.
UClass* UObject::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Object); }
UClass* UField::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Field); }
UClass* UStruct::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Struct); }
UClass* UScriptStruct::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_ScriptStruct); }
UClass* UFunction::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Function); }
UClass* UDelegateFunction::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_DelegateFunction); }
UClass* UClass::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Class); }
UClass* UEnum::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Enum); }
UClass* UPackage::GetPrivateStaticClass() { return GetIntrinsicClass(Intrinsic_Package); }

// Generated code refers to classes through these, as it does for its own classes.
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister() { return UObject::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UObject() { return UObject::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UClass_NoRegister() { return UClass::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UClass() { return UClass::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage_NoRegister() { return UPackage::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct_NoRegister() { return UScriptStruct::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct() { return UScriptStruct::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum_NoRegister() { return UEnum::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum() { return UEnum::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction_NoRegister() { return UFunction::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct_NoRegister() { return UStruct::StaticClass(); }
COREUOBJECT_API UClass* Z_Construct_UClass_UField_NoRegister() { return UField::StaticClass(); }

// ---------------------------------------------------------------------------------------------
// UField

namespace
{
	// The string is allocated once and never deleted, so the reference GetMetaData returns for a
	// missing key stays valid for the rest of the process.
	const FString& EmptyString()
	{
		static const FString* Empty = new FString();
		return *Empty;
	}
}

// The walk starts at this object, so a UClass returns itself; otherwise the nearest class in the
// outer chain is returned. The result is null when no outer is a class.
UClass* UField::GetOwnerClass() const
{
	for (UObject* Object = (UObject*)this; Object; Object = Object->GetOuter())
	{
		if (UClass* Class = Cast<UClass>(Object)) { return Class; }
	}
	return nullptr;
}

// A UStruct (a UClass or UFunction included) returns itself. A field nested in a function returns
// that function rather than the class that owns it.
UStruct* UField::GetOwnerStruct() const
{
	for (UObject* Object = (UObject*)this; Object; Object = Object->GetOuter())
	{
		if (UStruct* Struct = Cast<UStruct>(Object)) { return Struct; }
	}
	return nullptr;
}

// A missing key and a key with an empty value both give an empty string. Use FindMetaData to tell
// them apart.
const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyString();
}

bool UField::GetBoolMetaData(const FName& Key) const
{
	// A missing key, an empty value or any other text gives false.
	return GetMetaData(Key) == TEXT("true");
}

int32 UField::GetIntMetaData(const FName& Key) const
{
	// A missing key becomes an empty string and so parses as 0.
	return FCString::Atoi(*GetMetaData(Key));
}

FText UField::GetDisplayNameText() const
{
	// DisplayName metadata takes priority; without it, the object's name is converted to display
	// form.
	const FString* DisplayName = FindMetaData(TEXT("DisplayName"));
	return FText::FromString(DisplayName ? *DisplayName : FName::NameToDisplayString(GetName(), false));
}

FText UField::GetToolTipText(bool bShortTooltip) const
{
	// ShortToolTip is used only when a short tooltip is asked for and that key exists. Otherwise
	// ToolTip is used, which may be empty.
	const FString* ShortToolTip = bShortTooltip ? FindMetaData(TEXT("ShortToolTip")) : nullptr;
	return FText::FromString(ShortToolTip ? *ShortToolTip : GetMetaData(TEXT("ToolTip")));
}

// ---------------------------------------------------------------------------------------------
// UStruct

UStruct::~UStruct()
{
	// The struct owns its property chain. Next is read before each delete because the node is gone
	// afterwards.
	for (FField* Field = ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	ChildProperties = nullptr;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	// A null base never matches. A struct counts as a child of itself because the walk starts at
	// this.
	if (!SomeBase) { return false; }
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase) { return true; }
	}
	return false;
}

// Prepends, so properties added A then B are iterated B, A. AddPropertyLast keeps call order
// instead.
void UStruct::AddCppProperty(FProperty* Property)
{
	Property->Next = ChildProperties;
	ChildProperties = Property;
}

void UStruct::AddPropertyLast(FProperty* Property)
{
	// Walks to the terminating link pointer, which makes each append linear in the list length.
	// Next is cleared so the property brings no old chain with it.
	FField** Tail = &ChildProperties;
	while (*Tail) { Tail = &(*Tail)->Next; }
	Property->Next = nullptr;
	*Tail = Property;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName) { return *It; }
	}
	return nullptr;
}

void UStruct::Link(bool bRelinkExistingProperties)
{
	if (bNativeLayout) { return; }
	// Own properties start after the inherited ones, and the struct is never less aligned than its
	// super.
	int32 Offset = SuperStruct ? SuperStruct->GetPropertiesSize() : 0;
	int32 Alignment = SuperStruct ? SuperStruct->GetMinAlignment() : 1;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (!Property) { continue; }
		Property->Link();
		const int32 PropertyAlignment = Property->GetMinAlignment();
		// Rounds Offset up to the property's alignment. For example, offset 5 with alignment 4
		// gives (5+3)/4*4 = 8, and an 8-byte property then ends at 16.
		Offset = (Offset + PropertyAlignment - 1) / PropertyAlignment * PropertyAlignment;
		Property->SetOffset_Internal(Offset);
		Offset += Property->GetSize();
		Alignment = std::max(Alignment, PropertyAlignment);
	}
	// The size is where the last property ends; it is not padded to MinAlignment here.
	PropertiesSize = Offset;
	MinAlignment = Alignment;
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	// The whole ArrayDim range is zeroed first, so bytes that no property covers start at zero.
	// Each element then gets its properties initialized at a Stride offset.
	const int32 Stride = GetStructureSize();
	std::memset(Dest, 0, (size_t)(Stride * ArrayDim));
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (TFieldIterator<FProperty> It(this); It; ++It) { It->InitializeValue_InContainer((uint8*)Dest + Index * Stride); }
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Unlike InitializeStruct, the memory is not cleared afterwards; only the properties'
		// destructors run.
		for (TFieldIterator<FProperty> It(this); It; ++It) { It->DestroyValue_InContainer((uint8*)Dest + Index * Stride); }
	}
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Reports the super struct and the UField children, then lets each FField property report what
	// it references.
	UStruct* This = (UStruct*)InThis;
	Collector.AddReferencedObject(This->SuperStruct, This);
	for (UField* Child = This->Children; Child; Child = Child->Next)
	{
		// The collector takes a UObject pointer, so each child goes through a local copy. Any
		// change the collector makes to that copy does not reach the Children chain.
		UObject* Reported = Child;
		Collector.AddReferencedObject(Reported, This);
	}
	for (FField* Field = This->ChildProperties; Field; Field = Field->Next) { Field->AddReferencedObjects(Collector); }
}

// ---------------------------------------------------------------------------------------------
// UScriptStruct

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	// Without C++ struct ops, the generic path zeroes memory and initializes property by property.
	// With them, Construct runs on each element and nothing is zeroed first.
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index) { CppStructOps->Construct((uint8*)Dest + Index * Stride); }
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index) { CppStructOps->Destruct((uint8*)Dest + Index * Stride); }
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	// Native ops copy all ArrayDim elements in one call. The fallback copies every property of
	// every element at the struct's stride.
	if (CppStructOps)
	{
		CppStructOps->Copy(Dest, Src, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->CopyCompleteValue_InContainer((uint8*)Dest + Index * Stride, (const uint8*)Src + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	// When native identity is available, a null B always compares unequal. The fallback checks
	// every static-array slot of every property and stops at the first mismatch.
	if (CppStructOps && CppStructOps->HasIdentical()) { return B && CppStructOps->Identical(A, B, PortFlags); }
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			if (!It->Identical_InContainer(A, B, Index, PortFlags)) { return false; }
		}
	}
	return true;
}

uint32 UScriptStruct::GetStructTypeHash(const void* Src) const
{
	// The fallback combines per-property hashes in iteration order, starting from 0, so a struct
	// with no properties hashes to 0.
	if (CppStructOps && CppStructOps->HasGetTypeHash()) { return CppStructOps->GetStructTypeHash(Src); }
	uint32 Hash = 0;
	for (TFieldIterator<FProperty> It(this); It; ++It) { Hash = HashCombine(Hash, It->GetValueTypeHash(It->ContainerPtrToValuePtr<void>(Src))); }
	return Hash;
}

// ---------------------------------------------------------------------------------------------
// UFunction

UClass* UFunction::GetOwnerClass() const
{
	// Only the direct outer is checked, unlike UField::GetOwnerClass, which walks the whole outer
	// chain. The result is null when the outer is not a class.
	return Cast<UClass>(GetOuter());
}

FProperty* UFunction::GetReturnProperty() const
{
	// Returns the first property flagged as the return parameter, or null for functions that
	// return nothing.
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm)) { return *It; }
	}
	return nullptr;
}

void UFunction::Invoke(UObject* Obj, void* Parms) const
{
	// A function without a native pointer logs an error and returns, leaving Parms untouched.
	if (!Func)
	{
		UE_LOG(LogStandIn, Error, TEXT("Not implemented in the engine stand-in: calling %s, which has no native code"), *GetPathName());
		return;
	}
	Func(Obj, Parms);
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	// Functions with native layout keep their ParmsSize. Others take the struct size just computed
	// by UStruct::Link.
	if (!HasNativeLayout()) { ParmsSize = (uint16)GetStructureSize(); }
	NumParms = 0;
	// MAX_uint16 marks "no return value" until a ReturnParm property is found.
	ReturnValueOffset = MAX_uint16;
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Parm)) { continue; }
		++NumParms;
		if (It->HasAnyPropertyFlags(CPF_ReturnParm)) { ReturnValueOffset = (uint16)It->GetOffset_ForUFunction(); }
		// Only out parameters that are neither the return value nor const set FUNC_HasOutParms.
		// The flag is never cleared here, so it survives a relink.
		if (It->HasAnyPropertyFlags(CPF_OutParm) && !It->HasAnyPropertyFlags(CPF_ReturnParm | CPF_ConstParm)) { FunctionFlags |= FUNC_HasOutParms; }
	}
}

// ---------------------------------------------------------------------------------------------
// UClass

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	// The super's default object is created first, so it exists before this one. The new object
	// shares the class's outer and is named, for example, Default__Actor for a class named Actor.
	// When the object is missing and bCreateIfNeeded is false, the result is null.
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		if (UClass* Super = GetSuperClass()) { Super->GetDefaultObject(); }
		FStaticConstructObjectParameters Params(this);
		Params.Outer = GetOuter();
		Params.Name = GetDefaultObjectName();
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	// With bIncludeSuper false the loop runs once. Only FuncMap is searched, so a function is
	// found only after AddFunction or Link has registered it.
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName)) { return *Found; }
	}
	return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
	// Appends to the Children chain, keeping declaration order, and registers the function for
	// name lookup.
	UField** Tail = &Children;
	while (*Tail) { Tail = &(*Tail)->Next; }
	Function->Next = nullptr;
	*Tail = Function;
	AddFunctionToFunctionMap(Function, Function->GetFName());
}

// A class with no super is left unchanged. Hooks this class already set are kept, cast flags are
// merged, and only CLASS_Inherit bits pass down. Values the super itself inherited reach this
// class only if the super was bound first.
void UClass::Bind()
{
	UClass* Super = GetSuperClass();
	if (!Super) { return; }
	if (!ClassConstructor) { ClassConstructor = Super->ClassConstructor; }
	if (!ClassAddReferencedObjects) { ClassAddReferencedObjects = Super->ClassAddReferencedObjects; }
	if (!ClassWithin) { ClassWithin = Super->ClassWithin; }
	ClassCastFlags |= Super->ClassCastFlags;
	ClassFlags |= Super->ClassFlags & CLASS_Inherit;
}

void UClass::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	// Rebuilds name lookup from the Children chain, so functions linked into Children without
	// AddFunction can still be found.
	for (UField* Child = Children; Child; Child = Child->Next)
	{
		if (UFunction* Function = Cast<UFunction>(Child)) { AddFunctionToFunctionMap(Function, Function->GetFName()); }
	}
}

void UClass::InitializeNonNativeProperties(UObject* Object) const
{
	// Walks up from this class and stops at the first class with native layout. ExcludeSuper makes
	// each level initialize only the properties it declares, so none is initialized twice.
	for (const UClass* Class = this; Class && !Class->HasNativeLayout(); Class = Class->GetSuperClass())
	{
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It) { It->InitializeValue_InContainer(Object); }
	}
}

void UClass::DestroyNonNativeProperties(UObject* Object) const
{
	for (const UClass* Class = this; Class && !Class->HasNativeLayout(); Class = Class->GetSuperClass())
	{
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It) { It->DestroyValue_InContainer(Object); }
	}
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Adds the outer-class restriction and the default object to everything a struct reports.
	UClass* This = (UClass*)InThis;
	UStruct::AddReferencedObjects(This, Collector);
	Collector.AddReferencedObject(This->ClassWithin, This);
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
}

// ---------------------------------------------------------------------------------------------
// UEnum

namespace
{
	// Keeps what follows the first "::": "EFoo::Bar" gives "Bar", and a name without "::" is
	// returned unchanged.
	FString ShortEnumName(const FString& FullName)
	{
		int32 Separator = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive);
		return Separator == INDEX_NONE ? FullName : FullName.Mid(Separator + 2);
	}
}

// Always returns true. When asked, it appends a _MAX entry whose value is one above the largest
// existing value: values 0, 1 and 5 give 6, and an empty list gives -1 + 1 = 0. A regular enum
// uses the derived prefix, while other forms use the enum's own name, which GenerateFullEnumName
// then qualifies.
bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	EnumFlags = InFlags;
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		int64 MaxValue = -1;
		for (const TPair<FName, int64>& Entry : Names) { MaxValue = std::max(MaxValue, Entry.Value); }
		const FString Prefix = CppForm == ECppForm::Regular ? GenerateEnumPrefix() : GetName();
		Names.Add(TPair<FName, int64>(FName(*GenerateFullEnumName(*(Prefix + TEXT("_MAX")))), MaxValue + 1));
	}
	return true;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	// An out-of-range index gives a default-constructed (none) name.
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index)) { return FString(); }
	const FString FullName = Names[Index].Key.ToString();
	// Regular enums store bare names. Other forms store "Enum::Name", and that qualifier is
	// stripped here.
	return CppForm == ECppForm::Regular ? FullName : ShortEnumName(FullName);
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// An invalid index returns INDEX_NONE, which cannot be told apart from an entry whose value
	// really is -1.
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	// Linear search; when values repeat, the first matching entry wins.
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == InValue) { return Index; }
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(const FName InName) const
{
	return GetIndexByNameString(InName.ToString());
}

int32 UEnum::GetIndexByNameString(const FString& SearchString) const
{
	// An empty search never matches. Both the stored full name and the short name are accepted, so
	// "EFoo::Bar" and "Bar" find the same entry.
	if (SearchString.IsEmpty()) { return INDEX_NONE; }
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key.ToString() == SearchString || GetNameStringByIndex(Index) == SearchString) { return Index; }
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(const FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

int64 UEnum::GetValueByNameString(const FString& SearchString) const
{
	return GetValueByIndex(GetIndexByNameString(SearchString));
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starts from 0, so an enum whose values are all negative reports 0.
	int64 MaxValue = 0;
	for (const TPair<FName, int64>& Entry : Names) { MaxValue = std::max(MaxValue, Entry.Value); }
	return MaxValue;
}

bool UEnum::ContainsExistingMax() const
{
	// The prefix comes from the current Names, and entries are compared by their short names.
	const FString MaxName = (CppForm == ECppForm::Regular ? GenerateEnumPrefix() : GetName()) + TEXT("_MAX");
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index) == MaxName) { return true; }
	}
	return false;
}

FString UEnum::GenerateFullEnumName(const TCHAR* InEnumName) const
{
	return CppForm == ECppForm::Regular ? FString(InEnumName) : GetName() + TEXT("::") + InEnumName;
}

// Takes the longest common prefix of all names, then cuts it at its last underscore. "EColor_Red"
// and "EColor_Green" share "EColor_", which becomes "EColor". Several names with no underscore in
// common fall back to the enum's name.
FString UEnum::GenerateEnumPrefix() const
{
	if (Names.IsEmpty()) { return GetName(); }
	FString Prefix = Names[0].Key.ToString();
	for (const TPair<FName, int64>& Entry : Names)
	{
		const FString Name = Entry.Key.ToString();
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common]) { ++Common; }
		Prefix = Prefix.Left(Common);
	}
	int32 Underscore;
	if (Prefix.FindLastChar('_', Underscore)) { Prefix = Prefix.Left(Underscore); }
	else if (Names.Num() > 1) { Prefix.Empty(); }
	return Prefix.IsEmpty() ? GetName() : Prefix;
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index)) { return FText(); }
	// Per-entry DisplayName metadata wins; otherwise the entry's short name is converted to
	// display form.
	if (HasMetaData(TEXT("DisplayName"), Index)) { return FText::FromString(GetMetaData(TEXT("DisplayName"), Index)); }
	return FText::FromString(FName::NameToDisplayString(GetNameStringByIndex(Index), false));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(InValue));
}

FText UEnum::GetToolTipTextByIndex(int32 Index) const
{
	// An entry without ToolTip metadata gives empty text.
	return FText::FromString(GetMetaData(TEXT("ToolTip"), Index));
}

// INDEX_NONE reads enum-level metadata. Per-entry keys are "<short name>.<Key>", such as
// "Red.ToolTip" for a namespaced enum.
FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap) const
{
	if (NameIndex == INDEX_NONE) { return UField::GetMetaData(Key); }
	return UField::GetMetaData(FName(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key)));
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE) { return UField::HasMetaData(Key); }
	return UField::HasMetaData(FName(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key)));
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	// Uses the same key scheme as GetMetaData, so values written here are found there.
	const FName FullKey = NameIndex == INDEX_NONE ? FName(Key) : FName(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
	UField::SetMetaData(FullKey, InValue);
}

void UEnum::RemoveMetaData(const TCHAR* Key, int32 NameIndex)
{
	const FName FullKey = NameIndex == INDEX_NONE ? FName(Key) : FName(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
	UField::RemoveMetaData(FullKey);
}
