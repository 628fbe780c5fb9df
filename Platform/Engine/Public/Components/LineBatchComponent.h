#pragma once
#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "LineBatchComponent.generated.h"

// A line drawn for a while: debug traces and helpers.
struct FBatchedLine
{
	FVector Start;
	FVector End;
	FLinearColor Color;
	float Thickness = 0.f;
	// Seconds left; 0 for one frame, negative for as long as the batcher lives.
	float RemainingLifeTime = 0.f;
	uint8 DepthPriority = 0;
};

// A point drawn as a square of Size pixels.
struct FBatchedPoint
{
	FVector Position;
	FLinearColor Color;
	float PointSize = 1.f;
	float RemainingLifeTime = 0.f;
	uint8 DepthPriority = 0;
};

/** The lines and points a world draws for debugging; viewports draw them over the scene. */
UCLASS()
class ENGINE_API ULineBatchComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	ULineBatchComponent();

	void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority, float Thickness = 0.f, float LifeTime = 0.f);
	void DrawPoint(const FVector& Position, const FLinearColor& Color, float PointSize, uint8 DepthPriority, float LifeTime = 0.f);
	// Ages the lines and points: those with a lifetime end when it has passed, one-frame ones now.
	void Tick(float DeltaTime);
	void Flush();

	const TArray<FBatchedLine>& GetLines() const { return BatchedLines; }
	const TArray<FBatchedPoint>& GetPoints() const { return BatchedPoints; }

	// Lifetime of lines drawn without one; negative keeps them until flushed.
	float DefaultLifeTime = 0.f;

private:
	TArray<FBatchedLine> BatchedLines;
	TArray<FBatchedPoint> BatchedPoints;
};
