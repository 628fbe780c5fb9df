#pragma once
#include "CoreMinimal.h"
#include "Rendering/DrawElements.h"

struct _PangoContext;
struct _PangoLayout;

// Draws the elements of a window into pixels with cairo (shapes and brushes) and pango (texts),
// in the order they were painted, each clipped to its clip rectangle.
class FSlateRasterizer
{
public:
	FSlateRasterizer();
	~FSlateRasterizer();
	FSlateRasterizer(const FSlateRasterizer&) = delete;
	FSlateRasterizer& operator=(const FSlateRasterizer&) = delete;

	// The part Area (absolute space, one unit a pixel) of the elements as Size pixels, row by row
	// from the top left; false when the picture cannot be made.
	bool Draw(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels);

private:
	_PangoContext* Context = nullptr;
	_PangoLayout* Layout = nullptr;
};
