#pragma once
#include "CoreMinimal.h"
#include "Engine/Light.h"
#include "PointLight.generated.h"

/** A light that shines in every direction from where it stands. */
UCLASS(BlueprintType)
class ENGINE_API APointLight : public ALight
{
	GENERATED_BODY()

public:
	APointLight();
};
