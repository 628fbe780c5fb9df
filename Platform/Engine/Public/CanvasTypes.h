#pragma once
#include "CoreMinimal.h"
#include "UnrealClient.h"
#include "CanvasItem.h"
#include "RHIDefinitions.h"
#include "Misc/GameTime.h"
#include "Templates/SharedPointer.h"

class FHitProxyConsumer;
class UWorld;

// What drawing into a render target goes through. Draws are batched on the game thread and
// sent to the render thread by Flush_GameThread, which draws them into the target in order.
class ENGINE_API FCanvas
{
public:
	FCanvas(FRenderTarget* InRenderTarget, UWorld* InWorld);
	FCanvas(FRenderTarget* InRenderTarget, FHitProxyConsumer* InHitProxyConsumer, const FGameTime& InTime, ERHIFeatureLevel::Type InFeatureLevel, float InDPIScale = 1.0f);

	FRenderTarget* GetRenderTarget() const { return RenderTarget; }
	UWorld* GetWorld() const { return World; }
	ERHIFeatureLevel::Type GetFeatureLevel() const { return FeatureLevel; }
	float GetDPIScale() const { return DPIScale; }
	// Fills the whole target with one colour (batched like a draw).
	void Clear(const FLinearColor& Color);
	void DrawItem(FCanvasItem& Item) { Item.Draw(this); }
	// Adds textured triangles to the batch; a null texture draws the vertex colours.
	void AddTriangles(const TArray<FCanvasUVTri>& Triangles, const FTexture* Texture, ESimpleElementBlendMode BlendMode);
	// Sends the batch to the render thread as one command; nothing when the batch is empty.
	void Flush_GameThread(bool bForce = false);
	int32 GetNumBatchedElements() const { return Batch.IsValid() ? Batch->Num() : 0; }

	// One batched draw: a clear, or textured triangles.
	struct FElement
	{
		bool bClear = false;
		FLinearColor ClearColor;
		TArray<FCanvasUVTri> Triangles;
		const FTexture* Texture = nullptr;
		ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
	};

private:
	FRenderTarget* RenderTarget;
	UWorld* World = nullptr;
	ERHIFeatureLevel::Type FeatureLevel = ERHIFeatureLevel::SM5;
	float DPIScale = 1.0f;
	TSharedPtr<TArray<FElement>> Batch;
};
