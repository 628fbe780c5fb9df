#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Templates/UniquePtr.h"

class ISlateTextBlockLayout;

// Measures texts as the renderer draws them (pango, with the fonts the system offers for the
// font's typeface), in slate units. A text is laid out paragraph by paragraph (the parts between
// line breaks, as pango breaks them), stacked one under the other as pango stacks lines, so that
// a text of any length costs its length and the renderer lays out only the paragraphs it shows.
// Measures are kept by paragraph and font: a layout pass measures the same labels again and again.
class SLATECORE_API FSlateFontMeasure
{
public:
	// A paragraph of a text: its text, its size and how far below the text's top it starts.
	struct FParagraph
	{
		FString Text;
		FVector2D Size;
		double Top = 0.0;
	};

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
	// The paragraphs of the text that reach between VisibleTop and VisibleBottom (below the
	// text's top), placed as Measure places them; the paragraphs after them are not laid out.
	TArray<FParagraph> MeasureParagraphsInView(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale,
		double VisibleTop, double VisibleBottom) const;

private:
	FSlateFontMeasure();

	// Calls Visit(paragraph text, size, top) for each paragraph in order while it answers true.
	template <typename FVisit>
	void WalkParagraphs(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, FVisit Visit) const;
	// The size of a text laid out by pango as one block.
	FVector2D MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;

	// Made when the first text is measured.
	mutable TUniquePtr<ISlateTextBlockLayout> TextLayout;
	// Sizes of paragraphs by settings and text, and of whole texts by settings and digest.
	struct FMeasureCaches;
	TUniquePtr<FMeasureCaches> Caches;
};
