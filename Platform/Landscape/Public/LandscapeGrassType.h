#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LandscapeGrassType.generated.h"

class UStaticMesh;

/** One mesh a grass type scatters, how densely and how far from the cameras. */
USTRUCT(BlueprintType)
struct LANDSCAPE_API FGrassVariety
{
	GENERATED_BODY()

	/** The mesh of every instance. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	UStaticMesh* GrassMesh = nullptr;

	/** Instances per 10 square metres where the grass weight is 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	float GrassDensity = 400.0f;

	/** Components farther than this from every camera grow none of this variety. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	int32 EndCullDistance = 10000;
};

/** Grass that a landscape material's grass output grows: one instanced mesh per variety. */
UCLASS(BlueprintType)
class LANDSCAPE_API ULandscapeGrassType : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	TArray<FGrassVariety> GrassVarieties;
};
