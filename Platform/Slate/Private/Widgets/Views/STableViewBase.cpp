/*
 * Base for list and tree views. ViewChildren holds the optional header row first, then the
 * generated rows. Changes to the scroll offset or to the height available for rows request a
 * refresh; a pending bItemsNeedRefresh is acted on by FlushPendingRefresh, called from GetChildren
 * and Tick, which regenerates the rows before they are used. Arrange stacks the header and then
 * the rows, shifting the first row up by the part of the scroll offset past the first item in
 * view.
 */
#include "Widgets/Views/STableViewBase.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Rendering/DrawElements.h"

// ViewChildren takes this widget as its owner.
STableViewBase::STableViewBase()
	: ViewChildren(this)
{
	// Rows scrolled past its edges are drawn and reached only inside it.
	SetClipping(EWidgetClipping::ClipToBounds);
}

void STableViewBase::ConstructTableView(const TSharedPtr<SHeaderRow>& InHeaderRow, const TAttribute<float>& InItemHeight,
	const FOnContextMenuOpening& InOnContextMenuOpening, bool bInEnableAnimatedScrolling)
{
	HeaderRow = InHeaderRow;
	ItemHeight = InItemHeight;
	OnContextMenuOpening = InOnContextMenuOpening;
	bEnableAnimatedScrolling = bInEnableAnimatedScrolling;
	// Drops rows from any earlier setup; a header row given here becomes child 0 at once.
	SetGeneratedRows(TArray<TSharedRef<SWidget>>());
	RequestListRefresh();
}

FChildren* STableViewBase::GetChildren()
{
	// Any pending regeneration runs before the children are handed out, so callers get the rows of
	// the latest refresh.
	FlushPendingRefresh();
	return &ViewChildren;
}

void STableViewBase::FlushPendingRefresh()
{
	if (bItemsNeedRefresh)
	{
		// The flag is cleared before regenerating, so a refresh requested during ReGenerateItems
		// stays pending for the next flush.
		bItemsNeedRefresh = false;
		ReGenerateItems();
	}
}

void STableViewBase::SetGeneratedRows(const TArray<TSharedRef<SWidget>>& Rows)
{
	ViewChildren.Empty();
	if (HeaderRow.IsValid())
	{
		// The header is always child 0, which OnArrangeChildren relies on.
		ViewChildren.Add(HeaderRow.ToSharedRef());
	}
	for (const TSharedRef<SWidget>& Row : Rows)
	{
		ViewChildren.Add(Row);
	}
}

void STableViewBase::SetScrollOffset(const float InScrollOffset)
{
	// Negative offsets clamp to 0, so -3 becomes 0; an unchanged offset requests no refresh.
	const float NewOffset = FMath::Max(0.0f, InScrollOffset);
	if (NewOffset != ScrollOffset)
	{
		ScrollOffset = NewOffset;
		RequestListRefresh();
	}
}

void STableViewBase::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	const double HeaderHeight = HeaderRow.IsValid() ? HeaderRow->GetDesiredSize().Y : 0.0;
	// The height for rows is the allotted height less the header's, clamped to MinRowsHeight and
	// MaxRowsHeight; only a change requests a refresh.
	const double PaintedRowsHeight = FMath::Clamp(AllottedGeometry.GetLocalSize().Y - HeaderHeight, MinRowsHeight, MaxRowsHeight);
	if (PaintedRowsHeight != RowsHeight)
	{
		RowsHeight = PaintedRowsHeight;
		RequestListRefresh();
	}
	if (bItemsNeedRefresh)
	{
		FlushPendingRefresh();
		// The layout pass measured the rows before this paint: the new ones are measured now.
		SlatePrepass(AllottedGeometry.GetAccumulatedLayoutScale());
	}
}

TSharedPtr<SWidget> STableViewBase::SimulateRightClick()
{
	// Returns the menu widget from the delegate, or null when none is bound.
	return OnContextMenuOpening.IsBound() ? OnContextMenuOpening.Execute() : TSharedPtr<SWidget>();
}

FReply STableViewBase::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// A right button release with a bound delegate opens the context menu and is handled; the
	// returned widget is not used here.
	if (MouseEvent.GetEffectingButton() == EKeys::RightMouseButton && OnContextMenuOpening.IsBound())
	{
		SimulateRightClick();
		return FReply::Handled();
	}
	return SCompoundWidget::OnMouseButtonUp(MyGeometry, MouseEvent);
}

FVector2D STableViewBase::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	// Children stack vertically: the widest child sets the width, and the heights add up.
	for (int32 Index = 0; Index < ViewChildren.Num(); ++Index)
	{
		const FVector2D ChildSize = ViewChildren.GetChildAt(Index)->GetDesiredSize();
		Size = FVector2D(FMath::Max(Size.X, ChildSize.X), Size.Y + ChildSize.Y);
	}
	return Size;
}

void STableViewBase::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const double Width = AllottedGeometry.GetLocalSize().X;
	int32 FirstRow = 0;
	double Top = 0.0;
	// The header takes the full width at its desired height at the top.
	if (HeaderRow.IsValid() && ViewChildren.Num() > 0)
	{
		const double HeaderHeight = HeaderRow->GetDesiredSize().Y;
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(ViewChildren[0], FVector2D::ZeroVector, FVector2D(Width, HeaderHeight)));
		FirstRow = 1;
		Top = HeaderHeight;
	}
	// The part of the first row above the scroll offset is out of view.
	if (FirstRow < ViewChildren.Num())
	{
		// If FirstItemInView gives 3 and the offset is 3.25, a first row 20 tall moves up by 5.
		Top -= ViewChildren[FirstRow]->GetDesiredSize().Y * (ScrollOffset - FirstItemInView());
	}
	for (int32 Index = FirstRow; Index < ViewChildren.Num(); ++Index)
	{
		const double Height = ViewChildren[Index]->GetDesiredSize().Y;
		// Every row is placed at full width and desired height; rows past the ends are hidden by
		// the clipping set in the constructor.
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(ViewChildren[Index], FVector2D(0.0, Top), FVector2D(Width, Height)));
		Top += Height;
	}
}

void STableViewBase::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddNumber(TEXT("ItemHeight"), GetItemHeight());
	// Flags and the scroll offset are dumped only when they differ from their defaults.
	if (bEnableAnimatedScrolling)
	{
		OutFields.AddFlag(TEXT("AnimatedScrolling"));
	}
	if (ScrollOffset != 0.0f)
	{
		OutFields.AddNumber(TEXT("ScrollOffset"), ScrollOffset);
	}
	if (OnContextMenuOpening.IsBound())
	{
		OutFields.AddFlag(TEXT("ContextMenu"));
	}
}
