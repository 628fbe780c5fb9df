/*
 * Keeps the module's list of level viewports: adding them, emptying the list, and finding the
 * first one with a scene viewport.
 */
#include "LevelEditor.h"
#include "SLevelViewport.h"
#include "LevelEditorViewport.h"

void FLevelEditorModule::CreateDefaultViewports()
{
	AddViewport(LVT_Perspective);
}

TSharedPtr<SLevelViewport> FLevelEditorModule::AddViewport(int32 InViewportType, FIntPoint InSize)
{
	// Keys count from the list size, so the first is "Viewport 1"; after RemoveViewports they
	// begin at 1 again.
	const FName ConfigKey(*FString::Printf(TEXT("Viewport %d"), Viewports.Num() + 1));
	TSharedPtr<SLevelViewport> Viewport = SNew(SLevelViewport).ViewportType((ELevelViewportType)InViewportType).ConfigKey(ConfigKey).ViewportSize(InSize);
	Viewports.Add(Viewport);
	// Only a viewport made while no current client is set becomes the global current client.
	if (!GCurrentLevelEditingViewportClient) { GCurrentLevelEditingViewportClient = &Viewport->GetLevelViewportClient(); }
	return Viewport;
}

void FLevelEditorModule::RemoveViewports()
{
	Viewports.Empty();
}

TSharedPtr<SLevelViewport> FLevelEditorModule::GetFirstActiveLevelViewport()
{
	for (const TSharedPtr<SLevelViewport>& Viewport : Viewports)
	{
		if (Viewport && Viewport->GetActiveViewport()) { return Viewport; }
	}
	return nullptr;
}
