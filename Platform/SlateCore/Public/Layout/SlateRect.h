/*
 * Keeps a rectangle as its four edges and derives its size, corners, containment and overlap from
 * them. Edges are never reordered, so a rectangle whose Right lies left of its Left has a negative
 * width and is not valid.
 */
#pragma once
#include "CoreMinimal.h"

// An axis-aligned rectangle given by its edges (slate units or pixels, as the user decides).
struct SLATECORE_API FSlateRect
{
	// With every edge at -1, a default rectangle has zero size and so is not valid.
	float Left = -1.0f;
	float Top = -1.0f;
	float Right = -1.0f;
	float Bottom = -1.0f;

	FSlateRect() = default;
	FSlateRect(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	FSlateRect(const FVector2D& InStartPos, const FVector2D& InEndPos)
		: Left((float)InStartPos.X), Top((float)InStartPos.Y), Right((float)InEndPos.X), Bottom((float)InEndPos.Y)
	{
	}

	static FSlateRect FromPointAndExtent(const FVector2D& TopLeft, const FVector2D& Size) { return FSlateRect(TopLeft, TopLeft + Size); }

	// A rectangle of no area is not valid.
	bool IsValid() const { return Right - Left > 0.0f && Bottom - Top > 0.0f; }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	// Half-open: (0,0,10,10) contains (0,0) but not (10,5), so adjacent rectangles never both
	// claim a point.
	bool ContainsPoint(const FVector2D& Point) const { return Point.X >= Left && Point.X < Right && Point.Y >= Top && Point.Y < Bottom; }

	// The overlap of the two rectangles; bOverlapping tells whether it has an area.
	FSlateRect IntersectionWith(const FSlateRect& Other, bool& bOverlapping) const
	{
		// Takes the inner edge on each side. Disjoint rectangles such as (0,0,5,5) and (8,0,12,5)
		// give Left 8 and Right 5, so bOverlapping is false, yet that inverted rectangle is still
		// returned.
		const FSlateRect Overlap(FMath::Max(Left, Other.Left), FMath::Max(Top, Other.Top), FMath::Min(Right, Other.Right), FMath::Min(Bottom, Other.Bottom));
		bOverlapping = Overlap.IsValid();
		return Overlap;
	}
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		bool bOverlapping = false;
		// The flag is dropped, so callers must check IsValid on the result themselves.
		return IntersectionWith(Other, bOverlapping);
	}
	static bool DoRectanglesIntersect(const FSlateRect& A, const FSlateRect& B)
	{
		// Strict comparisons mean rectangles that only share an edge do not intersect.
		return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
	}

	bool operator==(const FSlateRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
	FString ToString() const { return FString::Printf(TEXT("Left=%g, Top=%g, Right=%g, Bottom=%g"), Left, Top, Right, Bottom); }
};
