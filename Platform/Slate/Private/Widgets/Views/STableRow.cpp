#include "Widgets/Views/STableRow.h"
#include "Debugging/WidgetTreeDump.h"

void DescribeRowState(FWidgetDumpFields& OutFields, bool bSelected, bool bExpanded, int32 IndentLevel)
{
	if (bSelected)
	{
		OutFields.AddFlag(TEXT("Selected"));
	}
	if (bExpanded)
	{
		OutFields.AddFlag(TEXT("Expanded"));
	}
	if (IndentLevel > 0)
	{
		OutFields.AddInt(TEXT("Depth"), IndentLevel);
	}
}
