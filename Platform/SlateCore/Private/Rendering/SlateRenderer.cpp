/*
 * Draws a window's elements into pixels through a rasterizer that the drawing module makes on the
 * first request; later requests reuse it, and it shares the renderer's font measure.
 */
#include "Rendering/SlateRenderer.h"
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"

FSlateRenderer::FSlateRenderer() : FontMeasure(FSlateFontMeasure::Create()) {}

FSlateRenderer::~FSlateRenderer() = default;

bool FSlateRenderer::DrawWindowToPixels(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels)
{
	if (!Rasterizer) { Rasterizer = ISlateDrawingModule::Get().MakeRasterizer(*FontMeasure); }
	return Rasterizer->Draw(ElementList, AreaOrigin, Size, OutPixels);
}
