#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Editor.h"
#include "Toolkits/AssetEditorToolkit.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

class AActor;
class FUICommandList;
class SLevelViewport;
class UWorld;

// Makes the extender of the level viewport's context menu for the selected actors.
DECLARE_DELEGATE_RetVal_TwoParams(TSharedRef<FExtender>, FLevelViewportMenuExtender_SelectedActors, const TSharedRef<FUICommandList>, const TArray<AActor*>);

// The level editor: its viewports, the extensibility of its main menu, toolbar and viewport
// context menu, and the event that tells when its map changes.
class LEVELEDITOR_API FLevelEditorModule : public IModuleInterface, public IHasMenuExtensibility, public IHasToolBarExtensibility
{
public:
	DECLARE_EVENT_TwoParams(FLevelEditorModule, FMapChangedEvent, UWorld*, EMapChangeType);

	FLevelEditorModule();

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

	// -- Menus, toolbar and map changes -----------------------------------------------------------

	virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() override { return MenuExtensibilityManager; }
	virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() override { return ToolBarExtensibilityManager; }
	TArray<FLevelViewportMenuExtender_SelectedActors>& GetAllLevelViewportContextMenuExtenders() { return LevelViewportContextMenuExtenders; }
	// The commands of the level editor, the command list of its viewport's context menu.
	const TSharedRef<FUICommandList>& GetGlobalLevelEditorActions() const { return GlobalLevelEditorActions; }

	// Raised when the editor's map changes (opened, made, saved or torn down), from the start of the
	// module to its shut-down.
	FMapChangedEvent& OnMapChanged() { return MapChangedEvent; }
	void BroadcastMapChanged(UWorld* World, EMapChangeType MapChangeType) { MapChangedEvent.Broadcast(World, MapChangeType); }

	// Stand-in: opens the level editor as the editor does once its modules have started: builds its
	// main menu and its toolbar with the extenders registered now, and keeps both. Once open, it
	// builds them again whenever an extender of its main menu or toolbar comes or goes. The
	// toolbar's sections (hooks): "File", "Content", "Play", "Settings".
	void SummonLevelEditorUI();
	// What the last build made; null before the level editor opens.
	const FMenuBuilder* GetLevelEditorMainMenu() const { return MainMenu.Get(); }
	const FToolBarBuilder* GetLevelEditorToolBar() const { return ToolBar.Get(); }
	// Stand-in: the viewport's context menu as it opens now for the actors. Its sections (hooks):
	// "ActorGeneral", "ActorTypeTools", "ActorTransform".
	FMenuBuilder MakeLevelViewportContextMenu(const TArray<AActor*>& SelectedActors) const;

private:
	void RefreshLevelEditorUI();
	void CreateDefaultViewports();

	TArray<TSharedPtr<SLevelViewport>> Viewports;

	TSharedPtr<FExtensibilityManager> MenuExtensibilityManager = MakeShared<FExtensibilityManager>();
	TSharedPtr<FExtensibilityManager> ToolBarExtensibilityManager = MakeShared<FExtensibilityManager>();
	TArray<FLevelViewportMenuExtender_SelectedActors> LevelViewportContextMenuExtenders;
	TSharedRef<FUICommandList> GlobalLevelEditorActions;
	FMapChangedEvent MapChangedEvent;
	FDelegateHandle EditorMapChangedHandle;
	TSharedPtr<FMenuBuilder> MainMenu;
	TSharedPtr<FToolBarBuilder> ToolBar;
};
