#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "CameraActor.generated.h"

class UCameraComponent;

/** A camera placed in a level; a level viewport can look through it. */
UCLASS(BlueprintType)
class ENGINE_API ACameraActor : public AActor
{
	GENERATED_BODY()

public:
	ACameraActor();

	UFUNCTION(BlueprintCallable, Category = "Camera")
	UCameraComponent* GetCameraComponent() const { return CameraComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = CameraActor)
	UCameraComponent* CameraComponent = nullptr;
};
