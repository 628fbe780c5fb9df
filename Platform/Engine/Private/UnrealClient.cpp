#include "UnrealClient.h"
#include "CanvasTypes.h"

bool FRenderTarget::ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags, FIntRect InRect)
{
	const FIntPoint Size = GetSizeXY();
	if (InRect.Area() == 0) { InRect = FIntRect(FIntPoint(0, 0), Size); }
	if (Surface.Num() != Size.X * Size.Y || InRect.Min.X < 0 || InRect.Min.Y < 0 || InRect.Max.X > Size.X || InRect.Max.Y > Size.Y
		|| InRect.Width() <= 0 || InRect.Height() <= 0)
	{
		return false;
	}
	OutImageData.Reset(InRect.Area());
	for (int32 Y = InRect.Min.Y; Y < InRect.Max.Y; ++Y)
	{
		for (int32 X = InRect.Min.X; X < InRect.Max.X; ++X) { OutImageData.Add(Surface[Y * Size.X + X]); }
	}
	return true;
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

void FCanvas::Clear(const FLinearColor& Color)
{
	TArray<FColor>& Pixels = RenderTarget->GetSurfacePixels();
	const FColor Fill = Color.ToFColor(true);
	for (FColor& Pixel : Pixels) { Pixel = Fill; }
}
