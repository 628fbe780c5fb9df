#pragma once
#include "Styling/SlateBrush.h"

// The edges of a nine-slice image only; the middle stays empty.
struct SLATECORE_API FSlateBorderBrush : public FSlateBrush
{
	FSlateBorderBrush(const FString& InImageName, const FMargin& InMargin, const FSlateColor& InTint = FLinearColor::White,
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Border, FName(InImageName), InMargin, ESlateBrushTileType::NoTile, InImageType,
			FVector2D(SlateBrushDefs::DefaultImageSize, SlateBrushDefs::DefaultImageSize), InTint)
	{
	}
};
