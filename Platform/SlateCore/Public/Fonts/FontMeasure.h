#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"

struct _PangoContext;
struct _PangoLayout;

// Measures texts as the renderer draws them (pango, with the fonts the system offers for the
// font's typeface), in slate units. Measures are kept by text and font: a layout pass measures
// the same labels again and again.
class SLATECORE_API FSlateFontMeasure
{
public:
	static TSharedRef<FSlateFontMeasure> Create();
	~FSlateFontMeasure();
	FSlateFontMeasure(const FSlateFontMeasure&) = delete;
	FSlateFontMeasure& operator=(const FSlateFontMeasure&) = delete;

	// The size of the text on one line per line break; an empty text is one line high.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// The size of the text laid out as a text element lays it out (wrapped, line height).
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale = 1.0f) const;
	// The height of one line of the font.
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;

private:
	FSlateFontMeasure();

	_PangoContext* Context = nullptr;
	_PangoLayout* Layout = nullptr;
	mutable TMap<FString, FVector2D> MeasureCache;
};
