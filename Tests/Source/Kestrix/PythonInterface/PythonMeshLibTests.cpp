/*
 * Tests UPythonMeshLib's helpers on assets built in memory. MakeMesh gives a static mesh with two
 * slots, two sections and a clean package. GiveFbxRecord attaches an FBX import record, and
 * MakeProcMesh builds a procedural component with one triangle per section. Each test calls a
 * library function, then checks the returned value, the mesh state, whether the package became
 * dirty and the exact warning lines captured. MeshLines narrows those lines to the ones Lines
 * picks for "PythonMesh", while Lines() and Log.Lines.Empty() read and clear the whole capture.
 */
#include "EditorWorldTestBase.h"
#include "PythonInterface/PythonMeshLib.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/StaticMeshSocket.h"
#include "Factories/FbxStaticMeshImportData.h"
#include "Materials/Material.h"
#include "Misc/PackageName.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "TestProject.h"
#include "UObject/Package.h"

namespace
{
	class PythonMeshLibTest : public FEditorWorldTestBase
	{
	protected:
		// The project is reset before the base class sets up its editor world, so each test's
		// world starts from the same project state.
		void SetUp() override
		{
			TestProject::Reset();
			FEditorWorldTestBase::SetUp();
		}

		// Warning counts below go through this filter, so only lines matching "PythonMesh" are
		// compared.
		TArray<FString> MeshLines() const { return Lines(TEXT("PythonMesh")); }

		// A mesh asset of two quads in two groups ("Wood", "Metal"), slots named after them, built.
		static UStaticMesh* MakeMesh(const TCHAR* PackageName)
		{
			// The object takes the package's short name, so "/Game/Meshes/Crate" yields
			// "/Game/Meshes/Crate.Crate"; the flags keep it as a public, standalone asset.
			UStaticMesh* Mesh = NewObject<UStaticMesh>(CreatePackage(PackageName), FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
			FMeshDescription Description;
			for (const TCHAR* Slot : { TEXT("Wood"), TEXT("Metal") })
			{
				// Groups come back as 0 for "Wood" and 1 for "Metal". X = Group * 200 puts the
				// quads at x 0..100 and 200..300, so they never overlap.
				const int32 Group = Description.CreatePolygonGroup(Slot);
				const double X = Group * 200.0;
				const int32 First = Description.AddVertex(FVector(X, 0.0, 0.0));
				Description.AddVertex(FVector(X, 100.0, 0.0));
				Description.AddVertex(FVector(X + 100.0, 0.0, 0.0));
				Description.AddVertex(FVector(X + 100.0, 100.0, 0.0));
				// Two triangles per quad from the four vertices just added, so the built LOD 0 has
				// four triangles in two sections, and each section index matches its group index.
				Description.CreateTriangle(Group, First, First + 1, First + 2);
				Description.CreateTriangle(Group, First + 2, First + 1, First + 3);
				// Slot name and imported slot name both equal the group name, with no material, so
				// slot 0 is "Wood" and slot 1 is "Metal"; the section tests rely on these names.
				Mesh->StaticMaterials.Add(FStaticMaterial(nullptr, Slot, Slot));
			}
			Mesh->AddSourceModel();
			Mesh->CreateMeshDescription(0, MoveTemp(Description));
			Mesh->Build();
			// Building dirties the package; clearing the flag here lets tests see only the
			// dirtying done by the library call under test.
			Mesh->GetOutermost()->SetDirtyFlag(false);
			return Mesh;
		}

		// Each call attaches a new record in place of the previous one, which ImportRecordNames
		// relies on when it calls this with 0 and then 2 LODs. Original material names are always
		// "Wood" and "Metal", and LOD n holds section names "Lod<n>A" and "Lod<n>B", so LodCount 2
		// gives Lod0A, Lod0B, Lod1A and Lod1B.
		static void GiveFbxRecord(UStaticMesh* Mesh, int32 LodCount)
		{
			UFbxStaticMeshImportData* Record = NewObject<UFbxStaticMeshImportData>(Mesh);
			Record->ImportMaterialOriginalNameData = { TEXT("Wood"), TEXT("Metal") };
			for (int32 Lod = 0; Lod < LodCount; ++Lod)
			{
				Record->ImportMeshLodData.AddDefaulted_GetRef().SectionOriginalMaterialName = { FName(*FString::Printf(TEXT("Lod%dA"), Lod)), FName(*FString::Printf(TEXT("Lod%dB"), Lod)) };
			}
			Mesh->SetAssetImportData(Record);
		}

		// Section i gets one triangle at x offset i * 200 and material SectionMaterials[i], which
		// may be null; an empty list gives a component with no sections.
		static UProceduralMeshComponent* MakeProcMesh(const TArray<UMaterialInterface*>& SectionMaterials)
		{
			UProceduralMeshComponent* Component = NewObject<UProceduralMeshComponent>();
			for (int32 Section = 0; Section < SectionMaterials.Num(); ++Section)
			{
				const double X = Section * 200.0;
				Component->CreateMeshSection(Section, { FVector(X, 0.0, 0.0), FVector(X, 100.0, 0.0), FVector(X + 100.0, 0.0, 0.0) }, { 0, 1, 2 }, {}, {}, true);
				Component->SetMaterial(Section, SectionMaterials[Section]);
			}
			return Component;
		}
	};
}

// The FBX record's names come back as strings; meshes without it, or with another record, give
// false or -1, and LOD indices outside the record warn.
TEST_F(PythonMeshLibTest, ImportRecordNames)
{
	UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Meshes/Crate"));
	// The stale entry shows that a mesh without an FBX record empties the output array rather than
	// leaving it as it was.
	TArray<FString> Names = { TEXT("stale") };
	EXPECT_FALSE(UPythonMeshLib::GetImportedOriginalMatNames(Mesh, Names));
	EXPECT_EQ(Names.Num(), 0);
	EXPECT_EQ(UPythonMeshLib::GetOriginalLodDataCount(Mesh), -1);
	EXPECT_EQ(UPythonMeshLib::GetOriginalLodDataCount(nullptr), -1);
	// A plain UAssetImportData record is not the FBX kind, so the count stays -1, as with no
	// record at all.
	Mesh->SetAssetImportData(NewObject<UAssetImportData>(Mesh));
	EXPECT_EQ(UPythonMeshLib::GetOriginalLodDataCount(Mesh), -1);
	Names = { TEXT("stale") };
	// With a null mesh the output is left untouched, unlike the record-less mesh above.
	EXPECT_FALSE(UPythonMeshLib::GetOriginalLodMatNames(nullptr, 0, Names));
	EXPECT_EQ(Names, TArray<FString>{ TEXT("stale") });

	// A record with no LOD entries reports a count of 0, and asking for LOD 0 fails with the
	// "ImportMeshLodData == 0" warning.
	GiveFbxRecord(Mesh, 0);
	EXPECT_EQ(UPythonMeshLib::GetOriginalLodDataCount(Mesh), 0);
	EXPECT_FALSE(UPythonMeshLib::GetOriginalLodMatNames(Mesh, 0, Names));
	GiveFbxRecord(Mesh, 2);
	EXPECT_TRUE(UPythonMeshLib::GetImportedOriginalMatNames(Mesh, Names));
	EXPECT_EQ(Names, (TArray<FString>{ TEXT("Wood"), TEXT("Metal") }));
	EXPECT_EQ(UPythonMeshLib::GetOriginalLodDataCount(Mesh), 2);
	EXPECT_TRUE(UPythonMeshLib::GetOriginalLodMatNames(Mesh, 1, Names));
	EXPECT_EQ(Names, (TArray<FString>{ TEXT("Lod1A"), TEXT("Lod1B") }));
	// LOD 2 of a two-entry record is out of range: the call fails, warns "2 vs 2" and empties
	// Names. LOD -1 fails the same way.
	EXPECT_FALSE(UPythonMeshLib::GetOriginalLodMatNames(Mesh, 2, Names));
	EXPECT_EQ(Names.Num(), 0);
	EXPECT_FALSE(UPythonMeshLib::GetOriginalLodMatNames(Mesh, -1, Names));
	// Only these three warnings are expected, so the null-mesh and missing-record failures above
	// add no line under the "PythonMesh" filter.
	EXPECT_EQ(MeshLines(), (TArray<FString>{ TEXT("Warning: Mesh ImportData->ImportMeshLodData == 0"), TEXT("Warning: Invalid LODLevel: 2 vs 2"),
		TEXT("Warning: Invalid LODLevel: -1 vs 2") }));
}

// Materials are copied whole; names from SlotNames only when the counts match; both edits dirty the package.
TEST_F(PythonMeshLibTest, StaticMaterialsInAndOut)
{
	UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Meshes/Crate"));
	UMaterial* Oak = NewObject<UMaterial>(CreatePackage(TEXT("/Game/Materials/Oak")), TEXT("Oak"), RF_Public | RF_Standalone);
	TArray<FStaticMaterial> Materials;
	// MakeMesh leaves two slots whose imported names are the group names.
	UPythonMeshLib::GetStaticMeshMaterials(Mesh, Materials);
	ASSERT_EQ(Materials.Num(), 2);
	EXPECT_EQ(Materials[1].ImportedMaterialSlotName, FName(TEXT("Metal")));
	TArray<FStaticMaterial> Untouched = Materials;
	// A null mesh leaves the output array as it was.
	UPythonMeshLib::GetStaticMeshMaterials(nullptr, Untouched);
	EXPECT_EQ(Untouched.Num(), 2);

	const TArray<FStaticMaterial> Three = { FStaticMaterial(Oak, TEXT("A"), TEXT("A")), FStaticMaterial(nullptr, TEXT("B"), TEXT("B")), FStaticMaterial(nullptr, TEXT("C"), TEXT("C")) };
	// With three materials and two names, the materials are still copied whole, keeping their own
	// slot names ("B" below), and one count warning is logged.
	UPythonMeshLib::SetStaticMeshMaterials(Mesh, Three, { TEXT("X"), TEXT("Y") });
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	UPythonMeshLib::GetStaticMeshMaterials(Mesh, Materials);
	ASSERT_EQ(Materials.Num(), 3);
	EXPECT_EQ(Materials[0].MaterialInterface, Oak);
	EXPECT_EQ(Materials[1].MaterialSlotName, FName(TEXT("B")));
	EXPECT_EQ(MeshLines(), TArray<FString>{ TEXT("Warning: Materials count:  3 != SlotNames count: 2") });
	// With matching counts each slot name is replaced by its SlotNames entry ("Z"), while the
	// imported name stays the material's own ("C").
	UPythonMeshLib::SetStaticMeshMaterials(Mesh, Three, { TEXT("X"), TEXT("Y"), TEXT("Z") });
	UPythonMeshLib::GetStaticMeshMaterials(Mesh, Materials);
	EXPECT_EQ(Materials[2].MaterialSlotName, FName(TEXT("Z")));
	EXPECT_EQ(Materials[2].ImportedMaterialSlotName, FName(TEXT("C")));
	// A null mesh is passed with no check afterwards; the call only has to return.
	UPythonMeshLib::SetStaticMeshMaterials(nullptr, Three, {});
}

// Sockets: copies out; edits dirty the package (so they are saved); other objects warn.
TEST_F(PythonMeshLibTest, SocketsAreCopiedAndTheirEditsDirtyThePackage)
{
	UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Meshes/Crate"));
	// Both sockets are created inside the mesh, so renaming one can dirty the mesh's package.
	UStaticMeshSocket* Handle = NewObject<UStaticMeshSocket>(Mesh);
	UStaticMeshSocket* Lid = NewObject<UStaticMeshSocket>(Mesh);
	EXPECT_TRUE(UPythonMeshLib::SetStaticMeshSockets(Mesh, { Handle, Lid }));
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	EXPECT_EQ(UPythonMeshLib::GetStaticMeshSockets(Mesh), (TArray<UStaticMeshSocket*>{ Handle, Lid }));
	// The flag is cleared so the rename below is seen to dirty the package on its own.
	Mesh->GetOutermost()->SetDirtyFlag(false);
	// The rename returns the socket it was given, and null for a null socket.
	EXPECT_EQ(UPythonMeshLib::SetStaticMeshSocketName(Lid, TEXT("Top")), Lid);
	EXPECT_EQ(Lid->SocketName, FName(TEXT("Top")));
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	EXPECT_EQ(UPythonMeshLib::SetStaticMeshSocketName(nullptr, TEXT("Top")), nullptr);

	// A skeletal mesh component is not a static mesh, so the getter returns no sockets and logs
	// the first warning checked below.
	USkeletalMeshComponent* NotAMesh = NewObject<USkeletalMeshComponent>();
	EXPECT_EQ(UPythonMeshLib::GetStaticMeshSockets(NotAMesh).Num(), 0);
	EXPECT_FALSE(UPythonMeshLib::SetStaticMeshSockets(nullptr, { Handle }));
	// Lines() is unfiltered here, so these two warnings must be the only lines logged during the
	// test.
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Warning: UPythonBPLib::GetStaticMeshSockets: Mesh == null"), TEXT("Warning: UPythonBPLib::SetStaticMeshSockets: Mesh == null") }));
}

// Section slots and shadows: a slot is taken only under its own name; indices outside the mesh
// and a null mesh warn and change nothing.
TEST_F(PythonMeshLibTest, SectionSlotsAndShadows)
{
	UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Meshes/Crate"));
	// A section casts shadows unless its section info says otherwise.
	EXPECT_TRUE(UPythonMeshLib::GetSectionCastShadow(Mesh, 0, 1));
	// Slot 0 is named "Wood", so the name matches: section 1 of LOD 0 moves to slot 0 in the
	// render data, with no warning.
	UPythonMeshLib::SetLODSectionMaterialSlotIndex(Mesh, 0, 1, 0, TEXT("Wood"));
	EXPECT_EQ(Mesh->GetRenderData()->LODResources[0].Sections[1].MaterialIndex, 0);
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	EXPECT_EQ(Lines().Num(), 0);

	struct FCase { UStaticMesh* Mesh; int32 Lod; int32 Section; int32 Slot; const TCHAR* Name; };
	// Each refused case breaks one rule. They cover a name that is not the slot's own ("Wood" for
	// slot 1), a null mesh, slot 2 or -1 outside the two slots, LOD 1 in a one-LOD mesh, section 2
	// outside the two sections, and a negative LOD and section.
	const FCase Refused[] = {
		{ Mesh, 0, 0, 1, TEXT("Wood") },
		{ nullptr, 0, 0, 0, TEXT("Wood") },
		{ Mesh, 0, 0, 2, TEXT("Wood") },
		{ Mesh, 0, 0, -1, TEXT("Wood") },
		{ Mesh, 1, 0, 1, TEXT("Metal") },
		{ Mesh, 0, 2, 1, TEXT("Metal") },
		{ Mesh, -1, -1, 1, TEXT("Metal") },
	};
	for (const FCase& Case : Refused)
	{
		// The log is cleared before each case, so each case must add exactly one line of its own.
		Log.Lines.Empty();
		UPythonMeshLib::SetLODSectionMaterialSlotIndex(Case.Mesh, Case.Lod, Case.Section, Case.Slot, Case.Name);
		EXPECT_EQ(Lines().Num(), 1) << Case.Lod << " " << Case.Section << " " << Case.Slot;
	}
	// Section 0 keeps its original slot 0 and section 1 keeps the slot 0 it was given above, so no
	// refused case changed the section info.
	EXPECT_EQ(Mesh->GetSectionInfoMap().Get(0, 0).MaterialIndex, 0);
	EXPECT_EQ(Mesh->GetSectionInfoMap().Get(0, 1).MaterialIndex, 0);
	Log.Lines.Empty();
	// The first refused case again, this time to check its exact warning text.
	UPythonMeshLib::SetLODSectionMaterialSlotIndex(Mesh, 0, 0, 1, TEXT("Wood"));
	EXPECT_EQ(Lines(), TArray<FString>{ TEXT("Warning: NewStaticMaterialIndex == INDEX_NONE, NewMaterialSlotName not in exists name") });

	// The getter reads the section info map, so writing bCastShadow there is enough to turn it
	// off.
	FMeshSectionInfo Info = Mesh->GetSectionInfoMap().Get(0, 0);
	Info.bCastShadow = false;
	Mesh->GetSectionInfoMap().Set(0, 0, Info);
	EXPECT_FALSE(UPythonMeshLib::GetSectionCastShadow(Mesh, 0, 0));
	Log.Lines.Empty();
	// These three failing calls leave only two "PythonMesh" lines, so one of them adds no line
	// under that filter.
	EXPECT_FALSE(UPythonMeshLib::GetSectionCastShadow(nullptr, 0, 0));
	EXPECT_FALSE(UPythonMeshLib::GetSectionCastShadow(Mesh, 0, 5));
	EXPECT_FALSE(UPythonMeshLib::GetSectionCastShadow(Mesh, 3, 0));
	EXPECT_EQ(MeshLines().Num(), 2);
}

// Reduction: a LOD without source data counts as reduced even with no reduction asked; LOD
// indices outside the mesh warn. Nanite: the current value changes nothing, a new one rebuilds.
TEST_F(PythonMeshLibTest, ReductionAndNanite)
{
	UStaticMesh* Mesh = MakeMesh(TEXT("/Game/Meshes/Crate"));
	// LOD 1 is added with default reduction settings and LOD 2 at half the triangles. Neither gets
	// a mesh description, unlike LOD 0 from MakeMesh.
	Mesh->AddSourceModel();
	Mesh->AddSourceModel().ReductionSettings.PercentTriangles = 0.5f;
	Mesh->Build();
	ASSERT_EQ(Mesh->GetNumLODs(), 3);
	EXPECT_FALSE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(Mesh, 0));
	// LOD 1 has no source data of its own, so it counts as reduced even though its settings ask
	// for no reduction.
	EXPECT_TRUE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(Mesh, 1));
	EXPECT_TRUE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(Mesh, 2));
	// LOD 0 has source data, yet asking for reduction on it makes it count as reduced too.
	Mesh->GetSourceModel(0).ReductionSettings.PercentTriangles = 0.5f;
	EXPECT_TRUE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(Mesh, 0));
	// Three LODs means indices 0 to 2, so index 3 warns "3 vs 3".
	EXPECT_FALSE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(Mesh, 3));
	EXPECT_FALSE(UPythonMeshLib::IsThisLODGeneratedByMeshReduction(nullptr, 0));
	EXPECT_EQ(MeshLines(), (TArray<FString>{ TEXT("Warning: Invalid LODLevel: 3 vs 3"), TEXT("Warning: Mesh null @IsThisLODGeneratedByMeshReduction") }));

	// False is expected to be the current value, so applying it must leave the package clean. True
	// then enables Nanite and dirties the package.
	Mesh->GetOutermost()->SetDirtyFlag(false);
	UPythonMeshLib::ApplyNanite(Mesh, false);
	EXPECT_FALSE(Mesh->GetOutermost()->IsDirty());
	UPythonMeshLib::ApplyNanite(Mesh, true);
	EXPECT_TRUE(Mesh->NaniteSettings.bEnabled);
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	// A null mesh is passed with no check afterwards.
	UPythonMeshLib::ApplyNanite(nullptr, true);
}

// Instance counts: -1 for None, otherwise the component's count.
TEST_F(PythonMeshLibTest, OverlapCounts)
{
	UHierarchicalInstancedStaticMeshComponent* Instances = NewObject<UHierarchicalInstancedStaticMeshComponent>();
	Instances->SetStaticMesh(FindObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube")));
	// Four cube instances at x 0, 200, 400 and 600.
	for (int32 Index = 0; Index < 4; ++Index) { Instances->AddInstance(FTransform(FVector(Index * 200.0, 0.0, 0.0))); }
	EXPECT_EQ(UPythonMeshLib::GetOverlappingBoxCount(nullptr, FBox(FVector(-1.0), FVector(1.0))), -1);
	EXPECT_EQ(UPythonMeshLib::GetOverlappingSphereCount(nullptr, FVector(0.0), 1.0f), -1);
	// The box reaching x = 260 takes in the instances at 0 and 200 but not the one at 400.
	EXPECT_EQ(UPythonMeshLib::GetOverlappingBoxCount(Instances, FBox(FVector(-10.0), FVector(260.0, 10.0, 10.0))), 2);
	// A sphere at x = 300 sits 100 from the instances at 200 and 400. Radius 50 counts both and 49
	// counts neither, so the count reaches past instance origins to the cube itself, and touching
	// counts.
	EXPECT_EQ(UPythonMeshLib::GetOverlappingSphereCount(Instances, FVector(300.0, 0.0, 0.0), 50.0f), 2);
	EXPECT_EQ(UPythonMeshLib::GetOverlappingSphereCount(Instances, FVector(300.0, 0.0, 0.0), 49.0f), 0);
}

// Conversion: one slot per distinct material in order of first use, an unsaved asset at the path;
// bad paths, existing assets and empty components give None.
TEST_F(PythonMeshLibTest, ProceduralMeshConversion)
{
	UMaterial* A = NewObject<UMaterial>(CreatePackage(TEXT("/Game/Materials/A")), TEXT("A"), RF_Public | RF_Standalone);
	UMaterial* B = NewObject<UMaterial>(CreatePackage(TEXT("/Game/Materials/B")), TEXT("B"), RF_Public | RF_Standalone);
	// Sections use A, B, A, giving two slots in order of first use (A then B), with section 2
	// pointing back at slot 0. Each slot's name and imported name are the material's name.
	UStaticMesh* Rock = UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ A, B, A }), TEXT("/Game/Meshes/Rock"));
	ASSERT_NE(Rock, nullptr);
	EXPECT_EQ(Rock->GetPathName(), TEXT("/Game/Meshes/Rock.Rock"));
	ASSERT_EQ(Rock->GetStaticMaterials().Num(), 2);
	EXPECT_EQ(Rock->GetStaticMaterials()[0].MaterialInterface, A);
	EXPECT_EQ(Rock->GetStaticMaterials()[1].MaterialSlotName, FName(TEXT("B")));
	EXPECT_EQ(Rock->GetStaticMaterials()[1].ImportedMaterialSlotName, FName(TEXT("B")));
	EXPECT_EQ(Rock->GetNumTriangles(0), 3);
	ASSERT_EQ(Rock->GetNumSections(0), 3);
	EXPECT_EQ(Rock->GetRenderData()->LODResources[0].Sections[2].MaterialIndex, 0);
	// The new asset's package is dirty, but nothing is written to disk.
	EXPECT_TRUE(Rock->GetOutermost()->IsDirty());
	EXPECT_FALSE(FPaths::FileExists(FPaths::ProjectContentDir() / TEXT("Meshes/Rock.uasset")));
	// With no convex hulls on the component, the mesh gets no body setup.
	EXPECT_EQ(Rock->GetBodySetup(), nullptr);
	// By default normals are not recomputed, and lightmap UVs are generated into channel 1.
	EXPECT_FALSE(Rock->GetSourceModel(0).BuildSettings.bRecomputeNormals);
	EXPECT_TRUE(Rock->GetSourceModel(0).BuildSettings.bGenerateLightmapUVs);
	EXPECT_EQ(Rock->GetSourceModel(0).BuildSettings.DstLightmapIndex, 1);

	// The third argument turns on normal recomputation, and A, A collapse into one slot.
	UStaticMesh* Same = UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ A, A }), TEXT("/Game/Meshes/Pebble"), true);
	ASSERT_NE(Same, nullptr);
	EXPECT_EQ(Same->GetStaticMaterials().Num(), 1);
	EXPECT_TRUE(Same->GetSourceModel(0).BuildSettings.bRecomputeNormals);
	// A null material counts as a distinct material: null, A, null gives two slots, the first
	// named None.
	UStaticMesh* Bare = UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ nullptr, A, nullptr }), TEXT("/Game/Meshes/Bare"));
	ASSERT_NE(Bare, nullptr);
	ASSERT_EQ(Bare->GetStaticMaterials().Num(), 2);
	EXPECT_EQ(Bare->GetStaticMaterials()[0].MaterialSlotName, NAME_None);

	UProceduralMeshComponent* Hulled = MakeProcMesh({ A });
	// Without convex hulls the body setup stays null, even with complex-as-simple collision off.
	Hulled->bUseComplexAsSimpleCollision = false;
	UStaticMesh* NoHull = UPythonMeshLib::ConvertProceduralMeshToStaticMesh(Hulled, TEXT("/Game/Meshes/NoHull"));
	ASSERT_NE(NoHull, nullptr);
	EXPECT_EQ(NoHull->GetBodySetup(), nullptr);
	// One four-point hull gives one convex element bounded by 0..10 on each axis, in a
	// double-sided body setup without mirrored collision.
	Hulled->AddCollisionConvexMesh({ FVector(0.0), FVector(10.0, 0.0, 0.0), FVector(0.0, 10.0, 0.0), FVector(0.0, 0.0, 10.0) });
	UStaticMesh* WithHull = UPythonMeshLib::ConvertProceduralMeshToStaticMesh(Hulled, TEXT("/Game/Meshes/WithHull"));
	ASSERT_NE(WithHull, nullptr);
	ASSERT_NE(WithHull->GetBodySetup(), nullptr);
	EXPECT_EQ(WithHull->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	EXPECT_TRUE(WithHull->GetBodySetup()->bDoubleSidedGeometry);
	EXPECT_FALSE(WithHull->GetBodySetup()->bGenerateMirroredCollision);
	EXPECT_EQ(WithHull->GetBodySetup()->AggGeom.ConvexElems[0].ElemBox, FBox(FVector(0.0), FVector(10.0)));

	EXPECT_EQ(UPythonMeshLib::ConvertProceduralMeshToStaticMesh(nullptr, TEXT("/Game/Meshes/None")), nullptr);
	// A component with no sections gives None and creates no package at the path.
	EXPECT_EQ(UPythonMeshLib::ConvertProceduralMeshToStaticMesh(NewObject<UProceduralMeshComponent>(), TEXT("/Game/Meshes/Empty")), nullptr);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Meshes/Empty")), nullptr);
	// None of the None cases above warns.
	EXPECT_EQ(MeshLines().Num(), 0);
	// A path that already holds an asset gives None and leaves that asset's slots as they were.
	EXPECT_EQ(UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ B }), TEXT("/Game/Meshes/Rock")), nullptr);
	EXPECT_EQ(Rock->GetStaticMaterials().Num(), 2);
	// A path without a leading slash and one ending in a slash also give None; these three
	// refusals are the only warnings.
	EXPECT_EQ(UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ B }), TEXT("Meshes/Rock")), nullptr);
	EXPECT_EQ(UPythonMeshLib::ConvertProceduralMeshToStaticMesh(MakeProcMesh({ B }), TEXT("/Game/Meshes/")), nullptr);
	EXPECT_EQ(MeshLines().Num(), 3);
}
