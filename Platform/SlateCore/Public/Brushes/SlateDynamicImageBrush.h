#pragma once
#include "Styling/SlateBrush.h"

// A brush made at run time: either for an image file, which its resource name names and which is
// loaded when the brush is first drawn, or for pixels handed over in memory, which it keeps.
struct SLATECORE_API FSlateDynamicImageBrush : public FSlateBrush
{
	FSlateDynamicImageBrush(const FName InTextureName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor);

	// A brush that shows InImageData: 4 bytes per pixel (blue, green, red, alpha), rows from the
	// top, for an image of InImageSize pixels. Null, with an Error, when the size is not whole
	// pixels from 1 to the largest texture or the bytes do not fill it exactly.
	static TSharedPtr<FSlateDynamicImageBrush> CreateWithImageData(const FName InTextureName, const FVector2D& InImageSize, const TArray<uint8>& InImageData,
		const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile,
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor);

	// The pixels the brush was made with, or else its image file's.
	virtual TSharedPtr<const FSlateImagePixels> GetImagePixels() const override;

private:
	TSharedPtr<const FSlateImagePixels> ImageData;
};
