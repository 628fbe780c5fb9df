#pragma once
#include "Containers/UnrealString.h"
#include <cmath>

struct CORE_API FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;

	FVector() = default;
	FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	explicit FVector(double InValue) : X(InValue), Y(InValue), Z(InValue) {}

	FVector operator+(const FVector& Other) const { return FVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	FVector operator-(const FVector& Other) const { return FVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	FVector operator*(double Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(double Scale) const { return FVector(X / Scale, Y / Scale, Z / Scale); }
	// Component by component.
	FVector operator*(const FVector& Other) const { return FVector(X * Other.X, Y * Other.Y, Z * Other.Z); }
	FVector operator/(const FVector& Other) const { return FVector(X / Other.X, Y / Other.Y, Z / Other.Z); }
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	FVector& operator+=(const FVector& Other) { X += Other.X; Y += Other.Y; Z += Other.Z; return *this; }
	FVector& operator-=(const FVector& Other) { X -= Other.X; Y -= Other.Y; Z -= Other.Z; return *this; }
	FVector& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	bool operator==(const FVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	bool operator!=(const FVector& Other) const { return !(*this == Other); }
	double& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	double operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	// Dot and cross product, as the engine writes them.
	double operator|(const FVector& Other) const { return X * Other.X + Y * Other.Y + Z * Other.Z; }
	FVector operator^(const FVector& Other) const { return FVector(Y * Other.Z - Z * Other.Y, Z * Other.X - X * Other.Z, X * Other.Y - Y * Other.X); }
	static double DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static double Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }
	static double DistSquared(const FVector& A, const FVector& B) { return (A - B).SizeSquared(); }

	double Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
	double SizeSquared() const { return X * X + Y * Y + Z * Z; }
	double GetMax() const { return std::fmax(std::fmax(X, Y), Z); }
	double GetMin() const { return std::fmin(std::fmin(X, Y), Z); }
	FVector GetAbs() const { return FVector(std::abs(X), std::abs(Y), std::abs(Z)); }
	FVector ComponentMin(const FVector& Other) const { return FVector(std::fmin(X, Other.X), std::fmin(Y, Other.Y), std::fmin(Z, Other.Z)); }
	FVector ComponentMax(const FVector& Other) const { return FVector(std::fmax(X, Other.X), std::fmax(Y, Other.Y), std::fmax(Z, Other.Z)); }
	// The unit vector in this direction; the zero vector when the length is too small to tell.
	FVector GetSafeNormal(double Tolerance = 1.e-8) const
	{
		const double Squared = SizeSquared();
		return Squared > Tolerance ? *this / std::sqrt(Squared) : FVector();
	}
	bool Normalize(double Tolerance = 1.e-8)
	{
		const double Squared = SizeSquared();
		if (Squared <= Tolerance) { return false; }
		*this = *this / std::sqrt(Squared);
		return true;
	}
	bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
	bool IsNearlyZero(double Tolerance = 1.e-4) const { return std::abs(X) <= Tolerance && std::abs(Y) <= Tolerance && std::abs(Z) <= Tolerance; }
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }
	bool Equals(const FVector& Other, double Tolerance = 1.e-4) const
	{
		return std::abs(X - Other.X) <= Tolerance && std::abs(Y - Other.Y) <= Tolerance && std::abs(Z - Other.Z) <= Tolerance;
	}
	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z); }

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;
};
typedef FVector FVector3d;

inline FVector operator*(double Scale, const FVector& Vector) { return Vector * Scale; }

// A vector in single precision, as mesh vertices are stored.
struct FVector3f
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	FVector3f() = default;
	FVector3f(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	explicit FVector3f(const FVector& Vector) : X((float)Vector.X), Y((float)Vector.Y), Z((float)Vector.Z) {}
	operator FVector() const { return FVector(X, Y, Z); }
	bool operator==(const FVector3f& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	bool operator!=(const FVector3f& Other) const { return !(*this == Other); }
};
