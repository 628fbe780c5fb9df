#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"

namespace ESlateBrushDrawType
{
	enum Type : uint8
	{
		// Nothing is drawn.
		NoDrawType,
		// Nine-slice: the margin keeps the corners, the middle stretches.
		Box,
		// Like Box without the middle.
		Border,
		// The image stretched or tiled over the whole area.
		Image,
		// A rounded rectangle drawn from the tint.
		RoundedBox,
	};
}

namespace ESlateBrushTileType
{
	enum Type : uint8
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
}

namespace ESlateBrushImageType
{
	enum Type : uint8
	{
		// The brush has no image resource.
		NoImage,
		// An sRGB raster image.
		FullColor,
		// A raster image in linear space.
		Linear,
		// A vector image (SVG), rasterised at the size it is drawn.
		Vector,
	};
}

namespace SlateBrushDefs
{
	constexpr float DefaultImageSize = 32.0f;
}

// How to draw an area: an image resource named by path, its size, tint and the way it fills
// the area. The stand-in draws nothing; brushes are data that widgets hold and tests read.
struct SLATECORE_API FSlateBrush
{
	FSlateBrush()
		: ImageSize(SlateBrushDefs::DefaultImageSize, SlateBrushDefs::DefaultImageSize)
		, TintColor(FLinearColor::White)
	{
	}
	virtual ~FSlateBrush() = default;
	FSlateBrush(const FSlateBrush&) = default;
	FSlateBrush& operator=(const FSlateBrush&) = default;

	const FVector2D& GetImageSize() const { return ImageSize; }
	void SetImageSize(const FVector2D& InImageSize) { ImageSize = InImageSize; }
	const FMargin& GetMargin() const { return Margin; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }
	ESlateBrushTileType::Type GetTiling() const { return Tiling; }
	ESlateBrushImageType::Type GetImageType() const { return ImageType; }
	const FName& GetResourceName() const { return ResourceName; }
	void SetResourceName(const FName& InResourceName) { ResourceName = InResourceName; }
	const FSlateColor& GetTint() const { return TintColor; }

	bool operator==(const FSlateBrush& Other) const
	{
		return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor
			&& ResourceName == Other.ResourceName && DrawAs == Other.DrawAs && Tiling == Other.Tiling
			&& ImageType == Other.ImageType;
	}
	bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }

	FVector2D ImageSize;
	FMargin Margin;
	FSlateColor TintColor;
	FName ResourceName;
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;
	ESlateBrushTileType::Type Tiling = ESlateBrushTileType::NoTile;
	ESlateBrushImageType::Type ImageType = ESlateBrushImageType::NoImage;

protected:
	FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName& InResourceName, const FMargin& InMargin,
		ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType, const FVector2D& InImageSize,
		const FSlateColor& InTint)
		: ImageSize(InImageSize)
		, Margin(InMargin)
		, TintColor(InTint)
		, ResourceName(InResourceName)
		, DrawAs(InDrawType)
		, Tiling(InTiling)
		, ImageType(InImageType)
	{
	}
};
