#pragma once
#include "Widgets/Views/STableViewBase.h"
#include "Widgets/Views/ITableRow.h"
#include "Framework/Views/ITypedTableView.h"

// The dump fields of an item view: the number of items and of selected items, and the
// selection mode when it is not Multi.
SLATE_API void DescribeItemCounts(FWidgetDumpFields& OutFields, int32 NumItems, int32 NumSelected, ESelectionMode::Type SelectionMode);
// The number of expanded items of a tree, when any.
SLATE_API void DescribeExpandedCount(FWidgetDumpFields& OutFields, int32 NumExpanded);

// A list of items, one row widget per item in view, made by OnGenerateRow. The view does not
// own its items: it reads the array it was given (ListItemsSource) whenever it refreshes, and
// the selection holds items whether they are in view or not.
// Items are told apart by identity (shared pointers by the object they point to).
//
// Selection: SetSelection, SetItemSelection and ClearSelection change it from code and tell
// OnSelectionChanged, with the first selected item (or null when none) and how it changed;
// a selection mode of None ignores them all. A left click on a row selects its item
// (OnMouseClick); a double click runs OnMouseButtonDoubleClick.
template <typename ItemType>
class SListView : public STableViewBase, public ITypedTableView<ItemType>
{
public:
	typedef ItemType NullableItemType;
	typedef typename TSlateDelegates<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename TSlateDelegates<NullableItemType>::FOnSelectionChanged FOnSelectionChanged;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;

	SLATE_BEGIN_ARGS(SListView<ItemType>)
		: _ListItemsSource(nullptr)
		, _ItemHeight(16.0f)
		, _SelectionMode(ESelectionMode::Multi)
		, _ClearSelectionOnClick(true)
		, _EnableAnimatedScrolling(false)
		{}
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
		SLATE_ATTRIBUTE(float, ItemHeight)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_ARGUMENT(TSharedPtr<SHeaderRow>, HeaderRow)
		SLATE_ARGUMENT(bool, ClearSelectionOnClick)
		SLATE_ARGUMENT(bool, EnableAnimatedScrolling)
	SLATE_END_ARGS()

	SListView() = default;

	void Construct(const FArguments& InArgs)
	{
		OnGenerateRow = InArgs._OnGenerateRow;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		SelectionMode = InArgs._SelectionMode;
		ItemsSource = InArgs._ListItemsSource;
		ConstructTableView(InArgs._HeaderRow, InArgs._ItemHeight, InArgs._OnContextMenuOpening, InArgs._EnableAnimatedScrolling);
	}

	// Shows another array of items: the selection and the rows are dropped.
	void SetItemsSource(const TArray<ItemType>* InItemsSource)
	{
		if (ItemsSource != InItemsSource)
		{
			SelectedItems.Empty();
			RebuildList();
			ItemsSource = InItemsSource;
		}
	}
	void SetListItemsSource(const TArray<ItemType>& InListItemsSource) { SetItemsSource(&InListItemsSource); }
	const TArray<ItemType>* GetItems() const { return ItemsSource; }

	// Drops every row: all are generated anew at the next refresh.
	void RebuildList()
	{
		ItemToRow.Empty();
		RequestListRefresh();
	}

	// The row of an item, or null when the item has none.
	TSharedPtr<ITableRow> WidgetFromItem(const ItemType& InItem)
	{
		FlushPendingRefresh();
		return ItemToRow.FindRef(InItem);
	}

	void SetSelectionMode(const TAttribute<ESelectionMode::Type>& InSelectionMode) { SelectionMode = InSelectionMode; }
	ESelectionMode::Type GetSelectionMode() const { return SelectionMode.Get(ESelectionMode::Multi); }

	void SetSelection(ItemType SoleSelectedItem, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (GetSelectionMode() == ESelectionMode::None)
		{
			return;
		}
		SelectedItems.Empty();
		SelectedItems.Add(SoleSelectedItem);
		Private_SignalSelectionChanged(SelectInfo);
	}
	void SetItemSelection(const ItemType& TheItem, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (GetSelectionMode() == ESelectionMode::None)
		{
			return;
		}
		Private_SetItemSelection(TheItem, bSelected, SelectInfo != ESelectInfo::Direct);
		Private_SignalSelectionChanged(SelectInfo);
	}
	void ClearSelection()
	{
		if (GetSelectionMode() == ESelectionMode::None || SelectedItems.Num() == 0)
		{
			return;
		}
		SelectedItems.Empty();
		Private_SignalSelectionChanged(ESelectInfo::Direct);
	}
	bool IsItemSelected(const ItemType& InItem) const { return Private_IsItemSelected(InItem); }
	bool IsItemVisible(const ItemType& InItem) const { return ItemsSource && ItemsSource->Contains(InItem); }

	// ITypedTableView
	virtual void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) override
	{
		if (bShouldBeSelected)
		{
			SelectedItems.Add(TheItem);
		}
		else
		{
			SelectedItems.Remove(TheItem);
		}
	}
	virtual void Private_ClearSelection() override { SelectedItems.Empty(); }
	virtual void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) override
	{
		if (GetSelectionMode() == ESelectionMode::None)
		{
			return;
		}
		NullableItemType FirstSelected = NullableItemType();
		for (const ItemType& Item : SelectedItems)
		{
			FirstSelected = Item;
			break;
		}
		OnSelectionChanged.ExecuteIfBound(FirstSelected, SelectInfo);
	}
	virtual bool Private_IsItemSelected(const ItemType& TheItem) const override { return SelectedItems.Contains(TheItem); }
	virtual bool Private_OnItemDoubleClicked(ItemType TheItem) override
	{
		if (!OnDoubleClick.IsBound())
		{
			return false;
		}
		OnDoubleClick.Execute(TheItem);
		return true;
	}
	virtual void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) override {}
	virtual bool Private_IsItemExpanded(const ItemType& TheItem) const override { return false; }
	virtual bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const override { return false; }
	virtual int32 Private_GetNestingDepth(int32 ItemIndexInList) const override { return 0; }
	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const override { return RowToItem.Find(TheWidget); }
	virtual ESelectionMode::Type Private_GetSelectionMode() const override { return GetSelectionMode(); }
	virtual ETableViewMode::Type Private_GetTableViewMode() const override { return ETableViewMode::List; }
	virtual TArray<ItemType> GetSelectedItems() const override
	{
		TArray<ItemType> Items;
		for (const ItemType& Item : SelectedItems)
		{
			Items.Add(Item);
		}
		return Items;
	}
	virtual int32 GetNumItemsSelected() const override { return SelectedItems.Num(); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		STableViewBase::DescribeState(OutFields);
		DescribeItemCounts(OutFields, ItemsSource ? ItemsSource->Num() : 0, SelectedItems.Num(), GetSelectionMode());
	}

protected:
	// The items in the order their rows are shown.
	virtual const TArray<ItemType>* GetItemsToShow() { return ItemsSource; }

	// Rows for the items in view, each knowing its item's index among all the items shown.
	virtual void ReGenerateItems() override
	{
		TMap<ItemType, TSharedPtr<ITableRow>> NewItemToRow;
		TArray<TSharedRef<SWidget>> Rows;
		FViewFill Fill(*this);
		RowToItem.Empty();
		const TArray<ItemType>* Items = GetItemsToShow();
		if (Items && OnGenerateRow.IsBound())
		{
			const TSharedRef<STableViewBase> Owner = StaticCastSharedRef<STableViewBase>(AsShared());
			for (int32 Index = FMath::Max(this->FirstItemInView(), 0); Index < Items->Num() && !Fill.IsFilled(); ++Index)
			{
				const ItemType& Item = (*Items)[Index];
				TSharedPtr<ITableRow> Row = ItemToRow.FindRef(Item);
				if (!Row.IsValid())
				{
					Row = OnGenerateRow.Execute(Item, Owner);
				}
				Row->SetIndexInList(Index);
				NewItemToRow.Add(Item, Row);
				RowToItem.Add(Row.Get(), Item);
				Rows.Add(Row->AsWidget());
				Fill.AddRow(Row->AsWidget()->GetDesiredSize().Y);
			}
		}
		ItemToRow = MoveTemp(NewItemToRow);
		SetGeneratedRows(Rows);
	}

	const TArray<ItemType>* ItemsSource = nullptr;
	TSet<ItemType> SelectedItems;
	FOnGenerateRow OnGenerateRow;
	FOnSelectionChanged OnSelectionChanged;
	FOnMouseButtonDoubleClick OnDoubleClick;
	TAttribute<ESelectionMode::Type> SelectionMode;

private:
	TMap<ItemType, TSharedPtr<ITableRow>> ItemToRow;
	TMap<const ITableRow*, ItemType> RowToItem;
};

#include "Widgets/Views/STableRow.h"
