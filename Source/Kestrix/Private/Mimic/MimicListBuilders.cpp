/*
 * Each view builder reads its keys, saves its parsed items in the host's data object under a path
 * made of ParentPath plus the view's own type name, and points the view at the array reference
 * that the save call returns rather than at its local items. Without a host or data object, a
 * builder logs and returns an empty view of the same type. Selection and double-click delegates
 * each carry an FListCommandHandler holding the host through WeakHost, the command, the Aka name
 * and the view kind. At event time RunItemCommand finds the item's position by pointer identity
 * among the stored items and fills the Index and Item placeholders. Tree children are looked up in
 * the data object through the widget path bound to the children delegate.
 */
#include "Mimic/MimicWidgetBuilders.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "SaturatingTruncate.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicRichTextMarshaller.h"
#include "Mimic/MimicWidgetReaders.h"
#include "Mimic/SMimicWidget.h"
#include "Mimic/SStringListRow.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"

// The list views (strings, and string rows under a header row), the tree view, their rows and the
// handlers that run their selection and double-click commands with the event's item and its
// position. The items live in the window's data object, which gives each view its item source.

namespace
{
	// Item shapes for the views: a string for single-column lists and trees, and a row of strings
	// for multi-column lists.
	typedef TSharedPtr<FString> FStringItem;
	typedef TSharedPtr<TArray<FString>> FRowItem;

	// The position of the item among Items by identity; -1 when it is not there or there are none.
	template <typename ItemType>
	int32 IndexByIdentity(const TArray<ItemType>* Items, const void* Item)
	{
		// The loop condition tests Items first, so a null list gives -1 without any access.
		for (int32 Index = 0; Items && Index < Items->Num(); ++Index)
		{
			// Pointers are compared, not text, so equal strings are told apart; for items "a", "a"
			// with the event on the second, the result is 1.
			if ((*Items)[Index].Get() == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The position of the event's item among the view's stored items (for a tree: all its items in
	// input order), by identity; -1 when the name registers no widget (logged, as the data object's
	// item readers log it), names no stored view, or the item is not among the stored ones.
	int32 IndexOfEventItem(const UMimicData* Data, EMimicItemView View, const FString& AkaName, const void* Item)
	{
		if (!Data)
		{
			return INDEX_NONE;
		}
		// Only list and tree views log a missing Aka registration; a multi-column view returns -1
		// silently.
		if (!Data->HasNamedWidget(FName(*AkaName)))
		{
			if (View == EMimicItemView::List)
			{
				UE_LOG(VadadiDO, Error, TEXT("Can't Find ListView By AkaName: %s, Need aka name in json."), *AkaName);
			}
			else if (View == EMimicItemView::Tree)
			{
				UE_LOG(VadadiDO, Error, TEXT("Can't Find TreeView By AkaName: %s, Need aka name in json."), *AkaName);
			}
			return INDEX_NONE;
		}
		// The Aka name leads to the view's path and the path to its items; a missing path passes
		// null down, which gives -1.
		switch (View)
		{
		case EMimicItemView::List:
		{
			const FString* Path = Data->FindListViewPath(AkaName);
			return IndexByIdentity(Path ? Data->FindListViewItems(*Path) : nullptr, Item);
		}
		case EMimicItemView::MultiColumnList:
		{
			const FString* Path = Data->FindMultiColumnListPath(AkaName);
			return IndexByIdentity(Path ? Data->FindMultiColumnListItems(*Path) : nullptr, Item);
		}
		case EMimicItemView::Tree:
		{
			const FString* Path = Data->FindTreeViewPath(AkaName);
			return IndexByIdentity(Path ? Data->FindTreeViewItems(*Path) : nullptr, Item);
		}
		}
		// Reached only for a view kind outside the three cases.
		return INDEX_NONE;
	}

	// Runs the view's command for its event item (null for a cleared selection).
	void RunItemCommand(const FListCommandHandler& Handler, const void* Item, const FString* ItemText)
	{
		// An empty command means the event runs nothing, so no index lookup is done.
		if (Handler.Command.IsEmpty())
		{
			return;
		}
		if (!Item)
		{
			// For a cleared selection, a command that contains the Value placeholder is skipped,
			// and any other command runs unfilled.
			if (!Handler.Command.Contains(CommandPlaceholder::Value))
			{
				RunPythonCommand(Handler.Command);
			}
			return;
		}
		// When the lookup fails, the command still runs, with an index of -1.
		const int32 Index = IndexOfEventItem(DataOfWeakHost(Handler.Host), Handler.View, Handler.AkaName, Item);
		RunPythonCommand(FillItemCommand(Handler.Command, ItemText, Index));
	}

	// "SHeaderRow" of a list or tree: built by Build with the null widget as parent, one level
	// deeper, at the view's path; no header when that builds nothing.
	TSharedPtr<SHeaderRow> BuildViewHeaderRow(const TSharedPtr<FJsonObject>& WidgetObject, int32 Depth, const FString& ViewPath, SMimicWidget* Host)
	{
		// Without an "SHeaderRow" key, the null pointer leaves the view without a header row.
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("SHeaderRow"));
		if (!Value)
		{
			return TSharedPtr<SHeaderRow>();
		}
		// Built like a child one level deeper at the view's path, with the null widget passed as
		// the parent.
		return CastWidget<SHeaderRow>(TSharedPtr<SWidget>(Build(TEXT("SHeaderRow"), Value, SNullWidget::NullWidget, Depth + 1, ViewPath, Host)));
	}

	// "ItemHeight", a number taken as an integer.
	float ReadItemHeight(const TSharedPtr<FJsonObject>& WidgetObject, int32 Default)
	{
		// Starting from Default means a missing or non-number key yields that default: 16 for
		// lists, 18 for trees.
		double Height = Default;
		WidgetObject->TryGetNumberField(TEXT("ItemHeight"), Height);
		return (float)SaturatingTruncToInt32(Height);
	}

	// The selection command of a string list: "OnSelectionChanged", else the older "OnSelectedChanged".
	FString ReadListSelectionCommand(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		FString Command;
		// When both keys are present, "OnSelectionChanged" wins, because the older key is only
		// read when the newer one is missing.
		if (!WidgetObject->TryGetStringField(TEXT("OnSelectionChanged"), Command))
		{
			WidgetObject->TryGetStringField(TEXT("OnSelectedChanged"), Command);
		}
		return Command;
	}

	FListCommandHandler MakeHandler(SMimicWidget* Host, const FString& Command, const FString& AkaName, EMimicItemView View)
	{
		// The host is kept through WeakHost; handlers reach its data through DataOfWeakHost only
		// when an event fires.
		return FListCommandHandler{ WeakHost(Host), Command, AkaName, View };
	}
}

FString FillItemCommand(const FString& Command, const FString* ItemText, int32 Index)
{
	// Index is always given a value, while Item is given one only when item text exists, so a
	// multi-column row command leaves Item unfilled.
	TArray<FPlaceholderValue> Values = { { CommandPlaceholder::Index, IntValueText(Index) } };
	if (ItemText)
	{
		Values.Add({ CommandPlaceholder::Item, QuotedValueText(*ItemText) });
	}
	return FillPlaceholders(Command, Values);
}

void HandleListSelectionChanged(TSharedPtr<FString> Item, ESelectInfo::Type SelectInfo, FListCommandHandler Handler)
{
	// The one string pointer serves both as the identity for the index lookup and as the item
	// text.
	RunItemCommand(Handler, Item.Get(), Item.Get());
}

void HandleListDoubleClick(TSharedPtr<FString> Item, FListCommandHandler Handler)
{
	RunItemCommand(Handler, Item.Get(), Item.Get());
}

void HandleRowSelectionChanged(TSharedPtr<TArray<FString>> Row, ESelectInfo::Type SelectInfo, FListCommandHandler Handler)
{
	// A row has no single text, so only its identity is passed and only Index gets a value.
	RunItemCommand(Handler, Row.Get(), nullptr);
}

void HandleRowDoubleClick(TSharedPtr<TArray<FString>> Row, FListCommandHandler Handler)
{
	RunItemCommand(Handler, Row.Get(), nullptr);
}

TSharedRef<ITableRow> GenerateListRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText)
{
	// An invalid item shows as empty text rather than failing.
	const FText Text = FText::FromString(Item.IsValid() ? *Item : FString());
	// Rich text rows use SMuteEditableText with the shared rich text marshaller, and plain rows
	// use a text block.
	TSharedRef<SWidget> Content = bRichText
		? TSharedRef<SWidget>(SNew(SMuteEditableText).Text(Text).Marshaller(GetRichTextMarshaller()))
		: TSharedRef<SWidget>(SNew(STextBlock).Text(Text));
	return SNew(STableRow<TSharedPtr<FString>>, OwnerTable)
		.Padding(FMargin(4.0f))
		[
			Content
		];
}

TSharedRef<ITableRow> GenerateMultiColumnRow(TSharedPtr<TArray<FString>> Row, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText)
{
	return SNew(SStringListRow, OwnerTable, Row, bRichText);
}

TSharedRef<ITableRow> GenerateTreeRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable)
{
	// A tree row uses no padding, unlike the 4-unit padding of list rows.
	return SNew(STableRow<TSharedPtr<FString>>, OwnerTable)
		.Padding(FMargin(0.0f))
		[
			SNew(STextBlock).Text(FText::FromString(Item.IsValid() ? *Item : FString()))
		];
}

void GetTreeItemChildren(TSharedPtr<FString> Item, TArray<TSharedPtr<FString>>& OutChildren, FString WidgetPath, TWeakPtr<SWidget> Host)
{
	// An invalid item gets no children.
	if (!Item.IsValid())
	{
		return;
	}
	const UMimicData* Data = DataOfWeakHost(Host);
	// The children map is looked up on every call through the widget path bound at build time, so
	// the host's current data is what gets read.
	const TMap<FStringItem, TArray<FStringItem>>* Children = Data ? Data->FindTreeViewChildren(WidgetPath) : nullptr;
	if (!Children)
	{
		UE_LOG(Mimic, Error, TEXT("Can't find: %s not in TreeViewParentToChildren"), *WidgetPath);
		return;
	}
	// An item missing from the map leaves OutChildren untouched, so it shows as a leaf.
	if (const TArray<FStringItem>* ItemChildren = Children->Find(Item))
	{
		OutChildren = *ItemChildren;
	}
}

TSharedRef<SWidget> ParseSHeaderRow(TSharedPtr<FJsonObject> WidgetObject)
{
	const TSharedRef<SHeaderRow> HeaderRow = SNew(SHeaderRow);
	const TArray<TSharedPtr<FJsonValue>>* Columns = nullptr;
	// Without a "Columns" array, the header row has no columns.
	if (!WidgetObject->TryGetArrayField(TEXT("Columns"), Columns))
	{
		return HeaderRow;
	}
	for (int32 Position = 0; Position < Columns->Num(); ++Position)
	{
		FString Label = TEXT("Label");
		double Fill = 0.1;
		const TSharedPtr<FJsonObject>* Column = nullptr;
		// A column entry that is not an object still adds a column, labelled "Label" with a fill
		// width of 0.1.
		if ((*Columns)[Position]->TryGetObject(Column))
		{
			(*Column)->TryGetStringField(TEXT("DefaultLabel"), Label);
			(*Column)->TryGetNumberField(TEXT("FillWidth"), Fill);
		}
		// Column IDs come from position alone; for example, the third entry gets
		// "HeadRowColumns_2".
		HeaderRow->AddColumn(SHeaderRow::Column(MakeHeaderColumnId(Position)).DefaultLabel(FText::FromString(Label)).FillWidth((float)Fill));
	}
	return HeaderRow;
}

FName MakeHeaderColumnId(int32 Position)
{
	return FName(*FString::Printf(TEXT("HeadRowColumns_%d"), Position));
}

TSharedRef<SWidget> ParseSListView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	const bool bRichText = ReadFlag(WidgetObject, TEXT("RichText"), false);
	const FString WidgetPath = ParentPath / TEXT("SListView");
	const float ItemHeight = ReadItemHeight(WidgetObject, 16);
	const bool bAnimatedScrolling = ReadFlag(WidgetObject, TEXT("EnableAnimatedScrolling"), false);
	TArray<FString> Items;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("ListItemsSource")))
	{
		ParseStringArray(Value, Items);
	}
	const FString AkaName = ReadString(WidgetObject, TEXT("Aka"));
	// The header row is built before the host check, so its build runs even when an empty view is
	// returned.
	const TSharedPtr<SHeaderRow> HeaderRow = BuildViewHeaderRow(WidgetObject, Depth, WidgetPath, Host);
	// Without a data object there is nowhere to keep the items, so the view is returned without
	// items, header or handlers.
	if (!Host || !Host->DataObj)
	{
		UE_LOG(Mimic, Error, TEXT("ParseSListView failed, WidgetData == null @ %s"), *WidgetPath);
		return SNew(SListView<TSharedPtr<FString>>);
	}
	const TSharedPtr<FJsonObject> MenuObject = ReadMenuObject(WidgetObject, TEXT("OnContextMenuOpening"));
	const FString SelectionCommand = ReadListSelectionCommand(WidgetObject);
	const FString DoubleClickCommand = ReadCommand(WidgetObject, TEXT("OnMouseButtonDoubleClick"));
	// The view is given the address of the array the data object returns, not of the local Items.
	const TArray<FStringItem>& ItemsSource = Host->DataObj->SaveListViewItems(WidgetPath, AkaName, Items);
	return SNew(SListView<TSharedPtr<FString>>)
		.ItemHeight(ItemHeight)
		.ListItemsSource(&ItemsSource)
		.OnGenerateRow_Static(&GenerateListRow, bRichText)
		.OnContextMenuOpening_Static(&BuildJsonContextMenu, MenuObject)
		.OnSelectionChanged_Static(&HandleListSelectionChanged, MakeHandler(Host, SelectionCommand, AkaName, EMimicItemView::List))
		.OnMouseButtonDoubleClick_Static(&HandleListDoubleClick, MakeHandler(Host, DoubleClickCommand, AkaName, EMimicItemView::List))
		.EnableAnimatedScrolling(bAnimatedScrolling)
		.HeaderRow(HeaderRow);
}

TSharedRef<SWidget> ParseSListViewMultiColumn(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	const FString WidgetPath = ParentPath / TEXT("SListViewMultiColumn");
	const float ItemHeight = ReadItemHeight(WidgetObject, 16);
	const bool bAnimatedScrolling = ReadFlag(WidgetObject, TEXT("EnableAnimatedScrolling"), false);
	TArray<TArray<FString>> Rows;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("ListItemsSource")))
	{
		// A failed parse is logged, but the build goes on with whatever Rows holds.
		if (!ParseStrArray2D(Value, Rows))
		{
			UE_LOG(Mimic, Error, TEXT("ParseStrArray2D failed, when ParseSListViewMultiColumn @ %s"), *WidgetPath);
		}
	}
	const FString AkaName = ReadString(WidgetObject, TEXT("Aka"));
	const TSharedPtr<SHeaderRow> HeaderRow = BuildViewHeaderRow(WidgetObject, Depth, WidgetPath, Host);
	if (!Host || !Host->DataObj)
	{
		UE_LOG(Mimic, Error, TEXT("ParseSListView failed, WidgetData == null @ %s"), *WidgetPath);
		return SNew(SListView<TSharedPtr<TArray<FString>>>);
	}
	const TArray<FRowItem>& ItemsSource = Host->DataObj->SaveListMultiColumnViewItems(WidgetPath, AkaName, Rows);
	const bool bRichText = ReadFlag(WidgetObject, TEXT("RichText"), false);
	const TSharedPtr<FJsonObject> MenuObject = ReadMenuObject(WidgetObject, TEXT("OnContextMenuOpening"));
	const FString SelectionCommand = ReadCommand(WidgetObject, TEXT("OnSelectionChanged"));
	const FString DoubleClickCommand = ReadCommand(WidgetObject, TEXT("OnMouseButtonDoubleClick"));
	return SNew(SListView<TSharedPtr<TArray<FString>>>)
		.ItemHeight(ItemHeight)
		.ListItemsSource(&ItemsSource)
		.OnGenerateRow_Static(&GenerateMultiColumnRow, bRichText)
		.OnContextMenuOpening_Static(&BuildJsonContextMenu, MenuObject)
		.OnSelectionChanged_Static(&HandleRowSelectionChanged, MakeHandler(Host, SelectionCommand, AkaName, EMimicItemView::MultiColumnList))
		.OnMouseButtonDoubleClick_Static(&HandleRowDoubleClick, MakeHandler(Host, DoubleClickCommand, AkaName, EMimicItemView::MultiColumnList))
		.EnableAnimatedScrolling(bAnimatedScrolling)
		.HeaderRow(HeaderRow);
}

TSharedRef<SWidget> ParseSTreeView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	// The path segment carries the template text, unlike the list views, whose segments are
	// "SListView" and "SListViewMultiColumn".
	const FString WidgetPath = ParentPath / TEXT("STreeView<TSharedPtr<FString>>");
	const float ItemHeight = ReadItemHeight(WidgetObject, 18);
	const FString AkaName = ReadString(WidgetObject, TEXT("Aka"));
	TArray<FString> Texts;
	TArray<int32> ParentIndices;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("TreeItemSource")))
	{
		ParseStringArray(Value, Texts);
	}
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("TreeItemParentIndices")))
	{
		ParseIntArray(Value, ParentIndices);
	}
	const TSharedPtr<SHeaderRow> HeaderRow = BuildViewHeaderRow(WidgetObject, Depth, WidgetPath, Host);
	if (!Host || !Host->DataObj)
	{
		UE_LOG(Mimic, Error, TEXT("ParseSTreeView failed, WidgetData == null @ %s"), *WidgetPath);
		return SNew(STreeView<TSharedPtr<FString>>);
	}
	// Counts that differ discard every parent index; for example, 3 texts with 2 indices go on
	// with no indices at all.
	if (ParentIndices.Num() != Texts.Num())
	{
		UE_LOG(Mimic, Error, TEXT("TreeItemParentIndices count %d not equal TreeItemSource  count %d, Reset ParentIndices."), ParentIndices.Num(), Texts.Num());
		ParentIndices.Empty();
	}
	// The tree's item source is this returned array, and deeper items come from
	// GetTreeItemChildren.
	const TArray<FStringItem>& Roots = Host->DataObj->SaveTreeViewItems(WidgetPath, AkaName, Texts, ParentIndices);
	const TSharedPtr<FJsonObject> MenuObject = ReadMenuObject(WidgetObject, TEXT("OnContextMenuOpening"));
	const FString SelectionCommand = ReadCommand(WidgetObject, TEXT("OnSelectionChanged"));
	const FString DoubleClickCommand = ReadCommand(WidgetObject, TEXT("OnMouseButtonDoubleClick"));
	// The children delegate binds the path and the weak host so that later lookups find this
	// tree's entry.
	const TSharedRef<STreeView<TSharedPtr<FString>>> Tree = SNew(STreeView<TSharedPtr<FString>>)
		.ItemHeight(ItemHeight)
		.TreeItemsSource(&Roots)
		.OnGenerateRow_Static(&GenerateTreeRow)
		.OnGetChildren_Static(&GetTreeItemChildren, WidgetPath, WeakHost(Host))
		.OnSelectionChanged_Static(&HandleListSelectionChanged, MakeHandler(Host, SelectionCommand, AkaName, EMimicItemView::Tree))
		.OnContextMenuOpening_Static(&BuildJsonContextMenu, MenuObject)
		.OnMouseButtonDoubleClick_Static(&HandleListDoubleClick, MakeHandler(Host, DoubleClickCommand, AkaName, EMimicItemView::Tree))
		.HeaderRow(HeaderRow);
	// When there is at least one root, the first root is expanded and every other item is left
	// collapsed.
	if (!Roots.IsEmpty())
	{
		Tree->SetSingleExpandedItem(Roots[0]);
	}
	return Tree;
}
