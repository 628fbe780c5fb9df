/*
 * Tests the editor's actor folder registry, reached through the FActorFolders singleton, on new
 * maps from TestEditor::NewMap. Two helpers wrap a path as an FFolder and list a world's folder
 * paths in the order GetFolders returns them. FFolderedWorld builds the shared starting scene: two
 * folders come into being by moving actors into them, and one is created directly. Every test, and
 * every rename case, builds its own scene, so changes made by one never reach another.
 */
#include "TestEditor.h"
#include "TestWorld.h"
#include "EditorActorFolders.h"
#include "Engine/Selection.h"
#include <gtest/gtest.h>

namespace
{
	// Wraps a path so the calls below can pass plain strings.
	FFolder Folder(const TCHAR* Path) { return FFolder(FName(Path)); }

	// Keeps the registry's own order; the creation test compares it exactly, while the rename test
	// sorts before comparing.
	TArray<FString> FolderPaths(UWorld& World)
	{
		TArray<FString> Paths;
		for (const FFolder& Entry : FActorFolders::Get().GetFolders(World)) { Paths.Add(Entry.GetPath().ToString()); }
		return Paths;
	}

	// A world with the folders Props, Props/Trees and Lights, and an actor in each of the first two.
	struct FFolderedWorld
	{
		// Initialized before the constructor body runs, so the spawns below go into this new map.
		UWorld* World = TestEditor::NewMap();
		AActor* Tree = nullptr;
		AActor* Crate = nullptr;

		FFolderedWorld()
		{
			// Setting an actor's folder path is enough to get that folder listed; Props is never
			// created directly.
			Crate = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
			Crate->SetFolderPath(FName(TEXT("Props")));
			Tree = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
			Tree->SetFolderPath(FName(TEXT("Props/Trees")));
			// Lights holds no actor and exists only because it is created here.
			FActorFolders::Get().CreateFolder(*World, Folder(TEXT("Lights")));
		}
	};
}

// Creating adds the folder with the folders above it, once; None adds nothing; actors moved into
// a folder make it appear.
TEST(ActorFolders, CreatingListsFoldersWithTheirParentsOnce)
{
	FFolderedWorld Scene;
	EXPECT_EQ(FolderPaths(*Scene.World), (TArray<FString>{ TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }));
	FActorFolders::Get().CreateFolder(*Scene.World, Folder(TEXT("A/B/C")));
	// This path differs from A/B/C only in case and adds nothing, so folder paths match without
	// regard to case, as FName comparison does.
	FActorFolders::Get().CreateFolder(*Scene.World, Folder(TEXT("a/b/c")));
	// An empty folder adds nothing to the list.
	FActorFolders::Get().CreateFolder(*Scene.World, FFolder());
	EXPECT_EQ(FolderPaths(*Scene.World), (TArray<FString>{ TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights"), TEXT("A"), TEXT("A/B"), TEXT("A/B/C") }));
	// Deleting A/B leaves both its parent A and its child A/B/C listed; deleting a folder that
	// never existed changes nothing.
	FActorFolders::Get().DeleteFolder(*Scene.World, Folder(TEXT("A/B")));
	FActorFolders::Get().DeleteFolder(*Scene.World, Folder(TEXT("Nowhere")));
	EXPECT_EQ(FolderPaths(*Scene.World), (TArray<FString>{ TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights"), TEXT("A"), TEXT("A/B/C") }));
	// A fresh map starts with no folders, so the registry keeps its folders per world.
	EXPECT_EQ(FolderPaths(*TestEditor::NewMap()), TArray<FString>());
}

// Renaming moves the folder, the folders below it and their actors; it refuses what would merge
// into or under an existing folder, or renames nothing.
TEST(ActorFolders, RenamingMovesFoldersAndActorsOrRefuses)
{
	// One rename per case, with the expected return value, the folder list afterwards and where
	// the Tree actor ends up.
	struct FCase
	{
		const TCHAR* OldPath;
		const TCHAR* NewPath;
		bool bRenamed;
		TArray<FString> Folders;
		const TCHAR* TreePath;
	};
	// Props to Set/Dressing creates the new parent Set and carries Props/Trees along. Renames onto
	// Lights, under Props itself, to a case variant, from a missing folder, or from or to None all
	// fail and leave the scene as built.
	const FCase Cases[] = {
		{ TEXT("Props"), TEXT("Set/Dressing"), true, { TEXT("Lights"), TEXT("Set"), TEXT("Set/Dressing"), TEXT("Set/Dressing/Trees") }, TEXT("Set/Dressing/Trees") },
		{ TEXT("Props/Trees"), TEXT("Forest"), true, { TEXT("Props"), TEXT("Lights"), TEXT("Forest") }, TEXT("Forest") },
		{ TEXT("Props"), TEXT("Lights"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
		{ TEXT("Props"), TEXT("Props/Inner"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
		{ TEXT("Props"), TEXT("props"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
		{ TEXT("Nowhere"), TEXT("Somewhere"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
		{ TEXT("None"), TEXT("Somewhere"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
		{ TEXT("Props"), TEXT("None"), false, { TEXT("Props"), TEXT("Props/Trees"), TEXT("Lights") }, TEXT("Props/Trees") },
	};
	for (const FCase& Case : Cases)
	{
		FFolderedWorld Scene;
		// The return value says whether anything moved; the lists are sorted before comparing
		// because a rename may change the listing order.
		EXPECT_EQ(FActorFolders::Get().RenameFolderInWorld(*Scene.World, Folder(Case.OldPath), Folder(Case.NewPath)), Case.bRenamed) << Case.OldPath << " -> " << Case.NewPath;
		TArray<FString> Expected = Case.Folders;
		TArray<FString> Actual = FolderPaths(*Scene.World);
		Expected.Sort();
		Actual.Sort();
		EXPECT_EQ(Actual, Expected) << Case.OldPath << " -> " << Case.NewPath;
		// The Tree actor's path shows that actors move with their folder, including when they sit
		// in a child folder.
		EXPECT_EQ(Scene.Tree->GetFolderPath().ToString(), FString(Case.TreePath)) << Case.OldPath << " -> " << Case.NewPath;
	}
}

// Actors are listed for their exact folder, not for folders above it; selected actors move into a
// folder with the actors attached to them.
TEST(ActorFolders, ListingAndMovingTheSelection)
{
	FFolderedWorld Scene;
	TArray<AActor*> Actors;
	// Only Crate is returned, since Tree sits in Props/Trees and subfolders are not searched.
	FActorFolders::Get().GetActorsFromFolders(*Scene.World, { FName(TEXT("Props")) }, Actors);
	EXPECT_EQ(Actors, TArray<AActor*>{ Scene.Crate });
	Actors.Reset();
	// Lower-case props/trees still finds Tree. The result comes back as Crate then Tree, even
	// though the folders were asked for in the other order.
	FActorFolders::Get().GetActorsFromFolders(*Scene.World, { FName(TEXT("props/trees")), FName(TEXT("Props")) }, Actors);
	EXPECT_EQ(Actors, (TArray<AActor*>{ Scene.Crate, Scene.Tree }));

	AStaticMeshActor* Lamp = TestWorld::SpawnMeshActor(Scene.World, TestWorld::MakeBoxMesh(), FTransform());
	AStaticMeshActor* Bulb = TestWorld::SpawnMeshActor(Scene.World, TestWorld::MakeBoxMesh(), FTransform());
	// Bulb hangs under Lamp and is never selected, so it can only reach the folder by following
	// Lamp.
	Bulb->GetRootComponent()->AttachToComponent(Lamp->GetRootComponent(), FAttachmentTransformRules::KeepWorldTransform);
	// Clears any earlier selection so that only Lamp and Crate are moved.
	GEditor->SelectNone(false, true);
	GEditor->SelectActor(Lamp, true, true);
	GEditor->SelectActor(Scene.Crate, true, true);
	// Moves every selected actor; Lights/Desk did not exist before and is created as a result, as
	// ContainsFolder confirms.
	FActorFolders::Get().SetSelectedFolderPath(Folder(TEXT("Lights/Desk")));
	EXPECT_EQ(Lamp->GetFolderPath(), FName(TEXT("Lights/Desk")));
	EXPECT_EQ(Bulb->GetFolderPath(), FName(TEXT("Lights/Desk")));
	EXPECT_EQ(Scene.Crate->GetFolderPath(), FName(TEXT("Lights/Desk")));
	EXPECT_TRUE(FActorFolders::Get().ContainsFolder(*Scene.World, Folder(TEXT("Lights/Desk"))));
}
