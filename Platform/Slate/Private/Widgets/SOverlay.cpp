/*
 * Stacks children over the same area. The children list is kept sorted by ascending ZOrder, so
 * later slots are arranged after earlier ones. InsertSlot is the only path for insertion shown
 * here and keeps that order. Removal works by ZOrder or by widget, and the desired size is the
 * largest padded child in each dimension.
 */
#include "Widgets/SOverlay.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

void SOverlay::FOverlaySlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddInt(TEXT("ZOrder"), ZOrder);
	FBasicLayoutWidgetSlot::DescribeSlot(OutFields);
}

SOverlay::SOverlay()
	: Children(this)
{
}

void SOverlay::Construct(const FArguments& InArgs)
{
	for (const FOverlaySlot::FSlotArguments& Arguments : InArgs._Slots)
	{
		// Slots from the arguments go through InsertSlot, so their declared order is re-sorted by
		// ZOrder.
		InsertSlot(Arguments.GetSlotRef(), Arguments.GetSlot()->GetZOrder());
	}
}

SOverlay::FScopedWidgetSlotArguments SOverlay::AddSlot(int32 ZOrder)
{
	return FScopedWidgetSlotArguments(MakeShared<FOverlaySlot>(), *this, ZOrder);
}

void SOverlay::InsertSlot(const TSharedRef<FOverlaySlot>& InSlot, int32 ZOrder)
{
	if (ZOrder == INDEX_NONE)
	{
		// INDEX_NONE means one above the last slot's ZOrder, which is the highest since the list
		// is sorted, or 0 for an empty overlay.
		ZOrder = Children.Num() > 0 ? Children[Children.Num() - 1].GetZOrder() + 1 : 0;
	}
	InSlot->SetZOrder(ZOrder);
	int32 InsertAt = Children.Num();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// The new slot goes before the first strictly higher ZOrder, so among equal ZOrders it
		// lands after the existing ones. For example, orders 0, 2, 2, 5 with a new 2 insert at
		// index 3.
		if (Children[Index].GetZOrder() > ZOrder)
		{
			InsertAt = Index;
			break;
		}
	}
	Children.InsertSlot(InSlot, InsertAt);
}

bool SOverlay::RemoveSlot(int32 ZOrder)
{
	if (ZOrder == INDEX_NONE)
	{
		if (Children.Num() == 0)
		{
			return false;
		}
		// INDEX_NONE removes the last slot, which has the highest ZOrder.
		Children.RemoveAt(Children.Num() - 1);
		return true;
	}
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// Only the first slot with a matching ZOrder is removed.
		if (Children[Index].GetZOrder() == ZOrder)
		{
			Children.RemoveAt(Index);
			return true;
		}
	}
	return false;
}

bool SOverlay::RemoveSlot(TSharedRef<SWidget> Widget)
{
	const int32 Index = Children.FindWidget(*Widget);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Children.RemoveAt(Index);
	return true;
}

FVector2D SOverlay::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FOverlaySlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		// Each dimension takes the largest padded child, so the overlay fits every visible child
		// on its own.
		Size = FVector2D(FMath::Max(Size.X, ChildSize.X), FMath::Max(Size.Y, ChildSize.Y));
	}
	return Size;
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		ArrangeSingleChild(AllottedGeometry, ArrangedChildren, Children[Index]);
	}
}
