#pragma once
#include "CoreMinimal.h"

class FKestrixModule;
class FSpawnTabArgs;
class SDockTab;
class FMenuBuilder;

// The stores of the tool tabs of one run of the module, used on the game thread only. The module
// makes them at start-up and destroys them at shut-down.
struct FToolTabRegistry
{
	// The tab ids (full tool paths as names) whose hidden nomad spawners are registered, in order
	// of first registration.
	TArray<FName> RegisteredToolTabIds;
	// The spawned tool tabs, in order of spawning; a tab leaves when it closes.
	TArray<TSharedPtr<SDockTab>> OpenToolTabs;
	// Short tool path to the tool's last "OnMapChangedCmd"; entries are never removed.
	TMap<FString, FString> MapChangedCommands;
	// The tabs whose spawn is under way (building the window, running its init command) and those
	// whose close is under way (running the close command): asking to open or close them again
	// meanwhile does nothing, so that a command that opens or closes its own tool ends.
	TSet<FName> TabsBeingOpened;
	TSet<FName> TabsBeingClosed;
	// The dock tabs in the order they were last activated, the most recent last; each at most once.
	// Entries may outlive their tab until the next activation, so readers check them.
	TArray<TWeakPtr<SDockTab>> RecentTabs;
};

// The tool-tab stores of the running module; null while it is not started.
FToolTabRegistry* FindToolTabRegistry();

// The global tab manager's active-tab-changed handler: moves a newly activated tab to the end of
// RecentTabs and drops the entries of tabs that are gone.
void OnActiveTabChanged(TSharedPtr<SDockTab> PreviouslyActive, TSharedPtr<SDockTab> NewlyActivated);

// The spawn delegate of a tool's tab: takes the tool's data object, builds the host widget with
// the whole widget tree, runs the init command and lists the new tab in OpenToolTabs.
TSharedRef<SDockTab> SpawnToolTab(const FSpawnTabArgs& Args, FKestrixModule* Module, FString JsonPath, FString DataPath);

// The closed event of a tool's tab: runs its "OnClosePyCmd" as written and drops it from OpenToolTabs.
void HandleToolTabClosed(TSharedRef<SDockTab> ClosedTab, FString JsonPath);

// The menu of a tool tab's title, in one section: the entries of the menu file's
// "OnTabContextMenu" section, handed the quoted tool path, then the tool file's own entries.
void ExtendToolTabContextMenu(FMenuBuilder& MenuBuilder, FString JsonPath);

// Shows a registered tool tab: restored into a new floating window of the size at the position
// (under a layout of the given name) when the size's X is above 0, else invoked where the tab
// manager puts nomad tabs or brought forward when open. A tab that is being opened is left alone,
// with a warning.
void ShowToolTab(FName TabId, FName LayoutName, const FVector2D& Size, const FVector2D& Position);

// Restores the tab into a new floating window of the size at the position, under a layout of the
// given name with the editor's root window as parent, then draws attention to it; returns the
// live tab (null when it could not be spawned).
TSharedPtr<SDockTab> RestoreTabInFloatingWindow(FName TabId, FName LayoutName, const FVector2D& Size, const FVector2D& Position);

// Logs which data Blueprint a tool asks for: an error when a non-empty path names no package
// (then false), else the path.
bool CheckMimicDataPath(const FString& DataPath);

// Asks the tool tab whose short tool path matches the name's to close: first a live tab of a
// registered tool, then an entry of OpenToolTabs. False when none is found, the tab refuses or it
// is being closed already (with a warning).
bool RequestCloseToolTab(FName TabName);

// Removes the first entry of OpenToolTabs whose tab type is TabId; false when none is.
bool RemoveOpenToolTab(FName TabId);

// The short tool paths of the registered tools whose tabs are live now, in registration order.
TArray<FString> GetOpenToolShortPaths();

// Unregisters the spawner of every registered tool tab and forgets the ids, so that a module
// started again registers its tools anew; releases the open tool tabs.
void UnregisterToolTabSpawners(FToolTabRegistry& Tabs);
