#pragma once
#include "Math/Vector.h"
#include "Math/Rotator.h"

// A rotation as a unit quaternion.
struct CORE_API FQuat
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	double W = 1.0;

	FQuat() = default;
	FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& Rotator) { *this = Rotator.Quaternion(); }
	// A turn of AngleRad about a unit axis.
	FQuat(const FVector& Axis, double AngleRad);

	// A * B turns by B first, then by A.
	FQuat operator*(const FQuat& Other) const;
	bool operator==(const FQuat& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z && W == Other.W; }
	bool operator!=(const FQuat& Other) const { return !(*this == Other); }
	// The same rotation whatever the sign of the quaternion.
	bool Equals(const FQuat& Other, double Tolerance = 1.e-4) const;

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	void Normalize();
	FQuat GetNormalized() const { FQuat Result = *this; Result.Normalize(); return Result; }
	bool IsNormalized() const { return std::abs(1.0 - (X * X + Y * Y + Z * Z + W * W)) < 1.e-4; }
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(W); }
	FRotator Rotator() const;
	FVector GetForwardVector() const { return RotateVector(FVector::ForwardVector); }
	FVector GetRightVector() const { return RotateVector(FVector::RightVector); }
	FVector GetUpVector() const { return RotateVector(FVector::UpVector); }
	FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W); }

	static const FQuat Identity;
};
typedef FQuat FQuat4d;
