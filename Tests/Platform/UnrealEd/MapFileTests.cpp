/*
 * Tests saving and loading editor maps through FEditorFileUtils against a test project that is
 * reset before each test. The MapFiles fixture starts the editor, opens maps in named packages of
 * the project content, and finds actors by label. After each test it leaves the editor on a new
 * untitled map. One test round-trips a world with a mesh and a light through a .umap file. Another
 * checks that unsaved, missing or unreadable maps are refused with warnings. The last checks that
 * a closed map's package leaves memory, while a package loaded only as an asset stays.
 */
#include "TestEditor.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "Components/LightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/PointLight.h"
#include "Engine/StaticMeshActor.h"
#include "FileHelpers.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	class MapFiles : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			TestEditor::Start();
		}

		// Replacing the editor world lets the test's map go, so the next test does not start on
		// it.
		void TearDown() override { TestEditor::NewMap(); }

		// A new map in a package of the project's content, open in the editor.
		static UWorld* OpenNewMap(const TCHAR* PackageName)
		{
			// The package name decides where SaveCurrentLevel writes the map; for example,
			// /Game/Maps/Yard becomes Content/Maps/Yard.umap.
			UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, NAME_None, CreatePackage(PackageName));
			// SaveCurrentLevel acts on the editor's world, so the new world must become it.
			GEditor->ReplaceEditorWorld(World);
			return World;
		}

		static AActor* FindByLabel(UWorld* World, const TCHAR* Label)
		{
			// Skips null entries in the level's actor list and returns the first actor with a
			// matching label, or null.
			for (AActor* Actor : World->PersistentLevel->Actors)
			{
				if (Actor && Actor->GetActorLabel() == Label) { return Actor; }
			}
			return nullptr;
		}
	};
}

// A world saves as a ".umap" and, opened again from its file, is the editor's world with its
// actors, their properties and registered components, ready to be traced.
TEST_F(MapFiles, AWorldSavedAsAMapOpensAgainAsTheEditorsWorld)
{
	UWorld* World = OpenNewMap(TEXT("/Game/Maps/Yard"));
	AStaticMeshActor* Cube = World->SpawnActor<AStaticMeshActor>();
	Cube->SetActorLocation(FVector(500.0, 0.0, 50.0));
	// The engine's cube mesh gives the trace below some geometry to hit.
	Cube->GetStaticMeshComponent()->SetStaticMesh(FindObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube")));
	Cube->SetActorLabel(TEXT("Crate"));
	Cube->SetFolderPath(TEXT("Props"));
	APointLight* Lamp = World->SpawnActor<APointLight>();
	Lamp->GetLightComponent()->Intensity = 42.0f;
	Lamp->SetActorLabel(TEXT("Lamp"));
	// A map package saves with the map extension only, never .uasset, and saving clears its dirty
	// flag.
	ASSERT_TRUE(FEditorFileUtils::SaveCurrentLevel());
	EXPECT_TRUE(TestProject::Exists("Content/Maps/Yard.umap"));
	EXPECT_FALSE(TestProject::Exists("Content/Maps/Yard.uasset"));
	EXPECT_FALSE(World->GetOutermost()->IsDirty());

	// Switching to a new map first means the load below must read the file rather than find the
	// world still open.
	TestEditor::NewMap();
	ASSERT_TRUE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Yard")));
	UWorld* Loaded = GEditor->GetEditorWorldContext().World();
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetPathName(), TEXT("/Game/Maps/Yard.Yard"));
	// GWorld must follow the editor world context after the load.
	EXPECT_EQ(GWorld.GetReference(), Loaded);
	EXPECT_EQ(Loaded->WorldType, EWorldType::Editor);
	EXPECT_TRUE(Loaded->GetOutermost()->ContainsMap());
	EXPECT_EQ(Loaded->GetCurrentLevel(), Loaded->PersistentLevel);
	EXPECT_EQ(Loaded->PersistentLevel->OwningWorld, Loaded);
	ASSERT_NE(Loaded->GetWorldSettings(), nullptr);

	AStaticMeshActor* LoadedCube = Cast<AStaticMeshActor>(FindByLabel(Loaded, TEXT("Crate")));
	APointLight* LoadedLamp = Cast<APointLight>(FindByLabel(Loaded, TEXT("Lamp")));
	ASSERT_NE(LoadedCube, nullptr);
	ASSERT_NE(LoadedLamp, nullptr);
	EXPECT_EQ(LoadedCube->GetWorld(), Loaded);
	EXPECT_EQ(LoadedCube->GetActorLocation(), FVector(500.0, 0.0, 50.0));
	EXPECT_EQ(LoadedCube->GetFolderPath(), FName(TEXT("Props")));
	EXPECT_EQ(LoadedCube->GetStaticMeshComponent()->GetStaticMesh()->GetPathName(), TEXT("/Engine/BasicShapes/Cube.Cube"));
	EXPECT_TRUE(LoadedCube->GetStaticMeshComponent()->IsRegistered());
	EXPECT_FLOAT_EQ(LoadedLamp->GetLightComponent()->Intensity, 42.0f);
	EXPECT_TRUE(LoadedLamp->GetLightComponent()->IsRegistered());
	FHitResult Hit;
	// Traces along X at height 50 from the origin. The cube placed at X 500 must be the actor hit,
	// which needs its component registered after loading.
	ASSERT_TRUE(Loaded->LineTraceSingleByChannel(Hit, FVector(0.0, 0.0, 50.0), FVector(1000.0, 0.0, 50.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), LoadedCube);

	// The open map opens as it is; saved again, it keeps its file.
	EXPECT_TRUE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Yard")));
	// Loading the map that is already open keeps the same world object instead of reading it
	// again.
	EXPECT_EQ(GEditor->GetEditorWorldContext().World(), Loaded);
	EXPECT_TRUE(FEditorFileUtils::SaveCurrentLevel());
	// Saving the reopened map still writes only the .umap.
	EXPECT_FALSE(TestProject::Exists("Content/Maps/Yard.uasset"));
}

TEST_F(MapFiles, WhatIsNoSavedMapIsRefusedWithAWarning)
{
	// Created first so that it captures every warning logged below.
	FTestLogCapture Log;
	TestEditor::NewMap();
	EXPECT_FALSE(FEditorFileUtils::SaveCurrentLevel()) << "an untitled map has no file yet";
	EXPECT_FALSE(FEditorFileUtils::SaveLevel(nullptr));
	EXPECT_FALSE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Nowhere")));
	EXPECT_FALSE(FEditorFileUtils::LoadMap(TEXT("not a map")));
	// A map file whose text stops right after it opens an object, so the load fails while reading
	// rather than for lack of a file.
	TestProject::WriteFile("Content/Maps/Broken.umap", "KestrixPackage 2\nPackage \"/Game/Maps/Broken\"\nBegin Object");
	EXPECT_FALSE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Broken")));
	int32 Warnings = 0;
	// Counts only Warning lines from LogFileHelpers; each of the five refusals above should log
	// exactly one.
	for (const FTestLogCapture::FLine& Line : Log.Lines) { Warnings += Line.Category.Equals(TEXT("LogFileHelpers")) && Line.Verbosity == ELogVerbosity::Warning ? 1 : 0; }
	EXPECT_EQ(Warnings, 5);
	// After every refusal the editor still holds the untitled map, whose package lives under
	// /Temp/Untitled.
	EXPECT_TRUE(GEditor->GetEditorWorldContext().World()->GetOutermost()->GetName().StartsWith(TEXT("/Temp/Untitled")));
}

// A map change lets the closed map's package go with its world, so that the map is read from its
// file when it is asked for again; a map loaded as an asset and not open stays loaded.
TEST_F(MapFiles, AClosedMapLeavesMemoryAndLoadsAgainFromItsFile)
{
	// Opening Shed replaces Yard as the editor world, which closes Yard before the new map below
	// closes Shed.
	for (const TCHAR* PackageName : { TEXT("/Game/Maps/Yard"), TEXT("/Game/Maps/Shed") })
	{
		UWorld* World = OpenNewMap(PackageName);
		World->SpawnActor<APointLight>()->SetActorLabel(TEXT("Lamp"));
		ASSERT_TRUE(FEditorFileUtils::SaveCurrentLevel());
	}
	TestEditor::NewMap();
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Yard")), nullptr) << "closed when the shed opened";
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Shed")), nullptr) << "closed when a new map opened";
	// LoadPackage reads Shed as an asset without making it the editor world.
	UPackage* Shed = LoadPackage(nullptr, TEXT("/Game/Maps/Shed"), 0);
	ASSERT_NE(Shed, nullptr);
	TestEditor::NewMap();
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Shed")), Shed) << "a map loaded as an asset, never opened, stays loaded";

	// Yard is read back from its file, so its world and Lamp actor come from disk and the package
	// starts clean.
	UPackage* Yard = LoadPackage(nullptr, TEXT("/Game/Maps/Yard"), 0);
	ASSERT_NE(Yard, nullptr);
	UWorld* Loaded = FindObject<UWorld>(Yard, TEXT("Yard"));
	ASSERT_TRUE(IsValid(Loaded));
	EXPECT_NE(FindByLabel(Loaded, TEXT("Lamp")), nullptr);
	EXPECT_FALSE(Yard->IsDirty());
}
