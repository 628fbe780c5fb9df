#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"

class SHeaderRow;

// What the list, tree and tile views share: the header row, the item height, scrolling,
// the context menu and the row widgets. Headless, every item is in view: a refresh generates
// a row for each item (reusing the rows of items that already have one) and the rows are the
// view's children after its header row. A refresh that was asked for happens the next time
// the rows are looked at (children, row lookups, the tree dump, a layout pass). The header row
// sits at the top; the rows follow one under the other, each as high as it asks, moved up by
// the scroll offset (counted in items) and clipped to the view.
class SLATE_API STableViewBase : public SCompoundWidget
{
public:
	virtual FChildren* GetChildren() override;

	// Asks for the rows to be brought up to date with the items.
	virtual void RequestListRefresh() { bItemsNeedRefresh = true; }
	bool IsPendingRefresh() const { return bItemsNeedRefresh; }

	const TSharedPtr<SHeaderRow>& GetHeaderRow() const { return HeaderRow; }
	float GetItemHeight() const { return ItemHeight.Get(16.0f); }
	bool IsAnimatedScrollingEnabled() const { return bEnableAnimatedScrolling; }

	float GetScrollOffset() const { return ScrollOffset; }
	void SetScrollOffset(const float InScrollOffset) { ScrollOffset = FMath::Max(0.0f, InScrollOffset); }
	void ScrollToTop() { SetScrollOffset(0.0f); }
	bool HasCustomContextMenu() const { return OnContextMenuOpening.IsBound(); }

	// Stand-in driver: the user right-clicks the view; returns the context menu it opens
	// (null when the view has none).
	TSharedPtr<SWidget> SimulateRightClick();

	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	STableViewBase();

	void ConstructTableView(const TSharedPtr<SHeaderRow>& InHeaderRow, const TAttribute<float>& InItemHeight,
		const FOnContextMenuOpening& InOnContextMenuOpening, bool bInEnableAnimatedScrolling);
	// Generates the rows of the current items; the typed view implements it with SetGeneratedRows.
	virtual void ReGenerateItems() = 0;
	void SetGeneratedRows(const TArray<TSharedRef<SWidget>>& Rows);
	// Runs a pending refresh.
	void FlushPendingRefresh();
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	TSharedPtr<SHeaderRow> HeaderRow;

private:
	TAttribute<float> ItemHeight;
	FOnContextMenuOpening OnContextMenuOpening;
	bool bEnableAnimatedScrolling = false;
	bool bItemsNeedRefresh = true;
	float ScrollOffset = 0.0f;
	TSlotlessChildren<SWidget> ViewChildren;
};
