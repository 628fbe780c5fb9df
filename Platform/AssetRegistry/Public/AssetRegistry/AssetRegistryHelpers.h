#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "UObject/Object.h"
#include "AssetRegistryHelpers.generated.h"

/** Which package dependencies a script's query follows: those made by hard references (an object
 * property naming another package's object), by soft ones (a soft object path), or both. */
USTRUCT(BlueprintType)
struct ASSETREGISTRY_API FAssetRegistryDependencyOptions
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AssetRegistry")
	bool bIncludeSoftPackageReferences = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AssetRegistry")
	bool bIncludeHardPackageReferences = true;

	// The registry's category and query these options ask for.
	UE::AssetRegistry::EDependencyCategory GetCategory() const;
	UE::AssetRegistry::FDependencyQuery GetPackageQuery() const;
};

/** The asset registry as scripts reach it (unreal.AssetRegistry): the editor's one registry, queried
 * without loading assets. Holds no state of its own; every query goes to the registry module. */
UCLASS(Transient)
class ASSETREGISTRY_API UAssetRegistry : public UObject
{
	GENERATED_BODY()

public:
	/** The assets of the folder ("/Game/Props"), and of its sub-folders when recursive. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	TArray<FAssetData> GetAssetsByPath(FName PackagePath, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const;

	/** The assets of the class, given by its short name ("StaticMesh"), and of the classes derived
	 * from it when asked. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	TArray<FAssetData> GetAssetsByClass(FName ClassName, bool bSearchSubClasses = false) const;

	/** The asset at the object path ("/Game/Props/Crate.Crate"); data that is not valid when there
	 * is none. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	FAssetData GetAssetByObjectPath(FName ObjectPath, bool bIncludeOnlyOnDiskAssets = false) const;

	/** The packages the package refers to, each once. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	TArray<FName> GetDependencies(FName PackageName, const FAssetRegistryDependencyOptions& DependencyOptions) const;

	/** The packages that refer to the package, each once. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	TArray<FName> GetReferencers(FName PackageName, const FAssetRegistryDependencyOptions& DependencyOptions) const;
};

/** Where scripts get the asset registry (unreal.AssetRegistryHelpers.get_asset_registry()). */
UCLASS(Transient)
class ASSETREGISTRY_API UAssetRegistryHelpers : public UObject
{
	GENERATED_BODY()

public:
	/** The editor's asset registry. */
	UFUNCTION(BlueprintCallable, Category = "AssetRegistry")
	static UAssetRegistry* GetAssetRegistry();
};
