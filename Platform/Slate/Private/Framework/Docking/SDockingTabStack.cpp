#include "SDockingTabStack.h"
#include "Widgets/Docking/SDockTab.h"
#include "Layout/ArrangedChildren.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

const float SDockingTabStack::TabWellHeight = 24.0f;

namespace
{
	constexpr double LabelPadding = 10.0;
	constexpr double ForegroundMarkHeight = 2.0;
	const FLinearColor WellColor(FColor(21, 21, 21));
	const FLinearColor TabColor(FColor(38, 38, 38));
	const FLinearColor ForegroundTabColor(FColor(58, 58, 58));
	const FLinearColor ForegroundMarkColor(FColor(47, 128, 237));

	double LabelWidth(const SDockTab& Tab)
	{
		return WidgetPaint::MeasureText(Tab.GetTabLabel().ToString(), WidgetPaint::NormalFont()).X + 2.0 * LabelPadding;
	}
}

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
	double WellWidth = 0.0;
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		WellWidth += LabelWidth(*Tab);
	}
	const FVector2D Content = Tabs.IsValidIndex(ForegroundIndex) ? Tabs[ForegroundIndex]->GetDesiredSize() : FVector2D::ZeroVector;
	return FVector2D(FMath::Max(WellWidth, Content.X), Content.Y + TabWellHeight);
}

void SDockingTabStack::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FVector2D ContentSize(Allotted.X, FMath::Max(Allotted.Y - TabWellHeight, 0.0));
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Tab, FVector2D(0.0, TabWellHeight), ContentSize));
	}
}

int32 SDockingTabStack::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, FVector2D(AllottedGeometry.GetLocalSize().X, TabWellHeight),
		WellColor * Tint, bEnabled);
	double Left = 0.0;
	for (int32 Index = 0; Index < Tabs.Num(); ++Index)
	{
		const bool bForeground = Index == ForegroundIndex;
		const double Width = LabelWidth(*Tabs[Index]);
		WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D(Left, 0.0), FVector2D(Width - 1.0, TabWellHeight),
			(bForeground ? ForegroundTabColor : TabColor) * Tint, bEnabled);
		if (bForeground)
		{
			WidgetPaint::FillRect(OutDrawElements, LayerId + 2, AllottedGeometry, FVector2D(Left, 0.0), FVector2D(Width - 1.0, ForegroundMarkHeight),
				ForegroundMarkColor * Tint, bEnabled);
		}
		const double TextHeight = WidgetPaint::MeasureText(FString(), WidgetPaint::NormalFont()).Y;
		WidgetPaint::DrawText(OutDrawElements, LayerId + 2, AllottedGeometry, FVector2D(Left + LabelPadding, (TabWellHeight - TextHeight) / 2.0),
			FVector2D(Width - 2.0 * LabelPadding, TextHeight), Tabs[Index]->GetTabLabel().ToString(), WidgetPaint::NormalFont(), InWidgetStyle.GetForegroundColor() * Tint, bEnabled);
		Left += Width;
	}
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 2, InWidgetStyle, bParentEnabled);
}

void SDockingTabStack::RebuildChildren()
{
	Children.Empty();
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		Children.Add(Tab);
	}
}
