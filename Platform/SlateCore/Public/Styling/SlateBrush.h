#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"

struct FSlateImagePixels;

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
// the area. Brushes are data that widgets hold; the pixels of a brush's image are loaded when
// they are first asked for (GetImagePixels). The renderer draws those pixels; a brush without
// them is drawn from a stand-in picture of the image it names (Private/Rendering/StandInPictures):
// the engine's images are not on this machine.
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

	// Stand-in of the renderer's texture resource: the pixels that drawing the brush shows. An
	// image brush's are the image file that its resource name names, decoded the first time they
	// are asked for and kept while the name stays the same (a file that cannot be loaded is
	// reported once and gives null). Brushes without an image, or with a vector image, give null.
	virtual TSharedPtr<const FSlateImagePixels> GetImagePixels() const;

	FVector2D ImageSize;
	FMargin Margin;
	FSlateColor TintColor;
	FName ResourceName;
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;
	ESlateBrushTileType::Type Tiling = ESlateBrushTileType::NoTile;
	ESlateBrushImageType::Type ImageType = ESlateBrushImageType::NoImage;

protected:
	// The pixels loaded for the resource name LoadedResourceName, once bPixelsLoaded.
	mutable TSharedPtr<const FSlateImagePixels> LoadedPixels;
	mutable FName LoadedResourceName;
	mutable bool bPixelsLoaded = false;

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
