/*
 * Whole-number 2D points and pixel rectangles. FIntRect derives its width, height, area and size
 * from its two corner points.
 */
#pragma once
#include "CoreTypes.h"

// A point or size in whole numbers: pixels, cells.
struct CORE_API FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	// Plain int32 arithmetic with no overflow check.
	FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }

	static const FIntPoint ZeroValue;
};

// A rectangle of pixels from Min (inside) to Max (outside).
struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;

	FIntRect() = default;
	FIntRect(int32 X0, int32 Y0, int32 X1, int32 Y1) : Min(X0, Y0), Max(X1, Y1) {}
	FIntRect(const FIntPoint& InMin, const FIntPoint& InMax) : Min(InMin), Max(InMax) {}
	// Max is exclusive: (0,0)-(4,3) gives width 4, height 3 and area 12. A rectangle whose Max
	// lies below Min gives a negative width or height.
	int32 Width() const { return Max.X - Min.X; }
	int32 Height() const { return Max.Y - Min.Y; }
	int32 Area() const { return Width() * Height(); }
	FIntPoint Size() const { return FIntPoint(Width(), Height()); }
	bool operator==(const FIntRect& Other) const { return Min == Other.Min && Max == Other.Max; }
};
