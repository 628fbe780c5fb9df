#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Math/Sphere.h"
#include "PhysicsEngine/BodySetup.h"
#include <gtest/gtest.h>

namespace
{
	// A flat grid of Cells x Cells quads (two triangles each) in the XY plane, 10 units a cell;
	// the left half in group 0 ("Grass"), the right half in group 1 ("Rock").
	FMeshDescription MakeGrid(int32 Cells)
	{
		FMeshDescription Grid;
		const int32 Grass = Grid.CreatePolygonGroup(TEXT("Grass"));
		const int32 Rock = Grid.CreatePolygonGroup(TEXT("Rock"));
		for (int32 Y = 0; Y <= Cells; ++Y)
		{
			for (int32 X = 0; X <= Cells; ++X) { Grid.AddVertex(FVector(X * 10.0, Y * 10.0, 0.0)); }
		}
		for (int32 Y = 0; Y < Cells; ++Y)
		{
			for (int32 X = 0; X < Cells; ++X)
			{
				const int32 Corner = Y * (Cells + 1) + X;
				const int32 Group = X < Cells / 2 ? Grass : Rock;
				Grid.CreateTriangle(Group, Corner, Corner + Cells + 1, Corner + 1);
				Grid.CreateTriangle(Group, Corner + 1, Corner + Cells + 1, Corner + Cells + 2);
			}
		}
		return Grid;
	}

	UStaticMesh* MakeGridMesh(int32 Cells)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		Mesh->AddSourceModel();
		Mesh->CreateMeshDescription(0, MakeGrid(Cells));
		return Mesh;
	}

	// A box mesh of 100 units about the origin, given its geometry directly as the basic shapes are.
	UStaticMesh* MakeBoxMesh()
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		TArray<FVector3f> Corners;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Corners.Add(FVector3f((Corner & 1) ? 50.f : -50.f, (Corner & 2) ? 50.f : -50.f, (Corner & 4) ? 50.f : -50.f));
		}
		Mesh->SetLODGeometry(0, Corners, TArray<uint32>{ 0, 1, 2, 4, 5, 6 }, TArray<FStaticMeshSection>());
		Mesh->InitResources();
		return Mesh;
	}
}

// Sections follow the polygon groups; each takes the material slot whose imported name is its
// group's, and the section settings record it, so later edits of the map stick at the next build.
TEST(StaticMeshBuild, SectionsFollowPolygonGroupsAndTakeTheirSlots)
{
	UStaticMesh* Mesh = MakeGridMesh(4);
	Mesh->StaticMaterials = { FStaticMaterial(nullptr, TEXT("RockSlot"), TEXT("Rock")), FStaticMaterial(nullptr, TEXT("GrassSlot"), TEXT("Grass")) };
	Mesh->Build();
	ASSERT_EQ(Mesh->GetNumLODs(), 1);
	const FStaticMeshLODResources& LOD = Mesh->GetRenderData()->LODResources[0];
	ASSERT_EQ(LOD.Sections.Num(), 2);
	EXPECT_EQ(LOD.Sections[0].MaterialIndex, 1);
	EXPECT_EQ(LOD.Sections[1].MaterialIndex, 0);
	EXPECT_EQ(LOD.Sections[0].NumTriangles, 16u);
	EXPECT_EQ(LOD.Sections[1].FirstIndex, 48u);
	EXPECT_EQ(Mesh->GetNumVertices(0), 25);
	EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(0.0), FVector(40.0, 40.0, 0.0)));

	FMeshSectionInfo Info = Mesh->GetSectionInfoMap().Get(0, 1);
	Info.bCastShadow = false;
	Info.MaterialIndex = 1;
	Mesh->GetSectionInfoMap().Set(0, 1, Info);
	Mesh->PostEditChange();
	EXPECT_EQ(Mesh->GetRenderData()->LODResources[0].Sections[1].MaterialIndex, 1);
	EXPECT_FALSE(Mesh->GetRenderData()->LODResources[0].Sections[1].bCastShadow);
}

// A LOD without data of its own is its base LOD reduced by meshoptimizer to the share its settings
// keep, per section; without reduction settings it is a copy of the base.
TEST(StaticMeshBuild, ReducedLODsKeepTheAskedShareOfTriangles)
{
	UStaticMesh* Mesh = MakeGridMesh(16);
	Mesh->AddSourceModel();
	Mesh->AddSourceModel().ReductionSettings.PercentTriangles = 0.25f;
	Mesh->Build();
	ASSERT_EQ(Mesh->GetNumLODs(), 3);
	EXPECT_FALSE(Mesh->IsReductionActive(1));
	EXPECT_TRUE(Mesh->IsReductionActive(2));
	EXPECT_EQ(Mesh->GetNumTriangles(1), 512);
	EXPECT_EQ(Mesh->GetNumSections(2), 2);
	EXPECT_GT(Mesh->GetNumTriangles(2), 0);
	EXPECT_LE(Mesh->GetNumTriangles(2), 128);
	EXPECT_LT(Mesh->GetNumVertices(2), Mesh->GetNumVertices(0));
}

// Degenerate triangles go when the build settings say so; data naming vertices it lacks builds
// an empty LOD rather than reading past its arrays.
TEST(StaticMeshBuild, DegenerateAndInconsistentSourceData)
{
	FMeshDescription Description;
	const int32 Group = Description.CreatePolygonGroup(TEXT("Only"));
	for (const FVector& Point : { FVector(0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), FVector(2.0, 0.0, 0.0) })
	{
		Description.AddVertex(Point);
	}
	Description.CreateTriangle(Group, 0, 2, 1);
	Description.CreateTriangle(Group, 0, 1, 3);
	EXPECT_EQ(Description.CreateTriangle(Group, 0, 1, 9), INDEX_NONE);
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	Mesh->CreateMeshDescription(0, Description);
	Mesh->Build();
	EXPECT_EQ(Mesh->GetNumTriangles(0), 1);
	Mesh->GetSourceModel(0).BuildSettings.bRemoveDegenerates = false;
	Mesh->Build();
	EXPECT_EQ(Mesh->GetNumTriangles(0), 2);

	Mesh->GetMeshDescription(0)->TriangleVertices[2] = 1000;
	Mesh->Build();
	EXPECT_EQ(Mesh->GetNumTriangles(0), 0);
}

// Instance bounds are the mesh's box moved by the instance; a box or sphere that touches one counts it.
TEST(InstanceOverlaps, CountsMatchHandComputedBounds)
{
	UHierarchicalInstancedStaticMeshComponent* Instances = NewObject<UHierarchicalInstancedStaticMeshComponent>();
	EXPECT_EQ(Instances->GetOverlappingBoxCount(FBox(FVector(-1e6), FVector(1e6))), 0);
	Instances->SetStaticMesh(MakeBoxMesh());
	Instances->AddInstance(FTransform(FVector(0.0, 0.0, 0.0)));        // x in [-50, 50]
	Instances->AddInstance(FTransform(FVector(200.0, 0.0, 0.0)));      // x in [150, 250]
	Instances->AddInstance(FTransform(FVector(400.0, 0.0, 0.0)));      // x in [350, 450]
	Instances->AddInstance(FTransform(FRotator::ZeroRotator, FVector(1000.0, 0.0, 0.0), FVector(2.0)));  // x in [900, 1100]
	Instances->AddInstance(FTransform(FRotator(0.0, 45.0, 0.0), FVector(2000.0, 0.0, 0.0)));  // x in 2000 +- 70.71

	struct FBoxCase { FBox Box; int32 Expected; };
	const FBoxCase BoxCases[] = {
		{ FBox(FVector(-60.0), FVector(60.0)), 1 },
		{ FBox(FVector(50.0, -10.0, -10.0), FVector(150.0, 10.0, 10.0)), 2 },
		{ FBox(FVector(51.0, -10.0, -10.0), FVector(149.0, 10.0, 10.0)), 0 },
		{ FBox(FVector(890.0, 95.0, 95.0), FVector(895.0, 105.0, 105.0)), 0 },
		{ FBox(FVector(895.0, 95.0, 95.0), FVector(905.0, 105.0, 105.0)), 1 },
		{ FBox(FVector(1925.0, -1.0, -1.0), FVector(1930.0, 1.0, 1.0)), 1 },
		{ FBox(FVector(-1e6), FVector(1e6)), 5 },
	};
	for (const FBoxCase& Case : BoxCases)
	{
		EXPECT_EQ(Instances->GetOverlappingBoxCount(Case.Box), Case.Expected) << *Case.Box.ToString();
	}
	FBox Unflagged = BoxCases[0].Box;
	Unflagged.IsValid = 0;
	EXPECT_EQ(Instances->GetOverlappingBoxCount(Unflagged), 1);
	struct FSphereCase { FVector Center; double Radius; int32 Expected; };
	const FSphereCase SphereCases[] = {
		{ FVector(300.0, 0.0, 0.0), 50.0, 2 },
		{ FVector(300.0, 0.0, 0.0), 49.9, 0 },
		{ FVector(100.0, 100.0, 0.0), 70.8, 2 },
		{ FVector(100.0, 100.0, 0.0), 70.7, 0 },
		{ FVector(1850.0, 0.0, 0.0), 79.0, 0 },
		{ FVector(1850.0, 0.0, 0.0), 80.0, 1 },
	};
	for (const FSphereCase& Case : SphereCases)
	{
		EXPECT_EQ(Instances->GetOverlappingSphereCount(FSphere(Case.Center, Case.Radius)), Case.Expected) << Case.Radius;
	}
}

// The component's own transform moves every instance.
TEST(InstanceOverlaps, ComponentTransformMovesTheInstances)
{
	UHierarchicalInstancedStaticMeshComponent* Instances = NewObject<UHierarchicalInstancedStaticMeshComponent>();
	Instances->SetStaticMesh(MakeBoxMesh());
	Instances->AddInstance(FTransform(FVector(0.0)));
	Instances->SetWorldLocation(FVector(0.0, 0.0, 1000.0));
	EXPECT_EQ(Instances->GetOverlappingBoxCount(FBox(FVector(-10.0), FVector(10.0))), 0);
	EXPECT_EQ(Instances->GetOverlappingBoxCount(FBox(FVector(-10.0, -10.0, 990.0), FVector(10.0, 10.0, 1010.0))), 1);
}
