#include "AssetRegistry/AssetData.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/Paths.h"

namespace
{
	// "/Game/Dir" for "/Game/Dir/Name".
	FName LongPackagePath(const FString& PackageName)
	{
		int32 Slash = INDEX_NONE;
		PackageName.FindLastChar('/', Slash);
		return Slash > 0 ? FName(*PackageName.Left(Slash)) : FName();
	}
}

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass)
	: ObjectPath(*FString::Printf(TEXT("%s.%s"), *InPackageName.ToString(), *InAssetName.ToString()))
	, PackageName(InPackageName)
	, PackagePath(InPackagePath)
	, AssetName(InAssetName)
	, AssetClass(InAssetClass)
{
}

FAssetData::FAssetData(const UObject* InAsset, bool bAllowBlueprintClass)
{
	if (!InAsset)
	{
		return;
	}
	const UPackage* Package = InAsset->GetOutermost();
	PackageName = Package ? Package->GetFName() : FName();
	PackagePath = LongPackagePath(PackageName.ToString());
	AssetName = InAsset->GetFName();
	AssetClass = InAsset->GetClass()->GetFName();
	ObjectPath = FName(*InAsset->GetPathName());
}

FAssetData FAssetData::FromObjectPath(const FString& ObjectPath)
{
	FString Package = ObjectPath;
	FString Name;
	if (!ObjectPath.Split(TEXT("."), &Package, &Name))
	{
		Name = FPaths::GetBaseFilename(ObjectPath);
	}
	FAssetData Data(FName(*Package), LongPackagePath(Package), FName(*Name), FName());
	Data.ObjectPath = FName(*ObjectPath);
	return Data;
}

UObject* FAssetData::GetAsset() const
{
	if (!IsValid())
	{
		return nullptr;
	}
	if (UObject* Loaded = StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath.ToString()))
	{
		return Loaded;
	}
	return StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath.ToString());
}

bool FAssetData::IsAssetLoaded() const
{
	return IsValid() && StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath.ToString()) != nullptr;
}
