#pragma once
// The registry's structs that scripts see, described for reflection: the compiler reads only the
// includes, the header tool also reads the declarations (which mirror the real members).
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistryTypes.generated.h"

#if !CPP

/** What the asset registry knows of one asset without loading it. */
USTRUCT(NoExport, BlueprintType)
struct FAssetData
{
	/** The asset's path: package name, a dot, asset name. */
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName ObjectPath;

	/** The long name of the asset's package. */
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName PackageName;

	/** The folder of the asset's package. */
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName PackagePath;

	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName AssetName;

	/** The short name of the asset's class. */
	UPROPERTY(BlueprintReadOnly, Category = AssetData)
	FName AssetClass;
};

#endif
