#pragma once
#include "CoreMinimal.h"

// What the asset registry knows of one asset without loading it: the package it lives in, the
// package's folder, the asset's name and class, and its object path ("/Game/A/B.B").
struct ASSETREGISTRY_API FAssetData
{
	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass);

	bool IsValid() const { return !ObjectPath.IsNone(); }
	FString GetObjectPathString() const { return ObjectPath.ToString(); }

	FName ObjectPath;
	FName PackageName;
	FName PackagePath;
	FName AssetName;
	FName AssetClass;
};
