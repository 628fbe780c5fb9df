#pragma once
#include "CoreMinimal.h"
#include "UnrealClient.h"

class UWorld;

// What drawing into a render target goes through.
class ENGINE_API FCanvas
{
public:
	FCanvas(FRenderTarget* InRenderTarget, UWorld* InWorld) : RenderTarget(InRenderTarget), World(InWorld) {}

	FRenderTarget* GetRenderTarget() const { return RenderTarget; }
	UWorld* GetWorld() const { return World; }
	// Fills the whole target with one colour.
	void Clear(const FLinearColor& Color);

private:
	FRenderTarget* RenderTarget;
	UWorld* World;
};
