#pragma once
#include "Styling/SlateBrush.h"

// An image file drawn over the whole area, stretched or tiled.
struct SLATECORE_API FSlateImageBrush : public FSlateBrush
{
	FSlateImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint = FLinearColor::White,
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile,
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0.0f), InTiling, InImageType, InImageSize, InTint)
	{
	}
};

// A vector (SVG) image drawn over the whole area.
struct SLATECORE_API FSlateVectorImageBrush : public FSlateBrush
{
	FSlateVectorImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint = FLinearColor::White,
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0.0f), InTiling, ESlateBrushImageType::Vector, InImageSize, InTint)
	{
	}
};
