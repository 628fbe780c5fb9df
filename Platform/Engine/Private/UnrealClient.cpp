/*
 * Keeps a CPU pixel array as a render target's surface. A viewport resizes it on each draw and
 * gives its client a canvas, and ReadPixels copies a rectangle out after waiting for queued render
 * commands.
 */
#include "UnrealClient.h"
#include "CanvasTypes.h"
#include "RenderingThread.h"

bool FRenderTarget::ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags, FIntRect InRect)
{
	FlushRenderingCommands();
	const FIntPoint Size = GetSizeXY();
	int32 NumPixels = 0;
	const FColor* Pixels = GetRenderSurface(NumPixels);
	if (InRect.Area() == 0) { InRect = FIntRect(FIntPoint(0, 0), Size); }
	// Fails on a missing surface, a surface that no longer matches the size (as after SetSize
	// until the next Draw), or a rectangle outside the target.
	if (!Pixels || NumPixels != Size.X * Size.Y || InRect.Min.X < 0 || InRect.Min.Y < 0 || InRect.Max.X > Size.X || InRect.Max.Y > Size.Y
		|| InRect.Width() <= 0 || InRect.Height() <= 0)
	{
		return false;
	}
	OutImageData.Reset(InRect.Area());
	for (int32 Y = InRect.Min.Y; Y < InRect.Max.Y; ++Y)
	{
		// Rows are stored one after another, so width 100 and a rectangle starting at (10, 5)
		// start copying at pixel 510.
		OutImageData.Append(Pixels + (int64)Y * Size.X + InRect.Min.X, InRect.Width());
	}
	return true;
}

FColor* FRenderTarget::GetRenderSurface(int32& OutNumPixels)
{
	OutNumPixels = Surface.Num();
	return Surface.IsEmpty() ? nullptr : Surface.GetData();
}

FViewport::FViewport(FViewportClient* InViewportClient, FIntPoint InSize) : ViewportClient(InViewportClient), Size(InSize) {}

void FViewport::SetSize(FIntPoint InSize)
{
	Size = FIntPoint(FMath::Max(InSize.X, 0), FMath::Max(InSize.Y, 0));
	Surface.Empty();
	Invalidate();
}

void FViewport::Draw(bool bShouldPresent)
{
	Surface.SetNum(Size.X * Size.Y);
	if (ViewportClient)
	{
		FCanvas Canvas(this, ViewportClient->GetWorld());
		ViewportClient->Draw(this, &Canvas);
	}
	bPendingRedraw = false;
	bHitProxiesCached = true;
	++DrawCount;
}
