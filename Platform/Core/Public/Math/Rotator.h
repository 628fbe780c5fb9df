#pragma once
#include "Containers/UnrealString.h"
#include <cmath>

// An orientation as three angles in degrees, doubles as in the engine's large-world types.
struct CORE_API FRotator
{
	double Pitch = 0.0;
	double Yaw = 0.0;
	double Roll = 0.0;

	FRotator() = default;
	FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(double InValue) : Pitch(InValue), Yaw(InValue), Roll(InValue) {}

	FRotator operator+(const FRotator& Other) const { return FRotator(Pitch + Other.Pitch, Yaw + Other.Yaw, Roll + Other.Roll); }
	FRotator operator-(const FRotator& Other) const { return FRotator(Pitch - Other.Pitch, Yaw - Other.Yaw, Roll - Other.Roll); }
	FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	bool operator==(const FRotator& Other) const { return Pitch == Other.Pitch && Yaw == Other.Yaw && Roll == Other.Roll; }
	bool operator!=(const FRotator& Other) const { return !(*this == Other); }
	bool IsZero() const { return Pitch == 0.0 && Yaw == 0.0 && Roll == 0.0; }
	bool Equals(const FRotator& Other, double Tolerance = 1.e-4) const
	{
		return std::abs(Pitch - Other.Pitch) <= Tolerance && std::abs(Yaw - Other.Yaw) <= Tolerance && std::abs(Roll - Other.Roll) <= Tolerance;
	}
	FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }

	static const FRotator ZeroRotator;
};
typedef FRotator FRotator3d;
