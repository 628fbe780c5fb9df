/*
 * Holds a static mesh's render data and answers questions about it: counts per LOD, bounds,
 * whether LOD 0 forms a closed surface, and a triangle BVH for collision. SetLODGeometry fills one
 * LOD slot and grows the list as needed. InitResources recomputes bounds from LOD 0 and drops the
 * cached closedness and BVH, so it has to run after geometry changes. IsClosed and GetCollisionBVH
 * then rebuild their results from LOD 0 on first use.
 */
#include "Engine/StaticMesh.h"
#include "Physics/TriangleMeshBVH.h"
#include <cstring>
#include <unordered_map>

UStaticMesh::UStaticMesh() : RenderData(MakeUnique<FStaticMeshRenderData>()) {}

UStaticMesh::~UStaticMesh() = default;

FBoxSphereBounds UStaticMesh::GetBounds() const
{
	return RenderData->Bounds;
}

int32 UStaticMesh::GetNumLODs() const
{
	return RenderData->LODResources.Num();
}

int32 UStaticMesh::GetNumSections(int32 InLOD) const
{
	return RenderData->LODResources.IsValidIndex(InLOD) ? RenderData->LODResources[InLOD].Sections.Num() : 0;
}

int32 UStaticMesh::GetNumVertices(int32 LODIndex) const
{
	return RenderData->LODResources.IsValidIndex(LODIndex) ? RenderData->LODResources[LODIndex].GetNumVertices() : 0;
}

int32 UStaticMesh::GetNumTriangles(int32 LODIndex) const
{
	return RenderData->LODResources.IsValidIndex(LODIndex) ? RenderData->LODResources[LODIndex].GetNumTriangles() : 0;
}

void UStaticMesh::SetLODGeometry(int32 LODIndex, const TArray<FVector3f>& Positions, const TArray<uint32>& Indices, const TArray<FStaticMeshSection>& Sections)
{
	if (LODIndex < 0) { return; }
	// Growing to LODIndex + 1 leaves any skipped LODs empty, so setting LOD 2 on a mesh with none
	// also creates LODs 0 and 1.
	if (RenderData->LODResources.Num() <= LODIndex) { RenderData->LODResources.SetNum(LODIndex + 1); }
	FStaticMeshLODResources& LOD = RenderData->LODResources[LODIndex];
	LOD.VertexBuffers.PositionVertexBuffer.Init(Positions);
	LOD.IndexBuffer.SetIndices(Indices);
	LOD.Sections = Sections;
	// Without given sections, one section spans every index. For example, 10 positions and 36
	// indices give 12 triangles and MaxVertexIndex 9, and the division drops one or two leftover
	// indices.
	if (LOD.Sections.Num() == 0 && Indices.Num() > 0)
	{
		FStaticMeshSection& Whole = LOD.Sections.AddDefaulted_GetRef();
		Whole.NumTriangles = (uint32)(Indices.Num() / 3);
		Whole.MaxVertexIndex = Positions.Num() > 0 ? (uint32)(Positions.Num() - 1) : 0;
	}
}

namespace
{
	// Whether every edge borders exactly two triangles, with vertices at one place counting as one.
	bool IsClosedSurface(const FPositionVertexBuffer& Positions, const TArray<uint32>& Indices)
	{
		if (Indices.Num() < 3) { return false; }
		std::unordered_map<uint64, uint32> Welded;
		TArray<uint32> Canonical;
		Canonical.SetNum((int32)Positions.GetNumVertices());
		for (uint32 Vertex = 0; Vertex < Positions.GetNumVertices(); ++Vertex)
		{
			const FVector3f& P = Positions.VertexPosition(Vertex);
			uint32 Bits[3];
			memcpy(Bits, &P, sizeof(Bits));
			const uint64 Key = ((uint64)Bits[0] * 0x9E3779B97F4A7C15ull) ^ ((uint64)Bits[1] * 0xC2B2AE3D27D4EB4Full) ^ ((uint64)Bits[2] << 1);
			// emplace keeps the first vertex stored under a key, so each vertex maps to the
			// lowest-numbered vertex with bit-identical coordinates: if 0 and 5 coincide,
			// Canonical[5] is 0.
			Canonical[(int32)Vertex] = Welded.emplace(Key, Vertex).first->second;
		}
		std::unordered_map<uint64, int32> EdgeUses;
		for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
		{
			for (int32 Side = 0; Side < 3; ++Side)
			{
				const uint32 A = Indices[Corner + Side];
				const uint32 B = Indices[Corner + (Side + 1) % 3];
				if (A >= Positions.GetNumVertices() || B >= Positions.GetNumVertices()) { return false; }
				const uint32 CA = Canonical[(int32)A];
				const uint32 CB = Canonical[(int32)B];
				if (CA == CB) { return false; }
				// Ordering the two ends makes A→B and B→A one key, so triangles (0,1,2) and
				// (2,1,3) both count edge 1–2, and winding is not compared.
				++EdgeUses[((uint64)FMath::Min(CA, CB) << 32) | FMath::Max(CA, CB)];
			}
		}
		for (const auto& [Edge, Uses] : EdgeUses)
		{
			// One use is an open border and three or more is a non-manifold edge; either means the
			// surface is not closed.
			if (Uses != 2) { return false; }
		}
		return true;
	}

	// The indices of the triangles whose section collides.
	TArray<uint32> CollisionIndices(const FStaticMeshLODResources& LOD)
	{
		TArray<uint32> Result;
		for (const FStaticMeshSection& Section : LOD.Sections)
		{
			if (!Section.bEnableCollision) { continue; }
			// Stops at the section's end or the index buffer's end, whichever comes first, and the
			// copied indices still point into all of the LOD's positions.
			for (uint32 Index = Section.FirstIndex; Index < Section.FirstIndex + Section.NumTriangles * 3 && (int32)Index < LOD.IndexBuffer.GetNumIndices(); ++Index)
			{
				Result.Add(LOD.IndexBuffer.GetIndex(Index));
			}
		}
		return Result;
	}
}

void UStaticMesh::InitResources()
{
	// The BVH and closedness cache are dropped here so that IsClosed and GetCollisionBVH rebuild
	// them from the new geometry on their next use.
	CollisionBVH.Reset();
	++GeometryRevision;
	ClosedSurfaceCache.Reset();
	RenderData->Bounds = FBoxSphereBounds();
	if (RenderData->LODResources.Num() == 0) { return; }
	const FStaticMeshLODResources& LOD = RenderData->LODResources[0];
	const FPositionVertexBuffer& Positions = LOD.VertexBuffers.PositionVertexBuffer;
	FBox Box;
	for (uint32 Vertex = 0; Vertex < Positions.GetNumVertices(); ++Vertex) { Box += FVector(Positions.VertexPosition(Vertex)); }
	if (Box.IsValid)
	{
		RenderData->Bounds.Origin = Box.GetCenter();
		RenderData->Bounds.BoxExtent = Box.GetExtent();
		double Radius = 0.0;
		for (uint32 Vertex = 0; Vertex < Positions.GetNumVertices(); ++Vertex)
		{
			// The radius is the distance from the box centre to the farthest vertex, which can be
			// less than half the diagonal: vertices (1,0,0), (0,1,0), (2,1,0) and (1,2,0) give
			// centre (1,1,0) and radius 1, not 1.41.
			Radius = FMath::Max(Radius, FVector::Dist(FVector(Positions.VertexPosition(Vertex)), Box.GetCenter()));
		}
		RenderData->Bounds.SphereRadius = Radius;
	}
}

bool UStaticMesh::IsClosed() const
{
	if (!ClosedSurfaceCache.IsSet())
	{
		const bool bHasGeometry = RenderData->LODResources.Num() > 0;
		const FStaticMeshLODResources* LOD = bHasGeometry ? &RenderData->LODResources[0] : nullptr;
		ClosedSurfaceCache = LOD && IsClosedSurface(LOD->VertexBuffers.PositionVertexBuffer, LOD->IndexBuffer.GetIndices());
	}
	return ClosedSurfaceCache.GetValue();
}

const FTriangleMeshBVH* UStaticMesh::GetCollisionBVH() const
{
	// Only collision-enabled sections contribute triangles, though every position is passed in;
	// with no LODs nothing is built and null is returned.
	if (!CollisionBVH && RenderData->LODResources.Num() > 0)
	{
		const FStaticMeshLODResources& LOD = RenderData->LODResources[0];
		TArray<FVector3f> Positions;
		Positions.Reserve(LOD.GetNumVertices());
		for (uint32 Vertex = 0; Vertex < LOD.VertexBuffers.PositionVertexBuffer.GetNumVertices(); ++Vertex)
		{
			Positions.Add(LOD.VertexBuffers.PositionVertexBuffer.VertexPosition(Vertex));
		}
		CollisionBVH = MakeShared<FTriangleMeshBVH>(Positions, CollisionIndices(LOD));
	}
	return CollisionBVH.Get();
}
