#include "Styling/StyleDefaults.h"
#include "Styling/CoreStyle.h"
#include "Brushes/SlateNoResource.h"

const FLinearColor& FStyleDefaults::GetColor()
{
	static const FLinearColor DefaultColor(1.0f, 1.0f, 1.0f, 1.0f);
	return DefaultColor;
}

const FMargin& FStyleDefaults::GetMargin()
{
	static const FMargin DefaultMargin(0.0f);
	return DefaultMargin;
}

const FSlateBrush* FStyleDefaults::GetNoBrush()
{
	static const FSlateNoResource NoBrush;
	return &NoBrush;
}

FSlateFontInfo FStyleDefaults::GetFontInfo(int32 Size)
{
	return FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), Size);
}
