/*
 * Finds a level editor viewport by its config key and locks its camera onto an actor or releases
 * it. Both pilot calls go through GetLevelViewport and do nothing when the LevelEditor module
 * isn't loaded or no viewport matches.
 */
#include "LevelEditorSubsystem.h"
#include "LevelEditor.h"
#include "LevelEditorViewport.h"
#include "SLevelViewport.h"
#include "Modules/ModuleManager.h"
#include "Editor.h"
#include "GameFramework/Actor.h"

TSharedPtr<SLevelViewport> ULevelEditorSubsystem::GetLevelViewport(FName ViewportConfigKey)
{
	FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor"));
	if (!LevelEditor) { return nullptr; }
	// A None key means the first active viewport rather than a name match.
	if (ViewportConfigKey.IsNone()) { return LevelEditor->GetFirstActiveLevelViewport(); }
	for (const TSharedPtr<SLevelViewport>& Viewport : LevelEditor->GetViewports())
	{
		if (Viewport && Viewport->GetConfigKey() == ViewportConfigKey) { return Viewport; }
	}
	return nullptr;
}

void ULevelEditorSubsystem::PilotLevelActor(AActor* ActorToPilot, FName ViewportConfigKey)
{
	TSharedPtr<SLevelViewport> Viewport = GetLevelViewport(ViewportConfigKey);
	if (!Viewport) { return; }
	FLevelEditorViewportClient& Client = Viewport->GetLevelViewportClient();
	Client.SetActorLock(ActorToPilot);
	// Only perspective views move to the actor, and only when the lock took hold.
	if (Client.IsPerspective() && Client.GetActiveActorLock().IsValid()) { Client.MoveCameraToLockedActor(); }
}

void ULevelEditorSubsystem::EjectPilotLevelActor(FName ViewportConfigKey)
{
	TSharedPtr<SLevelViewport> Viewport = GetLevelViewport(ViewportConfigKey);
	if (!Viewport) { return; }
	FLevelEditorViewportClient& Client = Viewport->GetLevelViewportClient();
	// Before unlocking, the camera takes the locked actor's location and rotation, so the view
	// stays where the pilot left it.
	if (const AActor* Locked = Client.GetActiveActorLock().Get())
	{
		Client.SetViewLocation(Locked->GetActorLocation());
		Client.SetViewRotation(Locked->GetActorRotation());
	}
	Client.SetActorLock(nullptr);
	// As the editor does when a viewport leaves an actor: the cameras lose roll and pitch.
	if (GEditor) { GEditor->RemovePerspectiveViewRotation(true, true, false); }
}
