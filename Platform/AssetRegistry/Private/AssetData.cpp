#include "AssetRegistry/AssetData.h"
#include "Misc/PackageName.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/Paths.h"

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
	const UPackage* Package = InAsset ? InAsset->GetOutermost() : nullptr;
	if (!Package)
	{
		return;
	}
	*this = FAssetData(Package->GetFName(), FName(*FPackageName::GetLongPackagePath(Package->GetName())), InAsset->GetFName(), InAsset->GetClass()->GetFName());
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
	FAssetData Data(FName(*Package), FName(*FPackageName::GetLongPackagePath(Package)), FName(*Name), FName());
	Data.ObjectPath = FName(*ObjectPath);
	return Data;
}

bool FAssetData::IsAssetLoaded() const
{
	return IsValid() && StaticFindObject(nullptr, nullptr, *ObjectPath.ToString()) != nullptr;
}

UObject* FAssetData::GetAsset() const
{
	if (!IsValid()) { return nullptr; }
	if (UObject* Found = StaticFindObject(nullptr, nullptr, *ObjectPath.ToString())) { return Found; }
	return StaticLoadObject(nullptr, nullptr, *ObjectPath.ToString());
}
