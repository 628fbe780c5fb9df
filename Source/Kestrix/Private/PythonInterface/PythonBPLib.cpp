#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "PythonBPLibUtils.h"
#include "UObject/UnrealType.h"
#include <limits>
#include <type_traits>

namespace
{
	void LogPropertyNotFound(const FString& PropertyName)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Cant't find bool Property by Name: %s"), *PropertyName);
	}

	void LogPropertyKindMismatch(const FString& PropertyName)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Property: %s is not match the type"), *PropertyName);
	}

	void LogInvalidSoftObjectPath()
	{
		UE_LOG(VadadiDO, Warning, TEXT("SoftObjectPath is not valid"));
	}

	// The property kind that holds values of one C++ type.
	template <typename ValueType> struct TPropertyKindOf;
	template <> struct TPropertyKindOf<bool> { using Type = FBoolProperty; };
	template <> struct TPropertyKindOf<int32> { using Type = FIntProperty; };
	template <> struct TPropertyKindOf<FString> { using Type = FStrProperty; };
	template <> struct TPropertyKindOf<UObject*> { using Type = FObjectProperty; };
	template <> struct TPropertyKindOf<FVector> { using Type = FStructProperty; };

	// The property as its value type's kind, or null when it is of another kind. A struct
	// property only holds an FVector when its struct is the engine's vector struct.
	template <typename ValueType>
	const typename TPropertyKindOf<ValueType>::Type* CastToValueKind(const FProperty* Property)
	{
		const auto* Typed = CastField<typename TPropertyKindOf<ValueType>::Type>(Property);
		if constexpr (std::is_same_v<ValueType, FVector>)
		{
			return Typed && Typed->Struct == TBaseStructure<FVector>::Get() ? Typed : nullptr;
		}
		return Typed;
	}

	// Element 0 of the property's value in the object. Bools go through the bool property so a
	// bitfield reads only its own bit; object properties through their own accessor.
	template <typename PropertyType, typename ValueType>
	void ReadValue(const PropertyType* Property, const UObject* Object, ValueType& OutValue)
	{
		OutValue = *Property->template ContainerPtrToValuePtr<ValueType>(Object);
	}
	void ReadValue(const FBoolProperty* Property, const UObject* Object, bool& OutValue)
	{
		OutValue = Property->GetPropertyValue_InContainer(Object);
	}
	void ReadValue(const FObjectProperty* Property, const UObject* Object, UObject*& OutValue)
	{
		OutValue = Property->GetObjectPropertyValue_InContainer(Object);
	}

	template <typename PropertyType, typename ValueType>
	void WriteValue(const PropertyType* Property, UObject* Object, const ValueType& NewValue)
	{
		*Property->template ContainerPtrToValuePtr<ValueType>(Object) = NewValue;
	}
	void WriteValue(const FBoolProperty* Property, UObject* Object, bool NewValue)
	{
		Property->SetPropertyValue_InContainer(Object, NewValue);
	}
	void WriteValue(const FObjectProperty* Property, UObject* Object, UObject* NewValue)
	{
		Property->SetObjectPropertyValue_InContainer(Object, NewValue);
	}

	// Whether the property may hold the value: an object property only takes objects of its class.
	template <typename PropertyType, typename ValueType>
	bool AcceptsValue(const PropertyType* Property, const ValueType& NewValue)
	{
		return true;
	}
	bool AcceptsValue(const FObjectProperty* Property, UObject* NewValue)
	{
		return Property->AllowObjectValue(NewValue);
	}

	// The first property of the given kind in the object's class chain (deprecated ones included)
	// whose engine name is the name made from the text; null for a null object or the name None.
	template <typename PropertyType>
	PropertyType* FindPropertyOfKindByName(const UObject* Object, const FString& PropertyName)
	{
		if (!Object) { return nullptr; }
		const FName Name(PropertyName);
		if (Name.IsNone()) { return nullptr; }
		for (TFieldIterator<PropertyType> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated); It; ++It)
		{
			if (It->GetFName() == Name) { return *It; }
		}
		return nullptr;
	}

	// The value a text-lookup getter returns when the property is missing or of another kind.
	template <typename ValueType>
	ValueType ReadPropertyOr(UObject* Object, const FString& PropertyName, const ValueType& FailureValue)
	{
		ValueType Value = FailureValue;
		UPythonBPLib::GetPropertyByName(Object, PropertyName, Value);
		return Value;
	}
}

FProperty* UPythonBPLib::FindPropertyByNameIgnoreCase(UObject* Object, const FString& PropertyName)
{
	if (!Object) { return nullptr; }
	for (TFieldIterator<FProperty> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated,
			 EFieldIteratorFlags::ExcludeInterfaces);
		 It; ++It)
	{
		if (It->GetName() == PropertyName) { return *It; }
	}
	return nullptr;
}

template <typename ValueType>
bool UPythonBPLib::GetPropertyByName(UObject* Object, const FString& PropertyName, ValueType& OutValue)
{
	const FProperty* Property = FindPropertyByNameIgnoreCase(Object, PropertyName);
	if (!Property)
	{
		LogPropertyNotFound(PropertyName);
		return false;
	}
	const auto* Typed = CastToValueKind<ValueType>(Property);
	if (!Typed)
	{
		LogPropertyKindMismatch(PropertyName);
		return false;
	}
	ReadValue(Typed, Object, OutValue);
	return true;
}

template <typename ValueType>
bool UPythonBPLib::SetPropertyByName(UObject* Object, const FString& PropertyName, const ValueType& NewValue)
{
	const FProperty* Property = FindPropertyByNameIgnoreCase(Object, PropertyName);
	if (!Property)
	{
		LogPropertyNotFound(PropertyName);
		return false;
	}
	const auto* Typed = CastToValueKind<ValueType>(Property);
	if (!Typed || !AcceptsValue(Typed, NewValue))
	{
		LogPropertyKindMismatch(PropertyName);
		return false;
	}
	WriteValue(Typed, Object, NewValue);
	return true;
}

template bool UPythonBPLib::GetPropertyByName<bool>(UObject*, const FString&, bool&);
template bool UPythonBPLib::GetPropertyByName<int32>(UObject*, const FString&, int32&);
template bool UPythonBPLib::GetPropertyByName<UObject*>(UObject*, const FString&, UObject*&);
template bool UPythonBPLib::GetPropertyByName<FString>(UObject*, const FString&, FString&);
template bool UPythonBPLib::GetPropertyByName<FVector>(UObject*, const FString&, FVector&);
template bool UPythonBPLib::SetPropertyByName<bool>(UObject*, const FString&, const bool&);
template bool UPythonBPLib::SetPropertyByName<int32>(UObject*, const FString&, const int32&);
template bool UPythonBPLib::SetPropertyByName<UObject*>(UObject*, const FString&, UObject* const&);
template bool UPythonBPLib::SetPropertyByName<FString>(UObject*, const FString&, const FString&);

bool UPythonBPLib::GetBoolProperty(UObject* Object, const FString& PropertyName)
{
	return ReadPropertyOr<bool>(Object, PropertyName, false);
}

int32 UPythonBPLib::GetIntProperty(UObject* Object, const FString& PropertyName)
{
	return ReadPropertyOr<int32>(Object, PropertyName, -1);
}

float UPythonBPLib::GetFloatProperty(UObject* Object, const FString& PropertyName)
{
	const FDoubleProperty* Property = FindPropertyOfKindByName<FDoubleProperty>(Object, PropertyName);
	return Property ? (float)Property->GetPropertyValue_InContainer(Object) : -1.0f;
}

FString UPythonBPLib::GetStringProperty(UObject* Object, const FString& PropertyName)
{
	return ReadPropertyOr<FString>(Object, PropertyName, FString());
}

UObject* UPythonBPLib::GetObjectProperty(UObject* Object, const FString& PropertyName)
{
	return ReadPropertyOr<UObject*>(Object, PropertyName, nullptr);
}

FVector UPythonBPLib::GetVectorProperty(UObject* Object, const FString& PropertyName)
{
	return ReadPropertyOr<FVector>(Object, PropertyName, FVector::ZeroVector);
}

bool UPythonBPLib::SetBoolProperty(UObject* Object, const FString& PropertyName, bool NewValue)
{
	return SetPropertyByName(Object, PropertyName, NewValue);
}

bool UPythonBPLib::SetIntProperty(UObject* Object, const FString& PropertyName, int32 NewValue)
{
	return SetPropertyByName(Object, PropertyName, NewValue);
}

bool UPythonBPLib::SetFloatProperty(UObject* Object, const FString& PropertyName, float NewValue)
{
	const FDoubleProperty* Property = FindPropertyOfKindByName<FDoubleProperty>(Object, PropertyName);
	if (!Property) { return false; }
	Property->SetPropertyValue_InContainer(Object, (double)NewValue);
	return true;
}

bool UPythonBPLib::SetStringProperty(UObject* Object, const FString& PropertyName, FString NewValue)
{
	return SetPropertyByName(Object, PropertyName, NewValue);
}

bool UPythonBPLib::SetObjectProperty(UObject* Object, const FString& PropertyName, UObject* NewValue)
{
	return SetPropertyByName(Object, PropertyName, NewValue);
}

bool UPythonBPLib::SetVectorProperty(UObject* Object, const FString& PropertyName, FVector NewValue)
{
	const FStructProperty* Property = FindPropertyOfKindByName<FStructProperty>(Object, PropertyName);
	if (!Property || Property->Struct != TBaseStructure<FVector>::Get()) { return false; }
	*Property->ContainerPtrToValuePtr<FVector>(Object) = NewValue;
	return true;
}

void* UPythonBPLib::SetStringArrayPropertyByName(UObject* Object, const FString& PropertyName, const TArray<FString>& Values)
{
	const FArrayProperty* Property = FindPropertyOfKindByName<FArrayProperty>(Object, PropertyName);
	if (!Property || !CastField<FStrProperty>(Property->Inner)) { return nullptr; }
	void* ArrayValue = Property->ContainerPtrToValuePtr<void>(Object);
	FScriptArrayHelper Helper(Property, ArrayValue);
	Helper.EmptyAndAddValues(Values.Num());
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		*(FString*)Helper.GetRawPtr(Index) = Values[Index];
	}
	return ArrayValue;
}

TArray<FString> UPythonBPLib::GetAllPropertyNames(UClass* Class, int32 Flag)
{
	TArray<FString> Names;
	if (!Class) { return Names; }
	// The flag is widened with its sign, so -1 stands for every property flag.
	const uint64 FlagMask = (uint64)(int64)Flag;
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated,
			 EFieldIteratorFlags::ExcludeInterfaces);
		 It; ++It)
	{
		if (Flag == -1 || It->HasAnyPropertyFlags(FlagMask)) { Names.Add(It->GetName()); }
	}
	return Names;
}

int32 UPythonBPLib::GetObjectFlags(UObject* Object)
{
	if (!Object || IsDeadObject(Object)) { return -1; }
	return (int32)Object->GetFlags();
}

void UPythonBPLib::AddFlag(UObject* Object, int32 ObjectFlagsValue)
{
	if (!Object || IsDeadObject(Object)) { return; }
	Object->AtomicallySetFlags((EObjectFlags)ObjectFlagsValue);
}

void UPythonBPLib::ClearFlag(UObject* Object, int32 ObjectFlagsValue)
{
	if (!Object || IsDeadObject(Object)) { return; }
	Object->AtomicallyClearFlags((EObjectFlags)ObjectFlagsValue);
}

int32 UPythonBPLib::GetResourceSize(UObject* Object, bool bExclusive)
{
	if (!Object) { return -1; }
	const SIZE_T Bytes = Object->GetResourceSizeBytes(bExclusive ? EResourceSizeMode::Exclusive : EResourceSizeMode::EstimatedTotal);
	// A size that int32 cannot hold is reported as the largest one it can.
	constexpr SIZE_T MaxBytes = (SIZE_T)std::numeric_limits<int32>::max();
	return (int32)(Bytes > MaxBytes ? MaxBytes : Bytes);
}

TArray<FString> UPythonBPLib::BreakSoftObject(const FSoftObjectPath& SoftObjectPath)
{
	TArray<FString> Parts;
	if (SoftObjectPath.GetAssetPathName().IsNone())
	{
		LogInvalidSoftObjectPath();
		return Parts;
	}
	const FString AssetPath = SoftObjectPath.GetAssetPathName().ToString();
	const FString& SubPath = SoftObjectPath.GetSubPathString();
	UE_LOG(VadadiDO, Log, TEXT("AssetPath: %s, SubPath: %s"), *AssetPath, *SubPath);
	Parts.Add(AssetPath);
	Parts.Add(SubPath);
	return Parts;
}

FString UPythonBPLib::GetSoftObjectPathAssetPath(const FSoftObjectPath& SoftObjectPath)
{
	if (SoftObjectPath.GetAssetPathName().IsNone())
	{
		LogInvalidSoftObjectPath();
		return FString();
	}
	return SoftObjectPath.GetAssetPathName().ToString();
}

FString UPythonBPLib::GetSoftObjectPathSubPath(const FSoftObjectPath& SoftObjectPath)
{
	if (SoftObjectPath.GetAssetPathName().IsNone())
	{
		LogInvalidSoftObjectPath();
		return FString();
	}
	return SoftObjectPath.GetSubPathString();
}

FGuid UPythonBPLib::GuidFromString(const FString& InGuidStr)
{
	FGuid Guid;
	if (!FGuid::Parse(InGuidStr, Guid)) { Guid.Invalidate(); }
	return Guid;
}
