/*
 * Holds padding as four plain float side widths. Constructors spread one, two or four values over
 * the sides, and member-wise arithmetic and axis totals let layout code take padding out of the
 * space it allots.
 */
#pragma once
#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

// Space around the four sides of a widget or a slot, in slate units.
struct SLATECORE_API FMargin
{
	float Left = 0.0f;
	float Top = 0.0f;
	float Right = 0.0f;
	float Bottom = 0.0f;

	FMargin() = default;
	FMargin(float UniformMargin) : Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin) {}
	FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	// X goes to both left and right and Y to top and bottom, each narrowed to float.
	explicit FMargin(const FVector2D& InVector) : Left((float)InVector.X), Top((float)InVector.Y), Right((float)InVector.X), Bottom((float)InVector.Y) {}

	FMargin operator+(const FMargin& Other) const { return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom); }
	// Sides are not clamped, so a difference can hold negative widths.
	FMargin operator-(const FMargin& Other) const { return FMargin(Left - Other.Left, Top - Other.Top, Right - Other.Right, Bottom - Other.Bottom); }
	FMargin operator*(float Scale) const { return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale); }
	// Compares floats exactly, with no tolerance.
	bool operator==(const FMargin& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }

	// Left plus right, or top plus bottom.
	template <EOrientation Orientation>
	float GetTotalSpaceAlong() const { return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom; }
	// The room the padding alone takes; for example FMargin(4, 2) gives (8, 4).
	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }
	FString ToString() const { return FString::Printf(TEXT("(Left=%f,Top=%f,Right=%f,Bottom=%f)"), Left, Top, Right, Bottom); }
};
