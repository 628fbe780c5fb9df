#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Templates/UniquePtr.h"
#include <string_view>

class ISlateTextBlockLayout;

// Measures texts as the renderer draws them (pango, with the fonts the system offers for the
// font's typeface), in slate units. A text is laid out paragraph by paragraph (the parts between
// line breaks, as pango breaks them), stacked one under the other as pango stacks lines, so that
// a text of any length costs its length and the renderer lays out only the paragraphs it shows.
// Measures are kept by paragraph and font: a layout pass measures the same labels again and again.
// A long unwrapped paragraph is measured in pieces where they are the same pixels as the whole
// line (left-to-right text without tabs, cut after a space before a letter, on one baseline),
// whose widths add up to its width and are kept per text, so that drawing lays out only the
// pieces in view; any other long line is laid out whole.
// A long text handed over as an FText is known by the string its copies share: it is measured
// once, with an index of where its paragraphs lie, kept for as long as the text lives, and a
// later frame that draws it unchanged costs what is in view, neither a pass over its characters
// nor a digest of them, however many long texts a window holds.
class SLATECORE_API FSlateFontMeasure
{
public:
	// A paragraph of a text: where it lies in the text (bytes), its size and how far below the
	// text's top it starts.
	struct FParagraph
	{
		int32 Start = 0;
		int32 Length = 0;
		FVector2D Size;
		double Top = 0.0;

		// Placed the same to the bit.
		bool operator==(const FParagraph& Other) const { return Start == Other.Start && Length == Other.Length && Size == Other.Size && Top == Other.Top; }
	};

	// The part of a paragraph to draw: its text and how far right of the paragraph's left it starts.
	struct FParagraphPart
	{
		FString Text;
		double Left = 0.0;
	};

	static TSharedRef<FSlateFontMeasure> Create();
	~FSlateFontMeasure();
	FSlateFontMeasure(const FSlateFontMeasure&) = delete;
	FSlateFontMeasure& operator=(const FSlateFontMeasure&) = delete;

	// The size of the text on one line per line break; an empty text is one line high.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// The size of the text laid out as a text element lays it out (wrapped, line height).
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale = 1.0f) const;
	FVector2D Measure(const FText& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale = 1.0f) const;
	// The height of one line of the font.
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// The paragraphs of the text that reach between VisibleTop and VisibleBottom (below the
	// text's top), placed as Measure places them; the paragraphs after them are not laid out.
	TArray<FParagraph> MeasureParagraphsInView(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale,
		double VisibleTop, double VisibleBottom) const;
	TArray<FParagraph> MeasureParagraphsInView(const FText& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale,
		double VisibleTop, double VisibleBottom) const;
	// The part of a paragraph of Text (as MeasureParagraphsInView gives it) that reaches between
	// VisibleLeft and VisibleRight (right of the paragraph's left): the whole paragraph unless it is
	// a long unwrapped one, then the run of its pieces in view.
	FParagraphPart MeasurePartInView(const FString& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
		float FontScale, double VisibleLeft, double VisibleRight) const;
	FParagraphPart MeasurePartInView(const FText& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
		float FontScale, double VisibleLeft, double VisibleRight) const;

private:
	FSlateFontMeasure();

	struct FLongLine;
	struct FTextIndex;

	// Calls Visit(paragraph, size, top) for each paragraph (a view into Text) in order while it answers true.
	template <typename FVisit>
	void WalkParagraphs(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, FVisit Visit) const;
	// The size of a paragraph: one pango block, or the pieces of a long unwrapped line.
	FVector2D MeasureParagraph(std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The size of a text laid out by pango as one block, kept by its text when bKeep.
	FVector2D MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, bool bKeep = true) const;
	// The pieces of a long unwrapped line, measured once per text and kept.
	TSharedPtr<FLongLine> MeasureLongLine(std::string_view Line, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The pieces of a long unwrapped line, measured.
	TSharedPtr<FLongLine> MeasurePieces(std::string_view Line, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// How much further apart two lines stand than two paragraphs measured alone.
	double MeasureParagraphGap(const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The index of a long text with these settings, made at its first measure; null for a short text.
	TSharedPtr<FTextIndex> FindOrIndexText(const FText& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	TSharedPtr<FTextIndex> IndexText(std::string_view Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;

	// The text layout, made when the first text is measured.
	ISlateTextBlockLayout& Layout() const;
	mutable TUniquePtr<ISlateTextBlockLayout> TextLayout;
	// Sizes of paragraphs by settings and text, of whole texts by settings and digest, and the
	// pieces of long lines by settings and digest.
	struct FMeasureCaches;
	TUniquePtr<FMeasureCaches> Caches;
};
