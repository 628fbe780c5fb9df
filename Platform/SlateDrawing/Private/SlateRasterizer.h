#pragma once
#include "CoreMinimal.h"
#include "PangoText.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateDrawingModule.h"

class FSlateFontMeasure;

// Draws the elements of a window into pixels with cairo (shapes and brushes) and pango (texts),
// in the order they were painted, each clipped to its clip rectangle. Texts are placed paragraph
// by paragraph as the font measure places them, and only the paragraphs inside the clip are drawn.
class FSlateRasterizer : public ISlateWindowRasterizer
{
public:
	explicit FSlateRasterizer(const FSlateFontMeasure& InFontMeasure);
	FSlateRasterizer(const FSlateRasterizer&) = delete;
	FSlateRasterizer& operator=(const FSlateRasterizer&) = delete;

	virtual bool Draw(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels) override;

private:
	const FSlateFontMeasure& FontMeasure;
	PangoText::FLayout TextLayout;
};
