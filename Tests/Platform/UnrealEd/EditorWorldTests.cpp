#include "TestEditor.h"
#include "TestWorld.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "HAL/PlatformTime.h"
#include "ActorFactories/ActorFactory.h"
#include "Camera/CameraActor.h"
#include "EditorLevelUtils.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/WorldComposition.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "LevelEditorViewport.h"
#include "UnrealEdMisc.h"
#include <gtest/gtest.h>

namespace
{
	class EditorMapTest : public ::testing::Test
	{
	protected:
		void SetUp() override { World = TestEditor::NewMap(); }
		UWorld* World = nullptr;
	};

	UStaticMesh* BasicShape(const TCHAR* Path) { return FindObject<UStaticMesh>(nullptr, Path); }
}

// The editor starts with an untitled editor world (also GWorld) and the engine's basic shapes.
TEST_F(EditorMapTest, EditorWorldAndBasicShapes)
{
	EXPECT_EQ(GEditor->GetEditorWorldContext().World(), World);
	EXPECT_EQ(GWorld.GetReference(), World);
	EXPECT_EQ(World->WorldType, EWorldType::Editor);
	EXPECT_TRUE(World->GetOutermost()->GetName().StartsWith(TEXT("/Temp/Untitled")));
	struct FCase
	{
		const TCHAR* Path;
		FVector Extent;
		bool bClosed;
	};
	const FCase Cases[] = {
		{ TEXT("/Engine/BasicShapes/Cube.Cube"), FVector(50, 50, 50), true },
		{ TEXT("/Engine/BasicShapes/Sphere.Sphere"), FVector(50, 50, 50), true },
		{ TEXT("/Engine/BasicShapes/Cylinder.Cylinder"), FVector(50, 50, 50), true },
		{ TEXT("/Engine/BasicShapes/Plane.Plane"), FVector(50, 50, 0), false },
	};
	for (const FCase& Case : Cases)
	{
		const UStaticMesh* Mesh = BasicShape(Case.Path);
		ASSERT_NE(Mesh, nullptr) << Case.Path;
		EXPECT_TRUE(Mesh->GetBounds().BoxExtent.Equals(Case.Extent, 1.e-4)) << Case.Path;
		EXPECT_TRUE(Mesh->GetBounds().Origin.IsNearlyZero()) << Case.Path;
		EXPECT_EQ(Mesh->IsClosed(), Case.bClosed) << Case.Path;
	}
	const FWeakObjectPtr Old(World);
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	GEditor->SelectActor(Actor, true, true);
	UWorld* Fresh = GEditor->NewMap();
	EXPECT_EQ(GEditor->GetEditorWorldContext().World(), Fresh);
	EXPECT_EQ(Old.Get(true), nullptr) << "the old world is destroyed and collected";
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 0);
}

// Selection takes live actors of the editor world; hidden ones only when asked to.
TEST_F(EditorMapTest, SelectionRules)
{
	AActor* Visible = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	AActor* Hidden = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	Hidden->SetIsTemporarilyHiddenInEditor(true);
	AActor* Dead = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	Dead->Destroy();
	UWorld* Other = UWorld::CreateWorld(EWorldType::Editor, false);
	AActor* Foreign = Other->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr);
	struct FCase
	{
		AActor* Actor;
		bool bEvenIfHidden;
		bool bSelected;
	};
	const FCase Cases[] = {
		{ Visible, false, true }, { Hidden, false, false }, { Hidden, true, true }, { Dead, true, false }, { Foreign, true, false }, { nullptr, true, false },
	};
	for (const FCase& Case : Cases)
	{
		GEditor->SelectNone(false, true);
		GEditor->SelectActor(Case.Actor, true, true, Case.bEvenIfHidden);
		EXPECT_EQ(GEditor->GetSelectedActors()->IsSelected(Case.Actor), Case.bSelected) << (Case.Actor ? Case.Actor->GetName().ToStd() : "null");
	}
	UActorComponent* Component = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform())->GetStaticMeshComponent();
	GEditor->SelectComponent(Component, true, true);
	GEditor->SelectActor(Visible, true, true);
	EXPECT_EQ(GEditor->GetSelectedComponentCount(), 1);
	GEditor->SelectNone(true, true);
	EXPECT_EQ(GEditor->GetSelectedActorCount(), 0);
	EXPECT_EQ(GEditor->GetSelectedComponentCount(), 0);

	FActorSpawnParameters Named;
	Named.Name = FName(TEXT("Lamp_17"));
	AActor* Lamp = World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr, Named);
	EXPECT_EQ(GEditor->SelectNamedActor(TEXT("Lamp_17")), Lamp);
	EXPECT_TRUE(GEditor->GetSelectedActors()->IsSelected(Lamp));
	EXPECT_EQ(GEditor->SelectNamedActor(TEXT("WorldSettings")), nullptr);
	EXPECT_EQ(GEditor->SelectNamedActor(TEXT("NoSuchActor")), nullptr);
}

// A play session gives the editor a play world with a world context of its own, until it ends.
TEST_F(EditorMapTest, PlaySessionsComeAndGo)
{
	EXPECT_FALSE(GEditor->IsPlaySessionInProgress());
	GEditor->RequestPlaySession(FRequestPlaySessionParams());
	EXPECT_EQ(GEditor->PlayWorld, nullptr);
	FFrameDriver::AdvanceFrame();
	ASSERT_NE(GEditor->PlayWorld, nullptr);
	EXPECT_EQ(GEditor->PlayWorld->WorldType, EWorldType::PIE);
	EXPECT_NE(GEditor->GetWorldContextFromWorld(GEditor->PlayWorld), nullptr);
	EXPECT_EQ(GEditor->GetWorldContexts().Num(), 2);
	GEditor->RequestEndPlayMap();
	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(GEditor->PlayWorld, nullptr);
	EXPECT_EQ(GEditor->GetWorldContexts().Num(), 1);
}

// Placing from an object: actor classes as they are, Blueprints by their class, static meshes
// as static mesh actors; classes that cannot be placed and other objects give nothing.
TEST_F(EditorMapTest, PlacingActorsFromObjects)
{
	UBlueprint* Blueprint = TestWorld::MakeBlueprint(TEXT("/Game/Tests/BP_Placed"), TEXT("BP_Placed"), AStaticMeshActor::StaticClass());
	UBlueprint* NotAnActor = TestWorld::MakeBlueprint(TEXT("/Game/Tests/BP_NotActor"), TEXT("BP_NotActor"), UObject::StaticClass());
	UStaticMesh* Cube = BasicShape(TEXT("/Engine/BasicShapes/Cube.Cube"));
	struct FCase
	{
		UObject* Object;
		UClass* ExpectedClass;
	};
	const FCase Cases[] = {
		{ ACameraActor::StaticClass(), ACameraActor::StaticClass() },
		{ Blueprint, Blueprint->GeneratedClass.Get() },
		{ Cube, AStaticMeshActor::StaticClass() },
		{ AActor::StaticClass(), AActor::StaticClass() },
		{ UStaticMeshComponent::StaticClass(), nullptr },
		{ NotAnActor, nullptr },
		{ World, nullptr },
	};
	GEditor->ClickLocation = FVector(5, 6, 7);
	for (const FCase& Case : Cases)
	{
		const TArray<AActor*> Placed = FLevelEditorViewportClient::TryPlacingActorFromObject(World->GetCurrentLevel(), Case.Object, true, RF_Transactional | RF_Transient, nullptr);
		if (!Case.ExpectedClass)
		{
			EXPECT_EQ(Placed.Num(), 0) << Case.Object->GetName().ToStd();
			continue;
		}
		ASSERT_EQ(Placed.Num(), 1) << Case.Object->GetName().ToStd();
		EXPECT_EQ(Placed[0]->GetClass(), Case.ExpectedClass);
		EXPECT_TRUE(Placed[0]->HasAllFlags(RF_Transactional | RF_Transient));
		EXPECT_EQ(GEditor->GetSelectedActorCount(), 1);
		EXPECT_TRUE(GEditor->GetSelectedActors()->IsSelected(Placed[0]));
		if (Placed[0]->GetRootComponent()) { EXPECT_EQ(Placed[0]->GetActorLocation(), FVector(5, 6, 7)); }
	}
	const TArray<AActor*> FromMesh = FLevelEditorViewportClient::TryPlacingActorFromObject(World->GetCurrentLevel(), Cube, false, RF_Transactional, nullptr);
	ASSERT_EQ(FromMesh.Num(), 1);
	EXPECT_EQ(Cast<AStaticMeshActor>(FromMesh[0])->GetStaticMeshComponent()->GetStaticMesh(), Cube);
	EXPECT_EQ(FromMesh[0]->GetActorLabel(), FString(TEXT("Cube")));
}

// A map export writes the actors (or the selected ones) as text: the engine's T3D or an OBJ of
// the meshes in world space; other formats are not there.
TEST_F(EditorMapTest, ExportMapWritesActorsAsText)
{
	TestProject::Reset();
	AStaticMeshActor* Box = TestWorld::SpawnMeshActor(World, BasicShape(TEXT("/Engine/BasicShapes/Cube.Cube")), FTransform(FVector(0, 0, 100)));
	Box->SetActorLabel(TEXT("Crate"));
	Box->SetFolderPath(FName(TEXT("Props")));
	World->SpawnActor(ACameraActor::StaticClass(), (const FTransform*)nullptr);
	GEditor->SelectActor(Box, true, true);
	const FString T3D = (TestProject::Root() / "Map.t3d").c_str();
	GEditor->ExportMap(World, *T3D, true);
	const FString Text = TestProject::ReadFile("Map.t3d");
	EXPECT_TRUE(Text.StartsWith(TEXT("Begin Map\r\n   Begin Level\r\n      Begin Actor Class=/Script/Engine.StaticMeshActor Name=")));
	EXPECT_TRUE(Text.Contains(TEXT("StaticMesh=StaticMesh'\"/Engine/BasicShapes/Cube.Cube\"'")));
	EXPECT_TRUE(Text.Contains(TEXT("RelativeLocation=(X=0.000000,Y=0.000000,Z=100.000000)")));
	EXPECT_TRUE(Text.Contains(TEXT("FolderPath=\"Props\"")));
	EXPECT_TRUE(Text.Contains(TEXT("ActorLabel=\"Crate\"")));
	EXPECT_FALSE(Text.Contains(TEXT("CameraActor")));
	EXPECT_TRUE(Text.EndsWith(TEXT("End Map\r\n")));

	const FString Obj = (TestProject::Root() / "Map.obj").c_str();
	GEditor->ExportMap(World, *Obj, false);
	const FString ObjText = TestProject::ReadFile("Map.obj");
	TArray<FString> Lines;
	ObjText.ParseIntoArrayLines(Lines);
	EXPECT_EQ(Lines.FilterByPredicate([](const FString& Line) { return Line.StartsWith(TEXT("v ")); }).Num(), 8);
	EXPECT_EQ(Lines.FilterByPredicate([](const FString& Line) { return Line.StartsWith(TEXT("f ")); }).Num(), 12);
	EXPECT_TRUE(Lines.Contains(TEXT("o Crate")));
	EXPECT_TRUE(Lines.Contains(TEXT("v 50.000000 50.000000 150.000000")));

	FTestLogCapture Log;
	GEditor->ExportMap(World, *(FString(TestProject::Root().c_str()) / TEXT("Map.fbx")), false);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogEditorExport")), 1);
	EXPECT_FALSE(TestProject::Exists("Map.fbx"));
}

// Streamed levels join the world with their own package; removing one takes its actors out of
// the world; the persistent level stays.
TEST_F(EditorMapTest, StreamedLevelsComeAndGo)
{
	ULevelStreaming* Streaming = UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, ULevelStreamingAlwaysLoaded::StaticClass(), TEXT("/Game/Maps/Forest"));
	ASSERT_NE(Streaming, nullptr);
	ULevel* Forest = Streaming->GetLoadedLevel();
	EXPECT_EQ(World->GetLevels(), (TArray<ULevel*>{ World->PersistentLevel, Forest }));
	EXPECT_EQ(Forest->GetOutermost()->GetName(), FString(TEXT("/Game/Maps/Forest")));
	EXPECT_EQ(Forest->OwningWorld, World);
	FActorSpawnParameters InForest;
	InForest.OverrideLevel = Forest;
	AActor* Tree = World->SpawnActor(AStaticMeshActor::StaticClass(), (const FTransform*)nullptr, InForest);
	EXPECT_EQ(Tree->GetWorld(), World);
	EXPECT_EQ(UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, nullptr, TEXT("/Game/Maps/Forest")), nullptr);
	EXPECT_EQ(UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, nullptr, TEXT("Forest")), nullptr);

	EXPECT_FALSE(UEditorLevelUtils::RemoveLevelFromWorld(World->PersistentLevel));
	EXPECT_FALSE(UEditorLevelUtils::RemoveLevelFromWorld(nullptr));
	EXPECT_TRUE(UEditorLevelUtils::RemoveLevelFromWorld(Forest));
	EXPECT_EQ(World->GetLevels(), TArray<ULevel*>{ World->PersistentLevel });
	EXPECT_EQ(World->GetStreamingLevels().Num(), 0);
	EXPECT_TRUE(Tree->IsPendingKill());
	EXPECT_FALSE(UEditorLevelUtils::RemoveLevelFromWorld(Forest));
}

TEST_F(EditorMapTest, WorldCompositionFollowsTheRequest)
{
	EXPECT_FALSE(FUnrealEdMisc::Get().EnableWorldComposition(nullptr, true));
	EXPECT_TRUE(FUnrealEdMisc::Get().EnableWorldComposition(World, true));
	EXPECT_NE(World->WorldComposition, nullptr);
	EXPECT_FALSE(FUnrealEdMisc::Get().EnableWorldComposition(World, false));
	EXPECT_EQ(World->WorldComposition, nullptr);
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false);
	EXPECT_FALSE(FUnrealEdMisc::Get().EnableWorldComposition(Preview, true));
}

// Applying an instance's changes copies its edited properties into the Blueprint's defaults.
TEST_F(EditorMapTest, InstanceChangesGoIntoTheBlueprint)
{
	UBlueprint* Blueprint = TestWorld::MakeBlueprint(TEXT("/Game/Tests/BP_Noted"), TEXT("BP_Noted"), AStaticMeshActor::StaticClass());
	AActor* Actor = World->SpawnActor(Blueprint->GeneratedClass.Get(), (const FTransform*)nullptr);
	FStrProperty* Note = CastField<FStrProperty>(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Note"))));
	ASSERT_NE(Note, nullptr);
	EXPECT_EQ(FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(Actor), 0);
	*Note->ContainerPtrToValuePtr<FString>(Actor) = TEXT("changed");
	EXPECT_EQ(FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(Actor), 1);
	EXPECT_EQ(*Note->ContainerPtrToValuePtr<FString>(Blueprint->GeneratedClass->GetDefaultObject()), FString(TEXT("changed")));
	EXPECT_EQ(FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(World->SpawnActor(AActor::StaticClass(), (const FTransform*)nullptr)), 0);
	EXPECT_EQ(FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(nullptr), 0);
}

// "CAMERA ALIGN" frames the selection in the level viewports (only the current one when asked).
TEST_F(EditorMapTest, CameraAlignFramesTheSelection)
{
	FLevelEditorViewportClient Current;
	FLevelEditorViewportClient Other;
	FLevelEditorViewportClient* Previous = GCurrentLevelEditingViewportClient;
	GCurrentLevelEditingViewportClient = &Current;
	Current.SetViewRotation(FRotator::ZeroRotator);
	Other.SetViewLocation(FVector(1, 2, 3));
	AActor* Box = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform(FVector(1000, 0, 0)));
	GEditor->SelectActor(Box, true, true);
	EXPECT_TRUE(GUnrealEd->Exec(World, TEXT("CAMERA ALIGN ACTIVEVIEWPORTONLY")));
	// Radius sqrt(3) * 50 fits a 90-degree view at that distance.
	EXPECT_TRUE(Current.GetViewLocation().Equals(FVector(1000 - std::sqrt(3.0) * 50.0, 0, 0), 1.e-6));
	EXPECT_EQ(Other.GetViewLocation(), FVector(1, 2, 3));
	EXPECT_TRUE(GUnrealEd->Exec(World, TEXT("camera align")));
	EXPECT_TRUE(Other.GetViewLocation().Equals(Box->GetActorLocation() - Other.GetViewRotation().Vector() * std::sqrt(3.0) * 50.0, 1.e-6));
	EXPECT_FALSE(GUnrealEd->Exec(World, TEXT("NOSUCHCOMMAND")));
	GCurrentLevelEditingViewportClient = Previous;
}
