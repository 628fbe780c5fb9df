/*
 * Row widgets for list and tree views, and the shared helpers for a row's indent and painting. A
 * row holds no item: it keeps a weak pointer to its view and the index the view gives it. Every
 * query (selected, expanded, depth, children, clicks) asks the view, which maps a row to its item
 * only while the row is among the last rows generated. SMultiColumnTableRow fills the row with one
 * cell per header column and rebuilds the cells when the column ids change.
 */
#pragma once
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Layout/LayoutUtils.h"
#include "Layout/ArrangedChildren.h"

// The dump fields of a row: whether its item is selected or expanded, and its tree depth.
SLATE_API void DescribeRowState(FWidgetDumpFields& OutFields, bool bSelected, bool bExpanded, int32 IndentLevel);

// The look of a row, shared by its item types: a tree row starts its content after an indent
// for its depth and the expander arrow; a selected row is drawn on the selection colour; a tree
// row whose item has children shows the arrow, pointing down while the item is expanded.
SLATE_API double GetTableRowIndent(bool bInTree, int32 IndentLevel);
SLATE_API void PaintTableRowDecorations(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FWidgetStyle& InWidgetStyle, bool bEnabled, bool bSelected, bool bInTree, int32 IndentLevel, bool bHasChildren, bool bExpanded);

// The row widget of one item of a list or tree view: its content with padding. A left
// click selects the item in its view, a double click runs the view's double-click event.
template <typename ItemType>
class STableRow : public SBorder, public ITableRow
{
public:
	SLATE_BEGIN_ARGS(STableRow<ItemType>)
		: _Padding(FMargin(0.0f))
		, _ShowSelection(true)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ARGUMENT(bool, ShowSelection)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		ConstructInternal(InArgs, InOwnerTableView);
		ConstructChildren(InArgs._Padding, InArgs._Content.Widget);
	}

	virtual TSharedRef<SWidget> AsWidget() override { return AsShared(); }
	virtual void SetIndexInList(int32 InIndexInList) override { IndexInList = InIndexInList; }
	virtual int32 GetIndexInList() override { return IndexInList; }
	virtual bool IsItemSelected() const override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		// The view finds only rows from its last regeneration, so a row dropped from view is never
		// selected.
		const ItemType* MyItem = Owner.IsValid() ? Owner->Private_ItemFromWidget(this) : nullptr;
		return MyItem && Owner->Private_IsItemSelected(*MyItem);
	}
	virtual bool IsItemExpanded() const override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		const ItemType* MyItem = Owner.IsValid() ? Owner->Private_ItemFromWidget(this) : nullptr;
		return MyItem && Owner->Private_IsItemExpanded(*MyItem);
	}
	virtual void ToggleExpansion() override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		const ItemType* MyItem = Owner.IsValid() ? Owner->Private_ItemFromWidget(this) : nullptr;
		// Only an item with children toggles; in a list view no item has children.
		if (MyItem && Owner->Private_DoesItemHaveChildren(IndexInList))
		{
			Owner->Private_SetItemExpansion(*MyItem, !Owner->Private_IsItemExpanded(*MyItem));
		}
	}
	virtual int32 GetIndentLevel() const override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		return Owner.IsValid() ? Owner->Private_GetNestingDepth(IndexInList) : 0;
	}
	virtual int32 DoesItemHaveChildren() const override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		return Owner.IsValid() && Owner->Private_DoesItemHaveChildren(IndexInList) ? 1 : 0;
	}
	virtual TSharedPtr<SWidget> GetContent() override { return GetContentWidget(); }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		const ItemType* MyItem = Owner.IsValid() ? Owner->Private_ItemFromWidget(this) : nullptr;
		// Other buttons, and rows without a view or an item, go to the parent.
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !MyItem)
		{
			return FReply::Unhandled();
		}
		// This bypasses SetSelection, so the None check is made here, and a click in None mode is
		// still handled. Clearing and then adding leaves exactly the clicked item selected, and
		// OnSelectionChanged runs once, with that item and OnMouseClick.
		if (Owner->Private_GetSelectionMode() != ESelectionMode::None)
		{
			const ItemType ClickedItem = *MyItem;
			Owner->Private_ClearSelection();
			Owner->Private_SetItemSelection(ClickedItem, true, true);
			Owner->Private_SignalSelectionChanged(ESelectInfo::OnMouseClick);
		}
		return FReply::Handled();
	}
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		const ItemType* MyItem = Owner.IsValid() ? Owner->Private_ItemFromWidget(this) : nullptr;
		// Unhandled when the view has no double-click event bound, so the parent can take it.
		if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton && MyItem && Owner->Private_OnItemDoubleClicked(*MyItem))
		{
			return FReply::Handled();
		}
		return FReply::Unhandled();
	}

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		SCompoundWidget::DescribeState(OutFields);
		DescribeRowState(OutFields, IsItemSelected(), IsItemExpanded(), GetIndentLevel());
	}

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		// The indent widens the desired size, so content sized to fit still has room after it.
		return SBorder::ComputeDesiredSize(LayoutScaleMultiplier) + FVector2D(GetRowIndent(), 0.0);
	}
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
	{
		const double Indent = GetRowIndent();
		const FVector2D Allotted = AllottedGeometry.GetLocalSize();
		// The child starts at the indent and gets the rest of the width, never less than 0: an
		// indent of 32 in a width of 20 gives width 0 at x 32.
		ArrangeSingleChild(AllottedGeometry.MakeChild(FVector2D(Indent, 0.0), FVector2D(FMath::Max(Allotted.X - Indent, 0.0), Allotted.Y)), ArrangedChildren, ChildSlot);
	}
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		// Decorations go on LayerId and the content on the layer above, so the content is drawn
		// over them. With ShowSelection false the highlight is left off while the item stays
		// selected.
		PaintTableRowDecorations(AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, ShouldBeEnabled(bParentEnabled), bShowSelection && IsItemSelected(),
			IsInTree(), GetIndentLevel(), DoesItemHaveChildren() != 0, IsItemExpanded());
		// The row's own look replaces the border's brush.
		return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
	}

	bool IsInTree() const
	{
		TSharedPtr<ITypedTableView<ItemType>> Owner = OwnerTablePtr.Pin();
		return Owner.IsValid() && Owner->Private_GetTableViewMode() == ETableViewMode::Tree;
	}
	double GetRowIndent() const { return GetTableRowIndent(IsInTree(), GetIndentLevel()); }

	void ConstructInternal(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		// The cast is static, so the owner must be an SListView<ItemType> or a subclass such as
		// STreeView. The owner is held weakly: once the view is gone, the row reports no item,
		// depth 0 and no children.
		OwnerTablePtr = TSharedPtr<ITypedTableView<ItemType>>(StaticCastSharedRef<SListView<ItemType>>(InOwnerTableView));
		bShowSelection = InArgs._ShowSelection;
	}
	void ConstructChildren(const TAttribute<FMargin>& InPadding, const TSharedRef<SWidget>& InContent)
	{
		SBorder::Construct(SBorder::FArguments().Padding(InPadding)[InContent]);
	}
	TSharedPtr<SWidget> GetContentWidget() const
	{
		const TSharedRef<SWidget>& Content = SBorder::GetContent();
		// Content built without a slot is the null widget; it comes back as null.
		return Content == SNullWidget::NullWidget ? TSharedPtr<SWidget>() : TSharedPtr<SWidget>(Content);
	}

	TWeakPtr<ITypedTableView<ItemType>> OwnerTablePtr;
	// The view sets this at each regeneration. Until then it is INDEX_NONE, which the tree's range
	// checks read as depth 0 and no children.
	int32 IndexInList = INDEX_NONE;
	bool bShowSelection = true;
};

// A row that shows one cell per column of its view's header row. Subclasses make the cell
// of a column in GenerateWidgetForColumn; the cells are made again when the columns change.
template <typename ItemType>
class SMultiColumnTableRow : public STableRow<ItemType>
{
public:
	typedef typename STableRow<ItemType>::FArguments FTableRowArgs;

	void Construct(const FTableRowArgs& InArgs, const TSharedRef<STableViewBase>& OwnerTableView)
	{
		this->ConstructInternal(InArgs, OwnerTableView);
		OwnerTable = OwnerTableView;
		this->ConstructChildren(InArgs._Padding, SAssignNew(Box, SHorizontalBox));
		GenerateColumns();
	}

	virtual TSharedRef<SWidget> GenerateWidgetForColumn(const FName& InColumnName) = 0;

	virtual FChildren* GetChildren() override
	{
		// The ordered id lists are compared on every child query: adding, removing or reordering
		// columns rebuilds all cells, while a width or alignment change alone does not.
		if (CurrentColumnIds() != GeneratedColumnIds)
		{
			GenerateColumns();
		}
		return STableRow<ItemType>::GetChildren();
	}

protected:
	TArray<FName> CurrentColumnIds() const
	{
		TArray<FName> Ids;
		TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
		// No owner or no header row gives no ids, and so no cells.
		if (Owner.IsValid() && Owner->GetHeaderRow().IsValid())
		{
			for (const SHeaderRow::FColumn& Column : Owner->GetHeaderRow()->GetColumns())
			{
				Ids.Add(Column.ColumnId);
			}
		}
		return Ids;
	}

	void GenerateColumns()
	{
		Box->ClearChildren();
		GeneratedColumnIds = CurrentColumnIds();
		TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
		for (const FName& ColumnId : GeneratedColumnIds)
		{
			// Ids exist only when the owner and header were valid above, so both are valid here. A
			// duplicated id takes the first matching column's width and alignment for each of its
			// cells.
			const SHeaderRow::FColumn* Column = Owner->GetHeaderRow()->GetColumns().FindByPredicate(
				[&ColumnId](const SHeaderRow::FColumn& Candidate) { return Candidate.ColumnId == ColumnId; });
			// A fixed width is a fill share like any other: columns of fill 1 and fixed 100 split
			// the row 1 to 100.
			Box->AddSlot()
				.FillWidth(Column->GetWidth())
				.HAlign(Column->CellHAlignment)
				.VAlign(Column->CellVAlignment)
				[
					GenerateWidgetForColumn(ColumnId)
				];
		}
	}

	TWeakPtr<STableViewBase> OwnerTable;
	TSharedPtr<SHorizontalBox> Box;
	TArray<FName> GeneratedColumnIds;
};
