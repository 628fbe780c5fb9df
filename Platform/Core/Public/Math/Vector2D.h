#pragma once
#include "Containers/UnrealString.h"
#include <cmath>

struct CORE_API FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	FVector2D() = default;
	FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	explicit FVector2D(double InValue) : X(InValue), Y(InValue) {}

	FVector2D operator+(const FVector2D& Other) const { return FVector2D(X + Other.X, Y + Other.Y); }
	FVector2D operator-(const FVector2D& Other) const { return FVector2D(X - Other.X, Y - Other.Y); }
	FVector2D operator*(double Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FVector2D operator/(double Scale) const { return FVector2D(X / Scale, Y / Scale); }
	bool operator==(const FVector2D& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FVector2D& Other) const { return !(*this == Other); }
	bool IsZero() const { return X == 0.0 && Y == 0.0; }
	bool Equals(const FVector2D& Other, double Tolerance = 1.e-4) const { return std::abs(X - Other.X) <= Tolerance && std::abs(Y - Other.Y) <= Tolerance; }
	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
};
typedef FVector2D FVector2f;
