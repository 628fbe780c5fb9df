#pragma once
#include "CoreMinimal.h"

class UObject;

// What the asset registry knows of one asset without loading it: the package it lives in, the
// package's folder, the asset's name and class, and its object path ("/Game/A/B.B").
struct ASSETREGISTRY_API FAssetData
{
	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass);
	// The record of an asset in memory: an object directly inside its package.
	explicit FAssetData(const UObject* InAsset);

	bool IsValid() const { return !ObjectPath.IsNone(); }
	FString GetObjectPathString() const { return ObjectPath.ToString(); }
	bool IsRedirector() const { return AssetClass == FName(TEXT("ObjectRedirector")); }
	bool IsAssetLoaded() const;
	// The asset in memory, else the asset loaded from its package file; null when neither works.
	UObject* GetAsset() const;
	bool operator==(const FAssetData& Other) const { return ObjectPath == Other.ObjectPath && AssetClass == Other.AssetClass; }

	FName ObjectPath;
	FName PackageName;
	FName PackagePath;
	FName AssetName;
	FName AssetClass;
};
