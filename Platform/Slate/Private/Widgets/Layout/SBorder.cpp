/*
 * A border paints one brush behind a single child slot, tinted by the background colour and the
 * widget style. Its desired size is the child's size scaled per axis. Mouse handlers, alignment
 * and padding come from the construction arguments. Its dump lists the background colour and image
 * only when they differ from white and the core style's Border brush.
 */
#include "Widgets/Layout/SBorder.h"
#include "Styling/CoreStyle.h"
#include "Debugging/WidgetTreeDump.h"
#include "Misc/Paths.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

SBorder::SBorder() = default;

const FSlateBrush* SBorder::DefaultBorderImage()
{
	// Made once: every border and button asks for it, and a name costs a lookup in the name table.
	static const FName BorderName(TEXT("Border"));
	return FCoreStyle::Get().GetBrush(BorderName);
}

void SBorder::Construct(const FArguments& InArgs)
{
	BorderImage = InArgs._BorderImage;
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	DesiredSizeScale = InArgs._DesiredSizeScale;
	ShowDisabledEffect = InArgs._ShowEffectWhenDisabled;
	SetColorAndOpacity(InArgs._ColorAndOpacity);
	SetForegroundColor(InArgs._ForegroundColor);
	// A handler is installed only when the argument is bound, so an unbound argument leaves any
	// existing handler in place.
	if (InArgs._OnMouseButtonDown.IsBound())
	{
		SetOnMouseButtonDown(InArgs._OnMouseButtonDown);
	}
	if (InArgs._OnMouseButtonUp.IsBound())
	{
		SetOnMouseButtonUp(InArgs._OnMouseButtonUp);
	}
	if (InArgs._OnMouseMove.IsBound())
	{
		SetOnMouseMove(InArgs._OnMouseMove);
	}
	if (InArgs._OnMouseDoubleClick.IsBound())
	{
		SetOnMouseDoubleClick(InArgs._OnMouseDoubleClick);
	}
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

void SBorder::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot[InContent];
}

FVector2D SBorder::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Scale = DesiredSizeScale.Get(FVector2D(1.0, 1.0));
	const FVector2D Size = SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
	// Each axis is scaled on its own. A child of 100 by 40 with scale (0.5, 2) asks for 50 by 80,
	// and an unset scale leaves the size unchanged.
	return FVector2D(Size.X * Scale.X, Size.Y * Scale.Y);
}

int32 SBorder::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = GetBorderBackgroundColor().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), GetBorderImage(), WidgetPaint::DrawEffects(bEnabled), Tint);
	// The children start one layer above the brush, so they draw on top of it.
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
}

void SBorder::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	const FSlateColor Background = GetBorderBackgroundColor();
	if (Background != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("BorderBackgroundColor"), Background);
	}
	const FSlateBrush* Image = GetBorderImage();
	// A null image is listed as "None". Any other image is listed by the file name of its
	// resource, without its path.
	if (Image != DefaultBorderImage())
	{
		OutFields.Add(TEXT("BorderImage"), Image ? FPaths::GetCleanFilename(Image->GetResourceName().ToString()) : FString(TEXT("None")));
	}
}
