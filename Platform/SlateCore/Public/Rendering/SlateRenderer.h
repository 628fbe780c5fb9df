#pragma once
#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class FSlateFontMeasure;
class ISlateWindowRasterizer;
class FSlateWindowElementList;

// The renderer of the application: it measures texts for layout and draws the elements that
// widgets paint into pictures (with the module SlateDrawing; there is no display to present them on). It
// holds no texture resources, so reloading them has nothing to do; the requests are counted.
class SLATECORE_API FSlateRenderer
{
public:
	FSlateRenderer();
	virtual ~FSlateRenderer();

	virtual void ReloadTextureResources() { ++TextureReloadCount; }
	int32 GetTextureReloadCount() const { return TextureReloadCount; }

	const TSharedRef<FSlateFontMeasure>& GetFontMeasureService() const { return FontMeasure; }

	// Stand-in: the elements of a window as Size pixels, the top-left pixel at AreaOrigin in
	// absolute space; false when no picture of that size can be made.
	bool DrawWindowToPixels(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels);

private:
	int32 TextureReloadCount = 0;
	TSharedRef<FSlateFontMeasure> FontMeasure;
	// Made when the first picture is drawn.
	TUniquePtr<ISlateWindowRasterizer> Rasterizer;
};
