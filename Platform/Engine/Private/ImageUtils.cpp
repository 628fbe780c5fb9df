#include "ImageUtils.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "TextureResource.h"
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogImageUtils, Log, All);

namespace
{
	IImageWrapperModule& ImageWrappers()
	{
		return FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	}

	// Both compressors write PNG files through the one image wrapper.
	void CompressToPng(const TCHAR* Caller, int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
	{
		DstData.Empty();
		if (ImageWidth <= 0 || ImageHeight <= 0 || (int64)ImageWidth * (int64)ImageHeight != (int64)SrcData.Num())
		{
			UE_LOG(LogImageUtils, Warning, TEXT("%s: %d x %d pixels do not match the %d colours given; nothing compressed"), Caller, ImageWidth, ImageHeight, SrcData.Num());
			return;
		}
		const TSharedPtr<IImageWrapper> PngWrapper = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		// FColor keeps its channels in the order B, G, R, A.
		if (PngWrapper.IsValid() && PngWrapper->SetRaw(SrcData.GetData(), (int64)SrcData.Num() * (int64)sizeof(FColor), ImageWidth, ImageHeight, ERGBFormat::BGRA, 8))
		{
			DstData = PngWrapper->GetCompressed(100);
		}
	}
}

void FImageUtils::PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	CompressToPng(TEXT("PNGCompressImageArray"), ImageWidth, ImageHeight, SrcData, DstData);
}

void FImageUtils::CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	CompressToPng(TEXT("CompressImageArray"), ImageWidth, ImageHeight, SrcData, DstData);
}

bool FImageUtils::GetRawData(UTextureRenderTarget2D* TexRT, TArray64<uint8>& RawData)
{
	FTextureRenderTargetResource* Resource = TexRT ? TexRT->GameThread_GetRenderTargetResource() : nullptr;
	TArray<FColor> Pixels;
	if (!Resource || !Resource->ReadPixels(Pixels))
	{
		return false;
	}
	RawData.SetNumUninitialized((int64)Pixels.Num() * (int64)sizeof(FColor));
	if (!Pixels.IsEmpty()) { memcpy(RawData.GetData(), Pixels.GetData(), (size_t)RawData.Num()); }
	return true;
}

UTexture2D* FImageUtils::ImportFileAsTexture2D(const FString& Filename)
{
	TArray<uint8> Buffer;
	if (!FFileHelper::LoadFileToArray(Buffer, *Filename))
	{
		UE_LOG(LogImageUtils, Warning, TEXT("Failed to load the file '%s'"), *Filename);
		return nullptr;
	}
	return ImportBufferAsTexture2D(Buffer);
}

UTexture2D* FImageUtils::ImportBufferAsTexture2D(const TArray<uint8>& Buffer)
{
	IImageWrapperModule& Module = ImageWrappers();
	const EImageFormat Format = Module.DetectImageFormat(Buffer.GetData(), Buffer.Num());
	const TSharedPtr<IImageWrapper> Wrapper = Format == EImageFormat::Invalid ? TSharedPtr<IImageWrapper>() : Module.CreateImageWrapper(Format);
	TArray<uint8> Texels;
	if (!Wrapper.IsValid() || !Wrapper->SetCompressed(Buffer.GetData(), Buffer.Num()) || !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Texels))
	{
		UE_LOG(LogImageUtils, Warning, TEXT("ImportBufferAsTexture2D: the data is not a PNG or JPEG picture"));
		return nullptr;
	}
	UTexture2D* Texture = UTexture2D::CreateTransient(Wrapper->GetWidth(), Wrapper->GetHeight(), PF_B8G8R8A8);
	if (!Texture) { return nullptr; }
	FTexture2DMipMap& Mip = Texture->GetPlatformData()->Mips[0];
	void* Bytes = Mip.BulkData.Lock(LOCK_READ_WRITE);
	memcpy(Bytes, Texels.GetData(), (size_t)FMath::Min<int64>(Texels.Num(), Mip.BulkData.GetBulkDataSize()));
	Mip.BulkData.Unlock();
	Texture->UpdateResource();
	return Texture;
}
