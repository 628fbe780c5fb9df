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

namespace
{
	TArray<FItem> MakeNumberedItems(int32 Count)
	{
		TArray<FItem> Items;
		Items.Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Items.Add(MakeShared<FString>(FString::FromInt(Index)));
		}
		return Items;
	}

	// The items of the view's rows, in row order.
	TArray<FString> RowTexts(SListView<FItem>& View)
	{
		TArray<FString> Texts;
		FChildren* Children = View.GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (const FItem* Item = View.Private_ItemFromWidget(dynamic_cast<ITableRow*>(&*Children->GetChildAt(Index))))
			{
				Texts.Add(**Item);
			}
		}
		return Texts;
	}
}

// Rows are made for the items in view only, from the scroll offset on; the items, the selection
// and the rows' indexes still cover every item.
TEST_F(ItemViewTest, ALongListMakesRowsOnlyForTheItemsInView)
{
	TArray<FItem> Items = MakeNumberedItems(100000);
	int32 Generated = 0;
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Lambda([&Generated](FItem Item, const TSharedRef<STableViewBase>& Owner) { ++Generated; return GenerateTextRow(Item, Owner); });
	const TArray<FString> Unpainted = RowTexts(*List);
	ASSERT_GT(Unpainted.Num(), 10);
	EXPECT_LT(Unpainted.Num(), 1000) << "a screen's height of rows before the view is painted";
	EXPECT_EQ(Unpainted[0], FString(TEXT("0")));
	EXPECT_EQ(Generated, Unpainted.Num());

	List->SetItemSelection(Items[99999], true);
	EXPECT_FALSE(List->WidgetFromItem(Items[99999]).IsValid());
	List->SetScrollOffset(99990.5f);
	const TArray<FString> Scrolled = RowTexts(*List);
	ASSERT_EQ(Scrolled.Num(), 10);
	EXPECT_EQ(Scrolled[0], FString(TEXT("99990")));
	const TSharedPtr<ITableRow> Last = List->WidgetFromItem(Items[99999]);
	ASSERT_TRUE(Last.IsValid());
	EXPECT_TRUE(Last->IsItemSelected());
	EXPECT_EQ(Last->GetIndexInList(), 99999);
	EXPECT_EQ(List->GetSelectedItems(), (TArray<FItem>{ Items[99999] }));
	EXPECT_EQ(FWidgetTreeDump::DumpLines(List)[0], FString(TEXT("SListView<FItem> ItemHeight=16 ScrollOffset=99990.5 Items=100000 Selected=1")));

	// Painted taller than a screen, the view makes rows down to its bottom.
	List->ScrollToTop();
	TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(200.0, 6000.0))[List]);
	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	const TArray<FString> Tall = RowTexts(*List);
	ASSERT_GT(Tall.Num(), Unpainted.Num() * 2);
	const FGeometry LastRow = List->WidgetFromItem(Items[Tall.Num() - 1])->AsWidget()->GetCachedGeometry();
	const double ViewBottom = List->GetCachedGeometry().GetAbsolutePosition().Y + List->GetCachedGeometry().GetLocalSize().Y;
	EXPECT_GT(ViewBottom, 5000.0);
	EXPECT_GE(LastRow.GetAbsolutePosition().Y + LastRow.GetLocalSize().Y, ViewBottom);
	EXPECT_LT(LastRow.GetAbsolutePosition().Y, ViewBottom);
}

// A chain of items, each the only child of the one before, all expanded: the tree lists every
// item at its depth, and the rows in view know their depth.
TEST_F(ItemViewTest, ADeepTreeListsEveryItemAndShowsTheRowsInViewAtTheirDepth)
{
	constexpr int32 Depth = 100000;
	TArray<FItem> All = MakeNumberedItems(Depth);
	TArray<FItem> Roots = { All[0] };
	TSharedRef<STreeView<FItem>> Tree = SNew(STreeView<FItem>)
		.TreeItemsSource(&Roots)
		.OnGenerateRow_Static(&GenerateTextRow)
		.OnGetChildren_Lambda([&All](FItem Item, TArray<FItem>& OutChildren)
		{
			const int32 Index = FCString::Atoi(**Item);
			if (Index + 1 < All.Num()) { OutChildren.Add(All[Index + 1]); }
		});
	for (const FItem& Item : All)
	{
		Tree->SetItemExpansion(Item, true);
	}
	ASSERT_EQ(Tree->GetLinearizedItems().Num(), Depth);
	EXPECT_EQ(Tree->GetLinearizedItems().Last(), All.Last());
	Tree->SetScrollOffset(Depth - 2);
	const TSharedPtr<ITableRow> Row = Tree->WidgetFromItem(All[Depth - 2]);
	ASSERT_TRUE(Row.IsValid());
	EXPECT_EQ(Row->GetIndentLevel(), Depth - 2);
	EXPECT_EQ(Row->DoesItemHaveChildren(), 1);
	EXPECT_EQ(Tree->WidgetFromItem(All[Depth - 1])->DoesItemHaveChildren(), 0);
	EXPECT_EQ(Tree->GetChildren()->Num(), 2);
}
