// Lays out arbitrary bytes as a long text, the way a window measures and draws it. Given as a text
// (measured once, its paragraphs indexed) and as a string (walked from its top), the text must give
// the same size, the same paragraphs in every view and the same parts of each paragraph in view, to
// the bit. Pango itself is the oracle of where the measure breaks and cuts lines: within pango's
// range the text has the size pango gives the very same text laid out whole (unspaced and
// unwrapped), and so has each paragraph in view; past it, a paragraph of one line is as wide as its pieces laid out alone,
// placed one after the other, which cover it once. The first byte picks the layout (line height,
// wrapping, justification) and the scale (a large one takes short texts past pango's range); the
// other bytes, repeated past the length from which a text is indexed, are the text.
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include "Styling/CoreStyle.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
	// Longer than any text the measure walks without an index.
	constexpr int32 IndexedBytes = 16385;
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

	bool IsSurelyWithinRange(const FVector2D& Size, float Scale) { return Size.X * Scale < SurelyWithinPixels && Size.Y * Scale < SurelyWithinPixels; }

	FVector2D PangoSize(ISlateTextBlockLayout& Pango, std::string_view Text, const FSlateFontInfo& Font, const FSettings& Settings)
	{
		return Pango.GetPixelSize(FString(Text), Font, Settings.Layout, Settings.Scale) / Settings.Scale;
	}

	// A paragraph of one line past pango's range is as wide as its pieces, each laid out alone,
	// placed one after the other, and they cover it once.
	void CheckPieces(ISlateTextBlockLayout& Pango, std::string_view Paragraph, const FVector2D& Size, TArray<FSlateFontMeasure::FParagraphPart> Parts, const FSlateFontInfo& Font,
		const FSettings& Settings)
	{
		double Width = 0.0;
		for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
		{
			Check(Part.Left == Width, "a piece of a line past pango's range stands elsewhere than after the pieces left of it");
			Width += PangoSize(Pango, Paragraph.substr((size_t)Part.Start, (size_t)Part.Length), Font, Settings).X;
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
	const FSettings Settings = SettingsOf(Data[0]);
	const FSlateTextElementLayout& Layout = Settings.Layout;
	const float Scale = Settings.Scale;
	const std::string_view Unit((const char*)Data + 1, Size - 1);
	std::string Bytes;
	while ((int32)Bytes.size() < IndexedBytes) { Bytes += Unit; }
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
	// font's own lines (pango spaces a taller line further), and a wrapped right-to-left paragraph
	// stands at the wrap width's right, which its size does not tell.
	if (bFewTabs && Layout.LineHeightPercentage == 1.0f && Layout.WrapWidth <= 0.0f && IsSurelyWithinRange(TextSize, Scale))
	{
		Check(TextSize == PangoSize(*Pango, Bytes, Font, Settings), "the text's size differs from pango's layout of the whole text");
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
				Check(Paragraph.Size == PangoSize(*Pango, Line, Font, Settings), "a paragraph's size differs from pango's layout of it whole");
			}
			else if (Layout.WrapWidth <= 0.0f && Paragraph.Size.X * Scale > PangoRangePixels && Line.find("\xE2\x80\xA8") == std::string_view::npos)
			{
				CheckPieces(*Pango, Line, Paragraph.Size, ByString->MeasurePartsInView(String, Paragraph, Font, Layout, Scale,
					std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()), Font, Settings);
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
