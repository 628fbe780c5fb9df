/*
 * Wraps a ray-traced triangle mesh so hits come back in the caller's own triangle numbering. The
 * constructor copies the corners of every triangle whose three indices are in range, grows Bounds
 * and hands the corners to the traces module to build a scene. Raycast asks that scene for the
 * nearest hit, then maps it back to the source triangle and fills in its corners, a normal and
 * which side was struck.
 */
#include "Physics/TriangleMeshBVH.h"
#include "ITriangleMeshTracesModule.h"

namespace
{
	FVector3f Cross(const FVector3f& A, const FVector3f& B)
	{
		return FVector3f(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X);
	}

	FVector3f Minus(const FVector3f& A, const FVector3f& B) { return FVector3f(A.X - B.X, A.Y - B.Y, A.Z - B.Z); }
}

FTriangleMeshBVH::FTriangleMeshBVH(const TArray<FVector3f>& Positions, const TArray<uint32>& Indices)
{
	for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
	{
		const uint32 IA = Indices[Corner], IB = Indices[Corner + 1], IC = Indices[Corner + 2];
		// A triangle with any index past the positions is left out, and the scene never sees it.
		if (IA >= (uint32)Positions.Num() || IB >= (uint32)Positions.Num() || IC >= (uint32)Positions.Num()) { continue; }
		for (const uint32 Index : { IA, IB, IC })
		{
			Corners.Add(Positions[(int32)Index]);
			Bounds += FVector(Positions[(int32)Index]);
		}
		// Stores the source triangle number (Corner / 3), so skipped triangles don't shift later
		// numbers. If source triangle 1 is skipped, scene triangle 1 reports 2.
		TriangleIndices.Add(Corner / 3);
	}
	// With no usable triangle Scene stays empty, and Raycast then returns false.
	if (TriangleIndices.Num() > 0) { Scene = ITriangleMeshTracesModule::Get().BuildScene(Corners); }
}

FTriangleMeshBVH::~FTriangleMeshBVH() = default;

bool FTriangleMeshBVH::Raycast(const FVector3f& Origin, const FVector3f& Direction, float MaxT, FRayHit& OutHit) const
{
	// The negated test also rejects a NaN MaxT.
	if (!Scene || !(MaxT >= 0.f)) { return false; }
	float T = 0.f;
	int32 Triangle = INDEX_NONE;
	if (!Scene->Raycast(Origin, Direction, MaxT, T, Triangle) || Triangle < 0 || Triangle >= TriangleIndices.Num()) { return false; }
	OutHit.T = T;
	OutHit.TriangleIndex = TriangleIndices[Triangle];
	for (int32 Corner = 0; Corner < 3; ++Corner) { OutHit.Corners[Corner] = Corners[Triangle * 3 + Corner]; }
	// The normal is (C - A) x (B - A) and is not normalised. bFrontFace holds when it points
	// against the ray.
	OutHit.Normal = Cross(Minus(OutHit.Corners[2], OutHit.Corners[0]), Minus(OutHit.Corners[1], OutHit.Corners[0]));
	OutHit.bFrontFace = OutHit.Normal.X * Direction.X + OutHit.Normal.Y * Direction.Y + OutHit.Normal.Z * Direction.Z < 0.f;
	return true;
}
