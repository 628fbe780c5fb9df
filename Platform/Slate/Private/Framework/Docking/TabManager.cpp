/*
 * Builds layout descriptions and turns them into live tab windows, then keeps track of those
 * windows. FStack, FSplitter, FArea and FLayout are filled by chained calls. RestoreFrom walks a
 * layout's areas and, through TakeAreaTabs, either moves each opened tab's live instance out of
 * its current stack or spawns it from the spawner registered for its type. Each window and its
 * SDockingTabStack are recorded in Areas; bOwnsWindow says whether the manager created the window
 * and may destroy it once its stack is empty, and closing a recorded window forgets its area and
 * asks its tabs to close. FGlobalTabmanager is one shared instance that looks in its nomad
 * spawners before the inherited ones and announces changes of the active tab.
 */
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Framework/Application/SlateApplication.h"
#include "SDockingTabStack.h"

DEFINE_LOG_CATEGORY(LogTabManager);

// Client size for tabs opened outside any layout (TryInvokeTab, InsertNewDocumentTab): 1000 by
// 600, placed at the screen origin.
const FVector2D FTabManager::FallbackWindowSize(1000.0, 600.0);

FTabManager::~FTabManager() = default;

// Appends with no duplicate check and returns the node itself, so calls chain:
// NewStack()->AddTab(A, OpenedTab)->AddTab(B, ClosedTab).
TSharedRef<FTabManager::FStack> FTabManager::FStack::AddTab(const FTabId& TabId, ETabState::Type InTabState)
{
	Tabs.Add({ TabId, InTabState });
	// The shared self is cast back to FStack so the next call in a chain still sees the stack's
	// methods.
	return StaticCastSharedRef<FStack>(AsShared());
}

TSharedRef<FTabManager::FSplitter> FTabManager::FSplitter::Split(const TSharedRef<FLayoutNode>& InNode)
{
	ChildNodes.Add(InNode);
	return StaticCastSharedRef<FSplitter>(AsShared());
}

// Reuses the splitter's child list but returns the area type, so SetWindow can follow Split in the
// same chain.
TSharedRef<FTabManager::FArea> FTabManager::FArea::Split(const TSharedRef<FLayoutNode>& InNode)
{
	FSplitter::Split(InNode);
	return StaticCastSharedRef<FArea>(AsShared());
}

// Marks the area to be restored in a window of its own at this position; RestoreFrom checks
// IsWindow to choose between that and docking.
TSharedRef<FTabManager::FArea> FTabManager::FArea::SetWindow(FVector2D InPosition, bool bInIsMaximized)
{
	bIsWindow = true;
	WindowPosition = InPosition;
	bIsMaximized = bInIsMaximized;
	return StaticCastSharedRef<FArea>(AsShared());
}

namespace
{
	// Depth-first walk in child order: a stack adds the IDs of its tabs in the wanted state, a
	// splitter recurses, any other node adds nothing. An area split into a stack [A opened, B
	// closed] and a stack [C opened] yields A, C for OpenedTab. FStack is tested first; an area,
	// being a splitter, recurses.
	void CollectTabIds(const FTabManager::FLayoutNode& Node, ETabState::Type InTabState, TArray<FTabId>& OutTabIds)
	{
		if (const FTabManager::FStack* Stack = dynamic_cast<const FTabManager::FStack*>(&Node))
		{
			for (const FTabManager::FTab& Tab : Stack->GetTabs())
			{
				if (Tab.TabState == InTabState)
				{
					OutTabIds.Add(Tab.TabId);
				}
			}
		}
		else if (const FTabManager::FSplitter* Splitter = dynamic_cast<const FTabManager::FSplitter*>(&Node))
		{
			for (const TSharedRef<FTabManager::FLayoutNode>& Child : Splitter->GetChildNodes())
			{
				CollectTabIds(*Child, InTabState, OutTabIds);
			}
		}
	}
}

// IDs come in layout order, and an ID listed twice is returned twice.
TArray<FTabId> FTabManager::FArea::GetTabIds(ETabState::Type InTabState) const
{
	TArray<FTabId> TabIds;
	CollectTabIds(*this, InTabState, TabIds);
	return TabIds;
}

TSharedRef<FTabManager::FLayout> FTabManager::FLayout::AddArea(const TSharedRef<FArea>& InArea)
{
	Areas.Add(InArea);
	return AsShared();
}

TSharedRef<FTabManager::FLayout> FTabManager::NewLayout(const FName LayoutName)
{
	return MakeShared<FLayout>(LayoutName);
}

TSharedRef<FTabManager::FArea> FTabManager::NewArea(const FVector2D& WindowSize)
{
	return MakeShared<FArea>(WindowSize);
}

TSharedRef<FTabManager::FStack> FTabManager::NewStack()
{
	return MakeShared<FStack>();
}

TSharedRef<FTabManager::FSplitter> FTabManager::NewSplitter()
{
	return MakeShared<FSplitter>();
}

// Areas are handled in the layout's order: window areas each get a new window, the rest are docked
// into ParentWindow. The returned pointer is always empty; the tabs end up in windows.
TSharedPtr<SWidget> FTabManager::RestoreFrom(const TSharedRef<FLayout>& Layout, const TSharedPtr<SWindow>& ParentWindow,
	const bool bEmbedTitleAreaContent, const EOutputCanBeNullptr RestoreAreaOutputCanBeNullptr)
{
	for (const TSharedRef<FArea>& Area : Layout->GetAreas())
	{
		if (Area->IsWindow())
		{
			RestoreWindowArea(*Area, RestoreAreaOutputCanBeNullptr);
		}
		else
		{
			DockAreaIntoWindow(*Area, ParentWindow);
		}
	}
	return TSharedPtr<SWidget>();
}

// Only tabs marked OpenedTab are gathered. A tab already live is pulled out of its stack so it can
// be re-parented; otherwise it is spawned with no owner window, and an ID that cannot be spawned
// is simply dropped.
TArray<TSharedRef<SDockTab>> FTabManager::TakeAreaTabs(const FArea& Area)
{
	TArray<TSharedRef<SDockTab>> Tabs;
	for (const FTabId& TabId : Area.GetTabIds(ETabState::OpenedTab))
	{
		TSharedPtr<SDockTab> Tab = FindExistingLiveTab(TabId);
		if (Tab.IsValid())
		{
			// Detaching can destroy a manager-owned window that this leaves empty, before the tab
			// is added anywhere else.
			DetachLiveTab(Tab.ToSharedRef());
		}
		else
		{
			Tab = SpawnTab(TabId, TSharedPtr<SWindow>());
		}
		if (Tab.IsValid())
		{
			Tabs.Add(Tab.ToSharedRef());
		}
	}
	return Tabs;
}

void FTabManager::RestoreWindowArea(const FArea& Area, EOutputCanBeNullptr RestoreAreaOutputCanBeNullptr)
{
	const TArray<TSharedRef<SDockTab>> Tabs = TakeAreaTabs(Area);
	if (Tabs.IsEmpty())
	{
		if (RestoreAreaOutputCanBeNullptr == EOutputCanBeNullptr::Never)
		{
			// An empty window area is not modelled.
			STANDIN_NOT_IMPLEMENTED();
		}
		return;
	}
	// The new window takes the size and position stored on the area.
	OpenTabsInNewWindow(Tabs, Area.GetWindowSize(), Area.GetWindowPosition());
}

// Without a parent window the check comes before TakeAreaTabs, so live tabs stay where they are
// and nothing is spawned.
void FTabManager::DockAreaIntoWindow(const FArea& Area, const TSharedPtr<SWindow>& ParentWindow)
{
	if (!ParentWindow.IsValid())
	{
		UE_LOG(LogTabManager, Error, TEXT("A docked area needs a window to dock into; its tabs are not opened."));
		return;
	}
	const TArray<TSharedRef<SDockTab>> Tabs = TakeAreaTabs(Area);
	if (Tabs.IsEmpty())
	{
		return;
	}
	// Only docked areas match, so restoring twice into the same window adds to one stack instead
	// of replacing the window's content again.
	FTabArea* Docked = Areas.FindByPredicate([&ParentWindow](const FTabArea& Existing) { return !Existing.bOwnsWindow && Existing.Window == ParentWindow; });
	if (!Docked)
	{
		const TSharedRef<SDockingTabStack> Stack = SNew(SDockingTabStack);
		ParentWindow->SetContent(Stack);
		// The tabs close with the window.
		ParentWindow->SetOnWindowClosed(FOnWindowClosed::CreateSP(SharedThis(this), &FTabManager::OnTabWindowClosed));
		// bOwnsWindow is false here, so DestroyEmptiedAreas never closes the caller's window even
		// when this stack empties.
		Areas.Add({ ParentWindow.ToSharedRef(), Stack, false });
		Docked = &Areas.Last();
	}
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		Docked->Stack->AddTab(Tab);
	}
}

// A tab with no parent stack only triggers the cleanup of emptied windows.
void FTabManager::DetachLiveTab(const TSharedRef<SDockTab>& Tab)
{
	if (const TSharedPtr<SDockingTabStack> Stack = Tab->GetParent())
	{
		Stack->RemoveTab(Tab);
	}
	DestroyEmptiedAreas();
}

// A second registration under the same ID logs an error and Add replaces the old entry. The
// returned reference is to the entry now held in the map.
FTabSpawnerEntry& FTabManager::RegisterTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab)
{
	if (TabSpawners.Contains(TabId))
	{
		UE_LOG(LogTabManager, Error, TEXT("A tab spawner is already registered under %s; the new one replaces it."), *TabId.ToString());
	}
	return *TabSpawners.Add(TabId, MakeShared<FTabSpawnerEntry>(TabId, OnSpawnTab, CanSpawnTab));
}

// True only when an entry was actually removed; tabs already spawned from it stay open.
bool FTabManager::UnregisterTabSpawner(const FName TabId)
{
	return TabSpawners.Remove(TabId) > 0;
}

bool FTabManager::HasTabSpawner(FName TabId) const
{
	return TabSpawners.Contains(TabId);
}

TSharedPtr<FTabSpawnerEntry> FTabManager::FindSpawnerEntry(FName TabId) const
{
	const TSharedRef<FTabSpawnerEntry>* Found = TabSpawners.Find(TabId);
	return Found ? TSharedPtr<FTabSpawnerEntry>(*Found) : TSharedPtr<FTabSpawnerEntry>();
}

// Linear scan over every area's stack in order; the first tab whose whole layout ID matches wins.
TSharedPtr<SDockTab> FTabManager::FindExistingLiveTab(const FTabId& TabId) const
{
	for (const FTabArea& Area : Areas)
	{
		for (const TSharedRef<SDockTab>& Tab : Area.Stack->GetTabs())
		{
			if (Tab->GetLayoutIdentifier() == TabId)
			{
				return Tab;
			}
		}
	}
	return TSharedPtr<SDockTab>();
}

// A live tab is reused wherever it is; only a missing one is spawned, into a new window of its
// own. Returns an empty pointer when spawning fails, and activates the tab unless asked not to.
TSharedPtr<SDockTab> FTabManager::TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive)
{
	TSharedPtr<SDockTab> Tab = FindExistingLiveTab(TabId);
	if (!Tab.IsValid())
	{
		Tab = SpawnTab(TabId, TSharedPtr<SWindow>());
		if (!Tab.IsValid())
		{
			return Tab;
		}
		OpenTabsInNewWindow({ Tab.ToSharedRef() }, FallbackWindowSize, FVector2D::ZeroVector);
	}
	if (!bInvokeAsInactive)
	{
		Tab->ActivateInParent(ETabActivationCause::SetDirectly);
	}
	return Tab;
}

TSharedPtr<SDockTab> FTabManager::SpawnTab(const FTabId& TabId, const TSharedPtr<SWindow>& OwnerWindow)
{
	// The lookup uses only the tab type, so all instances of one type share one spawner.
	const TSharedPtr<FTabSpawnerEntry> Spawner = FindSpawnerEntry(TabId.TabType);
	if (!Spawner.IsValid())
	{
		UE_LOG(LogTabManager, Warning, TEXT("Cannot spawn tab because no spawner is registered for '%s'"), *TabId.ToString());
		return TSharedPtr<SDockTab>();
	}
	const FSpawnTabArgs Args(OwnerWindow, TabId);
	// An unbound CanSpawnTab allows spawning; a refusal returns empty without a log.
	if (Spawner->CanSpawnTab.IsBound() && !Spawner->CanSpawnTab.Execute(Args))
	{
		return TSharedPtr<SDockTab>();
	}
	if (!Spawner->OnSpawnTab.IsBound())
	{
		UE_LOG(LogTabManager, Warning, TEXT("The spawner of '%s' has no spawn delegate"), *TabId.ToString());
		return TSharedPtr<SDockTab>();
	}
	const TSharedRef<SDockTab> Tab = Spawner->OnSpawnTab.Execute(Args);
	// Every spawned tab is stamped with its ID and this manager; label and icon come from the
	// spawner only when the tab set none itself.
	Tab->SetLayoutIdentifier(TabId);
	Tab->SetTabManager(SharedThis(this));
	if (!Tab->HasLabel())
	{
		Tab->SetLabel(Spawner->GetDisplayName());
	}
	if (!Tab->GetTabIcon())
	{
		Tab->SetTabIcon(Spawner->GetIcon().GetIcon());
	}
	return Tab;
}

// Tabs must not be empty, since the window is titled after Tabs[0]. Each caller passes at least
// one tab: RestoreWindowArea returns early on none, the others pass a single tab.
void FTabManager::OpenTabsInNewWindow(const TArray<TSharedRef<SDockTab>>& Tabs, const FVector2D& ClientSize, const FVector2D& Position)
{
	const TSharedRef<SDockingTabStack> Stack = SNew(SDockingTabStack);
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(Tabs[0]->GetTabLabel())
		.ClientSize(ClientSize)
		.ScreenPosition(Position)
		[
			Stack
		];
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		Stack->AddTab(Tab);
	}
	// Recorded as owning its window, so the window is destroyed once its last tab leaves.
	Areas.Add({ Window, Stack, true });
	// CreateSP binds through a weak reference, so the handler does not run once the manager is
	// gone.
	Window->SetOnWindowClosed(FOnWindowClosed::CreateSP(SharedThis(this), &FTabManager::OnTabWindowClosed));
	// Without an initialized application the window is only shown, not registered.
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().AddWindow(Window);
	}
	else
	{
		Window->ShowWindow();
	}
}

// The tab is first brought to the front of its stack, if it has one, so the highlight is visible.
void FTabManager::DrawAttention(const TSharedRef<SDockTab>& TabToHighlight)
{
	if (const TSharedPtr<SDockingTabStack> Stack = TabToHighlight->GetParent())
	{
		Stack->BringToFront(*TabToHighlight);
	}
	TabToHighlight->DrawAttention();
}

// The placeholder name becomes the tab's layout ID; the tab always gets a new window of the
// fallback size and is then activated.
void FTabManager::InsertNewDocumentTab(FName PlaceholderId, ESearchPreference::Type SearchPreference, const TSharedRef<SDockTab>& UnmanagedTab)
{
	UnmanagedTab->SetLayoutIdentifier(FTabId(PlaceholderId));
	UnmanagedTab->SetTabManager(SharedThis(this));
	OpenTabsInNewWindow({ UnmanagedTab }, FallbackWindowSize, FVector2D::ZeroVector);
	UnmanagedTab->ActivateInParent(ETabActivationCause::SetDirectly);
}

// One window per recorded area, in the order of Areas.
TArray<TSharedRef<SWindow>> FTabManager::GetTabWindows() const
{
	TArray<TSharedRef<SWindow>> Windows;
	for (const FTabArea& Area : Areas)
	{
		Windows.Add(Area.Window);
	}
	return Windows;
}

TArray<TSharedRef<SDockTab>> FTabManager::GetAllLiveTabs() const
{
	TArray<TSharedRef<SDockTab>> Tabs;
	for (const FTabArea& Area : Areas)
	{
		Tabs.Append(Area.Stack->GetTabs());
	}
	return Tabs;
}

void FTabManager::OnTabClosed(const TSharedRef<SDockTab>& ClosedTab)
{
	// The cleanup scans every area, not only the one the closed tab was in.
	DestroyEmptiedAreas();
}

void FTabManager::DestroyEmptiedAreas()
{
	// Runs backwards because ForgetArea removes the entry, which would otherwise shift the next
	// area into the current index and skip it.
	for (int32 Index = Areas.Num() - 1; Index >= 0; --Index)
	{
		// The window a docked area lives in is not the manager's to close.
		if (Areas[Index].Stack->GetTabs().IsEmpty() && Areas[Index].bOwnsWindow)
		{
			// Copied first because ForgetArea removes the entry that holds it; forgetting before
			// hiding keeps the close from reaching OnTabWindowClosed.
			const TSharedRef<SWindow> Window = Areas[Index].Window;
			ForgetArea(Index);
			Window->HideWindow();
			Window->RequestDestroyWindow();
		}
	}
}

void FTabManager::OnTabWindowClosed(const TSharedRef<SWindow>& Window)
{
	// Windows not recorded in Areas are ignored.
	const int32 Index = Areas.IndexOfByPredicate([&Window](const FTabArea& Area) { return Area.Window == Window; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	// The tabs of a window that goes close with it.
	const TArray<TSharedRef<SDockTab>> Tabs = Areas[Index].Stack->GetTabs();
	// The area is dropped and its tabs copied before any tab is closed, so whatever closing does
	// to the stack or to Areas, the loop works on its own list and cleanup never sees this window
	// again.
	ForgetArea(Index);
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		Tab->RequestCloseTab();
	}
}

// Unbinds the close handler before removal; entries after AreaIndex shift down by one, so callers
// must not reuse later indices.
void FTabManager::ForgetArea(int32 AreaIndex)
{
	Areas[AreaIndex].Window->SetOnWindowClosed(FOnWindowClosed());
	Areas.RemoveAt(AreaIndex);
}

const TSharedRef<FGlobalTabmanager>& FGlobalTabmanager::Get()
{
	// Created once on the first call and kept until the program ends.
	static const TSharedRef<FGlobalTabmanager> Instance = MakeShareable(new FGlobalTabmanager());
	return Instance;
}

TSharedRef<FTabManager> FGlobalTabmanager::NewTabManager(const TSharedRef<SDockTab>& InOwnerTab)
{
	// The new manager only remembers its owner tab; it is not recorded anywhere here.
	const TSharedRef<FTabManager> TabManager = MakeShareable(new FTabManager());
	TabManager->OwnerTabPtr = InOwnerTab;
	return TabManager;
}

// Same replace-and-log rule as RegisterTabSpawner, but in a separate map.
FTabSpawnerEntry& FGlobalTabmanager::RegisterNomadTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab, const FCanSpawnTab& CanSpawnTab)
{
	if (NomadTabSpawners.Contains(TabId))
	{
		UE_LOG(LogTabManager, Error, TEXT("A nomad tab spawner is already registered under %s; the new one replaces it."), *TabId.ToString());
	}
	return *NomadTabSpawners.Add(TabId, MakeShared<FTabSpawnerEntry>(TabId, OnSpawnTab, CanSpawnTab));
}

bool FGlobalTabmanager::UnregisterNomadTabSpawner(const FName TabId)
{
	return NomadTabSpawners.Remove(TabId) > 0;
}

bool FGlobalTabmanager::HasTabSpawner(FName TabId) const
{
	return NomadTabSpawners.Contains(TabId) || FTabManager::HasTabSpawner(TabId);
}

TSharedPtr<FTabSpawnerEntry> FGlobalTabmanager::FindSpawnerEntry(FName TabId) const
{
	const TSharedRef<FTabSpawnerEntry>* Found = NomadTabSpawners.Find(TabId);
	// When both maps hold the same ID, the nomad entry wins.
	return Found ? TSharedPtr<FTabSpawnerEntry>(*Found) : FTabManager::FindSpawnerEntry(TabId);
}

FDelegateHandle FGlobalTabmanager::OnActiveTabChanged_Subscribe(const FOnActiveTabChanged::FDelegate& InDelegate)
{
	return OnActiveTabChanged.Add(InDelegate);
}

void FGlobalTabmanager::OnActiveTabChanged_Unsubscribe(FDelegateHandle Handle)
{
	OnActiveTabChanged.Remove(Handle);
}

void FGlobalTabmanager::SetActiveTab(const TSharedPtr<SDockTab>& NewActiveTab)
{
	// ActiveTab is weak: if the previous tab has died, Previous is empty, so setting an empty tab
	// afterwards broadcasts nothing.
	const TSharedPtr<SDockTab> Previous = ActiveTab.Pin();
	if (Previous == NewActiveTab)
	{
		return;
	}
	ActiveTab = NewActiveTab;
	// Listeners get the previous and the new tab; setting the same tab again does not broadcast.
	OnActiveTabChanged.Broadcast(Previous, NewActiveTab);
}
