/*
 * How a view reaches a row widget: the widget itself, its index among the items shown, and its
 * item's selection, expansion, depth and children.
 */
#pragma once
#include "CoreMinimal.h"

class SWidget;

// A row widget of a list or tree view.
class SLATE_API ITableRow
{
public:
	virtual ~ITableRow() = default;

	virtual TSharedRef<SWidget> AsWidget() = 0;
	virtual void SetIndexInList(int32 InIndexInList) = 0;
	virtual int32 GetIndexInList() = 0;
	virtual bool IsItemSelected() const = 0;
	virtual bool IsItemExpanded() const = 0;
	virtual void ToggleExpansion() = 0;
	virtual int32 GetIndentLevel() const = 0;
	virtual int32 DoesItemHaveChildren() const = 0;
	virtual TSharedPtr<SWidget> GetContent() = 0;
};
