#pragma once
#include "CoreMinimal.h"
#include "RHIResources.h"

// Which part of a render target a resolve copies; the defaults copy all of mip 0, slice 0.
struct FResolveParams
{
	int32 MipIndex = 0;
	int32 SourceArrayIndex = 0;
	int32 DestArrayIndex = 0;
};

class FRHICommandListBase;

// Copies what was drawn into a render target's surface to the texture shaders read it from.
struct RENDERCORE_API FRHICommandCopyToResolveTarget
{
	FRHICommandCopyToResolveTarget(FRHITexture* InSourceTexture, FRHITexture* InDestTexture, const FResolveParams& InResolveParams)
		: SourceTexture(InSourceTexture), DestTexture(InDestTexture), ResolveParams(InResolveParams) {}
	void Execute(FRHICommandListBase& CmdList);

	FRHITexture* SourceTexture;
	FRHITexture* DestTexture;
	FResolveParams ResolveParams;
};

// The commands of the render thread, run as they are issued.
class RENDERCORE_API FRHICommandListBase
{
public:
	void CopyToResolveTarget(FRHITexture* SourceTexture, FRHITexture* DestTexture, const FResolveParams& ResolveParams);
	// How many copies to resolve targets have run; tests read it.
	int32 GetNumResolves() const { return NumResolves; }

private:
	friend struct FRHICommandCopyToResolveTarget;
	int32 NumResolves = 0;
};

class RENDERCORE_API FRHICommandList : public FRHICommandListBase {};
class RENDERCORE_API FRHICommandListImmediate : public FRHICommandList {};
