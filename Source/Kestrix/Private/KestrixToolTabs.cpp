// Tool windows as tabs: one hidden nomad tab spawner per tool file, registered on the first
// request and kept until shut-down; each spawn builds a fresh host widget over the tool's
// lasting data object and runs the tool's init command.
#include "KestrixToolTabs.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "ToolsSettings.h"
#include "ContextMenu.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/MimicToolHeader.h"
#include "Mimic/SMimicWidget.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Misc/PackageName.h"

namespace
{
	// Label given to a tool's tab when its header has an empty label.
	const TCHAR* const DefaultToolTabLabel = TEXT("Python Mimic Tools");

	// Marks a tab in one set of the running module's tool-tab stores (being opened, being closed)
	// for as long as the scope lasts. The stores are looked up again at the end, since the tab's
	// command may have shut the module down meanwhile.
	class FScopedToolTabMark
	{
	public:
		// Keeps a pointer to member instead of a pointer to a set, so each access goes through
		// whichever registry is live at that moment. When no module runs, neither the Add nor the
		// Remove happens.
		FScopedToolTabMark(TSet<FName> FToolTabRegistry::*InMarks, FName InTabId)
			: Marks(InMarks)
			, TabId(InTabId)
		{
			if (FToolTabRegistry* Tabs = FindToolTabRegistry())
			{
				(Tabs->*Marks).Add(TabId);
			}
		}

		~FScopedToolTabMark()
		{
			if (FToolTabRegistry* Tabs = FindToolTabRegistry())
			{
				(Tabs->*Marks).Remove(TabId);
			}
		}

	private:
		TSet<FName> FToolTabRegistry::*Marks;
		FName TabId;
	};

	// Whether the tab is being closed already; such a tab is not asked again.
	bool IsToolTabBeingClosed(const FToolTabRegistry& Tabs, FName TabId)
	{
		if (!Tabs.TabsBeingClosed.Contains(TabId))
		{
			return false;
		}
		UE_LOG(VadadiDO, Warning, TEXT("Tool tab is already being closed: %s"), *TabId.ToString());
		return true;
	}

	// Module, the full path and the data path are bound by value into the spawn delegate, so every
	// spawn of this id uses the paths of its first registration. The Hidden menu type keeps the
	// spawner out of the tab menus.
	void RegisterHiddenToolSpawner(FKestrixModule* Module, FToolTabRegistry& Tabs, const FName TabId, const FString& FullPath, const FString& DataPath, const FString& Label)
	{
		UE_LOG(LogTemp, Log, TEXT("RegisterNomadTabSpawner %s"), *TabId.ToString());
		FGlobalTabmanager::Get()->RegisterNomadTabSpawner(TabId, FOnSpawnTab::CreateStatic(&SpawnToolTab, Module, FullPath, DataPath))
			.SetDisplayName(FText::FromString(Label))
			.SetIcon(FSlateIcon(FMimicStyle::GetStyleSetName(), TEXT("PythonMimicTools.Small")))
			.SetMenuType(ETabSpawnerMenuType::Hidden);
		// Recorded so that later requests skip registration and shut-down can unregister the
		// spawner.
		Tabs.RegisteredToolTabIds.Add(TabId);
	}

	// The init command with every "%JsonPath" (any letter case) replaced by the path as a
	// double-quoted Python string.
	FString FillInitCommand(const FString& Command, const FString& JsonPath)
	{
		return FillPlaceholders(Command, { { CommandPlaceholder::JsonPath, TEXT("\"") + EscapePythonStringLiteral(JsonPath) + TEXT("\"") } });
	}

	void KeepMapChangedCommand(FToolTabRegistry& Tabs, const FString& JsonPath)
	{
		// MapCommand starts empty, so the check below covers whatever the read leaves. An empty
		// command keeps any earlier entry for this tool.
		FString MapCommand;
		ReadToolStringField(JsonPath, GetToolHeaderKeyName(EToolHeaderKey::OnMapChangedCmd), MapCommand);
		if (MapCommand.IsEmpty())
		{
			return;
		}
		const FString ShortPath = GetShortToolPath(JsonPath);
		// Keyed by short path: tools sharing a short path share one entry, and the last init's
		// command replaces the earlier one.
		Tabs.MapChangedCommands.Add(ShortPath, MapCommand);
		UE_LOG(VadadiDO, Log, TEXT("InitPytool's OnMapChangeCommand, ShortName: %s, cmd: %s"), *ShortPath, *MapCommand);
	}
}

FToolTabRegistry* FindToolTabRegistry()
{
	FKestrixModule* Module = FKestrixModule::Get();
	return Module ? Module->GetToolTabs() : nullptr;
}

bool CheckMimicDataPath(const FString& DataPath)
{
	// An empty path passes; only a non-empty path that names no package fails.
	if (!DataPath.IsEmpty() && !FPackageName::DoesPackageExist(DataPath))
	{
		UE_LOG(LogTemp, Error, TEXT("Get MimicDataPath failed %s"), *DataPath);
		return false;
	}
	UE_LOG(LogTemp, Log, TEXT("Load MimicData @Path: %s"), *DataPath);
	return true;
}

bool FKestrixModule::RegisterToolTabSpawner(const FString& ToolPath, FName& OutTabId, FVector2D& OutSize, FVector2D& OutPosition)
{
	if (!ToolTabs)
	{
		return false;
	}
	const FString FullPath = FToolsSettings::GetPythonContentFullPath(ToolPath);
	FString DataPath;
	FString Label;
	const bool bHeaderRead = ReadToolHeader(FullPath, DataPath, Label);
	// The result is only logged, so a missing data package does not stop registration; the spawn
	// then falls back to a plain data object.
	CheckMimicDataPath(DataPath);
	if (!bHeaderRead)
	{
		return false;
	}
	// Tool paths that resolve to the same full path share this id and one spawner.
	const FName TabId(*FullPath);
	if (!ToolTabs->RegisteredToolTabIds.Contains(TabId))
	{
		RegisterHiddenToolSpawner(this, *ToolTabs, TabId, FullPath, DataPath, Label.IsEmpty() ? FString(DefaultToolTabLabel) : Label);
	}
	OutTabId = TabId;
	// Geometry is read from the file on every call, so an edited size or position applies without
	// registering again; label and data path do not.
	ReadInitTabGeometry(FullPath, OutSize, OutPosition);
	return true;
}

void FKestrixModule::InitPytools(const FString& JsonPath)
{
	FString Command;
	// Without an init command nothing runs, and the tool's map-changed command is not read either.
	if (!ReadInitPyCmd(JsonPath, Command))
	{
		UE_LOG(VadadiDO, Log, TEXT("InitPytools skipped, cmd: %s"), *Command);
		return;
	}
	// For example, "tool.init(%JsonPath)" with path C:/P/a.json becomes tool.init("C:/P/a.json"),
	// after escaping the path for Python.
	const FString FilledCommand = FillInitCommand(Command, JsonPath);
	UE_LOG(VadadiDO, Log, TEXT("InitPyCmd: %s"), *FilledCommand);
	RunPythonCommand(FilledCommand);
	// Checked after the command, since the command may have shut the module down.
	if (ToolTabs)
	{
		KeepMapChangedCommand(*ToolTabs, JsonPath);
	}
}

TSharedRef<SDockTab> SpawnToolTab(const FSpawnTabArgs& Args, FKestrixModule* Module, FString JsonPath, FString DataPath)
{
	// The opening mark lasts for the whole spawn, so a ShowToolTab of this tool from inside the
	// init command returns at once instead of spawning again.
	const FScopedToolTabMark BeingOpened(&FToolTabRegistry::TabsBeingOpened, FName(*JsonPath));
	// The data object is cached per JSON path, so values from an earlier window of the tool
	// survive its closing.
	UMimicData* DataObj = Module->GetToolsDataInstance(JsonPath, DataPath);
	const TSharedRef<SDockTab> Tab = SNew(SDockTab)
		.TabRole(ETabRole::NomadTab)
		.OnTabClosed_Static(&HandleToolTabClosed, JsonPath)
		.OnExtendContextMenu_Static(&ExtendToolTabContextMenu, JsonPath)
		[
			SNew(SMimicWidget)
			.JsonPath(JsonPath)
			.DataObj(DataObj)
		];
	// Runs once the host widget exists, before the tab is handed back to the tab manager.
	Module->InitPytools(JsonPath);
	// Looked up again rather than kept from before, because the init command may have shut the
	// module down.
	FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (Tabs && !Tabs->OpenToolTabs.Contains(Tab))
	{
		Tabs->OpenToolTabs.Add(Tab);
	}
	return Tab;
}

void HandleToolTabClosed(TSharedRef<SDockTab> ClosedTab, FString JsonPath)
{
	const FName TabId(*JsonPath);
	{
		// The mark covers only the close command, so a RequestCloseToolTab of this tool from
		// inside OnClosePyCmd is refused.
		const FScopedToolTabMark BeingClosed(&FToolTabRegistry::TabsBeingClosed, TabId);
		FString Command;
		if (ReadOnClosePyCmd(JsonPath, Command))
		{
			RunPythonCommand(Command);
		}
	}
	// Removal goes by tab type, so when several entries share this id the first one is dropped,
	// which need not be ClosedTab.
	RemoveOpenToolTab(TabId);
}

void ExtendToolTabContextMenu(FMenuBuilder& MenuBuilder, FString JsonPath)
{
	MenuBuilder.BeginSection(TEXT("Kestrix Mimic Tool"), NSLOCTEXT("FKestrixModule", "Kestrix Tool", "Kestrix Tool"));
	// The tool's path is handed over in double quotes, as a whole Python string literal.
	const TArray<FString> Paths = { JsonPath };
	TSharedPtr<FMenuItem> SharedRoot;
	// When the menu file has no such section, nothing is added here, but the tool's own entries
	// below still follow.
	if (LoadMenuItems(FToolsSettings::GetMenuConfigFilePath(), TEXT("OnTabContextMenu"), SharedRoot))
	{
		for (const TSharedPtr<FMenuItem>& Child : SharedRoot->Children)
		{
			BuildMenuItem(Child, MenuBuilder, Paths, EMenuPathQuoting::DoubleQuoted);
		}
	}
	TSharedPtr<FJsonObject> ToolMenu;
	if (ReadOnTabContextMenu(JsonPath, ToolMenu))
	{
		FillMenuFromJson(ToolMenu, MenuBuilder);
	}
	UE_LOG(LogTemp, Log, TEXT("Context Menu: %s"), *JsonPath);
	MenuBuilder.EndSection();
}

void ShowToolTab(FName TabId, FName LayoutName, const FVector2D& Size, const FVector2D& Position)
{
	const FToolTabRegistry* Tabs = FindToolTabRegistry();
	// Only the opening mark is checked. With no module running, the tab is still shown.
	if (Tabs && Tabs->TabsBeingOpened.Contains(TabId))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Tool tab is already being opened: %s"), *TabId.ToString());
		return;
	}
	// Only X is tested: a size of (0, 300) invokes the tab, while (400, 0) restores a floating
	// window.
	if (Size.X <= 0.0)
	{
		FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
		return;
	}
	RestoreTabInFloatingWindow(TabId, LayoutName, Size, Position);
}

TSharedPtr<SDockTab> RestoreTabInFloatingWindow(FName TabId, FName LayoutName, const FVector2D& Size, const FVector2D& Position)
{
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	// A new layout holding one floating area, with a single stack that holds just this tab; the
	// false passed to SetWindow leaves the window unmaximized.
	const TSharedRef<FTabManager::FLayout> Layout = FTabManager::NewLayout(LayoutName)
		->AddArea(FTabManager::NewArea(Size)
			->SetWindow(Position, false)
			->Split(FTabManager::NewStack()->AddTab(TabId, ETabState::OpenedTab)));
	// IfNoTabValid lets the restore yield nothing when the tab cannot spawn. The restored window
	// is not used; the tab is found again by its id.
	TabManager->RestoreFrom(Layout, TabManager->GetRootWindow(), true, EOutputCanBeNullptr::IfNoTabValid);
	const TSharedPtr<SDockTab> Tab = TabManager->FindExistingLiveTab(FTabId(TabId));
	if (Tab.IsValid())
	{
		TabManager->DrawAttention(Tab.ToSharedRef());
	}
	return Tab;
}

bool RemoveOpenToolTab(FName TabId)
{
	FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (!Tabs)
	{
		return false;
	}
	for (int32 Index = 0; Index < Tabs->OpenToolTabs.Num(); ++Index)
	{
		const TSharedPtr<SDockTab>& Tab = Tabs->OpenToolTabs[Index];
		// The tab type is compared as an FName, which ignores letter case, so ids differing only
		// in case match.
		if (Tab.IsValid() && FName(*Tab->GetLayoutIdentifier().TabType.ToString()) == TabId)
		{
			// Returns right after removing, so the shifted indices are never read.
			Tabs->OpenToolTabs.RemoveAt(Index);
			return true;
		}
	}
	return false;
}

bool RequestCloseToolTab(FName TabName)
{
	const FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (!Tabs)
	{
		return false;
	}
	// Both sides are reduced to short paths, so a tool can be named by its full path or its short
	// path.
	const FString ShortPath = GetShortToolPath(TabName.ToString());
	// Stops at the first matching registered id with a live tab. A match without a live tab only
	// warns, and the loop goes on.
	for (const FName& TabId : Tabs->RegisteredToolTabIds)
	{
		if (!GetShortToolPath(TabId.ToString()).Equals(ShortPath, ESearchCase::IgnoreCase))
		{
			continue;
		}
		if (const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)))
		{
			return !IsToolTabBeingClosed(*Tabs, TabId) && Tab->RequestCloseTab();
		}
		UE_LOG(VadadiDO, Warning, TEXT("Can't find tab: %s"), *ShortPath);
	}
	UE_LOG(VadadiDO, Warning, TEXT("Can't find Tab:"));
	// A copy: closing the tab removes it from OpenToolTabs.
	const TArray<TSharedPtr<SDockTab>> Candidates = Tabs->OpenToolTabs;
	// Reached when no registered match has a live tab; the tab types of OpenToolTabs are tried
	// instead.
	for (const TSharedPtr<SDockTab>& Tab : Candidates)
	{
		const FString TabType = Tab.IsValid() ? Tab->GetLayoutIdentifier().TabType.ToString() : FString();
		if (Tab.IsValid() && GetShortToolPath(TabType).Equals(ShortPath, ESearchCase::IgnoreCase))
		{
			return !IsToolTabBeingClosed(*Tabs, FName(*TabType)) && Tab->RequestCloseTab();
		}
	}
	// Lists every registered short path next to the requested one, so a near miss can be seen in
	// the log.
	for (const FName& TabId : Tabs->RegisteredToolTabIds)
	{
		UE_LOG(VadadiDO, Warning, TEXT("\t Exists: Tab: %s vs %s"), *GetShortToolPath(TabId.ToString()), *ShortPath);
	}
	return false;
}

TArray<FString> GetOpenToolShortPaths()
{
	TArray<FString> ShortPaths;
	const FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (!Tabs)
	{
		return ShortPaths;
	}
	for (const FName& TabId : Tabs->RegisteredToolTabIds)
	{
		// Ids are unique full paths, but two of them with equal short paths each add the same
		// string.
		if (FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)).IsValid())
		{
			ShortPaths.Add(GetShortToolPath(TabId.ToString()));
		}
	}
	return ShortPaths;
}

void UnregisterToolTabSpawners(FToolTabRegistry& Tabs)
{
	for (const FName& TabId : Tabs.RegisteredToolTabIds)
	{
		FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(TabId);
	}
	// Emptied after the loop, never during it, since the loop walks this same array.
	Tabs.RegisteredToolTabIds.Empty();
	// Only the store's references are dropped here.
	Tabs.OpenToolTabs.Empty();
}

void OnActiveTabChanged(TSharedPtr<SDockTab> PreviouslyActive, TSharedPtr<SDockTab> NewlyActivated)
{
	FToolTabRegistry* Tabs = FindToolTabRegistry();
	if (!Tabs || !NewlyActivated.IsValid())
	{
		return;
	}
	TArray<TWeakPtr<SDockTab>>& RecentTabs = Tabs->RecentTabs;
	// An expired entry pins to null and never equals the valid NewlyActivated, so only the tab's
	// earlier entry is removed.
	RecentTabs.RemoveAll([&NewlyActivated](const TWeakPtr<SDockTab>& Entry) { return Entry.Pin() == NewlyActivated; });
	RecentTabs.Add(NewlyActivated);
	// Pruning after the Add stops dead tabs from piling up; the new entry is valid, so it stays.
	RecentTabs.RemoveAll([](const TWeakPtr<SDockTab>& Entry) { return !Entry.IsValid(); });
}
