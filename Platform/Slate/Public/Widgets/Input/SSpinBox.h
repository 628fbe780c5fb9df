#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Text/TextLayout.h"
#include "Misc/Optional.h"
#include "Widgets/WidgetPaintUtils.h"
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

// A number that the user changes by dragging or typing, kept within its minimum and maximum.
// Every commit of a value (by the user or by SetValue from code) changes an unbound value and
// runs OnValueChanged with it; typed values also run OnValueCommitted. A value dragged is
// first kept within the slider range and snapped to Delta when Delta is not zero.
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
	FString GetValueText() const { return FormatSpinBoxValue((double)GetValue(), std::is_integral_v<NumericType>); }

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

	void CommitValue(NumericType NewValue, bool bViaSlider, bool bTypedIn)
	{
		if (bViaSlider)
		{
			NewValue = ClampValue(NewValue, GetMinSliderValue(), GetMaxSliderValue());
		}
		NewValue = ClampValue(NewValue, GetMinValue(), GetMaxValue());
		if ((bViaSlider || AlwaysUsesDeltaSnap.Get(false)) && GetDelta() != NumericType())
		{
			NewValue = (NumericType)(std::round((double)NewValue / (double)GetDelta()) * (double)GetDelta());
		}
		if (!ValueAttribute.IsBound())
		{
			ValueAttribute.Set(NewValue);
		}
		OnValueChanged.ExecuteIfBound(NewValue);
		if (bTypedIn)
		{
			OnValueCommitted.ExecuteIfBound(NewValue, ETextCommit::OnEnter);
		}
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
	TAttribute<FSlateFontInfo> Font;
	TAttribute<float> MinDesiredWidth;
	FOnValueChanged OnValueChanged;
	FOnValueCommitted OnValueCommitted;
	FSimpleDelegate OnBeginSliderMovement;
	FOnValueChanged OnEndSliderMovement;
};
