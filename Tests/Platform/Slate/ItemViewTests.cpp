#include "SlateTestHelpers.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	typedef TSharedPtr<FString> FItem;
	typedef TSharedPtr<TArray<FString>> FRowItem;

	TArray<FItem> MakeItems(std::initializer_list<const TCHAR*> Texts)
	{
		TArray<FItem> Items;
		for (const TCHAR* Text : Texts)
		{
			Items.Add(MakeShared<FString>(Text));
		}
		return Items;
	}

	TSharedRef<ITableRow> GenerateTextRow(FItem Item, const TSharedRef<STableViewBase>& Owner)
	{
		return SNew(STableRow<FItem>, Owner).Padding(4.0f)[SNew(STextBlock).Text(FText::FromString(*Item))];
	}

	// A multi-column row showing cell n of its item under the column "Col_n".
	class STestMultiColumnRow : public SMultiColumnTableRow<FRowItem>
	{
	public:
		SLATE_BEGIN_ARGS(STestMultiColumnRow) {}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTable, FRowItem InItem)
		{
			Item = InItem;
			SMultiColumnTableRow<FRowItem>::Construct(FTableRowArgs(), InOwnerTable);
		}

		virtual TSharedRef<SWidget> GenerateWidgetForColumn(const FName& InColumnName) override
		{
			const int32 Index = FCString::Atoi(*InColumnName.ToString().RightChop(4));
			return SNew(STextBlock).Text(FText::FromString(Item->IsValidIndex(Index) ? (*Item)[Index] : FString()));
		}

		FRowItem Item;
	};

	struct FSelectionLog
	{
		TArray<FString> Entries;
		void Add(FItem Item, ESelectInfo::Type Info)
		{
			Entries.Add(FString::Printf(TEXT("%s/%d"), Item ? **Item : TEXT("null"), (int32)Info));
		}
	};
}

class ItemViewTest : public FSlateTest
{
};

TEST_F(ItemViewTest, ListRowsFollowTheItemsOnRefreshAndAreRemadeOnRebuild)
{
	TArray<FItem> Items = MakeItems({ TEXT("a"), TEXT("b") });
	int32 Generated = 0;
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Lambda([&Generated](FItem Item, const TSharedRef<STableViewBase>& Owner) { ++Generated; return GenerateTextRow(Item, Owner); });
	EXPECT_EQ(List->GetTypeAsString(), FString(TEXT("SListView<FItem>")));

	EXPECT_EQ(List->GetChildren()->Num(), 2);
	TSharedPtr<ITableRow> RowA = List->WidgetFromItem(Items[0]);
	ASSERT_TRUE(RowA.IsValid());
	EXPECT_EQ(RowA->AsWidget()->GetParentWidget(), List);

	Items.Add(MakeShared<FString>(TEXT("c")));
	EXPECT_EQ(List->GetChildren()->Num(), 2) << "rows change only on a refresh";
	List->RequestListRefresh();
	EXPECT_EQ(List->GetChildren()->Num(), 3);
	EXPECT_EQ(List->WidgetFromItem(Items[0]), RowA);
	EXPECT_EQ(Generated, 3);
	List->RebuildList();
	EXPECT_NE(List->WidgetFromItem(Items[0]), RowA);
	EXPECT_EQ(Generated, 6);

	TArray<FItem> Other = MakeItems({ TEXT("x") });
	List->SetItemSelection(Items[1], true);
	List->SetItemsSource(&Other);
	EXPECT_EQ(List->GetNumItemsSelected(), 0);
	EXPECT_EQ(List->GetChildren()->Num(), 1);
}

TEST_F(ItemViewTest, SelectionChangesTellTheFirstSelectedItemAndAModeOfNoneIgnoresThem)
{
	TArray<FItem> Items = MakeItems({ TEXT("a"), TEXT("b"), TEXT("c") });
	FSelectionLog Log;
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Static(&GenerateTextRow)
		.OnSelectionChanged_Lambda([&Log](FItem Item, ESelectInfo::Type Info) { Log.Add(Item, Info); });

	List->SetItemSelection(Items[2], true);
	List->SetItemSelection(Items[0], true);
	List->ClearSelection();
	List->ClearSelection();
	List->SetSelection(Items[1], ESelectInfo::OnMouseClick);
	EXPECT_EQ(Log.Entries, (TArray<FString>{ TEXT("c/3"), TEXT("c/3"), TEXT("null/3"), TEXT("b/2") }));
	EXPECT_EQ(List->GetSelectedItems(), (TArray<FItem>{ Items[1] }));

	List->SetSelectionMode(ESelectionMode::None);
	List->SetSelection(Items[0]);
	List->ClearSelection();
	EXPECT_EQ(Log.Entries.Num(), 4);
	EXPECT_TRUE(List->IsItemSelected(Items[1]));
}

TEST_F(ItemViewTest, ClicksOnARowSelectItsItemAndDoubleClicksReachTheView)
{
	TArray<FItem> Items = MakeItems({ TEXT("a"), TEXT("b") });
	FSelectionLog Log;
	TArray<FString> DoubleClicked;
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Static(&GenerateTextRow)
		.OnSelectionChanged_Lambda([&Log](FItem Item, ESelectInfo::Type Info) { Log.Add(Item, Info); })
		.OnMouseButtonDoubleClick_Lambda([&DoubleClicked](FItem Item) { DoubleClicked.Add(*Item); });
	AddWindow(List);

	TSharedRef<SWidget> TextInRow = List->WidgetFromItem(Items[1])->GetContent().ToSharedRef();
	EXPECT_TRUE(FSlateApplication::Get().RouteMouseButtonDown(TextInRow, FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_TRUE(FSlateApplication::Get().RouteMouseButtonDoubleClick(TextInRow, FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_EQ(Log.Entries, (TArray<FString>{ TEXT("b/2") }));
	EXPECT_EQ(DoubleClicked, (TArray<FString>{ TEXT("b") }));
	EXPECT_TRUE(List->WidgetFromItem(Items[1])->IsItemSelected());

	EXPECT_FALSE(List->SimulateRightClick().IsValid());
	const TArray<FString> Lines = ChildDumpLines(List);
	EXPECT_EQ(Lines[0], FString(TEXT("  STableRow<FItem> Padding=4")));
	EXPECT_EQ(Lines[2], FString(TEXT("  STableRow<FItem> Padding=4 Selected")));
}

TEST_F(ItemViewTest, MultiColumnRowsShowOneCellPerHeaderColumnAndFollowColumnChanges)
{
	TArray<FRowItem> Rows = { MakeShared<TArray<FString>>(TArray<FString>{ TEXT("x"), TEXT("y") }) };
	TSharedRef<SHeaderRow> Header = SNew(SHeaderRow)
		+ SHeaderRow::Column(TEXT("Col_0")).DefaultLabel(FText::FromString(TEXT("First"))).FillWidth(0.1f)
		+ SHeaderRow::Column(TEXT("Col_1")).DefaultLabel(FText::FromString(TEXT("Second")));
	TSharedRef<SListView<FRowItem>> List = SNew(SListView<FRowItem>)
		.ListItemsSource(&Rows)
		.HeaderRow(Header)
		.OnGenerateRow_Lambda([](FRowItem Item, const TSharedRef<STableViewBase>& Owner) -> TSharedRef<ITableRow> { return SNew(STestMultiColumnRow, Owner, Item); });

	EXPECT_EQ(FWidgetTreeDump::Dump(List), FString(
		"SListView<FRowItem> ItemHeight=16 Items=1\n"
		"  SHeaderRow Columns=[Col_0:\"First\":0.1,Col_1:\"Second\":1]\n"
		"  STestMultiColumnRow\n"
		"    SHorizontalBox\n"
		"      STextBlock slot(Fill=0.1) Text=\"x\"\n"
		"      STextBlock slot(Fill=1) Text=\"y\"\n"));

	Header->AddColumn(SHeaderRow::Column(TEXT("Col_2")));
	Header->RemoveColumn(TEXT("Col_0"));
	const TArray<FString> Lines = ChildDumpLines(List);
	ASSERT_EQ(Lines.Num(), 5);
	EXPECT_EQ(Lines[3], FString(TEXT("      STextBlock slot(Fill=1) Text=\"y\"")));
	EXPECT_EQ(Lines[4], FString(TEXT("      STextBlock slot(Fill=1) Text=\"\"")));
}

TEST_F(ItemViewTest, TreeRowsAreTheRootsAndTheChildrenOfExpandedItemsDepthFirst)
{
	TArray<FItem> All = MakeItems({ TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D") });
	TArray<FItem> Roots = { All[0], All[3] };
	TMap<FItem, TArray<FItem>> Children;
	Children.Add(All[0], { All[1], All[2] });
	Children.Add(All[2], { All[0] });
	TArray<FString> Expansions;
	TSharedRef<STreeView<FItem>> Tree = SNew(STreeView<FItem>)
		.TreeItemsSource(&Roots)
		.OnGenerateRow_Static(&GenerateTextRow)
		.OnGetChildren_Lambda([&Children](FItem Item, TArray<FItem>& OutChildren) { OutChildren = Children.FindRef(Item); })
		.OnExpansionChanged_Lambda([&Expansions](FItem Item, bool bExpanded) { Expansions.Add(*Item + (bExpanded ? TEXT("+") : TEXT("-"))); });

	auto Texts = [&Tree]()
	{
		TArray<FString> Result;
		for (const FItem& Item : Tree->GetLinearizedItems())
		{
			Result.Add(*Item);
		}
		return Result;
	};
	EXPECT_EQ(Texts(), (TArray<FString>{ TEXT("A"), TEXT("D") }));
	Tree->SetSingleExpandedItem(All[0]);
	Tree->SetItemExpansion(All[2], true);
	Tree->SetItemExpansion(All[2], true);
	EXPECT_EQ(Texts(), (TArray<FString>{ TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D") })) << "a cycle back to A is not shown again";
	EXPECT_EQ(Expansions, (TArray<FString>{ TEXT("A+"), TEXT("C+") }));
	EXPECT_EQ(Tree->WidgetFromItem(All[2])->GetIndentLevel(), 1);
	EXPECT_TRUE(Tree->WidgetFromItem(All[0])->IsItemExpanded());
	EXPECT_EQ(Tree->WidgetFromItem(All[1])->DoesItemHaveChildren(), 0);

	Tree->WidgetFromItem(All[0])->ToggleExpansion();
	EXPECT_EQ(Texts(), (TArray<FString>{ TEXT("A"), TEXT("D") }));
	EXPECT_EQ(Expansions.Last(), FString(TEXT("A-")));
	EXPECT_EQ(Tree->GetTypeAsString(), FString(TEXT("STreeView<FItem>")));
}

TEST_F(ItemViewTest, ContextMenuOpensFromABoundEventOnRightClick)
{
	TArray<FItem> Items;
	int32 Opened = 0;
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Static(&GenerateTextRow)
		.OnContextMenuOpening_Lambda([&Opened]() { ++Opened; return TSharedPtr<SWidget>(SNew(STextBlock)); });
	EXPECT_TRUE(List->SimulateRightClick().IsValid());
	EXPECT_TRUE(List->OnMouseButtonUp(FGeometry(), MakeClick(EKeys::RightMouseButton)).IsEventHandled());
	EXPECT_EQ(Opened, 2);
}
