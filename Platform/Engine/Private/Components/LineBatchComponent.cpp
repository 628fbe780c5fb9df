/*
 * Buffers debug lines and points with lifetimes and ages them on each tick. DrawDebugLine and
 * DrawDebugPoint send lasting or timed shapes to the world's persistent batcher and one-frame
 * shapes to its ordinary batcher. They also turn the caller's flags into a stored lifetime. A
 * negative lifetime lasts until Flush, a positive one counts down, and zero goes at the next tick.
 */
#include "Components/LineBatchComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/World.h"

ULineBatchComponent::ULineBatchComponent() {}

void ULineBatchComponent::DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority, float Thickness, float LifeTime)
{
	BatchedLines.Add(FBatchedLine{ Start, End, Color, Thickness, LifeTime, DepthPriority });
}

void ULineBatchComponent::DrawPoint(const FVector& Position, const FLinearColor& Color, float PointSize, uint8 DepthPriority, float LifeTime)
{
	BatchedPoints.Add(FBatchedPoint{ Position, Color, PointSize, LifeTime, DepthPriority });
}

namespace
{
	// Ages every element; those whose time is up go (negative lifetimes never end).
	template <typename ElementType> void AgeElements(TArray<ElementType>& Elements, float DeltaTime)
	{
		Elements.RemoveAll([DeltaTime](ElementType& Element)
		{
			if (Element.RemainingLifeTime < 0.f) { return false; }
			Element.RemainingLifeTime -= DeltaTime;
			// Example: a lifetime of 2 ticked by 0.5 reaches 0 on the fourth tick and goes, while
			// a lifetime of 0 goes at the first tick after it was added.
			return Element.RemainingLifeTime <= 0.f;
		});
	}
}

void ULineBatchComponent::Tick(float DeltaTime)
{
	AgeElements(BatchedLines, DeltaTime);
	AgeElements(BatchedPoints, DeltaTime);
}

void ULineBatchComponent::Flush()
{
	BatchedLines.Empty();
	BatchedPoints.Empty();
}

namespace
{
	ULineBatchComponent* GetDebugBatcher(const UWorld* World, bool bPersistent, float LifeTime)
	{
		if (!World) { return nullptr; }
		// With no world nothing is drawn, and the draw functions do nothing.
		return bPersistent || LifeTime > 0.f ? World->PersistentLineBatcher : World->LineBatcher;
	}

	// Persistent lines never end; lines with a lifetime end after it; others after one frame.
	float BatchLifeTime(bool bPersistent, float LifeTime)
	{
		return bPersistent ? -1.f : (LifeTime > 0.f ? LifeTime : 0.f);
	}
}

void DrawDebugLine(const UWorld* InWorld, const FVector& LineStart, const FVector& LineEnd, const FColor& Color, bool bPersistentLines, float LifeTime,
	uint8 DepthPriority, float Thickness)
{
	if (ULineBatchComponent* Batcher = GetDebugBatcher(InWorld, bPersistentLines, LifeTime))
	{
		// ReinterpretAsLinear divides each 8-bit channel by 255 without gamma conversion, so 255
		// becomes 1.0.
		Batcher->DrawLine(LineStart, LineEnd, Color.ReinterpretAsLinear(), DepthPriority, Thickness, BatchLifeTime(bPersistentLines, LifeTime));
	}
}

void DrawDebugPoint(const UWorld* InWorld, const FVector& Position, float Size, const FColor& PointColor, bool bPersistentLines, float LifeTime, uint8 DepthPriority)
{
	if (ULineBatchComponent* Batcher = GetDebugBatcher(InWorld, bPersistentLines, LifeTime))
	{
		Batcher->DrawPoint(Position, PointColor.ReinterpretAsLinear(), Size, DepthPriority, BatchLifeTime(bPersistentLines, LifeTime));
	}
}
