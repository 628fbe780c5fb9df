/*
 * Implements the colour wheel and colour picker widgets, which share one helper that paints a hue
 * wheel into a square. SColorWheel paints that wheel centred in its allotted area, with a mark at
 * its selected colour. SColorPicker paints the wheel at its left, with the mark fixed at the
 * middle, and two colour swatches at its right. The Simulate methods play a user's action by
 * firing the delegates stored at construction. Both DescribeState methods add one colour field to
 * the parent's dump.
 */
#include "Widgets/Colors/SColorWheel.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Debugging/WidgetTreeDump.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"
#include <cmath>

namespace
{
	// Spokes are 2 degrees apart, and each is drawn as two 3-pixel antialiased lines.
	constexpr int32 WheelSpokes = 180;
	const FVector2D MarkSize(6.0, 6.0);

	// A hue wheel in the square of side Side at Offset: spokes of every hue, paler towards the
	// middle, and a dark mark at the hue and saturation of SelectedHSV.
	void PaintHueWheel(const FGeometry& Geometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FVector2D& Offset, double Side,
		const FLinearColor& SelectedHSV, const FLinearColor& Tint, bool bEnabled)
	{
		const FVector2D Center = Offset + FVector2D(Side / 2.0, Side / 2.0);
		const double Radius = Side / 2.0;
		const ESlateDrawEffect Effects = WidgetPaint::DrawEffects(bEnabled);
		for (int32 Spoke = 0; Spoke < WheelSpokes; ++Spoke)
		{
			// Spoke 45 gives an angle of PI/2 and a hue of 90, so hue rises with the angle.
			const double Angle = 2.0 * PI * Spoke / WheelSpokes;
			const FVector2D Direction(std::cos(Angle), std::sin(Angle));
			const float Hue = (float)(360.0 * Spoke / WheelSpokes);
			const FVector2D Middle = Center + Direction * (Radius / 2.0);
			// The inner half uses saturation 0.5 and the outer half full saturation, which makes
			// the wheel paler towards the centre.
			FSlateDrawElement::MakeLines(OutDrawElements, LayerId, Geometry.ToPaintGeometry(), { Center, Middle }, Effects,
				FLinearColor(Hue, 0.5f, 1.0f).HSVToLinearRGB() * Tint, true, 3.0f);
			FSlateDrawElement::MakeLines(OutDrawElements, LayerId, Geometry.ToPaintGeometry(), { Middle, Center + Direction * Radius }, Effects,
				FLinearColor(Hue, 1.0f, 1.0f).HSVToLinearRGB() * Tint, true, 3.0f);
		}
		// R holds the hue in degrees and G the saturation, clamped so the mark stays inside the
		// wheel; hue 90 with saturation 0.5 puts the mark half a radius along +Y.
		const double MarkAngle = SelectedHSV.R * PI / 180.0;
		const FVector2D Mark = Center + FVector2D(std::cos(MarkAngle), std::sin(MarkAngle)) * (Radius * FMath::Clamp((double)SelectedHSV.G, 0.0, 1.0));
		// One layer above the spokes, so the mark is drawn over them; OnPaint returns LayerId + 1
		// to match.
		WidgetPaint::FillRect(OutDrawElements, LayerId + 1, Geometry, Mark - MarkSize / 2.0, MarkSize, FLinearColor::Black * Tint, bEnabled);
	}
}

SColorWheel::SColorWheel() = default;

void SColorWheel::Construct(const FArguments& InArgs)
{
	SelectedColor = InArgs._SelectedColor;
	OnMouseCaptureBegin = InArgs._OnMouseCaptureBegin;
	OnMouseCaptureEnd = InArgs._OnMouseCaptureEnd;
	OnValueChanged = InArgs._OnValueChanged;
}

void SColorWheel::SimulateColorPick(const FLinearColor& NewColor)
{
	OnMouseCaptureBegin.ExecuteIfBound();
	// A bound attribute takes its value from its binding, which is left in place; OnValueChanged
	// lets the owner update that source.
	if (!SelectedColor.IsBound())
	{
		SelectedColor.Set(NewColor);
	}
	OnValueChanged.ExecuteIfBound(NewColor);
	OnMouseCaptureEnd.ExecuteIfBound();
}

int32 SColorWheel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	// Keeps the wheel round and centred: an allotted size of 200 by 100 gives Side 100 at offset
	// (50, 0).
	const double Side = FMath::Min(Allotted.X, Allotted.Y);
	PaintHueWheel(AllottedGeometry, OutDrawElements, LayerId, (Allotted - FVector2D(Side, Side)) / 2.0, Side, GetSelectedColor(),
		InWidgetStyle.GetColorAndOpacityTint(), ShouldBeEnabled(bParentEnabled));
	return LayerId + 1;
}

void SColorWheel::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddColor(TEXT("SelectedColor"), GetSelectedColor());
}

SColorPicker::SColorPicker() = default;

void SColorPicker::Construct(const FArguments& InArgs)
{
	UseAlpha = InArgs._UseAlpha;
	// The target colour is read once, so later changes to its binding never reach OldColor.
	OldColor = InArgs._TargetColorAttribute.Get(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	CurrentColor = OldColor;
	OnColorCommitted = InArgs._OnColorCommitted;
	OnColorPickerCancelled = InArgs._OnColorPickerCancelled;
}

void SColorPicker::SimulateCancel()
{
	CurrentColor = OldColor;
	OnColorPickerCancelled.ExecuteIfBound(OldColor);
}

int32 SColorPicker::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	// At the desired 256 by 128, Side is 128, and each swatch is 128 by 64.
	const double Side = FMath::Min(Allotted.X / 2.0, Allotted.Y);
	PaintHueWheel(AllottedGeometry, OutDrawElements, LayerId, FVector2D(0.0, (Allotted.Y - Side) / 2.0), Side, FLinearColor(0.0f, 0.0f, 1.0f), Tint, bEnabled);
	const FVector2D Swatch(Allotted.X - Side, Allotted.Y / 2.0);
	FLinearColor Current = CurrentColor;
	FLinearColor Old = OldColor;
	// Without alpha, both swatches are painted opaque; the stored colours keep their alpha.
	if (!UsesAlpha())
	{
		Current.A = 1.0f;
		Old.A = 1.0f;
	}
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D(Side, 0.0), Swatch, Current * Tint, bEnabled);
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D(Side, Swatch.Y), Swatch, Old * Tint, bEnabled);
	return LayerId + 1;
}

void SColorPicker::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddColor(TEXT("Color"), CurrentColor);
}
