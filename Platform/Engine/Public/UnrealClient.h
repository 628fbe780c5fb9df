#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"

class FCanvas;
class FViewportClient;
class UWorld;

// How a surface read converts its pixels; the stand-in's surfaces are 8-bit colour already.
struct FReadSurfaceDataFlags
{
	FReadSurfaceDataFlags() = default;
	bool bLinearToGamma = true;
};

// Something that can be drawn into and read back: a viewport or a render target texture.
class ENGINE_API FRenderTarget
{
public:
	virtual ~FRenderTarget() = default;
	virtual FIntPoint GetSizeXY() const = 0;
	// Copies the pixels of a rectangle (the whole surface for an empty one), row by row, once the
	// rendering commands sent so far have run; false when the rectangle does not lie on the
	// surface or there is nothing drawn yet.
	bool ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(), FIntRect InRect = FIntRect(0, 0, 0, 0));
	// The pixels drawing writes to, row by row, sized to GetSizeXY.
	TArray<FColor>& GetSurfacePixels() { return Surface; }
	const TArray<FColor>& GetSurfacePixels() const { return Surface; }
	// The pixels drawing writes to and ReadPixels reads, GetSizeXY in size when there are any;
	// null when there are none.
	virtual FColor* GetRenderSurface(int32& OutNumPixels);

protected:
	TArray<FColor> Surface;
};

// A surface that a viewport client draws into when asked.
class ENGINE_API FViewport : public FRenderTarget
{
public:
	FViewport(FViewportClient* InViewportClient, FIntPoint InSize);

	virtual FIntPoint GetSizeXY() const override { return Size; }
	uint32 GetSizeX() const { return (uint32)Size.X; }
	uint32 GetSizeY() const { return (uint32)Size.Y; }
	void SetSize(FIntPoint InSize);
	FViewportClient* GetClient() const { return ViewportClient; }
	void SetViewportClient(FViewportClient* InViewportClient) { ViewportClient = InViewportClient; }
	// Has the client draw the viewport now.
	void Draw(bool bShouldPresent = true);
	void Invalidate() { bPendingRedraw = true; }
	void InvalidateHitProxy() { bHitProxiesCached = false; }
	bool IsPendingRedraw() const { return bPendingRedraw; }
	int32 GetDrawCount() const { return DrawCount; }

private:
	FViewportClient* ViewportClient;
	FIntPoint Size;
	bool bPendingRedraw = true;
	bool bHitProxiesCached = false;
	int32 DrawCount = 0;
};

// What a viewport shows: draws into it when the viewport is drawn.
class ENGINE_API FViewportClient
{
public:
	virtual ~FViewportClient() = default;
	virtual void Draw(FViewport* Viewport, FCanvas* Canvas) {}
	virtual UWorld* GetWorld() const { return nullptr; }
};
