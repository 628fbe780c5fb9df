#include "Rendering/SlateRenderer.h"
#include "Rendering/SlateRasterizer.h"
#include "Fonts/FontMeasure.h"

FSlateRenderer::FSlateRenderer()
	: FontMeasure(FSlateFontMeasure::Create())
	, Rasterizer(MakeShared<FSlateRasterizer>(*FontMeasure))
{
}

FSlateRenderer::~FSlateRenderer() = default;

bool FSlateRenderer::DrawWindowToPixels(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels)
{
	return Rasterizer->Draw(ElementList, AreaOrigin, Size, OutPixels);
}
