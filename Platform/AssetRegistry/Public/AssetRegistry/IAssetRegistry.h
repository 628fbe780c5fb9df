#pragma once
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "CoreMinimal.h"
#include "Misc/EnumClassFlags.h"

class UObject;

namespace UE::AssetRegistry
{
	// Kinds of dependency between packages, as a bit set.
	enum class EDependencyCategory : uint8
	{
		None = 0x0,
		Package = 0x1,
		Manage = 0x2,
		SearchableName = 0x4,
		All = Package | Manage | SearchableName,
	};
	ENUM_CLASS_FLAGS(EDependencyCategory)

	// Properties of a package dependency: Hard when the package's objects refer to the other
	// package's objects directly, none for a soft object path.
	enum class EDependencyProperty : uint8
	{
		None = 0x0,
		Hard = 0x1,
	};
	ENUM_CLASS_FLAGS(EDependencyProperty)

	// Which dependencies a query keeps: those with every Required property and no Excluded one.
	struct FDependencyQuery
	{
		EDependencyProperty Required = EDependencyProperty::None;
		EDependencyProperty Excluded = EDependencyProperty::None;
	};
}

// The editor's index of the assets in the mounted content folders, filled by a scan of the files
// at start-up and kept up to date as assets are created, saved, renamed and deleted.
class ASSETREGISTRY_API IAssetRegistry
{
public:
	virtual ~IAssetRegistry() = default;

	virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const = 0;
	virtual bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses = false) const = 0;
	virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual FAssetData GetAssetByObjectPath(const FName ObjectPath, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	// The packages the package depends on, or that depend on it, each once; false when the
	// registry does not know the package.
	virtual bool GetDependencies(FName PackageName, TArray<FName>& OutDependencies, UE::AssetRegistry::EDependencyCategory Category = UE::AssetRegistry::EDependencyCategory::Package,
		const UE::AssetRegistry::FDependencyQuery& Flags = UE::AssetRegistry::FDependencyQuery()) const = 0;
	virtual bool GetReferencers(FName PackageName, TArray<FName>& OutReferencers, UE::AssetRegistry::EDependencyCategory Category = UE::AssetRegistry::EDependencyCategory::Package,
		const UE::AssetRegistry::FDependencyQuery& Flags = UE::AssetRegistry::FDependencyQuery()) const = 0;
	// The sub-folders of a folder that hold assets.
	virtual void GetSubPaths(const FString& InBasePath, TArray<FString>& OutPathList, bool bInRecurse) const = 0;

	// Forgets what it knew and reads every package file of the mounted content folders again.
	virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
	// Reads the package files under the given folders ("/Game/Props") again.
	virtual void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) = 0;
	virtual void AssetCreated(UObject* NewAsset) = 0;
	virtual void AssetDeleted(UObject* DeletedAsset) = 0;
	virtual void AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath) = 0;
	// Forgets a package whose file is gone.
	virtual void PackageDeleted(FName PackageName) = 0;
};
