#include "AssetImportTask.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshSocket.h"
#include "Factories/AssetImport.h"
#include "Factories/FbxStaticMeshImportData.h"
#include "Factories/StaticMeshImport.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "PhysicsEngine/BodySetup.h"
#include "TestEditor.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UnloadModulesAtExit.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>

namespace
{
	FString MeshFixture(const TCHAR* Name)
	{
		return FString(KESTRIX_FIXTURES_DIR) / TEXT("Meshes") / Name;
	}

	class StaticMeshImportTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			TestEditor::Start();
		}

		// Drops the package and its objects from memory, as a restart of the editor does.
		static void Unload(const TCHAR* PackageName)
		{
			UPackage* Package = FindPackage(nullptr, PackageName);
			ASSERT_NE(Package, nullptr);
			TArray<UObject*> Inner;
			GetObjectsWithOuter(Package, Inner, true);
			for (UObject* Object : Inner) { Object->MarkAsGarbage(); }
			Package->MarkAsGarbage();
			CollectGarbage();
			ASSERT_EQ(FindPackage(nullptr, PackageName), nullptr);
		}

		FTestLogCapture Log;
	};

	TArray<FName> SlotNames(const UStaticMesh* Mesh)
	{
		TArray<FName> Names;
		for (const FStaticMaterial& Material : Mesh->GetStaticMaterials()) { Names.Add(Material.MaterialSlotName); }
		return Names;
	}
}

// An OBJ file goes through the FBX importer: its record holds the material names, and one LOD
// entry with each section's material; the box's 12 triangles land in two sections, Z up.
TEST_F(StaticMeshImportTest, ObjFileRecordsMaterialNamesAsTheFbxImporter)
{
	UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(MeshFixture(TEXT("Crate.obj")), TEXT("/Game/Meshes"), FString(), true);
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetPathName(), TEXT("/Game/Meshes/Crate.Crate"));
	const UFbxStaticMeshImportData* Record = Cast<UFbxStaticMeshImportData>(Mesh->GetAssetImportData());
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->ImportMaterialOriginalNameData, (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
	ASSERT_EQ(Record->ImportMeshLodData.Num(), 1);
	EXPECT_EQ(Record->ImportMeshLodData[0].SectionOriginalMaterialName, (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
	EXPECT_TRUE(Record->SourceFile.EndsWith(TEXT("Meshes/Crate.obj")));
	EXPECT_EQ(SlotNames(Mesh), (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
	EXPECT_EQ(Mesh->GetNumLODs(), 1);
	EXPECT_EQ(Mesh->GetNumSections(0), 2);
	EXPECT_EQ(Mesh->GetNumTriangles(0), 12);
	EXPECT_EQ(Mesh->GetRenderData()->LODResources[0].Sections[0].NumTriangles, 8u);
	EXPECT_TRUE(Mesh->IsClosed());
	EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(-50.0), FVector(50.0)));
	EXPECT_TRUE(Mesh->GetOutermost()->IsDirty());
	EXPECT_EQ(Mesh->ImportVersion, 1);
}

// An FBX file written by Assimp's exporter: three parts, the first and last sharing "Paint", become
// two sections whose materials the FBX record names, in the file's units, Z up.
TEST_F(StaticMeshImportTest, FbxFileRecordsMaterialNamesOfEachSection)
{
	const FString Filename = FString(KESTRIX_GENERATED_FIXTURES_DIR) / TEXT("Meshes/Parts.fbx");
	UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(Filename, TEXT("/Game/Meshes"), FString(), true);
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetPathName(), TEXT("/Game/Meshes/Parts.Parts"));
	const UFbxStaticMeshImportData* Record = Cast<UFbxStaticMeshImportData>(Mesh->GetAssetImportData());
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->ImportMaterialOriginalNameData, (TArray<FName>{ TEXT("Paint"), TEXT("Rust") }));
	ASSERT_EQ(Record->ImportMeshLodData.Num(), 1);
	EXPECT_EQ(Record->ImportMeshLodData[0].SectionOriginalMaterialName, (TArray<FName>{ TEXT("Paint"), TEXT("Rust") }));
	EXPECT_EQ(Record->SourceFile, FPaths::ConvertRelativePathToFull(Filename));
	EXPECT_EQ(SlotNames(Mesh), (TArray<FName>{ TEXT("Paint"), TEXT("Rust") }));
	ASSERT_EQ(Mesh->GetNumSections(0), 2);
	EXPECT_EQ(Mesh->GetRenderData()->LODResources[0].Sections[0].NumTriangles, 3u);
	EXPECT_EQ(Mesh->GetRenderData()->LODResources[0].Sections[1].NumTriangles, 1u);
	EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(0.0), FVector(500.0, 0.0, 100.0)));
}

// A glTF file is read in metres and recorded with the plain import record, not the FBX one.
TEST_F(StaticMeshImportTest, GltfFileHasAPlainImportRecord)
{
	UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(MeshFixture(TEXT("Triangle.gltf")), TEXT("/Game/Meshes"), TEXT("Tri"), true);
	ASSERT_NE(Mesh, nullptr);
	ASSERT_NE(Mesh->GetAssetImportData(), nullptr);
	EXPECT_EQ(Cast<UFbxStaticMeshImportData>(Mesh->GetAssetImportData()), nullptr);
	EXPECT_EQ(SlotNames(Mesh), TArray<FName>{ TEXT("Glass") });
	EXPECT_EQ(Mesh->GetNumTriangles(0), 1);
	EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(0.0), FVector(100.0, 0.0, 100.0)));
}

// Files that are missing, empty, corrupt, not meshes or of another kind import nothing and say why.
TEST_F(StaticMeshImportTest, BadFilesImportNothing)
{
	const TCHAR* Files[] = { TEXT("Missing.obj"), TEXT("Empty.obj"), TEXT("NotAMesh.obj"), TEXT("Corrupt.glb"), TEXT("Crate.mtl") };
	for (const TCHAR* File : Files)
	{
		Log.Lines.Empty();
		EXPECT_EQ(StaticMeshImport::ImportStaticMesh(MeshFixture(File), TEXT("/Game/BadMeshes"), FString(), true), nullptr) << File;
		ASSERT_EQ(Log.Lines.Num(), 1) << File;
		EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
		EXPECT_TRUE(Log.Lines[0].Text.StartsWith(TEXT("Cannot import"))) << *Log.Lines[0].Text;
		EXPECT_EQ(FindPackage(nullptr, *(FString(TEXT("/Game/BadMeshes/")) + FPaths::GetBaseFilename(File))), nullptr) << File;
	}
	EXPECT_EQ(StaticMeshImport::ImportStaticMesh(MeshFixture(TEXT("Crate.obj")), TEXT("Meshes"), FString(), true), nullptr);
}

// Reading from memory refuses what is not a mesh of the named format without reading past the data.
TEST_F(StaticMeshImportTest, ReadingFromMemory)
{
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *MeshFixture(TEXT("Triangle.gltf"))));
	StaticMeshImport::FImportedMeshFile File;
	FString Error;
	EXPECT_TRUE(StaticMeshImport::ReadMeshFile(Bytes.GetData(), Bytes.Num(), TEXT("gltf"), File, Error)) << *Error;
	EXPECT_EQ(File.Description.GetPolygonCount(), 1);
	StaticMeshImport::FImportedMeshFile Other;
	EXPECT_FALSE(StaticMeshImport::ReadMeshFile(Bytes.GetData(), Bytes.Num(), TEXT("png"), Other, Error));
	EXPECT_FALSE(StaticMeshImport::ReadMeshFile(Bytes.GetData(), 0, TEXT("gltf"), Other, Error));
	EXPECT_FALSE(StaticMeshImport::ReadMeshFile(Bytes.GetData(), Bytes.Num() / 2, TEXT("gltf"), Other, Error));
}

// Import tasks name what they made and save it when asked; a second import of the same name is
// refused unless it replaces. The saved mesh loads back with its geometry, slots, section
// settings, sockets, Nanite setting, body setup and import record.
TEST_F(StaticMeshImportTest, ImportTasksSaveAndTheMeshLoadsBack)
{
	UAssetImportTask* Task = NewObject<UAssetImportTask>();
	Task->Filename = MeshFixture(TEXT("Crate.obj"));
	Task->DestinationPath = TEXT("/Game/Props");
	Task->bSave = true;
	AssetImport::ImportAssetTasks({ Task });
	ASSERT_EQ(Task->ImportedObjectPaths, TArray<FString>{ TEXT("/Game/Props/Crate.Crate") });
	UStaticMesh* Mesh = Cast<UStaticMesh>(Task->GetObjects()[0]);
	ASSERT_NE(Mesh, nullptr);
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/Props/Crate"), Filename, FPackageName::GetAssetPackageExtension()));
	ASSERT_TRUE(FPaths::FileExists(Filename));

	Task->bReplaceExisting = false;
	AssetImport::ImportAssetTasks({ Task });
	EXPECT_EQ(Task->ImportedObjectPaths.Num(), 0);

	UStaticMeshSocket* Socket = NewObject<UStaticMeshSocket>(Mesh);
	Socket->SocketName = TEXT("Handle");
	Socket->RelativeLocation = FVector(0.0, 0.0, 60.0);
	Mesh->Sockets.Add(Socket);
	FMeshSectionInfo Info = Mesh->GetSectionInfoMap().Get(0, 1);
	Info.bCastShadow = false;
	Mesh->GetSectionInfoMap().Set(0, 1, Info);
	Mesh->NaniteSettings.bEnabled = true;
	Mesh->CreateBodySetup();
	Mesh->GetBodySetup()->AggGeom.ConvexElems.AddDefaulted_GetRef().VertexData = { FVector(0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), FVector(0.0, 0.0, 1.0) };
	ASSERT_TRUE(UPackage::SavePackage(Mesh->GetOutermost(), Mesh, RF_Standalone, *Filename));
	Unload(TEXT("/Game/Props/Crate"));

	ASSERT_NE(LoadPackage(nullptr, TEXT("/Game/Props/Crate")), nullptr);
	UStaticMesh* Loaded = FindObject<UStaticMesh>(nullptr, TEXT("/Game/Props/Crate.Crate"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetNumTriangles(0), 12);
	EXPECT_EQ(Loaded->GetNumSections(0), 2);
	EXPECT_EQ(Loaded->GetBoundingBox(), FBox(FVector(-50.0), FVector(50.0)));
	EXPECT_EQ(SlotNames(Loaded), (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
	EXPECT_FALSE(Loaded->GetSectionInfoMap().Get(0, 1).bCastShadow);
	EXPECT_FALSE(Loaded->GetRenderData()->LODResources[0].Sections[1].bCastShadow);
	ASSERT_EQ(Loaded->Sockets.Num(), 1);
	ASSERT_NE(Loaded->Sockets[0], nullptr);
	EXPECT_EQ(Loaded->Sockets[0]->SocketName, FName(TEXT("Handle")));
	EXPECT_EQ(Loaded->Sockets[0]->RelativeLocation, FVector(0.0, 0.0, 60.0));
	EXPECT_TRUE(Loaded->NaniteSettings.bEnabled);
	ASSERT_NE(Loaded->GetBodySetup(), nullptr);
	EXPECT_EQ(Loaded->GetBodySetup()->AggGeom.ConvexElems.Num(), 1);
	const UFbxStaticMeshImportData* Record = Cast<UFbxStaticMeshImportData>(Loaded->GetAssetImportData());
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->ImportMeshLodData[0].SectionOriginalMaterialName, (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
}
