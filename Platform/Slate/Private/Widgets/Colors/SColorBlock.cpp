#include "Widgets/Colors/SColorBlock.h"
#include "Debugging/WidgetTreeDump.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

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

int32 SColorBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	if (bShowBackgroundForAlpha)
	{
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), WidgetPaint::CoreBrush(TEXT("Checkerboard")),
			WidgetPaint::DrawEffects(bEnabled), Tint);
	}
	FLinearColor Shown = bColorIsHSV ? GetColor().HSVToLinearRGB() : GetColor();
	if (AlphaDisplayMode.Get(EColorBlockAlphaDisplayMode::Combined) == EColorBlockAlphaDisplayMode::Ignore)
	{
		Shown.A = 1.0f;
	}
	WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D::ZeroVector, AllottedGeometry.GetLocalSize(), Shown * Tint, bEnabled);
	return LayerId + 1;
}
