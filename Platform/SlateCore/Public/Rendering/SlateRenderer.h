#pragma once
#include "CoreMinimal.h"

// The renderer of the application. Headless: it draws nothing and holds no texture
// resources, so reloading them has nothing to do; the requests are counted.
class SLATECORE_API FSlateRenderer
{
public:
	virtual ~FSlateRenderer() = default;

	virtual void ReloadTextureResources() { ++TextureReloadCount; }
	int32 GetTextureReloadCount() const { return TextureReloadCount; }

private:
	int32 TextureReloadCount = 0;
};
