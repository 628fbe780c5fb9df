// The data object's functions over combo boxes, lists, multi-column lists, trees and header rows,
// on views made over the data object's stores as the view builders make them.
#include "Mimic/MimicData.h"
#include "MimicParserTestSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"

using namespace MimicParserTest;

namespace
{
	typedef TSharedPtr<FString> FStringItem;
	typedef TSharedPtr<TArray<FString>> FRowItem;

	std::vector<std::string> Std(const TArray<FString>& Texts)
	{
		std::vector<std::string> Result;
		for (const FString& Text : Texts)
		{
			Result.push_back(Text.ToStd());
		}
		return Result;
	}

	// A data object holding one view of each kind, registered and stored as a window build does; each
	// view is created under the type name that its builder records.
	class MimicDataItemViews : public ::testing::Test
	{
	protected:
		// Each view is given the address returned by a Save call as its items source. Later Set
		// calls refill those stored arrays, and the views show the change.
		MimicDataItemViews()
			: Data(NewObject<UMimicData>())
		{
			Combo = SNew(SComboBox<TSharedPtr<FString>>)
				.OptionsSource(&Data->SaveComboBoxItems(ComboPath, { TEXT("Low"), TEXT("High"), TEXT("Max") }))
				.OnSelectionChanged_Lambda([this](FStringItem Item, ESelectInfo::Type)
				{
					// Every call of the handler is recorded, with "null" for a cleared selection,
					// but only a real item is stored as the selection.
					ComboSelections.push_back(Item ? Item->ToStd() : "null");
					if (Item)
					{
						Data->StoreComboBoxSelection(ComboPath, Item);
					}
				});
			Data->AddNamedWidget(TEXT("Quality"), ComboPath, Combo);

			List = SNew(SListView<TSharedPtr<FString>>)
				.ListItemsSource(&Data->SaveListViewItems(ListPath, TEXT("Files"), { TEXT("a"), TEXT("b"), TEXT("c") }))
				.OnSelectionChanged_Lambda([this](FStringItem, ESelectInfo::Type) { ++ListSignals; });
			Data->AddNamedWidget(TEXT("Files"), ListPath, List);

			// The table starts with no rows and so points at the shared empty rows until cells are
			// set.
			Table = SNew(SListView<TSharedPtr<TArray<FString>>>).ListItemsSource(&Data->SaveListMultiColumnViewItems(TablePath, TEXT("Table"), {}));
			Data->AddNamedWidget(TEXT("Table"), TablePath, Table);

			Tree = SNew(STreeView<TSharedPtr<FString>>)
				.TreeItemsSource(&Data->SaveTreeViewItems(TreePath, TEXT("Tree"), { TEXT("child"), TEXT("root"), TEXT("leaf") }, { 1, -1, 0 }));
			Data->AddNamedWidget(TEXT("Tree"), TreePath, Tree);

			// Column ids follow the HeadRowColumns_ position pattern that AddColumn and
			// SetColumnLable use below.
			Header = SNew(SHeaderRow) + SHeaderRow::Column(TEXT("HeadRowColumns_0")) + SHeaderRow::Column(TEXT("HeadRowColumns_1")) + SHeaderRow::Column(TEXT("HeadRowColumns_2"));
			Data->AddNamedWidget(TEXT("Header"), TEXT("/SHeaderRow"), Header);
			// Ok is a named widget of the wrong kind for every item function.
			Data->AddNamedWidget(TEXT("Ok"), TEXT("/SButton"), SNew(SButton));
		}

		const FString ComboPath = TEXT("/Slots_0/SComboBox<TSharedPtr<FString>>");
		const FString ListPath = TEXT("/Slots_1/SListView<TSharedPtr<FString>>");
		const FString TablePath = TEXT("/Slots_2/SListView<TSharedPtr<TArray<FString>>>");
		const FString TreePath = TEXT("/Slots_3/STreeView<TSharedPtr<FString>>");
		UMimicData* Data;
		TSharedPtr<SComboBox<FStringItem>> Combo;
		TSharedPtr<SListView<FStringItem>> List;
		TSharedPtr<SListView<FRowItem>> Table;
		TSharedPtr<STreeView<FStringItem>> Tree;
		TSharedPtr<SHeaderRow> Header;
		// The texts the combo's selection handler received, in call order.
		std::vector<std::string> ComboSelections;
		// How many times the list's selection handler ran.
		int32 ListSignals = 0;
	};
}

TEST_F(MimicDataItemViews, ComboOptionsAndSelectionAreReadAndChangedThroughTheComboBox)
{
	FTestLogCapture Log;
	TArray<FString> Options;
	// The combo is found by its Aka name in lowercase, so names ignore case here too.
	EXPECT_TRUE(Data->GetComboBoxItems(TEXT("quality"), Options));
	EXPECT_EQ(Std(Options), (std::vector<std::string>{ "Low", "High", "Max" }));
	FString Selected;
	EXPECT_TRUE(Data->GetComboBoxSelectedItem(TEXT("Quality"), Selected));
	EXPECT_EQ(Selected.ToStd(), "Low") << "without a selection the first option answers";

	EXPECT_TRUE(Data->SetComboBoxSelectedItem(TEXT("Quality"), 2));
	// The handler has already run when SetComboBoxSelectedItem returns, so the stored selection is
	// Max before the next read.
	EXPECT_EQ(ComboSelections, std::vector<std::string>{ "Max" }) << "the handler runs inside the call";
	EXPECT_EQ(Combo->GetSelectedItem(), (*Data->FindComboBoxItems(ComboPath))[2]);
	EXPECT_TRUE(Data->GetComboBoxSelectedItem(TEXT("Quality"), Selected));
	EXPECT_EQ(Selected.ToStd(), "Max");
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});

	// With three options, -1 and 3 are both out of range. Each call returns false and warns with
	// the combo's path.
	EXPECT_FALSE(Data->SetComboBoxSelectedItem(TEXT("Quality"), -1));
	EXPECT_FALSE(Data->SetComboBoxSelectedItem(TEXT("Quality"), 3));
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Warning: ComboBoxItems " + ComboPath.ToStd() + " index -1 out of range",
		"VadadiDO Warning: ComboBoxItems " + ComboPath.ToStd() + " index 3 out of range",
	}));
}

TEST_F(MimicDataItemViews, NewComboOptionsSelectTheFirstAndAnEmptyListKeepsTheEarlierSelection)
{
	Data->SetComboBoxSelectedItem(TEXT("Quality"), 1);
	ComboSelections.clear();
	// The handler runs three times while the options are replaced. The null calls store nothing,
	// so the selection stored last is x.
	EXPECT_TRUE(Data->SetComboBoxItems(TEXT("Quality"), { TEXT("x"), TEXT("y") }));
	EXPECT_EQ(ComboSelections, (std::vector<std::string>{ "null", "x", "null" }));
	FString Selected;
	EXPECT_TRUE(Data->GetComboBoxSelectedItem(TEXT("Quality"), Selected));
	EXPECT_EQ(Selected.ToStd(), "x");

	// Emptying the options leaves the stored selection x in place, although GetDefaultComboBoxItem
	// now reports no items.
	EXPECT_TRUE(Data->SetComboBoxItems(TEXT("Quality"), {}));
	TArray<FString> Options;
	EXPECT_TRUE(Data->GetComboBoxItems(TEXT("Quality"), Options));
	EXPECT_TRUE(Options.IsEmpty());
	EXPECT_TRUE(Data->GetComboBoxSelectedItem(TEXT("Quality"), Selected));
	EXPECT_EQ(Selected.ToStd(), "x");
	EXPECT_EQ(Data->GetDefaultComboBoxItem(ComboPath).ToStd(), "Not ComboBox Items");
}

TEST_F(MimicDataItemViews, ComboFunctionsReportNamesWithoutACombo)
{
	FTestLogCapture Log;
	TArray<FString> Options;
	FString Selected = TEXT("stale");
	EXPECT_FALSE(Data->GetComboBoxItems(TEXT("Nothing"), Options));
	EXPECT_FALSE(Data->GetComboBoxSelectedItem(TEXT("Nothing"), Selected));
	// A failed read empties the out string rather than leaving its old text.
	EXPECT_EQ(Selected.ToStd(), "");
	// Ok resolves to a path but holds no combo items. The two calls before the last one each warn
	// with that path. SetComboBoxSelectedItem on it returns false without a line.
	EXPECT_FALSE(Data->SetComboBoxItems(TEXT("Ok"), { TEXT("x") }));
	EXPECT_FALSE(Data->GetComboBoxSelectedItem(TEXT("Ok"), Selected));
	EXPECT_FALSE(Data->SetComboBoxSelectedItem(TEXT("Ok"), 0));
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Warning: Can't find SComboBox with Aka name: Nothing",
		"VadadiDO Warning: Can't find SComboBox with Aka name: Nothing",
		"VadadiDO Warning: Can't find ComboBoxItems with path: /SButton",
		"VadadiDO Warning: Can't find SelectedItem with path: /SButton ",
	}));
}

TEST_F(MimicDataItemViews, ListSelectionsAreMadeInOrderAndSkipPositionsOutsideTheItems)
{
	Data->SetListViewSelections(TEXT("Files"), { 1 });
	ListSignals = 0;
	FTestLogCapture Log;
	// Positions are selected in the order given. 99 and -1 are out of the three items and are
	// skipped without a line.
	Data->SetListViewSelections(TEXT("Files"), { 2, 0, 99, -1 });
	EXPECT_EQ(ListSignals, 3) << "the clearing, then one change per selected item";
	const TArray<FStringItem>& Items = *List->GetItems();
	EXPECT_EQ(List->GetSelectedItems(), (TArray<FStringItem>{ Items[2], Items[0] }));

	TArray<FString> Texts;
	TArray<int32> States;
	Data->GetListViewItems(TEXT("Files"), Texts, States);
	EXPECT_EQ(Std(Texts), (std::vector<std::string>{ "a", "b", "c" }));
	// States are 1 for a selected item and 0 otherwise, in item order rather than selection order.
	EXPECT_EQ(States, (TArray<int32>{ 1, 0, 1 }));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});
}

TEST_F(MimicDataItemViews, AListWithoutSelectionModeReportsNothingSelected)
{
	List->SetSelectionMode(ESelectionMode::None);
	// With selection mode None no item is selected and the handler never runs, so every state
	// reads 0.
	Data->SetListViewSelections(TEXT("Files"), { 0, 1 });
	TArray<FString> Texts;
	TArray<int32> States;
	Data->GetListViewItems(TEXT("Files"), Texts, States);
	EXPECT_EQ(States, (TArray<int32>{ 0, 0, 0 }));
	EXPECT_EQ(ListSignals, 0);
}

TEST_F(MimicDataItemViews, NewListItemsAreShownWithoutTheOldSelection)
{
	Data->SetListViewSelections(TEXT("Files"), { 0 });
	// Emptying a list points the view at the shared empty array and leaves nothing selected.
	Data->SetListViewItems(TEXT("Files"), {});
	EXPECT_EQ(List->GetItems(), &EmptyStringItems);
	EXPECT_EQ(List->GetNumItemsSelected(), 0);
	Data->SetListViewItems(TEXT("Files"), { TEXT("d") });
	// Refilling points the view back at the list's own stored array, and the new item starts
	// unselected.
	EXPECT_EQ(List->GetItems(), Data->FindListViewItems(ListPath));
	TArray<FString> Texts;
	TArray<int32> States;
	Data->GetListViewItems(TEXT("Files"), Texts, States);
	EXPECT_EQ(Std(Texts), std::vector<std::string>{ "d" });
	EXPECT_EQ(States, TArray<int32>{ 0 });
}

TEST_F(MimicDataItemViews, MultiColumnCellsAreCutIntoRowsAndReadBackFlat)
{
	int32 ColumnCount = 0;
	TArray<FString> Cells;
	// With no rows the column count is 0 and no cells are returned.
	Data->GetListViewMultiColumnItems(TEXT("Table"), Cells, ColumnCount);
	EXPECT_EQ(ColumnCount, 0) << "no rows";

	// Seven cells cut into rows of 3 give rows of 3, 3 and 1; the last row is short rather than
	// padded.
	Data->SetListViewMultiColumnItems(TEXT("Table"), { TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e"), TEXT("f"), TEXT("g") }, 3);
	EXPECT_EQ(Table->GetItems(), Data->FindMultiColumnListItems(TablePath));
	TArray<TArray<FString>> Rows;
	TArray<int32> States;
	Data->GetListViewMultiColumnRows(TEXT("Table"), Rows, States);
	EXPECT_EQ(Rows, (TArray<TArray<FString>>{ { TEXT("a"), TEXT("b"), TEXT("c") }, { TEXT("d"), TEXT("e"), TEXT("f") }, { TEXT("g") } }));
	EXPECT_EQ(States, (TArray<int32>{ 0, 0, 0 }));
	Data->GetListViewMultiColumnItems(TEXT("Table"), Cells, ColumnCount);
	EXPECT_EQ(Std(Cells), (std::vector<std::string>{ "a", "b", "c", "d", "e", "f", "g" }));
	EXPECT_EQ(ColumnCount, 3);
}

TEST_F(MimicDataItemViews, ALineIsOverwrittenInPlaceAndRowsAreSelectedByPosition)
{
	Data->SetListViewMultiColumnItems(TEXT("Table"), { TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e"), TEXT("f"), TEXT("g"), TEXT("h") }, 4);
	// Only rows 0 and 1 exist after 8 cells are cut into rows of 4, so position 5 selects nothing.
	Data->SetListViewMultiColumnSelections(TEXT("Table"), { 1, 0, 5 });
	const FRowItem Second = (*Data->FindMultiColumnListItems(TablePath))[1];
	FTestLogCapture Log;
	// With false, the two cells overwrite the first two of row 1, and g and h stay.
	Data->SetListViewMultiColumnLine(TEXT("Table"), 1, { TEXT("E"), TEXT("F") }, false);
	// With true and five cells given, row 0 ends with only the first four, 1 to 4.
	Data->SetListViewMultiColumnLine(TEXT("Table"), 0, { TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5") }, true);
	// Row 2 does not exist, and this is the one call that logs.
	Data->SetListViewMultiColumnLine(TEXT("Table"), 2, { TEXT("x") }, true);
	EXPECT_EQ(*Second, (TArray<FString>{ TEXT("E"), TEXT("F"), TEXT("g"), TEXT("h") }));
	// Overwriting keeps the same shared row item, so a row widget made for it stays valid.
	EXPECT_EQ((*Data->FindMultiColumnListItems(TablePath))[1], Second) << "the row stays the same item";
	EXPECT_EQ(*(*Data->FindMultiColumnListItems(TablePath))[0], (TArray<FString>{ TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4") }));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Error: Index is out of range: Table" });

	TArray<int32> Selected;
	EXPECT_TRUE(Data->GetListViewMultiColumnSelection(TEXT("Table"), Selected));
	EXPECT_EQ(Selected, (TArray<int32>{ 1, 0 })) << "in the order the view lists them";
}

TEST_F(MimicDataItemViews, TreeItemsAreReadInTheOrderThatBuiltThem)
{
	// Only the leaf, item 2, is selected through the tree itself.
	Tree->SetItemSelection((*Data->FindTreeViewItems(TreePath))[2], true);
	TArray<FString> Texts;
	TArray<int32> States;
	EXPECT_TRUE(Data->GetTreeViewItems(TEXT("Tree"), Texts, States));
	// Items are read in the order StrArray gave them, not walked from the root.
	EXPECT_EQ(Std(Texts), (std::vector<std::string>{ "child", "root", "leaf" }));
	EXPECT_EQ(States, (TArray<int32>{ 0, 0, 1 }));

	Data->SetTreeViewItems(TEXT("Tree"), { TEXT("A"), TEXT("B") }, { -1, 0 });
	// The tree's root items source is the stored root array, refilled in place.
	EXPECT_EQ(Tree->GetRootItems(), Data->FindTreeViewRootItems(TreePath));
	Texts.Empty();
	States.Empty();
	EXPECT_TRUE(Data->GetTreeViewItems(TEXT("Tree"), Texts, States));
	EXPECT_EQ(Std(Texts), (std::vector<std::string>{ "A", "B" }));

	// The log is captured to take the missing-root line that an empty tree writes.
	FTestLogCapture Log;
	Data->SetTreeViewItems(TEXT("Tree"), {}, {});
	EXPECT_EQ(Tree->GetRootItems(), &EmptyStringItems) << "the tree shows no items";
}

TEST_F(MimicDataItemViews, ColumnsAreAddedAndRelabelledWithTheirPositionAsId)
{
	FTestLogCapture Log;
	// A new column's id is HeadRowColumns_ followed by its position, 3, and its label is the text
	// given.
	Data->AddColumn(TEXT("Header"), TEXT("Size"));
	ASSERT_EQ(Header->GetColumns().Num(), 4);
	EXPECT_EQ(Header->GetColumns()[3].ColumnId.ToString().ToStd(), "HeadRowColumns_3");
	EXPECT_EQ(Header->GetColumns()[3].DefaultText.Get().ToString().ToStd(), "Size");

	// Relabelling changes only the text and keeps the column's id, and no column is added or
	// moved.
	Data->SetColumnLable(TEXT("Header"), 1, TEXT("Name"));
	ASSERT_EQ(Header->GetColumns().Num(), 4);
	EXPECT_EQ(Header->GetColumns()[1].ColumnId.ToString().ToStd(), "HeadRowColumns_1");
	EXPECT_EQ(Header->GetColumns()[1].DefaultText.Get().ToString().ToStd(), "Name");
	EXPECT_EQ(Header->GetColumns()[2].ColumnId.ToString().ToStd(), "HeadRowColumns_2");

	// 5 and -1 are outside the four columns; each logs the column count, not the bad index.
	Data->SetColumnLable(TEXT("Header"), 5, TEXT("x"));
	Data->SetColumnLable(TEXT("Header"), -1, TEXT("x"));
	// AddColumn on a list or on an unknown name adds no column and writes no line.
	Data->AddColumn(TEXT("Files"), TEXT("x"));
	Data->AddColumn(TEXT("Nothing"), TEXT("x"));
	EXPECT_EQ(Header->GetColumns().Num(), 4);
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Log: SetColumnLable index out of range: 4",
		"VadadiDO Log: SetColumnLable index out of range: 4",
	}));
}

TEST_F(MimicDataItemViews, ViewFunctionsReportNamesWithoutAView)
{
	FTestLogCapture Log;
	TArray<FString> Texts;
	TArray<int32> Numbers;
	int32 ColumnCount = 0;
	// Each failing call below writes one line, in the order listed at the end. Some name a kind of
	// view other than the one the call works on.
	Data->GetListViewItems(TEXT("Nothing"), Texts, Numbers);
	Data->SetListViewItems(TEXT("Ok"), { TEXT("x") });
	Data->SetListViewSelections(TEXT("Nothing"), { 0 });
	Data->SetListViewSelections(TEXT("Ok"), { 0 });
	EXPECT_FALSE(Data->GetListViewMultiColumnSelection(TEXT("Nothing"), Numbers));
	Data->SetListViewMultiColumnItems(TEXT("Files"), { TEXT("x") }, 1);
	Data->SetListViewMultiColumnLine(TEXT("Files"), 0, { TEXT("x") }, true);
	Data->SetListViewMultiColumnSelections(TEXT("Nothing"), { 0 });
	Data->SetListViewMultiColumnSelections(TEXT("Files"), { 0 });
	EXPECT_FALSE(Data->GetTreeViewItems(TEXT("Nothing"), Texts, Numbers));
	Data->SetTreeViewItems(TEXT("Files"), { TEXT("x") }, { -1 });
	Data->GetListViewMultiColumnItems(TEXT("Files"), Texts, ColumnCount);
	EXPECT_FALSE(Data->GetTreeViewItems(TEXT("Files"), Texts, Numbers));
	// Out arrays of failing reads are left empty.
	EXPECT_TRUE(Texts.IsEmpty());
	EXPECT_TRUE(Numbers.IsEmpty());
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Error: Can't Find ListView By AkaName: Nothing, Need aka name in json.",
		"VadadiDO Error: Can't Find ListView By AkaName: Ok",
		"VadadiDO Error: Can't Find ListView By AkaName: Nothing, Need aka name in json.",
		"VadadiDO Error: Can't Find ListView By AkaName: Ok, Need aka name in json.",
		"VadadiDO Error: Can't Find ListViewMultiColumn By AkaName: Nothing, Need aka name in json.",
		"VadadiDO Error: Can't Find ListView By AkaName: Files",
		"VadadiDO Error: Can't Find ListView By AkaName: Files",
		"VadadiDO Error: Can't Find ListView By AkaName: Nothing, Need aka name in json.",
		"VadadiDO Error: Can't Find ViewMultiColumn By AkaName: Files, Need aka name in json.",
		"VadadiDO Error: Can't Find TreeView By AkaName: Nothing, Need aka name in json.",
		"VadadiDO Error: Can't Find TreeView By AkaName: Files",
	}));
}

TEST_F(MimicDataItemViews, AViewRegisteredUnderAnotherKindsNameIsLeftAlone)
{
	// Two widgets of a window share the name: the list's items are stored, but the widget found
	// under the name is a button.
	FTestLogCapture Log;
	// Files now resolves to a button, and replacing the list's registration writes the one line
	// counted below.
	Data->AddNamedWidget(TEXT("Files"), TEXT("/SButton"), SNew(SButton));
	// The items are stored under the list's path, but no list is found under the name, so no view
	// changes.
	Data->SetListViewItems(TEXT("Files"), { TEXT("x") });
	Data->SetListViewSelections(TEXT("Files"), { 0 });
	TArray<FString> Texts;
	TArray<int32> States;
	Data->GetListViewItems(TEXT("Files"), Texts, States);
	EXPECT_TRUE(Texts.IsEmpty());
	// The list keeps no selection because the selection call reached the button, not the list.
	EXPECT_EQ(List->GetNumItemsSelected(), 0);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 1) << "only the replaced registration's line";
}
