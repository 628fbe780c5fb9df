#pragma once
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "CollisionQueryParams.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UPrimitiveComponent;
class UStaticMesh;
class FTriangleMeshBVH;

// The collision scene of one world: a body for every mesh placement of its registered primitive
// components, and the traces against them. Bodies follow their components lazily: a change marks
// the component, and the next query rebuilds what changed.
class ENGINE_API FPhysScene
{
public:
	FPhysScene();
	~FPhysScene();

	void AddComponent(UPrimitiveComponent* Component);
	void RemoveComponent(UPrimitiveComponent* Component);
	// The component moved or its geometry or collision changed.
	void MarkComponentDirty(UPrimitiveComponent* Component);

	// The first blocking hit along Start..End, or a blocking hit at Start when Start lies inside
	// a closed blocking body. False for a trace of zero length or with a coordinate that is not
	// a finite number.
	bool RaycastSingle(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
		const FCollisionResponseParams& ResponseParams, FHitResult& OutHit) const;
	// The overlapping hits before the first blocking one, nearest first, then the blocking hit.
	bool RaycastMulti(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
		const FCollisionResponseParams& ResponseParams, TArray<FHitResult>& OutHits) const;

	int32 GetNumBodies() const;

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};
