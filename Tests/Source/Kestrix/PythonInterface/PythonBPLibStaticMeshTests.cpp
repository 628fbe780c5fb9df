/*
 * Tests the library's static mesh commands on real mesh assets: the data key derived from each
 * LOD's source data, the list of section material slots, and the slot setter with and without a
 * rebuild. Most tests start from MakeMesh, which gives a built, clean asset whose two sections and
 * three slots are known. Each test then checks results, render data, the package's dirty flag and
 * the captured log lines that the base fixture provides through Log and Lines().
 */
#include "EditorWorldTestBase.h"
#include "PythonInterface/PythonBPLib.h"
#include "Engine/StaticMesh.h"
#include "TestProject.h"
#include "UObject/Package.h"

namespace
{
	class PythonBPLibStaticMesh : public FEditorWorldTestBase
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			FEditorWorldTestBase::SetUp();
		}

		// A mesh asset with three slots and one LOD of two quads in two groups, built.
		static UStaticMesh* MakeMesh()
		{
			// The /Game package and RF_Public | RF_Standalone make this a named asset, so a
			// collection does not remove it while the test runs.
			UStaticMesh* Mesh = NewObject<UStaticMesh>(CreatePackage(TEXT("/Game/Meshes/Sections")), TEXT("Sections"), RF_Public | RF_Standalone);
			FMeshDescription Description;
			for (const TCHAR* Slot : { TEXT("Wood"), TEXT("Metal") })
			{
				const int32 Group = Description.CreatePolygonGroup(Slot);
				// Groups are 0 and 1, so the first triangle spans X 0 to 100 and the second X 200
				// to 300, which keeps the two sections apart.
				const double X = Group * 200.0;
				const int32 First = Description.AddVertex(FVector(X, 0.0, 0.0));
				Description.AddVertex(FVector(X, 100.0, 0.0));
				Description.AddVertex(FVector(X + 100.0, 0.0, 0.0));
				Description.CreateTriangle(Group, First, First + 1, First + 2);
			}
			// Three slots but only two polygon groups: Glass, slot 2, is a valid target that no
			// section uses when the mesh is built.
			for (const TCHAR* Slot : { TEXT("Wood"), TEXT("Metal"), TEXT("Glass") }) { Mesh->StaticMaterials.Add(FStaticMaterial(nullptr, Slot, Slot)); }
			Mesh->CreateMeshDescription(0, MoveTemp(Description));
			Mesh->Build();
			// The package starts clean, so tests can tell whether a later call marked it dirty.
			Mesh->GetOutermost()->SetDirtyFlag(false);
			return Mesh;
		}

		static int32 RenderedMaterialIndex(const UStaticMesh* Mesh, int32 Section)
		{
			// This reads the built render data rather than the stored section settings, so it
			// shows what the last build actually used.
			return Mesh->GetRenderData()->LODResources[0].Sections[Section].MaterialIndex;
		}
	};
}

// The key is SHA-1 over "<lod>_<raw data id>" (or "<lod>_REDUCELOD") per LOD as UTF-16 with its
// terminating zero, folded into a GUID; the expected keys were computed independently.
TEST_F(PythonBPLibStaticMesh, DataKeyIsTheDigestOfEachLODsSourceIdentifier)
{
	const FGuid SourceGuid(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);
	const struct
	{
		TArray<bool> LODHasData;
		bool bGuidIsHash;
		const TCHAR* Key;
	} Cases[] = {
		{ { true, false }, false, TEXT("D6D7F16553FF5449BD0FB60F057D0B85") },
		{ { true }, true, TEXT("702F8D323551B1A8976A9DD67841206C") },
		{ { false }, false, TEXT("ED4654A194E0CE29AE949C6701CAEC9C") },
	};
	// The first case has two LODs with the second one empty, the second case marks its identifier
	// as a hash, and the third has a single empty LOD. Each key is read a second time to show the
	// result is stable.
	for (const auto& Case : Cases)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		for (bool bHasData : Case.LODHasData)
		{
			FStaticMeshSourceModel& Source = Mesh->AddSourceModel();
			if (!bHasData) { continue; }
			Source.RawMeshBulkData.MeshDescription.AddVertex(FVector::ZeroVector);
			Source.RawMeshBulkData.Guid = SourceGuid;
			Source.RawMeshBulkData.bGuidIsHash = Case.bGuidIsHash;
		}
		FString Key;
		EXPECT_TRUE(UPythonBPLib::GetStaticMeshDataKey(Mesh, Key));
		EXPECT_EQ(Key, FString(Case.Key));
		FString Again;
		UPythonBPLib::GetStaticMeshDataKey(Mesh, Again);
		EXPECT_EQ(Again, Key);
	}
}

TEST_F(PythonBPLibStaticMesh, DataKeyFollowsTheSourceDataAndNeedsSourceModels)
{
	UStaticMesh* Mesh = MakeMesh();
	FString Before;
	ASSERT_TRUE(UPythonBPLib::GetStaticMeshDataKey(Mesh, Before));
	// 32 upper-case characters: a GUID written without separators.
	EXPECT_EQ(Before.Len(), 32);
	EXPECT_EQ(Before, Before.ToUpper());
	// Committing new source data gives it a new identifier, and the mesh a new key.
	Mesh->CommitMeshDescription(0);
	FString After;
	UPythonBPLib::GetStaticMeshDataKey(Mesh, After);
	EXPECT_NE(After, Before);

	// Identifiers made from the data's hash give equal meshes equal keys.
	UStaticMesh* Twin = MakeMesh();
	FCommitMeshDescriptionParams ByHash;
	ByHash.bUseHashAsGuid = true;
	Mesh->CommitMeshDescription(0, ByHash);
	Twin->CommitMeshDescription(0, ByHash);
	// This confirms the commit made a hash-based identifier before the two meshes' keys are
	// compared.
	EXPECT_TRUE(Twin->GetSourceModel(0).RawMeshBulkData.GetIdString().EndsWith(TEXT("X")));
	FString MeshKey, TwinKey;
	UPythonBPLib::GetStaticMeshDataKey(Mesh, MeshKey);
	UPythonBPLib::GetStaticMeshDataKey(Twin, TwinKey);
	EXPECT_EQ(MeshKey, TwinKey);

	FString Key = TEXT("stale");
	// A mesh with no source models, and a null mesh, both fail and empty the output, so no stale
	// value survives a failed call.
	EXPECT_FALSE(UPythonBPLib::GetStaticMeshDataKey(NewObject<UStaticMesh>(), Key));
	EXPECT_TRUE(Key.IsEmpty());
	Key = TEXT("stale");
	EXPECT_FALSE(UPythonBPLib::GetStaticMeshDataKey(nullptr, Key));
	EXPECT_TRUE(Key.IsEmpty());
}

// Levels outside 0..count-1, negative ones included, warn with both numbers and give nothing.
TEST_F(PythonBPLibStaticMesh, SectionInfoListsEachSectionsSlotAndRefusesBadLevels)
{
	UStaticMesh* Mesh = MakeMesh();
	TArray<int32> Indices = { 7 };
	// The array starts with 7 to show the output is replaced, not appended to. Section 0 uses slot
	// 0 and section 1 uses slot 1.
	UPythonBPLib::GetStaticMeshSectionInfo(Mesh, 0, Indices);
	EXPECT_EQ(Indices, (TArray<int32>{ 0, 1 }));
	// The mesh has one LOD, so 1 is one past the end and -1 is below the start.
	for (int32 BadLevel : { 1, -1 })
	{
		Indices = { 7 };
		UPythonBPLib::GetStaticMeshSectionInfo(Mesh, BadLevel, Indices);
		EXPECT_EQ(Indices.Num(), 0);
	}
	Indices = { 7 };
	// A null mesh leaves the array as it was and logs nothing; the expected lines hold only the
	// two level warnings.
	UPythonBPLib::GetStaticMeshSectionInfo(nullptr, 0, Indices);
	EXPECT_EQ(Indices, TArray<int32>{ 7 });
	EXPECT_EQ(Lines(), (TArray<FString>{ TEXT("Warning: LodLevel:1 need less then MeshNumLODs 1"), TEXT("Warning: LodLevel:-1 need less then MeshNumLODs 1") }));
}

TEST_F(PythonBPLibStaticMesh, SetMaterialIdRefusesWhatIsOutOfRange)
{
	UStaticMesh* Mesh = MakeMesh();
	const struct
	{
		int32 Lod, Section, Slot;
		const TCHAR* Line;
	} Cases[] = {
		{ 0, 0, 3, nullptr },
		{ 0, 0, -1, nullptr },
		{ 1, 0, 2, TEXT("Error: RenderData null or invalid LODLevel 1") },
		{ -1, 0, 2, TEXT("Error: RenderData null or invalid LODLevel -1") },
		{ 0, 2, 2, TEXT("Error: Not invalid SectionIndex 2") },
		{ 0, -1, 2, TEXT("Error: Not invalid SectionIndex -1") },
	};
	// Slots 3 and -1 lie outside the three slots but are refused with no log line. Each bad LOD or
	// section logs one error that names the bad value.
	for (const auto& Case : Cases)
	{
		Log.Lines.Empty();
		UPythonBPLib::SetStaticMeshLODMaterialID(Mesh, Case.Lod, Case.Section, Case.Slot);
		EXPECT_EQ(Lines(), Case.Line ? TArray<FString>{ Case.Line } : TArray<FString>()) << Case.Lod << " " << Case.Section << " " << Case.Slot;
	}
	// After every refused case, section 0 still uses slot 0 and the package is still clean.
	EXPECT_EQ(Mesh->GetSectionInfoMap().Get(0, 0).MaterialIndex, 0);
	EXPECT_FALSE(Mesh->GetOutermost()->IsDirty());
	// A null mesh is only called; no result is checked.
	UPythonBPLib::SetStaticMeshLODMaterialID(nullptr, 0, 0, 0);
}

// An immediate change is an edit: the mesh is rebuilt with it and marked dirty; otherwise only the
// section settings change.
TEST_F(PythonBPLibStaticMesh, SetMaterialIdEditsOrOnlyStoresTheSectionsSlot)
{
	UStaticMesh* Mesh = MakeMesh();
	// With false, only the section info map changes: the render data still uses slot 1 and the
	// package stays clean.
	UPythonBPLib::SetStaticMeshLODMaterialID(Mesh, 0, 1, 2, false);
	EXPECT_EQ(Mesh->GetSectionInfoMap().Get(0, 1).MaterialIndex, 2);
	EXPECT_EQ(RenderedMaterialIndex(Mesh, 1), 1);
	EXPECT_FALSE(Mesh->GetOutermost()->IsDirty());

	// With true, the mesh is rebuilt. Both sections now render slot 2, because the value 2 stored
	// for section 1 by the previous call is picked up by the same rebuild.
	UPythonBPLib::SetStaticMeshLODMaterialID(Mesh, 0, 0, 2, true);
	TArray<int32> Indices;
	UPythonBPLib::GetStaticMeshSectionInfo(Mesh, 0, Indices);
	EXPECT_EQ(Indices, (TArray<int32>{ 2, 2 }));
	EXPECT_EQ(RenderedMaterialIndex(Mesh, 0), 2);
	EXPECT_EQ(RenderedMaterialIndex(Mesh, 1), 2);
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	EXPECT_EQ(Lines().Num(), 0);
}
