#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"

class SHeaderRow;

// What the list, tree and tile views share: the header row, the item height, scrolling,
// the context menu and the row widgets. Rows are made only for the items in view, so that a
// view of any number of items costs what its height costs: a refresh generates rows from the
// item at the scroll offset (counted in items) on, each as high as it asks, until they fill the
// height below the header (reusing the rows of items that already have one). That height is
// the one the view was last painted with, at least MinRowsHeight, the height of a large
// screen (a view sized to its content then still asks for the rows it shows), and at most
// MaxRowsHeight, so that no window size makes rows for every item. The rows are the
// view's children after its header row. A refresh that was asked for happens the next time the
// rows are looked at (children, row lookups, the tree dump, a layout pass), and a paint at a
// greater height refreshes the rows at once. The header row sits at the top; the rows follow
// one under the other, the first moved up by the fraction of the scroll offset, clipped to the view.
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
	void SetScrollOffset(const float InScrollOffset);
	void ScrollToTop() { SetScrollOffset(0.0f); }
	bool HasCustomContextMenu() const { return OnContextMenuOpening.IsBound(); }

	// Stand-in driver: the user right-clicks the view; returns the context menu it opens
	// (null when the view has none).
	TSharedPtr<SWidget> SimulateRightClick();

	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	// Generates the rows for the height the view is painted with, when it has changed or a refresh is due.
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	STableViewBase();

	void ConstructTableView(const TSharedPtr<SHeaderRow>& InHeaderRow, const TAttribute<float>& InItemHeight,
		const FOnContextMenuOpening& InOnContextMenuOpening, bool bInEnableAnimatedScrolling);
	// Follows the rows generated from the first item in view on and tells when they reach the
	// bottom of the view. Each row counts as at least a pixel high, so that no view makes more
	// rows than it has pixels.
	class FViewFill
	{
	public:
		explicit FViewFill(const STableViewBase& InView) : View(InView) {}
		void AddRow(double Height)
		{
			const double CountedHeight = FMath::Max(Height, 1.0);
			// The part of the first row above the scroll offset is out of view.
			Bottom += bHasRows ? CountedHeight : CountedHeight * (1.0 - (View.ScrollOffset - View.FirstItemInView()));
			bHasRows = true;
		}
		bool IsFilled() const { return bHasRows && Bottom >= View.RowsHeight; }

	private:
		const STableViewBase& View;
		double Bottom = 0.0;
		bool bHasRows = false;
	};

	// Generates the rows of the items in view; the typed view implements it with
	// FirstItemInView, FViewFill and SetGeneratedRows.
	virtual void ReGenerateItems() = 0;
	void SetGeneratedRows(const TArray<TSharedRef<SWidget>>& Rows);
	// The index of the item at the scroll offset.
	int32 FirstItemInView() const { return FMath::FloorToInt(ScrollOffset); }
	// Runs a pending refresh.
	void FlushPendingRefresh();
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	TSharedPtr<SHeaderRow> HeaderRow;

private:
	TAttribute<float> ItemHeight;
	FOnContextMenuOpening OnContextMenuOpening;
	bool bEnableAnimatedScrolling = false;
	bool bItemsNeedRefresh = true;
	float ScrollOffset = 0.0f;
	// The least height that the rows fill: the height of a large screen.
	static constexpr double MinRowsHeight = 2160.0;
	// The most: the tallest picture a window makes; a view painted taller shows no more rows.
	static constexpr double MaxRowsHeight = 16384.0;
	// The height below the header that the rows fill.
	double RowsHeight = MinRowsHeight;
	TSlotlessChildren<SWidget> ViewChildren;
};
