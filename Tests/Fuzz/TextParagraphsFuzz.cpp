// Lays out arbitrary bytes as a long text, the way a window measures and draws it. Given as a text
// (measured once, its paragraphs indexed) and as a string (walked from its top), the text must give
// the same size, the same paragraphs in every view and the same part of each long line in view, to
// the bit. Two oracles that share nothing with the measure check where it breaks and cuts lines:
// the text has the size of the same text with every line break pango honours written as a newline,
// and a long unwrapped line has the size pango gives the line laid out whole. The first byte picks
// the layout (line height, wrapping); the other bytes, repeated past the length from which a text
// is indexed, are the text.
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateDrawingModule.h"
#include "Styling/CoreStyle.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	// Longer than any text the measure walks without an index.
	constexpr int32 IndexedBytes = 16385;

	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "TextParagraphsFuzz: %s\n", What);
			std::abort();
		}
	}

	FSlateTextElementLayout LayoutOf(uint8 Choice)
	{
		FSlateTextElementLayout Layout;
		Layout.LineHeightPercentage = (Choice & 1) ? 1.5f : ((Choice & 2) ? 0.5f : 1.0f);
		Layout.WrapWidth = (Choice & 4) ? 300.0f : 0.0f;
		return Layout;
	}

	// Text with every line break pango starts a new line at ("\r\n", "\r", "\n", U+2028,
	// U+2029) written as "\n".
	std::string WithNewlines(std::string_view Text)
	{
		std::string Result;
		for (size_t At = 0; At < Text.size(); ++At)
		{
			if (Text[At] == '\r')
			{
				At += At + 1 < Text.size() && Text[At + 1] == '\n' ? 1 : 0;
				Result += '\n';
			}
			else if (Text.compare(At, 3, "\xE2\x80\xA8") == 0 || Text.compare(At, 3, "\xE2\x80\xA9") == 0)
			{
				At += 2;
				Result += '\n';
			}
			else
			{
				Result += Text[At];
			}
		}
		return Result;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size < 2)
	{
		return 0;
	}
	const FSlateTextElementLayout Layout = LayoutOf(Data[0]);
	const std::string_view Unit((const char*)Data + 1, Size - 1);
	std::string Bytes;
	while ((int32)Bytes.size() < IndexedBytes) { Bytes += Unit; }
	const FString String(Bytes);
	const FText Text = FText::FromString(String);
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const TSharedRef<FSlateFontMeasure> ByString = FSlateFontMeasure::Create();
	const TSharedRef<FSlateFontMeasure> ByText = FSlateFontMeasure::Create();

	const FVector2D TextSize = ByString->Measure(String, Font, Layout);
	Check(ByText->Measure(Text, Font, Layout) == TextSize, "the text's size differs from its string's");
	Check(FSlateFontMeasure::Create()->Measure(FString(WithNewlines(Bytes)), Font, Layout) == TextSize, "the text's size differs from its lines joined by newlines");
	for (const double Top : { -5.0, 0.0, TextSize.Y / 2.0, TextSize.Y - 3.0 })
	{
		const TArray<FSlateFontMeasure::FParagraph> Expected = ByString->MeasureParagraphsInView(String, Font, Layout, 1.0f, Top, Top + 40.0);
		Check(ByText->MeasureParagraphsInView(Text, Font, Layout, 1.0f, Top, Top + 40.0) == Expected, "the paragraphs in view differ");
		for (const FSlateFontMeasure::FParagraph& Paragraph : Expected)
		{
			if (Layout.WrapWidth <= 0.0f && Paragraph.Length > IndexedBytes - 1)
			{
				const FString Line(String.View().substr((size_t)Paragraph.Start, (size_t)Paragraph.Length));
				Check(Paragraph.Size == ISlateDrawingModule::Get().MakeTextBlockLayout()->GetPixelSize(Line, Font, Layout, 1.0f), "a long line's size differs from the whole line's");
			}
			for (const double Left : { 0.0, Paragraph.Size.X / 2.0 })
			{
				const FSlateFontMeasure::FParagraphPart Part = ByText->MeasurePartInView(Text, Paragraph, Font, Layout, 1.0f, Left, Left + 300.0);
				const FSlateFontMeasure::FParagraphPart ExpectedPart = ByString->MeasurePartInView(String, Paragraph, Font, Layout, 1.0f, Left, Left + 300.0);
				Check(Part.Text.Equals(ExpectedPart.Text) && Part.Left == ExpectedPart.Left, "the part of a line in view differs");
			}
		}
	}
	return 0;
}
