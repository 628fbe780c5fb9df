/*
 * Tests the library's level viewport and world query commands in an editor world. They cover
 * height sampling over a grid, batched line traces, camera speed and field of view, the preview
 * platform name check, focusing on the selection, and the viewport's rendered pixels under game
 * view, piloting, real-time and redraw. The fixture reloads the level editor module after the base
 * set-up and takes its first active viewport. It resets that viewport's client to a 64 by 36
 * perspective view with speed 4 and a 90 degree field of view, so each test starts from the same
 * camera.
 */
#include "EditorWorldTestBase.h"
#include "PythonInterface/PythonBPLib.h"
#include "Camera/CameraActor.h"
#include "LevelEditor.h"
#include "LevelEditorViewport.h"
#include "Modules/ModuleManager.h"
#include "UnloadModulesAtExit.h"
#include "Rendering/SceneRasterizer.h"
#include "SLevelViewport.h"
#include <cmath>
#include <limits>

namespace
{
	class PythonBPLibViewportTest : public FEditorWorldTestBase
	{
	protected:
		void SetUp() override
		{
			FEditorWorldTestBase::SetUp();
			// The level editor starts after the editor's engine, as in the editor: earlier tests may
			// have started it before this program's engine existed, leaving viewports it never knew.
			FModuleManager::Get().UnloadModule(TEXT("LevelEditor"));
			Viewport = FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor")).GetFirstActiveLevelViewport();
			ASSERT_TRUE(Viewport);
			Client = &Viewport->GetLevelViewportClient();
			Client->SetViewportType(LVT_Perspective);
			// Clearing the actor lock means no actor piloted earlier drives this viewport's
			// camera.
			Client->SetActorLock(nullptr);
			Client->SetCameraSpeedSetting(4);
			Client->ViewFOV = 90.f;
			// At 64 by 36, the centre pixel is row 18, column 32, which is index 18 * 64 + 32 =
			// 1184 in the pixel tests.
			Viewport->GetActiveViewport()->SetSize(FIntPoint(64, 36));
		}

		TSharedPtr<SLevelViewport> Viewport;
		FLevelEditorViewportClient* Client = nullptr;
	};

	// One row of the grid table: the extents and step go in, and the expected counts and whether
	// an error is logged come out.
	struct FGridCase
	{
		float Width;
		float Height;
		float GridSize;
		int32 XCount;
		int32 YCount;
		bool bRefused;
	};
}

// The sample grid: even counts from the extents, samples half a step off the centre, row by row;
// hits where the floor is, the default height elsewhere; unusable grids are refused.
TEST_F(PythonBPLibViewportTest, SampleHeightsGrid)
{
	const float Infinity = std::numeric_limits<float>::infinity();
	// The expected counts are twice the half-count rounded toward zero: 105 / 10 = 10.5, halved
	// 5.25, gives 10; 19 / 10 = 1.9, halved 0.95, gives 0. 41000 by 10 would be 4100 per side,
	// 16,810,000 samples, and is refused; so is 1e30 by 1 even though its height gives 0 rows.
	const FGridCase Cases[] = {
		{ 100.f, 100.f, 10.f, 10, 10, false },
		{ 105.f, 100.f, 10.f, 10, 10, false },
		{ 19.f, 100.f, 10.f, 0, 10, false },
		{ 100.f, 20.f, 10.f, 10, 2, false },
		{ -100.f, 100.f, 10.f, -10, 10, false },
		{ 100.f, 100.f, 0.f, 0, 0, true },
		{ 100.f, 100.f, -5.f, 0, 0, true },
		{ Infinity, 100.f, 10.f, 0, 0, true },
		{ 100.f, std::nanf(""), 10.f, 0, 0, true },
		{ 41000.f, 41000.f, 10.f, 0, 0, true },
		{ 1.e30f, 0.f, 1.f, 0, 0, true },
	};
	for (const FGridCase& Case : Cases)
	{
		Log.Lines.Empty();
		// The outputs start at -99 and with one stale location, to show every call overwrites
		// them.
		int32 XCount = -99, YCount = -99;
		TArray<FVector> Locations{ FVector(1, 2, 3) };
		UPythonBPLib::SampleHeights(World, FVector(1000, -500, 0), Case.Width, Case.Height, Case.GridSize, 1000.f, FName(TEXT("BlockAll")), 0, 0.f, -7.f,
			XCount, YCount, Locations);
		EXPECT_EQ(XCount, Case.XCount) << Case.Width << " x " << Case.Height << " by " << Case.GridSize;
		EXPECT_EQ(YCount, Case.YCount) << Case.Width << " x " << Case.Height << " by " << Case.GridSize;
		// A negative count gives no samples: -100 wide yields XCount -10 and an empty array.
		EXPECT_EQ(Locations.Num(), FMath::Max(XCount, 0) * FMath::Max(YCount, 0));
		EXPECT_EQ(Lines().Num(), Case.bRefused ? 1 : 0);
		if (Case.bRefused) { EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Error); }
		if (Locations.Num() == 0) { continue; }
		// The count is halved with integer division. For 100 by 100 by 10, XCount / 2 = 5, so the
		// first sample is at 1000 + (0.5 - 5) * 10 = 955 and -545, and the last is at 1045 and
		// -455. Z is -7, the default height, because nothing is there to hit.
		EXPECT_EQ(Locations[0], FVector(1000 + (0.5 - XCount / 2) * Case.GridSize, -500 + (0.5 - YCount / 2) * Case.GridSize, -7.0));
		EXPECT_EQ(Locations.Last(), FVector(1000 - (0.5 - XCount / 2) * Case.GridSize, -500 - (0.5 - YCount / 2) * Case.GridSize, -7.0));
		if (XCount > 1) { EXPECT_EQ(Locations[1].X - Locations[0].X, Case.GridSize); }
	}

	// Over a floor that covers half the grid, those samples land on its top.
	SpawnCube(FVector(1000 - 50, -500, -50), FVector(1.0, 2.0, 1.0));
	// The cube covers X below 1000, so samples there hit its top at Z 0 and the rest keep -7.
	int32 XCount = 0, YCount = 0;
	TArray<FVector> Locations;
	UPythonBPLib::SampleHeights(World, FVector(1000, -500, 0), 100.f, 100.f, 10.f, 1000.f, FName(TEXT("BlockAll")), 0, 0.f, -7.f, XCount, YCount, Locations);
	ASSERT_EQ(Locations.Num(), 100);
	for (int32 Index = 0; Index < Locations.Num(); ++Index)
	{
		EXPECT_EQ(Locations[Index].Z, Locations[Index].X < 1000.0 ? 0.0 : -7.0) << Locations[Index].ToString().ToStd();
	}
}

// One result per pair: blocking hits that did not start inside; mismatched arrays change nothing.
TEST_F(PythonBPLibViewportTest, MultiLineTraceAtOnceByProfile)
{
	SpawnCube(FVector::ZeroVector);
	TArray<bool> IsHit{ true, true, true, true, true };
	TArray<FVector> Locations{ FVector(9, 9, 9) };
	UPythonBPLib::MultiLineTraceAtOnceByProfile(World, { FVector(0, 0, 500), FVector(0, 0, 0), FVector(500, 0, 500), FVector(0, 0, 500) },
		{ FVector(0, 0, -500), FVector(0, 0, -500), FVector(500, 0, -500), FVector(0, 0, 500) }, FName(TEXT("BlockAll")), 0, 0.f, IsHit, Locations);
	// The first pair hits the top at Z 50. The second starts inside the cube, the third passes
	// beside it, and the fourth has equal ends, so those three get false and the zero vector. Both
	// outputs are resized to the pair count: 5 flags become 4 and 1 location becomes 4.
	EXPECT_EQ(IsHit, (TArray<bool>{ true, false, false, false }));
	EXPECT_EQ(Locations, (TArray<FVector>{ FVector(0, 0, 50), FVector::ZeroVector, FVector::ZeroVector, FVector::ZeroVector }));

	UPythonBPLib::MultiLineTraceAtOnceByProfile(World, { FVector(0, 0, 500), FVector(0, 0, 0), FVector(1, 1, 1) }, { FVector(0, 0, -500), FVector(0, 0, -500) },
		FName(TEXT("BlockAll")), 0, 0.f, IsHit, Locations);
	// Three starts against two ends log the error and leave the outputs from the previous call in
	// place.
	EXPECT_EQ(IsHit.Num(), 4);
	EXPECT_EQ(Lines(), TArray<FString>{ TEXT("Error: StartLocs.Num != EndLocs.Num @ MultiLineTraceAtOnceByProfile") });
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	UPythonBPLib::MultiLineTraceAtOnceByProfile(World, { FVector(0, 0, NaN), FVector(0, 0, 500) }, { FVector(0, 0, -500), FVector(NaN, 0, -500) },
		FName(TEXT("BlockAll")), 0, 0.f, IsHit, Locations);
	// A NaN in either end gives a miss and no error.
	EXPECT_EQ(IsHit, (TArray<bool>{ false, false }));
	UPythonBPLib::MultiLineTraceAtOnceByProfile(World, {}, {}, FName(TEXT("BlockAll")), 0, 0.f, IsHit, Locations);
	EXPECT_EQ(IsHit.Num(), 0);
	EXPECT_EQ(Locations.Num(), 0);
}

// Speed applies to every viewport within 1 to 8 and warns once per viewport outside; field of
// view and speed come from the first perspective viewport, -1 without one.
TEST_F(PythonBPLibViewportTest, CameraSpeedAndFieldOfView)
{
	// Second is created here and is not part of the level editor, yet it still receives the speed.
	// The two expected warnings are one for each of the two clients.
	FLevelEditorViewportClient Second;
	Second.SetViewportType(LVT_OrthoXZ);
	UPythonBPLib::SetLevelViewportCameraSpeed(8);
	EXPECT_EQ(Client->GetCameraSpeedSetting(), 8);
	EXPECT_EQ(Second.GetCameraSpeedSetting(), 8);
	EXPECT_EQ(UPythonBPLib::GetLevelViewportCameraSpeed(), 8);
	for (int32 Speed : { 0, 9 })
	{
		Log.Lines.Empty();
		UPythonBPLib::SetLevelViewportCameraSpeed(Speed);
		const FString Warning = FString::Printf(TEXT("Warning: The Value of SetLevelViewportCameraSpeed: %d should greater then 0 and less then 9"), Speed);
		EXPECT_EQ(Lines(), (TArray<FString>{ Warning, Warning }));
		// Out-of-range values leave the speed at 8.
		EXPECT_EQ(Client->GetCameraSpeedSetting(), 8);
	}
	Client->ViewFOV = 75.f;
	EXPECT_EQ(UPythonBPLib::GetLevelViewportCameraFov(), 75.f);
	// With the only perspective client switched to top-down, and Second orthographic too, both
	// getters give -1 and GetLevelViewportCameraInfo fails.
	Client->SetViewportType(LVT_OrthoXY);
	EXPECT_EQ(UPythonBPLib::GetLevelViewportCameraFov(), -1.f);
	EXPECT_EQ(UPythonBPLib::GetLevelViewportCameraSpeed(), -1);
	FVector Location;
	FRotator Rotation;
	EXPECT_FALSE(UPythonBPLib::GetLevelViewportCameraInfo(Location, Rotation));
}

// Only the four feature-level names are known, and none of them switches anything.
TEST_F(PythonBPLibViewportTest, SetPreviewPlatformOnlyChecksTheName)
{
	const TCHAR* Known[] = { TEXT("ES2"), TEXT("es3_1"), TEXT("Sm4"), TEXT("SM5") };
	// Names match regardless of case; each known one only logs that it is not supported, while SM6
	// and an empty name log the parameter error.
	for (const TCHAR* Name : Known) { UPythonBPLib::SetPreviewPlatform(FName(TEXT("Android")), Name); }
	UPythonBPLib::SetPreviewPlatform(FName(), TEXT("SM6"));
	UPythonBPLib::SetPreviewPlatform(FName(), TEXT(""));
	const FString Unsupported = TEXT("Error: Todo: not supported");
	const FString Wrong = TEXT("Error: Param FeatureLevelName Error, should be: (ES2/ES3_1/SM4/SM5)");
	EXPECT_EQ(Lines(), (TArray<FString>{ Unsupported, Unsupported, Unsupported, Unsupported, Wrong, Wrong }));
}

// Focusing frames the selection in the active viewport; a context object outside any world has
// no world to focus in.
TEST_F(PythonBPLibViewportTest, FocusOnSelection)
{
	AStaticMeshActor* Cube = SpawnCube(FVector(2000, 0, 0));
	UPythonBPLib::SelectActor(Cube, true, true);
	Client->SetViewRotation(FRotator::ZeroRotator);
	UPythonBPLib::RequestViewportFocusOnSelection();
	// The camera backs off along its view direction by 50√3, about 86.6, which is the distance
	// from the centre of the 100-unit cube to a corner.
	EXPECT_TRUE(Client->GetViewLocation().Equals(FVector(2000 - std::sqrt(3.0) * 50.0, 0, 0), 1.e-4));
	UPythonBPLib::RequestViewportFocusOnSelection(Cube);
	EXPECT_EQ(Lines().Num(), 0);
	// The transient package belongs to no world, so focusing fails with one error.
	UPythonBPLib::RequestViewportFocusOnSelection(GetTransientPackage());
	EXPECT_EQ(Lines(), TArray<FString>{ TEXT("Error: GUnrealEd null or ContextObj null") });
}

// The pixels show the world from the camera, and change when the camera moves or the game view
// hides an actor; piloting shows through the piloted actor.
TEST_F(PythonBPLibViewportTest, ViewportPixelsGameViewAndPiloting)
{
	AStaticMeshActor* Cube = SpawnCube(FVector::ZeroVector);
	UPythonBPLib::SetLevelViewportCameraInfo(FVector(-400, 0, 0), FRotator::ZeroRotator);
	FIntPoint Size(-1, -1);
	TArray<FColor> Pixels = UPythonBPLib::GetViewportPixels(Size);
	ASSERT_EQ(Size, FIntPoint(64, 36));
	ASSERT_EQ(Pixels.Num(), 64 * 36);
	const FColor Background = FSceneRasterizerOptions().Background;
	// The centre pixel shows the cube, and the corner pixel stays the background.
	EXPECT_NE(Pixels[18 * 64 + 32], Background);
	EXPECT_EQ(Pixels[0], Background);

	Cube->SetActorHiddenInGame(true);
	// Game view is turned on twice to show the second call keeps it on rather than toggling it
	// back off.
	UPythonBPLib::SetLevelViewportIsInGameView(true);
	UPythonBPLib::SetLevelViewportIsInGameView(true);
	EXPECT_TRUE(Viewport->IsInGameView());
	EXPECT_EQ(UPythonBPLib::GetViewportPixels(Size)[18 * 64 + 32], Background);
	UPythonBPLib::SetLevelViewportIsInGameView(false);
	EXPECT_FALSE(Viewport->IsInGameView());

	// The camera sits at the same spot but turned 180 degrees, facing away from the cube, so the
	// piloted view's centre is background.
	const FTransform Behind(FRotator(0, 180, 0), FVector(-400, 0, 0));
	AActor* Camera = World->SpawnActor(ACameraActor::StaticClass(), &Behind);
	UPythonBPLib::PilotLevelActor(Camera);
	EXPECT_EQ(UPythonBPLib::GetPilotLevelActor(), Camera);
	EXPECT_EQ(UPythonBPLib::GetViewportPixels(Size)[18 * 64 + 32], Background);
	UPythonBPLib::SetLevelViewportLocked(false);
	EXPECT_FALSE(Viewport->IsLockedCameraViewEnabled());
	// Locking is restored before ejecting, so later steps run with the locked camera view enabled.
	UPythonBPLib::SetLevelViewportLocked(true);
	UPythonBPLib::EjectPilotLevelActor();
	EXPECT_EQ(UPythonBPLib::GetPilotLevelActor(), nullptr);

	UPythonBPLib::SetLevelViewportRealTime(true);
	EXPECT_TRUE(Client->IsRealtime());
	UPythonBPLib::SetLevelViewportRealTime(false);
	EXPECT_FALSE(Client->IsRealtime());
	const int32 Draws = Viewport->GetActiveViewport()->GetDrawCount();
	UPythonBPLib::ViewportRedraw();
	// ViewportRedraw draws the active viewport exactly once.
	EXPECT_EQ(Viewport->GetActiveViewport()->GetDrawCount(), Draws + 1);
	FHitResult Hit;
	Hit.Location = FVector(4, 5, 6);
	// The location is read straight from the hit result passed in.
	EXPECT_EQ(UPythonBPLib::GetHitResultLocation(Hit), FVector(4, 5, 6));
}
