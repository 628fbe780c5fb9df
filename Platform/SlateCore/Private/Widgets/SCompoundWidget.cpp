#include "Widgets/SCompoundWidget.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FMargin Padding = ChildSlot.GetPadding();
	return ChildSlot.GetWidget()->GetDesiredSize() + Padding.GetDesiredSize();
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot);
}

FWidgetStyle SCompoundWidget::MakeContentStyle(const FWidgetStyle& InWidgetStyle) const
{
	return FWidgetStyle(InWidgetStyle).BlendColorAndOpacityTint(GetColorAndOpacity()).SetForegroundColor(GetForegroundColor());
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, MakeContentStyle(InWidgetStyle), bParentEnabled);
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
	const FMargin Padding = GetDescribedPadding();
	if (Padding != FMargin())
	{
		OutFields.AddMargin(TEXT("Padding"), Padding);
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
