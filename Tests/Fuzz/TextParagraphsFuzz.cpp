// Lays out arbitrary bytes as a text, the way a window measures and draws it. Given as a text
// (a long one measured once, its paragraphs indexed) and as a string (walked from its top), the
// text must give the same size, the same paragraphs in every view and the same parts of each
// paragraph in view, to the bit. Pango itself is the oracle of where the measure breaks and cuts
// lines: within pango's range the text has the size pango gives the very same text laid out whole
// (unspaced and unwrapped), and so has each paragraph in view, laid out in the direction the whole
// text gives it; past it, a paragraph of one line is as wide as its pieces laid out alone, placed
// one after the other, which cover it once. A text of ordinary length, unspaced and at scale 1, is
// drawn as pango draws the whole text (paragraphs of either direction aligned as pango aligns them).
// The first byte picks the layout (line height, wrapping, justification) and the scale of a long
// text; the other bytes are the text. One input in LongTextShare, picked by the sum of its bytes,
// is a long text: its text repeated past the length from which a text is indexed, at a large
// scale taken past pango's range if the first byte asks. Long texts cost about a hundred times an
// ordinary one: the other inputs are laid out as they are, at scale 1, so that inputs grow.
#include "Fonts/FontMeasure.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateDrawingModule.h"
#include "Styling/CoreStyle.h"
#include <glib.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace
{
	// Longer than any text the measure walks without an index.
	constexpr int32 IndexedBytes = 16385;
	// One input in this many is a long text.
	constexpr uint32 LongTextShare = 16;
	// The picture a text of ordinary length is drawn into, at its top left and at its bottom right.
	const FIntPoint View(300, 40);
	// How far pango places glyphs (pixels), and how far below it the measure must give pango's own
	// size: a paragraph cut wherever it must be measures a little otherwise than laid out whole.
	constexpr double PangoRangePixels = 2097152.0;
	constexpr double SurelyWithinPixels = PangoRangePixels * 15.0 / 16.0;
	// Pango lays a line out in time that grows with the square of its tabs: texts with more are
	// not laid out whole here.
	constexpr size_t MostTabsLaidOutWhole = 2048;

	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "TextParagraphsFuzz: %s\n", What);
			std::abort();
		}
	}

	struct FSettings
	{
		FSlateTextElementLayout Layout;
		// A power of two, so that sizes convert between pixels and slate units exactly.
		float Scale = 1.0f;
	};

	FSettings SettingsOf(uint8 Choice)
	{
		FSettings Settings;
		Settings.Layout.LineHeightPercentage = (Choice & 1) ? 1.5f : ((Choice & 2) ? 0.5f : 1.0f);
		Settings.Layout.WrapWidth = (Choice & 4) ? 300.0f : 0.0f;
		Settings.Layout.Justification = (Choice & 16) ? ETextJustify::Right : ETextJustify::Left;
		Settings.Scale = (Choice & 8) ? 128.0f : 1.0f;
		return Settings;
	}

	// Whether a paragraph after the text's first starts with a mark. Pango shapes each paragraph
	// of a text with the break before it as context, and so draws such a mark without the dotted
	// circle that stands for its missing base where it starts a text: the measure, which lays each
	// paragraph out alone, measures and draws the circle.
	bool HasParagraphStartingWithMark(std::string_view Text)
	{
		for (size_t At = 0; At < Text.size(); ++At)
		{
			const bool bBreak = Text[At] == '\n' || Text[At] == '\r' || Text.compare(At, 3, "\xE2\x80\xA9") == 0;
			const size_t Next = At + (Text[At] == '\r' || Text[At] == '\n' ? 1 : 3);
			if (bBreak && Next < Text.size() && !(Text[At] == '\r' && Text[Next] == '\n'))
			{
				const gunichar Character = g_utf8_get_char_validated(Text.data() + Next, (gssize)(Text.size() - Next));
				if (Character != (gunichar)-1 && Character != (gunichar)-2 && g_unichar_ismark(Character))
				{
					return true;
				}
			}
		}
		return false;
	}

	bool IsSurelyWithinRange(const FVector2D& Size, float Scale) { return Size.X * Scale < SurelyWithinPixels && Size.Y * Scale < SurelyWithinPixels; }

	FVector2D PangoSize(ISlateTextBlockLayout& Pango, std::string_view Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout, float Scale)
	{
		return Pango.GetPixelSize(FString(Text), Font, Layout, Scale) / Scale;
	}

	// The rasterizer's picture of Text laid out as Layout asks, its top left at At, in a box as large as the text.
	TArray<FColor> DrawText(const FSlateFontMeasure& Measure, const FText& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout, const FVector2D& At,
		const FVector2D& Size)
	{
		FSlateWindowElementList Elements(nullptr, FSlateRect(0.0f, 0.0f, (float)View.X, (float)View.Y));
		FSlateDrawElement::MakeTextLayout(Elements, 0, FPaintGeometry(At, Size, 1.0f), Text, Font, Layout, ESlateDrawEffect::None, FLinearColor::White);
		TArray<FColor> Pixels;
		ISlateDrawingModule::Get().MakeRasterizer(Measure)->Draw(Elements, FVector2D::ZeroVector, View, Pixels);
		return Pixels;
	}

	// The text is drawn as pango draws it whole, at its top left and at its bottom right.
	void CheckPicture(ISlateTextBlockLayout& Pango, const FSlateFontMeasure& Measure, const FString& String, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout,
		const FVector2D& Size)
	{
		for (const FVector2D& At : { FVector2D::ZeroVector, FVector2D(View.X - Size.X, View.Y - Size.Y) })
		{
			TArray<FColor> Whole;
			Pango.Draw(String, Font, Layout, 1.0f, At, View, Whole);
			Check(DrawText(Measure, FText::FromString(String), Font, Layout, At, Size) == Whole, "the text is drawn otherwise than pango draws it whole");
		}
	}

	// A paragraph of one line past pango's range is as wide as its pieces, each laid out alone,
	// placed one after the other, and they cover it once.
	void CheckPieces(ISlateTextBlockLayout& Pango, std::string_view Paragraph, const FVector2D& Size, TArray<FSlateFontMeasure::FParagraphPart> Parts, const FSlateFontInfo& Font,
		const FSlateTextElementLayout& Layout, float Scale)
	{
		double Width = 0.0;
		for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
		{
			Check(Part.Left == Width, "a piece of a line past pango's range stands elsewhere than after the pieces left of it");
			Width += PangoSize(Pango, Paragraph.substr((size_t)Part.Start, (size_t)Part.Length), Font, Layout, Scale).X;
		}
		Check(Width == Size.X, "a line past pango's range is not as wide as its pieces");
		std::sort(Parts.begin(), Parts.end(), [](const auto& A, const auto& B) { return A.Start < B.Start; });
		int32 Covered = 0;
		for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
		{
			Check(Part.Start == Covered, "the pieces of a line past pango's range leave out or repeat some of it");
			Covered = Part.Start + Part.Length;
		}
		Check(Covered == (int32)Paragraph.size(), "the pieces of a line past pango's range leave out its end");
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size < 2)
	{
		return 0;
	}
	const bool bLong = std::accumulate(Data, Data + Size, 0u) % LongTextShare == 0;
	FSettings Settings = SettingsOf(Data[0]);
	Settings.Scale = bLong ? Settings.Scale : 1.0f;
	const FSlateTextElementLayout& Layout = Settings.Layout;
	const float Scale = Settings.Scale;
	const std::string_view Unit((const char*)Data + 1, Size - 1);
	std::string Bytes(Unit);
	while (bLong && (int32)Bytes.size() < IndexedBytes) { Bytes += Unit; }
	const FString String(Bytes);
	const FText Text = FText::FromString(String);
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const TSharedRef<FSlateFontMeasure> ByString = FSlateFontMeasure::Create();
	const TSharedRef<FSlateFontMeasure> ByText = FSlateFontMeasure::Create();
	const TUniquePtr<ISlateTextBlockLayout> Pango = ISlateDrawingModule::Get().MakeTextBlockLayout();
	const bool bFewTabs = (size_t)std::count(Bytes.begin(), Bytes.end(), '\t') <= MostTabsLaidOutWhole;

	const FVector2D TextSize = ByString->Measure(String, Font, Layout, Scale);
	Check(ByText->Measure(Text, Font, Layout, Scale) == TextSize, "the text's size differs from its string's");
	// The whole text is compared unspaced and unwrapped: paragraphs are spaced by the gap of the
	// font's own lines (pango spaces a taller line further), a wrapped right-to-left paragraph
	// stands at the wrap width's right, which its size does not tell, and pango may break the
	// last line of a paragraph that a break ends otherwise than that of a text. Nor is a text
	// compared where a paragraph starts with a mark, which pango shapes otherwise.
	if (bFewTabs && Layout.LineHeightPercentage == 1.0f && Layout.WrapWidth <= 0.0f && IsSurelyWithinRange(TextSize, Scale) && !HasParagraphStartingWithMark(Bytes))
	{
		Check(TextSize == PangoSize(*Pango, Bytes, Font, Layout, Scale), "the text's size differs from pango's layout of the whole text");
		if (!bLong)
		{
			CheckPicture(*Pango, *ByString, String, Font, Layout, TextSize);
		}
	}
	for (const double Top : { -5.0, 0.0, TextSize.Y / 2.0, TextSize.Y - 3.0 })
	{
		const TArray<FSlateFontMeasure::FParagraph> Expected = ByString->MeasureParagraphsInView(String, Font, Layout, Scale, Top, Top + 40.0);
		Check(ByText->MeasureParagraphsInView(Text, Font, Layout, Scale, Top, Top + 40.0) == Expected, "the paragraphs in view differ");
		for (const FSlateFontMeasure::FParagraph& Paragraph : Expected)
		{
			const std::string_view Line = std::string_view(Bytes).substr((size_t)Paragraph.Start, (size_t)Paragraph.Length);
			if (bFewTabs && IsSurelyWithinRange(Paragraph.Size, Scale))
			{
				Check(Paragraph.Size == PangoSize(*Pango, Line, Font, FSlateFontMeasure::ParagraphLayout(Layout, Paragraph), Scale),
					"a paragraph's size differs from pango's layout of it whole");
			}
			else if (Layout.WrapWidth <= 0.0f && Paragraph.Size.X * Scale > PangoRangePixels && Line.find("\xE2\x80\xA8") == std::string_view::npos)
			{
				CheckPieces(*Pango, Line, Paragraph.Size, ByString->MeasurePartsInView(String, Paragraph, Font, Layout, Scale,
					std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()), Font, FSlateFontMeasure::ParagraphLayout(Layout, Paragraph), Scale);
			}
			for (const double Left : { 0.0, Paragraph.Size.X / 2.0 })
			{
				const double ViewTop = Top - Paragraph.Top;
				Check(ByText->MeasurePartsInView(Text, Paragraph, Font, Layout, Scale, Left, Left + 300.0, ViewTop, ViewTop + 40.0)
					== ByString->MeasurePartsInView(String, Paragraph, Font, Layout, Scale, Left, Left + 300.0, ViewTop, ViewTop + 40.0), "the parts of a paragraph in view differ");
			}
		}
	}
	return 0;
}
