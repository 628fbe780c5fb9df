#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Fonts/SlateFontInfo.h"

// What a style set hands out for a name it does not hold.
class SLATECORE_API FStyleDefaults
{
public:
	static float GetFloat() { return 0.0f; }
	static const FVector2D& GetVector2D() { return FVector2D::ZeroVector; }
	static const FLinearColor& GetColor();
	static const FMargin& GetMargin();
	// A brush that draws nothing.
	static const FSlateBrush* GetNoBrush();
	// The engine's default font, face "Regular", at the given size.
	static FSlateFontInfo GetFontInfo(int32 Size = 10);
};
