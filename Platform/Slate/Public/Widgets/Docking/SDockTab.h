#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/Docking/TabManager.h"

class FMenuBuilder;
class SDockingTabStack;
struct FSlateBrush;

enum ETabRole : uint8
{
	MajorTab,
	PanelTab,
	NomadTab,
	DocumentTab,
	NumRoles
};

enum class ETabActivationCause : uint8
{
	UserClickedOnTab,
	SetDirectly,
};

// One tab: a label, an icon and the content it shows while it is in the foreground of its stack.
// Stand-in drivers: RequestCloseTab closes it as the close button would, ActivateInParent
// activates it as a click would, ExtendContextMenu fills a menu as its title's menu would.
class SLATE_API SDockTab : public SCompoundWidget
{
public:
	DECLARE_DELEGATE_OneParam(FOnTabClosedCallback, TSharedRef<SDockTab>);
	DECLARE_DELEGATE_RetVal(bool, FCanCloseTab);
	DECLARE_DELEGATE_OneParam(FExtendContextMenu, FMenuBuilder&);

	SLATE_BEGIN_ARGS(SDockTab)
		: _TabRole(ETabRole::PanelTab)
		, _ShouldAutosize(false)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(ETabRole, TabRole)
		SLATE_ARGUMENT(bool, ShouldAutosize)
		SLATE_ATTRIBUTE(FText, Label)
		SLATE_EVENT(FOnTabClosedCallback, OnTabClosed)
		SLATE_EVENT(FCanCloseTab, OnCanCloseTab)
		SLATE_EVENT(FExtendContextMenu, OnExtendContextMenu)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent);
	TSharedRef<SWidget> GetContent() { return ChildSlot.GetWidget(); }

	void SetLabel(const TAttribute<FText>& InTabLabel) { TabLabel = InTabLabel; }
	FText GetTabLabel() const { return TabLabel.Get(FText()); }
	bool HasLabel() const { return TabLabel.IsSet(); }
	void SetTabIcon(const FSlateBrush* InTabIcon) { TabIcon = InTabIcon; }
	const FSlateBrush* GetTabIcon() const { return TabIcon; }

	ETabRole GetTabRole() const { return TabRole; }
	// Whether the tab's window takes the size of the tab's content.
	bool ShouldAutosize() const { return bShouldAutosize; }
	const FTabId GetLayoutIdentifier() const { return LayoutIdentifier; }
	void SetLayoutIdentifier(const FTabId& TabId) { LayoutIdentifier = TabId; }

	void SetOnTabClosed(const FOnTabClosedCallback& InDelegate) { OnTabClosed = InDelegate; }
	void SetCanCloseTab(const FCanCloseTab& InOnTabClosing) { OnCanCloseTab = InOnTabClosing; }

	// Closes the tab unless its can-close test refuses: runs its closed event, then leaves its
	// stack (a window left without tabs goes too). Returns whether it closed.
	bool RequestCloseTab();
	// Makes the tab the foreground tab of its stack and the active tab.
	void ActivateInParent(ETabActivationCause InActivationCause);
	bool IsActive() const;
	bool IsForeground() const;
	// The window that holds the tab; null while it is in none.
	TSharedPtr<SWindow> GetParentWindow() const;
	// Counts the requests; a headless tab has nothing to flash.
	void DrawAttention() { ++AttentionCount; }
	void FlashTab() { ++AttentionCount; }
	int32 GetAttentionCount() const { return AttentionCount; }

	// Adds the tab's own entries to the menu of its title.
	void ExtendContextMenu(FMenuBuilder& MenuBuilder);

	// Used by the stack and the tab manager.
	void SetParent(const TSharedPtr<SDockingTabStack>& InParent) { ParentPtr = InParent; }
	TSharedPtr<SDockingTabStack> GetParent() const { return ParentPtr.Pin(); }
	void SetTabManager(const TSharedPtr<FTabManager>& InTabManager) { MyTabManager = InTabManager; }
	// The tab manager that keeps the tab; null for a tab that none keeps.
	TSharedPtr<FTabManager> GetTabManagerPtr() const { return MyTabManager.Pin(); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	TAttribute<FText> TabLabel;
	const FSlateBrush* TabIcon = nullptr;
	ETabRole TabRole = ETabRole::PanelTab;
	bool bShouldAutosize = false;
	FTabId LayoutIdentifier;
	FOnTabClosedCallback OnTabClosed;
	FCanCloseTab OnCanCloseTab;
	FExtendContextMenu OnExtendContextMenu;
	TWeakPtr<SDockingTabStack> ParentPtr;
	TWeakPtr<FTabManager> MyTabManager;
	int32 AttentionCount = 0;
};
