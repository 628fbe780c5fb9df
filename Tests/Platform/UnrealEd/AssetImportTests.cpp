#include "Factories/AssetImport.h"
#include "AssetImportTask.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "HAL/FileManager.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "RenderingThread.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UnloadModulesAtExit.h"
#include <gtest/gtest.h>

namespace
{
	FString Fixture(const TCHAR* Folder, const TCHAR* Name) { return FString(KESTRIX_FIXTURES_DIR) / Folder / Name; }

	UAssetImportTask* MakeTask(const FString& Filename)
	{
		UAssetImportTask* Task = NewObject<UAssetImportTask>();
		Task->Filename = Filename;
		Task->DestinationPath = TEXT("/Game/Imports");
		Task->bSave = true;
		return Task;
	}
}

// Each file goes to the importer of its extension, whatever its case; the task names the asset
// made and saves it. A file no importer reads gives no asset and one Warning.
TEST(AssetImport, TasksGoToTheImporterOfTheirExtension)
{
	TestProject::Reset();
	const FString UpperCaseCopy = FPaths::ProjectSavedDir() / TEXT("Upper.PNG");
	ASSERT_TRUE(IFileManager::Get().Copy(*UpperCaseCopy, *Fixture(TEXT("Textures"), TEXT("Picture.png"))) == 0u);
	struct FCase { FString Filename; UClass* Class; const TCHAR* ObjectPath; };
	const FCase Cases[] = {
		{ Fixture(TEXT("Textures"), TEXT("Picture.png")), UTexture2D::StaticClass(), TEXT("/Game/Imports/Picture.Picture") },
		{ Fixture(TEXT("Textures"), TEXT("Gradient.jpg")), UTexture2D::StaticClass(), TEXT("/Game/Imports/Gradient.Gradient") },
		{ UpperCaseCopy, UTexture2D::StaticClass(), TEXT("/Game/Imports/Upper.Upper") },
		{ Fixture(TEXT("Meshes"), TEXT("Crate.obj")), UStaticMesh::StaticClass(), TEXT("/Game/Imports/Crate.Crate") },
	};
	for (const FCase& Case : Cases)
	{
		UAssetImportTask* Task = MakeTask(Case.Filename);
		AssetImport::ImportAssetTasks({ Task });
		ASSERT_EQ(Task->ImportedObjectPaths, TArray<FString>{ Case.ObjectPath }) << *Case.Filename;
		ASSERT_EQ(Task->GetObjects().Num(), 1);
		EXPECT_TRUE(Task->GetObjects()[0]->IsA(Case.Class)) << *Case.Filename;
		FString PackageFilename;
		ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(FPackageName::ObjectPathToPackageName(FString(Case.ObjectPath)), PackageFilename, FPackageName::GetAssetPackageExtension()));
		EXPECT_TRUE(FPaths::FileExists(PackageFilename)) << *PackageFilename;
	}

	FTestLogCapture Log;
	UAssetImportTask* Unknown = MakeTask(Fixture(TEXT("Meshes"), TEXT("Crate.mtl")));
	AssetImport::ImportAssetTasks({ Unknown, nullptr });
	EXPECT_EQ(Unknown->ImportedObjectPaths.Num(), 0);
	EXPECT_EQ(Unknown->GetObjects().Num(), 0);
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Log.Lines[0].Text, FString::Printf(TEXT("Cannot import %s: no importer reads \".mtl\" files"), *Unknown->Filename));
	FlushRenderingCommands();
}

// Damaged files through saving import tasks: a mesh with a vertex past the float range (finite
// only as a double, or once a glTF file's metres become centimetres) is refused as a vertex
// without a finite position is, and nothing is saved; a JPEG file that ends before its end marker
// imports as the decoder gives it, with the decoder's warning.
TEST(AssetImport, DamagedFilesAreRefusedOrImportWithTheDecodersWarning)
{
	TestProject::Reset();
	const FString NoUsableTriangle = TEXT("the file holds no usable triangles (1 left out for naming vertices it does not have or vertices without a finite position)");
	struct FCase { FString Filename; const TCHAR* ObjectPath; const TCHAR* Category; FString Warning; };
	const FCase Cases[] = {
		{ Fixture(TEXT("Meshes"), TEXT("OutOfFloatRange.obj")), nullptr, TEXT("LogStaticMeshImport"), FString::Printf(TEXT("Cannot import %s: %s"), *Fixture(TEXT("Meshes"), TEXT("OutOfFloatRange.obj")), *NoUsableTriangle) },
		{ Fixture(TEXT("Meshes"), TEXT("OutOfFloatRange.gltf")), nullptr, TEXT("LogStaticMeshImport"), FString::Printf(TEXT("Cannot import %s: %s"), *Fixture(TEXT("Meshes"), TEXT("OutOfFloatRange.gltf")), *NoUsableTriangle) },
		{ Fixture(TEXT("Textures"), TEXT("EndsEarly.jpg")), TEXT("/Game/Imports/EndsEarly.EndsEarly"), TEXT("LogImageWrapper"), TEXT("Decoding the JPEG picture: Premature end of JPEG file") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Filename);
		FTestLogCapture Log;
		UAssetImportTask* Task = MakeTask(Case.Filename);
		AssetImport::ImportAssetTasks({ Task });
		EXPECT_EQ(Log.Lines.Num(), 1);
		EXPECT_EQ(Log.Texts(Case.Category, ELogVerbosity::Warning), TArray<FString>{ Case.Warning });
		EXPECT_EQ(Task->ImportedObjectPaths, Case.ObjectPath ? TArray<FString>{ Case.ObjectPath } : TArray<FString>());
		FString PackageFilename;
		ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/Imports") / FPaths::GetBaseFilename(Case.Filename), PackageFilename, FPackageName::GetAssetPackageExtension()));
		EXPECT_EQ(FPaths::FileExists(PackageFilename), Case.ObjectPath != nullptr);
	}
	FlushRenderingCommands();
}
