#pragma once
#include "Styling/SlateBrush.h"

// A plain area of one colour, without an image.
struct SLATECORE_API FSlateColorBrush : public FSlateBrush
{
	FSlateColorBrush(const FSlateColor& InColor)
		: FSlateBrush(ESlateBrushDrawType::Image, NAME_None, FMargin(0.0f), ESlateBrushTileType::NoTile,
			ESlateBrushImageType::NoImage, FVector2D(SlateBrushDefs::DefaultImageSize, SlateBrushDefs::DefaultImageSize), InColor)
	{
	}
};
