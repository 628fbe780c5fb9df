/*
 * Helpers to format, measure, paint, drag and parse a spin box value, plus a small text-entry
 * buffer for typing a value. The spin box is painted as a background, an optional filled fraction
 * and the value text, on three stacked layers. Dragging maps the cursor's horizontal movement onto
 * the value, either inside a bounded range shaped by an exponent or in proportion to the value's
 * magnitude. FSpinBoxTextEntry holds the typed text between Begin and End, and its first keystroke
 * replaces the whole text.
 */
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
	// A bound value is shown only as a flag, because its current number belongs to the binding.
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
	// Integral values are cut toward zero by the cast, so 2.7 gives "2" and -2.7 gives "-2".
	return bIntegral ? FString::Printf(TEXT("%lld"), (long long)Value) : FString::SanitizeFloat(Value);
}

FVector2D ComputeSpinBoxDesiredSize(const FString& ValueText, const FSlateFontInfo& Font, float MinDesiredWidth)
{
	// The padding adds 12 to the width and 4 to the height.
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
		// The fill covers the left part of the background in proportion to Fraction. The value is
		// not clamped here.
		WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D::ZeroVector, FVector2D(Allotted.X * Fraction.GetValue(), Allotted.Y),
			FillColor * Tint, bEnabled);
	}
	const FVector2D TextOffset(TextPadding.Left, TextPadding.Top);
	WidgetPaint::DrawText(OutDrawElements, LayerId + 2, AllottedGeometry, TextOffset, Allotted - TextPadding.GetDesiredSize(), ValueText, Font,
		InWidgetStyle.GetForegroundColor() * Tint, bEnabled);
	return LayerId + 2;
}

namespace
{
	// A drag across this many slate units moves a value over its whole range, however narrow the widget.
	constexpr double MinDragWidth = 100.0;
}

double SpinBoxDraggedValue(double Value, double CursorDeltaX, double WidgetWidth, float SliderExponent, const TOptional<double>& Low,
	const TOptional<double>& High)
{
	if (CursorDeltaX == 0.0)
	{
		return Value;
	}
	// Narrow widgets use 100 units, so a 25-unit drag on a 50-wide box moves by a share of 0.25,
	// not 0.5.
	const double Share = CursorDeltaX / FMath::Max(WidgetWidth, MinDragWidth);
	// An exponent of zero or below is treated as 1, which makes the drag linear.
	const double Exponent = SliderExponent > 0.0f ? (double)SliderExponent : 1.0;
	if (Low.IsSet() && High.IsSet() && High.GetValue() > Low.GetValue())
	{
		const double Range = High.GetValue() - Low.GetValue();
		const double Fraction = FMath::Clamp((Value - Low.GetValue()) / Range, 0.0, 1.0);
		// The share is added in exponent-shaped space. With range 0–100, value 25, exponent 2 and
		// share 0.25, sqrt(0.25) + 0.25 = 0.75, which squares to 0.5625 and gives 56.25.
		const double Place = FMath::Clamp(std::pow(Fraction, 1.0 / Exponent) + Share, 0.0, 1.0);
		return Low.GetValue() + std::pow(Place, Exponent) * Range;
	}
	// Without both bounds, the move scales with the value's size, but never below 1. Value 10 with
	// share 0.25 gives 12.5, and value 0 gives 0.25.
	double Moved = Value + Share * std::pow(FMath::Max(FMath::Abs(Value), 1.0), Exponent);
	if (Low.IsSet())
	{
		Moved = FMath::Max(Moved, Low.GetValue());
	}
	if (High.IsSet())
	{
		Moved = FMath::Min(Moved, High.GetValue());
	}
	return Moved;
}

TOptional<double> ParseSpinBoxText(const FString& Text)
{
	const FString Number = Text.TrimStartAndEnd();
	if (!Number.IsNumeric())
	{
		return TOptional<double>();
	}
	const double Value = FCString::Atod(*Number);
	// Text that parses to infinity or NaN is rejected in the same way as non-numeric text.
	return std::isfinite(Value) ? TOptional<double>(Value) : TOptional<double>();
}

void FSpinBoxTextEntry::Begin(const FString& ValueText)
{
	Text = ValueText;
	bActive = true;
	// Starting with everything selected lets the first typed character replace the old value.
	bAllSelected = true;
}

void FSpinBoxTextEntry::Type(TCHAR Character)
{
	if ((uint8)Character < 0x20 || Character == 0x7F)
	{
		return;
	}
	// The first typed character replaces the selected text, and later characters are appended.
	if (bAllSelected)
	{
		Text.Empty();
		bAllSelected = false;
	}
	Text += FString::Chr(Character);
}

void FSpinBoxTextEntry::EraseBack()
{
	if (bAllSelected)
	{
		// Erasing with everything selected clears the whole text in one press.
		Text.Empty();
		bAllSelected = false;
		return;
	}
	// The last character: its UTF-8 continuation bytes and the byte that starts it.
	int32 Length = Text.Len();
	while (Length > 0 && ((uint8)Text[Length - 1] & 0xC0) == 0x80)
	{
		--Length;
	}
	Text.LeftInline(FMath::Max(Length - 1, 0));
}

void FSpinBoxTextEntry::End()
{
	bActive = false;
	bAllSelected = false;
	Text.Empty();
}
