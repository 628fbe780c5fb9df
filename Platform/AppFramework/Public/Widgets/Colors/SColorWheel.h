#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"

// A wheel of hue and saturation to pick a colour from.
class APPFRAMEWORK_API SColorWheel : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SColorWheel)
		: _SelectedColor(FLinearColor(0.0f, 0.0f, 1.0f, 1.0f))
		{}
		SLATE_ATTRIBUTE(FLinearColor, SelectedColor)
		SLATE_EVENT(FSimpleDelegate, OnMouseCaptureBegin)
		SLATE_EVENT(FSimpleDelegate, OnMouseCaptureEnd)
		SLATE_EVENT(FOnLinearColorValueChanged, OnValueChanged)
	SLATE_END_ARGS()

	SColorWheel();
	void Construct(const FArguments& InArgs);

	// The selected colour, as hue, saturation and value.
	FLinearColor GetSelectedColor() const { return SelectedColor.Get(FLinearColor(0.0f, 0.0f, 1.0f, 1.0f)); }

	// Stand-in driver: the user picks NewColor (hue, saturation and value) on the wheel.
	void SimulateColorPick(const FLinearColor& NewColor);

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return FVector2D(128.0, 128.0); }
	// A wheel of hues, white in the middle, and a mark at the selected colour.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FLinearColor> SelectedColor;
	FSimpleDelegate OnMouseCaptureBegin;
	FSimpleDelegate OnMouseCaptureEnd;
	FOnLinearColorValueChanged OnValueChanged;
};
