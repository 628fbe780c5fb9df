/*
 * Turns raw byte buffers into transient RGBA textures, draws a texture into a render target, reads
 * a render target's pixels back into a byte array, and passes image arrays to the engine's
 * compressors. CreateTexture2DFromRaw checks the buffer with CheckRawData, then fills mip 0 bottom
 * row first through CopyRawToTexels and ConvertRow, applies fixed settings and rebuilds the render
 * resource. SetRenderTargetData chains that texture into DrawTextureToRenderTarget. The draw
 * covers the target with two textured triangles on a canvas, flushes it on the game thread, then
 * queues a resolve copy on the render thread.
 */
#include "PythonInterface/PythonTextureLib.h"
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "CanvasItem.h"
#include "CanvasTypes.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "ImageUtils.h"
#include "RenderingThread.h"
#include "TextureResource.h"
#include <cstring>

namespace
{
	// Bytes per PF_R8G8B8A8 texel, the only layout this file writes.
	constexpr int32 TexelBytes = 4;

	// Writes one buffer row as R, G, B, A texels. With bBGR the first and third channel of colour
	// layouts swap places; grey layouts are the same either way.
	template <int32 ChannelNum>
	void ConvertRow(const uint8* Source, uint8* Texels, int32 Width, bool bBGR)
	{
		// Source steps by the channel count and Texels by four: with Width 3 and three channels, 9
		// bytes are read and 12 written.
		for (int32 X = 0; X < Width; ++X, Source += ChannelNum, Texels += TexelBytes)
		{
			if constexpr (ChannelNum <= 2)
			{
				// A grey value fills R, G and B. A second channel becomes alpha; with one channel
				// alpha is opaque 255.
				Texels[0] = Texels[1] = Texels[2] = Source[0];
				Texels[3] = ChannelNum == 2 ? Source[1] : 255;
			}
			else
			{
				// Example with bBGR: source bytes (10, 20, 30) become R 30, G 20, B 10.
				Texels[0] = bBGR ? Source[2] : Source[0];
				Texels[1] = Source[1];
				Texels[2] = bBGR ? Source[0] : Source[2];
				Texels[3] = ChannelNum == 4 ? Source[3] : 255;
			}
		}
	}

	// Picks the instantiation at run time. Any count other than 1, 2 or 3 takes the four-channel
	// path; CheckRawData lets only 1 to 4 through.
	void ConvertRow(const uint8* Source, uint8* Texels, int32 Width, int32 ChannelNum, bool bBGR)
	{
		switch (ChannelNum)
		{
		case 1: ConvertRow<1>(Source, Texels, Width, bBGR); break;
		case 2: ConvertRow<2>(Source, Texels, Width, bBGR); break;
		case 3: ConvertRow<3>(Source, Texels, Width, bBGR); break;
		// Without bBGR a four-channel row already has texel layout, so the whole row is one block
		// copy.
		default:
			// Four channels in texture order are the texels already.
			if (bBGR) { ConvertRow<4>(Source, Texels, Width, bBGR); }
			else { memcpy(Texels, Source, (size_t)Width * TexelBytes); }
			break;
		}
	}

	// The buffer's rows into the texture, the first buffer row becoming the bottom texel row.
	void CopyRawToTexels(const TArray<uint8>& RawData, int32 Width, int32 Height, int32 ChannelNum, bool bBGR, uint8* Texels)
	{
		// Row sizes are 64-bit so that row offsets cannot overflow int32 on large images.
		const int64 SourceRowBytes = (int64)Width * ChannelNum;
		const int64 TexelRowBytes = (int64)Width * TexelBytes;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			// Rows are flipped: with Height 4, buffer row 0 lands in texel row 3 and row 3 in
			// texel row 0.
			ConvertRow(RawData.GetData() + Y * SourceRowBytes, Texels + (int64)(Height - 1 - Y) * TexelRowBytes, Width, ChannelNum, bBGR);
		}
	}

	// Whether the buffer can become a texture: a size below 1 pixel is refused without a message; warns
	// for a channel count outside 1..4 and a length that is not width times height times channels. Width times height always fits 64
	// bits; it is multiplied by the channels only when it can still match an array's length.
	bool CheckRawData(const TArray<uint8>& RawData, int32 Width, int32 Height, int32 ChannelNum)
	{
		// Checked first, so a zero size never reaches the warnings below.
		if (Width < 1 || Height < 1) { return false; }
		if (ChannelNum < 1 || ChannelNum > 4)
		{
			UE_LOG(VadadiDO, Warning, TEXT("ChannelNum(%d) should be 1, 2, 3 or 4."), ChannelNum);
			return false;
		}
		const int64 Pixels = (int64)Width * (int64)Height;
		// Pixels is capped at MAX_int32 before the multiply, so with at most four channels the
		// product stays in 64 bits. Example: a 2 by 2 buffer with 3 channels must hold exactly 12
		// bytes.
		if (Pixels > MAX_int32 || Pixels * ChannelNum != (int64)RawData.Num())
		{
			UE_LOG(VadadiDO, Warning, TEXT("RawData.Num(%d) != Width(%d) * Height(%d) * ChannelNum(%d)"), RawData.Num(), Width, Height, ChannelNum);
			return false;
		}
		return true;
	}

	// Every texture made here is uncompressed, has no mipmaps and clamps on both axes. The filter
	// is TF_Default unless TextureFilterValue is 0 to 3, which is cast to TextureFilter directly.
	void ApplyTextureSettings(UTexture2D* Texture, bool bUseSRGB, int32 TextureFilterValue)
	{
		Texture->SRGB = bUseSRGB;
		Texture->CompressionNone = true;
		Texture->MipGenSettings = TMGS_NoMipmaps;
		Texture->CompressionSettings = TC_Default;
		Texture->Filter = TF_Default;
		Texture->AddressX = TA_Clamp;
		Texture->AddressY = TA_Clamp;
		if (TextureFilterValue >= 0 && TextureFilterValue <= 3) { Texture->Filter = (TextureFilter)TextureFilterValue; }
	}

	// What the canvas samples for the source: a texture's resource or a render target's.
	const FTexture* SourceResourceOf(UTexture* SourceTexture)
	{
		// A render target is tested first and gives its render-target resource. Any other type
		// besides UTexture2D yields null, which the caller reports.
		if (UTextureRenderTarget2D* RenderTarget = Cast<UTextureRenderTarget2D>(SourceTexture)) { return RenderTarget->GameThread_GetRenderTargetResource(); }
		return Cast<UTexture2D>(SourceTexture) ? SourceTexture->GetResource() : nullptr;
	}

	// Two triangles over the whole target, texture coordinates from (0, 0) at the top left to
	// (1, 1) at the bottom right, vertex colours white.
	TArray<FCanvasUVTri> FullTargetTriangles(double Width, double Height)
	{
		// The triangles share the diagonal from (0, 0) to (Width, Height), so together they tile
		// the rectangle once.
		FCanvasUVTri First;
		First.V0_Pos = FVector2D(0.0, 0.0);
		First.V0_UV = FVector2D(0.0, 0.0);
		First.V1_Pos = FVector2D(Width, 0.0);
		First.V1_UV = FVector2D(1.0, 0.0);
		First.V2_Pos = FVector2D(Width, Height);
		First.V2_UV = FVector2D(1.0, 1.0);
		FCanvasUVTri Second;
		Second.V0_Pos = FVector2D(Width, Height);
		Second.V0_UV = FVector2D(1.0, 1.0);
		Second.V1_Pos = FVector2D(0.0, Height);
		Second.V1_UV = FVector2D(0.0, 1.0);
		Second.V2_Pos = FVector2D(0.0, 0.0);
		Second.V2_UV = FVector2D(0.0, 0.0);
		return TArray<FCanvasUVTri>{ First, Second };
	}
}

// Returns null when the buffer fails CheckRawData or the texture cannot be made. RawData is taken
// by value and only read.
UTexture2D* UPythonTextureLib::CreateTexture2DFromRaw(TArray<uint8> RawData, int32 Width, int32 Height, int32 ChannelNum, bool bUseSRGB, int32 TextureFilterValue, bool bBGR)
{
	if (!CheckRawData(RawData, Width, Height, ChannelNum)) { return nullptr; }
	UTexture2D* Texture = UTexture2D::CreateTransient(Width, Height, PF_R8G8B8A8);
	if (!Texture) { return nullptr; }
	// Mip 0's bulk data is locked for the copy and unlocked before UpdateResource, which rebuilds
	// the resource from it.
	FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
	CopyRawToTexels(RawData, Width, Height, ChannelNum, bBGR, static_cast<uint8*>(BulkData.Lock(LOCK_READ_WRITE)));
	BulkData.Unlock();
	ApplyTextureSettings(Texture, bUseSRGB, TextureFilterValue);
	// Runs after the settings are applied, so the rebuilt resource uses them.
	Texture->UpdateResource();
	return Texture;
}

void UPythonTextureLib::SetRenderTargetData(UTextureRenderTarget2D* RenderTargetTexture, TArray<uint8> RawData, int32 RawDataWidth, int32 RawDataHeight, int32 RawDataChannelNum,
	bool bUseSRGB, int32 TextureFilterValue, bool bBGR)
{
	// MoveTemp hands the by-value buffer on to the parameter instead of copying it a second time.
	UTexture2D* Texture = CreateTexture2DFromRaw(MoveTemp(RawData), RawDataWidth, RawDataHeight, RawDataChannelNum, bUseSRGB, TextureFilterValue, bBGR);
	// The render target is checked only after the texture is made; with a null target that texture
	// is simply unused.
	if (!Texture || !RenderTargetTexture) { return; }
	// Uses the editor world's feature level, or SM5 when there is no editor or world.
	UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	DrawTextureToRenderTarget(Texture, RenderTargetTexture, World ? World->GetFeatureLevel() : ERHIFeatureLevel::SM5);
}

void UPythonTextureLib::DrawTextureToRenderTarget(UTexture* SourceTexture, UTextureRenderTarget2D* RenderTargetTexture, ERHIFeatureLevel::Type FeatureLevel)
{
	// Returns early unless both arguments pass IsArgumentSet.
	if (!IsArgumentSet(SourceTexture, TEXT("DrawTextureToRenderTarget"), TEXT("SourceTexture"))
		|| !IsArgumentSet(RenderTargetTexture, TEXT("DrawTextureToRenderTarget"), TEXT("RenderTargetTexture")))
	{
		return;
	}
	FTextureRenderTargetResource* RenderTargetResource = RenderTargetTexture->GameThread_GetRenderTargetResource();
	if (!RenderTargetResource)
	{
		LogNoSuchItem(TEXT("DrawTextureToRenderTarget"), RenderTargetTexture->GetName(), TEXT("render target resource"));
		return;
	}
	const FTexture* SourceResource = SourceResourceOf(SourceTexture);
	if (!SourceResource)
	{
		UE_LOG(VadadiDO, Warning, TEXT("DrawTextureToRenderTarget: %s has no texture resource."), *SourceTexture->GetName());
		return;
	}
	// The canvas draws into the render target's resource and is deleted at the end of this
	// function.
	FCanvas* Canvas = new FCanvas(RenderTargetResource, nullptr, FGameTime(), FeatureLevel, 1.0f);
	// The surface size is cast through int32 to double to give the triangle corner coordinates.
	const double Width = (double)(int32)RenderTargetTexture->GetSurfaceWidth();
	const double Height = (double)(int32)RenderTargetTexture->GetSurfaceHeight();
	// The zero positions are placeholders; TriangleList below replaces the geometry.
	FCanvasTriangleItem TriangleItem(FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), SourceResource);
	TriangleItem.TriangleList = FullTargetTriangles(Width, Height);
	// Opaque blending writes the source over the target, so its alpha does not mix with the old
	// contents.
	TriangleItem.BlendMode = SE_BLEND_Opaque;
	Canvas->DrawItem(TriangleItem);
	// The draw is sent to the render thread before the resolve command is queued, so the copy runs
	// after the draw.
	Canvas->Flush_GameThread(true);
	// The lambda captures only the resource pointer and runs later on the render thread.
	ENQUEUE_RENDER_COMMAND(UpdateMeshPaintRTCommand)([RenderTargetResource](FRHICommandListImmediate& RHICmdList)
	{
		RHICmdList.CopyToResolveTarget(RenderTargetResource->GetRenderTargetTexture(), RenderTargetResource->TextureRHI.Get(), FResolveParams());
	});
	delete Canvas;
}

// OutRawData is left untouched on every failure path below.
void UPythonTextureLib::GetRenderTargetRawData(UTextureRenderTarget2D* RenderTargetTexture, TArray<uint8>& OutRawData)
{
	if (!RenderTargetTexture)
	{
		UE_LOG(VadadiDO, Warning, TEXT("RenderTargetTexture null."));
		return;
	}
	TArray64<uint8> RawData;
	if (!FImageUtils::GetRawData(RenderTargetTexture, RawData))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Get RawData Failed."));
		return;
	}
	// A TArray indexes with int32, so readbacks of MAX_int32 bytes or more are refused rather than
	// truncated.
	if (RawData.Num() >= (int64)MAX_int32)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Too large for TArray, width: %d, height: %d"), RenderTargetTexture->SizeX, RenderTargetTexture->SizeY);
		return;
	}
	OutRawData.SetNumUninitialized((int32)RawData.Num());
	// The copy is skipped for an empty readback, leaving OutRawData empty.
	if (RawData.Num() > 0) { std::memcpy(OutRawData.GetData(), RawData.GetData(), (size_t)RawData.Num()); }
}

void UPythonTextureLib::CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	FImageUtils::CompressImageArray(ImageWidth, ImageHeight, SrcData, DstData);
}

void UPythonTextureLib::PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	TArray<uint8> PngBytes;
	FImageUtils::PNGCompressImageArray(ImageWidth, ImageHeight, SrcData, PngBytes);
	// DstData is replaced, not appended to.
	DstData = PngBytes;
}
