#pragma once
#include "CoreMinimal.h"
#include "EditorFramework/AssetImportData.h"
#include "FbxAssetImportData.generated.h"

/** What the FBX importer records of an import (it imports OBJ files too). */
UCLASS(BlueprintType)
class UNREALED_API UFbxAssetImportData : public UAssetImportData
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Transform)
	float ImportUniformScale = 1.0f;
};
