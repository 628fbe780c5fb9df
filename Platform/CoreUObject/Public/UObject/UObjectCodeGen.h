#pragma once
// The data that the header tool's generated registration code hands to the object system: one
// table per type, built into classes, structs, enums, functions and properties at library load.
#include "UObject/ObjectMacros.h"
#include "CoreMinimal.h"

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class UPackage;
class FObjectInitializer;
class FReferenceCollector;
struct FNativeArrayOps;
struct FNativeMapOps;
struct FNativeSetOps;

namespace UECodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		Byte,
		Int8,
		Int16,
		Int,
		Int64,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Bool,
		Str,
		Name,
		Text,
		Object,
		WeakObject,
		SoftObject,
		Class,
		SoftClass,
		Struct,
		Enum,
		Array,
		Map,
		Set,
		Delegate,
	};

	struct COREUOBJECT_API FMetaDataPairParam
	{
		const char* NameUTF8;
		const char* ValueUTF8;
	};

	// The kind of an enum's underlying integer type.
	template <typename T> struct TKindOf;
	template <> struct TKindOf<uint8> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::Byte; };
	template <> struct TKindOf<int8> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::Int8; };
	template <> struct TKindOf<int16> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::Int16; };
	template <> struct TKindOf<uint16> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::UInt16; };
	template <> struct TKindOf<int32> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::Int; };
	template <> struct TKindOf<uint32> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::UInt32; };
	template <> struct TKindOf<int64> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::Int64; };
	template <> struct TKindOf<uint64> { static constexpr EPropertyGenFlags Value = EPropertyGenFlags::UInt64; };

	// One property. Containers are followed by their inner properties (array and set: the
	// element; map: key then value), an enum property by its underlying numeric property.
	struct COREUOBJECT_API FPropertyParams
	{
		const char* NameUTF8 = nullptr;
		EPropertyGenFlags Kind = EPropertyGenFlags::Int;
		EPropertyFlags PropertyFlags = CPF_None;
		int32 Offset = 0;
		int32 ArrayDim = 1;
		int32 ElementSize = 0;
		// The class of object kinds (UClass for class kinds), their meta class, the struct, the
		// enum or the delegate signature.
		UClass* (*ClassFunc)() = nullptr;
		UClass* (*MetaClassFunc)() = nullptr;
		UScriptStruct* (*StructFunc)() = nullptr;
		UEnum* (*EnumFunc)() = nullptr;
		UFunction* (*SignatureFunc)() = nullptr;
		// Bitfield bools: sets the bit in a zeroed value of the outer type of OuterSize bytes.
		void (*SetBitFunc)(void* Outer) = nullptr;
		int32 OuterSize = 0;
		const void* NativeContainerOps = nullptr;
		const FMetaDataPairParam* MetaData = nullptr;
		int32 NumMetaData = 0;
	};

	struct COREUOBJECT_API FFunctionParams
	{
		UObject* (*OuterFunc)();
		const char* NameUTF8;
		const FPropertyParams* Properties;
		int32 NumProperties;
		int32 ParmsSize;
		EFunctionFlags FunctionFlags;
		FNativeFuncPtr NativeFunc;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
		// Delegate signatures are UDelegateFunction objects in the package.
		bool bIsDelegateSignature;
	};

	struct COREUOBJECT_API FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		UClass* (*SuperConstructFunc)();
		UFunction* (*const* FunctionFuncs)();
		int32 NumFunctions;
		const FPropertyParams* Properties;
		int32 NumProperties;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct COREUOBJECT_API FStructParams
	{
		const char* PackageName;
		const char* NameUTF8;
		UScriptStruct* (*SuperFunc)();
		void* (*CppStructOpsFunc)();
		EStructFlags StructFlags;
		int32 SizeOf;
		int32 AlignOf;
		const FPropertyParams* Properties;
		int32 NumProperties;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	struct COREUOBJECT_API FEnumeratorParam
	{
		const char* NameUTF8;
		int64 Value;
	};

	struct COREUOBJECT_API FEnumParams
	{
		const char* PackageName;
		const char* NameUTF8;
		const char* CppTypeUTF8;
		const FEnumeratorParam* Enumerators;
		int32 NumEnumerators;
		uint8 CppForm;
		EEnumFlags EnumFlags;
		const FMetaDataPairParam* MetaData;
		int32 NumMetaData;
	};

	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
}

// The class object of a native class, made on first use with its size, constructor and super class;
// its properties and functions are added by the class's construct function.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, uint32 InSize, uint32 InAlignment,
	EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	void (*InClassConstructor)(const FObjectInitializer&), void (*InClassAddReferencedObjects)(UObject*, FReferenceCollector&),
	UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)());

// The package "/Script/<Module>" that a module's reflected types belong to.
COREUOBJECT_API UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName);
