#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MeshDescription.generated.h"

/**
 * The editable form of a mesh: vertex positions, triangles, and polygon groups (one per material
 * slot) that the triangles belong to. It is what importers and mesh builders hand to a static
 * mesh's source model, and it saves with the mesh as its source data.
 */
USTRUCT()
struct MESHDESCRIPTION_API FMeshDescription
{
	GENERATED_BODY()

	/** One position per vertex. */
	UPROPERTY()
	TArray<FVector> VertexPositions;

	/** Three vertex indices per triangle. */
	UPROPERTY()
	TArray<int32> TriangleVertices;

	/** The polygon group of each triangle. */
	UPROPERTY()
	TArray<int32> TrianglePolygonGroups;

	/** The imported material slot name of each polygon group. */
	UPROPERTY()
	TArray<FName> PolygonGroupMaterialSlotNames;

	int32 AddVertex(const FVector& Position);
	int32 CreatePolygonGroup(FName MaterialSlotName);
	// Adds a triangle of three existing vertices to an existing group; INDEX_NONE when one is not.
	int32 CreateTriangle(int32 PolygonGroup, int32 VertexA, int32 VertexB, int32 VertexC);

	int32 GetVertexCount() const { return VertexPositions.Num(); }
	int32 GetPolygonCount() const { return TrianglePolygonGroups.Num(); }
	int32 GetPolygonGroupCount() const { return PolygonGroupMaterialSlotNames.Num(); }
	bool IsEmpty() const { return VertexPositions.Num() == 0 && TrianglePolygonGroups.Num() == 0; }
	// The bytes the description's data takes.
	int64 GetDataSize() const;
	// Whether a triangle covers no area: two corners share a vertex or a place, or all three lie
	// on one line. The triangle must name existing vertices.
	bool IsTriangleDegenerate(int32 Triangle) const;
	// Whether every triangle names existing vertices and an existing group: data read back from a
	// file is checked before anything is built from it.
	bool IsConsistent() const;
	void Empty();
};
