#pragma once
#include "UObject/Object.h"
#include "UObject/Field.h"

class FProperty;
class FOutputDevice;
class FReferenceCollector;
class UFunction;

// A reflected object that belongs to a struct or package: a struct, class, function or enum.
// Holds the metadata of the declaration (keys such as "Category", "ToolTip", "CPP_Default_X").
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_UField, TEXT("/Script/CoreUObject"))

public:
	UField() = default;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;

	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	const FString* FindMetaData(const FName& Key) const { return GetMetaDataMap().Find(Key); }
	// The value of a metadata key, or an empty string.
	const FString& GetMetaData(const FName& Key) const;
	void SetMetaData(const FName& Key, const FString& InValue)
	{
		ResolveMetaData();
		MetaDataMap.Add(Key, InValue);
	}
	void RemoveMetaData(const FName& Key)
	{
		ResolveMetaData();
		MetaDataMap.Remove(Key);
	}
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetIntMetaData(const FName& Key) const;
	const TMap<FName, FString>& GetMetaDataMap() const
	{
		ResolveMetaData();
		return MetaDataMap;
	}
	// Gives the field the metadata of its declaration; see FPendingMetaData.
	void SetNativeMetaData(const UECodeGen_Private::FMetaDataPairParam* Pairs, int32 Num) { PendingMetaData = { Pairs, Num }; }
	FText GetDisplayNameText() const;
	FText GetToolTipText(bool bShortTooltip = false) const;

	UField* Next = nullptr;

private:
	void ResolveMetaData() const
	{
		if (PendingMetaData.Num > 0) { PendingMetaData.MoveInto(MetaDataMap); }
	}

	mutable TMap<FName, FString> MetaDataMap;
	mutable FPendingMetaData PendingMetaData;
};

// A reflected aggregate: its properties and, for classes, its functions, with a layout and a super
// struct whose members come first.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UStruct, TEXT("/Script/CoreUObject"))

public:
	UStruct() = default;
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T> bool IsChildOf() const { return IsChildOf(T::StaticClass()); }

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// The size of one value of the struct, rounded up to its alignment.
	int32 GetStructureSize() const { return (PropertiesSize + MinAlignment - 1) / MinAlignment * MinAlignment; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	// Adds a property at the head of the own property list, as the engine does.
	virtual void AddCppProperty(FProperty* Property);
	// Adds a property after the own ones.
	void AddPropertyLast(FProperty* Property);
	FProperty* FindPropertyByName(FName InName) const;
	// The member that a name from saved text stands for when no member has that name (a struct
	// made at run time may know its members by more than their names); null by default.
	virtual FProperty* CustomFindProperty(const FName InName) const { return nullptr; }

	// Lays out the properties made at run time (after the super struct's members) and sets the
	// element sizes of their kinds. A struct with a native layout keeps the offsets it was given.
	virtual void Link(bool bRelinkExistingProperties);
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }
	bool HasNativeLayout() const { return bNativeLayout; }
	void SetNativeLayout(bool bNative) { bNativeLayout = bNative; }

	// Construction, destruction and copies of values of this struct through its properties.
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UField* Children = nullptr;
	FField* ChildProperties = nullptr;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	bool bNativeLayout = false;
};

// A reflected struct value type (FVector, FGuid, a USTRUCT, a user-defined struct).
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UScriptStruct, TEXT("/Script/CoreUObject"))

public:
	// The C++ operations of a native struct type.
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;
		virtual void Construct(void* Dest) const = 0;
		virtual void Destruct(void* Dest) const = 0;
		virtual void Copy(void* Dest, const void* Src, int32 ArrayDim) const = 0;
		virtual bool HasIdentical() const = 0;
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags) const = 0;
		virtual bool HasExportTextItem() const = 0;
		virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const = 0;
		virtual bool HasImportTextItem() const = 0;
		virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const = 0;
		virtual bool HasGetTypeHash() const = 0;
		virtual uint32 GetStructTypeHash(const void* Src) const = 0;
		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	UScriptStruct() = default;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(ICppStructOps* InOps) { CppStructOps = InOps; }
	bool HasAnyStructFlags(EStructFlags Flags) const { return (StructFlags & Flags) != 0; }

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;
	uint32 GetStructTypeHash(const void* Src) const;

	// "(X=1.000000,Y=2.000000,Z=3.000000)": members in order, strings and names quoted.
	void ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride = true) const;
	// Reads "(Member=Value,...)" in any member order; null when the text is not such a value.
	const TCHAR* ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride = true) const;

	EStructFlags StructFlags = STRUCT_NoFlags;

private:
	ICppStructOps* CppStructOps = nullptr;
};

// A reflected function: its parameters are its properties (flagged CPF_Parm), the return value last.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UFunction, TEXT("/Script/CoreUObject"))

public:
	UFunction() = default;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	UClass* GetOwnerClass() const;
	UFunction* GetSuperFunction() const { return (UFunction*)GetSuperStruct(); }
	FProperty* GetReturnProperty() const;
	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	// Runs the function on a parameter buffer of ParmsSize bytes laid out by the parameter
	// properties; out parameters and the return value are written back into it. A function
	// without native code logs an Error.
	void Invoke(UObject* Obj, void* Parms) const;

	void Link(bool bRelinkExistingProperties) override;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = MAX_uint16;

private:
	FNativeFuncPtr Func = nullptr;
};

// The signature of a dynamic delegate type.
class COREUOBJECT_API UDelegateFunction : public UFunction
{
	DECLARE_CLASS(UDelegateFunction, UFunction, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UDelegateFunction, TEXT("/Script/CoreUObject"))

public:
	UDelegateFunction() = default;
};

// A reflected class: its super chain, its class default object and how its objects are made.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UClass, TEXT("/Script/CoreUObject"))

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass() = default;

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	// The object whose property values new objects of the class start from; made on first use.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T> T* GetDefaultObject() const { return (T*)GetDefaultObject(); }
	FName GetDefaultObjectName() const;

	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName) { FuncMap.Add(FuncName, Function); }
	// Adds a function after the own ones and to the function map.
	void AddFunction(UFunction* Function);

	// Takes constructor, reference hook, flags and cast flags from the super class (for classes made at run time).
	void Bind();
	void Link(bool bRelinkExistingProperties) override;
	// The values of properties that no native constructor makes (those added by classes made at run time).
	void InitializeNonNativeProperties(UObject* Object) const;
	void DestroyNonNativeProperties(UObject* Object) const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	// The Blueprint (or other asset) that made this class; null for native classes.
	UObject* ClassGeneratedBy = nullptr;
	FName ClassConfigName;
	int32 ClassUnique = 0;
	mutable UObject* ClassDefaultObject = nullptr;

private:
	TMap<FName, UFunction*> FuncMap;
};

// A reflected enumeration: entries with names ("EColor::Red" for scoped enums) and values, the
// last one the added "<Enum>_MAX" entry, and metadata per entry ("Red.DisplayName").
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UEnum, TEXT("/Script/CoreUObject"))

public:
	enum class ECppForm : uint8
	{
		// enum EColor { Red }: names without a prefix.
		Regular,
		// namespace EColor { enum Type { Red }; }
		Namespaced,
		// enum class EColor { Red }
		EnumClass,
	};

	UEnum() = default;

	// Sets the entries, given by their full names ("EColor::Red" for the scoped forms). Adds
	// "<Enum>_MAX" with the largest value plus one unless the enum already has such an entry.
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None, bool bAddMaxKeyIfMissing = true);

	int32 NumEnums() const { return Names.Num(); }
	ECppForm GetCppForm() const { return CppForm; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return EnumHasAnyFlags(EnumFlags, InFlags); }
	FName GetNameByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	// The entry name without the enum prefix ("Red").
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 InValue) const;
	FString GetAuthoredNameStringByIndex(int32 Index) const { return GetNameStringByIndex(Index); }
	int64 GetValueByIndex(int32 Index) const;
	int32 GetIndexByValue(int64 InValue) const;
	int32 GetIndexByName(const FName InName) const;
	// Takes the short or the full name; INDEX_NONE when no entry matches.
	int32 GetIndexByNameString(const FString& SearchString) const;
	int64 GetValueByName(const FName InName) const;
	int64 GetValueByNameString(const FString& SearchString) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;
	bool ContainsExistingMax() const;
	// "DisplayName" metadata of the entry, else its short name made readable.
	virtual FText GetDisplayNameTextByIndex(int32 Index) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;
	FText GetToolTipTextByIndex(int32 Index) const;
	FString GenerateFullEnumName(const TCHAR* InEnumName) const;
	// The common prefix of the entries of a regular enum ("EColor" of "EColor_Red"), else the enum name.
	FString GenerateEnumPrefix() const;
	const FString& CppType() const { return CppTypeName; }
	void SetCppType(const FString& InCppType) { CppTypeName = InCppType; }

	using UField::GetMetaData;
	using UField::HasMetaData;
	using UField::SetMetaData;
	// Per-entry metadata, stored under "<ShortName>.<Key>".
	FString GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap = true) const;
	bool HasMetaData(const TCHAR* Key, int32 NameIndex) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex);
	void RemoveMetaData(const TCHAR* Key, int32 NameIndex);

	template <typename EnumType> static FString GetValueAsString(const EnumType EnumValue);
	template <typename EnumType> static FName GetValueAsName(const EnumType EnumValue);

protected:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
	FString CppTypeName;
};

// The reflected struct of a C++ struct type; specialised by the header tool's registration.
template <typename T> struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};
template <typename T> UScriptStruct* StaticStruct() { return TBaseStructure<T>::Get(); }
// The reflected enum of a C++ enum type; specialised by the header tool's registration.
template <typename T> UEnum* StaticEnum();
template <typename T> UClass* StaticClass() { return T::StaticClass(); }

template <typename EnumType> FString UEnum::GetValueAsString(const EnumType EnumValue)
{
	return StaticEnum<EnumType>()->GetNameStringByValue((int64)EnumValue);
}
template <typename EnumType> FName UEnum::GetValueAsName(const EnumType EnumValue)
{
	return StaticEnum<EnumType>()->GetNameByValue((int64)EnumValue);
}

// Which text and hash operations a native struct brings; specialised next to a struct that has them.
template <class T> struct TStructOpsTypeTraits
{
	enum
	{
		WithIdentical = false,
		WithExportTextItem = false,
		WithImportTextItem = false,
		WithGetTypeHash = false,
	};
};

// Engine structs that Core declares and this module registers.
struct FVector;
struct FVector2D;
struct FRotator;
struct FLinearColor;
struct FColor;
struct FGuid;
struct FSoftObjectPath;
struct FQuat;
struct FTransform;
struct FPlane;
struct FIntPoint;
struct FIntVector;
struct FBox;
struct FBoxSphereBounds;
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FVector>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FVector2D>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FRotator>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FLinearColor>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FColor>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FGuid>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FSoftObjectPath>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FQuat>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FTransform>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FPlane>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FIntPoint>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FIntVector>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FBox>::Get();
template <> COREUOBJECT_API UScriptStruct* TBaseStructure<FBoxSphereBounds>::Get();

template <> struct TStructOpsTypeTraits<FGuid>
{
	enum { WithIdentical = true, WithExportTextItem = true, WithImportTextItem = true, WithGetTypeHash = true };
};
template <> struct TStructOpsTypeTraits<FSoftObjectPath>
{
	enum { WithIdentical = true, WithExportTextItem = true, WithImportTextItem = true, WithGetTypeHash = true };
};
