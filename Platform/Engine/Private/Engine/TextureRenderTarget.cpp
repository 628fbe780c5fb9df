/*
 * Sets up 2D render targets on the game side and builds the render-thread resource behind them.
 * The Init functions and CreateRenderTarget2D store size and format on the object, then call
 * UpdateResource, which reaches CreateResource. CreateResource only returns a resource for sizes
 * from 1 to MaxSize and for the two 8-bit colour formats. That resource's InitRHI makes a writable
 * B8G8R8A8 surface and a sampled texture of the same size, fills the surface with the clear colour
 * and copies it across. GetRenderSurface then exposes the surface's bytes as FColor pixels.
 */
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "RenderingThread.h"
#include "TextureResource.h"
#include "Engine/TextureSampling.h"

DEFINE_LOG_CATEGORY_STATIC(LogRenderTarget, Log, All);

namespace
{
	bool IsEightBitColorFormat(ETextureRenderTargetFormat Format)
	{
		return Format == RTF_RGBA8 || Format == RTF_RGBA8_SRGB;
	}
}

FTextureRenderTargetResource* UTextureRenderTarget::GameThread_GetRenderTargetResource() const
{
	return static_cast<FTextureRenderTargetResource*>(GetResource());
}

UTextureRenderTarget2D::UTextureRenderTarget2D()
{
	SRGB = true;
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
	// Sizes above MAX_int32 are clamped so the cast cannot go negative; CreateResource still
	// refuses anything above MaxSize.
	SizeX = (int32)FMath::Min<uint32>(InSizeX, (uint32)MAX_int32);
	SizeY = (int32)FMath::Min<uint32>(InSizeY, (uint32)MAX_int32);
	RenderTargetFormat = RTF_RGBA8;
	UpdateResource();
}

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma)
{
	SizeX = (int32)FMath::Min<uint32>(InSizeX, (uint32)MAX_int32);
	SizeY = (int32)FMath::Min<uint32>(InSizeY, (uint32)MAX_int32);
	// Only the two 8-bit override formats stay 8-bit. PF_R8G8B8A8 with linear gamma gives
	// RTF_RGBA8 and without it RTF_RGBA8_SRGB, while PF_FloatRGBA gives RTF_RGBA16f, for which
	// CreateResource makes no resource.
	const bool bEightBit = InOverrideFormat == PF_B8G8R8A8 || InOverrideFormat == PF_R8G8B8A8;
	RenderTargetFormat = bEightBit ? (bInForceLinearGamma ? RTF_RGBA8 : RTF_RGBA8_SRGB) : RTF_RGBA16f;
	UpdateResource();
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
	UpdateResource();
	// Waits until the render thread has run the queued resource work, so the resource is in place,
	// or has been refused, when this returns.
	FlushRenderingCommands();
}

EPixelFormat UTextureRenderTarget2D::GetFormat() const
{
	// Matches the B8G8R8A8 texels that InitRHI allocates for 8-bit targets.
	return IsEightBitColorFormat(RenderTargetFormat) ? PF_B8G8R8A8 : PF_FloatRGBA;
}

FTextureResource* UTextureRenderTarget2D::CreateResource()
{
	if (SizeX < 1 || SizeY < 1 || SizeX > MaxSize || SizeY > MaxSize)
	{
		UE_LOG(LogRenderTarget, Warning, TEXT("%s: a render target of %d x %d cannot be made"), *GetPathName(), SizeX, SizeY);
		return nullptr;
	}
	if (!IsEightBitColorFormat(RenderTargetFormat))
	{
		UE_LOG(LogRenderTarget, Error, TEXT("%s: only 8-bit colour render targets (RTF_RGBA8, RTF_RGBA8_SRGB) are drawn; format %d has no resource"),
			*GetPathName(), (int32)RenderTargetFormat.GetValue());
		return nullptr;
	}
	// Nearest filtering maps to point sampling; every other resolved filter uses bilinear.
	const ESamplerFilter SamplerFilter = ResolveFilter(Filter) == TF_Nearest ? ESamplerFilter::SF_Point : ESamplerFilter::SF_Bilinear;
	return new FTextureRenderTargetResource(FIntPoint(SizeX, SizeY), ClearColor, SamplerFilter, SamplerAddressOf(AddressX), SamplerAddressOf(AddressY));
}

FTextureRenderTargetResource::FTextureRenderTargetResource(FIntPoint InSize, const FLinearColor& InClearColor, ESamplerFilter InFilter, ESamplerAddressMode InAddressU,
	ESamplerAddressMode InAddressV)
	: Size(InSize), ClearColor(InClearColor)
{
	Filter = InFilter;
	AddressU = InAddressU;
	AddressV = InAddressV;
}

void FTextureRenderTargetResource::InitRHI()
{
	// Both textures share one size and format, so the copy below is texel for texel; TextureRHI
	// holds the copy that the surface is resolved into.
	RenderTargetTextureRHI = MakeShared<FRHITexture>(Size, PF_B8G8R8A8);
	TextureRHI = MakeShared<FRHITexture>(Size, PF_B8G8R8A8);
	// Clearing has to follow allocation, since GetRenderSurface returns no pixels while the
	// surface is unset.
	ClearSurface();
	GetImmediateCommandList_ForRenderCommand().CopyToResolveTarget(RenderTargetTextureRHI.Get(), TextureRHI.Get(), FResolveParams());
}

void FTextureRenderTargetResource::ReleaseRHI()
{
	RenderTargetTextureRHI.Reset();
	FTexture::ReleaseRHI();
}

FColor* FTextureRenderTargetResource::GetRenderSurface(int32& OutNumPixels)
{
	OutNumPixels = 0;
	if (!RenderTargetTextureRHI) { return nullptr; }
	// The surface's texels are B, G, R, A bytes, the layout of FColor.
	TArray<uint8>& Bytes = RenderTargetTextureRHI->GetMutableBytes();
	// A 64 x 64 surface of 16384 bytes gives 4096 pixels; callers must treat a null return as zero
	// pixels.
	OutNumPixels = Bytes.Num() / (int32)sizeof(FColor);
	return Bytes.IsEmpty() ? nullptr : reinterpret_cast<FColor*>(Bytes.GetData());
}

void FTextureRenderTargetResource::ClearSurface()
{
	int32 NumPixels = 0;
	FColor* Pixels = GetRenderSurface(NumPixels);
	// The linear clear colour is converted with sRGB encoding once, then written into each pixel.
	const FColor Fill = ClearColor.ToFColor(true);
	for (int32 Index = 0; Index < NumPixels; ++Index) { Pixels[Index] = Fill; }
}

UTextureRenderTarget2D* UKismetRenderingLibrary::CreateRenderTarget2D(UObject* WorldContextObject, int32 Width, int32 Height, ETextureRenderTargetFormat Format,
	FLinearColor ClearColor, bool bAutoGenerateMipMaps)
{
	// The size is checked before any object is made, so an invalid size returns null without
	// leaving a transient object behind.
	if (Width <= 0 || Height <= 0 || Width > UTextureRenderTarget2D::MaxSize || Height > UTextureRenderTarget2D::MaxSize)
	{
		UE_LOG(LogRenderTarget, Warning, TEXT("CreateRenderTarget2D: a render target of %d x %d cannot be made"), Width, Height);
		return nullptr;
	}
	UTextureRenderTarget2D* RenderTarget = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	RenderTarget->RenderTargetFormat = Format;
	RenderTarget->ClearColor = ClearColor;
	RenderTarget->SizeX = Width;
	RenderTarget->SizeY = Height;
	// The immediate update means the resource exists, or has been refused, by the time the caller
	// receives the target.
	RenderTarget->UpdateResourceImmediate(true);
	return RenderTarget;
}
