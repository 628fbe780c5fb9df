// The data object's functions over combo boxes, list views, multi-column list views, tree views and
// header rows: they read and replace the items stored for each view and read or change the live
// view's selection, all within the call. A view is found from its Aka name through the name maps;
// a registered widget of another kind is left alone.
#include "Mimic/MimicData.h"
#include "Kestrix.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"

namespace
{
	// Items are shared pointers, and the views compare them by pointer, not by text, so two items
	// with equal text are still told apart.
	typedef TSharedPtr<FString> FStringItem;
	typedef TSharedPtr<TArray<FString>> FRowItem;

	// Adds one flag per item, in item order: 1 when the live view has that item selected, 0
	// otherwise. OutStats then lines up index for index with the texts the caller reads from the
	// same items, and anything it already held stays in front.
	template <typename ItemType>
	void AppendSelectionStates(const SListView<ItemType>& View, const TArray<ItemType>& Items, TArray<int32>& OutStats)
	{
		for (const ItemType& Item : Items)
		{
			OutStats.Add(View.IsItemSelected(Item) ? 1 : 0);
		}
	}

	// Makes the view show Items: a new item source drops the view's selection and rows; every row
	// is generated anew on the next tick.
	template <typename ItemType>
	void ShowItems(SListView<ItemType>& View, const TArray<ItemType>& Items)
	{
		// The Save functions refill the stored array in place, so after the first call the pointer
		// usually already matches. It changes when a save comes back empty and returns the shared
		// empty array instead.
		if (View.GetItems() != &Items)
		{
			View.SetItemsSource(&Items);
		}
		// Needed even when the source pointer is unchanged, because the array's contents were
		// replaced behind the same pointer.
		View.RebuildList();
	}

	// Clears the selection, then selects the items at Indexes in their order, each change signalled
	// to the view as a selection made by the program. Positions outside the items are skipped.
	template <typename ItemType>
	void SelectItemsAt(SListView<ItemType>& View, const TArray<ItemType>& Items, const TArray<int32>& Indexes)
	{
		// Clearing first makes the result exactly the given positions. For example, Indexes {2, 9,
		// 0} over three items selects items 2 and 0 and skips 9; a repeated index selects the same
		// item again.
		View.ClearSelection();
		for (const int32 Index : Indexes)
		{
			if (Items.IsValidIndex(Index))
			{
				View.SetItemSelection(Items[Index], true, ESelectInfo::Direct);
			}
		}
	}

	// The cells cut into rows of ColumnCount, the last one shorter when they do not divide evenly.
	TArray<TArray<FString>> CutIntoRows(const TArray<FString>& Cells, int32 ColumnCount)
	{
		TArray<TArray<FString>> Rows;
		for (int32 Index = 0; Index < Cells.Num(); ++Index)
		{
			// A row starts at every multiple of ColumnCount, so 5 cells with ColumnCount 2 give
			// {0,1}, {2,3}, {4}. With cells present, ColumnCount must be at least 1 or the modulo
			// divides by zero.
			if (Index % ColumnCount == 0)
			{
				Rows.AddDefaulted();
			}
			Rows.Last().Add(Cells[Index]);
		}
		return Rows;
	}
}

bool UMimicData::GetComboBoxItems(FName AkaName, TArray<FString>& OutStrArray)
{
	// The combo box is found through the general named-widget registry, and its options are stored
	// under the path that registry gives.
	const FString* Path = FindNamedWidgetPath(AkaName);
	if (!Path)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find SComboBox with Aka name: %s"), *AkaName.ToString());
		return false;
	}
	const TItemArrayRef<FStringItem>* Options = ComboBoxItems.Find(*Path);
	if (!Options)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find ComboBoxItems with path: %s"), **Path);
		return false;
	}
	// Appends: whatever OutStrArray held before stays ahead of the option texts.
	for (const FStringItem& Option : **Options)
	{
		OutStrArray.Add(*Option);
	}
	return true;
}

bool UMimicData::GetComboBoxSelectedItem(FName AkaName, FString& OutItem)
{
	// Emptied first, so every false return leaves an empty string.
	OutItem.Empty();
	const FString* Path = FindNamedWidgetPath(AkaName);
	if (!Path)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find SComboBox with Aka name: %s"), *AkaName.ToString());
		return false;
	}
	// A stored selection wins. Without one, the first option is reported, the same one
	// GetDefaultComboBoxItem gives.
	if (const FStringItem* Selected = ComboBoxSelectedItems.Find(*Path); Selected && Selected->IsValid())
	{
		OutItem = **Selected;
		return true;
	}
	if (const TItemArrayRef<FStringItem>* Options = ComboBoxItems.Find(*Path); Options && !(*Options)->IsEmpty())
	{
		OutItem = *(**Options)[0];
		return true;
	}
	UE_LOG(VadadiDO, Warning, TEXT("Can't find SelectedItem with path: %s "), **Path);
	return false;
}

bool UMimicData::SetComboBoxItems(FName AkaName, TArray<FString> StrArray)
{
	const FString* Path = FindNamedWidgetPath(AkaName);
	if (!Path)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find SComboBox with Aka name: %s"), *AkaName.ToString());
		return false;
	}
	// Only a combo box whose options were stored before can be refilled.
	if (!ComboBoxItems.Contains(*Path))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find ComboBoxItems with path: %s"), **Path);
		return false;
	}
	// The quiet lookup makes a widget of another kind or a missing widget just return false.
	const TSharedPtr<SComboBox<FStringItem>> ComboBox = GetNamedWidgetOfType<SComboBox<FStringItem>>(AkaName, EAkaLookup::Quiet);
	if (!ComboBox)
	{
		return false;
	}
	// Copied so that the store call gets its own path string rather than a pointer into a map
	// entry.
	const FString WidgetPath = *Path;
	ComboBox->ClearSelection();
	// Makes new item objects in the same stored array, so no earlier selection can match them.
	const TArray<FStringItem>& Options = SaveComboBoxItems(WidgetPath, StrArray);
	if (!Options.IsEmpty())
	{
		ComboBox->SetSelectedItem(Options[0], ESelectInfo::Direct);
	}
	ComboBox->ClearSelection();
	ComboBox->RefreshOptions();
	return true;
}

bool UMimicData::SetComboBoxSelectedItem(FName AkaName, int32 Index)
{
	const FString* Path = FindNamedWidgetPath(AkaName);
	if (!Path)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find SComboBox with Aka name: %s"), *AkaName.ToString());
		return false;
	}
	const TItemArrayRef<FStringItem>* Options = ComboBoxItems.Find(*Path);
	if (!Options)
	{
		return false;
	}
	if (!(*Options)->IsValidIndex(Index))
	{
		UE_LOG(VadadiDO, Warning, TEXT("ComboBoxItems %s index %d out of range"), **Path, Index);
		return false;
	}
	const TSharedPtr<SComboBox<FStringItem>> ComboBox = GetNamedWidgetOfType<SComboBox<FStringItem>>(AkaName, EAkaLookup::Quiet);
	if (!ComboBox)
	{
		return false;
	}
	// The options may be replaced by the selection's own command: hold the chosen one.
	const FStringItem Option = (**Options)[Index];
	// Direct marks the change as made by the program rather than by the user.
	ComboBox->SetSelectedItem(Option, ESelectInfo::Direct);
	return true;
}

void UMimicData::GetListViewItems(FName AkaName, TArray<FString>& OutStrArray, TArray<int32>& OutItemStats)
{
	if (!HasNamedWidget(AkaName))
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return;
	}
	// This map gains a name only when SaveListViewItems ran with that name; a registered widget
	// never saved as a list view yields nothing.
	const FString* Path = ListViewAkaToWidgetPath.Find(AkaName.ToString());
	const TItemArrayRef<FStringItem>* Items = Path ? ListViewItems.Find(*Path) : nullptr;
	const TSharedPtr<SListView<FStringItem>> View = GetNamedWidgetOfType<SListView<FStringItem>>(AkaName, EAkaLookup::Quiet);
	// Both the stored items and a live list view of this item type are required, otherwise both
	// outputs stay untouched.
	if (!Items || !View)
	{
		return;
	}
	for (const FStringItem& Item : **Items)
	{
		OutStrArray.Add(*Item);
	}
	AppendSelectionStates(*View, **Items, OutItemStats);
}

void UMimicData::SetListViewItems(FName AkaName, TArray<FString> StrArray)
{
	const FString* Path = ListViewAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s"), *AkaName.ToString());
		return;
	}
	// BindViewAka writes into ListViewAkaToWidgetPath, which Path points into, so a copy is passed
	// instead of a reference to the entry being rewritten. Shown is the stored array or the shared
	// empty one.
	const TArray<FStringItem>& Shown = SaveListViewItems(FString(*Path), AkaName.ToString(), StrArray);
	if (const TSharedPtr<SListView<FStringItem>> View = GetNamedWidgetOfType<SListView<FStringItem>>(AkaName, EAkaLookup::Quiet))
	{
		ShowItems(*View, Shown);
	}
}

void UMimicData::SetListViewSelections(FName AkaName, TArray<int32> indexes)
{
	const FString* Path = HasNamedWidget(AkaName) ? ListViewAkaToWidgetPath.Find(AkaName.ToString()) : nullptr;
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return;
	}
	const TItemArrayRef<FStringItem>* Items = ListViewItems.Find(*Path);
	const TSharedPtr<SListView<FStringItem>> View = GetNamedWidgetOfType<SListView<FStringItem>>(AkaName, EAkaLookup::Quiet);
	if (Items && View)
	{
		// The view's selection command may replace the items: hold the ones selected from.
		const TItemArrayRef<FStringItem> HeldItems = *Items;
		SelectItemsAt(*View, *HeldItems, indexes);
	}
}

void UMimicData::GetListViewMultiColumnItems(FName AkaName, TArray<FString>& OutStrArray, int32& ColumnCount)
{
	// A name must be both registered as a widget and bound as a multi-column view.
	const FString* Path = HasNamedWidget(AkaName) ? MultiColumnAkaToWidgetPath.Find(AkaName.ToString()) : nullptr;
	const TItemArrayRef<FRowItem>* Rows = Path ? MultiColumnListItems.Find(*Path) : nullptr;
	if (!Rows || (*Rows)->IsEmpty())
	{
		return;
	}
	// The count comes from the first row alone. Rows cut with a short last row still report the
	// full width: 7 cells saved with ColumnCount 3 come back as 7 cells and a count of 3.
	ColumnCount = (**Rows)[0]->Num();
	for (const FRowItem& Row : **Rows)
	{
		// Cells are flattened row after row, the inverse of CutIntoRows.
		OutStrArray.Append(*Row);
	}
}

void UMimicData::GetListViewMultiColumnRows(FName AkaName, TArray<TArray<FString>>& OutRows, TArray<int32>& OutRowStats)
{
	const FString* Path = HasNamedWidget(AkaName) ? MultiColumnAkaToWidgetPath.Find(AkaName.ToString()) : nullptr;
	const TItemArrayRef<FRowItem>* Rows = Path ? MultiColumnListItems.Find(*Path) : nullptr;
	const TSharedPtr<SListView<FRowItem>> View = GetNamedWidgetOfType<SListView<FRowItem>>(AkaName, EAkaLookup::Quiet);
	if (!Rows || !View)
	{
		return;
	}
	for (const FRowItem& Row : **Rows)
	{
		OutRows.Add(*Row);
	}
	AppendSelectionStates(*View, **Rows, OutRowStats);
}

bool UMimicData::GetListViewMultiColumnSelection(FName AkaName, TArray<int32>& OutSelectedIndices)
{
	if (!HasNamedWidget(AkaName))
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListViewMultiColumn By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return false;
	}
	const FString* Path = MultiColumnAkaToWidgetPath.Find(AkaName.ToString());
	const TSharedPtr<SListView<FRowItem>> View = GetNamedWidgetOfType<SListView<FRowItem>>(AkaName, EAkaLookup::Quiet);
	if (!Path || !View)
	{
		return false;
	}
	// Indices follow the view's selection order, not item order. Each selected row is mapped back
	// by pointer with a linear search, and rows no longer stored are dropped.
	const TArray<FRowItem> SelectedRows = View->GetSelectedItems();
	const TItemArrayRef<FRowItem>* Rows = MultiColumnListItems.Find(*Path);
	if (!Rows)
	{
		// No stored rows means a successful call with no indices.
		return true;
	}
	for (const FRowItem& Selected : SelectedRows)
	{
		const int32 Index = (*Rows)->Find(Selected);
		if (Index != INDEX_NONE)
		{
			OutSelectedIndices.Add(Index);
		}
	}
	return true;
}

void UMimicData::SetListViewMultiColumnItems(FName AkaName, TArray<FString> FlattenedStrArray, int32 ColumnCount)
{
	// Without a positive column count the cells form no rows.
	if (ColumnCount < 1 && !FlattenedStrArray.IsEmpty())
	{
		UE_LOG(VadadiDO, Error, TEXT("SetListViewMultiColumnItems needs a ColumnCount above 0, got %d"), ColumnCount);
		return;
	}
	// Rows are cut before the view is looked up, so bad input is reported even for an unknown
	// name.
	const TArray<TArray<FString>> Rows = CutIntoRows(FlattenedStrArray, ColumnCount);
	const FString* Path = MultiColumnAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s"), *AkaName.ToString());
		return;
	}
	const TArray<FRowItem>& Shown = SaveListMultiColumnViewItems(FString(*Path), AkaName.ToString(), Rows);
	if (const TSharedPtr<SListView<FRowItem>> View = GetNamedWidgetOfType<SListView<FRowItem>>(AkaName, EAkaLookup::Quiet))
	{
		ShowItems(*View, Shown);
	}
}

void UMimicData::SetListViewMultiColumnLine(FName AkaName, int32 LineIndex, TArray<FString> LineContentArray, bool RebuildList)
{
	const FString* Path = MultiColumnAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s"), *AkaName.ToString());
		return;
	}
	// An unknown path in the item map or an out-of-range line changes no cell, yet the list may
	// still be rebuilt below.
	if (const TItemArrayRef<FRowItem>* Rows = MultiColumnListItems.Find(*Path))
	{
		if (!(*Rows)->IsValidIndex(LineIndex))
		{
			UE_LOG(VadadiDO, Error, TEXT("Index is out of range: %s"), *AkaName.ToString());
		}
		else
		{
			// The row stays the same object; cells past its end have no place and are dropped.
			TArray<FString>& Row = *(**Rows)[LineIndex];
			// For example, with a row of 3 cells, 5 values write only the first 3, and 2 values
			// leave the last cell as it was.
			const int32 NumCells = FMath::Min(Row.Num(), LineContentArray.Num());
			for (int32 Cell = 0; Cell < NumCells; ++Cell)
			{
				Row[Cell] = LineContentArray[Cell];
			}
		}
	}
	// Passing false lets the caller change several lines and rebuild once at the end.
	if (!RebuildList)
	{
		return;
	}
	if (const TSharedPtr<SListView<FRowItem>> View = GetNamedWidgetOfType<SListView<FRowItem>>(AkaName, EAkaLookup::Quiet))
	{
		View->RebuildList();
	}
}

void UMimicData::SetListViewMultiColumnSelections(FName AkaName, TArray<int32> indexes)
{
	if (!HasNamedWidget(AkaName))
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return;
	}
	const FString* Path = MultiColumnAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find ViewMultiColumn By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return;
	}
	const TItemArrayRef<FRowItem>* Rows = MultiColumnListItems.Find(*Path);
	const TSharedPtr<SListView<FRowItem>> View = GetNamedWidgetOfType<SListView<FRowItem>>(AkaName, EAkaLookup::Quiet);
	if (Rows && View)
	{
		// Held for the same reason as in SetListViewSelections: the selection command may replace
		// the stored rows.
		const TItemArrayRef<FRowItem> HeldRows = *Rows;
		SelectItemsAt(*View, *HeldRows, indexes);
	}
}

bool UMimicData::GetTreeViewItems(FName AkaName, TArray<FString>& OutStrArray, TArray<int32>& OutItemStats)
{
	if (!HasNamedWidget(AkaName))
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find TreeView By AkaName: %s, Need aka name in json."), *AkaName.ToString());
		return false;
	}
	const FString* Path = TreeViewAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		return false;
	}
	// All items rather than the roots, so the flags cover every item in input order, including
	// items left out of the tree.
	const TArray<FStringItem>* AllItems = FindTreeViewItems(*Path);
	if (!AllItems)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find TreeViewItemSource By AkaName: %s"), *AkaName.ToString());
		return false;
	}
	const TSharedPtr<STreeView<FStringItem>> View = GetNamedWidgetOfType<STreeView<FStringItem>>(AkaName, EAkaLookup::Quiet);
	if (!View)
	{
		return false;
	}
	for (const FStringItem& Item : *AllItems)
	{
		OutStrArray.Add(*Item);
	}
	// Called with a tree view; STreeView is an SListView, so the same flag collection applies to
	// it.
	AppendSelectionStates<FStringItem>(*View, *AllItems, OutItemStats);
	return true;
}

void UMimicData::SetTreeViewItems(FName AkaName, TArray<FString> StrArray, TArray<int32> ParentIndices)
{
	const FString* Path = TreeViewAkaToWidgetPath.Find(AkaName.ToString());
	if (!Path)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't Find TreeView By AkaName: %s"), *AkaName.ToString());
		return;
	}
	// Roots is the record's root array, or the shared empty array when StrArray is empty.
	const TArray<FStringItem>& Roots = SaveTreeViewItems(FString(*Path), AkaName.ToString(), StrArray, ParentIndices);
	if (const TSharedPtr<STreeView<FStringItem>> View = GetNamedWidgetOfType<STreeView<FStringItem>>(AkaName, EAkaLookup::Quiet))
	{
		// The view keeps reading through this pointer, which is why the Save function refills the
		// record's array in place rather than making a new one.
		View->SetTreeItemsSource(&Roots);
		// Both calls are made: the refresh walks the tree again from its roots, and the rebuild
		// regenerates every row.
		View->RequestTreeRefresh();
		View->RebuildList();
	}
}

void UMimicData::AddColumn(FName AkaName, FString Label)
{
	if (const TSharedPtr<SHeaderRow> HeaderRow = GetNamedWidgetOfType<SHeaderRow>(AkaName, EAkaLookup::Quiet))
	{
		// The id is made from the number of columns before adding, so each appended column takes
		// the next position as its id.
		const int32 NumColumns = HeaderRow->GetColumns().Num();
		HeaderRow->AddColumn(SHeaderRow::Column(MakeHeaderColumnId(NumColumns)).DefaultLabel(FText::FromString(Label)));
	}
}

void UMimicData::SetColumnLable(FName AkaName, int32 Index, FString Label)
{
	const TSharedPtr<SHeaderRow> HeaderRow = GetNamedWidgetOfType<SHeaderRow>(AkaName, EAkaLookup::Quiet);
	if (!HeaderRow)
	{
		return;
	}
	const int32 NumColumns = HeaderRow->GetColumns().Num();
	// Out-of-range indices, negative ones included, change nothing.
	if (Index < 0 || Index >= NumColumns)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetColumnLable index out of range: %d"), NumColumns);
		return;
	}
	// Relabeling removes the column and inserts a new one at the same position, with an id made
	// from Index. For example, Index 1 of 3 columns replaces the middle one. Only the label is set
	// on the new column.
	HeaderRow->RemoveColumn(HeaderRow->GetColumns()[Index].ColumnId);
	HeaderRow->InsertColumn(SHeaderRow::Column(MakeHeaderColumnId(Index)).DefaultLabel(FText::FromString(Label)), Index);
}
