#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Framework/Application/SlateApplication.h"
#include "Debugging/WidgetTreeDump.h"
#include "../../Framework/Docking/SDockingTabStack.h"

void SDockTab::Construct(const FArguments& InArgs)
{
	TabRole = InArgs._TabRole;
	bShouldAutosize = InArgs._ShouldAutosize;
	TabLabel = InArgs._Label;
	OnTabClosed = InArgs._OnTabClosed;
	OnCanCloseTab = InArgs._OnCanCloseTab;
	OnExtendContextMenu = InArgs._OnExtendContextMenu;
	ChildSlot[InArgs._Content.Widget];
}

void SDockTab::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot[InContent];
}

bool SDockTab::RequestCloseTab()
{
	if (OnCanCloseTab.IsBound() && !OnCanCloseTab.Execute())
	{
		return false;
	}
	const TSharedRef<SDockTab> Self = StaticCastSharedRef<SDockTab>(AsShared());
	OnTabClosed.ExecuteIfBound(Self);
	if (IsActive())
	{
		FGlobalTabmanager::Get()->SetActiveTab(TSharedPtr<SDockTab>());
	}
	if (const TSharedPtr<SDockingTabStack> Parent = GetParent())
	{
		Parent->RemoveTab(Self);
	}
	if (const TSharedPtr<FTabManager> TabManager = MyTabManager.Pin())
	{
		TabManager->OnTabClosed(Self);
	}
	return true;
}

void SDockTab::ActivateInParent(ETabActivationCause InActivationCause)
{
	if (const TSharedPtr<SDockingTabStack> Parent = GetParent())
	{
		Parent->BringToFront(*this);
	}
	FGlobalTabmanager::Get()->SetActiveTab(StaticCastSharedRef<SDockTab>(AsShared()));
}

bool SDockTab::IsActive() const
{
	return FGlobalTabmanager::Get()->GetActiveTab().Get() == this;
}

bool SDockTab::IsForeground() const
{
	const TSharedPtr<SDockingTabStack> Parent = GetParent();
	return Parent.IsValid() && Parent->GetForegroundTab().Get() == this;
}

TSharedPtr<SWindow> SDockTab::GetParentWindow() const
{
	const TSharedPtr<SDockingTabStack> Parent = GetParent();
	if (!Parent.IsValid())
	{
		return TSharedPtr<SWindow>();
	}
	for (TSharedPtr<SWidget> Current = Parent; Current.IsValid(); Current = Current->GetParentWidget())
	{
		if (dynamic_cast<SWindow*>(Current.Get()))
		{
			return StaticCastSharedPtr<SWindow>(Current);
		}
	}
	return TSharedPtr<SWindow>();
}

void SDockTab::ExtendContextMenu(FMenuBuilder& MenuBuilder)
{
	OnExtendContextMenu.ExecuteIfBound(MenuBuilder);
}

void SDockTab::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddText(TEXT("Label"), GetTabLabel());
	OutFields.AddString(TEXT("TabId"), LayoutIdentifier.ToString());
}
