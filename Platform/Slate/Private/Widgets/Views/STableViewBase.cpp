#include "Widgets/Views/STableViewBase.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Debugging/WidgetTreeDump.h"

STableViewBase::STableViewBase()
	: ViewChildren(this)
{
}

void STableViewBase::ConstructTableView(const TSharedPtr<SHeaderRow>& InHeaderRow, const TAttribute<float>& InItemHeight,
	const FOnContextMenuOpening& InOnContextMenuOpening, bool bInEnableAnimatedScrolling)
{
	HeaderRow = InHeaderRow;
	ItemHeight = InItemHeight;
	OnContextMenuOpening = InOnContextMenuOpening;
	bEnableAnimatedScrolling = bInEnableAnimatedScrolling;
	SetGeneratedRows(TArray<TSharedRef<SWidget>>());
	RequestListRefresh();
}

FChildren* STableViewBase::GetChildren()
{
	FlushPendingRefresh();
	return &ViewChildren;
}

void STableViewBase::FlushPendingRefresh()
{
	if (bItemsNeedRefresh)
	{
		bItemsNeedRefresh = false;
		ReGenerateItems();
	}
}

void STableViewBase::SetGeneratedRows(const TArray<TSharedRef<SWidget>>& Rows)
{
	ViewChildren.Empty();
	if (HeaderRow.IsValid())
	{
		ViewChildren.Add(HeaderRow.ToSharedRef());
	}
	for (const TSharedRef<SWidget>& Row : Rows)
	{
		ViewChildren.Add(Row);
	}
}

TSharedPtr<SWidget> STableViewBase::SimulateRightClick()
{
	return OnContextMenuOpening.IsBound() ? OnContextMenuOpening.Execute() : TSharedPtr<SWidget>();
}

FReply STableViewBase::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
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
	for (int32 Index = 0; Index < ViewChildren.Num(); ++Index)
	{
		const FVector2D ChildSize = ViewChildren.GetChildAt(Index)->GetDesiredSize();
		Size = FVector2D(FMath::Max(Size.X, ChildSize.X), Size.Y + ChildSize.Y);
	}
	return Size;
}

void STableViewBase::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddNumber(TEXT("ItemHeight"), GetItemHeight());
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
