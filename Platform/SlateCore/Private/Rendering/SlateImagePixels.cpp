/*
 * Loads PNG files into images of four bytes a pixel, stored blue, green, red, alpha, and reads
 * single pixels from them. LoadImageFile reads the file and logs any failure. DecodePng decodes
 * it, and FromBytes checks the size and byte count before building the shared, read-only image.
 * Each of them returns null on failure.
 */
#include "Rendering/SlateImagePixels.h"
#include "SlateGlobals.h"
#include "Misc/FileHelper.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY(LogSlate)

namespace
{
	FString DescribeBadSize(int64 Width, int64 Height)
	{
		return FString::Printf(TEXT("size %lld x %lld is not from 1 to %d"), (long long)Width, (long long)Height, FSlateImagePixels::MaxDimension);
	}
}

FColor FSlateImagePixels::GetPixel(int32 X, int32 Y) const
{
	// Outside the image a transparent black pixel is returned.
	if (X < 0 || Y < 0 || X >= Width || Y >= Height)
	{
		return FColor(0, 0, 0, 0);
	}
	// The offset is (Y * Width + X) * 4, computed in 64 bits: pixel (3, 2) of a 10-wide image
	// starts at byte 92.
	const uint8* Pixel = Bytes.GetData() + ((int64)Y * Width + X) * 4;
	// Bytes are stored blue first, so red is at offset 2 and alpha at 3.
	return FColor(Pixel[2], Pixel[1], Pixel[0], Pixel[3]);
}

bool FSlateImagePixels::IsValidSize(int64 InWidth, int64 InHeight)
{
	// Both sides must be from 1 to MaxDimension.
	return InWidth >= 1 && InHeight >= 1 && InWidth <= MaxDimension && InHeight <= MaxDimension;
}

TSharedPtr<const FSlateImagePixels> FSlateImagePixels::FromBytes(int64 InWidth, int64 InHeight, TArray<uint8> InBytes, FString& OutError)
{
	if (!IsValidSize(InWidth, InHeight))
	{
		OutError = DescribeBadSize(InWidth, InHeight);
		return nullptr;
	}
	// The dimensions were checked first, so the int32 casts below keep their values; a 2 by 3
	// image needs exactly 24 bytes.
	if (InBytes.Num() != InWidth * InHeight * 4)
	{
		OutError = FString::Printf(TEXT("%d bytes for %lld x %lld pixels of 4 bytes"), InBytes.Num(), (long long)InWidth, (long long)InHeight);
		return nullptr;
	}
	TSharedRef<FSlateImagePixels> Pixels = MakeShared<FSlateImagePixels>();
	Pixels->Width = (int32)InWidth;
	Pixels->Height = (int32)InHeight;
	Pixels->Bytes = MoveTemp(InBytes);
	return Pixels;
}

TSharedPtr<const FSlateImagePixels> FSlateImagePixels::DecodePng(const uint8* Data, int64 Size, FString& OutError)
{
	if (!Data || Size <= 0)
	{
		OutError = TEXT("no data");
		return nullptr;
	}
	IImageWrapperModule& ImageWrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	const TSharedPtr<IImageWrapper> Png = ImageWrappers.CreateImageWrapper(EImageFormat::PNG);
	if (!Png->SetCompressed(Data, Size))
	{
		OutError = FString::Printf(TEXT("it is not a whole PNG image from 1 x 1 to %d x %d pixels"), MaxDimension, MaxDimension);
		return nullptr;
	}
	TArray<uint8> Bytes;
	// BGRA at 8 bits a channel is the byte order GetPixel reads.
	if (!Png->GetRaw(ERGBFormat::BGRA, 8, Bytes))
	{
		OutError = TEXT("its image data is damaged");
		return nullptr;
	}
	// Decoded sizes still pass through FromBytes' checks.
	return FromBytes(Png->GetWidth(), Png->GetHeight(), MoveTemp(Bytes), OutError);
}

TSharedPtr<const FSlateImagePixels> FSlateImagePixels::LoadImageFile(const FString& Path)
{
	TArray<uint8> FileData;
	if (!FFileHelper::LoadFileToArray(FileData, *Path))
	{
		UE_LOG(LogSlate, Warning, TEXT("Could not load image file %s: it cannot be read"), *Path);
		return nullptr;
	}
	FString Error;
	TSharedPtr<const FSlateImagePixels> Pixels = DecodePng(FileData.GetData(), FileData.Num(), Error);
	if (!Pixels)
	{
		UE_LOG(LogSlate, Warning, TEXT("Could not load image file %s: %s"), *Path, *Error);
	}
	return Pixels;
}
