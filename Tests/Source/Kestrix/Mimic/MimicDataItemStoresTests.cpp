// The item stores of the data object: combo options, list rows, multi-column rows and tree items.
#include "Mimic/MimicData.h"
#include "MimicParserTestSupport.h"
#include <algorithm>

using namespace MimicParserTest;

namespace
{
	std::vector<std::string> Texts(const TArray<TSharedPtr<FString>>& Items)
	{
		std::vector<std::string> Result;
		for (const TSharedPtr<FString>& Item : Items)
		{
			// Each item is dereferenced, so every stored item must be non-null.
			Result.push_back(Item->ToStd());
		}
		return Result;
	}

	// The WidgetPath a view's Aka name is bound to; "(unbound)" when it is not.
	std::string BoundPath(const FString* Path)
	{
		return Path ? Path->ToStd() : std::string("(unbound)");
	}

	// Two list paths that differ only in the slot stand for two separate views in the same window.
	const TCHAR* const ListPath = TEXT("/SVerticalBox/Slots_0/SListView<TSharedPtr<FString>>");
	const TCHAR* const OtherListPath = TEXT("/SVerticalBox/Slots_1/SListView<TSharedPtr<FString>>");
}

TEST(MimicDataItemStores, ComboOptionsAreReplacedByNewItemsInTheSameArray)
{
	UMimicData* Data = NewObject<UMimicData>();
	const FString Path = TEXT("/SComboBox<TSharedPtr<FString>>");
	// A path with no stored options answers Not Valid.
	EXPECT_EQ(Data->GetDefaultComboBoxItem(Path).ToStd(), "Not Valid");

	const TArray<TSharedPtr<FString>>& Options = Data->SaveComboBoxItems(Path, { TEXT("Low"), TEXT("High") });
	EXPECT_EQ(Texts(Options), (std::vector<std::string>{ "Low", "High" }));
	// Paths are matched without regard to case, and the default item is the first stored option.
	EXPECT_EQ(Data->GetDefaultComboBoxItem(TEXT("/scombobox<tsharedptr<fstring>>")).ToStd(), "Low");
	const TSharedPtr<FString> Selected = Options[1];
	Data->StoreComboBoxSelection(Path, Selected);

	// The same array object is refilled. A combo box given this address as its options source
	// therefore sees the new options without being rebuilt.
	const TArray<TSharedPtr<FString>>& Replaced = Data->SaveComboBoxItems(Path, { TEXT("High") });
	EXPECT_EQ(&Replaced, &Options) << "the combo box keeps showing the stored array";
	// Storing High again makes a new shared item, so a pointer to the old item never equals any
	// new option.
	EXPECT_NE(Replaced[0], Selected) << "every store makes new items";
	EXPECT_EQ(Data->SaveComboBoxItems(Path, {}).Num(), 0);
	// Stored but empty options answer differently from a path that was never stored.
	EXPECT_EQ(Data->GetDefaultComboBoxItem(Path).ToStd(), "Not ComboBox Items");
	EXPECT_EQ(Data->FindComboBoxSelection(Path), Selected) << "the selection outlives its items";
}

TEST(MimicDataItemStores, AListWithoutItemsShowsTheSharedEmptyArrayUntilItHasSome)
{
	UMimicData* Data = NewObject<UMimicData>();
	FTestLogCapture Log;
	// No items means the shared empty array is returned; no array of this data object's own is
	// stored.
	EXPECT_EQ(&Data->SaveListViewItems(ListPath, TEXT("Files"), {}), &EmptyStringItems);
	const TArray<TSharedPtr<FString>>& Stored = Data->SaveListViewItems(ListPath, TEXT("Files"), { TEXT("a"), TEXT("a") });
	EXPECT_EQ(&Stored, Data->FindListViewItems(ListPath));
	EXPECT_EQ(Texts(Stored), (std::vector<std::string>{ "a", "a" }));
	// Items are separate shared pointers even when their texts are equal, so a view can select one
	// "a" without the other.
	EXPECT_NE(Stored[0], Stored[1]) << "equal texts are separate items";
	// The Aka name Files is found by the lowercase "files", so names are matched without regard to
	// case.
	EXPECT_EQ(BoundPath(Data->FindListViewPath(TEXT("files"))), FString(ListPath).ToStd());
	// Binding a first name to a new view logs nothing.
	EXPECT_EQ(Lines(Log), std::vector<std::string>{});
}

TEST(MimicDataItemStores, AMultiColumnRowHoldsItsCellsAndNoRowsGiveTheSharedEmptyRows)
{
	UMimicData* Data = NewObject<UMimicData>();
	const FString Path = TEXT("/SListView<TSharedPtr<TArray<FString>>>");
	// An empty row set returns the shared empty rows even when no Aka name is given.
	EXPECT_EQ(&Data->SaveListMultiColumnViewItems(Path, TEXT(""), {}), &EmptyRowItems);
	const TArray<TSharedPtr<TArray<FString>>>& Rows = Data->SaveListMultiColumnViewItems(Path, TEXT("Table"), { { TEXT("a"), TEXT("b") }, { TEXT("c") } });
	ASSERT_EQ(Rows.Num(), 2);
	// Rows keep their own cell counts, so ragged rows such as 2 cells then 1 are stored as given.
	EXPECT_EQ(*Rows[0], (TArray<FString>{ TEXT("a"), TEXT("b") }));
	EXPECT_EQ(*Rows[1], TArray<FString>{ TEXT("c") });
	EXPECT_EQ(BoundPath(Data->FindMultiColumnListPath(TEXT("Table"))), Path.ToStd());
	// A name bound by a multi-column list is not visible to the plain list lookup.
	EXPECT_EQ(Data->FindListViewPath(TEXT("Table")), nullptr) << "each kind of view has its own names";
}

TEST(MimicDataItemStores, ANameHeldByAnotherViewIsRefusedOnlyToAViewSeenForTheFirstTime)
{
	UMimicData* Data = NewObject<UMimicData>();
	FTestLogCapture Log;
	Data->SaveListViewItems(ListPath, TEXT("Files"), { TEXT("first") });
	// FILES clashes with Files because names ignore case, and the second path has not been seen
	// before.
	const TArray<TSharedPtr<FString>>& Second = Data->SaveListViewItems(OtherListPath, TEXT("FILES"), { TEXT("second") });
	EXPECT_EQ(Texts(Second), std::vector<std::string>{ "second" }) << "the items are stored all the same";
	// The refused name stays bound to the first view's path.
	EXPECT_EQ(BoundPath(Data->FindListViewPath(TEXT("Files"))), FString(ListPath).ToStd());
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Error: SaveListViewItems failed, duplicated AkaName is not Allowed: FILES  @ " + FString(OtherListPath).ToStd() });

	// The tool opens again: both entries exist, each rebinds the name, the last one built wins.
	Data->SaveListViewItems(ListPath, TEXT("Files"), { TEXT("first") });
	// Both paths are known by now, so each call rebinds the name without a line, and the later
	// call's path is the one kept.
	Data->SaveListViewItems(OtherListPath, TEXT("Files"), { TEXT("second") });
	EXPECT_EQ(BoundPath(Data->FindListViewPath(TEXT("Files"))), FString(OtherListPath).ToStd());
	EXPECT_EQ(Lines(Log).size(), 1u);

	// Tree views and multi-column lists keep their own name tables but follow the same rule: a new
	// path claiming a bound name gets an error.
	Data->SaveTreeViewItems(TEXT("/A/STreeView<TSharedPtr<FString>>"), TEXT("Tree"), { TEXT("r") }, { -1 });
	Data->SaveTreeViewItems(TEXT("/B/STreeView<TSharedPtr<FString>>"), TEXT("Tree"), { TEXT("r") }, { -1 });
	Data->SaveListMultiColumnViewItems(TEXT("/A/SListView<TSharedPtr<TArray<FString>>>"), TEXT("Table"), { { TEXT("a") } });
	Data->SaveListMultiColumnViewItems(TEXT("/B/SListView<TSharedPtr<TArray<FString>>>"), TEXT("Table"), { { TEXT("a") } });
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("SaveTreeViewItems failed, duplicated AkaName is not Allowed: Tree  @ /B/STreeView<TSharedPtr<FString>>")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("SaveListMultiColumnViewItems failed, duplicated AkaName is not Allowed: Table  @ /B/SListView<TSharedPtr<TArray<FString>>>")));
}

TEST(MimicDataItemStores, TreesAreLinkedByParentPositions)
{
	struct FCase
	{
		const char* Name;
		TArray<FString> StrArray;
		TArray<int32> ParentIndices;
		std::vector<std::string> Roots;
		std::vector<std::pair<std::string, std::vector<std::string>>> Children;
		std::vector<std::string> Errors;
	};
	// This is the line logged when no item ends up as a root.
	const std::string RootError = "VadadiDO Error: Can't find Root Item, need ParentIndices, and the root parenIndice is -1.";
	// Parent indices are positions in StrArray, with -1 for a root, and a parent may come after
	// its child. In "parents that name no item" there is one index more than there are items. The
	// extra 0 links nothing, 7 and -2 name no item, and their items become roots.
	const FCase Cases[] = {
		{ "nested", { TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D"), TEXT("E"), TEXT("F") }, { -1, 0, 0, 2, 1, 1 },
			{ "A" }, { { "A", { "B", "C" } }, { "B", { "E", "F" } }, { "C", { "D" } } }, {} },
		{ "parent after child", { TEXT("child"), TEXT("root") }, { 1, -1 }, { "root" }, { { "root", { "child" } } }, {} },
		{ "several roots", { TEXT("x"), TEXT("y") }, { -1, -1 }, { "x", "y" }, {}, {} },
		// A loop is broken at the item whose link would close it.
		{ "cycle", { TEXT("x"), TEXT("y") }, { 1, 0 }, { "y" }, { { "y", { "x" } } },
			{ "VadadiDO Error: Parent index 0 of tree item 1 would make a cycle, the item is shown as a root" } },
		{ "own parent", { TEXT("x"), TEXT("y") }, { -1, 1 }, { "x", "y" }, {},
			{ "VadadiDO Error: Parent index 1 of tree item 1 would make a cycle, the item is shown as a root" } },
		{ "long cycle", { TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d") }, { 3, 0, 1, 2 }, { "d" }, { { "a", { "b" } }, { "b", { "c" } }, { "d", { "a" } } },
			{ "VadadiDO Error: Parent index 2 of tree item 3 would make a cycle, the item is shown as a root" } },
		{ "no parent indices", { TEXT("x"), TEXT("y") }, {}, {}, {}, { "VadadiDO Error: StrArray.Num() 2 != ParentIndices.Num() 0", RootError } },
		{ "parents that name no item", { TEXT("r"), TEXT("x"), TEXT("y"), TEXT("z") }, { -1, 7, -2, 0, 0 },
			{ "r", "x", "y" }, { { "r", { "z" } } }, { "VadadiDO Error: StrArray.Num() 4 != ParentIndices.Num() 5",
				"VadadiDO Error: Parent index 7 of tree item 1 is out of range, the item is shown as a root",
				"VadadiDO Error: Parent index -2 of tree item 2 is out of range, the item is shown as a root" } },
	};
	for (const FCase& Case : Cases)
	{
		UMimicData* Data = NewObject<UMimicData>();
		const FString Path = TEXT("/STreeView<TSharedPtr<FString>>");
		FTestLogCapture Log;
		const TArray<TSharedPtr<FString>>& Roots = Data->SaveTreeViewItems(Path, TEXT("Tree"), Case.StrArray, Case.ParentIndices);
		// The returned reference is the stored root array that a tree view would be given as its
		// items source.
		EXPECT_EQ(&Roots, Data->FindTreeViewRootItems(Path)) << Case.Name;
		EXPECT_EQ(Texts(Roots), Case.Roots) << Case.Name;
		// All items are kept in input order whatever their place in the tree, so positions still
		// match StrArray.
		const TArray<TSharedPtr<FString>>& AllItems = *Data->FindTreeViewItems(Path);
		std::vector<std::string> Expected;
		for (const FString& Text : Case.StrArray)
		{
			Expected.push_back(Text.ToStd());
		}
		EXPECT_EQ(Texts(AllItems), Expected) << Case.Name;
		std::vector<std::pair<std::string, std::vector<std::string>>> Children;
		for (const auto& Entry : *Data->FindTreeViewChildren(Path))
		{
			Children.emplace_back(Entry.Key->ToStd(), Texts(Entry.Value));
		}
		// The children map has no fixed order, so the pairs are sorted before comparing;
		// Case.Children is written in sorted order.
		std::sort(Children.begin(), Children.end());
		EXPECT_EQ(Children, Case.Children) << Case.Name;
		// In the cycle cases, items are linked in index order. In "long cycle" items 0 to 2 link,
		// and item 3's parent 2 would close a to d to c to b to a, so d becomes the root.
		EXPECT_EQ(Lines(Log), Case.Errors) << Case.Name;
	}
}

TEST(MimicDataItemStores, AnEmptyTreeShowsTheSharedEmptyArrayAndARefillDropsTheOldLinks)
{
	UMimicData* Data = NewObject<UMimicData>();
	const FString Path = TEXT("/STreeView<TSharedPtr<FString>>");
	Data->SaveTreeViewItems(Path, TEXT("Tree"), { TEXT("A"), TEXT("B") }, { -1, 0 });
	FTestLogCapture Log;
	// Storing no items returns the shared empty array and logs the missing-root line. The earlier
	// tree's roots, items and links are all cleared, not left in place.
	EXPECT_EQ(&Data->SaveTreeViewItems(Path, TEXT("Tree"), {}, {}), &EmptyStringItems);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Error: Can't find Root Item, need ParentIndices, and the root parenIndice is -1." });
	EXPECT_TRUE(Data->FindTreeViewRootItems(Path)->IsEmpty());
	EXPECT_TRUE(Data->FindTreeViewItems(Path)->IsEmpty());
	EXPECT_TRUE(Data->FindTreeViewChildren(Path)->IsEmpty());
}

TEST(MimicDataItemStores, StoredArraysStayInPlaceWhateverTheNumberOfViews)
{
	UMimicData* Data = NewObject<UMimicData>();
	// The same path is used for a list and for combo options, which are stored separately.
	const TArray<TSharedPtr<FString>>* First = &Data->SaveListViewItems(ListPath, TEXT(""), { TEXT("kept") });
	const TArray<TSharedPtr<FString>>* FirstOptions = &Data->SaveComboBoxItems(ListPath, { TEXT("kept") });
	// 1500 further views are added to grow the stores well beyond one. Views hold these arrays by
	// address, so the arrays must not move as the stores grow.
	for (int32 Index = 0; Index < 1500; ++Index)
	{
		const FString Path = FString::Printf(TEXT("/Sketch_%d/SListView<TSharedPtr<FString>>"), Index);
		Data->SaveListViewItems(Path, TEXT(""), { TEXT("x") });
		Data->SaveComboBoxItems(Path, { TEXT("x") });
	}
	EXPECT_EQ(Data->FindListViewItems(ListPath), First);
	EXPECT_EQ(Data->FindComboBoxItems(ListPath), FirstOptions);
	EXPECT_EQ(Texts(*First), std::vector<std::string>{ "kept" });
	EXPECT_EQ(Texts(*FirstOptions), std::vector<std::string>{ "kept" });
}
