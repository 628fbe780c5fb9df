#include "Widgets/SCanvas.h"
#include "Debugging/WidgetTreeDump.h"

void SCanvas::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddVector(TEXT("Position"), GetPosition());
	OutFields.AddVector(TEXT("Size"), GetSize());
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
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}
