#pragma once
#include "Containers/UnrealString.h"
#include "Math/Vector.h"
#include <cmath>

struct FQuat;

// An orientation as three angles in degrees, doubles as in the engine's large-world types.
// Yaw turns X toward Y about Z, pitch turns X up toward Z, roll turns Y down toward -Z about X.
struct CORE_API FRotator
{
	double Pitch = 0.0;
	double Yaw = 0.0;
	double Roll = 0.0;

	FRotator() = default;
	FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(double InValue) : Pitch(InValue), Yaw(InValue), Roll(InValue) {}
	explicit FRotator(const FQuat& Quat);

	FRotator operator+(const FRotator& Other) const { return FRotator(Pitch + Other.Pitch, Yaw + Other.Yaw, Roll + Other.Roll); }
	FRotator operator-(const FRotator& Other) const { return FRotator(Pitch - Other.Pitch, Yaw - Other.Yaw, Roll - Other.Roll); }
	FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	bool operator==(const FRotator& Other) const { return Pitch == Other.Pitch && Yaw == Other.Yaw && Roll == Other.Roll; }
	bool operator!=(const FRotator& Other) const { return !(*this == Other); }
	bool IsZero() const { return Pitch == 0.0 && Yaw == 0.0 && Roll == 0.0; }
	bool ContainsNaN() const { return !std::isfinite(Pitch) || !std::isfinite(Yaw) || !std::isfinite(Roll); }
	// Compares the angles modulo full turns.
	bool Equals(const FRotator& Other, double Tolerance = 1.e-4) const;
	FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }

	FQuat Quaternion() const;
	// The direction the rotation turns the forward axis (X) to.
	FVector Vector() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	// Angles in (-180, 180].
	FRotator GetNormalized() const;
	static double NormalizeAxis(double Angle);
	static double ClampAxis(double Angle);

	static const FRotator ZeroRotator;
};
typedef FRotator FRotator3d;
