#pragma once
#include "CoreMinimal.h"

// A uniform scale followed by a translation: how a widget's local space maps to its parent's.
class SLATECORE_API FSlateLayoutTransform
{
public:
	explicit FSlateLayoutTransform(float InScale = 1.0f, const FVector2D& InTranslation = FVector2D::ZeroVector)
		: Scale(InScale), Translation(InTranslation)
	{
	}
	explicit FSlateLayoutTransform(const FVector2D& InTranslation) : Scale(1.0f), Translation(InTranslation) {}

	float GetScale() const { return Scale; }
	const FVector2D& GetTranslation() const { return Translation; }
	FVector2D TransformPoint(const FVector2D& Point) const { return Point * Scale + Translation; }
	FVector2D InverseTransformPoint(const FVector2D& Point) const { return (Point - Translation) / Scale; }
	// This transform applied first, then Other.
	FSlateLayoutTransform Concatenate(const FSlateLayoutTransform& Other) const
	{
		return FSlateLayoutTransform(Scale * Other.Scale, Other.TransformPoint(Translation));
	}

private:
	float Scale;
	FVector2D Translation;
};
