#pragma once
#include "CoreMinimal.h"
#include "Components/ReflectionCaptureComponent.h"
#include "SphereReflectionCaptureComponent.generated.h"

/** A reflection capture whose influence is a sphere. */
UCLASS(BlueprintType)
class ENGINE_API USphereReflectionCaptureComponent : public UReflectionCaptureComponent
{
	GENERATED_BODY()

public:
	/** The radius of the sphere of influence. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ReflectionCapture)
	float InfluenceRadius = 3000.f;

	/** The radius the editor's preview sphere shows; follows InfluenceRadius when the preview is updated. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = ReflectionCapture)
	float PreviewInfluenceRadius = 3000.f;

	virtual void UpdatePreviewShape() override { PreviewInfluenceRadius = InfluenceRadius; }
};
