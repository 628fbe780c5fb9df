/*
 * Loads a brush's image pixels on demand and caches them against the resource name they came from.
 */
#include "Styling/SlateBrush.h"
#include "Rendering/SlateImagePixels.h"

TSharedPtr<const FSlateImagePixels> FSlateBrush::GetImagePixels() const
{
	const bool bHasRasterImage = ImageType == ESlateBrushImageType::FullColor || ImageType == ESlateBrushImageType::Linear;
	if (!bHasRasterImage || DrawAs == ESlateBrushDrawType::NoDrawType || ResourceName.IsNone())
	{
		return nullptr;
	}
	// A changed ResourceName triggers a reload; a failed load caches null and is not retried for
	// the same name.
	if (!bPixelsLoaded || LoadedResourceName != ResourceName)
	{
		LoadedPixels = FSlateImagePixels::LoadImageFile(ResourceName.ToString());
		LoadedResourceName = ResourceName;
		bPixelsLoaded = true;
	}
	return LoadedPixels;
}
