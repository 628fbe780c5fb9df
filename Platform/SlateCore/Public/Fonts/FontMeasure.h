#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Templates/UniquePtr.h"
#include <limits>
#include <string_view>

class ISlateTextBlockLayout;
class ISlateLaidOutText;

// Measures texts as the renderer draws them (pango, with the fonts the system offers for the
// font's typeface), in slate units. A text is laid out paragraph by paragraph (the parts between
// the line breaks pango ends paragraphs at: LF, CR LF, CR and U+2029), stacked one under the
// other as pango stacks lines, so that a text of any length costs its length and the renderer
// lays out only the paragraphs it shows. Measures are kept by paragraph and font: a layout pass
// measures the same labels again and again.
// A long unwrapped paragraph, or one wider than pango can lay out, is measured in pieces. Where
// the pieces are the same pixels as pango's layout of the whole paragraph (cut after a blank
// before a character that nothing before the blank reaches, tab stops and script runs kept, on
// one baseline), their widths add up to its width and drawing lays out only the pieces in view.
// A long paragraph that cannot be cut so is laid out whole, and the layout is kept once it is
// drawn, so that a later frame draws the part in view without laying it out again. Past pango's
// range (2^31 units of 1/1024 pixel across or down) a paragraph is cut wherever it must be: its
// size is the sum of its pieces, its lines (at U+2028) stacked one under the other.
// A long text handed over as an FText is known by the string its copies share: it is measured
// once, with an index of where its paragraphs lie, kept for as long as the text lives, and a
// later frame that draws it unchanged costs what is in view, neither a pass over its characters
// nor a digest of them, however many long texts a window holds.
class SLATECORE_API FSlateFontMeasure
{
public:
	// A paragraph of a text: where it lies in the text (bytes), its size, how far below the
	// text's top it starts, and whether it reads from right to left as pango's layout of the
	// whole text reads it: as its first character of a strong direction does, or, when it holds
	// none, as the paragraph before it (the text's first such character, for the paragraphs
	// above it). Pango aligns a paragraph that reads from right to left from the other side.
	struct FParagraph
	{
		int32 Start = 0;
		int32 Length = 0;
		FVector2D Size;
		double Top = 0.0;
		bool bRightToLeft = false;

		// Placed the same to the bit, in the same direction.
		bool operator==(const FParagraph& Other) const
		{
			return Start == Other.Start && Length == Other.Length && Size == Other.Size && Top == Other.Top && bRightToLeft == Other.bRightToLeft;
		}
	};

	// A part of a paragraph to draw alone: where it lies in the paragraph (bytes) and how far
	// right of and below the paragraph's top left it is drawn. A part laid out whole from a kept
	// layout comes with that layout, to draw the glyphs in view from without laying it out again.
	struct FParagraphPart
	{
		int32 Start = 0;
		int32 Length = 0;
		double Left = 0.0;
		double Top = 0.0;
		TSharedPtr<const ISlateLaidOutText> Laid;

		// The same part of the same paragraph, placed the same to the bit, drawn from a kept layout or not alike.
		bool operator==(const FParagraphPart& Other) const
		{
			return Start == Other.Start && Length == Other.Length && Left == Other.Left && Top == Other.Top && !Laid == !Other.Laid;
		}
	};

	static TSharedRef<FSlateFontMeasure> Create();
	// The layout a paragraph of a text laid out as InLayout asks is laid out with alone, so that
	// it reads in the direction the whole text gives it.
	static FSlateTextElementLayout ParagraphLayout(const FSlateTextElementLayout& InLayout, const FParagraph& Paragraph);
	// How far right of the left of Width a line LineWidth wide starts, aligned as pango aligns it
	// with the justification: centred; else at the right for Right, and for Left in a line that
	// reads from right to left; else at the left.
	static double JustifiedOffset(ETextJustify::Type Justification, bool bRightToLeft, double Width, double LineWidth);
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
	// The parts of a paragraph of Text (as MeasureParagraphsInView gives it) that reach into the
	// view from VisibleLeft to VisibleRight and from VisibleTop to VisibleBottom (right of and below
	// the paragraph's top left), left to right and line by line: the whole paragraph unless it is
	// measured in pieces, then the runs of its pieces in view, each run drawn alone.
	TArray<FParagraphPart> MeasurePartsInView(const FString& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
		float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop = std::numeric_limits<double>::lowest(),
		double VisibleBottom = std::numeric_limits<double>::max()) const;
	TArray<FParagraphPart> MeasurePartsInView(const FText& Text, const FParagraph& Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
		float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop = std::numeric_limits<double>::lowest(),
		double VisibleBottom = std::numeric_limits<double>::max()) const;

private:
	FSlateFontMeasure();

	struct FLongLine;
	struct FTextIndex;
	struct FPieceMeasurer;

	// Calls Visit(paragraph, size, top, right to left) for each paragraph (a view into Text) in order while it answers true.
	template <typename FVisit>
	void WalkParagraphs(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale, FVisit Visit) const;
	// The longest paragraph (bytes) measured as one block with these settings: any wrapped one;
	// unwrapped, one short enough to be laid out cheaply and surely within pango's range.
	size_t MaxBlockBytes(const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The height of one line of the font, unspaced (slate units).
	double MeasureLineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const;
	// The size of a paragraph: one pango block, or its pieces.
	FVector2D MeasureParagraph(std::string_view Paragraph, size_t BlockBytes, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The size of a text laid out by pango as one block, kept by its text.
	FVector2D MeasureBlock(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The pieces of a paragraph, measured once per text and kept.
	TSharedPtr<FLongLine> MeasureLongLine(std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The pieces of a paragraph, measured.
	TSharedPtr<FLongLine> MeasurePieces(std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The parts of a paragraph measured in pieces that reach into the view, with the layouts of
	// the pieces laid out whole, made and kept when first drawn.
	TArray<FParagraphPart> PartsInView(const TSharedPtr<FLongLine>& Line, std::string_view Paragraph, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout,
		float FontScale, double VisibleLeft, double VisibleRight, double VisibleTop, double VisibleBottom) const;
	// How much further apart two lines stand than two paragraphs measured alone.
	double MeasureParagraphGap(const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	// The index of a long text with these settings, made at its first measure; null for a short text.
	TSharedPtr<FTextIndex> FindOrIndexText(const FText& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;
	TSharedPtr<FTextIndex> IndexText(std::string_view Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const;

	// The text layout, made when the first text is measured.
	ISlateTextBlockLayout& Layout() const;
	mutable TUniquePtr<ISlateTextBlockLayout> TextLayout;
	// Sizes of paragraphs by settings and text, of whole texts by settings and digest, the pieces
	// of long lines by settings and digest, and the layouts kept for drawing.
	struct FMeasureCaches;
	TUniquePtr<FMeasureCaches> Caches;
};
