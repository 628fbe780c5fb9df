/*
 * Declares the bit-flag enums of objects, properties, classes, functions, structs and enums, plus
 * the reflection markers and the macros that generated code relies on. In every flag enum each
 * enumerator is zero or a single bit, so sets are built with | and tested with &. ENUM_CLASS_FLAGS
 * after an enum supplies those operators for its type; EPropertyPortFlags is the one flag enum
 * without it. The markers (UCLASS, UPROPERTY and the rest) expand to nothing, so only the header
 * tool sees their arguments. GENERATED_BODY, DECLARE_CLASS and DECLARE_FUNCTION are what give a
 * class its static class accessors and native function entries.
 */
#pragma once
// Flags of objects, classes, functions and properties with the engine's numeric values, the
// markers that the header tool reads, and the macros its generated code plugs into a class.
#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

// The compiler sees C++; blocks under "#if !CPP" are read by the header tool only.
#ifndef CPP
#define CPP 1
#endif

// The single bits run from 0x1 up to 0x80000000, so all 32 bits are named and RF_AllFlags
// (0xffffffff) is every flag at once. FField keeps one of these values: SetFlags only ORs bits in
// and never clears them, and HasAnyFlags(RF_Public | RF_Transient) is true when either bit is set.
enum EObjectFlags
{
	// Because it is zero, HasAnyFlags(RF_NoFlags) is always false and SetFlags(RF_NoFlags) changes
	// nothing. It is the default flags argument of FFieldClass::Construct.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_Dynamic = 0x04000000,
	RF_WillBeLoaded = 0x08000000,
	RF_HasExternalPackage = 0x10000000,
	RF_PendingKill = 0x20000000,
	RF_Garbage = 0x40000000,
	RF_AllocatedInSharedPage = 0x80000000,
};
// Without these operators, FField's FlagsPrivate |= NewFlags would not compile, because | on two
// plain enumerators yields int.
ENUM_CLASS_FLAGS(EObjectFlags)

#define RF_AllFlags ((EObjectFlags)0xffffffff)
// Objects that a garbage collection in the editor keeps whether referenced or not.
#define GARBAGE_COLLECTION_KEEPFLAGS (GIsEditor ? RF_Standalone : RF_NoFlags)

enum class EInternalObjectFlags : int32
{
	// The named bits start at 1 << 20 (0x100000); the lower 20 bits of the int32 have no name
	// here.
	None = 0,
	LoaderImport = 1 << 20,
	Garbage = 1 << 21,
	PersistentGarbage = 1 << 22,
	ReachableInCluster = 1 << 23,
	ClusterRoot = 1 << 24,
	Native = 1 << 25,
	Async = 1 << 26,
	AsyncLoading = 1 << 27,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
	// 1 << 31 would overflow a signed int, so the bit is built as unsigned 1u << 31 and then cast,
	// giving the int32 value -2147483648. Any value holding this flag is therefore negative, so
	// test it with & and never by comparing against zero.
	PendingConstruction = (int32)(1u << 31),
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

enum EPropertyFlags : uint64
{
	// A 64-bit set whose named bits run from 0x1 to 0x0080000000000000, with some bits in between
	// unnamed. CPF_ParmFlags ORs the five Parm-named flags, so one & against it tests for any of
	// them.
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001,
	CPF_ConstParm = 0x0000000000000002,
	CPF_BlueprintVisible = 0x0000000000000004,
	CPF_ExportObject = 0x0000000000000008,
	CPF_BlueprintReadOnly = 0x0000000000000010,
	CPF_Net = 0x0000000000000020,
	CPF_EditFixedSize = 0x0000000000000040,
	CPF_Parm = 0x0000000000000080,
	CPF_OutParm = 0x0000000000000100,
	CPF_ZeroConstructor = 0x0000000000000200,
	CPF_ReturnParm = 0x0000000000000400,
	CPF_DisableEditOnTemplate = 0x0000000000000800,
	CPF_Transient = 0x0000000000002000,
	CPF_Config = 0x0000000000004000,
	CPF_DisableEditOnInstance = 0x0000000000010000,
	CPF_EditConst = 0x0000000000020000,
	CPF_GlobalConfig = 0x0000000000040000,
	CPF_InstancedReference = 0x0000000000080000,
	CPF_DuplicateTransient = 0x0000000000200000,
	CPF_SaveGame = 0x0000000001000000,
	CPF_NoClear = 0x0000000002000000,
	CPF_ReferenceParm = 0x0000000008000000,
	CPF_BlueprintAssignable = 0x0000000010000000,
	CPF_Deprecated = 0x0000000020000000,
	CPF_IsPlainOldData = 0x0000000040000000,
	CPF_RepSkip = 0x0000000080000000,
	CPF_RepNotify = 0x0000000100000000,
	CPF_Interp = 0x0000000200000000,
	CPF_NonTransactional = 0x0000000400000000,
	CPF_EditorOnly = 0x0000000800000000,
	CPF_NoDestructor = 0x0000001000000000,
	CPF_AutoWeak = 0x0000004000000000,
	CPF_ContainsInstancedReference = 0x0000008000000000,
	CPF_AssetRegistrySearchable = 0x0000010000000000,
	CPF_SimpleDisplay = 0x0000020000000000,
	CPF_AdvancedDisplay = 0x0000040000000000,
	CPF_Protected = 0x0000080000000000,
	CPF_BlueprintCallable = 0x0000100000000000,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000,
	CPF_TextExportTransient = 0x0000400000000000,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000,
	CPF_ExposeOnSpawn = 0x0001000000000000,
	CPF_PersistentInstance = 0x0002000000000000,
	CPF_UObjectWrapper = 0x0004000000000000,
	CPF_HasGetValueTypeHash = 0x0008000000000000,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000,
	CPF_SkipSerialization = 0x0080000000000000,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

#define CPF_ParmFlags (CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm)
#define CPF_AllFlags ((EPropertyFlags)0xFFFFFFFFFFFFFFFF)

enum EClassFlags : uint32
{
	// All 32 bits are named. CLASS_Inherit picks the seven that a class takes from its super
	// class. UObject's DECLARE_CLASS passes CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, which
	// becomes its StaticClassFlags.
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_LayoutChanging = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};
ENUM_CLASS_FLAGS(EClassFlags)

// Class flags that a class takes over from its super class.
#define CLASS_Inherit ((EClassFlags)(CLASS_Transient | CLASS_Config | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_PerObjectConfig | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig))

// What an object or field can be cast to without walking its class chain.
enum EClassCastFlags : uint64
{
	// Object types and field types share this one 64-bit space, so no two types may reuse a bit.
	// DECLARE_FIELD's StaticClassCastFlags ORs a type's own bit with every super type's bits.
	// CastField tests the source's field-class flags only for the target's own bit
	// (StaticClassCastFlagsPrivate), so a field class carrying the combined flags passes a cast to
	// any of its super types with a single &. CASTCLASS_None adds no bit; UObject is declared with
	// it.
	CASTCLASS_None = 0x0000000000000000,
	CASTCLASS_UField = 0x0000000000000001,
	CASTCLASS_FInt8Property = 0x0000000000000002,
	CASTCLASS_UEnum = 0x0000000000000004,
	CASTCLASS_UStruct = 0x0000000000000008,
	CASTCLASS_UScriptStruct = 0x0000000000000010,
	CASTCLASS_UClass = 0x0000000000000020,
	CASTCLASS_FByteProperty = 0x0000000000000040,
	CASTCLASS_FIntProperty = 0x0000000000000080,
	CASTCLASS_FFloatProperty = 0x0000000000000100,
	CASTCLASS_FUInt64Property = 0x0000000000000200,
	CASTCLASS_FClassProperty = 0x0000000000000400,
	CASTCLASS_FUInt32Property = 0x0000000000000800,
	CASTCLASS_FInterfaceProperty = 0x0000000000001000,
	CASTCLASS_FNameProperty = 0x0000000000002000,
	CASTCLASS_FStrProperty = 0x0000000000004000,
	CASTCLASS_FProperty = 0x0000000000008000,
	CASTCLASS_FObjectProperty = 0x0000000000010000,
	CASTCLASS_FBoolProperty = 0x0000000000020000,
	CASTCLASS_FUInt16Property = 0x0000000000040000,
	CASTCLASS_UFunction = 0x0000000000080000,
	CASTCLASS_FStructProperty = 0x0000000000100000,
	CASTCLASS_FArrayProperty = 0x0000000000200000,
	CASTCLASS_FInt64Property = 0x0000000000400000,
	CASTCLASS_FDelegateProperty = 0x0000000000800000,
	CASTCLASS_FNumericProperty = 0x0000000001000000,
	CASTCLASS_FMulticastDelegateProperty = 0x0000000002000000,
	CASTCLASS_FObjectPropertyBase = 0x0000000004000000,
	CASTCLASS_FWeakObjectProperty = 0x0000000008000000,
	CASTCLASS_FLazyObjectProperty = 0x0000000010000000,
	CASTCLASS_FSoftObjectProperty = 0x0000000020000000,
	CASTCLASS_FTextProperty = 0x0000000040000000,
	CASTCLASS_FInt16Property = 0x0000000080000000,
	CASTCLASS_FDoubleProperty = 0x0000000100000000,
	CASTCLASS_FSoftClassProperty = 0x0000000200000000,
	CASTCLASS_UPackage = 0x0000000400000000,
	CASTCLASS_ULevel = 0x0000000800000000,
	CASTCLASS_AActor = 0x0000001000000000,
	CASTCLASS_APlayerController = 0x0000002000000000,
	CASTCLASS_APawn = 0x0000004000000000,
	CASTCLASS_USceneComponent = 0x0000008000000000,
	CASTCLASS_UPrimitiveComponent = 0x0000010000000000,
	CASTCLASS_USkinnedMeshComponent = 0x0000020000000000,
	CASTCLASS_USkeletalMeshComponent = 0x0000040000000000,
	CASTCLASS_UBlueprint = 0x0000080000000000,
	CASTCLASS_UDelegateFunction = 0x0000100000000000,
	CASTCLASS_UStaticMeshComponent = 0x0000200000000000,
	CASTCLASS_FMapProperty = 0x0000400000000000,
	CASTCLASS_FSetProperty = 0x0000800000000000,
	CASTCLASS_FEnumProperty = 0x0001000000000000,
	CASTCLASS_USparseDelegateFunction = 0x0002000000000000,
	CASTCLASS_FMulticastInlineDelegateProperty = 0x0004000000000000,
	CASTCLASS_FMulticastSparseDelegateProperty = 0x0008000000000000,
	CASTCLASS_FFieldPathProperty = 0x0010000000000000,
};
ENUM_CLASS_FLAGS(EClassCastFlags)

enum EFunctionFlags : uint32
{
	// The stated uint32 type lets FUNC_NetValidate use bit 31 (0x80000000) as a positive value.
	// Bits 0x10 and 0x20 are unnamed.
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_NoExport = 0x00000008,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI = 0x00000200,
	STRUCT_NetSerializeNative = 0x00000400,
	STRUCT_SerializeNative = 0x00000800,
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
};
ENUM_CLASS_FLAGS(EStructFlags)

enum class EEnumFlags
{
	// A scoped enum does not convert to int, so only ENUM_CLASS_FLAGS below lets its values be
	// combined and tested.
	None = 0,
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};
ENUM_CLASS_FLAGS(EEnumFlags)

// How a property's value is written to or read from text.
enum EPropertyPortFlags
{
	// A plain enum with no ENUM_CLASS_FLAGS: combining two values with | gives an int, and the
	// text import and export functions take the flags as integers (TCppStructOps passes PortFlags
	// as int32 or uint32).
	PPF_None = 0x00000000,
	PPF_Localized = 0x00000001,
	// Inside a struct, an array or a map: strings and names are quoted.
	PPF_Delimited = 0x00000002,
	PPF_CheckReferences = 0x00000004,
	PPF_ExportsNotFullyQualified = 0x00000008,
	PPF_AttemptNonQualifiedSearch = 0x00000010,
	PPF_RestrictImportTypes = 0x00000020,
	// The package loader's: an element of a container or a member of a struct that cannot be read
	// is told to the error device and left at its default; the others are read.
	PPF_SkipUnreadableElements = 0x00000040,
	PPF_ParsingDefaultProperties = 0x00000100,
	PPF_IncludeTransient = 0x00000200,
	PPF_PropertyWindow = 0x00000800,
	PPF_NoInternalArcheType = 0x00001000,
	PPF_DebugDump = 0x00002000,
	PPF_Copy = 0x00010000,
	PPF_ExternalEditor = 0x00800000,
	PPF_SimpleObjectText = 0x20000000,
};

namespace EFieldIteratorFlags
{
	// Each is a two-way choice with the exclusion as 0, so a value reads as a bool: IncludeSuper
	// is 1 and converts to true.
	enum SuperClassFlags { ExcludeSuper = 0, IncludeSuper };
	enum DeprecatedPropertyFlags { ExcludeDeprecated = 0, IncludeDeprecated };
	enum InterfaceClassFlags { ExcludeInterfaces = 0, IncludeInterfaces };
}

namespace EResourceSizeMode
{
	enum Type
	{
		// Only the resources that the object owns directly.
		Exclusive = 0,
		// The object and every resource it refers to.
		EstimatedTotal = 1,
	};
}

// Markers read by the header tool; the compiler sees nothing of them.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UPARAM(...)
#define UMETA(...)
#define UDELEGATE(...)

// GENERATED_BODY() expands to the macro that the header's generated file defines for that line.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level is needed so that CURRENT_FILE_ID and __LINE__ are replaced by their values
// before ## pastes them; pasting in one step would join the macro names themselves.
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// Forward declarations suffice because the pointer type and the macros below only name these
// classes.
class UObject;
class UClass;

// A reflected function's native entry: the object it runs on (any object of the class for a
// static function) and the buffer holding its parameters at their property offsets.
typedef void (*FNativeFuncPtr)(UObject* Context, void* Parms);
// The declared function's signature matches FNativeFuncPtr, so its address can be stored as one;
// being static, it reaches the object only through Context.
#define DECLARE_FUNCTION(Func) static void Func(UObject* Context, void* Parms)
// The out-of-class definition must qualify Func with the class name, as in
// DEFINE_FUNCTION(UMyClass::execFoo), to match the static declared by DECLARE_FUNCTION.
#define DEFINE_FUNCTION(Func) void Func(UObject* Context, void* Parms)

class FObjectInitializer;

// Declares the static class of a reflected class: GENERATED_BODY of a UCLASS expands to this.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage) \
private: \
	static UClass* GetPrivateStaticClass(); \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	static constexpr EClassCastFlags StaticClassCastFlags() { return EClassCastFlags(TStaticCastFlags); } \
	static const TCHAR* StaticPackage() { return TPackage; } \
	static UClass* StaticClass() { return GetPrivateStaticClass(); }
