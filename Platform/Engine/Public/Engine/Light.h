/*
 * Declares an abstract level actor that carries one light component pointer, which starts null and
 * which scripts can read but not replace.
 */
#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Light.generated.h"

class ULightComponent;

/** A light placed in a level. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API ALight : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Light")
	ULightComponent* GetLightComponent() const { return LightComponent; }

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Light)
	ULightComponent* LightComponent = nullptr;
};
