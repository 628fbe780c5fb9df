#pragma once
#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LightComponent.generated.h"

/** A light source. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API ULightComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float Intensity = 3.1415926f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	FColor LightColor = FColor(255, 255, 255);
};

/** A light that shines in every direction from a point. */
UCLASS(BlueprintType)
class ENGINE_API UPointLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float AttenuationRadius = 1000.f;
};

/** A light from far away that shines along one direction. */
UCLASS(BlueprintType)
class ENGINE_API UDirectionalLightComponent : public ULightComponent
{
	GENERATED_BODY()
};
