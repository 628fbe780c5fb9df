/*
 * Sets up the level editor module: its command list, the extensibility managers for menu and
 * toolbar, the viewport context menu assembled from delegates, and the relay of the editor's
 * map-changed event. The constructor subscribes to extender changes, but these rebuild the UI only
 * after SummonLevelEditorUI has built a toolbar once. StartupModule creates the default viewport
 * and subscribes to map changes; ShutdownModule unsubscribes and then drops the viewports.
 */
#include "LevelEditor.h"
#include "Framework/Commands/UICommandList.h"
#include "Interfaces/IMainFrameModule.h"
#include "Modules/ModuleManager.h"

FLevelEditorModule::FLevelEditorModule()
	: GlobalLevelEditorActions(MakeShared<FUICommandList>())
{
	MenuExtensibilityManager->GetExtendersChangedDelegate().AddRaw(this, &FLevelEditorModule::RefreshLevelEditorUI);
	ToolBarExtensibilityManager->GetExtendersChangedDelegate().AddRaw(this, &FLevelEditorModule::RefreshLevelEditorUI);
}

void FLevelEditorModule::RefreshLevelEditorUI()
{
	// ToolBar is set only by SummonLevelEditorUI, so extender changes before the editor opens
	// build nothing.
	if (ToolBar.IsValid())
	{
		SummonLevelEditorUI();
	}
}

void FLevelEditorModule::SummonLevelEditorUI()
{
	// Each call replaces both builders with new ones made from the extenders registered at this
	// moment.
	MainMenu = MakeShared<FMenuBuilder>(IMainFrameModule::Get().MakeMainMenu(GlobalLevelEditorActions, MenuExtensibilityManager->GetAllExtenders()));
	ToolBar = MakeShared<FToolBarBuilder>(GlobalLevelEditorActions, FMultiBoxCustomization::None, ToolBarExtensibilityManager->GetAllExtenders());
	AddStandInSections(*ToolBar, {
		{ TEXT("File"), nullptr, { TEXT("Save Current") } },
		{ TEXT("Content"), nullptr, { TEXT("Content") } },
		{ TEXT("Play"), nullptr, { TEXT("Play"), TEXT("Launch") } },
		{ TEXT("Settings"), nullptr, { TEXT("Settings") } },
	});
}

FMenuBuilder FLevelEditorModule::MakeLevelViewportContextMenu(const TArray<AActor*>& SelectedActors) const
{
	TArray<TSharedPtr<FExtender>> Extenders;
	// A copy: a delegate may change the list while it runs.
	const TArray<FLevelViewportMenuExtender_SelectedActors> Delegates = LevelViewportContextMenuExtenders;
	for (const FLevelViewportMenuExtender_SelectedActors& Delegate : Delegates)
	{
		if (Delegate.IsBound())
		{
			// Unbound delegates are skipped; each bound one adds one extender, and all are
			// combined into the menu below.
			Extenders.Add(Delegate.Execute(GlobalLevelEditorActions, SelectedActors));
		}
	}
	FMenuBuilder MenuBuilder(true, GlobalLevelEditorActions, FExtender::Combine(Extenders));
	AddStandInSections(MenuBuilder, {
		{ TEXT("ActorGeneral"), TEXT("Actor"), { TEXT("Cut"), TEXT("Copy"), TEXT("Delete") } },
		{ TEXT("ActorTypeTools"), TEXT("Actor Type Tools"), { TEXT("Select All of This Class") } },
		{ TEXT("ActorTransform"), TEXT("Transform"), { TEXT("Snap to Floor") } },
	});
	return MenuBuilder;
}

IMPLEMENT_MODULE(FLevelEditorModule, LevelEditor)

void FLevelEditorModule::StartupModule()
{
	CreateDefaultViewports();
	EditorMapChangedHandle = FEditorDelegates::MapChanged.AddRaw(this, &FLevelEditorModule::BroadcastMapChanged);
}

void FLevelEditorModule::ShutdownModule()
{
	// Removing by handle stops map changes reaching BroadcastMapChanged; Reset then clears the
	// stale handle.
	FEditorDelegates::MapChanged.Remove(EditorMapChangedHandle);
	EditorMapChangedHandle.Reset();
	RemoveViewports();
}
