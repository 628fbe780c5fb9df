#pragma once
#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "TextureRenderTarget.generated.h"

class FTextureRenderTargetResource;

/** A texture that is drawn into. */
UCLASS(Abstract)
class ENGINE_API UTextureRenderTarget : public UTexture
{
	GENERATED_BODY()

public:
	// The render target's resource as the game thread hands it to drawing; null when there is none.
	FTextureRenderTargetResource* GameThread_GetRenderTargetResource() const;
};
