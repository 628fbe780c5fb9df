#include "Styling/WidgetStyle.h"

const FLinearColor FWidgetStyle::DefaultForeground(0.72f, 0.72f, 0.72f, 1.0f);

FWidgetStyle& FWidgetStyle::SetForegroundColor(const FSlateColor& InForeground)
{
	ForegroundColor = InForeground.GetColor(*this);
	return *this;
}

FLinearColor FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
	switch (ColorUseRule)
	{
	case ESlateColorStylingMode::UseColor_Foreground: return InWidgetStyle.GetForegroundColor();
	case ESlateColorStylingMode::UseColor_Foreground_Subdued: return InWidgetStyle.GetSubduedForegroundColor();
	default: return SpecifiedColor;
	}
}
