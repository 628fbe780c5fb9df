#include "Widgets/Colors/SColorWheel.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Debugging/WidgetTreeDump.h"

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
	if (!SelectedColor.IsBound())
	{
		SelectedColor.Set(NewColor);
	}
	OnValueChanged.ExecuteIfBound(NewColor);
	OnMouseCaptureEnd.ExecuteIfBound();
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

void SColorPicker::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddColor(TEXT("Color"), CurrentColor);
}
