/*
 * Fills and clears a procedural mesh's sections and keeps each section's local box, so that
 * CalcBounds can sum them after every UpdateBounds. Convex collision hulls go into a body setup
 * made on first use, and BuildMeshDescription reads the sections back in index order into one mesh
 * description.
 */
#include "ProceduralMeshComponent.h"
#include "ProceduralMeshConversion.h"
#include "Materials/MaterialInterface.h"
#include "PhysicsEngine/BodySetup.h"

// An empty FBox is invalid, so a reset section adds nothing to the bounds.
void FProcMeshSection::Reset()
{
	ProcVertexBuffer.Empty();
	ProcIndexBuffer.Empty();
	SectionLocalBox = FBox();
	bEnableCollision = false;
	bSectionVisible = true;
}

void UProceduralMeshComponent::CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
	const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, bool bCreateCollision)
{
	if (SectionIndex < 0) { return; }
	// Growing adds empty sections: creating section 3 in an empty component makes sections 0 to 2
	// empty, and all four count in GetNumSections.
	if (ProcMeshSections.Num() <= SectionIndex) { ProcMeshSections.SetNum(SectionIndex + 1); }
	FProcMeshSection& Section = ProcMeshSections[SectionIndex];
	Section.Reset();
	for (int32 Index = 0; Index < Vertices.Num(); ++Index)
	{
		FProcMeshVertex& Vertex = Section.ProcVertexBuffer.AddDefaulted_GetRef();
		Vertex.Position = Vertices[Index];
		if (Normals.Num() == Vertices.Num()) { Vertex.Normal = Normals[Index]; }
		if (UV0.Num() == Vertices.Num()) { Vertex.UV0 = UV0[Index]; }
		Section.SectionLocalBox += Vertices[Index];
	}
	// Five indices give one triangle, since the loop stops at Corner 3 (3 + 2 is not below 5). A
	// triangle with any index outside the vertices, e.g. (0, 1, 9) with four vertices, is skipped
	// whole, so only whole valid triangles reach the buffer.
	for (int32 Corner = 0; Corner + 2 < Triangles.Num(); Corner += 3)
	{
		const bool bInside = Vertices.IsValidIndex(Triangles[Corner]) && Vertices.IsValidIndex(Triangles[Corner + 1]) && Vertices.IsValidIndex(Triangles[Corner + 2]);
		if (!bInside) { continue; }
		for (int32 Side = 0; Side < 3; ++Side) { Section.ProcIndexBuffer.Add((uint32)Triangles[Corner + Side]); }
	}
	Section.bEnableCollision = bCreateCollision;
	UpdateBounds();
}

void UProceduralMeshComponent::ClearMeshSection(int32 SectionIndex)
{
	if (ProcMeshSections.IsValidIndex(SectionIndex)) { ProcMeshSections[SectionIndex].Reset(); }
	UpdateBounds();
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
	ProcMeshSections.Empty();
	UpdateBounds();
}

void UProceduralMeshComponent::AddCollisionConvexMesh(const TArray<FVector>& ConvexVerts)
{
	// Fewer than four points span no volume; such input is ignored and makes no body setup.
	if (ConvexVerts.Num() < 4) { return; }
	if (!ProcMeshBodySetup) { ProcMeshBodySetup = NewObject<UBodySetup>(this, NAME_None, RF_Transactional); }
	FKConvexElem& Elem = ProcMeshBodySetup->AggGeom.ConvexElems.AddDefaulted_GetRef();
	Elem.VertexData = ConvexVerts;
	Elem.UpdateElemBox();
}

void UProceduralMeshComponent::ClearCollisionConvexMeshes()
{
	if (ProcMeshBodySetup) { ProcMeshBodySetup->RemoveSimpleCollision(); }
}

FProcMeshSection* UProceduralMeshComponent::GetProcMeshSection(int32 SectionIndex)
{
	return ProcMeshSections.IsValidIndex(SectionIndex) ? &ProcMeshSections[SectionIndex] : nullptr;
}

FBoxSphereBounds UProceduralMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	FBox Box;
	for (const FProcMeshSection& Section : ProcMeshSections) { Box += Section.SectionLocalBox; }
	// If no section holds a vertex, the summed box stays invalid and the base class supplies the
	// bounds.
	return Box.IsValid ? FBoxSphereBounds(Box.TransformBy(LocalToWorld)) : Super::CalcBounds(LocalToWorld);
}

FMeshDescription BuildMeshDescription(UProceduralMeshComponent* ProcMeshComp)
{
	FMeshDescription Description;
	if (!ProcMeshComp) { return Description; }
	for (int32 SectionIndex = 0; SectionIndex < ProcMeshComp->GetNumSections(); ++SectionIndex)
	{
		const FProcMeshSection* Section = ProcMeshComp->GetProcMeshSection(SectionIndex);
		const UMaterialInterface* Material = ProcMeshComp->GetMaterial(SectionIndex);
		const int32 Group = Description.CreatePolygonGroup(Material ? Material->GetFName() : FName(NAME_None));
		// All sections share one vertex list, so a section's indices are shifted by the vertices
		// before it, e.g. index 0 of section 1 becomes vertex 4 when section 0 has four.
		const int32 FirstVertex = Description.GetVertexCount();
		for (const FProcMeshVertex& Vertex : Section->ProcVertexBuffer) { Description.AddVertex(Vertex.Position); }
		for (int32 Corner = 0; Corner + 2 < Section->ProcIndexBuffer.Num(); Corner += 3)
		{
			Description.CreateTriangle(Group, FirstVertex + (int32)Section->ProcIndexBuffer[Corner], FirstVertex + (int32)Section->ProcIndexBuffer[Corner + 1],
				FirstVertex + (int32)Section->ProcIndexBuffer[Corner + 2]);
		}
	}
	return Description;
}
