/*
 * Defines the shared vector, rotator and color constants and the conversions between 8-bit colors
 * and floating-point linear colors. Byte colors are decoded as sRGB when turned into linear
 * colors. Linear colors can be turned back into bytes with or without that encoding, while alpha
 * is always a plain linear scale. HSV-to-RGB conversion and hex-string parsing complete the color
 * helpers.
 */
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Rotator.h"
#include "Math/Color.h"
#include <algorithm>

const FVector FVector::ZeroVector(0.0, 0.0, 0.0);
const FVector FVector::OneVector(1.0, 1.0, 1.0);
const FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);
const FVector2D FVector2D::ZeroVector(0.0, 0.0);
const FVector2D FVector2D::UnitVector(1.0, 1.0);

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);

namespace
{
	float SRGBToLinear(uint8 Value)
	{
		// Standard sRGB decode: a linear segment at or below 0.04045 and a 2.4 power curve above
		// it.
		float Channel = Value / 255.f;
		return Channel <= 0.04045f ? Channel / 12.92f : std::pow((Channel + 0.055f) / 1.055f, 2.4f);
	}
	uint8 LinearToSRGB(float Value)
	{
		// Out-of-range input is clamped before encoding, so 1.5 encodes as 255 and any negative
		// value as 0.
		float Channel = std::clamp(Value, 0.f, 1.f);
		Channel = Channel <= 0.0031308f ? Channel * 12.92f : 1.055f * std::pow(Channel, 1.0f / 2.4f) - 0.055f;
		return (uint8)std::lround(Channel * 255.f);
	}
	// lround rounds halves away from zero: 0.5 scales to 127.5 and becomes 128.
	uint8 LinearToByte(float Value) { return (uint8)std::lround(std::clamp(Value, 0.f, 1.f) * 255.f); }
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.f) {}

bool FLinearColor::Equals(const FLinearColor& Other, float Tolerance) const
{
	return std::abs(R - Other.R) <= Tolerance && std::abs(G - Other.G) <= Tolerance && std::abs(B - Other.B) <= Tolerance && std::abs(A - Other.A) <= Tolerance;
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	// Only the color channels take the sRGB curve; alpha is stored linearly in both branches.
	if (bSRGB) { return FColor(LinearToSRGB(R), LinearToSRGB(G), LinearToSRGB(B), LinearToByte(A)); }
	return FColor(LinearToByte(R), LinearToByte(G), LinearToByte(B), LinearToByte(A));
}

FColor FLinearColor::ToFColorSRGB() const { return ToFColor(true); }
FLinearColor FLinearColor::FromSRGBColor(const FColor& Color) { return FLinearColor(Color); }

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	// R, G and B are read as hue in degrees, saturation and value. The double fmod wraps negative
	// hues, so -30 becomes 330, which is 5.5 sixths of the circle.
	const float Hue = std::fmod(std::fmod(R, 360.0f) + 360.0f, 360.0f) / 60.0f;
	const float Chroma = B * G;
	const float Second = Chroma * (1.0f - std::abs(std::fmod(Hue, 2.0f) - 1.0f));
	const float Lowest = B - Chroma;
	const int32 Sector = (int32)Hue % 6;
	// Each row places the strongest and the second channel for one sixth of the hue circle, and
	// Lowest lifts all three. Hue 0, saturation 1 and value 1 give Chroma 1, Second 0, Lowest 0
	// and sector 0, so the result is (1, 0, 0).
	const float Channels[6][3] = {
		{ Chroma, Second, 0.0f }, { Second, Chroma, 0.0f }, { 0.0f, Chroma, Second },
		{ 0.0f, Second, Chroma }, { Second, 0.0f, Chroma }, { Chroma, 0.0f, Second },
	};
	return FLinearColor(Channels[Sector][0] + Lowest, Channels[Sector][1] + Lowest, Channels[Sector][2] + Lowest, A);
}

FColor FColor::FromHex(const FString& HexString)
{
	FString Hex = HexString.StartsWith(TEXT("#")) ? HexString.Mid(1) : HexString;
	// Each byte is two hex characters; a character strtoul can't read ends that number early.
	auto Byte = [&Hex](int32 At) { return (uint8)strtoul(*Hex.Mid(At, 2), nullptr, 16); };
	if (Hex.Len() == 6) { return FColor(Byte(0), Byte(2), Byte(4), 255); }
	if (Hex.Len() == 8) { return FColor(Byte(0), Byte(2), Byte(4), Byte(6)); }
	// Any length other than 6 or 8 after the optional '#' yields transparent black; "#FF8000"
	// gives (255, 128, 0, 255).
	return FColor(0, 0, 0, 0);
}
