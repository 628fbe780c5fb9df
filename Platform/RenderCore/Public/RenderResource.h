#pragma once
#include "CoreMinimal.h"
#include "RHIDefinitions.h"
#include "RHIResources.h"

// Something the render thread owns on behalf of a game-thread object: made by InitRHI and let go
// by ReleaseRHI, both on the render thread.
class RENDERCORE_API FRenderResource
{
public:
	virtual ~FRenderResource() = default;
	virtual void InitRHI() {}
	virtual void ReleaseRHI() {}
	// Called on the render thread (or by a command running there).
	void InitResource();
	void ReleaseResource();
	bool IsInitialized() const { return bInitialized; }

private:
	bool bInitialized = false;
};

// Enqueues the resource's initialisation or release as a render command.
RENDERCORE_API void BeginInitResource(FRenderResource* Resource);
RENDERCORE_API void BeginReleaseResource(FRenderResource* Resource);

// A texture as the renderer samples it: its texels and how they are filtered and addressed.
class RENDERCORE_API FTexture : public FRenderResource
{
public:
	virtual uint32 GetSizeX() const { return TextureRHI ? (uint32)TextureRHI->GetSizeXY().X : 0; }
	virtual uint32 GetSizeY() const { return TextureRHI ? (uint32)TextureRHI->GetSizeXY().Y : 0; }
	virtual void ReleaseRHI() override { TextureRHI.Reset(); }

	FTextureRHIRef TextureRHI;
	ESamplerFilter Filter = ESamplerFilter::SF_Bilinear;
	ESamplerAddressMode AddressU = ESamplerAddressMode::AM_Wrap;
	ESamplerAddressMode AddressV = ESamplerAddressMode::AM_Wrap;
};
