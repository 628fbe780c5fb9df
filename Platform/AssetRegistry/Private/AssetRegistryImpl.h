#pragma once
#include "AssetRegistry/IAssetRegistry.h"
#include "AssetRowIndex.h"
#include "DependencyGraph.h"

struct FPackageFileContents;

// The registry's rows, indexed by object path, package, folder and class, and the dependency
// edges between packages (with their reverse edges) taken from the packages' saved references.
class ASSETREGISTRY_API FAssetRegistryImpl : public IAssetRegistry
{
public:
	bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const override;
	bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const override;
	bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const override;
	bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses = false) const override;
	bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const override;
	FAssetData GetAssetByObjectPath(const FName ObjectPath, bool bIncludeOnlyOnDiskAssets = false) const override;
	bool GetDependencies(FName PackageName, TArray<FName>& OutDependencies, UE::AssetRegistry::EDependencyCategory Category, const UE::AssetRegistry::FDependencyQuery& Flags) const override;
	bool GetReferencers(FName PackageName, TArray<FName>& OutReferencers, UE::AssetRegistry::EDependencyCategory Category, const UE::AssetRegistry::FDependencyQuery& Flags) const override;
	void GetSubPaths(const FString& InBasePath, TArray<FString>& OutPathList, bool bInRecurse) const override;

	void SearchAllAssets(bool bSynchronousSearch) override;
	void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) override;
	void AssetCreated(UObject* NewAsset) override;
	void AssetDeleted(UObject* DeletedAsset) override;
	void AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath) override;
	void PackageDeleted(FName PackageName) override;

	// Replaces what the registry knows of a package by the contents it was saved or read with.
	void UpdatePackage(const FPackageFileContents& Contents);

private:
	void AddAsset(const FAssetData& Asset);
	void RemoveAsset(FName ObjectPath);
	void ScanFolder(const FString& Folder);
	void ReadPackageFile(const FString& Filename);
	// Appends the edges that the category and flags keep, each once; whether there are edges at all.
	static bool GatherEdges(FDependencyGraph::FEdges Edges, TArray<FName>& Out, UE::AssetRegistry::EDependencyCategory Category, const UE::AssetRegistry::FDependencyQuery& Flags);
	// Visits the rows the filter's object paths (or packages, folders, classes) give, as runs of
	// rows (an index entry's, or a single row) in the order found; all rows for a filter without
	// such lists.
	template <typename VisitorType> void ForEachCandidateRows(const FARFilter& Filter, const TSet<FName>& Classes, VisitorType&& Visit) const;
	bool Matches(const FAssetData& Asset, const FARFilter& Filter, const TSet<FName>& Classes) const;
	// Assets in memory that the filter matches and no row holds yet (engine content, assets not
	// saved): the engine lists them too unless a query asks for what is on disk only.
	void AddInMemoryAssets(const FARFilter& Filter, const TSet<FName>& Classes, TArray<FAssetData>& OutAssetData) const;
	TSet<FName> ClassNamesOf(const FARFilter& Filter) const;

	TMap<FName, FAssetData> Assets;
	// Rows by one of their names; each group holds copies of its rows, so a query reads them
	// without looking each up again.
	FAssetRowIndex AssetsByPackage;
	FAssetRowIndex AssetsByPath;
	FAssetRowIndex AssetsByClass;
	FDependencyGraph Graph;
};
