#pragma once
#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "ReflectionCaptureComponent.generated.h"

/** Captures the scene around it for reflections; its editor preview shows the area of influence. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UReflectionCaptureComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	// Brings the editor's preview shape in line with the capture's settings.
	virtual void UpdatePreviewShape() {}
};
