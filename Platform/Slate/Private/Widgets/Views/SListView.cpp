/*
 * Helpers that add a list's item counts and selection mode to a widget dump, leaving out zero
 * selection and expansion counts and the Multi mode.
 */
#include "Widgets/Views/SListView.h"
#include "Debugging/WidgetTreeDump.h"

void DescribeItemCounts(FWidgetDumpFields& OutFields, int32 NumItems, int32 NumSelected, ESelectionMode::Type SelectionMode)
{
	OutFields.AddInt(TEXT("Items"), NumItems);
	if (NumSelected > 0)
	{
		OutFields.AddInt(TEXT("Selected"), NumSelected);
	}
	// The mode's value indexes this table, so it needs one name per mode in the order of the
	// enum's values.
	static const TCHAR* const ModeNames[] = { TEXT("None"), TEXT("Single"), TEXT("SingleToggle"), TEXT("Multi") };
	if (SelectionMode != ESelectionMode::Multi)
	{
		// Multi is left out of the dump; every other mode is named.
		OutFields.Add(TEXT("SelectionMode"), ModeNames[SelectionMode]);
	}
}

void DescribeExpandedCount(FWidgetDumpFields& OutFields, int32 NumExpanded)
{
	if (NumExpanded > 0)
	{
		OutFields.AddInt(TEXT("Expanded"), NumExpanded);
	}
}
