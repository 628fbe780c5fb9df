/*
 * Axis-aligned bounds in two forms. FBox keeps min and max corners plus a flag for whether it
 * holds anything. FBoxSphereBounds keeps an origin with a half-size box and a radius, and converts
 * to and from an FBox. Both can be carried through an FTransform.
 */
#pragma once
#include "Math/Transform.h"

enum EForceInit { ForceInit, ForceInitToZero };

// An axis-aligned box; an invalid box holds nothing yet and grows by the first point added.
struct CORE_API FBox
{
	FVector Min;
	FVector Max;
	// Equality compares this flag along with the corners, so a valid box and an invalid one with
	// the same corners are unequal.
	uint8 IsValid = 0;

	FBox() = default;
	FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	explicit FBox(EForceInit) {}

	FBox& operator+=(const FVector& Point);
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FBox& Other) const { FBox Result = *this; Result += Other; return Result; }
	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max && IsValid == Other.IsValid; }

	FVector GetCenter() const { return (Min + Max) * 0.5; }
	FVector GetExtent() const { return (Max - Min) * 0.5; }
	FVector GetSize() const { return Max - Min; }
	void GetCenterAndExtents(FVector& Center, FVector& Extents) const { Center = GetCenter(); Extents = GetExtent(); }
	// Strict: a point lying on a face is outside here but inside for IsInsideOrOn. Neither method
	// looks at IsValid.
	bool IsInside(const FVector& P) const { return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y && P.Z > Min.Z && P.Z < Max.Z; }
	bool IsInsideOrOn(const FVector& P) const { return P.X >= Min.X && P.X <= Max.X && P.Y >= Min.Y && P.Y <= Max.Y && P.Z >= Min.Z && P.Z <= Max.Z; }
	bool Intersect(const FBox& Other) const;
	// Moves every side out by W, so each size grows by 2W: (0..10) with W=1 becomes (-1..11). A
	// negative W shrinks the box. The result is always marked valid.
	FBox ExpandBy(double W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
	// The box around this box's eight corners after the transform.
	FBox TransformBy(const FTransform& Transform) const;
	FString ToString() const;

	// Extent is half the size: origin (5,5,5) with extent (1,2,3) gives corners (4,3,2) to
	// (6,7,8).
	static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }
};

// A box and a sphere about the same origin, as components report their bounds.
struct CORE_API FBoxSphereBounds
{
	FVector Origin;
	FVector BoxExtent;
	double SphereRadius = 0.0;

	FBoxSphereBounds() = default;
	FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
		: Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius) {}
	explicit FBoxSphereBounds(const FBox& Box);

	// Uses only origin and extent; the sphere radius plays no part.
	FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
	FBoxSphereBounds TransformBy(const FTransform& Transform) const;
	FBoxSphereBounds operator+(const FBoxSphereBounds& Other) const;
};
