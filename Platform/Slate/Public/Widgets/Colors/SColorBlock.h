#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

enum class EColorBlockAlphaDisplayMode : uint8
{
	Combined,
	Separate,
	Ignore,
};

// A block filled with one colour, given as RGB or as hue, saturation and value.
class SLATE_API SColorBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SColorBlock)
		: _Color(FLinearColor::White)
		, _ColorIsHSV(false)
		, _ShowBackgroundForAlpha(false)
		, _UseSRGB(true)
		, _AlphaDisplayMode(EColorBlockAlphaDisplayMode::Combined)
		, _Size(FVector2D(16.0, 16.0))
		{}
		SLATE_ATTRIBUTE(FLinearColor, Color)
		SLATE_ARGUMENT(bool, ColorIsHSV)
		SLATE_ARGUMENT(bool, ShowBackgroundForAlpha)
		SLATE_ATTRIBUTE(bool, UseSRGB)
		SLATE_ATTRIBUTE(EColorBlockAlphaDisplayMode, AlphaDisplayMode)
		SLATE_ATTRIBUTE(FVector2D, Size)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_END_ARGS()

	SColorBlock();
	void Construct(const FArguments& InArgs);

	FLinearColor GetColor() const { return Color.Get(FLinearColor::White); }
	void SetColor(TAttribute<FLinearColor> InColor) { Color = MoveTemp(InColor); }
	bool IsColorHSV() const { return bColorIsHSV; }
	bool GetShowBackgroundForAlpha() const { return bShowBackgroundForAlpha; }
	bool GetUseSRGB() const { return bUseSRGB.Get(true); }
	void SetUseSRGB(TAttribute<bool> InUseSRGB) { bUseSRGB = MoveTemp(InUseSRGB); }
	FVector2D GetSize() const { return Size.Get(FVector2D(16.0, 16.0)); }
	void SetSize(TAttribute<FVector2D> InSize) { Size = MoveTemp(InSize); }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return GetSize(); }
	// The colour over the whole block, on a checkerboard when it shows the alpha.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FLinearColor> Color;
	bool bColorIsHSV = false;
	bool bShowBackgroundForAlpha = false;
	TAttribute<bool> bUseSRGB;
	TAttribute<EColorBlockAlphaDisplayMode> AlphaDisplayMode;
	TAttribute<FVector2D> Size;
	FPointerEventHandler MouseButtonDownHandler;
};
