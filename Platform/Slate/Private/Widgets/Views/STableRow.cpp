/*
 * Helpers shared by table rows, working only from their arguments: dump flags for a row's state,
 * the indent of a tree row, and painting of the selection fill and the expand arrow.
 */
#include "Widgets/Views/STableRow.h"
#include "Debugging/WidgetTreeDump.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	constexpr double IndentPerLevel = 12.0;
	const FVector2D ArrowSize(12.0, 12.0);
	const FLinearColor SelectionColor(FColor(47, 128, 237));
}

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

double GetTableRowIndent(bool bInTree, int32 IndentLevel)
{
	// A tree row indents 12 per level plus room for one arrow, so level 2 gives 36; negative
	// levels count as 0, and rows outside a tree get no indent.
	return bInTree ? FMath::Max(IndentLevel, 0) * IndentPerLevel + ArrowSize.X : 0.0;
}

void PaintTableRowDecorations(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FWidgetStyle& InWidgetStyle, bool bEnabled, bool bSelected, bool bInTree, int32 IndentLevel, bool bHasChildren, bool bExpanded)
{
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	// The selection fill covers the whole row on LayerId, below the arrow.
	if (bSelected)
	{
		WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, AllottedGeometry.GetLocalSize(), SelectionColor * Tint, bEnabled);
	}
	if (bInTree && bHasChildren)
	{
		// The arrow sits at the start of the arrow space GetTableRowIndent reserves, centred
		// vertically: in a row 20 tall at level 1 its top left is at (12, 4).
		const FVector2D ArrowOffset(FMath::Max(IndentLevel, 0) * IndentPerLevel, (AllottedGeometry.GetLocalSize().Y - ArrowSize.Y) / 2.0);
		// Drawn one layer above the selection fill, tinted with the foreground color.
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(ArrowOffset, ArrowSize),
			WidgetPaint::CoreBrush(bExpanded ? TEXT("TreeArrow_Expanded") : TEXT("TreeArrow_Collapsed")), WidgetPaint::DrawEffects(bEnabled),
			InWidgetStyle.GetForegroundColor() * Tint);
	}
}
