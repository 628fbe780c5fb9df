#include "Widgets/Input/SSlider.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	const FVector2D HandleSize(8.0, 16.0);
	constexpr double BarThickness = 4.0;
	const FLinearColor DefaultBarColor(FColor(90, 90, 90));
	const FLinearColor DefaultHandleColor(FColor(216, 216, 216));
}

SSlider::SSlider() = default;

void SSlider::Construct(const FArguments& InArgs)
{
	ValueAttribute = InArgs._Value;
	LockedAttribute = InArgs._Locked;
	StepSize = InArgs._StepSize;
	SliderBarColor = InArgs._SliderBarColor;
	SliderHandleColor = InArgs._SliderHandleColor;
	Orientation = InArgs._Orientation;
	OnValueChanged = InArgs._OnValueChanged;
	OnMouseCaptureBegin = InArgs._OnMouseCaptureBegin;
	OnMouseCaptureEnd = InArgs._OnMouseCaptureEnd;
	SetMinAndMaxValues(InArgs._MinValue, InArgs._MaxValue);
}

float SSlider::GetNormalizedValue() const
{
	if (MaxValue == MinValue)
	{
		return 1.0f;
	}
	return (GetValue() - MinValue) / (MaxValue - MinValue);
}

void SSlider::SetMinAndMaxValues(float InMinValue, float InMaxValue)
{
	MinValue = InMinValue;
	MaxValue = FMath::Max(InMinValue, InMaxValue);
}

void SSlider::CommitValue(float NewValue)
{
	if (!ValueAttribute.IsBound())
	{
		ValueAttribute.Set(NewValue);
	}
	OnValueChanged.ExecuteIfBound(NewValue);
}

void SSlider::SimulateValueChange(float NewValue)
{
	if (IsLocked() || !IsEnabled())
	{
		return;
	}
	OnMouseCaptureBegin.ExecuteIfBound();
	CommitValue(FMath::Clamp(NewValue, MinValue, MaxValue));
	OnMouseCaptureEnd.ExecuteIfBound();
}

void SSlider::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddNumber(TEXT("Value"), GetValue());
	if (MinValue != 0.0f || MaxValue != 1.0f)
	{
		OutFields.Add(TEXT("Range"), FString::Printf(TEXT("[%s,%s]"), *FWidgetDumpFields::FormatNumber(MinValue), *FWidgetDumpFields::FormatNumber(MaxValue)));
	}
	if (IsLocked())
	{
		OutFields.AddFlag(TEXT("Locked"));
	}
	if (Orientation != Orient_Horizontal)
	{
		OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	}
}

FVector2D SSlider::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// A square as long as the handle: enough for the handle either way round.
	return FVector2D(HandleSize.Y, HandleSize.Y);
}

int32 SSlider::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const bool bHorizontal = Orientation == Orient_Horizontal;
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const double Length = bHorizontal ? Allotted.X : Allotted.Y;
	const double Across = bHorizontal ? Allotted.Y : Allotted.X;
	const FVector2D Handle = bHorizontal ? HandleSize : FVector2D(HandleSize.Y, HandleSize.X);
	const double HandleLength = bHorizontal ? Handle.X : Handle.Y;
	const double Travel = FMath::Max(Length - HandleLength, 0.0);
	const double Fraction = FMath::Clamp((double)GetNormalizedValue(), 0.0, 1.0);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FLinearColor BarColor = (SliderBarColor.IsSet() ? SliderBarColor.Get().GetColor(InWidgetStyle) : DefaultBarColor) * Tint;
	const FLinearColor HandleColor = (SliderHandleColor.IsSet() ? SliderHandleColor.Get().GetColor(InWidgetStyle) : DefaultHandleColor) * Tint;

	const double BarStart = HandleLength / 2.0;
	const double BarAcross = (Across - BarThickness) / 2.0;
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, bHorizontal ? FVector2D(BarStart, BarAcross) : FVector2D(BarAcross, BarStart),
		bHorizontal ? FVector2D(Travel, BarThickness) : FVector2D(BarThickness, Travel), BarColor, bEnabled);
	// A vertical slider grows from the bottom.
	const double HandleAlong = bHorizontal ? Fraction * Travel : (1.0 - Fraction) * Travel;
	const double HandleAcross = (Across - (bHorizontal ? Handle.Y : Handle.X)) / 2.0;
	WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, bHorizontal ? FVector2D(HandleAlong, HandleAcross) : FVector2D(HandleAcross, HandleAlong),
		Handle, HandleColor, bEnabled);
	return LayerId + 1;
}
