#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Layout/Geometry.h"
#include "Types/SlateEnums.h"

class FArrangedChildren;
class FBasicLayoutWidgetSlot;

// Where a child goes along one axis of the space its slot gives it: an offset from the start
// of that space and a size.
struct AlignmentArrangeResult
{
	AlignmentArrangeResult(float InOffset, float InSize) : Offset(InOffset), Size(InSize) {}

	float Offset;
	float Size;
};

// Places a child of the desired size in AllottedSize along one axis. Fill takes all the space
// inside the padding; Left/Top, Center and Right/Bottom keep the desired size, never more than
// the space inside the padding allows. Alignment is the horizontal or vertical one as an int
// (HAlign_Fill and VAlign_Fill are both 0, and so on).
SLATECORE_API AlignmentArrangeResult AlignChild(EOrientation Orientation, float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment);

// Arranges the one child of a slot with padding and alignment in the whole of AllottedGeometry.
SLATECORE_API void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const FBasicLayoutWidgetSlot& ChildSlot,
	float ContentScale = 1.0f);
