#pragma once
#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

/** A mesh component whose vertices follow bones. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()
};
