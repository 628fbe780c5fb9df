/*
 * Tests the global tab manager's nomad tab spawners: registering and unregistering them, invoking
 * and closing their tabs, restoring layouts into floating windows, and finding why a widget is not
 * drawn. The fixture wraps each spawn delegate so it counts spawns, records whether a live tab of
 * the same id already existed, and collects every tab that closes. Each test reads these fields
 * after calling the manager. TearDown removes every spawner registered through Register before the
 * base fixture shuts the application down.
 */
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Brushes/SlateColorBrush.h"
#include "SlateTestHelpers.h"
#include "../../Support/TestLogCapture.h"

namespace
{
	// Registers one nomad spawner for the test and unregisters it afterwards. The spawn delegate
	// records what it saw: whether the tab was already live while it was being made.
	class TabManagerTest : public FSlateTest
	{
	protected:
		// Runs before FSlateTest::TearDown, so the spawners are removed while the application
		// still exists.
		virtual void TearDown() override
		{
			for (const FName& Id : Registered)
			{
				FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(Id);
			}
			FSlateTest::TearDown();
		}

		// Records the id for TearDown and registers a spawner whose tab adds itself to ClosedTabs
		// when it closes. It returns the entry so a test can chain a display name, icon or menu
		// type. CanSpawn is passed through unchanged, so one that refuses keeps the delegate from
		// running and SpawnCount at zero.
		FTabSpawnerEntry& Register(const TCHAR* Id, FCanSpawnTab CanSpawn = FCanSpawnTab())
		{
			Registered.Add(FName(Id));
			return FGlobalTabmanager::Get()->RegisterNomadTabSpawner(Id, FOnSpawnTab::CreateLambda([this](const FSpawnTabArgs& Args)
			{
				++SpawnCount;
				bWasLiveDuringSpawn = FGlobalTabmanager::Get()->FindExistingLiveTab(Args.GetTabId()).IsValid();
				return SNew(SDockTab)
					.TabRole(ETabRole::NomadTab)
					.OnTabClosed_Lambda([this](TSharedRef<SDockTab> Closed) { ClosedTabs.Add(Closed); })
					[
						SNew(STextBlock).Text(FText::FromString(TEXT("tab content")))
					];
			}), CanSpawn);
		}

		TArray<FName> Registered;
		TArray<TSharedRef<SDockTab>> ClosedTabs;
		int32 SpawnCount = 0;
		// Starts true, so reading false proves the delegate ran and found no live tab of that id.
		bool bWasLiveDuringSpawn = true;
	};
}

TEST_F(TabManagerTest, InvokingSpawnsOnceIntoANewWindowWithTheSpawnersLabelAndActivatesTheTab)
{
	TArray<TPair<TSharedPtr<SDockTab>, TSharedPtr<SDockTab>>> Changes;
	// The handle is kept so the lambda, which refers to the local Changes, can be unsubscribed at
	// the end of the test.
	const FDelegateHandle Handle = FGlobalTabmanager::Get()->OnActiveTabChanged_Subscribe(FOnActiveTabChanged::FDelegate::CreateLambda(
		[&Changes](TSharedPtr<SDockTab> Previous, TSharedPtr<SDockTab> New) { Changes.Add({ Previous, New }); }));
	Register(TEXT("ContractTab"))
		.SetDisplayName(FText::FromString(TEXT("Contract Label")))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
	EXPECT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("contracttab")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("ContractTab"))).IsValid());

	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("ContractTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(SpawnCount, 1);
	EXPECT_FALSE(bWasLiveDuringSpawn);
	EXPECT_EQ(Tab->GetLayoutIdentifier().TabType, FName(TEXT("ContractTab")));
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Contract Label")));
	EXPECT_EQ(Tab->GetTabRole(), ETabRole::NomadTab);
	EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("CONTRACTTAB"))), Tab);
	EXPECT_TRUE(Tab->IsActive());
	EXPECT_TRUE(Tab->IsForeground());
	const TSharedPtr<SWindow> Window = Tab->GetParentWindow();
	ASSERT_TRUE(Window.IsValid());
	EXPECT_TRUE(FSlateApplication::Get().IsWindowLive(*Window));
	EXPECT_TRUE(FSlateApplication::Get().IsWidgetDrawnInLiveWindow(*Tab->GetContent()));
	// No layout gave a size, so the new window takes the manager's fallback size.
	EXPECT_EQ(Window->GetClientSizeInScreen(), FTabManager::FallbackWindowSize);
	ASSERT_EQ(Changes.Num(), 1);
	// The first activation reports no previous tab, only the new one.
	EXPECT_FALSE(Changes[0].Key.IsValid());
	EXPECT_EQ(Changes[0].Value, Tab);

	// A live tab is brought forward, not spawned again.
	EXPECT_EQ(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("ContractTab"))), Tab);
	EXPECT_EQ(SpawnCount, 1);
	// Bringing a live tab forward fires no further active-tab change.
	EXPECT_EQ(Changes.Num(), 1);
	FGlobalTabmanager::Get()->OnActiveTabChanged_Unsubscribe(Handle);
}

TEST_F(TabManagerTest, SpawnerKeepsItsIconAndMenuTypeAndALabelSetByTheTabWins)
{
	FSlateStyleSet Style(TEXT("TabContractStyle"));
	Style.Set(TEXT("Tab.Icon"), new FSlateColorBrush(FLinearColor::Red));
	FSlateStyleRegistry::RegisterSlateStyle(Style);
	FTabSpawnerEntry& Entry = Register(TEXT("IconTab"))
		.SetIcon(FSlateIcon(TEXT("TabContractStyle"), TEXT("Tab.Icon")))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
	EXPECT_EQ(Entry.GetMenuType(), ETabSpawnerMenuType::Hidden);
	EXPECT_EQ(Entry.GetIcon().GetStyleName(), FName(TEXT("Tab.Icon")));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("IconTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabIcon(), Style.GetBrush(TEXT("Tab.Icon")));
	EXPECT_TRUE(Tab->GetTabLabel().IsEmpty());
	Tab->SetLabel(FText::FromString(TEXT("Own")));
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Own")));
	// The tab is closed while the style whose brush it shows is still registered.
	Tab->RequestCloseTab();
	FSlateStyleRegistry::UnRegisterSlateStyle(Style);
}

TEST_F(TabManagerTest, ClosingRunsTheClosedEventOnceAndTheEmptiedWindowGoes)
{
	Register(TEXT("ClosingTab"));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("ClosingTab")));
	ASSERT_TRUE(Tab.IsValid());
	const TSharedRef<SWindow> Window = Tab->GetParentWindow().ToSharedRef();
	bool bRefuse = true;
	Tab->SetCanCloseTab(SDockTab::FCanCloseTab::CreateLambda([&bRefuse]() { return !bRefuse; }));
	EXPECT_FALSE(Tab->RequestCloseTab());
	EXPECT_TRUE(ClosedTabs.IsEmpty());
	EXPECT_TRUE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("ClosingTab"))).IsValid());

	bRefuse = false;
	EXPECT_TRUE(Tab->RequestCloseTab());
	ASSERT_EQ(ClosedTabs.Num(), 1);
	EXPECT_EQ(ClosedTabs[0], Tab.ToSharedRef());
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("ClosingTab"))).IsValid());
	EXPECT_FALSE(Tab->GetParentWindow().IsValid());
	EXPECT_FALSE(FGlobalTabmanager::Get()->GetActiveTab().IsValid());
	EXPECT_FALSE(FSlateApplication::Get().IsWindowLive(*Window));
	// The window stops being live at once but leaves the top-level list only after a tick.
	FSlateApplication::Get().Tick();
	EXPECT_FALSE(FSlateApplication::Get().GetTopLevelWindows().Contains(Window));

	// Invoked again, the spawner makes a new tab.
	const TSharedPtr<SDockTab> Again = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("ClosingTab")));
	ASSERT_TRUE(Again.IsValid());
	EXPECT_NE(Again, Tab);
	EXPECT_EQ(SpawnCount, 2);
}

TEST_F(TabManagerTest, DestroyingTheWindowClosesItsTabs)
{
	Register(TEXT("WindowTab"));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("WindowTab")));
	ASSERT_TRUE(Tab.IsValid());
	// The window is destroyed rather than the tab. The tab's closed event must still run, and the
	// manager must be left with no tab windows.
	FSlateApplication::Get().DestroyWindowImmediately(Tab->GetParentWindow().ToSharedRef());
	ASSERT_EQ(ClosedTabs.Num(), 1);
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("WindowTab"))).IsValid());
	EXPECT_TRUE(FGlobalTabmanager::Get()->GetTabWindows().IsEmpty());
}

TEST_F(TabManagerTest, NoSpawnerOrARefusingCanSpawnTestGivesNoTab)
{
	FTestLogCapture Log;
	EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("NeverRegistered"))).IsValid());
	// The capture only sees messages logged while Log is in scope, so it is created before the
	// failing invoke.
	EXPECT_TRUE(Log.Contains(TEXT("LogTabManager"), ELogVerbosity::Warning, TEXT("Cannot spawn tab because no spawner is registered for 'NeverRegistered'")));

	Register(TEXT("RefusingTab"), FCanSpawnTab::CreateLambda([](const FSpawnTabArgs&) { return false; }));
	EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("RefusingTab"))).IsValid());
	EXPECT_EQ(SpawnCount, 0);

	Register(TEXT("GoneTab"));
	// The upper-case id still removes the spawner. A second unregister of the same id returns
	// false.
	EXPECT_TRUE(FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(TEXT("GONETAB")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("GoneTab")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(TEXT("GoneTab")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("GoneTab"))).IsValid());
}

TEST_F(TabManagerTest, RegisteringAnIdTwiceReplacesTheSpawnerWithAnError)
{
	FTestLogCapture Log;
	Register(TEXT("TwiceTab"));
	// The second registration of the same id logs an error and replaces the first, so its display
	// name labels the tab.
	Register(TEXT("TwiceTab")).SetDisplayName(FText::FromString(TEXT("Second")));
	EXPECT_TRUE(Log.Contains(TEXT("LogTabManager"), ELogVerbosity::Error, TEXT("A nomad tab spawner is already registered under TwiceTab; the new one replaces it.")));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("TwiceTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Second")));
}

TEST_F(TabManagerTest, AnInactiveInvokeLeavesTheActiveTabAloneAndActivationSetsIt)
{
	Register(TEXT("AttentionTab"));
	// The second argument makes this an inactive invoke: the tab opens, but the active tab is left
	// unchanged.
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("AttentionTab")), true);
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_FALSE(Tab->IsActive());
	// One attention call counts once and brings the tab to the foreground without activating it.
	FGlobalTabmanager::Get()->DrawAttention(Tab.ToSharedRef());
	EXPECT_EQ(Tab->GetAttentionCount(), 1);
	EXPECT_TRUE(Tab->IsForeground());
	Tab->ActivateInParent(ETabActivationCause::UserClickedOnTab);
	EXPECT_EQ(FGlobalTabmanager::Get()->GetActiveTab(), Tab);
}

TEST_F(TabManagerTest, RestoringAWindowAreaOpensItsTabsInAWindowOfTheAreasSizeAndMovesALiveTabThere)
{
	Register(TEXT("FloatingTab"));
	// A single floating 600 by 400 area at (-1, -1) holds one opened tab and one closed tab.
	// SpawnCount of 1 shows the closed one is not spawned.
	const TSharedRef<FTabManager::FLayout> Layout = FTabManager::NewLayout(TEXT("FloatingLayout"))
		->AddArea(FTabManager::NewArea(600, 400)
			->SetWindow(FVector2D(-1, -1), false)
			->Split(FTabManager::NewStack()->AddTab(FName(TEXT("FloatingTab")), ETabState::OpenedTab)->AddTab(FName(TEXT("ClosedOne")), ETabState::ClosedTab)));
	// The call is expected to return no widget, which IfNoTabValid allows, while the floating
	// window with the tab still opens.
	EXPECT_FALSE(FGlobalTabmanager::Get()->RestoreFrom(Layout, FGlobalTabmanager::Get()->GetRootWindow(), true, EOutputCanBeNullptr::IfNoTabValid).IsValid());
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("FloatingTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(SpawnCount, 1);
	const TSharedPtr<SWindow> Window = Tab->GetParentWindow();
	ASSERT_TRUE(Window.IsValid());
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(600, 400));
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(-1, -1));

	// Restored again, the live tab moves into the new window; the emptied window goes.
	const TSharedRef<FTabManager::FLayout> Bigger = FTabManager::NewLayout(TEXT("FloatingLayout"))
		->AddArea(FTabManager::NewArea(800, 500)->SetWindow(FVector2D(5, 6), false)->Split(FTabManager::NewStack()->AddTab(FName(TEXT("FloatingTab")), ETabState::OpenedTab)));
	// The same layout name with a bigger area reuses the live tab: SpawnCount stays 1 and no close
	// event fires. The tab moves into an 800 by 500 window, and the old window stops being live.
	FGlobalTabmanager::Get()->RestoreFrom(Bigger, nullptr, true, EOutputCanBeNullptr::IfNoTabValid);
	EXPECT_EQ(SpawnCount, 1);
	EXPECT_TRUE(ClosedTabs.IsEmpty());
	EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("FloatingTab"))), Tab);
	EXPECT_EQ(Tab->GetParentWindow()->GetClientSizeInScreen(), FVector2D(800, 500));
	EXPECT_FALSE(FSlateApplication::Get().IsWindowLive(*Window));

	// A layout whose tabs cannot be spawned opens no window when that is allowed.
	const int32 WindowsBefore = FGlobalTabmanager::Get()->GetTabWindows().Num();
	FGlobalTabmanager::Get()->RestoreFrom(FTabManager::NewLayout(TEXT("Nothing"))
		->AddArea(FTabManager::NewArea(10, 10)->SetWindow(FVector2D::ZeroVector, false)->Split(FTabManager::NewStack()->AddTab(FName(TEXT("NoSpawner")), ETabState::OpenedTab))),
		nullptr, true, EOutputCanBeNullptr::IfNoTabValid);
	EXPECT_EQ(FGlobalTabmanager::Get()->GetTabWindows().Num(), WindowsBefore);
}

// Each row puts a text out of sight in one way (or none); the cause names the first thing met on
// the way from the text up to its window.
TEST_F(TabManagerTest, WhyAWidgetIsNotDrawnIsTheFirstCauseFromItUpToItsWindow)
{
	using EKind = FWidgetUndrawnCause::EKind;
	Register(TEXT("BackTab"));
	Register(TEXT("FrontTab"));
	// Both tabs open in one stack, and BackTab is the one left behind, so its content is not
	// drawn.
	FGlobalTabmanager::Get()->RestoreFrom(FTabManager::NewLayout(TEXT("TwoTabs"))
		->AddArea(FTabManager::NewArea(300, 200)->SetWindow(FVector2D::ZeroVector, false)
			->Split(FTabManager::NewStack()->AddTab(FName(TEXT("BackTab")), ETabState::OpenedTab)->AddTab(FName(TEXT("FrontTab")), ETabState::OpenedTab))),
		nullptr, true, EOutputCanBeNullptr::IfNoTabValid);
	const TSharedPtr<SDockTab> BackTab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("BackTab")));
	ASSERT_TRUE(BackTab.IsValid());
	const FWidgetUndrawnCause Behind = FSlateApplication::Get().FindWhyWidgetIsNotDrawn(*BackTab->GetContent());
	EXPECT_EQ(Behind.Kind, EKind::NotDrawnByParent);
	EXPECT_EQ(Behind.Widget.Get(), BackTab.Get());
	// The cause names the back tab itself as the widget and the tab's parent as the widget that
	// skips drawing it.
	EXPECT_EQ(Behind.Parent.Get(), BackTab->GetParentWidget().Get());

	struct FCase
	{
		const char* Name;
		// Puts the text out of sight; Box holds it inside Area's body, in Window.
		void (*Hide)(STextBlock& Text, SBox& Box, SExpandableArea& Area, SWindow& Window);
		EKind Kind;
		// Which widgets the cause names: 0 none, 1 the text, 2 the box, 3 the box with the area around it.
		int32 Named;
	};
	// Hit-test invisibility still counts as drawn. A hidden text inside a collapsed body names the
	// text, because it is met first on the way up. A visible text in a collapsed body names the
	// box, with the area as the parent that skips it. All three window rows name no widget.
	const FCase Cases[] = {
		{ "drawn", [](STextBlock&, SBox&, SExpandableArea&, SWindow&) {}, EKind::None, 0 },
		{ "hit-test invisible", [](STextBlock& Text, SBox& Box, SExpandableArea&, SWindow&)
			{ Text.SetVisibility(EVisibility::HitTestInvisible); Box.SetVisibility(EVisibility::SelfHitTestInvisible); }, EKind::None, 0 },
		{ "collapsed", [](STextBlock& Text, SBox&, SExpandableArea&, SWindow&) { Text.SetVisibility(EVisibility::Collapsed); }, EKind::NotVisible, 1 },
		{ "inside a hidden box", [](STextBlock&, SBox& Box, SExpandableArea&, SWindow&) { Box.SetVisibility(EVisibility::Hidden); }, EKind::NotVisible, 2 },
		{ "hidden inside a collapsed body", [](STextBlock& Text, SBox&, SExpandableArea& Area, SWindow&)
			{ Text.SetVisibility(EVisibility::Hidden); Area.SetExpanded(false); }, EKind::NotVisible, 1 },
		{ "in a collapsed body", [](STextBlock&, SBox&, SExpandableArea& Area, SWindow&) { Area.SetExpanded(false); }, EKind::NotDrawnByParent, 3 },
		{ "window hidden", [](STextBlock&, SBox&, SExpandableArea&, SWindow& Window) { Window.HideWindow(); }, EKind::NoLiveWindow, 0 },
		{ "window closing", [](STextBlock&, SBox&, SExpandableArea&, SWindow& Window) { Window.RequestDestroyWindow(); }, EKind::NoLiveWindow, 0 },
		{ "taken out of its window", [](STextBlock&, SBox&, SExpandableArea&, SWindow& Window) { Window.SetContent(SNullWidget::NullWidget); }, EKind::NoLiveWindow, 0 },
	};
	for (const FCase& Case : Cases)
	{
		// New widgets and a new window are built for each row, so one row's hiding does not carry
		// into the next.
		const TSharedRef<STextBlock> Text = SNew(STextBlock).Text(FText::FromString(TEXT("seen?")));
		const TSharedRef<SBox> Box = SNew(SBox)[Text];
		const TSharedRef<SExpandableArea> Area = SNew(SExpandableArea).BodyContent()[Box];
		const TSharedRef<SWindow> Window = AddWindow(Area);
		Case.Hide(*Text, *Box, *Area, *Window);
		const FWidgetUndrawnCause Cause = FSlateApplication::Get().FindWhyWidgetIsNotDrawn(*Text);
		EXPECT_EQ(Cause.Kind, Case.Kind) << Case.Name;
		EXPECT_EQ(FSlateApplication::Get().IsWidgetDrawnInLiveWindow(*Text), Case.Kind == EKind::None) << Case.Name;
		const SWidget* const Named[] = { nullptr, &*Text, &*Box, &*Box };
		EXPECT_EQ(Cause.Widget.Get(), Named[Case.Named]) << Case.Name;
		EXPECT_EQ(Cause.Parent.Get(), Case.Named == 3 ? static_cast<const SWidget*>(&*Area) : nullptr) << Case.Name;
	}
}
