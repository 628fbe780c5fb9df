#pragma once
#include "CoreMinimal.h"
#include "Factories/FbxMeshImportData.h"
#include "FbxStaticMeshImportData.generated.h"

/** What the FBX importer records of a static mesh. */
UCLASS(BlueprintType)
class UNREALED_API UFbxStaticMeshImportData : public UFbxMeshImportData
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Mesh)
	bool bCombineMeshes = true;
};
