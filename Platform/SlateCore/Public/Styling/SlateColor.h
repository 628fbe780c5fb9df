#pragma once
#include "CoreMinimal.h"

class FWidgetStyle;

namespace ESlateColorStylingMode
{
	enum Type : uint8
	{
		// The colour given to this value.
		UseColor_Specified,
		// The foreground colour that the widget inherits from its parents.
		UseColor_Foreground,
		// The inherited foreground colour, dimmed.
		UseColor_Foreground_Subdued,
	};
}

// A colour that is either fixed or taken from the widget's inherited foreground.
struct SLATECORE_API FSlateColor
{
	// The inherited foreground, with magenta kept as the specified colour so that a
	// forgotten colour stands out.
	FSlateColor() : SpecifiedColor(1.0f, 0.0f, 1.0f, 1.0f), ColorUseRule(ESlateColorStylingMode::UseColor_Foreground) {}
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}

	static FSlateColor UseForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground); }
	static FSlateColor UseSubduedForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued); }

	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	// The colour as drawn under the style: the specified one, or the style's foreground.
	FLinearColor GetColor(const FWidgetStyle& InWidgetStyle) const;
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }
	ESlateColorStylingMode::Type GetColorUseRule() const { return ColorUseRule; }

	bool operator==(const FSlateColor& Other) const { return ColorUseRule == Other.ColorUseRule && SpecifiedColor == Other.SpecifiedColor; }
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

	FLinearColor SpecifiedColor;
	ESlateColorStylingMode::Type ColorUseRule;

private:
	explicit FSlateColor(ESlateColorStylingMode::Type InRule) : SpecifiedColor(1.0f, 0.0f, 1.0f, 1.0f), ColorUseRule(InRule) {}
};
