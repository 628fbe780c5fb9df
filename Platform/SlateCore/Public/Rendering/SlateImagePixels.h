#pragma once
#include "CoreMinimal.h"

// The pixels of a brush's image as the renderer holds them: 8 bits each of blue, green, red and
// alpha per pixel (alpha not premultiplied), rows from the top, each row from the left.
struct SLATECORE_API FSlateImagePixels
{
	// The largest width and height of an image, as the engine's largest texture.
	static constexpr int32 MaxDimension = 16384;

	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Bytes;

	// The pixel at (X, Y); transparent black outside the image.
	FColor GetPixel(int32 X, int32 Y) const;

	// Whether an image of the size can be held: each side from 1 to MaxDimension.
	static bool IsValidSize(int64 InWidth, int64 InHeight);

	// Pixels of the size from 4 bytes per pixel in the order above; null when the size is not valid
	// or the byte count is not Width * Height * 4. OutError then says why.
	static TSharedPtr<const FSlateImagePixels> FromBytes(int64 InWidth, int64 InHeight, TArray<uint8> InBytes, FString& OutError);

	// Decodes a PNG file held in memory (any colour type and bit depth, converted to 8-bit sRGB);
	// null when it is not a whole PNG image of a valid size. OutError then says why.
	static TSharedPtr<const FSlateImagePixels> DecodePng(const uint8* Data, int64 Size, FString& OutError);

	// Reads and decodes the image file at Path; null, with a Warning naming the file and the
	// reason, when it is missing or cannot be decoded. Slate loads PNG images only.
	static TSharedPtr<const FSlateImagePixels> LoadImageFile(const FString& Path);
};
