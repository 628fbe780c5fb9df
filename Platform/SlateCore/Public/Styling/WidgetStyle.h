#pragma once
#include "CoreMinimal.h"
#include "Styling/SlateColor.h"

// What a widget hands down to its children as they paint: the tint that multiplies every colour
// (its ColorAndOpacity and its parents') and the foreground colour that texts and glyphs use
// unless they are given their own.
class SLATECORE_API FWidgetStyle
{
public:
	// The foreground of a window: the editor's light grey.
	static const FLinearColor DefaultForeground;

	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint *= InTint;
		return *this;
	}
	// A specified colour becomes the foreground; "use the foreground" keeps the inherited one.
	FWidgetStyle& SetForegroundColor(const FSlateColor& InForeground);
	FWidgetStyle& SetOpacity(float InOpacity)
	{
		ColorAndOpacityTint.A *= InOpacity;
		return *this;
	}

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
	// The foreground at a lower opacity, for hints and secondary texts.
	FLinearColor GetSubduedForegroundColor() const { return ForegroundColor.CopyWithNewOpacity(ForegroundColor.A * 0.4f); }

private:
	FLinearColor ColorAndOpacityTint = FLinearColor::White;
	FLinearColor ForegroundColor = DefaultForeground;
};
