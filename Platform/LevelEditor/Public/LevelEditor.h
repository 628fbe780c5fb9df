#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

#ifndef LEVELEDITOR_API
#define LEVELEDITOR_API
#endif

class SLevelViewport;

// The level editor: its viewports and the editor's level-editing user interface.
class LEVELEDITOR_API FLevelEditorModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	// -- Viewports --------------------------------------------------------------------------------

	// The first viewport of the level editor that is active (shown), or null.
	TSharedPtr<SLevelViewport> GetFirstActiveLevelViewport();
	TSharedPtr<SLevelViewport> GetFirstActiveViewport() { return GetFirstActiveLevelViewport(); }
	const TArray<TSharedPtr<SLevelViewport>>& GetViewports() const { return Viewports; }
	// Adds a viewport to the layout, as choosing a layout with more panes does; the first one
	// made becomes the current level editing viewport.
	TSharedPtr<SLevelViewport> AddViewport(int32 InViewportType, FIntPoint InSize = FIntPoint(640, 360));
	// Takes every viewport away.
	void RemoveViewports();

private:
	void CreateDefaultViewports();

	TArray<TSharedPtr<SLevelViewport>> Viewports;
};
