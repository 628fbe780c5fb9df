/*
 * A level viewport widget owns its viewport client and scene viewport, links the two to each other
 * on construction, and forwards the pilot camera and game view toggles to the client.
 */
#include "SLevelViewport.h"
#include "LevelEditorViewport.h"
#include "Slate/SceneViewport.h"

SLevelViewport::SLevelViewport() {}

SLevelViewport::~SLevelViewport()
{
	// The client is shared and can outlive this widget, so its raw pointer to the scene viewport
	// the widget owns is cleared.
	if (LevelViewportClient) { LevelViewportClient->Viewport = nullptr; }
}

void SLevelViewport::Construct(const FArguments& InArgs)
{
	ConfigKey = InArgs._ConfigKey;
	LevelViewportClient = MakeShared<FLevelEditorViewportClient>();
	LevelViewportClient->SetViewportType(InArgs._ViewportType);
	// The editor's default camera: back from the origin, above it, looking down a little.
	LevelViewportClient->SetViewLocation(FVector(-1000.0, 0.0, 300.0));
	LevelViewportClient->SetViewRotation(FRotator(-15.0, 0.0, 0.0));
	SceneViewport = MakeShared<FSceneViewport>(LevelViewportClient.get(), InArgs._ViewportSize);
	// The scene viewport was made with the client, and the client now points back, closing the
	// two-way link.
	LevelViewportClient->Viewport = SceneViewport.get();
}

FViewport* SLevelViewport::GetActiveViewport() const
{
	return SceneViewport.get();
}

bool SLevelViewport::IsLockedCameraViewEnabled() const
{
	return LevelViewportClient->bLockedCameraView;
}

void SLevelViewport::ToggleActorPilotCameraView()
{
	LevelViewportClient->bLockedCameraView = !LevelViewportClient->bLockedCameraView;
	// Invalidate so the view redraws with the new lock state.
	LevelViewportClient->Invalidate();
}

bool SLevelViewport::CanToggleGameView() const
{
	return LevelViewportClient->IsPerspective();
}

void SLevelViewport::ToggleGameView()
{
	// Non-perspective views never enter or leave game view.
	if (CanToggleGameView()) { LevelViewportClient->SetGameView(!LevelViewportClient->IsInGameView()); }
}

bool SLevelViewport::IsInGameView() const
{
	return LevelViewportClient->IsInGameView();
}
