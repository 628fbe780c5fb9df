#include "AssetRegistry/AssetData.h"

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass)
	: ObjectPath(*FString::Printf(TEXT("%s.%s"), *InPackageName.ToString(), *InAssetName.ToString()))
	, PackageName(InPackageName)
	, PackagePath(InPackagePath)
	, AssetName(InAssetName)
	, AssetClass(InAssetClass)
{
}
