#include "TextureThumbnailRenderer.h"
#include "Engine/Texture2D.h"
#include "ImageUtils.h"

namespace
{
	// The first mip's texels as colours; false for a texture without texels or in a format whose
	// texels are not 8-bit colours.
	bool ReadFirstMip(UTexture2D* Texture, TArray<FColor>& OutColors)
	{
		const FTexturePlatformData* Data = Texture->GetPlatformData();
		if (!Data || Data->Mips.Num() == 0) { return false; }
		const FTexture2DMipMap& Mip = Data->Mips[0];
		const int32 BytesPerTexel = Data->PixelFormat == PF_G8 ? 1 : ((Data->PixelFormat == PF_B8G8R8A8 || Data->PixelFormat == PF_R8G8B8A8) ? 4 : 0);
		const int64 Count = (int64)Mip.SizeX * (int64)Mip.SizeY;
		if (BytesPerTexel == 0 || Count <= 0 || Mip.BulkData.GetBulkDataSize() < Count * BytesPerTexel) { return false; }
		const TSharedPtr<TArray<uint8>> Bytes = Mip.BulkData.GetSharedBytes();
		const uint8* Texel = Bytes->GetData();
		OutColors.Reset();
		OutColors.Reserve((int32)Count);
		for (int64 Index = 0; Index < Count; ++Index, Texel += BytesPerTexel)
		{
			switch (Data->PixelFormat)
			{
			case PF_G8: OutColors.Add(FColor(Texel[0], Texel[0], Texel[0], 255)); break;
			case PF_R8G8B8A8: OutColors.Add(FColor(Texel[0], Texel[1], Texel[2], Texel[3])); break;
			default: OutColors.Add(FColor(Texel[2], Texel[1], Texel[0], Texel[3])); break;
			}
		}
		return true;
	}

	// Pastes the picture into the middle of a larger one.
	void PasteCentred(const TArray<FColor>& Picture, int32 PictureWidth, int32 PictureHeight, int32 Width, int32 Height, TArray<FColor>& OutPixels)
	{
		OutPixels.Init(FColor(0, 0, 0, 0), Width * Height);
		const int32 Left = (Width - PictureWidth) / 2;
		const int32 Top = (Height - PictureHeight) / 2;
		for (int32 Y = 0; Y < PictureHeight; ++Y)
		{
			for (int32 X = 0; X < PictureWidth; ++X) { OutPixels[(Top + Y) * Width + Left + X] = Picture[Y * PictureWidth + X]; }
		}
	}
}

bool FTextureThumbnailRenderer::Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels)
{
	UTexture2D* Texture = Cast<UTexture2D>(Object);
	TArray<FColor> Texels;
	if (!Texture || !ReadFirstMip(Texture, Texels)) { return false; }
	const int32 SizeX = Texture->GetPlatformData()->Mips[0].SizeX;
	const int32 SizeY = Texture->GetPlatformData()->Mips[0].SizeY;
	const double Scale = FMath::Min((double)Width / SizeX, (double)Height / SizeY);
	const int32 FitWidth = FMath::Clamp((int32)(SizeX * Scale + 0.5), 1, Width);
	const int32 FitHeight = FMath::Clamp((int32)(SizeY * Scale + 0.5), 1, Height);
	TArray<FColor> Scaled;
	FImageUtils::ImageResize(SizeX, SizeY, Texels, FitWidth, FitHeight, Scaled);
	PasteCentred(Scaled, FitWidth, FitHeight, Width, Height, OutPixels);
	return true;
}
