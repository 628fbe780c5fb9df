/*
 * Exposes the level editor's viewports to scripts: camera pose, FOV and speed, game view, lock,
 * realtime, actor piloting, redraws and pixel reads, along with batched line traces and a grid
 * height sampler built on them. Viewports are reached three ways: the first active SLevelViewport
 * from the level editor module, every level viewport client held by GEditor, and the editor
 * subsystems. When the editor or a viewport is absent, each accessor yields null or an empty list,
 * and the functions then do nothing or return -1 or null. SampleHeights lays out a grid of
 * vertical traces, hands them to MultiLineTraceAtOnceByProfile and fills the misses with a default
 * height.
 */
#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "Editor.h"
#include "Editor/UnrealEdEngine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/KismetSystemLibrary.h"
#include "LevelEditor.h"
#include "LevelEditorSubsystem.h"
#include "LevelEditorViewport.h"
#include "Modules/ModuleManager.h"
#include "SLevelViewport.h"
#include "Subsystems/UnrealEditorSubsystem.h"
#include "UnrealEdGlobals.h"
#include <cmath>

namespace
{
	// Camera speed settings run from 1 to 8 inclusive; SetLevelViewportCameraSpeed leaves every
	// client unchanged for a value outside that range.
	constexpr int32 MinCameraSpeed = 1;
	constexpr int32 MaxCameraSpeed = 8;
	// The most samples one SampleHeights call traces.
	constexpr double MaxHeightSamples = 16777216.0;

	// The first active level viewport of the level editor, or null.
	TSharedPtr<SLevelViewport> FirstActiveLevelViewport()
	{
		FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
		return LevelEditor.GetFirstActiveLevelViewport();
	}

	const TArray<FLevelEditorViewportClient*>& LevelViewportClients()
	{
		// A static empty array stands in when there is no editor, so callers can loop without a
		// null check.
		static const TArray<FLevelEditorViewportClient*> None;
		return GEditor ? GEditor->GetLevelViewportClients() : None;
	}

	// Orthographic viewports are skipped; FOV and speed are read from the first perspective one,
	// and -1 comes back when there is none.
	const FLevelEditorViewportClient* FirstPerspectiveClient()
	{
		for (const FLevelEditorViewportClient* Client : LevelViewportClients())
		{
			if (Client && Client->IsPerspective()) { return Client; }
		}
		return nullptr;
	}

	UUnrealEditorSubsystem* UnrealEditorSubsystem() { return GEditor ? GEditor->GetEditorSubsystem<UUnrealEditorSubsystem>() : nullptr; }
	ULevelEditorSubsystem* LevelEditorSubsystem() { return GEditor ? GEditor->GetEditorSubsystem<ULevelEditorSubsystem>() : nullptr; }

	// One axis of the sample grid: twice the whole number of grid steps in half the extent.
	double SampleCount(float Extent, float GridSize)
	{
		// Always even. For example, Extent 1000 with GridSize 300 gives floor(500 / 300) = 1 and
		// so 2 samples. A negative extent gives a negative count.
		return 2.0 * std::floor(Extent * 0.5f * (1.f / GridSize));
	}
}

bool UPythonBPLib::GetLevelViewportCameraInfo(FVector& CameraLocation, FRotator& CameraRotation)
{
	UUnrealEditorSubsystem* Subsystem = UnrealEditorSubsystem();
	// False when the subsystem is missing; otherwise the subsystem's own result.
	return Subsystem && Subsystem->GetLevelViewportCameraInfo(CameraLocation, CameraRotation);
}

void UPythonBPLib::SetLevelViewportCameraInfo(FVector CameraLocation, FRotator CameraRotation)
{
	if (UUnrealEditorSubsystem* Subsystem = UnrealEditorSubsystem()) { Subsystem->SetLevelViewportCameraInfo(CameraLocation, CameraRotation); }
}

float UPythonBPLib::GetLevelViewportCameraFov()
{
	const FLevelEditorViewportClient* Client = FirstPerspectiveClient();
	return Client ? Client->ViewFOV : -1.f;
}

int32 UPythonBPLib::GetLevelViewportCameraSpeed()
{
	const FLevelEditorViewportClient* Client = FirstPerspectiveClient();
	return Client ? Client->GetCameraSpeedSetting() : -1;
}

void UPythonBPLib::SetLevelViewportCameraSpeed(int32 Speed)
{
	// Applies to every level viewport client, and only writes a client whose setting differs from
	// Speed.
	for (FLevelEditorViewportClient* Client : LevelViewportClients())
	{
		if (Speed < MinCameraSpeed || Speed > MaxCameraSpeed)
		{
			UE_LOG(VadadiDO, Warning, TEXT("The Value of SetLevelViewportCameraSpeed: %d should greater then 0 and less then 9"), Speed);
			continue;
		}
		if (Client->GetCameraSpeedSetting() != Speed) { Client->SetCameraSpeedSetting(Speed); }
	}
}

void UPythonBPLib::SetLevelViewportIsInGameView(bool bGameView)
{
	TSharedPtr<SLevelViewport> Viewport = FirstActiveLevelViewport();
	// The viewport offers only a toggle, so it is flipped just when its state differs, and asking
	// for the current state changes nothing.
	if (Viewport && Viewport->IsInGameView() != bGameView) { Viewport->ToggleGameView(); }
}

void UPythonBPLib::SetLevelViewportLocked(bool bLocked)
{
	TSharedPtr<SLevelViewport> Viewport = FirstActiveLevelViewport();
	// The lock state is compared and set the same way, through the pilot camera toggle.
	if (Viewport && Viewport->IsLockedCameraViewEnabled() != bLocked) { Viewport->ToggleActorPilotCameraView(); }
}

void UPythonBPLib::SetLevelViewportRealTime(bool bInRealtime)
{
	for (FLevelEditorViewportClient* Client : LevelViewportClients())
	{
		// Each client is toggled only where its realtime state differs from the request.
		if (Client->IsRealtime() != bInRealtime) { Client->ToggleRealtime(); }
	}
}

void UPythonBPLib::PilotLevelActor(AActor* ActorToPilot)
{
	if (ULevelEditorSubsystem* Subsystem = LevelEditorSubsystem()) { Subsystem->PilotLevelActor(ActorToPilot, NAME_None); }
}

void UPythonBPLib::EjectPilotLevelActor()
{
	if (ULevelEditorSubsystem* Subsystem = LevelEditorSubsystem()) { Subsystem->EjectPilotLevelActor(NAME_None); }
}

AActor* UPythonBPLib::GetPilotLevelActor()
{
	TSharedPtr<SLevelViewport> Viewport = FirstActiveLevelViewport();
	if (!Viewport || !Viewport->GetActiveViewport()) { return nullptr; }
	// Null when there is no active viewport, or when no actor is locked to it.
	return Viewport->GetLevelViewportClient().GetActiveActorLock().Get();
}

void UPythonBPLib::RequestViewportFocusOnSelection(UObject* ContextObj)
{
	// The world comes from the context object when one is given, and from the editor world
	// otherwise. The console command aligns only the active viewport on the selection.
	UWorld* World = ContextObj ? ContextObj->GetWorld() : (GEditor ? GEditor->GetEditorWorldContext().World() : nullptr);
	if (!GUnrealEd || !World)
	{
		UE_LOG(VadadiDO, Error, TEXT("GUnrealEd null or ContextObj null"));
		return;
	}
	GUnrealEd->Exec(World, TEXT("CAMERA ALIGN ACTIVEVIEWPORTONLY"), *GLog);
}

void UPythonBPLib::ViewportRedraw()
{
	TSharedPtr<SLevelViewport> Viewport = FirstActiveLevelViewport();
	// Draws at once, and does nothing when there is no active render viewport.
	if (FViewport* RenderViewport = Viewport ? Viewport->GetActiveViewport() : nullptr) { RenderViewport->Draw(true); }
}

TArray<FColor> UPythonBPLib::GetViewportPixels(FIntPoint& OutSizeXY)
{
	TArray<FColor> Pixels;
	TSharedPtr<SLevelViewport> Viewport = FirstActiveLevelViewport();
	FViewport* RenderViewport = Viewport ? Viewport->GetActiveViewport() : nullptr;
	if (!RenderViewport) { return Pixels; }
	// The client is invalidated and drawn first, so the pixels read match the current scene. With
	// no viewport the array is empty and OutSizeXY is left untouched.
	Viewport->GetLevelViewportClient().Invalidate(false, true);
	RenderViewport->Draw(true);
	OutSizeXY = RenderViewport->GetSizeXY();
	RenderViewport->ReadPixels(Pixels);
	return Pixels;
}

FVector UPythonBPLib::GetHitResultLocation(FHitResult HitResult)
{
	return HitResult.Location;
}

void UPythonBPLib::SetPreviewPlatform(FName MaterialQualityPlatform, FString FeatureLevelName)
{
	static const TCHAR* const KnownFeatureLevels[] = { TEXT("ES2"), TEXT("ES3_1"), TEXT("SM4"), TEXT("SM5") };
	for (const TCHAR* Known : KnownFeatureLevels)
	{
		if (FeatureLevelName.Equals(Known, ESearchCase::IgnoreCase))
		{
			UE_LOG(VadadiDO, Error, TEXT("Todo: not supported"));
			return;
		}
	}
	UE_LOG(VadadiDO, Error, TEXT("Param FeatureLevelName Error, should be: (ES2/ES3_1/SM4/SM5)"));
}

void UPythonBPLib::MultiLineTraceAtOnceByProfile(UObject* ContextObj, TArray<FVector> StartLocs, TArray<FVector> EndLocs, FName ProfileName, uint8 DrawDebugType,
	float DrawTime, TArray<bool>& OutIsHit, TArray<FVector>& OutHitLocs)
{
	// On a count mismatch both outputs stay as they were passed in.
	if (StartLocs.Num() != EndLocs.Num())
	{
		UE_LOG(VadadiDO, Error, TEXT("StartLocs.Num != EndLocs.Num @ MultiLineTraceAtOnceByProfile"));
		return;
	}
	OutIsHit.SetNum(StartLocs.Num());
	const TArray<AActor*> NoActorsToIgnore;
	// Each start point is read once, just before its trace, so the array of starts becomes the
	// array of hit locations in place instead of a second array of the same size.
	for (int32 Index = 0; Index < StartLocs.Num(); ++Index)
	{
		FHitResult Hit;
		// Simple collision only and no ignored actors, with red and green debug lines shown for
		// DrawTime when DrawDebugType asks for them.
		UKismetSystemLibrary::LineTraceSingleByProfile(ContextObj, StartLocs[Index], EndLocs[Index], ProfileName, false, NoActorsToIgnore,
			(EDrawDebugTrace::Type)DrawDebugType, Hit, false, FLinearColor::Red, FLinearColor::Green, DrawTime);
		// A trace counts as a hit only when it blocks without starting inside geometry; a miss
		// records the zero vector.
		const bool bHit = Hit.bBlockingHit && !Hit.bStartPenetrating;
		OutIsHit[Index] = bHit;
		StartLocs[Index] = bHit ? Hit.Location : FVector::ZeroVector;
	}
	OutHitLocs = MoveTemp(StartLocs);
}

void UPythonBPLib::SampleHeights(UObject* ContextObj, FVector Center, float Width, float height, float GridSize, float TraceDepth, FName ProfileName,
	uint8 DrawDebugType, float DrawTime, float DefaultHeight, int32& OutXCount, int32& OutYCount, TArray<FVector>& OutHitLocs)
{
	const bool bUsableGrid = std::isfinite(Width) && std::isfinite(height) && std::isfinite(GridSize) && GridSize > 0.f;
	const double XCount = bUsableGrid ? SampleCount(Width, GridSize) : 0.0;
	const double YCount = bUsableGrid ? SampleCount(height, GridSize) : 0.0;
	// Each axis is bounded before the int32 casts below. The product uses counts clamped at zero,
	// so one negative axis cannot hide an oversized other axis.
	if (!bUsableGrid || std::abs(XCount) > MaxHeightSamples || std::abs(YCount) > MaxHeightSamples
		|| FMath::Max(XCount, 0.0) * FMath::Max(YCount, 0.0) > MaxHeightSamples)
	{
		UE_LOG(VadadiDO, Error, TEXT("SampleHeights: GridSize %f with Width %f and height %f gives no grid of at most 16777216 samples"), GridSize, Width, height);
		OutXCount = 0;
		OutYCount = 0;
		OutHitLocs.Empty();
		return;
	}
	OutXCount = (int32)XCount;
	OutYCount = (int32)YCount;
	// A negative count passes through to the outputs but loops zero times here.
	const int32 NumX = FMath::Max(OutXCount, 0);
	const int32 NumY = FMath::Max(OutYCount, 0);
	const float CentreX = (float)Center.X;
	const float CentreY = (float)Center.Y;
	// Each trace runs from half the depth above the centre to half below it: Center.Z 100 with
	// TraceDepth 1000 traces from 600 down to -400.
	const double StartZ = Center.Z + TraceDepth / 2.0;
	const double EndZ = StartZ - TraceDepth;
	// X and Y of a sample in single precision, as the grid has them.
	auto SampleX = [&](int32 X) { return CentreX + (0.5f - (float)(OutXCount / 2) + (float)X) * GridSize; };
	auto SampleY = [&](int32 Y) { return CentreY + (0.5f - (float)(OutYCount / 2) + (float)Y) * GridSize; };
	TArray<FVector> Starts;
	TArray<FVector> Ends;
	Starts.Reserve(NumX * NumY);
	Ends.Reserve(NumX * NumY);
	// Rows of Y with X varying fastest, so a trace's index is Y * NumX + X, as the fill loop below
	// assumes.
	for (int32 Y = 0; Y < NumY; ++Y)
	{
		for (int32 X = 0; X < NumX; ++X)
		{
			Starts.Add(FVector(SampleX(X), SampleY(Y), StartZ));
			Ends.Add(FVector(SampleX(X), SampleY(Y), EndZ));
		}
	}
	TArray<bool> IsHit;
	MultiLineTraceAtOnceByProfile(ContextObj, std::move(Starts), std::move(Ends), ProfileName, DrawDebugType, DrawTime, IsHit, OutHitLocs);
	for (int32 Index = 0; Index < IsHit.Num(); ++Index)
	{
		// IsHit is only non-empty when NumX is positive, so the division is sound. A miss keeps
		// its grid X and Y and takes DefaultHeight as Z.
		if (!IsHit[Index]) { OutHitLocs[Index] = FVector(SampleX(Index % NumX), SampleY(Index / NumX), DefaultHeight); }
	}
}
