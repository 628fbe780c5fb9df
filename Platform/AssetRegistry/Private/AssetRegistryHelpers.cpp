#include "AssetRegistry/AssetRegistryHelpers.h"
#include "AssetRegistry/AssetRegistryModule.h"

using namespace UE::AssetRegistry;

EDependencyCategory FAssetRegistryDependencyOptions::GetCategory() const
{
	return bIncludeSoftPackageReferences || bIncludeHardPackageReferences ? EDependencyCategory::Package : EDependencyCategory::None;
}

FDependencyQuery FAssetRegistryDependencyOptions::GetPackageQuery() const
{
	// Only one kind asked: hard references are required, or excluded to keep the soft ones.
	FDependencyQuery Query;
	if (!bIncludeSoftPackageReferences) { Query.Required = EDependencyProperty::Hard; }
	if (!bIncludeHardPackageReferences) { Query.Excluded = EDependencyProperty::Hard; }
	return Query;
}

TArray<FAssetData> UAssetRegistry::GetAssetsByPath(FName PackagePath, bool bRecursive, bool bIncludeOnlyOnDiskAssets) const
{
	TArray<FAssetData> Assets;
	FAssetRegistryModule::GetRegistry().GetAssetsByPath(PackagePath, Assets, bRecursive, bIncludeOnlyOnDiskAssets);
	return Assets;
}

TArray<FAssetData> UAssetRegistry::GetAssetsByClass(FName ClassName, bool bSearchSubClasses) const
{
	TArray<FAssetData> Assets;
	FAssetRegistryModule::GetRegistry().GetAssetsByClass(ClassName, Assets, bSearchSubClasses);
	return Assets;
}

FAssetData UAssetRegistry::GetAssetByObjectPath(FName ObjectPath, bool bIncludeOnlyOnDiskAssets) const
{
	return FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(ObjectPath, bIncludeOnlyOnDiskAssets);
}

TArray<FName> UAssetRegistry::GetDependencies(FName PackageName, const FAssetRegistryDependencyOptions& DependencyOptions) const
{
	TArray<FName> Packages;
	FAssetRegistryModule::GetRegistry().GetDependencies(PackageName, Packages, DependencyOptions.GetCategory(), DependencyOptions.GetPackageQuery());
	return Packages;
}

TArray<FName> UAssetRegistry::GetReferencers(FName PackageName, const FAssetRegistryDependencyOptions& DependencyOptions) const
{
	TArray<FName> Packages;
	FAssetRegistryModule::GetRegistry().GetReferencers(PackageName, Packages, DependencyOptions.GetCategory(), DependencyOptions.GetPackageQuery());
	return Packages;
}

UAssetRegistry* UAssetRegistryHelpers::GetAssetRegistry()
{
	// The script object keeps no state, so the class's default object serves every caller and
	// lives exactly as long as the class.
	return UAssetRegistry::StaticClass()->GetDefaultObject<UAssetRegistry>();
}
