#pragma once
#include "CoreMinimal.h"
#include "RenderResource.h"
#include "UnrealClient.h"

// The render resource of a texture asset.
class ENGINE_API FTextureResource : public FTexture
{
};

// A 2-D texture's resource: shares the texels of the texture's first mip as they were when the
// resource was made.
class ENGINE_API FTexture2DResource : public FTextureResource
{
public:
	FTexture2DResource(FIntPoint InSize, EPixelFormat InFormat, TSharedPtr<TArray<uint8>> InMipBytes, ESamplerFilter InFilter, ESamplerAddressMode InAddressU, ESamplerAddressMode InAddressV);
	virtual void InitRHI() override;

private:
	FIntPoint Size;
	EPixelFormat Format;
	TSharedPtr<TArray<uint8>> MipBytes;
};

// The resource of a render target: the surface drawing writes to (the render-target texture)
// and the texture shaders sample (TextureRHI), which a resolve copies the surface into.
class ENGINE_API FTextureRenderTargetResource : public FTextureResource, public FRenderTarget
{
public:
	FTextureRenderTargetResource(FIntPoint InSize, const FLinearColor& InClearColor, ESamplerFilter InFilter, ESamplerAddressMode InAddressU, ESamplerAddressMode InAddressV);
	virtual void InitRHI() override;
	virtual void ReleaseRHI() override;
	virtual FIntPoint GetSizeXY() const override { return Size; }
	virtual FColor* GetRenderSurface(int32& OutNumPixels) override;
	FRHITexture* GetRenderTargetTexture() const { return RenderTargetTextureRHI.Get(); }
	// Fills the render surface with the clear colour (on the render thread).
	void ClearSurface();

private:
	FIntPoint Size;
	FLinearColor ClearColor;
	FTexture2DRHIRef RenderTargetTextureRHI;
};
