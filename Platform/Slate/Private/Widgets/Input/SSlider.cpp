/*
 * Draws a slider and moves its value with the mouse or the keyboard. Mouse input maps the pointer
 * position through PositionToValue, and Enter toggles a keyboard capture in which arrows step the
 * value. Every change goes through CommitValue. CommitValue stores the value only when the value
 * attribute is not bound, and it always calls OnValueChanged. The capture-begin and capture-end
 * callbacks bracket each mouse drag and each keyboard capture.
 */
#include "Widgets/Input/SSlider.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	// X is the handle's length along the bar and Y is its thickness across it.
	const FVector2D HandleSize(8.0, 16.0);
	constexpr double BarThickness = 4.0;
	const FLinearColor DefaultBarColor(FColor(90, 90, 90));
	const FLinearColor DefaultHandleColor(FColor(216, 216, 216));

	// How far the handle's start moves from one end of the range to the other: the bar's length
	// less the handle's (the handle is as long along the bar either way round).
	double HandleTravel(const FVector2D& Size, EOrientation Orientation)
	{
		const double Length = Orientation == Orient_Horizontal ? Size.X : Size.Y;
		// For example, a bar 200 long gives a travel of 192. A bar shorter than the handle gives
		// 0.
		return FMath::Max(Length - HandleSize.X, 0.0);
	}

	// -1 or +1 for an arrow key along the bar (a vertical slider grows upwards), 0 for the others.
	int32 StepDirection(const FKey& Key, EOrientation Orientation)
	{
		const bool bHorizontal = Orientation == Orient_Horizontal;
		if (Key == (bHorizontal ? EKeys::Right : EKeys::Up))
		{
			return 1;
		}
		return Key == (bHorizontal ? EKeys::Left : EKeys::Down) ? -1 : 0;
	}

	bool IsArrowKey(const FKey& Key)
	{
		return Key == EKeys::Left || Key == EKeys::Right || Key == EKeys::Up || Key == EKeys::Down;
	}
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
	OnControllerCaptureBegin = InArgs._OnControllerCaptureBegin;
	OnControllerCaptureEnd = InArgs._OnControllerCaptureEnd;
	bMouseUsesStep = InArgs._MouseUsesStep.Get(false);
	bIsFocusable = InArgs._IsFocusable;
	// This comes last so the range is stored only through SetMinAndMaxValues and its rule.
	SetMinAndMaxValues(InArgs._MinValue, InArgs._MaxValue);
}

float SSlider::GetNormalizedValue() const
{
	// An empty range reports a full slider and avoids dividing by zero. The result is not clamped
	// when the value lies outside the range.
	if (MaxValue == MinValue)
	{
		return 1.0f;
	}
	return (GetValue() - MinValue) / (MaxValue - MinValue);
}

void SSlider::SetMinAndMaxValues(float InMinValue, float InMaxValue)
{
	MinValue = InMinValue;
	// A max below the min is raised to the min, so (5, 2) becomes the range [5, 5].
	MaxValue = FMath::Max(InMinValue, InMaxValue);
}

void SSlider::CommitValue(float NewValue)
{
	// When the value is bound to an attribute, its owner must store the new value from
	// OnValueChanged. Otherwise the next read returns the old value.
	if (!ValueAttribute.IsBound())
	{
		ValueAttribute.Set(NewValue);
	}
	OnValueChanged.ExecuteIfBound(NewValue);
}

void SSlider::SimulateValueChange(float NewValue)
{
	if (!IsInteractable())
	{
		return;
	}
	// The capture callbacks wrap the change, so listeners see the same sequence as a click.
	OnMouseCaptureBegin.ExecuteIfBound();
	CommitValue(FMath::Clamp(NewValue, MinValue, MaxValue));
	OnMouseCaptureEnd.ExecuteIfBound();
}

float SSlider::PositionToValue(const FGeometry& MyGeometry, const FVector2D& AbsolutePosition) const
{
	const FVector2D Local = MyGeometry.AbsoluteToLocal(AbsolutePosition);
	const FVector2D Size = MyGeometry.GetLocalSize();
	// Along the bar from its low end: a vertical slider grows from the bottom.
	const double Along = Orientation == Orient_Horizontal ? Local.X : Size.Y - Local.Y;
	const double Travel = HandleTravel(Size, Orientation);
	// The handle centre follows the pointer. Width 200 gives a travel of 192, and pointer X 100
	// gives (100 - 4) / 192 = 0.5.
	const double Fraction = Travel > 0.0 ? FMath::Clamp((Along - HandleSize.X / 2.0) / Travel, 0.0, 1.0) : 0.0;
	float NewValue = (float)(MinValue + Fraction * (MaxValue - MinValue));
	if (bMouseUsesStep)
	{
		const float Current = GetValue();
		const float Step = GetStepSize();
		// With steps on, the value moves at most one step from the current value, and only past
		// half a step. For example, current 0.5, step 0.1 and raw 0.8 give 0.6.
		NewValue = NewValue > Current + Step / 2.0f ? Current + Step : (NewValue < Current - Step / 2.0f ? Current - Step : Current);
	}
	return FMath::Clamp(NewValue, MinValue, MaxValue);
}

FReply SSlider::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsInteractable())
	{
		return FReply::Unhandled();
	}
	OnMouseCaptureBegin.ExecuteIfBound();
	CommitValue(PositionToValue(MyGeometry, MouseEvent.GetScreenSpacePosition()));
	// Capturing the mouse keeps moves and the release coming here after the pointer leaves the
	// bar.
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SSlider::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!HasMouseCapture() || !IsInteractable())
	{
		return FReply::Unhandled();
	}
	CommitValue(PositionToValue(MyGeometry, MouseEvent.GetScreenSpacePosition()));
	return FReply::Handled();
}

FReply SSlider::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// This does not check IsInteractable, so a capture taken before the slider was locked is still
	// released.
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !HasMouseCapture())
	{
		return FReply::Unhandled();
	}
	OnMouseCaptureEnd.ExecuteIfBound();
	return FReply::Handled().ReleaseMouseCapture();
}

FReply SSlider::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	const FKey Key = InKeyEvent.GetKey();
	if (!IsInteractable())
	{
		return FReply::Unhandled();
	}
	if (Key == EKeys::Enter)
	{
		// Enter toggles between moving the focus and stepping the value, and each begin is paired
		// with one end.
		if (bControllerInputCaptured)
		{
			EndControllerCapture();
		}
		else
		{
			bControllerInputCaptured = true;
			OnControllerCaptureBegin.ExecuteIfBound();
		}
		return FReply::Handled();
	}
	if (!bControllerInputCaptured)
	{
		// Before capture, arrows and Escape are left unhandled so that focus navigation still
		// works.
		return FReply::Unhandled();
	}
	if (Key == EKeys::Escape)
	{
		EndControllerCapture();
		return FReply::Handled();
	}
	if (const int32 Direction = StepDirection(Key, Orientation))
	{
		// An arrow across the bar gives 0 and leaves the value alone. Each along-bar arrow moves
		// one step, clamped to the range.
		CommitValue(FMath::Clamp(GetValue() + Direction * GetStepSize(), MinValue, MaxValue));
	}
	// While the keys move the handle, no arrow moves the focus away.
	return IsArrowKey(Key) ? FReply::Handled() : FReply::Unhandled();
}

void SSlider::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	if (bControllerInputCaptured)
	{
		// Losing focus ends the capture, so the end callback still pairs with the begin callback.
		EndControllerCapture();
	}
}

void SSlider::EndControllerCapture()
{
	bControllerInputCaptured = false;
	OnControllerCaptureEnd.ExecuteIfBound();
}

void SSlider::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddNumber(TEXT("Value"), GetValue());
	// The range is listed only when it differs from [0, 1].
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
	const double Across = bHorizontal ? Allotted.Y : Allotted.X;
	const FVector2D Handle = bHorizontal ? HandleSize : FVector2D(HandleSize.Y, HandleSize.X);
	const double HandleLength = HandleSize.X;
	const double Travel = HandleTravel(Allotted, Orientation);
	const double Fraction = FMath::Clamp((double)GetNormalizedValue(), 0.0, 1.0);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FLinearColor BarColor = (SliderBarColor.IsSet() ? SliderBarColor.Get().GetColor(InWidgetStyle) : DefaultBarColor) * Tint;
	const FLinearColor HandleColor = (SliderHandleColor.IsSet() ? SliderHandleColor.Get().GetColor(InWidgetStyle) : DefaultHandleColor) * Tint;

	// The bar starts half a handle in and runs the handle's travel, so it spans from the handle
	// centre at the minimum to the handle centre at the maximum.
	const double BarStart = HandleLength / 2.0;
	const double BarAcross = (Across - BarThickness) / 2.0;
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, bHorizontal ? FVector2D(BarStart, BarAcross) : FVector2D(BarAcross, BarStart),
		bHorizontal ? FVector2D(Travel, BarThickness) : FVector2D(BarThickness, Travel), BarColor, bEnabled);
	// A vertical slider grows from the bottom.
	const double HandleAlong = bHorizontal ? Fraction * Travel : (1.0 - Fraction) * Travel;
	const double HandleAcross = (Across - (bHorizontal ? Handle.Y : Handle.X)) / 2.0;
	// The handle goes one layer above the bar so it covers it. The returned layer is the handle's
	// layer.
	WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, bHorizontal ? FVector2D(HandleAlong, HandleAcross) : FVector2D(HandleAcross, HandleAlong),
		Handle, HandleColor, bEnabled);
	return LayerId + 1;
}
