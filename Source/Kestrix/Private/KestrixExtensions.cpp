// The module's registrations with the editor and their removal, the map-change handler, and the
// diagnostics of the asset editors.
#include "KestrixExtensions.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "ContextMenu.h"
#include "KestrixToolTabs.h"
#include "ToolsSettings.h"
#include "KestrixSketchTab.h"
#include "AssetRegistry/AssetData.h"
#include "ContentBrowserModule.h"
#include "Editor.h"
#include "Engine/World.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/Docking/TabManager.h"
#include "LevelEditor.h"
#include "MaterialEditorModule.h"
#include "Modules/ModuleManager.h"

namespace
{
	// These names are used to load the modules at registration and, without loading, to look them
	// up again at removal.
	const FName ContentBrowserModuleName(TEXT("ContentBrowser"));
	const FName LevelEditorModuleName(TEXT("LevelEditor"));
	const FName MaterialEditorModuleName(TEXT("MaterialEditor"));
	// The same id is unregistered in UnregisterExtensions.
	const FName PythonToolsTabId(TEXT("PythonToolsTab"));

	// Adds the delegate to the editor's list and returns the handle it keeps there.
	template <typename DelegateType>
	FDelegateHandle AddExtenderDelegate(TArray<DelegateType>& Delegates, const DelegateType& Delegate)
	{
		Delegates.Add(Delegate);
		// The handle is read from the element now stored in the list, the one that
		// RemoveExtenderDelegate later compares against.
		return Delegates.Last().GetHandle();
	}

	template <typename DelegateType>
	void RemoveExtenderDelegate(TArray<DelegateType>& Delegates, FDelegateHandle& Handle)
	{
		// Removes every entry carrying the handle, then resets the member so it no longer names a
		// registration.
		Delegates.RemoveAll([&Handle](const DelegateType& Delegate) { return Delegate.GetHandle() == Handle; });
		Handle.Reset();
	}
}

FString GetMapChangeTypeName(EMapChangeType MapChangeType)
{
	// Any value other than the four listed falls through to the empty name at the end.
	switch (MapChangeType)
	{
	case EMapChangeType::LoadMap: return TEXT("LoadMap");
	case EMapChangeType::SaveMap: return TEXT("SaveMap");
	case EMapChangeType::NewMap: return TEXT("NewMap");
	case EMapChangeType::TearDownWorld: return TEXT("TearDownWorld");
	}
	return FString();
}

FString FillMapChangedCommand(const FString& Command, const UWorld* World, EMapChangeType MapChangeType)
{
	// The change name is wrapped in double quotes so it reaches Python as a string literal, e.g.
	// NewMap becomes "NewMap".
	TArray<FPlaceholderValue> Values = { { CommandPlaceholder::MapChangeType, TEXT("\"") + GetMapChangeTypeName(MapChangeType) + TEXT("\"") } };
	if (World)
	{
		Values.Add({ CommandPlaceholder::World, EscapePythonStringLiteral(World->GetPathName()) });
	}
	return FillPlaceholders(Command, Values);
}

void FKestrixModule::RegisterExtensions()
{
	// LoadModuleChecked loads the content browser when needed and fails hard when it cannot. The
	// three extenders go into three separate lists (the asset view's, the asset context menu's and
	// the path view's), and each keeps its handle for removal.
	FContentBrowserModule& ContentBrowser = FModuleManager::LoadModuleChecked<FContentBrowserModule>(ContentBrowserModuleName);
	ContentBrowserAssetExtenderHandle = AddExtenderDelegate(ContentBrowser.GetAllAssetViewContextMenuExtenders(),
		FContentBrowserMenuExtender_SelectedAssets::CreateRaw(this, &FKestrixModule::OnExtendContentBrowserAssetMenu));
	ContentBrowserNewAssetExtenderHandle = AddExtenderDelegate(ContentBrowser.GetAllAssetContextMenuExtenders(),
		FContentBrowserMenuExtender_SelectedPaths::CreateRaw(this, &FKestrixModule::OnExtendContentBrowserNewAssetMenu));
	ContentBrowserFolderExtenderHandle = AddExtenderDelegate(ContentBrowser.GetAllPathViewContextMenuExtenders(),
		FContentBrowserMenuExtender_SelectedPaths::CreateRaw(this, &FKestrixModule::OnExtendContentBrowserFolderMenu));

	FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(LevelEditorModuleName);
	MainMenuExtender = MakeShared<FExtender>();
	// The extension sits after the settings' hook and uses PluginCommandList; the extender object
	// is kept so it can be removed by identity later.
	MainMenuExtender->AddMenuExtension(FToolsSettings::GetMainMenuExtensionHookName(), EExtensionHook::After, PluginCommandList,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateMainMenu));
	LevelEditor.GetMenuExtensibilityManager()->AddExtender(MainMenuExtender);
	ToolBarExtender = MakeShared<FExtender>();
	// The toolbar gets a fresh, empty command list of its own, not PluginCommandList.
	ToolBarExtender->AddToolBarExtension(FToolsSettings::GetMainbarExtensionHookName(), EExtensionHook::After, MakeShared<FUICommandList>(),
		FToolBarExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateToolBar));
	LevelEditor.GetToolBarExtensibilityManager()->AddExtender(ToolBarExtender);
	ActorContextMenuExtenderHandle = AddExtenderDelegate(LevelEditor.GetAllLevelViewportContextMenuExtenders(),
		FLevelViewportMenuExtender_SelectedActors::CreateRaw(this, &FKestrixModule::OnExtendActorContextMenu));

	IMaterialEditorModule& MaterialEditor = FModuleManager::LoadModuleChecked<IMaterialEditorModule>(MaterialEditorModuleName);
	MaterialEditorMenuExtenderHandle = AddExtenderDelegate(MaterialEditor.GetMenuExtensibilityManager()->GetExtenderDelegates(),
		FAssetEditorExtender::CreateRaw(this, &FKestrixModule::OnExtendMaterialEditorMenu));

	// Settings must already exist here, so this runs only after start-up has made the run's state.
	Settings->bLogCreateWidget = FToolsSettings::IsLogCreateWidget();
	Settings->bLogOnTickWarnings = FToolsSettings::IsLogOnTickWarnings();

	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	// As a hidden tab it does not appear in the editor's tab menus and opens only when its id is
	// invoked.
	TabManager->RegisterNomadTabSpawner(PythonToolsTabId, FOnSpawnTab::CreateRaw(this, &FKestrixModule::SpawnPythonToolsTab))
		.SetDisplayName(NSLOCTEXT("FKestrixModule", "PythonToolsTab", "Python Tools"))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
	RegisterSketchTabSpawner(this);
	// The handler is a free function, so this subscription holds no module pointer.
	ActiveTabChangedHandle = TabManager->OnActiveTabChanged_Subscribe(FOnActiveTabChanged::FDelegate::CreateStatic(&OnActiveTabChanged));

	BindHotkeys();
	// The lambda captures this raw. It is added last and removed first in UnregisterExtensions, so
	// it must be removed before the module goes away.
	MapChangedHandle = LevelEditor.OnMapChanged().AddLambda([this](UWorld* World, EMapChangeType MapChangeType) { HandleMapChanged(World, MapChangeType); });
}

void FKestrixModule::UnregisterExtensions()
{
	// GetModulePtr never loads a module: when an editor module is already gone at shut-down its
	// removals are skipped, but the map-change handle and both extenders are still reset.
	FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(LevelEditorModuleName);
	if (LevelEditor)
	{
		LevelEditor->OnMapChanged().Remove(MapChangedHandle);
	}
	MapChangedHandle.Reset();
	// The hotkeys and the tab registrations are taken back in the reverse order of
	// RegisterExtensions.
	UnbindHotkeys();

	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	TabManager->OnActiveTabChanged_Unsubscribe(ActiveTabChangedHandle);
	ActiveTabChangedHandle.Reset();
	UnregisterSketchTabSpawner();
	TabManager->UnregisterNomadTabSpawner(PythonToolsTabId);
	// The per-tool spawners made by RegisterToolTabSpawner are found through ToolTabs, which must
	// still exist at this point.
	UnregisterToolTabSpawners(*ToolTabs);

	if (IMaterialEditorModule* MaterialEditor = FModuleManager::GetModulePtr<IMaterialEditorModule>(MaterialEditorModuleName))
	{
		RemoveExtenderDelegate(MaterialEditor->GetMenuExtensibilityManager()->GetExtenderDelegates(), MaterialEditorMenuExtenderHandle);
	}
	if (LevelEditor)
	{
		RemoveExtenderDelegate(LevelEditor->GetAllLevelViewportContextMenuExtenders(), ActorContextMenuExtenderHandle);
		LevelEditor->GetToolBarExtensibilityManager()->RemoveExtender(ToolBarExtender);
		LevelEditor->GetMenuExtensibilityManager()->RemoveExtender(MainMenuExtender);
	}
	ToolBarExtender.Reset();
	MainMenuExtender.Reset();
	if (FContentBrowserModule* ContentBrowser = FModuleManager::GetModulePtr<FContentBrowserModule>(ContentBrowserModuleName))
	{
		RemoveExtenderDelegate(ContentBrowser->GetAllPathViewContextMenuExtenders(), ContentBrowserFolderExtenderHandle);
		RemoveExtenderDelegate(ContentBrowser->GetAllAssetContextMenuExtenders(), ContentBrowserNewAssetExtenderHandle);
		RemoveExtenderDelegate(ContentBrowser->GetAllAssetViewContextMenuExtenders(), ContentBrowserAssetExtenderHandle);
	}
}

void FKestrixModule::HandleMapChanged(UWorld* World, EMapChangeType MapChangeType)
{
	// Taken before the first command runs: a command that opens or closes tools changes the set
	// only for later events.
	for (const FString& ShortPath : GetOpenToolShortPaths())
	{
		// The command is keyed by the tool's short path; a tool without one is logged and skipped.
		const FString* Command = ToolTabs->MapChangedCommands.Find(ShortPath);
		if (!Command)
		{
			UE_LOG(VadadiDO, Log, TEXT("Mimic Tool: %s has no OnMapChangedCommand."), *ShortPath);
			continue;
		}
		const FString Filled = FillMapChangedCommand(*Command, World, MapChangeType);
		UE_LOG(VadadiDO, Log, TEXT("OnMapChangedPyCmd: %s"), *Filled);
		// Each tool's command runs before the next tool's command is looked up.
		RunPythonCommand(Filled);
	}
}
