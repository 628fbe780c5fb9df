/*
 * A tree view on top of the list view: it flattens the tree into LinearizedItems and gives that
 * array to SListView as its items, so rows, selection and scrolling work as in a list. Flattening
 * runs at the next row regeneration after RequestTreeRefresh or an expansion change. Beside each
 * flattened item it keeps the item's depth and whether it has children, which rows read by their
 * index in the list.
 */
#pragma once
#include "Widgets/Views/SListView.h"

// A tree of items: the root items come from TreeItemsSource, the children of an item from
// OnGetChildren, asked each time the tree refreshes. The rows are those of the root items
// and, depth first, of the children of every expanded item. An item met a second time
// (a cycle) is not shown again. Expanding or collapsing an item runs OnExpansionChanged.
template <typename ItemType>
class STreeView : public SListView<ItemType>
{
public:
	typedef typename TSlateDelegates<ItemType>::FOnGetChildren FOnGetChildren;
	typedef typename TSlateDelegates<ItemType>::FOnExpansionChanged FOnExpansionChanged;
	typedef typename SListView<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename SListView<ItemType>::FOnSelectionChanged FOnSelectionChanged;
	typedef typename SListView<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;

	SLATE_BEGIN_ARGS(STreeView<ItemType>)
		: _TreeItemsSource(nullptr)
		, _ItemHeight(16.0f)
		, _SelectionMode(ESelectionMode::Multi)
		, _ClearSelectionOnClick(true)
		{}
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		SLATE_EVENT(FOnGetChildren, OnGetChildren)
		SLATE_ARGUMENT(const TArray<ItemType>*, TreeItemsSource)
		SLATE_ATTRIBUTE(float, ItemHeight)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnExpansionChanged, OnExpansionChanged)
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_ARGUMENT(TSharedPtr<SHeaderRow>, HeaderRow)
		SLATE_ARGUMENT(bool, ClearSelectionOnClick)
	SLATE_END_ARGS()

	STreeView() = default;

	void Construct(const FArguments& InArgs)
	{
		this->OnGenerateRow = InArgs._OnGenerateRow;
		this->OnSelectionChanged = InArgs._OnSelectionChanged;
		this->OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		this->SelectionMode = InArgs._SelectionMode;
		this->ItemsSource = &LinearizedItems;
		OnGetChildren = InArgs._OnGetChildren;
		OnExpansionChanged = InArgs._OnExpansionChanged;
		TreeItemsSource = InArgs._TreeItemsSource;
		this->ConstructTableView(InArgs._HeaderRow, InArgs._ItemHeight, InArgs._OnContextMenuOpening, false);
	}

	// Shows another array of root items; the selection and the rows are dropped.
	void SetTreeItemsSource(const TArray<ItemType>* InItemsSource)
	{
		// Rows are dropped before the pointer changes. The tree refresh is asked for even for the
		// same array, so the children are read again.
		if (TreeItemsSource != InItemsSource)
		{
			this->SelectedItems.Empty();
			this->RebuildList();
			TreeItemsSource = InItemsSource;
		}
		RequestTreeRefresh();
	}
	const TArray<ItemType>* GetRootItems() const { return TreeItemsSource; }

	// Asks for the children to be read again and the rows refreshed.
	void RequestTreeRefresh()
	{
		bTreeItemsAreDirty = true;
		this->RequestListRefresh();
	}

	void SetItemExpansion(const ItemType& InItem, bool InShouldExpandItem) { Private_SetItemExpansion(InItem, InShouldExpandItem); }
	bool IsItemExpanded(const ItemType& InItem) const { return Private_IsItemExpanded(InItem); }
	// Collapses every item, then expands InItem.
	void SetSingleExpandedItem(const ItemType& InItem)
	{
		// With the set emptied, InItem is always added, and OnExpansionChanged runs for it alone,
		// not for the items collapsed.
		ExpandedItems.Empty();
		RequestTreeRefresh();
		Private_SetItemExpansion(InItem, true);
	}
	void ClearExpandedItems()
	{
		// Collapses without running OnExpansionChanged.
		ExpandedItems.Empty();
		RequestTreeRefresh();
	}
	int32 GetExpandedItems(TSet<ItemType>& ExpandedItemsOut) const
	{
		ExpandedItemsOut = ExpandedItems;
		return ExpandedItems.Num();
	}
	// The visible items in row order (stand-in reader; refreshes first when asked to).
	const TArray<ItemType>& GetLinearizedItems()
	{
		this->FlushPendingRefresh();
		return LinearizedItems;
	}

	virtual void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) override
	{
		// OnExpansionChanged runs only when the state flips; any item may be marked, shown or not.
		if (ExpandedItems.Contains(TheItem) == bShouldBeExpanded)
		{
			return;
		}
		if (bShouldBeExpanded)
		{
			ExpandedItems.Add(TheItem);
		}
		else
		{
			ExpandedItems.Remove(TheItem);
		}
		OnExpansionChanged.ExecuteIfBound(TheItem, bShouldBeExpanded);
		RequestTreeRefresh();
	}
	virtual bool Private_IsItemExpanded(const ItemType& TheItem) const override { return ExpandedItems.Contains(TheItem); }
	virtual ETableViewMode::Type Private_GetTableViewMode() const override { return ETableViewMode::Tree; }
	virtual bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const override
	{
		// Indexed by the row's index in the list; an index out of range, as INDEX_NONE is, gives
		// false.
		return ItemHasChildren.IsValidIndex(ItemIndexInList) && ItemHasChildren[ItemIndexInList] != 0;
	}
	virtual int32 Private_GetNestingDepth(int32 ItemIndexInList) const override
	{
		return ItemDepths.IsValidIndex(ItemIndexInList) ? ItemDepths[ItemIndexInList] : 0;
	}

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		STableViewBase::DescribeState(OutFields);
		// The item count is of the root items, not of the rows shown.
		DescribeItemCounts(OutFields, TreeItemsSource ? TreeItemsSource->Num() : 0, this->SelectedItems.Num(), this->GetSelectionMode());
		DescribeExpandedCount(OutFields, ExpandedItems.Num());
	}

protected:
	virtual void ReGenerateItems() override
	{
		if (bTreeItemsAreDirty)
		{
			// Cleared before flattening, so a RequestTreeRefresh made from OnGetChildren stays set
			// for the next refresh.
			bTreeItemsAreDirty = false;
			LinearizeItems();
		}
		SListView<ItemType>::ReGenerateItems();
	}

private:
	struct FPendingItem
	{
		ItemType Item;
		int32 Depth;
	};

	void LinearizeItems()
	{
		LinearizedItems.Empty();
		ItemDepths.Empty();
		ItemHasChildren.Empty();
		if (!TreeItemsSource)
		{
			return;
		}
		TSet<ItemType> Visited;
		TArray<FPendingItem> Pending;
		// Roots are pushed in reverse so the first root pops first.
		for (int32 Index = TreeItemsSource->Num() - 1; Index >= 0; --Index)
		{
			Pending.Add(FPendingItem{ (*TreeItemsSource)[Index], 0 });
		}
		while (!Pending.IsEmpty())
		{
			const FPendingItem Current = Pending.Pop();
			// An item seen before keeps only its first place, whether it is repeated among the
			// roots, a child of two expanded parents or its own descendant.
			if (Visited.Contains(Current.Item))
			{
				continue;
			}
			Visited.Add(Current.Item);
			TArray<ItemType> Children;
			// Every visited item is asked for its children, expanded or not, to know whether it
			// has any; with OnGetChildren unbound no item has children.
			OnGetChildren.ExecuteIfBound(Current.Item, Children);
			LinearizedItems.Add(Current.Item);
			ItemDepths.Add(Current.Depth);
			ItemHasChildren.Add(Children.IsEmpty() ? 0 : 1);
			if (ExpandedItems.Contains(Current.Item))
			{
				// Pushed in reverse so children follow their parent in order: roots A and B, with
				// A expanded over C and D, give A at depth 0, C and D at 1, then B at 0.
				for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
				{
					Pending.Add(FPendingItem{ Children[Index], Current.Depth + 1 });
				}
			}
		}
	}

	const TArray<ItemType>* TreeItemsSource = nullptr;
	FOnGetChildren OnGetChildren;
	FOnExpansionChanged OnExpansionChanged;
	TSet<ItemType> ExpandedItems;
	TArray<ItemType> LinearizedItems;
	TArray<int32> ItemDepths;
	// Holds 0 or 1 per flattened item; this array and ItemDepths always match LinearizedItems in
	// length.
	TArray<uint8> ItemHasChildren;
	// Starts true so the first regeneration flattens the tree.
	bool bTreeItemsAreDirty = true;
};
