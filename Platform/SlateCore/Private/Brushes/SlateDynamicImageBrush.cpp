/*
 * Builds image brushes whose pixels come from bytes supplied at run time. CreateWithImageData
 * checks the size and bytes through FSlateImagePixels before any brush exists, logs and returns
 * null on failure, and otherwise stores the pixels, which GetImagePixels then returns in place of
 * the base brush's.
 */
#include "Brushes/SlateDynamicImageBrush.h"
#include "Rendering/SlateImagePixels.h"
#include "SlateGlobals.h"
#include <cmath>

namespace
{
	// The side as a whole number of pixels, or -1 when it is not one.
	int64 WholePixels(double Side)
	{
		// Example: 256.0 gives 256, while 255.5, an infinite side or one larger than MaxDimension
		// gives -1.
		return std::isfinite(Side) && Side == std::floor(Side) && std::fabs(Side) <= FSlateImagePixels::MaxDimension ? (int64)Side : -1;
	}
}

FSlateDynamicImageBrush::FSlateDynamicImageBrush(const FName InTextureName, const FVector2D& InImageSize, const FLinearColor& InTint,
	ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType)
	: FSlateBrush(ESlateBrushDrawType::Image, InTextureName, FMargin(0.0f), InTiling, InImageType, InImageSize, InTint)
{
}

TSharedPtr<FSlateDynamicImageBrush> FSlateDynamicImageBrush::CreateWithImageData(const FName InTextureName, const FVector2D& InImageSize, const TArray<uint8>& InImageData,
	const FLinearColor& InTint, ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType)
{
	FString Error;
	// A fractional or out-of-range side reaches FromBytes as -1 instead of being truncated by a
	// cast.
	TSharedPtr<const FSlateImagePixels> Pixels = FSlateImagePixels::FromBytes(WholePixels(InImageSize.X), WholePixels(InImageSize.Y), InImageData, Error);
	if (!Pixels)
	{
		UE_LOG(LogSlate, Error, TEXT("Could not make the image resource %s: %s"), *InTextureName.ToString(), *Error);
		return nullptr;
	}
	TSharedPtr<FSlateDynamicImageBrush> Brush = MakeShared<FSlateDynamicImageBrush>(InTextureName, InImageSize, InTint, InTiling, InImageType);
	Brush->ImageData = MoveTemp(Pixels);
	return Brush;
}

TSharedPtr<const FSlateImagePixels> FSlateDynamicImageBrush::GetImagePixels() const
{
	// A brush made by the constructor alone has no ImageData and answers as a plain FSlateBrush.
	return ImageData ? ImageData : FSlateBrush::GetImagePixels();
}
