/*
 * Defines the shared direction, identity and zero constants, and the rotation, transform and
 * bounds math built on them. Rotators hold Pitch, Yaw and Roll in degrees and convert to
 * quaternions whenever a vector is actually rotated. Quaternions convert back through Rotator,
 * which treats pitch near straight up or down as a special case. Transforms combine rotation,
 * per-axis scale and translation. Boxes start invalid and grow as points or other boxes are added,
 * and box-sphere bounds are rebuilt from transformed or merged boxes.
 */
#include "Math/Vector.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Box.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include <numbers>

const FVector FVector::UpVector(0.0, 0.0, 1.0);
const FVector FVector::DownVector(0.0, 0.0, -1.0);
const FVector FVector::ForwardVector(1.0, 0.0, 0.0);
const FVector FVector::BackwardVector(-1.0, 0.0, 0.0);
const FVector FVector::RightVector(0.0, 1.0, 0.0);
const FVector FVector::LeftVector(0.0, -1.0, 0.0);
const FQuat FQuat::Identity(0.0, 0.0, 0.0, 1.0);
const FTransform FTransform::Identity;
const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntVector FIntVector::ZeroValue(0, 0, 0);

namespace
{
	// Rotators store degrees while every trig call here takes radians, so these two factors
	// convert between them.
	constexpr double DegToRad = std::numbers::pi / 180.0;
	constexpr double RadToDeg = 180.0 / std::numbers::pi;
}

// ---------------------------------------------------------------------------------------------
// Rotators

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

// std::fmod keeps the sign of its first argument, so a negative remainder is shifted up by 360 to
// land in [0, 360): 725 gives 5 and -30 gives 330.
double FRotator::ClampAxis(double Angle)
{
	Angle = std::fmod(Angle, 360.0);
	return Angle < 0.0 ? Angle + 360.0 : Angle;
}

// Maps into (-180, 180] by clamping first and then folding the upper half down: 270 becomes -90,
// while 180 stays 180.
double FRotator::NormalizeAxis(double Angle)
{
	Angle = ClampAxis(Angle);
	return Angle > 180.0 ? Angle - 360.0 : Angle;
}

FRotator FRotator::GetNormalized() const
{
	return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

// Compares through the normalized difference so that angles a full turn apart still match: 359
// against 1 differs by 358, which normalizes to -2 and passes a tolerance of 2.
bool FRotator::Equals(const FRotator& Other, double Tolerance) const
{
	const FRotator Difference = (*this - Other).GetNormalized();
	return std::abs(Difference.Pitch) <= Tolerance && std::abs(Difference.Yaw) <= Tolerance && std::abs(Difference.Roll) <= Tolerance;
}

// A quaternion encodes a turn by angle a through cos(a/2) and sin(a/2), so each axis contributes
// the sine and cosine of half its angle.
FQuat FRotator::Quaternion() const
{
	const double HalfPitch = Pitch * DegToRad * 0.5;
	const double HalfYaw = Yaw * DegToRad * 0.5;
	const double HalfRoll = Roll * DegToRad * 0.5;
	const double SP = std::sin(HalfPitch), CP = std::cos(HalfPitch);
	const double SY = std::sin(HalfYaw), CY = std::cos(HalfYaw);
	const double SR = std::sin(HalfRoll), CR = std::cos(HalfRoll);
	return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
}

// Roll is ignored because turning about the facing direction doesn't move it; Pitch 0 and Yaw 90
// give CP 1, CY 0 and SY 1, so (0, 1, 0).
FVector FRotator::Vector() const
{
	const double CP = std::cos(Pitch * DegToRad), SP = std::sin(Pitch * DegToRad);
	const double CY = std::cos(Yaw * DegToRad), SY = std::sin(Yaw * DegToRad);
	return FVector(CP * CY, CP * SY, SP);
}

// Both directions go through Quaternion, so each call recomputes six sines and cosines.
FVector FRotator::RotateVector(const FVector& V) const { return Quaternion().RotateVector(V); }
FVector FRotator::UnrotateVector(const FVector& V) const { return Quaternion().UnrotateVector(V); }

// ---------------------------------------------------------------------------------------------
// Quaternions

FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	// Axis is used as given, so the result has unit length only when Axis does.
	const double S = std::sin(AngleRad * 0.5);
	X = Axis.X * S;
	Y = Axis.Y * S;
	Z = Axis.Z * S;
	W = std::cos(AngleRad * 0.5);
}

// With the rotation computed as q v q*, this product applies Q first and this quaternion second,
// so the order of operands matters.
FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(
		W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
		W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
		W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

// A quaternion and its negation describe the same rotation, so a match against either the
// components or their negations counts as equal.
bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
	const bool bSame = std::abs(X - Q.X) <= Tolerance && std::abs(Y - Q.Y) <= Tolerance && std::abs(Z - Q.Z) <= Tolerance && std::abs(W - Q.W) <= Tolerance;
	const bool bNegated = std::abs(X + Q.X) <= Tolerance && std::abs(Y + Q.Y) <= Tolerance && std::abs(Z + Q.Z) <= Tolerance && std::abs(W + Q.W) <= Tolerance;
	return bSame || bNegated;
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// Computes V + W·T + (Q ^ T) with T = 2(Q ^ V), the expansion of q v q* for a unit quaternion,
	// without building the full quaternion product.
	const FVector Q(X, Y, Z);
	const FVector T = (Q ^ V) * 2.0;
	return V + T * W + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
	return Inverse().RotateVector(V);
}

void FQuat::Normalize()
{
	const double Squared = X * X + Y * Y + Z * Z + W * W;
	// A near-zero length can't be scaled to unit length without dividing by almost nothing, so it
	// collapses to the identity rotation instead.
	if (Squared < 1.e-8)
	{
		*this = Identity;
		return;
	}
	const double Scale = 1.0 / std::sqrt(Squared);
	X *= Scale;
	Y *= Scale;
	Z *= Scale;
	W *= Scale;
}

FRotator FQuat::Rotator() const
{
	// The normal branch takes asin of twice SingularityTest, so a value beyond ±0.4999995 means
	// pitch within a hair of ±90, where yaw and roll turn about the same axis and can't be told
	// apart.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);
	constexpr double SingularityThreshold = 0.4999995;
	FRotator Result;
	Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
	// Near straight down or up, pitch is pinned to ±90 and roll is derived from the yaw already
	// found and the X/W angle, so the combined turn is kept.
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0;
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
	}
	else
	{
		Result.Pitch = std::asin(2.0 * SingularityTest) * RadToDeg;
		Result.Roll = std::atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)) * RadToDeg;
	}
	return Result;
}

// ---------------------------------------------------------------------------------------------
// Transforms

FTransform FTransform::operator*(const FTransform& Other) const
{
	// Applies this transform first and Other second: scales multiply per axis, and this
	// translation is scaled and rotated by Other before Other's translation is added.
	FTransform Result;
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

// Expresses this transform in Other's space by undoing Other's translation, then its rotation,
// then its scale; with Other at the identity the result equals this transform.
FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector OtherScale = Other.Scale3D;
	// A zero scale on an axis yields 0 on that axis rather than infinity or NaN.
	auto SafeDivide = [](const FVector& A, const FVector& B)
	{
		return FVector(B.X != 0.0 ? A.X / B.X : 0.0, B.Y != 0.0 ? A.Y / B.Y : 0.0, B.Z != 0.0 ? A.Z / B.Z : 0.0);
	};
	FTransform Result;
	const FQuat InverseRotation = Other.Rotation.Inverse();
	Result.Scale3D = SafeDivide(Scale3D, OtherScale);
	Result.Rotation = InverseRotation * Rotation;
	Result.Translation = SafeDivide(InverseRotation.RotateVector(Translation - Other.Translation), OtherScale);
	return Result;
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	// Prints translation, then rotation as Pitch, Yaw and Roll in degrees, then scale, with '|'
	// between the three groups.
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}

// ---------------------------------------------------------------------------------------------
// Boxes and bounds

FBox& FBox::operator+=(const FVector& Point)
{
	// An invalid box holds no points yet, so the first point becomes both corners instead of being
	// merged with stale Min and Max.
	if (IsValid)
	{
		Min = Min.ComponentMin(Point);
		Max = Max.ComponentMax(Point);
	}
	else
	{
		Min = Max = Point;
		IsValid = 1;
	}
	return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
	// Invalid boxes act as empty: adding one changes nothing, and adding to one copies the other.
	if (!Other.IsValid) { return *this; }
	if (!IsValid) { return *this = Other; }
	Min = Min.ComponentMin(Other.Min);
	Max = Max.ComponentMax(Other.Max);
	return *this;
}

bool FBox::Intersect(const FBox& Other) const
{
	// Faces that only touch count as intersecting because the comparisons are inclusive; an
	// invalid box never intersects.
	return IsValid && Other.IsValid && Min.X <= Other.Max.X && Max.X >= Other.Min.X && Min.Y <= Other.Max.Y && Max.Y >= Other.Min.Y
		&& Min.Z <= Other.Max.Z && Max.Z >= Other.Min.Z;
}

FBox FBox::TransformBy(const FTransform& Transform) const
{
	if (!IsValid) { return FBox(); }
	FBox Result;
	// Bits 0, 1 and 2 of Corner choose Max or Min on X, Y and Z, so the eight values visit every
	// corner once and the result is the axis-aligned box around the transformed corners.
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Result += Transform.TransformPosition(Point);
	}
	return Result;
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box)
{
	// The radius is the length of the half-extent vector, so the sphere passes through the box
	// corners.
	Box.GetCenterAndExtents(Origin, BoxExtent);
	SphereRadius = BoxExtent.Size();
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& Transform) const
{
	// One radius comes from the box around the transformed corners and the other is the old radius
	// scaled by the largest absolute axis scale; the smaller of the two is kept.
	FBoxSphereBounds Result(GetBox().TransformBy(Transform));
	const double MaxScale = Transform.Scale3D.GetAbs().GetMax();
	Result.SphereRadius = std::fmin(Result.SphereRadius, SphereRadius * MaxScale);
	return Result;
}

FBoxSphereBounds FBoxSphereBounds::operator+(const FBoxSphereBounds& Other) const
{
	// Merges through the enclosing box, so the sphere radius is rebuilt from the merged box rather
	// than from either input sphere.
	return FBoxSphereBounds(GetBox() + Other.GetBox());
}
