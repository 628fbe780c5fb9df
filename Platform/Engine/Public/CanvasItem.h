#pragma once
#include "CoreMinimal.h"
#include "BatchedElements.h"

class FCanvas;
class FTexture;

// One triangle of a canvas item: positions in pixels, texture coordinates, vertex colours.
struct FCanvasUVTri
{
	FVector2D V0_Pos;
	FVector2D V0_UV;
	FLinearColor V0_Color = FLinearColor(1.f, 1.f, 1.f, 1.f);
	FVector2D V1_Pos;
	FVector2D V1_UV;
	FLinearColor V1_Color = FLinearColor(1.f, 1.f, 1.f, 1.f);
	FVector2D V2_Pos;
	FVector2D V2_UV;
	FLinearColor V2_Color = FLinearColor(1.f, 1.f, 1.f, 1.f);
};

// Something a canvas draws.
class ENGINE_API FCanvasItem
{
public:
	virtual ~FCanvasItem() = default;
	virtual void Draw(FCanvas* InCanvas) = 0;

	ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
};

// Textured triangles: the first one is made from the constructor's points, more can be added to
// TriangleList (which drawing reads).
class ENGINE_API FCanvasTriangleItem : public FCanvasItem
{
public:
	FCanvasTriangleItem(const FVector2D& InPointA, const FVector2D& InPointB, const FVector2D& InPointC, const FTexture* InTexture);
	FCanvasTriangleItem(const FVector2D& InPointA, const FVector2D& InPointB, const FVector2D& InPointC,
		const FVector2D& InTexCoordPointA, const FVector2D& InTexCoordPointB, const FVector2D& InTexCoordPointC, const FTexture* InTexture);
	virtual void Draw(FCanvas* InCanvas) override;

	const FTexture* Texture;
	TArray<FCanvasUVTri> TriangleList;
};
