#include "Widgets/SCompoundWidget.h"
#include "Debugging/WidgetTreeDump.h"

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FMargin Padding = ChildSlot.GetPadding();
	return ChildSlot.GetWidget()->GetDesiredSize() + Padding.GetDesiredSize();
}

void SCompoundWidget::DescribeState(FWidgetDumpFields& OutFields) const
{
	SWidget::DescribeState(OutFields);
	if (ChildSlot.GetHorizontalAlignment() != HAlign_Fill)
	{
		OutFields.AddHAlign(TEXT("HAlign"), ChildSlot.GetHorizontalAlignment());
	}
	if (ChildSlot.GetVerticalAlignment() != VAlign_Fill)
	{
		OutFields.AddVAlign(TEXT("VAlign"), ChildSlot.GetVerticalAlignment());
	}
	if (ChildSlot.GetPadding() != FMargin())
	{
		OutFields.AddMargin(TEXT("Padding"), ChildSlot.GetPadding());
	}
	if (ColorAndOpacity.IsSet() && GetColorAndOpacity() != FLinearColor::White)
	{
		OutFields.AddColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
	}
	if (ForegroundColor.IsSet() && GetForegroundColor() != FSlateColor::UseForeground())
	{
		OutFields.AddSlateColor(TEXT("ForegroundColor"), GetForegroundColor());
	}
}
