#pragma once
#include "Widgets/SWidget.h"
#include "Layout/Children.h"
#include "Styling/SlateColor.h"

// A widget made of one child in its ChildSlot (padding and alignment included), with a
// colour-and-opacity tint and a foreground colour that it passes on to its content.
class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override { return &ChildSlot; }

	FLinearColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FLinearColor::White); }
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	virtual FSlateColor GetForegroundColor() const { return ForegroundColor.Get(FSlateColor::UseForeground()); }
	void SetForegroundColor(TAttribute<FSlateColor> InForegroundColor) { ForegroundColor = MoveTemp(InForegroundColor); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	SCompoundWidget();

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	FCompoundWidgetOneChildSlot ChildSlot;

private:
	TAttribute<FLinearColor> ColorAndOpacity;
	TAttribute<FSlateColor> ForegroundColor;
};
