/*
 * Holds a static mesh on a primitive component and, for the instanced variant, a list of
 * per-instance transforms relative to the component. Every change to the mesh or to the instances
 * recomputes bounds and marks the collision geometry dirty. Bounds are the mesh's bounds placed by
 * the world transform or, for instances, the union of every instance's box. GetMeshInstances gives
 * one entry per drawn copy, tagged with the instance index, or INDEX_NONE for the single mesh.
 */
#include "Components/StaticMeshComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "UObject/UnrealType.h"

UStaticMeshComponent::UStaticMeshComponent()
{
	// Static meshes default to blocking everything, which replaces the NoCollision preset that the
	// primitive constructor set first.
	SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// Setting the same mesh again changes nothing and returns false.
	if (NewMesh == StaticMesh) { return false; }
	StaticMesh = NewMesh;
	UpdateBounds();
	MarkGeometryDirty();
	return true;
}

void UStaticMeshComponent::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	// Any edited property leads to a full transform update, which also refreshes bounds and every
	// descendant.
	UpdateComponentToWorld();
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	return StaticMesh ? StaticMesh->GetBounds().TransformBy(LocalToWorld) : Super::CalcBounds(LocalToWorld);
}

void UStaticMeshComponent::GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const
{
	// A mesh with no LODs gives no entry.
	if (StaticMesh && StaticMesh->GetNumLODs() > 0) { OutInstances.Add(FPrimitiveMeshInstance{ StaticMesh, GetComponentTransform(), INDEX_NONE }); }
}

// ---------------------------------------------------------------------------------------------
// Instances

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& InstanceTransform, bool bWorldSpace)
{
	FInstancedStaticMeshInstanceData& Instance = PerInstanceSMData.AddDefaulted_GetRef();
	// A world-space transform is stored relative to the component, so instances follow the
	// component when it moves.
	Instance.Transform = bWorldSpace ? InstanceTransform.GetRelativeTransform(GetComponentTransform()) : InstanceTransform;
	UpdateBounds();
	MarkGeometryDirty();
	return PerInstanceSMData.Num() - 1;
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace) const
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex)) { return false; }
	const FTransform& Local = PerInstanceSMData[InstanceIndex].Transform;
	OutInstanceTransform = bWorldSpace ? Local * GetComponentTransform() : Local;
	return true;
}

bool UInstancedStaticMeshComponent::UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace)
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex)) { return false; }
	PerInstanceSMData[InstanceIndex].Transform = bWorldSpace ? NewInstanceTransform.GetRelativeTransform(GetComponentTransform()) : NewInstanceTransform;
	UpdateBounds();
	MarkGeometryDirty();
	return true;
}

bool UInstancedStaticMeshComponent::RemoveInstance(int32 InstanceIndex)
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex)) { return false; }
	// Removing an instance shifts every later one down: removing index 1 of 4 turns index 3 into
	// 2.
	PerInstanceSMData.RemoveAt(InstanceIndex);
	UpdateBounds();
	MarkGeometryDirty();
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	PerInstanceSMData.Empty();
	UpdateBounds();
	MarkGeometryDirty();
}

FBoxSphereBounds UInstancedStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// With no mesh or no instances, the bounds are a point at the component's location.
	if (!GetStaticMesh() || PerInstanceSMData.Num() == 0) { return USceneComponent::CalcBounds(LocalToWorld); }
	// A default FBox starts empty, and each += grows it to hold the next instance's box.
	FBox Box;
	for (const FInstancedStaticMeshInstanceData& Instance : PerInstanceSMData)
	{
		Box += GetStaticMesh()->GetBoundingBox().TransformBy(Instance.Transform * LocalToWorld);
	}
	return FBoxSphereBounds(Box);
}

void UInstancedStaticMeshComponent::GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const
{
	const UStaticMesh* Mesh = GetStaticMesh();
	if (!Mesh || Mesh->GetNumLODs() == 0) { return; }
	for (int32 Index = 0; Index < PerInstanceSMData.Num(); ++Index)
	{
		// The index is the instance's position in PerInstanceSMData at the time of this call.
		OutInstances.Add(FPrimitiveMeshInstance{ Mesh, PerInstanceSMData[Index].Transform * GetComponentTransform(), Index });
	}
}
