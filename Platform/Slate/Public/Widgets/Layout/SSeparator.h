/*
 * Declares a separator widget built on SBorder and set up once through Construct from a brush, an
 * orientation, a thickness and a colour attribute. The orientation and thickness are kept in
 * fields that the getters, the state dump and the desired-size override can read.
 */
#pragma once
#include "Widgets/Layout/SBorder.h"

// A horizontal or vertical line of a given thickness.
class SLATE_API SSeparator : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SSeparator)
		: _SeparatorImage(nullptr)
		, _Orientation(Orient_Horizontal)
		, _Thickness(1.0f)
		, _ColorAndOpacity(FSlateColor(FLinearColor::White))
		{}
		SLATE_ARGUMENT(const FSlateBrush*, SeparatorImage)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(float, Thickness)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_END_ARGS()

	SSeparator();
	void Construct(const FArguments& InArgs);

	EOrientation GetOrientation() const { return Orientation; }
	float GetThickness() const { return Thickness; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	// These defaults match the argument defaults, so a separator that was never constructed still
	// reports a horizontal line one unit thick.
	EOrientation Orientation = Orient_Horizontal;
	float Thickness = 1.0f;
};
