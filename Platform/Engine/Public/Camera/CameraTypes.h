#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"

namespace ECameraProjectionMode
{
	enum Type : uint8
	{
		Perspective,
		Orthographic,
	};
}

// Where a view looks from and how it projects: what a viewport or camera hands to drawing.
struct ENGINE_API FMinimalViewInfo
{
	FVector Location;
	FRotator Rotation;
	// The horizontal field of view in degrees (perspective).
	float FOV = 90.f;
	// The width of the view in world units (orthographic).
	float OrthoWidth = 512.f;
	float AspectRatio = 1.7777778f;
	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
};
