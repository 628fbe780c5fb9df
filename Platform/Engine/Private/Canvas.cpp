/*
 * Collects 2D drawing for a render target on the game thread and replays it on the render thread.
 * Clear and AddTriangles append elements to a shared batch, which is created on first use.
 * Flush_GameThread hands the whole batch to a render command and leaves the canvas with no batch.
 * That command draws each element, in the order added, onto the target's CPU colour surface. A
 * triangle item turns its three points into one textured triangle and adds it through
 * AddTriangles.
 */
#include "CanvasTypes.h"
#include "CanvasItem.h"
#include "RenderingThread.h"
#include "Rendering/CanvasRasterizer.h"

FCanvas::FCanvas(FRenderTarget* InRenderTarget, UWorld* InWorld) : RenderTarget(InRenderTarget), World(InWorld) {}

FCanvas::FCanvas(FRenderTarget* InRenderTarget, FHitProxyConsumer* InHitProxyConsumer, const FGameTime& InTime, ERHIFeatureLevel::Type InFeatureLevel, float InDPIScale)
	: RenderTarget(InRenderTarget), FeatureLevel(InFeatureLevel), DPIScale(InDPIScale)
{
}

void FCanvas::Clear(const FLinearColor& Color)
{
	if (!Batch.IsValid()) { Batch = MakeShared<TArray<FElement>>(); }
	FElement& Element = Batch->AddDefaulted_GetRef();
	Element.bClear = true;
	Element.ClearColor = Color;
}

void FCanvas::AddTriangles(const TArray<FCanvasUVTri>& Triangles, const FTexture* Texture, ESimpleElementBlendMode BlendMode)
{
	if (!Batch.IsValid()) { Batch = MakeShared<TArray<FElement>>(); }
	FElement& Element = Batch->AddDefaulted_GetRef();
	Element.Triangles = Triangles;
	Element.Texture = Texture;
	Element.BlendMode = BlendMode;
}

void FCanvas::Flush_GameThread(bool bForce)
{
	// Nothing is queued while no element has been added or when there is no target, and bForce
	// does not change this.
	if (!Batch.IsValid() || Batch->IsEmpty() || !RenderTarget) { return; }
	// The batch moves into a pointer that the lambda captures, so the render thread holds these
	// elements and later adds start a new batch.
	TSharedPtr<TArray<FElement>> Elements = MoveTemp(Batch);
	Batch.Reset();
	FRenderTarget* Target = RenderTarget;
	ENQUEUE_RENDER_COMMAND(CanvasFlushCommand)([Target, Elements](FRHICommandListImmediate&)
	{
		int32 NumPixels = 0;
		FColor* Surface = Target->GetRenderSurface(NumPixels);
		const FIntPoint Size = Target->GetSizeXY();
		// The whole batch is dropped when the surface is missing or its pixel count differs from
		// width times height (1024 for a 32 by 32 target).
		if (!Surface || NumPixels != Size.X * Size.Y) { return; }
		for (const FElement& Element : *Elements) { DrawCanvasElement(Element, Surface, Size); }
	});
}

// Without texture coordinates, points A, B and C take UVs (0,0), (1,0) and (1,1).
FCanvasTriangleItem::FCanvasTriangleItem(const FVector2D& InPointA, const FVector2D& InPointB, const FVector2D& InPointC, const FTexture* InTexture)
	: FCanvasTriangleItem(InPointA, InPointB, InPointC, FVector2D(0.0, 0.0), FVector2D(1.0, 0.0), FVector2D(1.0, 1.0), InTexture)
{
}

FCanvasTriangleItem::FCanvasTriangleItem(const FVector2D& InPointA, const FVector2D& InPointB, const FVector2D& InPointC,
	const FVector2D& InTexCoordPointA, const FVector2D& InTexCoordPointB, const FVector2D& InTexCoordPointC, const FTexture* InTexture)
	: Texture(InTexture)
{
	FCanvasUVTri& Tri = TriangleList.AddDefaulted_GetRef();
	Tri.V0_Pos = InPointA;
	Tri.V1_Pos = InPointB;
	Tri.V2_Pos = InPointC;
	Tri.V0_UV = InTexCoordPointA;
	Tri.V1_UV = InTexCoordPointB;
	Tri.V2_UV = InTexCoordPointC;
}

void FCanvasTriangleItem::Draw(FCanvas* InCanvas)
{
	// The item's single triangle goes in as one element, drawn with the item's BlendMode.
	InCanvas->AddTriangles(TriangleList, Texture, BlendMode);
}
