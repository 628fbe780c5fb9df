#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

// A brush, tinted by a colour. The brush may be bound to a getter, read at every use.
// It asks for the brush's image size unless a desired size override is set.
class SLATE_API SImage : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SImage)
		: _Image(DefaultImage())
		, _ColorAndOpacity(FLinearColor::White)
		, _FlipForRightToLeftFlowDirection(false)
		{}
		SLATE_ATTRIBUTE(const FSlateBrush*, Image)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(TOptional<FVector2D>, DesiredSizeOverride)
		SLATE_ARGUMENT(bool, FlipForRightToLeftFlowDirection)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_END_ARGS()

	SImage();
	void Construct(const FArguments& InArgs);

	const FSlateBrush* GetImage() const { return Image.Get(nullptr); }
	void SetImage(TAttribute<const FSlateBrush*> InImage) { Image = MoveTemp(InImage); }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FSlateColor(FLinearColor::White)); }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = FSlateColor(InColorAndOpacity); }
	TOptional<FVector2D> GetDesiredSizeOverride() const { return DesiredSizeOverride.Get(TOptional<FVector2D>()); }
	void SetDesiredSizeOverride(TAttribute<TOptional<FVector2D>> InDesiredSizeOverride) { DesiredSizeOverride = MoveTemp(InDesiredSizeOverride); }
	void SetFlipForRightToLeftFlowDirection(bool InFlip) { bFlipForRightToLeftFlowDirection = InFlip; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

	// The core style's "Default" brush, an image's brush when none is given.
	static const FSlateBrush* DefaultImage();

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The brush over the whole image, tinted by the colour.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<const FSlateBrush*> Image;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<TOptional<FVector2D>> DesiredSizeOverride;
	bool bFlipForRightToLeftFlowDirection = false;
};
