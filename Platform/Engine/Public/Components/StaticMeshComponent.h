#pragma once
#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

/** Places one static mesh: blocks traces with its triangles and is drawn. */
UCLASS(BlueprintType)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent();

	/** Changes the mesh; false when it is already the component's mesh. */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	bool SetStaticMesh(UStaticMesh* NewMesh);

	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	virtual void GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

protected:
	/** The mesh this component places. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	UStaticMesh* StaticMesh = nullptr;
};
