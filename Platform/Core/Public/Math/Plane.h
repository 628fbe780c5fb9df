#pragma once
#include "Math/Vector.h"

// A plane as its normal (X, Y, Z) and W, the normal's dot product with any point on it.
struct FPlane : public FVector
{
	double W = 0.0;

	FPlane() = default;
	FPlane(double InX, double InY, double InZ, double InW) : FVector(InX, InY, InZ), W(InW) {}
	FPlane(const FVector& InBase, const FVector& InNormal) : FVector(InNormal), W(InBase | InNormal) {}
	bool operator==(const FPlane& Other) const { return FVector::operator==(Other) && W == Other.W; }
	bool operator!=(const FPlane& Other) const { return !(*this == Other); }
	// Signed distance of a point from the plane (for a unit normal).
	double PlaneDot(const FVector& P) const { return (*this | P) - W; }
};
