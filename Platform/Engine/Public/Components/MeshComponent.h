#pragma once
#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

class UMaterialInterface;

/** A primitive component that draws a mesh. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	/** The material the component draws an element with; None when it sets none. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	UMaterialInterface* GetMaterial(int32 ElementIndex) const;

	/** Sets the material of an element; the list of materials grows to hold it. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);

	/** The materials set on the component, by element. */
	UPROPERTY(EditAnywhere, Category = Rendering)
	TArray<UMaterialInterface*> OverrideMaterials;
};
