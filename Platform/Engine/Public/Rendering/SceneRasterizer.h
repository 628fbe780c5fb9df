#pragma once
#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"

class AActor;
class UWorld;

// What a picture of a world shows besides its meshes.
struct FSceneRasterizerOptions
{
	// Leaves out what the game does not show: hidden-in-game and editor-only actors and components.
	bool bGameView = false;
	// Draws the world's debug lines and points.
	bool bDrawDebugLines = true;
	FColor Background = FColor(48, 48, 52);
};

// Draws a picture of a world on the processor: every visible static mesh placement as flat-shaded
// triangles in its actor's colour, front faces only, with a depth buffer; then the debug lines.
class ENGINE_API FSceneRasterizer
{
public:
	// Fills Pixels (Size.X by Size.Y, row by row) with the world seen through the view.
	static void Render(const UWorld* World, const FMinimalViewInfo& View, FIntPoint Size, const FSceneRasterizerOptions& Options, TArray<FColor>& OutPixels);
	// The unshaded colour an actor is drawn in: one of a fixed palette, chosen by the actor's name.
	static FColor GetActorColor(const AActor* Actor);
	// The share of light a face receives, from 0.35 (facing away from the light) to 1.
	static float GetFaceBrightness(const FVector& UnitNormal);
};
