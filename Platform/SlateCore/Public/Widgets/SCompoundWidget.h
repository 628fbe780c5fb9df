#pragma once
#include "Widgets/SWidget.h"
#include "Layout/Children.h"
#include "Styling/SlateColor.h"
#include "Styling/WidgetStyle.h"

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
	// The child in the ChildSlot, with its padding and alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	// The child, tinted by ColorAndOpacity and given the widget's foreground colour.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	// The style the child paints with.
	FWidgetStyle MakeContentStyle(const FWidgetStyle& InWidgetStyle) const;
	// The padding the tree dump shows: the slot's, or the part of it that the widget was given
	// when the widget adds padding of its own.
	virtual FMargin GetDescribedPadding() const { return ChildSlot.GetPadding(); }

	FCompoundWidgetOneChildSlot ChildSlot;

private:
	TAttribute<FLinearColor> ColorAndOpacity;
	TAttribute<FSlateColor> ForegroundColor;
};
