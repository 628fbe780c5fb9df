/*
 * Builds reflection objects for classes, functions, structs and enums, with their properties, from
 * constant parameter tables. Each Construct function fills the caller's pointer once and returns
 * early when that pointer is already set. Properties come from one flat array read through a
 * shared cursor, and a container or enum property takes the entries that follow it as its inner
 * properties, so nesting is encoded by order alone. GetPrivateStaticClassBody makes the class
 * object itself, taking missing settings from its super class, and ConstructUClass later adds that
 * class's members.
 */
#include "ObjectSystemInternals.h"
#include "UObject/UObjectCodeGen.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include <cstring>

namespace UECodeGen_Private
{
	namespace
	{
		// Objects whose outer is a package get these flags, including Standalone and root set;
		// objects owned by a struct or class get only the field flags below.
		constexpr EObjectFlags NativeTypeFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet;
		constexpr EObjectFlags NativeFieldFlags = RF_Public | RF_Transient | RF_MarkAsNative;

		// A null getter gives null, so a table entry that leaves its type getter empty yields a
		// property with no type set.
		template <typename T> T* TypeOf(T* (*Func)()) { return Func ? Func() : nullptr; }

		// The byte and bit that a bitfield setter changes in a zeroed value of the outer type.
		void FindBitfieldBit(const FPropertyParams& Params, int32& OutOffset, uint8& OutMask)
		{
			// The buffer is OuterSize bytes, all zero, so the first nonzero byte after the setter
			// runs is the one it wrote. For example, a setter that sets bit 2 of byte 5 gives
			// offset 5 and mask 0x04.
			TArray<uint8> Buffer;
			Buffer.SetNumZeroed(Params.OuterSize);
			Params.SetBitFunc(Buffer.GetData());
			for (int32 Index = 0; Index < Buffer.Num(); ++Index)
			{
				if (Buffer[Index] != 0)
				{
					OutOffset = Index;
					OutMask = Buffer[Index];
					return;
				}
			}
			// Reached when the setter writes nothing; the outputs are then left unchanged.
			check(false);
		}

		// Declared ahead because MakeProperty and ConstructProperty call each other for nested
		// properties.
		FProperty* ConstructProperty(FFieldVariant Owner, const FPropertyParams*& Cursor);

		// Cursor already points past Params; the enum and container cases read their inner
		// properties from the entries that follow.
		FProperty* MakeProperty(FFieldVariant Owner, const FPropertyParams& Params, const FPropertyParams*& Cursor)
		{
			const FName Name(Params.NameUTF8);
			switch (Params.Kind)
			{
			case EPropertyGenFlags::Byte:
			{
				FByteProperty* Property = new FByteProperty(Owner, Name, NativeFieldFlags);
				Property->Enum = TypeOf(Params.EnumFunc);
				return Property;
			}
			case EPropertyGenFlags::Int8: return new FInt8Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Int16: return new FInt16Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Int: return new FIntProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Int64: return new FInt64Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::UInt16: return new FUInt16Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::UInt32: return new FUInt32Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::UInt64: return new FUInt64Property(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Float: return new FFloatProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Double: return new FDoubleProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Bool: return new FBoolProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Str: return new FStrProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Name: return new FNameProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Text: return new FTextProperty(Owner, Name, NativeFieldFlags);
			case EPropertyGenFlags::Object:
			{
				FObjectProperty* Property = new FObjectProperty(Owner, Name, NativeFieldFlags);
				Property->PropertyClass = TypeOf(Params.ClassFunc);
				return Property;
			}
			case EPropertyGenFlags::WeakObject:
			{
				FWeakObjectProperty* Property = new FWeakObjectProperty(Owner, Name, NativeFieldFlags);
				Property->PropertyClass = TypeOf(Params.ClassFunc);
				return Property;
			}
			case EPropertyGenFlags::SoftObject:
			{
				FSoftObjectProperty* Property = new FSoftObjectProperty(Owner, Name, NativeFieldFlags);
				Property->PropertyClass = TypeOf(Params.ClassFunc);
				return Property;
			}
			case EPropertyGenFlags::Class:
			{
				FClassProperty* Property = new FClassProperty(Owner, Name, NativeFieldFlags);
				// A class property's value is itself a class, so its property class is UClass and
				// MetaClass holds the base the value must derive from.
				Property->PropertyClass = UClass::StaticClass();
				Property->MetaClass = TypeOf(Params.MetaClassFunc);
				return Property;
			}
			case EPropertyGenFlags::SoftClass:
			{
				FSoftClassProperty* Property = new FSoftClassProperty(Owner, Name, NativeFieldFlags);
				Property->PropertyClass = UClass::StaticClass();
				Property->MetaClass = TypeOf(Params.MetaClassFunc);
				return Property;
			}
			case EPropertyGenFlags::Struct:
			{
				FStructProperty* Property = new FStructProperty(Owner, Name, NativeFieldFlags);
				Property->Struct = TypeOf(Params.StructFunc);
				return Property;
			}
			case EPropertyGenFlags::Enum:
			{
				FEnumProperty* Property = new FEnumProperty(Owner, Name, NativeFieldFlags, TypeOf(Params.EnumFunc));
				// The next table entry becomes the enum's underlying numeric property.
				Property->AddCppProperty((FNumericProperty*)ConstructProperty(Property, Cursor));
				return Property;
			}
			case EPropertyGenFlags::Array:
			{
				FArrayProperty* Property = new FArrayProperty(Owner, Name, NativeFieldFlags);
				Property->NativeOps = (const FNativeArrayOps*)Params.NativeContainerOps;
				Property->AddCppProperty(ConstructProperty(Property, Cursor));
				return Property;
			}
			case EPropertyGenFlags::Map:
			{
				FMapProperty* Property = new FMapProperty(Owner, Name, NativeFieldFlags);
				Property->NativeOps = (const FNativeMapOps*)Params.NativeContainerOps;
				// Each call consumes a whole entry, nested entries included, so a key that is
				// itself a container is read completely before the value entry starts.
				Property->AddCppProperty(ConstructProperty(Property, Cursor));
				Property->AddCppProperty(ConstructProperty(Property, Cursor));
				return Property;
			}
			case EPropertyGenFlags::Set:
			{
				FSetProperty* Property = new FSetProperty(Owner, Name, NativeFieldFlags);
				Property->NativeOps = (const FNativeSetOps*)Params.NativeContainerOps;
				Property->AddCppProperty(ConstructProperty(Property, Cursor));
				return Property;
			}
			case EPropertyGenFlags::Delegate:
			{
				FDelegateProperty* Property = new FDelegateProperty(Owner, Name, NativeFieldFlags);
				Property->SignatureFunction = TypeOf(Params.SignatureFunc);
				return Property;
			}
			}
			check(false);
			return nullptr;
		}

		FProperty* ConstructProperty(FFieldVariant Owner, const FPropertyParams*& Cursor)
		{
			// The cursor moves past this entry before MakeProperty runs, so nested constructors
			// read the entries after it.
			const FPropertyParams& Params = *Cursor++;
			FProperty* Property = MakeProperty(Owner, Params, Cursor);
			Property->PropertyFlags |= Params.PropertyFlags;
			Property->ArrayDim = Params.ArrayDim;
			// For a bitfield bool this table offset is replaced by the byte index that
			// FindBitfieldBit finds, counted from the start of the outer value.
			Property->Offset_Internal = Params.Offset;
			// A bitfield bool is one byte tested through the mask, and is not a native bool. A
			// plain bool takes its size from the table and is native.
			if (Params.Kind == EPropertyGenFlags::Bool && Params.SetBitFunc)
			{
				uint8 Mask = 0;
				FindBitfieldBit(Params, Property->Offset_Internal, Mask);
				((FBoolProperty*)Property)->SetBoolSize(1, false, Mask);
			}
			else if (Params.Kind == EPropertyGenFlags::Bool)
			{
				((FBoolProperty*)Property)->SetBoolSize((uint32)Params.ElementSize, true);
			}
			else
			{
				// Only non-bool kinds are linked here; the SetBoolSize calls above do the sizing
				// for bools.
				Property->Link();
			}
			// Set after Link, so the table's size is the one that stays, except for bitfields,
			// which are always one byte.
			Property->ElementSize = Params.Kind == EPropertyGenFlags::Bool && Params.SetBitFunc ? 1 : Params.ElementSize;
			Property->SetNativeMetaData(Params.MetaData, Params.NumMetaData);
			return Property;
		}

		// NumProperties counts every entry, nested ones included. For example, with [Map, Name,
		// Int, Float] and a count of 4, the first call reads Map, Name and Int, the second reads
		// Float, and then the loop ends.
		void ConstructProperties(UStruct* Owner, const FPropertyParams* Properties, int32 NumProperties)
		{
			const FPropertyParams* Cursor = Properties;
			while (Cursor < Properties + NumProperties) { Owner->AddPropertyLast(ConstructProperty(Owner, Cursor)); }
		}
	}

	// OutClass is set before the super class and the members are built. Any call that reaches this
	// function with the same pointer while the class is being built therefore returns at the first
	// check instead of building the class a second time.
	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		if (OutClass) { return; }
		UClass* Class = Params.ClassNoRegisterFunc();
		OutClass = Class;
		// The super class is finished first, so its members exist before this class links.
		if (Params.SuperConstructFunc) { Params.SuperConstructFunc(); }
		Class->SetNativeMetaData(Params.MetaData, Params.NumMetaData);
		ConstructProperties(Class, Params.Properties, Params.NumProperties);
		// Each function getter is called only for its effect; its result is discarded.
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index) { Params.FunctionFuncs[Index](); }
		// The class is marked constructed before Link runs.
		Class->ClassFlags |= CLASS_Constructed;
		Class->Link(false);
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		// The pointer is checked again after OuterFunc, because building the outer can build this
		// same function. For example, constructing the owning class runs its function getters.
		if (OutFunction) { return; }
		UObject* Outer = Params.OuterFunc();
		if (OutFunction) { return; }
		UClass* FunctionClass = Params.bIsDelegateSignature ? UDelegateFunction::StaticClass() : UFunction::StaticClass();
		// A function whose outer is a package is a top-level object and gets the type flags; a
		// function inside a class gets the field flags.
		const EObjectFlags Flags = Outer->IsA(UPackage::StaticClass()) ? NativeTypeFlags : NativeFieldFlags;
		UFunction* Function = NewObject<UFunction>(Outer, FunctionClass, FName(Params.NameUTF8), Flags);
		OutFunction = Function;
		Function->FunctionFlags = Params.FunctionFlags;
		Function->SetNativeFunc(Params.NativeFunc);
		// With a native layout, Link keeps the parameter offsets from the table.
		Function->SetNativeLayout(true);
		// The size is kept both as the 16-bit ParmsSize and as the struct's properties size.
		Function->ParmsSize = (uint16)Params.ParmsSize;
		Function->SetPropertiesSize(Params.ParmsSize);
		Function->SetNativeMetaData(Params.MetaData, Params.NumMetaData);
		ConstructProperties(Function, Params.Properties, Params.NumProperties);
		Function->Link(false);
		// Only functions owned by a class are added to that class's function list and map.
		if (UClass* OwnerClass = Cast<UClass>(Outer)) { OwnerClass->AddFunction(Function); }
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		if (OutStruct) { return; }
		UPackage* Package = FindOrCreateScriptPackage(Params.PackageName);
		UScriptStruct* Struct = NewObject<UScriptStruct>(Package, UScriptStruct::StaticClass(), FName(Params.NameUTF8), NativeTypeFlags);
		OutStruct = Struct;
		Struct->SetSuperStruct(TypeOf(Params.SuperFunc));
		// STRUCT_Native is added to the flags from the table.
		Struct->StructFlags = Params.StructFlags | STRUCT_Native;
		// Without an ops getter the struct has no C++ operations.
		Struct->SetCppStructOps(Params.CppStructOpsFunc ? (UScriptStruct::ICppStructOps*)Params.CppStructOpsFunc() : nullptr);
		Struct->SetPropertiesSize(Params.SizeOf);
		Struct->SetMinAlignment(Params.AlignOf);
		Struct->SetNativeLayout(true);
		Struct->SetNativeMetaData(Params.MetaData, Params.NumMetaData);
		ConstructProperties(Struct, Params.Properties, Params.NumProperties);
		Struct->Link(false);
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		if (OutEnum) { return; }
		UPackage* Package = FindOrCreateScriptPackage(Params.PackageName);
		UEnum* Enum = NewObject<UEnum>(Package, UEnum::StaticClass(), FName(Params.NameUTF8), NativeTypeFlags);
		OutEnum = Enum;
		TArray<TPair<FName, int64>> Names;
		// Entries keep table order; SetEnums adds the _MAX entry unless one is already present.
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			Names.Add(TPair<FName, int64>(FName(Params.Enumerators[Index].NameUTF8), Params.Enumerators[Index].Value));
		}
		Enum->SetEnums(Names, (UEnum::ECppForm)Params.CppForm, Params.EnumFlags, true);
		Enum->SetCppType(FString(Params.CppTypeUTF8));
		Enum->SetNativeMetaData(Params.MetaData, Params.NumMetaData);
	}
}

void FPendingMetaData::MoveInto(TMap<FName, FString>& Map)
{
	// Pointer and count are cleared after the copy, so later calls add nothing more.
	for (int32 Index = 0; Index < Num; ++Index) { Map.Add(FName(Pairs[Index].NameUTF8), FString(Pairs[Index].ValueUTF8)); }
	Pairs = nullptr;
	Num = 0;
}

UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName)
{
	// A lookup by name comes first, so every caller that passes the same name shares one package.
	if (UPackage* Existing = FindPackage(nullptr, PackageName)) { return Existing; }
	UPackage* Package = NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsRootSet);
	Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
	return Package;
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, uint32 InSize, uint32 InAlignment,
	EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	void (*InClassConstructor)(const FObjectInitializer&), void (*InClassAddReferencedObjects)(UObject*, FReferenceCollector&),
	UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)())
{
	// A class may not need stricter alignment than the object allocator provides.
	check(InAlignment <= (uint32)FObjectSystemInternals::ObjectAlignment);
	UClass* Super = InSuperClassFn ? InSuperClassFn() : nullptr;
	UPackage* Package = FindOrCreateScriptPackage(PackageName);
	UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(Name), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet);
	Class->SetSuperStruct(Super);
	Class->SetPropertiesSize((int32)InSize);
	Class->SetMinAlignment((int32)InAlignment);
	Class->SetNativeLayout(true);
	Class->ClassConstructor = InClassConstructor;
	Class->ClassAddReferencedObjects = InClassAddReferencedObjects;
	// Only the CLASS_Inherit bits come from the super class, while its cast flags are taken in
	// full.
	Class->ClassFlags = InClassFlags | CLASS_Native | (Super ? Super->ClassFlags & CLASS_Inherit : CLASS_None);
	Class->ClassCastFlags = InClassCastFlags | (Super ? Super->ClassCastFlags : CASTCLASS_None);
	// An explicit within-class getter wins; otherwise the super's value is used, and with no super
	// the value is null.
	Class->ClassWithin = InWithinClassFn ? InWithinClassFn() : (Super ? Super->ClassWithin : nullptr);
	// A null or empty config name falls back to the super's name, and with no super to an empty
	// FName.
	Class->ClassConfigName = InConfigName && *InConfigName ? FName(InConfigName) : (Super ? Super->ClassConfigName : FName());
	// The caller's pointer is filled only after every field is set.
	ReturnClass = Class;
}
