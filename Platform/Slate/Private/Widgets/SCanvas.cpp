/*
 * Places each child at an explicit position and size taken from its slot, with no measuring of the
 * child. The slot's alignment picks which point of the child sits at that position. DescribeSlot
 * records the slot's values for a widget tree dump.
 */
#include "Widgets/SCanvas.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"

namespace
{
	// How far before the position the child starts: none, half its size, or all of it.
	double AnchorShare(int32 Alignment)
	{
		// For example, a right-aligned child 40 wide at X 100 starts at 100 - 40 = 60, and a
		// centred one starts at 80.
		return Alignment == HAlign_Center ? 0.5 : (Alignment == HAlign_Right ? 1.0 : 0.0);
	}
}

void SCanvas::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddVector(TEXT("Position"), GetPosition());
	OutFields.AddVector(TEXT("Size"), GetSize());
	// Alignments are recorded only when they differ from the default left and top.
	if (HAlignment != HAlign_Left)
	{
		OutFields.AddHAlign(TEXT("HAlign"), HAlignment);
	}
	if (VAlignment != VAlign_Top)
	{
		OutFields.AddVAlign(TEXT("VAlign"), VAlignment);
	}
}

SCanvas::SCanvas()
	: Children(this)
{
}

void SCanvas::Construct(const FArguments& InArgs)
{
	Children.AddSlots(InArgs._Slots);
}

int32 SCanvas::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	// Returns the removed index, or INDEX_NONE when the widget is not a child.
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

void SCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	// No child's visibility is checked here, so a collapsed child is still given its slot's
	// rectangle.
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D Size = Slot.GetSize();
		const FVector2D Offset = Slot.GetPosition()
			- FVector2D(Size.X * AnchorShare(Slot.GetHorizontalAlignment()), Size.Y * AnchorShare(Slot.GetVerticalAlignment()));
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Slot.GetWidget(), Offset, Size));
	}
}
