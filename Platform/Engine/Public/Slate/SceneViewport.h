#pragma once
#include "CoreMinimal.h"
#include "UnrealClient.h"

// The viewport that a viewport widget shows.
class ENGINE_API FSceneViewport : public FViewport
{
public:
	FSceneViewport(FViewportClient* InViewportClient, FIntPoint InSize) : FViewport(InViewportClient, InSize) {}
};
