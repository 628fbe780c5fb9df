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
#include <string>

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

namespace
{
	// Writes a file into the test project's folder and gives its full name.
	FString WriteProjectFile(const TCHAR* Name, const std::string& Bytes)
	{
		const FString Filename = FPaths::ProjectDir() / TEXT("Sources") / Name;
		EXPECT_TRUE(FFileHelper::SaveArrayToFile(TArray<uint8>(reinterpret_cast<const uint8*>(Bytes.data()), (int32)Bytes.size()), *Filename));
		return Filename;
	}

	std::string ToUtf16(const std::string& Ascii, bool bLittleEndian)
	{
		std::string Bytes = bLittleEndian ? "\xFF\xFE" : "\xFE\xFF";
		for (const char Character : Ascii)
		{
			Bytes += bLittleEndian ? std::string{ Character, '\0' } : std::string{ '\0', Character };
		}
		return Bytes;
	}
}

// Files that declare more than they hold, or name elements they do not have, are refused before
// Assimp reads them; so are files whose every triangle lacks a finite corner, is degenerate, or
// names a vertex the file does not have. Each says why in one Warning and makes nothing.
TEST_F(StaticMeshImportTest, FilesWithoutUsableTrianglesOrWithFalseLengthsAreRefused)
{
	struct FCase { FString Filename; const TCHAR* Reason; };
	const FCase Cases[] = {
		{ MeshFixture(TEXT("HugeChunk.glb")), TEXT("its JSON chunk does not lie within the file") },
		{ MeshFixture(TEXT("SparseOutOfRange.gltf")), TEXT("sparse accessor 0 names element 40000 of 3") },
		{ MeshFixture(TEXT("NonFinite.gltf")), TEXT("the file holds no usable triangles (1 left out for naming vertices it does not have or vertices without a finite position)") },
		{ WriteProjectFile(TEXT("Flat.obj"), "v 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\nf 1 1 2\n"), TEXT("every triangle of the file is degenerate") },
		{ WriteProjectFile(TEXT("NoFaces.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\n"), TEXT("the file holds no triangles") },
		{ WriteProjectFile(TEXT("Missing.obj"), "v 0 0 0\nv 1 0 0\nv nan 1 0\nf 1 2 3\nf 1 2 4\n"), TEXT("the file holds no usable triangles (2 left out for naming vertices it does not have or vertices without a finite position)") },
	};
	for (const FCase& Case : Cases)
	{
		Log.Lines.Empty();
		EXPECT_EQ(StaticMeshImport::ImportStaticMesh(Case.Filename, TEXT("/Game/BadMeshes"), TEXT("Bad"), true), nullptr) << *Case.Filename;
		ASSERT_EQ(Log.Lines.Num(), 1) << *Case.Filename;
		EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(Log.Lines[0].Text, FString::Printf(TEXT("Cannot import %s: %s"), *Case.Filename, Case.Reason));
		EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/BadMeshes/Bad")), nullptr) << *Case.Filename;
	}
}

// Triangles that name a vertex the file does not have, or one without a finite position (as a
// float: -1e39 is none, the largest float is one), are left out and counted in one Warning; the
// rest import.
TEST_F(StaticMeshImportTest, DroppedTrianglesAreCountedInOneWarning)
{
	struct FCase { FString Filename; int32 Kept; int32 Dropped; };
	const FCase Cases[] = {
		{ MeshFixture(TEXT("BadIndex.gltf")), 1, 2 },
		{ WriteProjectFile(TEXT("Partly.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nv inf 0 1\nf 1 2 3\nf 1 2 4\nf 1 2 9\nf 3 2 -7\n"), 1, 3 },
		{ WriteProjectFile(TEXT("PastFloats.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 -1e39\nv 0 0 3.4028234e38\nf 1 2 3\nf 1 2 4\nf 1 2 5\n"), 2, 1 },
	};
	for (const FCase& Case : Cases)
	{
		Log.Lines.Empty();
		UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(Case.Filename, TEXT("/Game/Meshes"), FString(), true);
		ASSERT_NE(Mesh, nullptr) << *Case.Filename;
		EXPECT_EQ(Mesh->GetNumTriangles(0), Case.Kept) << *Case.Filename;
		ASSERT_EQ(Log.Lines.Num(), 1) << *Case.Filename;
		EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(Log.Lines[0].Text, FString::Printf(TEXT("Imported %s without %d of its triangles: they name vertices the file does not have or vertices without a finite position"),
			*Case.Filename, Case.Dropped));
	}
}

// A coordinate is a position when it is finite as a float: the largest float, however written
// (3.4028235e38 is a little past it as a double and rounds to it), imports as that float; a
// coordinate that rounds to an infinite float, inf and NaN leave their triangle out, and the file
// of that one triangle is refused.
TEST_F(StaticMeshImportTest, TheLargestFloatIsAPositionAndOnlyNumbersPastItAreRefused)
{
	constexpr float Largest = std::numeric_limits<float>::max();
	struct FCase { const char* Coordinate; bool bKept; float Height; };
	const FCase Cases[] = {
		{ "3.4028235e38", true, Largest },
		{ "3.40282347e+38", true, Largest },
		{ "-3.4028235e38", true, -Largest },
		{ "3.4028236e38", false, 0.0f },
		{ "1e39", false, 0.0f },
		{ "inf", false, 0.0f },
		{ "nan", false, 0.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Coordinate);
		Log.Lines.Empty();
		// The file's Y is the engine's Z.
		const FString Filename = WriteProjectFile(TEXT("Tall.obj"), std::string("v 0 0 0\nv 1 0 0\nv 0 ") + Case.Coordinate + " 0\nf 1 2 3\n");
		UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(Filename, TEXT("/Game/Meshes"), FString(), true);
		ASSERT_EQ(Mesh != nullptr, Case.bKept);
		ASSERT_EQ(Log.Lines.Num(), Case.bKept ? 0 : 1);
		if (!Case.bKept)
		{
			EXPECT_EQ(Log.Lines[0].Text, FString::Printf(TEXT("Cannot import %s: the file holds no usable triangles (1 left out for naming vertices it does not have or vertices without a finite position)"), *Filename));
			continue;
		}
		EXPECT_EQ(Mesh->GetNumTriangles(0), 1);
		const FBox Box = Mesh->GetBoundingBox();
		EXPECT_EQ(Case.Height > 0 ? Box.Max.Z : Box.Min.Z, (double)Case.Height);
	}
}

// A sparse accessor whose indices name elements of its accessor replaces those elements.
TEST_F(StaticMeshImportTest, SparseAccessorsReplaceTheElementsTheyName)
{
	UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(MeshFixture(TEXT("SparseMovesVertex.gltf")), TEXT("/Game/Meshes"), TEXT("Sparse"), true);
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(0.0), FVector(200.0, 0.0, 100.0)));
	EXPECT_EQ(Log.Lines.Num(), 0);
}

// OBJ text in UTF-16 of either byte order, with its byte-order mark, reads as its UTF-8 form.
TEST_F(StaticMeshImportTest, ObjFilesInUtf16WithAByteOrderMarkImport)
{
	TArray<uint8> Crate;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Crate, *MeshFixture(TEXT("Crate.obj"))));
	const std::string Text(reinterpret_cast<const char*>(Crate.GetData()), Crate.Num());
	for (const bool bLittleEndian : { true, false })
	{
		const std::string Bytes = ToUtf16(Text, bLittleEndian);
		UStaticMesh* Mesh = StaticMeshImport::ImportStaticMesh(WriteProjectFile(TEXT("Crate16.obj"), Bytes), TEXT("/Game/Meshes"), FString(), true);
		ASSERT_NE(Mesh, nullptr) << bLittleEndian;
		EXPECT_EQ(Mesh->GetNumTriangles(0), 12);
		EXPECT_EQ(SlotNames(Mesh), (TArray<FName>{ TEXT("Wood"), TEXT("Metal") }));
		StaticMeshImport::FImportedMeshFile File;
		FString Error;
		EXPECT_TRUE(StaticMeshImport::ReadMeshFile(reinterpret_cast<const uint8*>(Bytes.data()), (int64)Bytes.size(), TEXT("obj"), File, Error)) << *Error;
		EXPECT_EQ(File.Description.GetPolygonCount(), 12);
	}
}
