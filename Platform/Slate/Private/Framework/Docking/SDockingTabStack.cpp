#include "SDockingTabStack.h"
#include "Widgets/Docking/SDockTab.h"

SDockingTabStack::SDockingTabStack()
	: Children(this)
{
}

bool SDockingTabStack::IsChildPainted(const SWidget& Child) const
{
	return Tabs.IsValidIndex(ForegroundIndex) && Tabs[ForegroundIndex].Get() == &Child;
}

void SDockingTabStack::AddTab(const TSharedRef<SDockTab>& Tab)
{
	Tabs.Add(Tab);
	Tab->SetParent(StaticCastSharedRef<SDockingTabStack>(AsShared()));
	ForegroundIndex = Tabs.Num() - 1;
	RebuildChildren();
}

void SDockingTabStack::RemoveTab(const TSharedRef<SDockTab>& Tab)
{
	const int32 Index = Tabs.IndexOfByKey(Tab);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Tabs.RemoveAt(Index);
	Tab->SetParent(nullptr);
	if (ForegroundIndex >= Index)
	{
		ForegroundIndex = Tabs.IsEmpty() ? INDEX_NONE : FMath::Max(ForegroundIndex - 1, 0);
	}
	RebuildChildren();
}

void SDockingTabStack::BringToFront(const SDockTab& Tab)
{
	const int32 Index = Tabs.IndexOfByPredicate([&Tab](const TSharedRef<SDockTab>& Held) { return Held.Get() == &Tab; });
	if (Index != INDEX_NONE)
	{
		ForegroundIndex = Index;
	}
}

bool SDockingTabStack::HasTab(const SDockTab& Tab) const
{
	return Tabs.ContainsByPredicate([&Tab](const TSharedRef<SDockTab>& Held) { return Held.Get() == &Tab; });
}

TSharedPtr<SDockTab> SDockingTabStack::GetForegroundTab() const
{
	return Tabs.IsValidIndex(ForegroundIndex) ? TSharedPtr<SDockTab>(Tabs[ForegroundIndex]) : TSharedPtr<SDockTab>();
}

FVector2D SDockingTabStack::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return Tabs.IsValidIndex(ForegroundIndex) ? Tabs[ForegroundIndex]->GetDesiredSize() : FVector2D::ZeroVector;
}

void SDockingTabStack::RebuildChildren()
{
	Children.Empty();
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		Children.Add(Tab);
	}
}
