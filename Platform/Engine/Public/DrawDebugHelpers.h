#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"

class UWorld;

// Debug drawing into the world's line batchers: persistent lines until the world ends, others
// for LifeTime seconds (a negative lifetime means one frame).
ENGINE_API void DrawDebugLine(const UWorld* InWorld, const FVector& LineStart, const FVector& LineEnd, const FColor& Color, bool bPersistentLines = false,
	float LifeTime = -1.f, uint8 DepthPriority = 0, float Thickness = 0.f);
ENGINE_API void DrawDebugPoint(const UWorld* InWorld, const FVector& Position, float Size, const FColor& PointColor, bool bPersistentLines = false,
	float LifeTime = -1.f, uint8 DepthPriority = 0);
