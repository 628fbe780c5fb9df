#pragma once
#include "CoreMinimal.h"
#include "Factories/FbxAssetImportData.h"
#include "FbxMeshImportData.generated.h"

/** The material names the imported file gave the sections of one LOD, in section order. */
USTRUCT()
struct UNREALED_API FImportMeshLodSectionsData
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FName> SectionOriginalMaterialName;
};

/** What the FBX importer records of a mesh: its material names as the file has them. */
UCLASS(BlueprintType)
class UNREALED_API UFbxMeshImportData : public UFbxAssetImportData
{
	GENERATED_BODY()

public:
	/** The material names in the order the import met them. */
	UPROPERTY()
	TArray<FName> ImportMaterialOriginalNameData;

	/** One entry per LOD of the imported file. */
	UPROPERTY()
	TArray<FImportMeshLodSectionsData> ImportMeshLodData;
};
