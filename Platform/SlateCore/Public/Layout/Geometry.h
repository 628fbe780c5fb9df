#pragma once
#include "CoreMinimal.h"
#include "Rendering/SlateLayoutTransform.h"

// Where a widget sits: its local size and the transform from its local space to the
// screen (absolute space). The stand-in lays nothing out; geometries come from tests and
// drivers, or are the default (a zero-sized widget at the origin).
struct SLATECORE_API FGeometry
{
	FGeometry() = default;

	static FGeometry MakeRoot(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform)
	{
		return FGeometry(InLocalSize, InLayoutTransform);
	}
	FGeometry MakeChild(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform) const
	{
		return FGeometry(InLocalSize, InLayoutTransform.Concatenate(AccumulatedTransform));
	}

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetAbsolutePosition() const { return AccumulatedTransform.GetTranslation(); }
	FVector2D GetAbsoluteSize() const { return Size * AccumulatedTransform.GetScale(); }
	float GetAccumulatedLayoutScale() const { return AccumulatedTransform.GetScale(); }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AccumulatedTransform.TransformPoint(LocalCoordinate); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return AccumulatedTransform.InverseTransformPoint(AbsoluteCoordinate); }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
	{
		const FVector2D Local = AbsoluteToLocal(AbsoluteCoordinate);
		return Local.X >= 0.0 && Local.Y >= 0.0 && Local.X < Size.X && Local.Y < Size.Y;
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("[Abs=(%g,%g) Scale=%g Size=(%g,%g)]"), GetAbsolutePosition().X, GetAbsolutePosition().Y,
			(double)AccumulatedTransform.GetScale(), Size.X, Size.Y);
	}

	// The widget's size in its own space.
	FVector2D Size;

private:
	FGeometry(const FVector2D& InLocalSize, const FSlateLayoutTransform& InTransform) : Size(InLocalSize), AccumulatedTransform(InTransform) {}

	FSlateLayoutTransform AccumulatedTransform;
};
