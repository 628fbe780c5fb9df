/*
 * Stacks children along one axis and shifts them back by ScrollOffset, clipping to its bounds.
 * When the content is longer than the view, a thin scroll bar is painted over the far edge.
 * OnArrangeChildren records the view length in ViewportSize, which GetScrollOffsetOfEnd and
 * GetViewFraction then read, so their answers reflect the most recent arrange. Content length is
 * the sum of the children's desired sizes plus padding along the axis, and the thumb's position
 * and length are fractions of that length scaled to the view.
 */
#include "Widgets/Layout/SScrollBox.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

const float SScrollBox::ScrollBarThickness = 8.0f;

namespace
{
	const FLinearColor TrackColor(FColor(26, 26, 26));
	const FLinearColor ThumbColor(FColor(96, 96, 96));
}

SScrollBox::SScrollBox()
	: Children(this)
{
	// Content scrolled past its edges is drawn and reached only inside it.
	SetClipping(EWidgetClipping::ClipToBounds);
}

void SScrollBox::Construct(const FArguments& InArgs)
{
	Orientation = InArgs._Orientation;
	OnUserScrolled = InArgs._OnUserScrolled;
	ScrollBarVisibility = InArgs._ScrollBarVisibility;
	Children.AddSlots(InArgs._Slots);
}

int32 SScrollBox::RemoveSlot(const TSharedRef<SWidget>& WidgetToRemove)
{
	const int32 Index = Children.FindWidget(*WidgetToRemove);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

float SScrollBox::GetContentSize() const
{
	double Length = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		Length += Orientation == Orient_Vertical ? ChildSize.Y : ChildSize.X;
	}
	return (float)Length;
}

float SScrollBox::GetScrollOffsetOfEnd() const
{
	// The result is zero when everything fits, so the end offset is never negative.
	return FMath::Max(GetContentSize() - ViewportSize, 0.0f);
}

float SScrollBox::GetViewFraction() const
{
	const float ContentSize = GetContentSize();
	// Empty content reads as fully visible, giving a thumb as long as the track.
	return ContentSize > 0.0f ? FMath::Clamp(ViewportSize / ContentSize, 0.0f, 1.0f) : 1.0f;
}

float SScrollBox::GetViewOffsetFraction() const
{
	const float ContentSize = GetContentSize();
	return ContentSize > 0.0f ? ScrollOffset / ContentSize : 0.0f;
}

void SScrollBox::SimulateUserScroll(float NewScrollOffset)
{
	SetScrollOffset(NewScrollOffset);
	// Reports the stored offset after SetScrollOffset rather than the raw argument.
	OnUserScrolled.ExecuteIfBound(ScrollOffset);
}

FVector2D SScrollBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		if (Orientation == Orient_Vertical)
		{
			// A vertical box is as wide as its widest child and as tall as all children together;
			// a horizontal box is the reverse.
			Size = FVector2D(FMath::Max(Size.X, ChildSize.X), Size.Y + ChildSize.Y);
		}
		else
		{
			Size = FVector2D(Size.X + ChildSize.X, FMath::Max(Size.Y, ChildSize.Y));
		}
	}
	return Size;
}

bool SScrollBox::IsScrollBarShown(float ViewLength) const
{
	// The bar is shown only when scroll bar visibility allows it and the content is strictly
	// longer than the view.
	return ScrollBarVisibility.IsVisible() && GetContentSize() > ViewLength;
}

void SScrollBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const bool bVertical = Orientation == Orient_Vertical;
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const float ViewLength = (float)(bVertical ? Allotted.Y : Allotted.X);
	ViewportSize = ViewLength;
	// The cross length loses the bar thickness while the bar is shown, so children are aligned
	// beside it rather than under it.
	const double CrossLength = FMath::Max((bVertical ? Allotted.X : Allotted.Y) - (IsScrollBarShown(ViewLength) ? ScrollBarThickness : 0.0f), 0.0);
	// Starting at minus the offset puts children scrolled past the start at negative positions,
	// where clipping hides them.
	double Position = -ScrollOffset;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		if (Child->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D Desired = Child->GetDesiredSize();
		const FMargin Padding = Slot.GetPadding();
		if (bVertical)
		{
			const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, (float)CrossLength, (float)Desired.X, Padding, Slot.GetHorizontalAlignment());
			// Along the axis each child gets exactly its desired size, with padding before and
			// after; only the cross axis is aligned.
			ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, FVector2D(X.Offset, Position + Padding.Top), FVector2D(X.Size, Desired.Y)));
			Position += Desired.Y + Padding.Top + Padding.Bottom;
		}
		else
		{
			const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, (float)CrossLength, (float)Desired.Y, Padding, Slot.GetVerticalAlignment());
			ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, FVector2D(Position + Padding.Left, Y.Offset), FVector2D(Desired.X, Y.Size)));
			Position += Desired.X + Padding.Left + Padding.Right;
		}
	}
}

int32 SScrollBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Children are painted first so the bar, on the layers above, covers them.
	const int32 MaxLayer = SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);

	const bool bVertical = Orientation == Orient_Vertical;
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const float ViewLength = (float)(bVertical ? Allotted.Y : Allotted.X);
	if (!IsScrollBarShown(ViewLength))
	{
		return MaxLayer;
	}
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D TrackOffset = bVertical ? FVector2D(Allotted.X - ScrollBarThickness, 0.0) : FVector2D(0.0, Allotted.Y - ScrollBarThickness);
	const FVector2D TrackSize = bVertical ? FVector2D(ScrollBarThickness, Allotted.Y) : FVector2D(Allotted.X, ScrollBarThickness);
	WidgetPaint::FillRect(OutDrawElements, MaxLayer + 1, AllottedGeometry, TrackOffset, TrackSize, TrackColor * Tint, bEnabled);
	const double ThumbStart = FMath::Clamp((double)GetViewOffsetFraction(), 0.0, 1.0) * ViewLength;
	// An offset of 150 in 400 of content with a 100 view puts the thumb at 37.5 with length 25;
	// the length is cut so the thumb never runs past the end of the track.
	const double ThumbLength = FMath::Min((double)GetViewFraction() * ViewLength, ViewLength - ThumbStart);
	// The thumb is inset one unit on each side across the track.
	const FVector2D ThumbOffset = TrackOffset + (bVertical ? FVector2D(1.0, ThumbStart) : FVector2D(ThumbStart, 1.0));
	const FVector2D ThumbSize = bVertical ? FVector2D(ScrollBarThickness - 2.0, ThumbLength) : FVector2D(ThumbLength, ScrollBarThickness - 2.0);
	WidgetPaint::FillRect(OutDrawElements, MaxLayer + 2, AllottedGeometry, ThumbOffset, ThumbSize, ThumbColor * Tint, bEnabled);
	return MaxLayer + 2;
}

void SScrollBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	if (Orientation != Orient_Vertical)
	{
		OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	}
	if (ScrollOffset != 0.0f)
	{
		OutFields.AddNumber(TEXT("ScrollOffset"), ScrollOffset);
	}
}
