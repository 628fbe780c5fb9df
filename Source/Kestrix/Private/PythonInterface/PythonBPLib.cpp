/*
 * Implements the library's general functions: properties read and written by name, property name
 * lists, object flags, resource size, soft object path parts and GUID parsing. The bool, int,
 * string, object and vector getters go through ReadPropertyOr and GetPropertyByName, which match
 * names while ignoring case. The float functions and the vector setter match the exact engine name
 * through FindPropertyOfKindByName. Getters report failure only through the fixed value they
 * return, such as -1 for an int.
 */
#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "PythonBPLibUtils.h"
#include "PythonInterface/PropertyByName.h"
#include "UObject/UnrealType.h"
#include <limits>
#include <type_traits>

namespace
{
	void LogInvalidSoftObjectPath()
	{
		UE_LOG(VadadiDO, Warning, TEXT("SoftObjectPath is not valid"));
	}

	// The value a text-lookup getter returns when the property is missing or of another kind.
	template <typename ValueType>
	ValueType ReadPropertyOr(UObject* Object, const FString& PropertyName, const ValueType& FailureValue)
	{
		// GetPropertyByName leaves Value alone when it fails, so the failure value is what comes
		// back.
		ValueType Value = FailureValue;
		GetPropertyByName(Object, PropertyName, Value);
		return Value;
	}
}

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
	// Only a double property with this exact engine name matches; its value is narrowed to float.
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
	// The float is widened to the property's double type before it is stored.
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
	// The vector setter matches the exact engine name and the vector struct, while the vector
	// getter ignores case.
	const FStructProperty* Property = FindPropertyOfKindByName<FStructProperty>(Object, PropertyName);
	if (!Property || Property->Struct != TBaseStructure<FVector>::Get()) { return false; }
	*Property->ContainerPtrToValuePtr<FVector>(Object) = NewValue;
	return true;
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
		// A Flag of -1 lists every property. A Flag of 0 lists none, because an empty mask matches
		// no flag. Flag 4 lists properties with that one bit set.
		if (Flag == -1 || It->HasAnyPropertyFlags(FlagMask)) { Names.Add(It->GetName()); }
	}
	return Names;
}

int32 UPythonBPLib::GetObjectFlags(UObject* Object)
{
	// A null or dead object gives -1; otherwise the flags come back as the int32 of their bits.
	if (!Object || IsDeadObject(Object)) { return -1; }
	return (int32)Object->GetFlags();
}

void UPythonBPLib::AddFlag(UObject* Object, int32 ObjectFlagsValue)
{
	if (!Object || IsDeadObject(Object)) { return; }
	// The int is cast straight to EObjectFlags, so whatever bits it holds are set.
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
	// For example, a size of 3000000000 bytes comes back as 2147483647.
	return (int32)(Bytes > MaxBytes ? MaxBytes : Bytes);
}

TArray<FString> UPythonBPLib::BreakSoftObject(const FSoftObjectPath& SoftObjectPath)
{
	TArray<FString> Parts;
	// A path whose asset part is None counts as invalid, whatever its sub path holds.
	if (SoftObjectPath.GetAssetPathName().IsNone())
	{
		LogInvalidSoftObjectPath();
		return Parts;
	}
	const FString AssetPath = SoftObjectPath.GetAssetPathName().ToString();
	const FString& SubPath = SoftObjectPath.GetSubPathString();
	UE_LOG(VadadiDO, Log, TEXT("AssetPath: %s, SubPath: %s"), *AssetPath, *SubPath);
	// The result always holds two entries, the asset path and then the sub path, which may be
	// empty.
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
	// A string that Parse rejects gives the invalidated GUID.
	if (!FGuid::Parse(InGuidStr, Guid)) { Guid.Invalidate(); }
	return Guid;
}
