// Lays out arbitrary bytes as a long text, the way a window measures and draws it. Given as a text
// (measured once, its paragraphs indexed) and as a string (walked from its top), the text must give
// the same size, the same paragraphs in every view and the same part of each long line in view, to
// the bit. The first byte picks the layout (line height, wrapping); the other bytes, repeated past
// the length from which a text is indexed, are the text.
#include "Fonts/FontMeasure.h"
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
	for (const double Top : { -5.0, 0.0, TextSize.Y / 2.0, TextSize.Y - 3.0 })
	{
		const TArray<FSlateFontMeasure::FParagraph> Expected = ByString->MeasureParagraphsInView(String, Font, Layout, 1.0f, Top, Top + 40.0);
		Check(ByText->MeasureParagraphsInView(Text, Font, Layout, 1.0f, Top, Top + 40.0) == Expected, "the paragraphs in view differ");
		for (const FSlateFontMeasure::FParagraph& Paragraph : Expected)
		{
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
