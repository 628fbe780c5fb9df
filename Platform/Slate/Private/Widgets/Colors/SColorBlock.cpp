#include "Widgets/Colors/SColorBlock.h"
#include "Debugging/WidgetTreeDump.h"

SColorBlock::SColorBlock() = default;

void SColorBlock::Construct(const FArguments& InArgs)
{
	Color = InArgs._Color;
	bColorIsHSV = InArgs._ColorIsHSV;
	bShowBackgroundForAlpha = InArgs._ShowBackgroundForAlpha;
	bUseSRGB = InArgs._UseSRGB;
	AlphaDisplayMode = InArgs._AlphaDisplayMode;
	Size = InArgs._Size;
	MouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

FReply SColorBlock::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseButtonDownHandler.IsBound())
	{
		return MouseButtonDownHandler.Execute(MyGeometry, MouseEvent);
	}
	return SLeafWidget::OnMouseButtonDown(MyGeometry, MouseEvent);
}

void SColorBlock::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddColor(TEXT("Color"), GetColor());
	if (bColorIsHSV)
	{
		OutFields.AddFlag(TEXT("HSV"));
	}
	if (!GetUseSRGB())
	{
		OutFields.AddBool(TEXT("UseSRGB"), false);
	}
	if (bShowBackgroundForAlpha)
	{
		OutFields.AddFlag(TEXT("ShowBackgroundForAlpha"));
	}
	OutFields.AddVector(TEXT("Size"), GetSize());
}
