/*
 * Geometry helpers, and the arrangement of a single child in a slot. AlignChild splits a slot's
 * length along one axis into leading padding, the child's offset and its size; ArrangeSingleChild
 * applies it to both axes and adds the scaled child.
 */
#include "Layout/LayoutUtils.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/SWidget.h"
#include "Rendering/DrawElements.h"

FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale) const
{
	return FArrangedWidget(ChildWidget, MakeChild(ChildOffset, InLocalSize, ChildScale));
}

FPaintGeometry FGeometry::ToPaintGeometry() const
{
	return FPaintGeometry(GetAbsolutePosition(), GetAbsoluteSize(), GetAccumulatedLayoutScale());
}

FPaintGeometry FGeometry::ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize) const
{
	const float Scale = GetAccumulatedLayoutScale();
	return FPaintGeometry(LocalToAbsolute(LocalOffset), LocalSize * (double)Scale, Scale);
}

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidgetGeometry)
{
	AddWidget(InWidgetGeometry.Widget->GetVisibility(), InWidgetGeometry);
}

AlignmentArrangeResult AlignChild(EOrientation Orientation, float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment)
{
	const bool bHorizontal = Orientation == Orient_Horizontal;
	const float MarginPre = bHorizontal ? SlotPadding.Left : SlotPadding.Top;
	const float MarginPost = bHorizontal ? SlotPadding.Right : SlotPadding.Bottom;
	// Space left inside the padding, floored at zero: 100 allotted with 10 and 20 padding gives
	// 70, and padding wider than the slot gives 0 rather than a negative size.
	const float Inner = FMath::Max(AllottedSize - MarginPre - MarginPost, 0.0f);
	if (Alignment == HAlign_Fill)
	{
		return AlignmentArrangeResult(MarginPre, Inner);
	}
	// The child never exceeds the inner space: with 30 desired in 70 inner, centred gives offset
	// 10 + (70 - 30) / 2 = 30.
	const float ChildSize = FMath::Max(FMath::Min(ChildDesiredSize, Inner), 0.0f);
	switch (Alignment)
	{
	case HAlign_Center: return AlignmentArrangeResult(MarginPre + (Inner - ChildSize) / 2.0f, ChildSize);
	case HAlign_Right: return AlignmentArrangeResult(MarginPre + Inner - ChildSize, ChildSize);
	// Any other alignment value puts the child right after the leading padding.
	default: return AlignmentArrangeResult(MarginPre, ChildSize);
	}
}

void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const FBasicLayoutWidgetSlot& ChildSlot, float ContentScale)
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	const EVisibility ChildVisibility = Child->GetVisibility();
	if (!ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	// Desired size is scaled into allotted units for alignment, and the arranged size is divided
	// back by ContentScale, because MakeChild takes the child's local size and applies the scale
	// itself.
	const FVector2D Desired = Child->GetDesiredSize() * (double)ContentScale;
	const FMargin Padding = ChildSlot.GetPadding();
	const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, (float)Allotted.X, (float)Desired.X, Padding, ChildSlot.GetHorizontalAlignment());
	const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, (float)Allotted.Y, (float)Desired.Y, Padding, ChildSlot.GetVerticalAlignment());
	ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Child, FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size) / (double)ContentScale, ContentScale));
}
