// The items that a tool window's combo boxes, list views, multi-column list views and tree views show,
// kept in the window's data object under each widget's WidgetPath. Every store call makes new item
// objects: widgets select items by identity, so a selection never carries over to new items.
#include "Mimic/MimicData.h"
#include "Kestrix.h"

const TArray<TSharedPtr<FString>> EmptyStringItems;
const TArray<TSharedPtr<TArray<FString>>> EmptyRowItems;

namespace
{
	// Room that an item map takes when it is first written.
	constexpr int32 ItemMapReserve = 1024;

	// Finds or adds the item array of WidgetPath and empties it. bOutNewEntry tells whether the entry
	// was added by this call.
	template <typename ItemType>
	TArray<ItemType>& PrepareItemArray(TMap<FString, TItemArrayRef<ItemType>>& Map, const FString& WidgetPath, bool& bOutNewEntry)
	{
		if (Map.IsEmpty())
		{
			Map.Reserve(ItemMapReserve);
		}
		if (TItemArrayRef<ItemType>* Existing = Map.Find(WidgetPath))
		{
			bOutNewEntry = false;
			(*Existing)->Reset();
			return **Existing;
		}
		bOutNewEntry = true;
		return *Map.Add(WidgetPath, MakeShared<TArray<ItemType>>());
	}

	// Binds AkaName to WidgetPath in a view kind's Aka map. A name that another view already holds
	// is not taken over by a view seen for the first time: the earlier binding stays.
	void BindViewAka(TMap<FString, FString>& AkaMap, const FString& AkaName, const FString& WidgetPath, bool bNewEntry, const TCHAR* OperationName)
	{
		if (AkaName.IsEmpty())
		{
			return;
		}
		if (bNewEntry && AkaMap.Contains(AkaName))
		{
			UE_LOG(VadadiDO, Error, TEXT("%s failed, duplicated AkaName is not Allowed: %s  @ %s"), OperationName, *AkaName, *WidgetPath);
			return;
		}
		AkaMap.Add(AkaName, WidgetPath);
	}

	void AppendStringItems(TArray<TSharedPtr<FString>>& OutItems, const TArray<FString>& Texts)
	{
		for (const FString& Text : Texts)
		{
			OutItems.Add(MakeShared<FString>(Text));
		}
	}

	// The trees that the links made so far join the items into, as disjoint sets: an item's set is
	// the tree it belongs to. Linking an item, which is still the root of its own tree, under Parent
	// closes a loop exactly when Parent is already in that tree. Sets are merged by size and
	// lookups shorten their paths, so a chain of any depth costs almost constant time per item.
	class FTreeSets
	{
	public:
		explicit FTreeSets(int32 NumItems)
		{
			Representatives.SetNumUninitialized(NumItems);
			Sizes.Init(1, NumItems);
			for (int32 Item = 0; Item < NumItems; ++Item)
			{
				Representatives[Item] = Item;
			}
		}

		bool AreInOneTree(int32 First, int32 Second) { return Find(First) == Find(Second); }

		void Join(int32 First, int32 Second)
		{
			int32 Larger = Find(First);
			int32 Smaller = Find(Second);
			if (Sizes[Larger] < Sizes[Smaller])
			{
				Swap(Larger, Smaller);
			}
			Representatives[Smaller] = Larger;
			Sizes[Larger] += Sizes[Smaller];
		}

	private:
		int32 Find(int32 Item)
		{
			int32 Root = Item;
			while (Representatives[Root] != Root)
			{
				Root = Representatives[Root];
			}
			while (Representatives[Item] != Root)
			{
				const int32 Next = Representatives[Item];
				Representatives[Item] = Root;
				Item = Next;
			}
			return Root;
		}

		TArray<int32> Representatives;
		TArray<int32> Sizes;
	};
}

TArray<int32> ResolveTreeParents(int32 NumItems, const TArray<int32>& ParentIndices)
{
	TArray<int32> LinkedParents;
	LinkedParents.Init(INDEX_NONE, NumItems);
	FTreeSets Trees(NumItems);
	const int32 NumLinked = FMath::Min(NumItems, ParentIndices.Num());
	for (int32 Item = 0; Item < NumLinked; ++Item)
	{
		const int32 Parent = ParentIndices[Item];
		if (Parent == INDEX_NONE)
		{
			continue;
		}
		if (Parent < 0 || Parent >= NumItems)
		{
			UE_LOG(VadadiDO, Error, TEXT("Parent index %d of tree item %d is out of range, the item is shown as a root"), Parent, Item);
		}
		else if (Trees.AreInOneTree(Item, Parent))
		{
			UE_LOG(VadadiDO, Error, TEXT("Parent index %d of tree item %d would make a cycle, the item is shown as a root"), Parent, Item);
		}
		else
		{
			LinkedParents[Item] = Parent;
			Trees.Join(Item, Parent);
		}
	}
	return LinkedParents;
}

namespace
{
	// Puts each item under its resolved parent, or into Roots when it has none. An item without a
	// parent index stays out of the tree.
	void LinkTreeItems(const TArray<TSharedPtr<FString>>& AllItems, const TArray<int32>& ParentIndices, TArray<TSharedPtr<FString>>& Roots,
		TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>& Children)
	{
		const TArray<int32> LinkedParents = ResolveTreeParents(AllItems.Num(), ParentIndices);
		const int32 NumLinked = FMath::Min(AllItems.Num(), ParentIndices.Num());
		for (int32 Item = 0; Item < NumLinked; ++Item)
		{
			const int32 Parent = LinkedParents[Item];
			if (Parent == INDEX_NONE)
			{
				Roots.Add(AllItems[Item]);
			}
			else
			{
				Children.FindOrAdd(AllItems[Parent]).Add(AllItems[Item]);
			}
		}
	}
}

const TArray<TSharedPtr<FString>>& UMimicData::SaveComboBoxItems(const FString& WidgetPath, const TArray<FString>& Items)
{
	bool bNewEntry = false;
	TArray<TSharedPtr<FString>>& Options = PrepareItemArray(ComboBoxItems, WidgetPath, bNewEntry);
	AppendStringItems(Options, Items);
	return Options;
}

const TArray<TSharedPtr<FString>>& UMimicData::SaveListViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<FString>& Items)
{
	bool bNewEntry = false;
	TArray<TSharedPtr<FString>>& Stored = PrepareItemArray(ListViewItems, WidgetPath, bNewEntry);
	AppendStringItems(Stored, Items);
	BindViewAka(ListViewAkaToWidgetPath, AkaName, WidgetPath, bNewEntry, TEXT("SaveListViewItems"));
	return Stored.IsEmpty() ? EmptyStringItems : Stored;
}

const TArray<TSharedPtr<TArray<FString>>>& UMimicData::SaveListMultiColumnViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<TArray<FString>>& Rows)
{
	bool bNewEntry = false;
	TArray<TSharedPtr<TArray<FString>>>& Stored = PrepareItemArray(MultiColumnListItems, WidgetPath, bNewEntry);
	for (const TArray<FString>& Row : Rows)
	{
		Stored.Add(MakeShared<TArray<FString>>(Row));
	}
	BindViewAka(MultiColumnAkaToWidgetPath, AkaName, WidgetPath, bNewEntry, TEXT("SaveListMultiColumnViewItems"));
	return Stored.IsEmpty() ? EmptyRowItems : Stored;
}

const TArray<TSharedPtr<FString>>& UMimicData::SaveTreeViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<FString>& StrArray, const TArray<int32>& ParentIndices)
{
	const bool bNewEntry = !TreeViews.Contains(WidgetPath);
	FTreeViewRecord& Tree = TreeViews.FindOrAdd(WidgetPath);
	TArray<TSharedPtr<FString>>& Roots = *Tree.RootItems;
	TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>& Children = Tree.ParentToChildren;
	TArray<TSharedPtr<FString>>& AllItems = Tree.AllItems;
	Roots.Reset();
	Children.Empty();
	AllItems.Reset();

	AllItems.Reserve(StrArray.Num());
	AppendStringItems(AllItems, StrArray);
	if (StrArray.Num() != ParentIndices.Num())
	{
		UE_LOG(VadadiDO, Error, TEXT("StrArray.Num() %d != ParentIndices.Num() %d"), StrArray.Num(), ParentIndices.Num());
	}
	LinkTreeItems(AllItems, ParentIndices, Roots, Children);
	if (Roots.IsEmpty())
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't find Root Item, need ParentIndices, and the root parenIndice is -1."));
	}
	BindViewAka(TreeViewAkaToWidgetPath, AkaName, WidgetPath, bNewEntry, TEXT("SaveTreeViewItems"));
	return StrArray.IsEmpty() ? EmptyStringItems : Roots;
}

void UMimicData::StoreComboBoxSelection(const FString& WidgetPath, TSharedPtr<FString> SelectedItem)
{
	ComboBoxSelectedItems.Add(WidgetPath, SelectedItem);
}

FString UMimicData::GetDefaultComboBoxItem(const FString& WidgetPath) const
{
	const TItemArrayRef<TSharedPtr<FString>>* Options = ComboBoxItems.Find(WidgetPath);
	if (!Options)
	{
		return TEXT("Not Valid");
	}
	if ((*Options)->IsEmpty())
	{
		return TEXT("Not ComboBox Items");
	}
	return *(**Options)[0];
}

namespace
{
	template <typename ItemType>
	const TArray<ItemType>* FindItemArray(const TMap<FString, TItemArrayRef<ItemType>>& Map, const FString& WidgetPath)
	{
		const TItemArrayRef<ItemType>* Found = Map.Find(WidgetPath);
		return Found ? &**Found : nullptr;
	}
}

const TArray<TSharedPtr<FString>>* UMimicData::FindComboBoxItems(const FString& WidgetPath) const
{
	return FindItemArray(ComboBoxItems, WidgetPath);
}

const TArray<TSharedPtr<FString>>* UMimicData::FindListViewItems(const FString& WidgetPath) const
{
	return FindItemArray(ListViewItems, WidgetPath);
}

const TArray<TSharedPtr<TArray<FString>>>* UMimicData::FindMultiColumnListItems(const FString& WidgetPath) const
{
	return FindItemArray(MultiColumnListItems, WidgetPath);
}

const TArray<TSharedPtr<FString>>* UMimicData::FindTreeViewRootItems(const FString& WidgetPath) const
{
	const FTreeViewRecord* Tree = TreeViews.Find(WidgetPath);
	return Tree ? &*Tree->RootItems : nullptr;
}

const TArray<TSharedPtr<FString>>* UMimicData::FindTreeViewItems(const FString& WidgetPath) const
{
	const FTreeViewRecord* Tree = TreeViews.Find(WidgetPath);
	return Tree ? &Tree->AllItems : nullptr;
}

const TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>* UMimicData::FindTreeViewChildren(const FString& WidgetPath) const
{
	const FTreeViewRecord* Tree = TreeViews.Find(WidgetPath);
	return Tree ? &Tree->ParentToChildren : nullptr;
}

const FString* UMimicData::FindListViewPath(const FString& AkaName) const
{
	return ListViewAkaToWidgetPath.Find(AkaName);
}

const FString* UMimicData::FindMultiColumnListPath(const FString& AkaName) const
{
	return MultiColumnAkaToWidgetPath.Find(AkaName);
}

const FString* UMimicData::FindTreeViewPath(const FString& AkaName) const
{
	return TreeViewAkaToWidgetPath.Find(AkaName);
}

TSharedPtr<FString> UMimicData::FindComboBoxSelection(const FString& WidgetPath) const
{
	return ComboBoxSelectedItems.FindRef(WidgetPath);
}

void UMimicData::ForgetComboBoxSelection(const FString& WidgetPath)
{
	ComboBoxSelectedItems.Remove(WidgetPath);
}
