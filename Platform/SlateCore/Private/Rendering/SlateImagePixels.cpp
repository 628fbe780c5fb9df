#include "Rendering/SlateImagePixels.h"
#include "SlateGlobals.h"
#include "Misc/FileHelper.h"
#include <png.h>
#include <cstring>

DEFINE_LOG_CATEGORY(LogSlate)

namespace
{
	// Deflate shrinks data at most about 1032 times, so a PNG file cannot hold more filtered rows
	// than this many times its own size.
	constexpr int64 MaxDeflateRatio = 1032;

	// The fewest filtered bytes the rows of an image of the size take: one filter byte per row and
	// at least one bit per pixel.
	int64 FewestRowBytes(int64 Width, int64 Height)
	{
		return Height * ((Width + 7) / 8 + 1);
	}

	FString DescribeBadSize(int64 Width, int64 Height)
	{
		return FString::Printf(TEXT("size %lld x %lld is not from 1 to %d"), (long long)Width, (long long)Height, FSlateImagePixels::MaxDimension);
	}

	// libpng's image reader, released on every way out.
	struct FPngImage
	{
		png_image Image;
		FPngImage()
		{
			memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
		}
		~FPngImage() { png_image_free(&Image); }
		FPngImage(const FPngImage&) = delete;
		FPngImage& operator=(const FPngImage&) = delete;
	};
}

FColor FSlateImagePixels::GetPixel(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Width || Y >= Height)
	{
		return FColor(0, 0, 0, 0);
	}
	const uint8* Pixel = Bytes.GetData() + ((int64)Y * Width + X) * 4;
	return FColor(Pixel[2], Pixel[1], Pixel[0], Pixel[3]);
}

bool FSlateImagePixels::IsValidSize(int64 InWidth, int64 InHeight)
{
	return InWidth >= 1 && InHeight >= 1 && InWidth <= MaxDimension && InHeight <= MaxDimension;
}

TSharedPtr<const FSlateImagePixels> FSlateImagePixels::FromBytes(int64 InWidth, int64 InHeight, TArray<uint8> InBytes, FString& OutError)
{
	if (!IsValidSize(InWidth, InHeight))
	{
		OutError = DescribeBadSize(InWidth, InHeight);
		return nullptr;
	}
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
	FPngImage Png;
	if (!png_image_begin_read_from_memory(&Png.Image, Data, (size_t)Size))
	{
		OutError = Png.Image.message;
		return nullptr;
	}
	const int64 Width = Png.Image.width;
	const int64 Height = Png.Image.height;
	if (!IsValidSize(Width, Height))
	{
		OutError = DescribeBadSize(Width, Height);
		return nullptr;
	}
	// A header that promises more rows than the file could hold is refused before the pixels
	// are allocated.
	if (FewestRowBytes(Width, Height) > Size * MaxDeflateRatio)
	{
		OutError = FString::Printf(TEXT("%lld bytes cannot hold %lld x %lld pixels"), (long long)Size, (long long)Width, (long long)Height);
		return nullptr;
	}
	Png.Image.format = PNG_FORMAT_BGRA;
	TArray<uint8> Bytes;
	Bytes.SetNumUninitialized((int32)(Width * Height * 4));
	if (!png_image_finish_read(&Png.Image, nullptr, Bytes.GetData(), 0, nullptr))
	{
		OutError = Png.Image.message;
		return nullptr;
	}
	return FromBytes(Width, Height, MoveTemp(Bytes), OutError);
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
