#pragma once
#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Camera/CameraTypes.h"
#include "CameraComponent.generated.h"

/** A point of view: where a camera actor looks from and with what lens. */
UCLASS(BlueprintType)
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** The horizontal field of view in degrees. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float FieldOfView = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoWidth = 512.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float AspectRatio = 1.7777778f;

	// The view from the component's world transform.
	void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView) const;
};
