#include "Widgets/Input/SSlider.h"
#include "Debugging/WidgetTreeDump.h"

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
