#pragma once
#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"

class SDockTab;
class SWidget;
class SWindow;
class SDockingTabStack;

SLATE_API DECLARE_LOG_CATEGORY_EXTERN(LogTabManager, Log, All);

namespace ETabState
{
	enum Type
	{
		OpenedTab = 0x1 << 0,
		ClosedTab = 0x1 << 1,
		SidebarTab = 0x1 << 2,
		InvalidTab = 0x1 << 3,
	};
}

// Whether and how the window menus list a spawner.
namespace ETabSpawnerMenuType
{
	enum Type
	{
		Enabled,
		Disabled,
		Hidden,
	};
}

// Which tab: its type (the spawner's id) and, for tabs of which several may exist, an instance.
struct SLATE_API FTabId
{
	FTabId() = default;
	FTabId(const FName InTabType, const int32 InInstanceId = INDEX_NONE)
		: TabType(InTabType), InstanceId(InInstanceId)
	{
	}

	bool HasValidType() const { return TabType != NAME_None; }
	bool IsTabPersistable() const { return InstanceId == INDEX_NONE; }
	FString ToString() const { return InstanceId == INDEX_NONE ? TabType.ToString() : FString::Printf(TEXT("%s : %d"), *TabType.ToString(), InstanceId); }
	// A tab id without an instance matches every instance of its type.
	bool operator==(const FTabId& Other) const
	{
		return TabType == Other.TabType && (InstanceId == INDEX_NONE || Other.InstanceId == INDEX_NONE || InstanceId == Other.InstanceId);
	}

	FName TabType;
	int32 InstanceId = INDEX_NONE;
};

// What a spawn delegate is told: the window that will hold the tab (null when the tab goes into
// a new window) and the id asked for.
class SLATE_API FSpawnTabArgs
{
public:
	FSpawnTabArgs(const TSharedPtr<SWindow>& InOwnerWindow, const FTabId& InTabBeingSpawnedId)
		: OwnerWindow(InOwnerWindow), TabIdBeingSpawned(InTabBeingSpawnedId)
	{
	}
	const TSharedPtr<SWindow>& GetOwnerWindow() const { return OwnerWindow; }
	const FTabId& GetTabId() const { return TabIdBeingSpawned; }

private:
	TSharedPtr<SWindow> OwnerWindow;
	FTabId TabIdBeingSpawned;
};

DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SDockTab>, FOnSpawnTab, const FSpawnTabArgs&);
DECLARE_DELEGATE_RetVal_OneParam(bool, FCanSpawnTab, const FSpawnTabArgs&);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnActiveTabChanged, TSharedPtr<SDockTab>, TSharedPtr<SDockTab>);

// One registered spawner: the delegate that makes the tab and what menus and the spawned tab show.
class SLATE_API FTabSpawnerEntry
{
public:
	FTabSpawnerEntry(const FName& InTabType, const FOnSpawnTab& InSpawnTabMethod, const FCanSpawnTab& InCanSpawnTab)
		: TabType(InTabType), OnSpawnTab(InSpawnTabMethod), CanSpawnTab(InCanSpawnTab)
	{
	}

	FTabSpawnerEntry& SetDisplayName(const FText& InLegibleName) { DisplayName = InLegibleName; return *this; }
	FTabSpawnerEntry& SetTooltipText(const FText& InTooltipText) { TooltipText = InTooltipText; return *this; }
	FTabSpawnerEntry& SetIcon(const FSlateIcon& InIcon) { Icon = InIcon; return *this; }
	FTabSpawnerEntry& SetMenuType(const TAttribute<ETabSpawnerMenuType::Type>& InMenuType) { MenuType = InMenuType; return *this; }

	FName GetTabType() const { return TabType; }
	FText GetDisplayName() const { return DisplayName; }
	FText GetTooltipText() const { return TooltipText; }
	const FSlateIcon& GetIcon() const { return Icon; }
	ETabSpawnerMenuType::Type GetMenuType() const { return MenuType.Get(ETabSpawnerMenuType::Enabled); }

private:
	friend class FTabManager;

	FName TabType;
	FOnSpawnTab OnSpawnTab;
	FCanSpawnTab CanSpawnTab;
	FText DisplayName;
	FText TooltipText;
	FSlateIcon Icon;
	TAttribute<ETabSpawnerMenuType::Type> MenuType = TAttribute<ETabSpawnerMenuType::Type>(ETabSpawnerMenuType::Enabled);
};

// Whether restoring an area may give no widget when none of its tabs can be spawned.
enum class EOutputCanBeNullptr
{
	Never,
	IfNoTabValid,
	IfNoOpenTabValid,
};

// Keeps the tab spawners and the live tabs. Headless: a tab that is invoked without a place of
// its own opens in a new window, one stack of tabs per window; the windows are handed to the
// Slate application when one exists. A tab is live while it sits in a window the manager keeps.
class SLATE_API FTabManager : public TSharedFromThis<FTabManager>
{
public:
	// The size of a new window for a tab that comes with no size of its own.
	static const FVector2D FallbackWindowSize;

	// Where a new document tab may go: beside a live tab of the placeholder id, or only where
	// one was closed.
	struct ESearchPreference
	{
		enum Type
		{
			PreferLiveTab,
			RequireClosedTab,
		};
	};

	// A saved arrangement of tabs: areas (each in the main window or in a window of its own)
	// split into stacks of tabs.
	class FLayoutNode : public TSharedFromThis<FLayoutNode>
	{
	public:
		virtual ~FLayoutNode() = default;
	};

	struct FTab
	{
		FTabId TabId;
		ETabState::Type TabState = ETabState::OpenedTab;
	};

	class FStack : public FLayoutNode
	{
	public:
		TSharedRef<FStack> AddTab(const FTabId& TabId, ETabState::Type InTabState);
		const TArray<FTab>& GetTabs() const { return Tabs; }

	private:
		TArray<FTab> Tabs;
	};

	class FSplitter : public FLayoutNode
	{
	public:
		TSharedRef<FSplitter> Split(const TSharedRef<FLayoutNode>& InNode);
		const TArray<TSharedRef<FLayoutNode>>& GetChildNodes() const { return ChildNodes; }

	protected:
		TArray<TSharedRef<FLayoutNode>> ChildNodes;
	};

	class FArea : public FSplitter
	{
	public:
		explicit FArea(const FVector2D& InWindowSize) : WindowSize(InWindowSize) {}
		TSharedRef<FArea> Split(const TSharedRef<FLayoutNode>& InNode);
		// Places the area in a window of its own at the position, instead of the main window.
		TSharedRef<FArea> SetWindow(FVector2D InPosition, bool bInIsMaximized);
		bool IsWindow() const { return bIsWindow; }
		FVector2D GetWindowSize() const { return WindowSize; }
		FVector2D GetWindowPosition() const { return WindowPosition; }
		bool IsMaximized() const { return bIsMaximized; }
		// The tab ids of every stack below the area, in order, that are in the given state.
		TArray<FTabId> GetTabIds(ETabState::Type InTabState) const;

	private:
		FVector2D WindowSize;
		FVector2D WindowPosition = FVector2D::ZeroVector;
		bool bIsWindow = false;
		bool bIsMaximized = false;
	};

	class FLayout : public TSharedFromThis<FLayout>
	{
	public:
		explicit FLayout(const FName& InLayoutName) : LayoutName(InLayoutName) {}
		TSharedRef<FLayout> AddArea(const TSharedRef<FArea>& InArea);
		const FName& GetLayoutName() const { return LayoutName; }
		const TArray<TSharedRef<FArea>>& GetAreas() const { return Areas; }

	private:
		FName LayoutName;
		TArray<TSharedRef<FArea>> Areas;
	};

	static TSharedRef<FLayout> NewLayout(const FName LayoutName);
	static TSharedRef<FArea> NewArea(const float Width, const float Height) { return NewArea(FVector2D(Width, Height)); }
	static TSharedRef<FArea> NewArea(const FVector2D& WindowSize);
	static TSharedRef<FStack> NewStack();
	static TSharedRef<FSplitter> NewSplitter();

	virtual ~FTabManager();

	// Opens the layout's areas: a window area becomes a new window of the area's size and position
	// holding the area's opened tabs; the tabs of any other area dock into one stack that fills
	// ParentWindow (the main window). A tab that is live elsewhere moves there, the others are
	// spawned. Returns the main window's area widget, which the stand-in never makes: null.
	TSharedPtr<SWidget> RestoreFrom(const TSharedRef<FLayout>& Layout, const TSharedPtr<SWindow>& ParentWindow,
		const bool bEmbedTitleAreaContent = false, const EOutputCanBeNullptr RestoreAreaOutputCanBeNullptr = EOutputCanBeNullptr::Never);

	FTabSpawnerEntry& RegisterTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab = FCanSpawnTab());
	bool UnregisterTabSpawner(const FName TabId);
	virtual bool HasTabSpawner(FName TabId) const;

	// The live tab of that id, or null.
	TSharedPtr<SDockTab> FindExistingLiveTab(const FTabId& TabId) const;
	// Brings the live tab of that id forward, or spawns it into a new window; null when no
	// spawner of that id is registered or its can-spawn test refuses.
	TSharedPtr<SDockTab> TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive = false);
	// Brings the tab to the front of its stack and asks it to draw attention.
	void DrawAttention(const TSharedRef<SDockTab>& TabToHighlight);
	// Opens a tab that no spawner made, under the placeholder's id and kept by this manager, and
	// activates it. Headless, every document opens in a new window, whatever the preference.
	void InsertNewDocumentTab(FName PlaceholderId, ESearchPreference::Type SearchPreference, const TSharedRef<SDockTab>& UnmanagedTab);
	// The tab whose content holds this manager's tabs (an asset editor's major tab); null for the
	// global manager.
	TSharedPtr<SDockTab> GetOwnerTab() const { return OwnerTabPtr.Pin(); }

	// Stand-in readers: the windows that hold live tabs, and every live tab, in the order opened.
	TArray<TSharedRef<SWindow>> GetTabWindows() const;
	TArray<TSharedRef<SDockTab>> GetAllLiveTabs() const;

	// Used by the tabs: the stack that held the tab has let it go.
	void OnTabClosed(const TSharedRef<SDockTab>& ClosedTab);

protected:
	FTabManager() = default;

	virtual TSharedPtr<FTabSpawnerEntry> FindSpawnerEntry(FName TabId) const;
	// Places a spawned tab into a new window of the given size at the given position.
	void OpenTabsInNewWindow(const TArray<TSharedRef<SDockTab>>& Tabs, const FVector2D& ClientSize, const FVector2D& Position);
	// Runs the spawner of the id and gives the tab the id and, unless set, the spawner's label and icon.
	TSharedPtr<SDockTab> SpawnTab(const FTabId& TabId, const TSharedPtr<SWindow>& OwnerWindow);

	TMap<FName, TSharedRef<FTabSpawnerEntry>> TabSpawners;

private:
	struct FTabArea
	{
		TSharedRef<SWindow> Window;
		TSharedRef<SDockingTabStack> Stack;
		// A window the manager made for the area (and closes when the area empties), or a window
		// the area docks into.
		bool bOwnsWindow;
	};

	void OnTabWindowClosed(const TSharedRef<SWindow>& Window);
	// The live or newly spawned tabs of the area's opened tabs; live ones leave their stacks.
	TArray<TSharedRef<SDockTab>> TakeAreaTabs(const FArea& Area);
	void RestoreWindowArea(const FArea& Area, EOutputCanBeNullptr RestoreAreaOutputCanBeNullptr);
	void DockAreaIntoWindow(const FArea& Area, const TSharedPtr<SWindow>& ParentWindow);
	// Takes a live tab out of its stack without closing it; an emptied window goes.
	void DetachLiveTab(const TSharedRef<SDockTab>& Tab);
	void DestroyEmptiedAreas();
	void ForgetArea(int32 AreaIndex);

	TArray<FTabArea> Areas;
	TWeakPtr<SDockTab> OwnerTabPtr;

	friend class FGlobalTabmanager;
};

// The editor's one tab manager, home of the nomad tab spawners and of the active tab.
class SLATE_API FGlobalTabmanager : public FTabManager
{
public:
	static const TSharedRef<FGlobalTabmanager>& Get();

	// A tab manager of its own for the tabs shown inside the owner tab, as an asset editor keeps.
	TSharedRef<FTabManager> NewTabManager(const TSharedRef<SDockTab>& InOwnerTab);

	FTabSpawnerEntry& RegisterNomadTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab = FCanSpawnTab());
	bool UnregisterNomadTabSpawner(const FName TabId);
	virtual bool HasTabSpawner(FName TabId) const override;

	FDelegateHandle OnActiveTabChanged_Subscribe(const FOnActiveTabChanged::FDelegate& InDelegate);
	void OnActiveTabChanged_Unsubscribe(FDelegateHandle Handle);
	// Stand-in reader: how many handlers the active-tab-changed event has.
	int32 NumActiveTabChangedSubscribers() const { return OnActiveTabChanged.NumBindings(); }
	// Makes the tab the active one and tells the subscribers when it changed.
	void SetActiveTab(const TSharedPtr<SDockTab>& NewActiveTab);
	TSharedPtr<SDockTab> GetActiveTab() const { return ActiveTab.Pin(); }

	// The editor's main window, parent of restored floating windows; null when none was set.
	void SetRootWindow(const TSharedRef<SWindow>& InRootWindow) { RootWindow = InRootWindow; }
	TSharedPtr<SWindow> GetRootWindow() const { return RootWindow.Pin(); }

protected:
	virtual TSharedPtr<FTabSpawnerEntry> FindSpawnerEntry(FName TabId) const override;

private:
	FGlobalTabmanager() = default;

	TMap<FName, TSharedRef<FTabSpawnerEntry>> NomadTabSpawners;
	FOnActiveTabChanged OnActiveTabChanged;
	TWeakPtr<SDockTab> ActiveTab;
	TWeakPtr<SWindow> RootWindow;
};
