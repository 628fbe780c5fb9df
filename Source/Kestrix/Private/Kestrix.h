#pragma once
#include "CoreMinimal.h"
#include "IKestrixModule.h"

class UMimicData;
class FKestrixLogCapture;
class FExtender;
class FMenuBuilder;
class FToolBarBuilder;
class FUICommandList;
class FSpawnTabArgs;
class SDockTab;
class SWidget;
class UObject;
class UWorld;
class AActor;
class IAssetEditorInstance;
struct FAssetData;
enum class EMapChangeType : uint8;
class FToolsSettings;
struct FToolTabRegistry;
struct FMenuItemAnswers;
struct FToolWindowState;

// The general log category of the plug-in.
DECLARE_LOG_CATEGORY_EXTERN(VadadiDO, VeryVerbose, All);

// Opens a link of a tool window (a hyperlink's text, a rich-text link's "href") through the
// operating system, only for the schemes http, https and mailto; any other link, which could
// start a program or open a local file, is refused with a warning.
void LaunchToolLink(const FString& Url);

// The registered tool path that a short or partial path names: the one path that is the text, or
// whose last components the text is (the path ends with "/" and the text), in any letter case; the
// text itself when none or several are. An empty text names no path.
FString ResolveToolDataPath(const TArray<FString>& ToolDataPaths, const FString& PathOrSuffix);

class FKestrixModule : public IKestrixModule
{
public:
	FKestrixModule();
	virtual ~FKestrixModule() override;
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	// The loaded module object, or null when the module is not loaded. Never loads it.
	static FKestrixModule* Get();

	// Hooks the plug-in into the editor: the menu extenders of the content browser, the level
	// editor's main menu, toolbar and viewport and the material editor, the "Python Tools" and
	// sketch tabs, tracking of the active tab, the hotkeys and the map-changed handler.
	void RegisterExtensions();
	// Removes everything RegisterExtensions added, in the reverse order, so that nothing the editor
	// keeps points into an unloaded module and a later start-up registers afresh.
	void UnregisterExtensions();

	// The extenders of the editor's context menus: each returns an extender that adds the
	// matching section of the menu file, handed the paths of what the menu was opened on.
	TSharedRef<FExtender> OnExtendContentBrowserAssetMenu(const TArray<FAssetData>& SelectedAssets);
	TSharedRef<FExtender> OnExtendContentBrowserNewAssetMenu(const TArray<FString>& SelectedPaths);
	TSharedRef<FExtender> OnExtendContentBrowserFolderMenu(const TArray<FString>& SelectedPaths);
	TSharedRef<FExtender> OnExtendActorContextMenu(const TSharedRef<FUICommandList> CommandList, const TArray<AActor*> SelectedActors);
	TSharedRef<FExtender> OnExtendMaterialEditorMenu(const TSharedRef<FUICommandList> CommandList, const TArray<UObject*> EditedObjects);

	// The fillers: each opens its section and adds the entries of its menu-file section.
	void OnCreateAssetsMenu(FMenuBuilder& MenuBuilder, TArray<FAssetData> SelectedAssets);
	void OnCreateFolderMenu(FMenuBuilder& MenuBuilder, TArray<FString> SelectedPaths);
	void OnCreateOutlineMenu(FMenuBuilder& MenuBuilder, TArray<AActor*> SelectedActors);
	void OnCreateMainMenu(FMenuBuilder& MenuBuilder);
	void OnCreateMateiralEditorMenu(FMenuBuilder& MenuBuilder, TArray<FName> PackageNames);
	// The material editor's section in the main menu's shape: no payload, no log lines. Kept for
	// a menu that wants the material entries without a selection; no extension binds it.
	void OnCreateMaterialEditorMenu(FMenuBuilder& MenuBuilder);

	// The "Python Tools" section of the level editor's toolbar and its two drop-down menus.
	void OnCreateToolBar(FToolBarBuilder& ToolBarBuilder);
	TSharedRef<SWidget> MakePythonToolsMenu();
	TSharedRef<SWidget> MakeMimicToolsMenu();

	// Registers the hotkey command set and maps each command with a usable entry of the hotkey
	// file onto the main frame's command list; UnbindHotkeys takes all of it back.
	void BindHotkeys();
	void UnbindHotkeys();

	// The spawner of the "Python Tools" tab.
	TSharedRef<SDockTab> SpawnPythonToolsTab(const FSpawnTabArgs& Args);
	// Runs each open tool window's map-change command with the change filled in.
	void HandleMapChanged(UWorld* World, EMapChangeType MapChangeType);
	// Diagnostics of the asset editors and of asset lists; nothing binds or calls them.
	void HandleAssetEditorOpened(UObject* Asset, IAssetEditorInstance* AssetEditor);
	void HandleAssetEditorClosed(UObject* Asset, IAssetEditorInstance* AssetEditor);
	// Logs the list, then the maximum texture size of each Texture2D in it, under a slow task.
	void LogAssetInfo(const TArray<FAssetData>& Assets);
	void LogAssetInfo(const TArray<FString>& Paths);

	// Registers the hidden nomad tab spawner of the tool file at ToolPath (absolute, or relative to
	// the Python content folder) once per tool, and reads the file's initial window size and
	// position, each (-1, -1) when not given. False, outputs untouched, when the file's header
	// cannot be read.
	bool RegisterToolTabSpawner(const FString& ToolPath, FName& OutTabId, FVector2D& OutSize, FVector2D& OutPosition);
	// Runs the tool's "InitPyCmd" with "%JsonPath" filled, then keeps its "OnMapChangedCmd".
	void InitPytools(const FString& JsonPath);
	// The "UI Sketch" action: opens the sketch tab and (re)starts the watcher of its file.
	void OpenSketchAndWatch();

	// The data object of the tool at JsonPath, made on the first request (of the data Blueprint's
	// class when DataBPPath names one that loads, else a plain UMimicData), rooted and kept until
	// shut-down; later requests return the same object whatever DataBPPath says.
	UMimicData* GetToolsDataInstance(const FString& JsonPath, const FString& DataBPPath);
	// The data object registered under the path (any letter case); null with a warning when none.
	UMimicData* FindToolsDataInstance(const FString& Path) const;
	// The registered tool paths, in the order they were registered.
	TArray<FString> GetAllToolDataPaths() const;
	// The first registered path whose data object is Instance; empty when none.
	FString GetJsonPathFromInstance(const UMimicData* Instance) const;

	virtual TSharedPtr<SWidget> BuildToolWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets, FString& OutReaderProblem) override;
	virtual FString FindToolReaderProblem(const FString& ToolPath) const override;
	virtual FString GetToolFullPath(const FString& ToolPath) const override;
	virtual bool GetToolWindowWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets) const override;
	virtual FString GetToolFileTypeName(const SWidget& Widget) const override;

	// The state of one run of the module, made at start-up and destroyed at shut-down; null outside
	// a run (the log capture also while capturing is switched off).
	FToolsSettings* GetSettings() const { return Settings.Get(); }
	FToolTabRegistry* GetToolTabs() const { return ToolTabs.Get(); }
	FMenuItemAnswers* GetMenuAnswers() const { return MenuAnswers.Get(); }
	FToolWindowState* GetToolWindows() const { return ToolWindows.Get(); }
	FKestrixLogCapture* GetLogCapture() const { return LogCapture.Get(); }

private:
	void StartLogCapture();
	// Takes every data object out of the root set and forgets it.
	void ReleaseToolsDataInstances();

	// Tool JSON path to that tool window's data object. Each object is rooted when it is made and
	// released from the root set at shut-down.
	TMap<FString, UMimicData*> ToolsDataInstances;
	TSharedPtr<FKestrixLogCapture> LogCapture;
	// The settings, the stores of the tool tabs, the answers that Python gave to the menus, the
	// recent tabs and the sketch.
	TUniquePtr<FToolsSettings> Settings;
	TUniquePtr<FToolTabRegistry> ToolTabs;
	TUniquePtr<FMenuItemAnswers> MenuAnswers;
	TUniquePtr<FToolWindowState> ToolWindows;
	// The command list of the main-menu and material-editor menu extensions; no action is mapped.
	TSharedRef<FUICommandList> PluginCommandList;

	// What RegisterExtensions added, kept so that UnregisterExtensions removes exactly that.
	FDelegateHandle ContentBrowserAssetExtenderHandle;
	FDelegateHandle ContentBrowserNewAssetExtenderHandle;
	FDelegateHandle ContentBrowserFolderExtenderHandle;
	TSharedPtr<FExtender> MainMenuExtender;
	TSharedPtr<FExtender> ToolBarExtender;
	FDelegateHandle ActorContextMenuExtenderHandle;
	FDelegateHandle MaterialEditorMenuExtenderHandle;
	FDelegateHandle ActiveTabChangedHandle;
	FDelegateHandle MapChangedHandle;
};
