#include "Widgets/Input/SSpinBox.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/CoreStyle.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	const FMargin TextPadding(6.0f, 2.0f);
	const FLinearColor BackgroundColor(FColor(21, 21, 21));
	const FLinearColor FillColor(FColor(47, 128, 237, 110));

	void DescribeOptionalNumber(FWidgetDumpFields& OutFields, const TCHAR* Name, const TOptional<double>& Value)
	{
		if (Value.IsSet())
		{
			OutFields.AddNumber(Name, Value.GetValue());
		}
	}
}

void DescribeSpinBoxState(FWidgetDumpFields& OutFields, double Value, bool bBound, const TOptional<double>& MinValue, const TOptional<double>& MaxValue,
	const TOptional<double>& MinSliderValue, const TOptional<double>& MaxSliderValue, double Delta)
{
	if (bBound)
	{
		OutFields.AddFlag(TEXT("BoundValue"));
	}
	else
	{
		OutFields.AddNumber(TEXT("Value"), Value);
	}
	DescribeOptionalNumber(OutFields, TEXT("MinValue"), MinValue);
	DescribeOptionalNumber(OutFields, TEXT("MaxValue"), MaxValue);
	DescribeOptionalNumber(OutFields, TEXT("MinSliderValue"), MinSliderValue);
	DescribeOptionalNumber(OutFields, TEXT("MaxSliderValue"), MaxSliderValue);
	if (Delta != 0.0)
	{
		OutFields.AddNumber(TEXT("Delta"), Delta);
	}
}

FString FormatSpinBoxValue(double Value, bool bIntegral)
{
	return bIntegral ? FString::Printf(TEXT("%lld"), (long long)Value) : FString::SanitizeFloat(Value);
}

FVector2D ComputeSpinBoxDesiredSize(const FString& ValueText, const FSlateFontInfo& Font, float MinDesiredWidth)
{
	const FVector2D Text = WidgetPaint::MeasureText(ValueText, Font) + TextPadding.GetDesiredSize();
	return FVector2D(FMath::Max(Text.X, (double)MinDesiredWidth), Text.Y);
}

int32 PaintSpinBox(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	bool bEnabled, const FString& ValueText, const FSlateFontInfo& Font, const TOptional<double>& Fraction)
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, Allotted, BackgroundColor * Tint, bEnabled);
	if (Fraction.IsSet())
	{
		WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D::ZeroVector, FVector2D(Allotted.X * Fraction.GetValue(), Allotted.Y),
			FillColor * Tint, bEnabled);
	}
	const FVector2D TextOffset(TextPadding.Left, TextPadding.Top);
	WidgetPaint::DrawText(OutDrawElements, LayerId + 2, AllottedGeometry, TextOffset, Allotted - TextPadding.GetDesiredSize(), ValueText, Font,
		InWidgetStyle.GetForegroundColor() * Tint, bEnabled);
	return LayerId + 2;
}
