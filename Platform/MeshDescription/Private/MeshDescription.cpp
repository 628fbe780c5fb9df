/*
 * Keeps a mesh in parallel flat arrays. TriangleVertices holds three vertex indices per triangle
 * and TrianglePolygonGroups holds one group per triangle, so triangle T uses vertex entries 3T to
 * 3T+2. CreateTriangle keeps the arrays in step and checks every index. IsConsistent re-checks
 * arrays that were filled some other way, such as by loading.
 */
#include "MeshDescription.h"

int32 FMeshDescription::AddVertex(const FVector& Position)
{
	return VertexPositions.Add(Position);
}

int32 FMeshDescription::CreatePolygonGroup(FName MaterialSlotName)
{
	return PolygonGroupMaterialSlotNames.Add(MaterialSlotName);
}

int32 FMeshDescription::CreateTriangle(int32 PolygonGroup, int32 VertexA, int32 VertexB, int32 VertexC)
{
	// All checks run before any Add, so a rejected triangle leaves every array unchanged.
	if (!PolygonGroupMaterialSlotNames.IsValidIndex(PolygonGroup)) { return INDEX_NONE; }
	for (const int32 Vertex : { VertexA, VertexB, VertexC })
	{
		if (!VertexPositions.IsValidIndex(Vertex)) { return INDEX_NONE; }
	}
	TriangleVertices.Add(VertexA);
	TriangleVertices.Add(VertexB);
	TriangleVertices.Add(VertexC);
	// The returned index is the triangle's number; for example, the third triangle returns 2, and
	// its vertices sit at entries 6 to 8.
	return TrianglePolygonGroups.Add(PolygonGroup);
}

int64 FMeshDescription::GetDataSize() const
{
	// Multiplies element counts by element sizes, so reserved but unused capacity is not counted;
	// widening to int64 first keeps large meshes from overflowing.
	return (int64)VertexPositions.Num() * (int64)sizeof(FVector) + (int64)TriangleVertices.Num() * (int64)sizeof(int32)
		+ (int64)TrianglePolygonGroups.Num() * (int64)sizeof(int32) + (int64)PolygonGroupMaterialSlotNames.Num() * (int64)sizeof(FName);
}

bool FMeshDescription::IsTriangleDegenerate(int32 Triangle) const
{
	const int32 A = TriangleVertices[Triangle * 3];
	const int32 B = TriangleVertices[Triangle * 3 + 1];
	const int32 C = TriangleVertices[Triangle * 3 + 2];
	const FVector& PA = VertexPositions[A];
	// The cross product of two edges has zero length when the corners coincide or lie on one line.
	// The test is exact, so a nearly flat triangle does not count as degenerate.
	return A == B || B == C || A == C || FVector::CrossProduct(VertexPositions[B] - PA, VertexPositions[C] - PA).SizeSquared() <= 0.0;
}

bool FMeshDescription::IsConsistent() const
{
	// Checked first so the loops below never meet a partial triangle or a triangle without a
	// group.
	if (TriangleVertices.Num() != TrianglePolygonGroups.Num() * 3) { return false; }
	for (const int32 Vertex : TriangleVertices)
	{
		if (!VertexPositions.IsValidIndex(Vertex)) { return false; }
	}
	for (const int32 Group : TrianglePolygonGroups)
	{
		if (!PolygonGroupMaterialSlotNames.IsValidIndex(Group)) { return false; }
	}
	return true;
}

void FMeshDescription::Empty()
{
	VertexPositions.Empty();
	TriangleVertices.Empty();
	TrianglePolygonGroups.Empty();
	PolygonGroupMaterialSlotNames.Empty();
}
