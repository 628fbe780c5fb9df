#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"
#include "Templates/UniquePtr.h"

class ITriangleMeshScene;

// The bounding-volume hierarchy over the triangles of one mesh, in the mesh's own space, built by
// the module TriangleMeshTraces: rays find their nearest triangle without visiting most of the others.
class ENGINE_API FTriangleMeshBVH
{
public:
	// The triangles are the index triples; a triple naming a vertex out of range is left out.
	FTriangleMeshBVH(const TArray<FVector3f>& Positions, const TArray<uint32>& Indices);
	~FTriangleMeshBVH();
	FTriangleMeshBVH(const FTriangleMeshBVH&) = delete;
	FTriangleMeshBVH& operator=(const FTriangleMeshBVH&) = delete;

	struct FRayHit
	{
		// Along the ray: the hit is at Origin + T * Direction.
		float T = 0.f;
		// The triangle's index in the mesh (its first index / 3).
		int32 TriangleIndex = INDEX_NONE;
		// The ray meets the triangle's front, the side its normal points to.
		bool bFrontFace = false;
		// The triangle's normal in mesh space, (C - A) ^ (B - A), not normalised.
		FVector3f Normal;
		// The triangle's corners in mesh space, for callers that refine the hit.
		FVector3f Corners[3];
	};

	// The nearest triangle the ray meets with T in [0, MaxT]; both faces count.
	bool Raycast(const FVector3f& Origin, const FVector3f& Direction, float MaxT, FRayHit& OutHit) const;
	const FBox& GetBounds() const { return Bounds; }
	int32 GetNumTriangles() const { return TriangleIndices.Num(); }

private:
	// The kept triangles: their corners and their index in the mesh.
	TArray<FVector3f> Corners;
	TArray<int32> TriangleIndices;
	FBox Bounds;
	// Null for a mesh without triangles.
	TUniquePtr<ITriangleMeshScene> Scene;
};
