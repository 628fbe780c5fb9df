#pragma once
#include "UObject/Object.h"

class FField;
class FProperty;
class UStruct;
class UClass;
class FReferenceCollector;
class FFieldVariant;
namespace UECodeGen_Private { struct FMetaDataPairParam; }

// The metadata compiled into a declaration, kept as the generated pairs until the field's
// metadata is first read or changed: most reflected functions and properties never have theirs
// read, and making the names and strings of every pair is a large part of registering them.
struct COREUOBJECT_API FPendingMetaData
{
	const UECodeGen_Private::FMetaDataPairParam* Pairs = nullptr;
	int32 Num = 0;

	// Adds the pairs to the map in their order and forgets them.
	void MoveInto(TMap<FName, FString>& Map);
};

// The class of a field kind (FIntProperty, FArrayProperty ...): its name, cast flags, super class
// and the way to make a field of it at run time.
class COREUOBJECT_API FFieldClass
{
public:
	typedef FField* (*FConstructFn)(const FFieldVariant&, const FName&, EObjectFlags);

	FFieldClass(const TCHAR* InCPPName, uint64 InCastFlags, FFieldClass* InSuperClass, FConstructFn InConstructFn);
	FFieldClass(const FFieldClass&) = delete;

	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	uint64 GetCastFlags() const { return CastFlags; }
	bool HasAnyCastFlags(const uint64 InCastFlags) const { return (CastFlags & InCastFlags) != 0; }
	bool HasAllCastFlags(const uint64 InCastFlags) const { return (CastFlags & InCastFlags) == InCastFlags; }
	bool IsChildOf(const FFieldClass* InClass) const;
	FFieldClass* GetSuperClass() const { return SuperClass; }
	// A new field of this kind; null for the abstract kinds.
	FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags = RF_NoFlags) const;

	static const TArray<FFieldClass*>& GetAllFieldClasses();

private:
	FName Name;
	uint64 CastFlags;
	FFieldClass* SuperClass;
	FConstructFn ConstructFn;
};

// The owner of a field: an object (a struct, class or function) or another field (the container
// property of an inner property).
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(std::nullptr_t) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)), bIsUObject(false) {}
	FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)), bIsUObject(true) {}
	template <typename T, typename = std::enable_if_t<std::is_base_of_v<UObject, T>>>
	FFieldVariant(const T* InObject) : FFieldVariant(static_cast<const UObject*>(InObject)) {}

	bool IsUObject() const { return bIsUObject; }
	bool IsValid() const { return bIsUObject ? Object != nullptr : Field != nullptr; }
	explicit operator bool() const { return IsValid(); }
	FField* ToField() const { return bIsUObject ? nullptr : Field; }
	UObject* ToUObject() const { return bIsUObject ? Object : nullptr; }
	bool operator==(const FFieldVariant& Other) const { return bIsUObject == Other.bIsUObject && Field == Other.Field; }

private:
	union
	{
		FField* Field = nullptr;
		UObject* Object;
	};
	bool bIsUObject = false;
};

// Declares the field class of a field kind.
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static constexpr uint64 StaticClassCastFlagsPrivate() { return (uint64)(TStaticFlags); } \
	static constexpr uint64 StaticClassCastFlags() { return (uint64)(TStaticFlags) | Super::StaticClassCastFlags(); } \
	static FFieldClass* StaticClass(); \
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags);

// A reflected member of a struct, class or function that is not an object itself: a property.
class COREUOBJECT_API FField
{
public:
	typedef FField ThisClass;
	static FFieldClass* StaticClass();
	static constexpr uint64 StaticClassCastFlagsPrivate() { return 0; }
	static constexpr uint64 StaticClassCastFlags() { return 0; }

	FField(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InFlags);
	virtual ~FField();
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	FFieldClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FString GetAuthoredName() const { return GetName(); }
	void Rename(const FName& NewName) { NamePrivate = NewName; }
	EObjectFlags GetFlags() const { return FlagsPrivate; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) != 0; }
	void SetFlags(EObjectFlags NewFlags) { FlagsPrivate |= NewFlags; }

	bool IsA(const FFieldClass* FieldType) const { return ClassPrivate->IsChildOf(FieldType); }
	template <typename T> bool IsA() const { return IsA(T::StaticClass()); }

	FFieldVariant GetOwnerVariant() const { return Owner; }
	UObject* GetOwnerUObject() const;
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
	template <typename T> T* GetOwner() const;
	// The owner's path name and the field's name, joined by ":".
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	FString GetFullName() const;

	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	const FString* FindMetaData(const FName& Key) const;
	// The value of a metadata key, or an empty string.
	const FString& GetMetaData(const FName& Key) const;
	void SetMetaData(const FName& Key, const FString& InValue);
	void RemoveMetaData(const FName& Key);
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetIntMetaData(const FName& Key) const;
	// Null when the field has no metadata.
	const TMap<FName, FString>* GetMetaDataMap() const;
	// Gives the field the metadata of its declaration; see FPendingMetaData.
	void SetNativeMetaData(const UECodeGen_Private::FMetaDataPairParam* Pairs, int32 Num) { PendingMetaData = { Pairs, Num }; }
	// "DisplayName" metadata, else the name made readable.
	FText GetDisplayNameText() const;
	FText GetToolTipText(bool bShortTooltip = false) const;

	// Reports the objects this field's type refers to (a property's class, struct or enum).
	virtual void AddReferencedObjects(FReferenceCollector& Collector) {}

	FField* Next = nullptr;

protected:
	FFieldClass* ClassPrivate;
	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;

private:
	void ResolveMetaData() const;

	mutable TMap<FName, FString>* MetaDataMap = nullptr;
	mutable FPendingMetaData PendingMetaData;
};

template <typename FieldType> FieldType* CastField(FField* Src)
{
	return Src && Src->GetClass()->HasAnyCastFlags(FieldType::StaticClassCastFlagsPrivate()) ? static_cast<FieldType*>(Src) : nullptr;
}
template <typename FieldType> const FieldType* CastField(const FField* Src)
{
	return CastField<FieldType>(const_cast<FField*>(Src));
}
template <typename FieldType> FieldType* ExactCastField(FField* Src)
{
	return Src && Src->GetClass() == FieldType::StaticClass() ? static_cast<FieldType*>(Src) : nullptr;
}
template <typename FieldType> FieldType* CastFieldChecked(FField* Src)
{
	FieldType* Result = CastField<FieldType>(Src);
	check(Result);
	return Result;
}
template <typename FieldType> const FieldType* CastFieldChecked(const FField* Src)
{
	return CastFieldChecked<FieldType>(const_cast<FField*>(Src));
}

template <typename T> T* FField::GetOwner() const
{
	if constexpr (std::is_base_of_v<FField, T>) { return CastField<T>(Owner.ToField()); }
	else { return Cast<T>(Owner.ToUObject()); }
}
