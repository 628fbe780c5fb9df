#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Text/TextLayout.h"
#include "Misc/Optional.h"
#include "Widgets/WidgetPaintUtils.h"
#include "Framework/Application/SlateApplication.h"
#include <cmath>
#include <limits>
#include <type_traits>

// The dump fields of a spin box, shared by its numeric kinds: the value (or BoundValue when a
// getter gives it), the limits that are set and a Delta that is not zero.
SLATE_API void DescribeSpinBoxState(FWidgetDumpFields& OutFields, double Value, bool bBound, const TOptional<double>& MinValue, const TOptional<double>& MaxValue,
	const TOptional<double>& MinSliderValue, const TOptional<double>& MaxSliderValue, double Delta);

// The look of a spin box, shared by its numeric kinds: its value as text (whole numbers for the
// integer kinds), the size it asks for, and its drawing: a dark box, filled from the left to the
// value's share of its range (when the range is bounded), with the value's text over it.
SLATE_API FString FormatSpinBoxValue(double Value, bool bIntegral);
SLATE_API FVector2D ComputeSpinBoxDesiredSize(const FString& ValueText, const FSlateFontInfo& Font, float MinDesiredWidth);
SLATE_API int32 PaintSpinBox(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	bool bEnabled, const FString& ValueText, const FSlateFontInfo& Font, const TOptional<double>& Fraction);

// Where a drag of the pointer by CursorDeltaX moves a spin box's value. Within a bounded range
// (Low and High both set) the pointer moves the value's place along the range by the share of
// the widget's width (at least 100) it travelled, that place being the value's fraction of the
// range to the power 1 / SliderExponent, so an exponent above 1 gives finer steps near Low.
// Without one, the value moves by that share of its own size (at least 1) to the power of the
// exponent. The result is kept within Low and High where they are set.
SLATE_API double SpinBoxDraggedValue(double Value, double CursorDeltaX, double WidgetWidth, float SliderExponent, const TOptional<double>& Low,
	const TOptional<double>& High);
// The number a typed text holds: optional blanks around an optionally signed decimal number
// (digits with at most one point). Anything else, or a number too large to hold, is none.
SLATE_API TOptional<double> ParseSpinBoxText(const FString& Text);

// The text a spin box shows while the user types into it: it starts as the value's text, all of
// it selected, so that the first character typed replaces it; BackSpace erases the selection or
// the last character. Control characters are not typed.
class SLATE_API FSpinBoxTextEntry
{
public:
	bool IsActive() const { return bActive; }
	const FString& GetText() const { return Text; }
	void Begin(const FString& ValueText);
	void Type(TCHAR Character);
	void EraseBack();
	void End();

private:
	FString Text;
	bool bActive = false;
	bool bAllSelected = false;
};

// A number that the user changes by dragging or typing, kept within its minimum and maximum.
// Every commit of a value (by the user or by SetValue from code) changes an unbound value and
// runs OnValueChanged with it; typed values also run OnValueCommitted. A value dragged is
// first kept within the slider range and snapped to Delta when Delta is not zero.
// The user's pointer and keys: a press of the left button captures the mouse; once the pointer
// has moved sideways further than the drag distance, the press is a drag (OnBeginSliderMovement),
// each further move changes the value by SpinBoxDraggedValue's rule, and the release ends it
// (OnEndSliderMovement). A release without a drag, or keyboard focus that does not come from
// the mouse, starts text mode: the value's text is typed over, Enter commits it
// (ETextCommit::OnEnter), losing focus commits it too (OnUserMovedFocus), Escape leaves it
// without a change. Text that holds no number leaves the value as it was.
template <typename NumericType>
class SSpinBox : public SCompoundWidget
{
public:
	typedef TDelegate<void(NumericType)> FOnValueChanged;
	typedef TDelegate<void(NumericType, ETextCommit::Type)> FOnValueCommitted;

	SLATE_BEGIN_ARGS(SSpinBox<NumericType>)
		: _Value(0)
		, _Delta(0)
		, _SliderExponent(1.0f)
		, _MinDesiredWidth(0.0f)
		, _Justification(ETextJustify::Left)
		, _EnableSlider(true)
		, _AlwaysUsesDeltaSnap(false)
		{}
		SLATE_ATTRIBUTE(NumericType, Value)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinSliderValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxSliderValue)
		SLATE_ATTRIBUTE(NumericType, Delta)
		SLATE_ATTRIBUTE(float, SliderExponent)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(bool, EnableSlider)
		SLATE_ATTRIBUTE(bool, AlwaysUsesDeltaSnap)
		SLATE_EVENT(FOnValueChanged, OnValueChanged)
		SLATE_EVENT(FOnValueCommitted, OnValueCommitted)
		SLATE_EVENT(FSimpleDelegate, OnBeginSliderMovement)
		SLATE_EVENT(FOnValueChanged, OnEndSliderMovement)
	SLATE_END_ARGS()

	SSpinBox() = default;

	void Construct(const FArguments& InArgs)
	{
		ValueAttribute = InArgs._Value;
		MinValue = InArgs._MinValue;
		MaxValue = InArgs._MaxValue;
		MinSliderValue = InArgs._MinSliderValue;
		MaxSliderValue = InArgs._MaxSliderValue;
		Delta = InArgs._Delta;
		SliderExponent = InArgs._SliderExponent;
		AlwaysUsesDeltaSnap = InArgs._AlwaysUsesDeltaSnap;
		EnableSlider = InArgs._EnableSlider;
		OnValueChanged = InArgs._OnValueChanged;
		OnValueCommitted = InArgs._OnValueCommitted;
		OnBeginSliderMovement = InArgs._OnBeginSliderMovement;
		OnEndSliderMovement = InArgs._OnEndSliderMovement;
		Font = InArgs._Font.IsSet() ? InArgs._Font : TAttribute<FSlateFontInfo>(WidgetPaint::NormalFont());
		MinDesiredWidth = InArgs._MinDesiredWidth;
	}

	NumericType GetValue() const { return ValueAttribute.Get(NumericType()); }
	// Replaces the value (a binding included) and commits it as a change made by code.
	void SetValue(const TAttribute<NumericType>& InValueAttribute)
	{
		ValueAttribute = InValueAttribute;
		CommitValue(ValueAttribute.Get(NumericType()), false, false);
	}
	bool IsValueBound() const { return ValueAttribute.IsBound(); }

	NumericType GetMinValue() const { return MinValue.Get(TOptional<NumericType>()).Get(std::numeric_limits<NumericType>::lowest()); }
	void SetMinValue(const TAttribute<TOptional<NumericType>>& InMinValue) { MinValue = InMinValue; }
	NumericType GetMaxValue() const { return MaxValue.Get(TOptional<NumericType>()).Get(std::numeric_limits<NumericType>::max()); }
	void SetMaxValue(const TAttribute<TOptional<NumericType>>& InMaxValue) { MaxValue = InMaxValue; }
	NumericType GetMinSliderValue() const { return MinSliderValue.Get(TOptional<NumericType>()).Get(std::numeric_limits<NumericType>::lowest()); }
	void SetMinSliderValue(const TAttribute<TOptional<NumericType>>& InMinSliderValue) { MinSliderValue = InMinSliderValue; }
	NumericType GetMaxSliderValue() const { return MaxSliderValue.Get(TOptional<NumericType>()).Get(std::numeric_limits<NumericType>::max()); }
	void SetMaxSliderValue(const TAttribute<TOptional<NumericType>>& InMaxSliderValue) { MaxSliderValue = InMaxSliderValue; }
	NumericType GetDelta() const { return Delta.Get(NumericType()); }
	void SetDelta(NumericType InDelta) { Delta = InDelta; }
	float GetSliderExponent() const { return SliderExponent.Get(1.0f); }
	void SetSliderExponent(const TAttribute<float>& InSliderExponent) { SliderExponent = InSliderExponent; }

	// Stand-in drivers: the user drags the value to NewValue, or types it and presses Enter.
	void SimulateValueChange(NumericType NewValue)
	{
		OnBeginSliderMovement.ExecuteIfBound();
		CommitValue(NewValue, true, false);
		OnEndSliderMovement.ExecuteIfBound(GetValue());
	}
	void SimulateTypeIn(NumericType NewValue) { CommitValue(NewValue, false, true); }

	bool IsInTextMode() const { return TextEntry.IsActive(); }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabled())
		{
			return FReply::Unhandled();
		}
		if (TextEntry.IsActive())
		{
			// A press inside the text being typed.
			return FReply::Handled();
		}
		bPressed = true;
		DistanceDragged = 0.0;
		DragValue = (double)GetValue();
		return FReply::Handled().CaptureMouse(AsShared());
	}
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (!bPressed || !HasMouseCapture())
		{
			return FReply::Unhandled();
		}
		const double CursorDeltaX = MouseEvent.GetCursorDelta().X;
		if (!bDragging)
		{
			DistanceDragged += FMath::Abs(CursorDeltaX);
			if (DistanceDragged <= FSlateApplication::Get().GetDragTriggerDistance() || !EnableSlider.Get(true))
			{
				return FReply::Handled();
			}
			bDragging = true;
			OnBeginSliderMovement.ExecuteIfBound();
		}
		// The unsnapped value is kept between moves, so that small moves add up; within the limits,
		// so that a drag back from beyond one answers at once.
		DragValue = FMath::Clamp(SpinBoxDraggedValue(DragValue, CursorDeltaX, MyGeometry.GetLocalSize().X, GetSliderExponent(), GetDragLow(), GetDragHigh()),
			(double)FMath::Max(GetMinValue(), GetMinSliderValue()), (double)FMath::Min(GetMaxValue(), GetMaxSliderValue()));
		CommitValue(FromDouble(DragValue), true, false);
		return FReply::Handled();
	}
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bPressed)
		{
			return FReply::Unhandled();
		}
		const bool bWasDragging = bDragging;
		bPressed = false;
		bDragging = false;
		FReply Reply = FReply::Handled().ReleaseMouseCapture();
		if (bWasDragging)
		{
			OnEndSliderMovement.ExecuteIfBound(GetValue());
		}
		else
		{
			TextEntry.Begin(GetValueText());
			Reply.SetUserFocus(AsShared(), EFocusCause::SetDirectly);
		}
		return Reply;
	}
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override
	{
		if (!TextEntry.IsActive())
		{
			return FReply::Unhandled();
		}
		TextEntry.Type(InCharacterEvent.GetCharacter());
		return FReply::Handled();
	}
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
	{
		const FKey Key = InKeyEvent.GetKey();
		if (!TextEntry.IsActive())
		{
			return FReply::Unhandled();
		}
		if (Key == EKeys::Enter)
		{
			CommitTypedText(ETextCommit::OnEnter);
		}
		else if (Key == EKeys::Escape)
		{
			TextEntry.End();
		}
		else if (Key == EKeys::BackSpace)
		{
			TextEntry.EraseBack();
		}
		else
		{
			return FReply::Unhandled();
		}
		return FReply::Handled();
	}
	virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override
	{
		// A press decides on its release whether it was a click (text mode) or a drag.
		if (InFocusEvent.GetCause() != EFocusCause::Mouse && !bPressed && !TextEntry.IsActive())
		{
			TextEntry.Begin(GetValueText());
		}
		return FReply::Unhandled();
	}
	virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override
	{
		if (TextEntry.IsActive())
		{
			CommitTypedText(ETextCommit::OnUserMovedFocus);
		}
	}
	virtual bool SupportsKeyboardFocus() const override { return true; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		SCompoundWidget::DescribeState(OutFields);
		// A bound value is not read: its getter belongs to the caller and may have effects.
		DescribeSpinBoxState(OutFields, ValueAttribute.IsBound() ? 0.0 : (double)GetValue(), ValueAttribute.IsBound(), OptionalAsDouble(MinValue), OptionalAsDouble(MaxValue),
			OptionalAsDouble(MinSliderValue), OptionalAsDouble(MaxSliderValue), (double)GetDelta());
	}

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		return ComputeSpinBoxDesiredSize(GetValueText(), Font.Get(WidgetPaint::NormalFont()), MinDesiredWidth.Get(0.0f));
	}
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		return PaintSpinBox(AllottedGeometry, OutDrawElements, LayerId, InWidgetStyle, ShouldBeEnabled(bParentEnabled), GetValueText(),
			Font.Get(WidgetPaint::NormalFont()), GetValueFraction());
	}

private:
	// The typed text while the user types, else the value's.
	FString GetValueText() const
	{
		return TextEntry.IsActive() ? TextEntry.GetText() : FormatSpinBoxValue((double)GetValue(), std::is_integral_v<NumericType>);
	}

	// The range a drag moves within: the slider range when both its ends are set, else the value
	// range when both of its are, else none.
	bool IsSliderRangeSet() const { return MinSliderValue.Get(TOptional<NumericType>()).IsSet() && MaxSliderValue.Get(TOptional<NumericType>()).IsSet(); }
	bool IsValueRangeSet() const { return MinValue.Get(TOptional<NumericType>()).IsSet() && MaxValue.Get(TOptional<NumericType>()).IsSet(); }
	TOptional<double> GetDragLow() const
	{
		return IsSliderRangeSet() ? TOptional<double>((double)GetMinSliderValue()) : (IsValueRangeSet() ? TOptional<double>((double)GetMinValue()) : TOptional<double>());
	}
	TOptional<double> GetDragHigh() const
	{
		return IsSliderRangeSet() ? TOptional<double>((double)GetMaxSliderValue()) : (IsValueRangeSet() ? TOptional<double>((double)GetMaxValue()) : TOptional<double>());
	}

	// A number of this kind: kept within the kind's limits, whole numbers cut toward zero.
	static NumericType FromDouble(double Value)
	{
		const double Low = (double)std::numeric_limits<NumericType>::lowest();
		const double High = (double)std::numeric_limits<NumericType>::max();
		return (NumericType)FMath::Clamp(Value, Low, High);
	}

	void CommitTypedText(ETextCommit::Type CommitType)
	{
		const TOptional<double> Typed = ParseSpinBoxText(TextEntry.GetText());
		TextEntry.End();
		if (Typed.IsSet())
		{
			CommitValue(FromDouble(Typed.GetValue()), false, true, CommitType);
		}
	}

	// The value's share of the slider range, or of the value range when the slider has none.
	TOptional<double> GetValueFraction() const
	{
		const bool bSliderBounded = MinSliderValue.Get(TOptional<NumericType>()).IsSet() && MaxSliderValue.Get(TOptional<NumericType>()).IsSet();
		const double Low = (double)(bSliderBounded ? GetMinSliderValue() : GetMinValue());
		const double High = (double)(bSliderBounded ? GetMaxSliderValue() : GetMaxValue());
		const bool bBounded = bSliderBounded || (MinValue.Get(TOptional<NumericType>()).IsSet() && MaxValue.Get(TOptional<NumericType>()).IsSet());
		if (!bBounded || !(High > Low))
		{
			return TOptional<double>();
		}
		return TOptional<double>(FMath::Clamp(((double)GetValue() - Low) / (High - Low), 0.0, 1.0));
	}

	void CommitValue(NumericType NewValue, bool bViaSlider, bool bTypedIn, ETextCommit::Type CommitType = ETextCommit::OnEnter)
	{
		NewValue = ClampToLimits(NewValue, bViaSlider);
		if ((bViaSlider || AlwaysUsesDeltaSnap.Get(false)) && GetDelta() != NumericType())
		{
			// The nearest step may lie past a limit: the value stays at the limit then.
			NewValue = ClampToLimits(FromDouble(std::round((double)NewValue / (double)GetDelta()) * (double)GetDelta()), bViaSlider);
		}
		if (!ValueAttribute.IsBound())
		{
			ValueAttribute.Set(NewValue);
		}
		OnValueChanged.ExecuteIfBound(NewValue);
		if (bTypedIn)
		{
			OnValueCommitted.ExecuteIfBound(NewValue, CommitType);
		}
	}

	// Within the value range, and first within the slider range for a value the slider gives.
	NumericType ClampToLimits(NumericType Value, bool bViaSlider) const
	{
		if (bViaSlider)
		{
			Value = ClampValue(Value, GetMinSliderValue(), GetMaxSliderValue());
		}
		return ClampValue(Value, GetMinValue(), GetMaxValue());
	}

	static NumericType ClampValue(NumericType Value, NumericType Low, NumericType High)
	{
		return Value < Low ? Low : (Value > High ? High : Value);
	}

	static TOptional<double> OptionalAsDouble(const TAttribute<TOptional<NumericType>>& Attribute)
	{
		const TOptional<NumericType> Value = Attribute.Get(TOptional<NumericType>());
		return Value.IsSet() ? TOptional<double>((double)Value.GetValue()) : TOptional<double>();
	}

	TAttribute<NumericType> ValueAttribute;
	TAttribute<TOptional<NumericType>> MinValue;
	TAttribute<TOptional<NumericType>> MaxValue;
	TAttribute<TOptional<NumericType>> MinSliderValue;
	TAttribute<TOptional<NumericType>> MaxSliderValue;
	TAttribute<NumericType> Delta;
	TAttribute<float> SliderExponent;
	TAttribute<bool> AlwaysUsesDeltaSnap;
	TAttribute<bool> EnableSlider;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<float> MinDesiredWidth;
	FOnValueChanged OnValueChanged;
	FOnValueCommitted OnValueCommitted;
	FSimpleDelegate OnBeginSliderMovement;
	FOnValueChanged OnEndSliderMovement;
	FSpinBoxTextEntry TextEntry;
	// The left button is down on the spin box, and whether it has moved far enough to drag.
	bool bPressed = false;
	bool bDragging = false;
	double DistanceDragged = 0.0;
	double DragValue = 0.0;
};
