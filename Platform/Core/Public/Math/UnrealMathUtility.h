#pragma once
#include "CoreTypes.h"
#include <algorithm>
#include <cmath>

// Half a turn in radians.
#define PI (3.1415926535897932f)

struct CORE_API FMath
{
	template <typename T> static constexpr T Max(const T A, const T B) { return A < B ? B : A; }
	template <typename T> static constexpr T Min(const T A, const T B) { return A < B ? A : B; }
	template <typename T> static constexpr T Clamp(const T X, const T Low, const T High) { return X < Low ? Low : (X < High ? X : High); }
	template <typename T> static constexpr T Abs(const T A) { return A < T(0) ? -A : A; }
	template <typename T> static constexpr T Square(const T A) { return A * A; }
	static int32 RoundToInt(double Value) { return (int32)std::floor(Value + 0.5); }
	static int32 FloorToInt(double Value) { return (int32)std::floor(Value); }
	static int32 CeilToInt(double Value) { return (int32)std::ceil(Value); }
	static int32 TruncToInt(double Value) { return (int32)Value; }
	static bool IsNearlyEqual(double A, double B, double Tolerance = 1.e-8) { return std::abs(A - B) <= Tolerance; }
	// Whether a sphere and an axis-aligned box share a point: the box's nearest point lies within the radius.
	template <typename VectorType, typename BoxType>
	static bool SphereAABBIntersection(const VectorType& SphereCenter, double RadiusSquared, const BoxType& AABB)
	{
		const double DX = SphereCenter.X - Clamp(SphereCenter.X, AABB.Min.X, AABB.Max.X);
		const double DY = SphereCenter.Y - Clamp(SphereCenter.Y, AABB.Min.Y, AABB.Max.Y);
		const double DZ = SphereCenter.Z - Clamp(SphereCenter.Z, AABB.Min.Z, AABB.Max.Z);
		return DX * DX + DY * DY + DZ * DZ <= RadiusSquared;
	}
	static bool IsNearlyZero(double Value, double Tolerance = 1.e-8) { return std::abs(Value) <= Tolerance; }
	static bool IsFinite(double Value) { return std::isfinite(Value); }
	static bool IsNaN(double Value) { return std::isnan(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	static double Pow(double A, double B) { return std::pow(A, B); }
	template <typename T> static T Lerp(const T& A, const T& B, double Alpha) { return (T)(A + (B - A) * Alpha); }
};
