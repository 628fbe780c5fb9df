#pragma once
#include "ThumbnailRendering/ThumbnailManager.h"

// A texture's own pixels (its first mip) scaled to fit the picture, keeping their proportions and
// centred; the rest of the picture stays transparent.
class FTextureThumbnailRenderer final : public FThumbnailRenderer
{
public:
	bool Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels) override;
};
