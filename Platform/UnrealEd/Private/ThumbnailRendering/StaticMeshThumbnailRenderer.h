#pragma once
#include "ThumbnailRendering/ThumbnailManager.h"

// A static mesh seen from above and in front, filling the picture, drawn by the scene rasteriser
// in a preview world of its own.
class FStaticMeshThumbnailRenderer final : public FThumbnailRenderer
{
public:
	bool Draw(UObject* Object, int32 Width, int32 Height, TArray<FColor>& OutPixels) override;
};
