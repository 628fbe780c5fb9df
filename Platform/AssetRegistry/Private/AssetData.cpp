#include "AssetRegistry/AssetData.h"
#include "Misc/PackageName.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass)
	: ObjectPath(*FString::Printf(TEXT("%s.%s"), *InPackageName.ToString(), *InAssetName.ToString()))
	, PackageName(InPackageName)
	, PackagePath(InPackagePath)
	, AssetName(InAssetName)
	, AssetClass(InAssetClass)
{
}

FAssetData::FAssetData(const UObject* InAsset)
{
	const UPackage* Package = InAsset ? InAsset->GetOutermost() : nullptr;
	if (!Package || InAsset->GetOuter() != Package) { return; }
	*this = FAssetData(Package->GetFName(), FName(*FPackageName::GetLongPackagePath(Package->GetName())), InAsset->GetFName(), InAsset->GetClass()->GetFName());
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
