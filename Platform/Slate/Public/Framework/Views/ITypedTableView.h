#pragma once
#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

class ITableRow;

// How many items of a view can be selected at once.
namespace ESelectionMode
{
	enum Type
	{
		None,
		Single,
		SingleToggle,
		Multi,
	};
}

// Whether a view shows its items as a list, tiles or a tree.
namespace ETableViewMode
{
	enum Type
	{
		List,
		Tile,
		Tree,
	};
}

// What a row widget asks of the typed view it belongs to.
template <typename ItemType>
class ITypedTableView
{
public:
	virtual ~ITypedTableView() = default;

	virtual void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) = 0;
	virtual void Private_ClearSelection() = 0;
	virtual void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) = 0;
	virtual bool Private_IsItemSelected(const ItemType& TheItem) const = 0;
	// Runs the view's double-click event; returns whether one is bound.
	virtual bool Private_OnItemDoubleClicked(ItemType TheItem) = 0;
	virtual void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) = 0;
	virtual bool Private_IsItemExpanded(const ItemType& TheItem) const = 0;
	virtual bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const = 0;
	virtual int32 Private_GetNestingDepth(int32 ItemIndexInList) const = 0;
	// The item a generated row shows, or null for a row this view did not generate.
	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const = 0;
	virtual ESelectionMode::Type Private_GetSelectionMode() const = 0;
	virtual ETableViewMode::Type Private_GetTableViewMode() const = 0;
	virtual TArray<ItemType> GetSelectedItems() const = 0;
	virtual int32 GetNumItemsSelected() const = 0;
};
