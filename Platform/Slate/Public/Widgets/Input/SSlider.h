#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"

// A handle moved along a bar between a minimum and a maximum value. A press of the left button
// puts the handle under the pointer and captures the mouse, a drag moves it, the release ends it
// (OnMouseCaptureBegin and OnMouseCaptureEnd around them); with MouseUsesStep the handle moves
// one step towards the pointer instead, when the pointer is more than half a step away. With
// keyboard focus, Enter starts or ends moving the handle with the arrow keys along the bar, by
// the step size (OnControllerCaptureBegin and OnControllerCaptureEnd around it); Escape or
// focus loss ends it too. A locked or disabled slider takes none of these.
class SLATE_API SSlider : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSlider)
		: _IndentHandle(true)
		, _MouseUsesStep(false)
		, _Locked(false)
		, _Orientation(Orient_Horizontal)
		, _StepSize(0.01f)
		, _Value(1.0f)
		, _MinValue(0.0f)
		, _MaxValue(1.0f)
		, _IsFocusable(true)
		{}
		SLATE_ATTRIBUTE(bool, IndentHandle)
		SLATE_ATTRIBUTE(bool, MouseUsesStep)
		SLATE_ATTRIBUTE(bool, Locked)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ATTRIBUTE(float, StepSize)
		SLATE_ATTRIBUTE(float, Value)
		SLATE_ARGUMENT(float, MinValue)
		SLATE_ARGUMENT(float, MaxValue)
		SLATE_ARGUMENT(bool, IsFocusable)
		SLATE_ATTRIBUTE(FSlateColor, SliderBarColor)
		SLATE_ATTRIBUTE(FSlateColor, SliderHandleColor)
		SLATE_EVENT(FSimpleDelegate, OnMouseCaptureBegin)
		SLATE_EVENT(FSimpleDelegate, OnMouseCaptureEnd)
		SLATE_EVENT(FSimpleDelegate, OnControllerCaptureBegin)
		SLATE_EVENT(FSimpleDelegate, OnControllerCaptureEnd)
		SLATE_EVENT(FOnFloatValueChanged, OnValueChanged)
	SLATE_END_ARGS()

	SSlider();
	void Construct(const FArguments& InArgs);

	float GetValue() const { return ValueAttribute.Get(0.0f); }
	// The value as a fraction of the range, from 0 to 1.
	float GetNormalizedValue() const;
	// Sets the value from code; OnValueChanged is not run.
	void SetValue(TAttribute<float> InValueAttribute) { ValueAttribute = MoveTemp(InValueAttribute); }
	void SetMinAndMaxValues(float InMinValue, float InMaxValue);
	float GetMinValue() const { return MinValue; }
	float GetMaxValue() const { return MaxValue; }
	void SetLocked(TAttribute<bool> InLocked) { LockedAttribute = MoveTemp(InLocked); }
	bool IsLocked() const { return LockedAttribute.Get(false); }
	void SetOrientation(EOrientation InOrientation) { Orientation = InOrientation; }
	EOrientation GetOrientation() const { return Orientation; }
	void SetStepSize(TAttribute<float> InStepSize) { StepSize = MoveTemp(InStepSize); }
	float GetStepSize() const { return StepSize.Get(0.01f); }
	void SetSliderBarColor(TAttribute<FSlateColor> InSliderBarColor) { SliderBarColor = MoveTemp(InSliderBarColor); }
	void SetSliderHandleColor(TAttribute<FSlateColor> InSliderHandleColor) { SliderHandleColor = MoveTemp(InSliderHandleColor); }

	// Stand-in driver: the user drags the handle to NewValue (clamped into the range); the
	// value changes (unless bound) and OnValueChanged runs. A locked or disabled slider ignores it.
	void SimulateValueChange(float NewValue);

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override;
	virtual bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	void CommitValue(float NewValue);
	// The value at a point on the screen, for a slider at MyGeometry: the one that puts the middle
	// of the handle there, within the range.
	float PositionToValue(const FGeometry& MyGeometry, const FVector2D& AbsolutePosition) const;
	// Room for the handle across the bar.
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The bar across the middle and the handle at the value's place along it.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	bool IsInteractable() const { return IsEnabled() && !IsLocked(); }
	void EndControllerCapture();

	TAttribute<float> ValueAttribute;
	TAttribute<bool> LockedAttribute;
	TAttribute<float> StepSize;
	TAttribute<FSlateColor> SliderBarColor;
	TAttribute<FSlateColor> SliderHandleColor;
	EOrientation Orientation = Orient_Horizontal;
	float MinValue = 0.0f;
	float MaxValue = 1.0f;
	FOnFloatValueChanged OnValueChanged;
	FSimpleDelegate OnMouseCaptureBegin;
	FSimpleDelegate OnMouseCaptureEnd;
	FSimpleDelegate OnControllerCaptureBegin;
	FSimpleDelegate OnControllerCaptureEnd;
	bool bMouseUsesStep = false;
	bool bIsFocusable = true;
	// Whether the arrow keys move the handle (between two presses of Enter).
	bool bControllerInputCaptured = false;
};
