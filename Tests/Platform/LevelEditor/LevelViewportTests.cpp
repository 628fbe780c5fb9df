/*
 * Tests the level editor's first active viewport: how the editor registers it, the camera info the
 * editor subsystem reads and writes through it, piloting and ejecting an actor, and drawing pixels
 * that can be read back. SetUp makes a new map, loads the level editor module and takes the first
 * viewport and its client. It then resets the client to perspective with no actor lock, so every
 * test starts from the same camera state. Tests that change other shared state, such as the render
 * size, restore it themselves.
 */
#include "TestEditor.h"
#include "TestWorld.h"
#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "LevelEditor.h"
#include "LevelEditorSubsystem.h"
#include "LevelEditorViewport.h"
#include "Modules/ModuleManager.h"
#include "UnloadModulesAtExit.h"
#include "Rendering/SceneRasterizer.h"
#include "SLevelViewport.h"
#include "Subsystems/UnrealEditorSubsystem.h"
#include <gtest/gtest.h>

namespace
{
	class LevelViewportTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// NewMap returns the editor world that later checks compare with the client's world.
			World = TestEditor::NewMap();
			LevelEditor = &FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
			Viewport = LevelEditor->GetFirstActiveLevelViewport();
			// A fatal failure in SetUp makes gtest skip the test body, so a null Viewport is never
			// used.
			ASSERT_TRUE(Viewport);
			Client = &Viewport->GetLevelViewportClient();
			// This reset matters because two of the tests switch the shared viewport to
			// LVT_OrthoXY and piloting sets an actor lock.
			Client->SetViewportType(LVT_Perspective);
			Client->SetActorLock(nullptr);
		}

		UWorld* World = nullptr;
		FLevelEditorModule* LevelEditor = nullptr;
		TSharedPtr<SLevelViewport> Viewport;
		FLevelEditorViewportClient* Client = nullptr;
	};
}

// The level editor starts with one perspective viewport that the editor lists and works in.
TEST_F(LevelViewportTest, StartsWithOnePerspectiveViewport)
{
	EXPECT_EQ(LevelEditor->GetViewports().Num(), 1);
	EXPECT_EQ(Viewport->GetConfigKey(), FName(TEXT("Viewport 1")));
	EXPECT_TRUE(GEditor->GetLevelViewportClients().Contains(Client));
	// The only viewport is also the current level-editing client that editor-wide commands act on.
	EXPECT_EQ(GCurrentLevelEditingViewportClient, Client);
	ASSERT_NE(Viewport->GetActiveViewport(), nullptr);
	// The client draws into the same FViewport that the widget reports as active.
	EXPECT_EQ(Client->Viewport, Viewport->GetActiveViewport());
	EXPECT_EQ(Client->GetWorld(), World);
}

// The camera info of the editor subsystem comes from and goes to the perspective viewports only.
TEST_F(LevelViewportTest, CameraInfoUsesPerspectiveViewports)
{
	UUnrealEditorSubsystem* Subsystem = GEditor->GetEditorSubsystem<UUnrealEditorSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	// A second lookup returns the same instance.
	EXPECT_EQ(GEditor->GetEditorSubsystem<UUnrealEditorSubsystem>(), Subsystem);
	Subsystem->SetLevelViewportCameraInfo(FVector(1, 2, 3), FRotator(10, 20, 0));
	FVector Location;
	FRotator Rotation;
	ASSERT_TRUE(Subsystem->GetLevelViewportCameraInfo(Location, Rotation));
	EXPECT_EQ(Location, FVector(1, 2, 3));
	EXPECT_EQ(Rotation, FRotator(10, 20, 0));
	Client->SetViewportType(LVT_OrthoXY);
	// With the only viewport orthographic there is no perspective viewport to read. The call fails
	// and zeroes the location instead of leaving (1, 2, 3).
	EXPECT_FALSE(Subsystem->GetLevelViewportCameraInfo(Location, Rotation));
	EXPECT_EQ(Location, FVector::ZeroVector);
	EXPECT_EQ(Subsystem->GetEditorWorld(), World);
	// No play session is running, so there is no game world.
	EXPECT_EQ(Subsystem->GetGameWorld(), nullptr);
}

// Piloting moves the camera to the actor and, through a camera actor, looks with its lens;
// ejecting keeps the place and levels the camera.
TEST_F(LevelViewportTest, PilotingAndEjecting)
{
	ULevelEditorSubsystem* Subsystem = GEditor->GetEditorSubsystem<ULevelEditorSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	// Pitch -30, yaw 45, roll 10 at (100, 200, 300); after ejecting, only the yaw of 45 remains.
	const FTransform Place(FRotator(-30, 45, 10), FVector(100, 200, 300));
	ACameraActor* Camera = Cast<ACameraActor>(World->SpawnActor(ACameraActor::StaticClass(), &Place));
	Camera->GetCameraComponent()->FieldOfView = 60.f;
	// With no viewport name given, the lock goes to the fixture's only viewport.
	Subsystem->PilotLevelActor(Camera);
	EXPECT_EQ(Client->GetActiveActorLock().Get(), Camera);
	EXPECT_EQ(Client->GetViewLocation(), FVector(100, 200, 300));
	// Looking through a camera actor uses its component's 60-degree field of view instead of the
	// client's ViewFOV.
	EXPECT_EQ(Client->GetViewInfo().FOV, 60.f);
	Camera->SetActorLocation(FVector(0, 0, 1000));
	// The view follows the locked actor when it moves, without piloting again.
	EXPECT_EQ(Client->GetViewInfo().Location, FVector(0, 0, 1000));
	// Switching the pilot camera view off drops the lens, so the FOV falls back to ViewFOV; the
	// second toggle turns it back on before ejecting.
	Viewport->ToggleActorPilotCameraView();
	EXPECT_FALSE(Viewport->IsLockedCameraViewEnabled());
	EXPECT_EQ(Client->GetViewInfo().FOV, Client->ViewFOV);
	Viewport->ToggleActorPilotCameraView();

	Subsystem->EjectPilotLevelActor();
	EXPECT_FALSE(Client->GetActiveActorLock().IsValid());
	// Ejecting leaves the camera where the actor was last, (0, 0, 1000), not at its spawn point.
	EXPECT_EQ(Client->GetViewLocation(), FVector(0, 0, 1000));
	// Pitch and roll are levelled to zero while yaw stays at 45; yaw is compared with a tolerance.
	EXPECT_EQ(Client->GetViewRotation().Pitch, 0.0);
	EXPECT_EQ(Client->GetViewRotation().Roll, 0.0);
	EXPECT_NEAR(Client->GetViewRotation().Yaw, 45.0, 1.e-6);
	// Naming a viewport that does not exist locks nothing.
	Subsystem->PilotLevelActor(nullptr, FName(TEXT("No Such Viewport")));
	EXPECT_FALSE(Client->GetActiveActorLock().IsValid());
}

// Drawing the viewport puts the world seen from its camera into the pixels that ReadPixels returns;
// the game view hides what the game does not show.
TEST_F(LevelViewportTest, DrawingAndReadingPixels)
{
	FViewport* RenderViewport = Viewport->GetActiveViewport();
	// A 64 by 36 surface puts the centre pixel at row 18, column 32, which is index 18 * 64 + 32 =
	// 1184.
	RenderViewport->SetSize(FIntPoint(64, 36));
	AStaticMeshActor* Box = TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	// The camera stands 400 units back on -X with zero rotation, looking along +X at the box at
	// the origin.
	Client->SetViewLocation(FVector(-400, 0, 0));
	Client->SetViewRotation(FRotator::ZeroRotator);
	TArray<FColor> Pixels;
	// Nothing has been drawn yet, so reading fails.
	EXPECT_FALSE(RenderViewport->ReadPixels(Pixels));
	RenderViewport->Draw();
	ASSERT_TRUE(RenderViewport->ReadPixels(Pixels));
	ASSERT_EQ(Pixels.Num(), 64 * 36);
	const FColor Base = FSceneRasterizer::GetActorColor(Box);
	const FColor Centre = Pixels[18 * 64 + 32];
	EXPECT_NE(Centre, FSceneRasterizerOptions().Background);
	// Only whether red exceeds green has to match the actor's base colour, so the check does not
	// depend on exact shaded values.
	EXPECT_EQ(Centre.R > Centre.G, Base.R > Base.G);
	TArray<FColor> Corner;
	// A 2 by 2 rectangle at the top-left corner gives 4 pixels, all background.
	ASSERT_TRUE(RenderViewport->ReadPixels(Corner, FReadSurfaceDataFlags(), FIntRect(0, 0, 2, 2)));
	TArray<FColor> Expected;
	Expected.Init(FSceneRasterizerOptions().Background, 4);
	EXPECT_EQ(Corner, Expected);
	// A rectangle reaching to (70, 40) goes past the 64 by 36 surface and is refused.
	EXPECT_FALSE(RenderViewport->ReadPixels(Corner, FReadSurfaceDataFlags(), FIntRect(60, 30, 70, 40)));

	// The box is hidden in game only, so the centre pixel turns to background once game view is
	// on.
	Box->SetActorHiddenInGame(true);
	Viewport->ToggleGameView();
	EXPECT_TRUE(Viewport->IsInGameView());
	RenderViewport->Draw();
	RenderViewport->ReadPixels(Pixels);
	EXPECT_EQ(Pixels[18 * 64 + 32], FSceneRasterizerOptions().Background);
	Viewport->ToggleGameView();
	// Game view cannot be entered from an orthographic viewport; after this toggle it stays off.
	Client->SetViewportType(LVT_OrthoXY);
	Viewport->ToggleGameView();
	EXPECT_FALSE(Viewport->IsInGameView());
	// Puts the render size back for later tests, since SetUp resets the viewport type but not the
	// size.
	RenderViewport->SetSize(FIntPoint(640, 360));
}
