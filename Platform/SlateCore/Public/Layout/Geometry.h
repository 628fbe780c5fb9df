#pragma once
#include "CoreMinimal.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Layout/SlateRect.h"

class SWidget;
struct FArrangedWidget;
struct FPaintGeometry;

// Where a widget sits: its local size and the transform from its local space to the
// screen (absolute space). A layout pass gives every arranged widget its geometry; a widget
// that was never arranged has the default one (a zero-sized widget at the origin).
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
	// A child at ChildOffset (in this geometry's space) of the given size, scaled by ChildScale.
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.0f) const
	{
		return MakeChild(InLocalSize, FSlateLayoutTransform(ChildScale, ChildOffset));
	}
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.0f) const;

	// Where to draw: the whole widget, or a part of it given in its local space.
	FPaintGeometry ToPaintGeometry() const;
	FPaintGeometry ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize) const;

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetAbsolutePosition() const { return AccumulatedTransform.GetTranslation(); }
	FVector2D GetAbsoluteSize() const { return Size * AccumulatedTransform.GetScale(); }
	float GetAccumulatedLayoutScale() const { return AccumulatedTransform.GetScale(); }
	const FSlateLayoutTransform& GetAccumulatedLayoutTransform() const { return AccumulatedTransform; }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AccumulatedTransform.TransformPoint(LocalCoordinate); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return AccumulatedTransform.InverseTransformPoint(AbsoluteCoordinate); }
	// The widget's rectangle in absolute space.
	FSlateRect GetLayoutBoundingRect() const { return FSlateRect::FromPointAndExtent(GetAbsolutePosition(), GetAbsoluteSize()); }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
	{
		const FVector2D Local = AbsoluteToLocal(AbsoluteCoordinate);
		return Local.X >= 0.0 && Local.Y >= 0.0 && Local.X < Size.X && Local.Y < Size.Y;
	}

	bool operator==(const FGeometry& Other) const
	{
		return Size == Other.Size && GetAbsolutePosition() == Other.GetAbsolutePosition() && GetAccumulatedLayoutScale() == Other.GetAccumulatedLayoutScale();
	}
	bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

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
