#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

// The direction in which a progress bar fills.
namespace EProgressBarFillType
{
	enum Type : uint8
	{
		LeftToRight,
		RightToLeft,
		FillFromCenter,
		FillFromCenterHorizontal,
		FillFromCenterVertical,
		TopToBottom,
		BottomToTop,
	};
}

// A bar filled to a fraction from 0 to 1; without a fraction it shows that progress is
// undetermined (a moving marquee).
class SLATE_API SProgressBar : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SProgressBar)
		: _BarFillType(EProgressBarFillType::LeftToRight)
		, _FillColorAndOpacity(FLinearColor::White)
		, _BorderPadding(FVector2D(1.0, 0.0))
		, _BackgroundImage(nullptr)
		, _FillImage(nullptr)
		, _MarqueeImage(nullptr)
		, _RefreshRate(2.0f)
		{}
		SLATE_ARGUMENT(EProgressBarFillType::Type, BarFillType)
		SLATE_ATTRIBUTE(TOptional<float>, Percent)
		SLATE_ATTRIBUTE(FSlateColor, FillColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, BorderPadding)
		SLATE_ARGUMENT(const FSlateBrush*, BackgroundImage)
		SLATE_ARGUMENT(const FSlateBrush*, FillImage)
		SLATE_ARGUMENT(const FSlateBrush*, MarqueeImage)
		SLATE_ARGUMENT(float, RefreshRate)
	SLATE_END_ARGS()

	SProgressBar();
	void Construct(const FArguments& InArgs);

	TOptional<float> GetPercent() const { return Percent.Get(TOptional<float>()); }
	void SetPercent(TAttribute<TOptional<float>> InPercent) { Percent = MoveTemp(InPercent); }
	EProgressBarFillType::Type GetBarFillType() const { return BarFillType; }
	void SetBarFillType(EProgressBarFillType::Type InBarFillType) { BarFillType = InBarFillType; }
	FSlateColor GetFillColorAndOpacity() const { return FillColorAndOpacity.Get(FSlateColor(FLinearColor::White)); }
	void SetFillColorAndOpacity(TAttribute<FSlateColor> InFillColorAndOpacity) { FillColorAndOpacity = MoveTemp(InFillColorAndOpacity); }
	void SetBorderPadding(TAttribute<FVector2D> InBorderPadding) { BorderPadding = MoveTemp(InBorderPadding); }
	void SetBackgroundImage(const FSlateBrush* InBackgroundImage) { BackgroundImage = InBackgroundImage; }
	void SetFillImage(const FSlateBrush* InFillImage) { FillImage = InFillImage; }
	void SetMarqueeImage(const FSlateBrush* InMarqueeImage) { MarqueeImage = InMarqueeImage; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The background, and over it (inside the border padding) the fill in the fill colour: the
	// fraction of the bar in the fill direction, or a moving block while the percent is unset.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<TOptional<float>> Percent;
	EProgressBarFillType::Type BarFillType = EProgressBarFillType::LeftToRight;
	TAttribute<FSlateColor> FillColorAndOpacity;
	TAttribute<FVector2D> BorderPadding;
	const FSlateBrush* BackgroundImage = nullptr;
	const FSlateBrush* FillImage = nullptr;
	const FSlateBrush* MarqueeImage = nullptr;
};
