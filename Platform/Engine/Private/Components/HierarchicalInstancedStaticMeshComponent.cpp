/*
 * Counts how many instances of a mesh overlap a box or sphere, testing each instance's world box
 * in turn.
 */
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Engine/StaticMesh.h"

TArray<FBox> UHierarchicalInstancedStaticMeshComponent::GetInstanceWorldBoxes() const
{
	TArray<FBox> Boxes;
	const UStaticMesh* Mesh = GetStaticMesh();
	if (!Mesh) { return Boxes; }
	const FBox MeshBox = Mesh->GetBoundingBox();
	for (const FInstancedStaticMeshInstanceData& Instance : PerInstanceSMData)
	{
		// Instance transforms are relative to the component, so each is composed with the
		// component's world transform; with no mesh the list is empty.
		Boxes.Add(MeshBox.TransformBy(Instance.Transform * GetComponentTransform()));
	}
	return Boxes;
}

int32 UHierarchicalInstancedStaticMeshComponent::GetOverlappingBoxCount(const FBox& Box) const
{
	// The box counts by its corners, as scripts hand it (whatever its valid flag says).
	const FBox Query(Box.Min, Box.Max);
	int32 Count = 0;
	for (const FBox& InstanceBox : GetInstanceWorldBoxes())
	{
		if (InstanceBox.Intersect(Query)) { ++Count; }
	}
	return Count;
}

int32 UHierarchicalInstancedStaticMeshComponent::GetOverlappingSphereCount(const FSphere& Sphere) const
{
	int32 Count = 0;
	for (const FBox& InstanceBox : GetInstanceWorldBoxes())
	{
		// The test takes the squared radius, so W is squared here: a radius of 10 is passed as
		// 100.
		if (FMath::SphereAABBIntersection(Sphere.Center, Sphere.W * Sphere.W, InstanceBox)) { ++Count; }
	}
	return Count;
}
