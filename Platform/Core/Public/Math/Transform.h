/*
 * Scale, rotation and translation held as three separate parts. Forward methods apply them in that
 * order. Inverse methods undo them in reverse: subtract the translation, unrotate, then divide by
 * the scale. Inverse is derived from GetRelativeTransform against the identity.
 */
#pragma once
#include "Math/Quat.h"

// Rotation, translation and per-axis scale. A point is scaled, then rotated, then translated.
struct CORE_API FTransform
{
	FQuat Rotation;
	FVector Translation;
	// With the rotation's identity default, a default-constructed transform scales by 1 on every
	// axis and does not turn.
	FVector Scale3D = FVector(1.0, 1.0, 1.0);

	FTransform() = default;
	// Each single-part constructor leaves the other two parts at their defaults.
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0))
		: Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D) {}

	// A * B applies A first, then B: a child's relative transform times its parent's world transform.
	FTransform operator*(const FTransform& Other) const;
	bool Equals(const FTransform& Other, double Tolerance = 1.e-4) const
	{
		// The rotation check accepts a quaternion of either sign. All three parts share one
		// tolerance.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	// Example: scale (2,2,2), no rotation and translation (10,0,0) map (1,0,0) to (12,0,0).
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	// A direction: the same as TransformPosition but without the translation.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	// Undoes TransformPosition: (12,0,0) minus (10,0,0), unrotated, then divided by 2 gives back
	// (1,0,0).
	FVector InverseTransformPosition(const FVector& V) const { return SafeDivide(Rotation.UnrotateVector(V - Translation)); }
	FVector InverseTransformVector(const FVector& V) const { return SafeDivide(Rotation.UnrotateVector(V)); }
	// The transform that, applied before Other, gives this one.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	// The transform that, applied before this one, yields the identity.
	FTransform Inverse() const { return FTransform().GetRelativeTransform(*this); }

	FVector GetLocation() const { return Translation; }
	FVector GetTranslation() const { return Translation; }
	FQuat GetRotation() const { return Rotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetLocation(const FVector& V) { Translation = V; }
	void SetTranslation(const FVector& V) { Translation = V; }
	void SetRotation(const FQuat& Q) { Rotation = Q; }
	void SetScale3D(const FVector& V) { Scale3D = V; }
	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
	FString ToString() const;

	static const FTransform Identity;

private:
	// Divides by the scale, leaving an axis of zero scale at zero.
	FVector SafeDivide(const FVector& V) const
	{
		// An axis with zero scale cannot be recovered: the inverse methods return 0 for that
		// coordinate, whatever it was before scaling.
		return FVector(Scale3D.X != 0.0 ? V.X / Scale3D.X : 0.0, Scale3D.Y != 0.0 ? V.Y / Scale3D.Y : 0.0, Scale3D.Z != 0.0 ? V.Z / Scale3D.Z : 0.0);
	}
};
