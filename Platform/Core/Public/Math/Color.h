/*
 * Colours in two forms. FLinearColor holds float channels and does the arithmetic and comparisons.
 * FColor holds 8-bit channels with hex text conversion. Each can be turned into the other, and
 * ReinterpretAsLinear is the plain division by 255 with no gamma step.
 */
#pragma once
#include "Containers/UnrealString.h"

struct FColor;

struct CORE_API FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	// Alpha defaults to 0 here but to 1 in the four-channel constructor, so a default-constructed
	// colour is transparent black.
	float A = 0.0f;

	FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	FLinearColor(const FColor& Color);

	// Exact float compare; use Equals for results of arithmetic.
	bool operator==(const FLinearColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
	bool operator!=(const FLinearColor& Other) const { return !(*this == Other); }
	// Scales alpha too: (1,0,0,1) * 0.5 gives (0.5,0,0,0.5), a half-transparent colour rather than
	// a dimmer opaque one.
	FLinearColor operator*(float Scale) const { return FLinearColor(R * Scale, G * Scale, B * Scale, A * Scale); }
	FLinearColor operator*(const FLinearColor& Other) const { return FLinearColor(R * Other.R, G * Other.G, B * Other.B, A * Other.A); }
	FLinearColor& operator*=(const FLinearColor& Other) { return *this = *this * Other; }
	bool Equals(const FLinearColor& Other, float Tolerance = 1.e-4f) const;
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const;
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	static FLinearColor FromSRGBColor(const FColor& Color);
	// This colour read as hue (R, in degrees), saturation (G) and value (B), as linear RGB.
	FLinearColor HSVToLinearRGB() const;
	FString ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A); }

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;
};

// An 8-bit colour stored in the engine's B, G, R, A order.
struct CORE_API FColor
{
	// Declaration order sets the byte layout. The constructor takes R, G, B but initialises fields
	// in this order, so keep its initialiser list matching.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	FColor() = default;
	// Alpha defaults to 255 (opaque), unlike a default-constructed FColor, whose alpha is 0.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	bool operator==(const FColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
	bool operator!=(const FColor& Other) const { return !(*this == Other); }
	// Each channel is divided by 255 with no gamma curve: 255 maps to 1.0 and 128 to about 0.502.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f); }
	// Two uppercase hex digits per channel in R, G, B, A order: (255,128,0,255) gives FF8000FF.
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A); }
	static FColor FromHex(const FString& HexString);

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
};
