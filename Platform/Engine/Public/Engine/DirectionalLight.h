#pragma once
#include "CoreMinimal.h"
#include "Engine/Light.h"
#include "DirectionalLight.generated.h"

/** A light from far away, such as the sun, shining along the actor's forward direction. */
UCLASS(BlueprintType)
class ENGINE_API ADirectionalLight : public ALight
{
	GENERATED_BODY()

public:
	ADirectionalLight();
};
