#pragma once
#include "CoreMinimal.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "HierarchicalInstancedStaticMeshComponent.generated.h"

/** Instanced meshes kept in a hierarchy for culling; foliage and landscape grass use it. */
UCLASS(BlueprintType)
class ENGINE_API UHierarchicalInstancedStaticMeshComponent : public UInstancedStaticMeshComponent
{
	GENERATED_BODY()

public:
	// The number of instances whose world bounds (the mesh's box moved by the instance and the
	// component) share a point with the box, respectively the sphere.
	int32 GetOverlappingBoxCount(const FBox& Box) const;
	int32 GetOverlappingSphereCount(const FSphere& Sphere) const;

private:
	// The world box of every instance, in instance order; empty without a mesh.
	TArray<FBox> GetInstanceWorldBoxes() const;
};
