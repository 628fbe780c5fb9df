/*
 * Two constructors for a box brush. Both pass FSlateBrush the Box draw type, no tiling and the
 * image name as an FName, and differ only in where the image size comes from.
 */
#pragma once
#include "Styling/SlateBrush.h"

// A nine-slice image: the margin, as fractions of the image, keeps the corners unscaled.
struct SLATECORE_API FSlateBoxBrush : public FSlateBrush
{
	// The image size is set to SlateBrushDefs::DefaultImageSize on both axes.
	FSlateBoxBrush(const FString& InImageName, const FMargin& InMargin, const FSlateColor& InTint = FLinearColor::White,
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Box, FName(InImageName), InMargin, ESlateBrushTileType::NoTile, InImageType,
			FVector2D(SlateBrushDefs::DefaultImageSize, SlateBrushDefs::DefaultImageSize), InTint)
	{
	}
	// The size comes before the margin here, so the argument order differs from the constructor
	// above.
	FSlateBoxBrush(const FString& InImageName, const FVector2D& InImageSize, const FMargin& InMargin,
		const FSlateColor& InTint = FLinearColor::White, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Box, FName(InImageName), InMargin, ESlateBrushTileType::NoTile, InImageType, InImageSize, InTint)
	{
	}
};
