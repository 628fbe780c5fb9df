// Windows' geometry, the layout pass, the font measure and screenshots.
#include "SlateCoreTestWidgets.h"
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateRenderer.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateDrawingModule.h"
#include "Layout/ArrangedChildren.h"
#include "TestLogCapture.h"
#include "LongTexts.h"

TEST(WindowGeometry, ABorderAndTitleBarScaledByTheDPIFactorSurroundTheClientArea)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bTitleBar;
		float DPIScale;
		FVector2D ExpectedSizeInScreen;
		FVector2D ExpectedClientOrigin;
		FVector2D ExpectedLocalSize;
	};
	const float B = SWindow::StandardBorderSize;
	const float T = SWindow::StandardTitleBarHeight;
	const FCase Cases[] = {
		{ TEXT("title bar"), true, 1.0f, FVector2D(300 + 2 * B, 200 + 2 * B + T), FVector2D(10 + B, 20 + B + T), FVector2D(300, 200) },
		{ TEXT("title bar at twice the DPI"), true, 2.0f, FVector2D(300 + 4 * B, 200 + 4 * B + 2 * T), FVector2D(10 + 2 * B, 20 + 2 * B + 2 * T), FVector2D(150, 100) },
		{ TEXT("no title bar: all client area"), false, 1.5f, FVector2D(300, 200), FVector2D(10, 20), FVector2D(200, 200.0 / 1.5) },
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<SWindow> Window = SNew(SWindow).CreateTitleBar(Case.bTitleBar).ScreenPosition(FVector2D(10, 20)).ClientSize(FVector2D(300, 200));
		Window->SetDPIScaleFactor(Case.DPIScale);
		EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(300, 200)) << Case.Name;
		EXPECT_TRUE(Window->GetSizeInScreen().Equals(Case.ExpectedSizeInScreen)) << Case.Name;
		const FGeometry Client = Window->GetWindowGeometryInScreen();
		EXPECT_TRUE(Client.GetAbsolutePosition().Equals(Case.ExpectedClientOrigin)) << Case.Name;
		EXPECT_TRUE(Client.GetLocalSize().Equals(Case.ExpectedLocalSize)) << Case.Name;
		EXPECT_EQ(Window->GetWindowBorderSize(false), FMargin(Case.bTitleBar ? B : 0.0f)) << Case.Name;
	}
	const TSharedRef<SWindow> Window = SNew(SWindow);
	Window->Resize(FVector2D(-5, 40));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(0, 40));
}

TEST_F(FSlateApplicationTest, ALayoutPassMeasuresEachWidgetOnceAndNothingStaysStaleAfterIt)
{
	TSharedPtr<STestPaintedLeaf> Leaf;
	const TSharedRef<STestCompound> Outer = SNew(STestCompound)[SNew(STestCompound)[SAssignNew(Leaf, STestPaintedLeaf).Size(FVector2D(30, 20))]];
	AddWindow(Outer);
	FSlateApplication::Get().DrawWindows();
	// Measured once by the prepass, then read from it by every parent and by the arrangement.
	EXPECT_EQ(Leaf->DesiredSizeComputations, 1);
	Leaf->Size = FVector2D(50, 5);
	EXPECT_EQ(Outer->GetDesiredSize(), FVector2D(50, 5));
}

TEST_F(FSlateApplicationTest, ScreenshotsAreTheWindowsPixelsAndRefuseWhatCannotBeDrawn)
{
	TSharedPtr<STestCompound> Corner;
	TSharedPtr<STestPaintedLeaf> Leaf;
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).CreateTitleBar(false).ClientSize(FVector2D(40, 30))
		[
			SAssignNew(Corner, STestCompound)[SAssignNew(Leaf, STestPaintedLeaf).Color(FLinearColor(0, 1, 0))]
		]);
	Corner->GetChildSlot().HAlign(HAlign_Right).VAlign(VAlign_Bottom);
	TArray<FColor> Pixels;
	FIntVector Size;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	ASSERT_EQ(Size, FIntVector(40, 30, 0));
	EXPECT_EQ(Pixels[29 * 40 + 39], FColor(0, 255, 0));
	EXPECT_NE(Pixels[0], FColor(0, 255, 0));
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Leaf.ToSharedRef(), Pixels, Size));
	EXPECT_EQ(Size, FIntVector(10, 10, 0));
	EXPECT_EQ(Pixels.Num(), 100);
	EXPECT_EQ(Pixels[0], FColor(0, 255, 0));

	// Nothing to draw: a widget in no window held here, a window of no area, one too large.
	EXPECT_FALSE(FSlateApplication::Get().TakeScreenshot(SNew(STestPaintedLeaf), Pixels, Size));
	EXPECT_TRUE(Pixels.IsEmpty());
	Window->Resize(FVector2D::ZeroVector);
	EXPECT_FALSE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	EXPECT_EQ(Size, FIntVector(0, 0, 0));
	FTestLogCapture Log;
	Window->Resize(FVector2D(FSlateApplication::MaxScreenshotSide + 1, 10));
	EXPECT_FALSE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
	EXPECT_TRUE(Log.Contains(TEXT("LogSlate"), ELogVerbosity::Error, TEXT("TakeScreenshot: a window of 16385 x 10 pixels is larger than 16384 pixels on a side")));
}

TEST_F(FSlateApplicationTest, TextsAreMeasuredByTheirFontAndTextAndAnyBytesAreMeasuredSafely)
{
	const FSlateFontMeasure& Measure = *FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	const FSlateFontInfo Small = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FSlateFontInfo Large = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 18);
	const FVector2D Word = Measure.Measure(TEXT("Kestrix"), Small);
	EXPECT_GT(Word.X, 20.0);
	EXPECT_GT(Word.Y, 8.0);
	EXPECT_GT(Measure.Measure(TEXT("Kestrix"), Large).X, Word.X * 1.5);
	EXPECT_GT(Measure.Measure(TEXT("Kestrix Kestrix"), Small).X, Word.X * 1.5);
	EXPECT_GT(Measure.Measure(TEXT("Kestrix\nKestrix"), Small).Y, Word.Y * 1.5);
	EXPECT_EQ(Measure.Measure(FString(), Small), FVector2D(0.0, Word.Y));
	// Texts that differ only in case are measured apart, whichever comes first.
	EXPECT_GT(Measure.Measure(TEXT("WWWW"), Small).X, Measure.Measure(TEXT("wwww"), Small).X);
	FSlateTextElementLayout Wrapped;
	Wrapped.WrapWidth = (float)Word.X * 1.2f;
	EXPECT_GT(Measure.Measure(TEXT("Kestrix Kestrix Kestrix"), Small, Wrapped).Y, Word.Y * 2.5);
	// Bytes that are not UTF-8 and a character that no font has still give a size.
	EXPECT_GT(Measure.Measure(TEXT("ab\xff\xfe" "cd"), Small).X, 0.0);
	EXPECT_GT(Measure.Measure(TEXT("\xf3\xb0\x80\x80"), Small).X, 0.0);
}

// A text is laid out paragraph by paragraph, stacked as pango stacks lines (every kind of line
// break, line height percentage included), and only the paragraphs in view are handed out for drawing.
TEST_F(FSlateApplicationTest, TextsAreLaidOutParagraphByParagraphAndOnlyTheParagraphsInViewAreDrawn)
{
	const FSlateFontMeasure& Measure = *FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const double Line = Measure.Measure(FString(), Font).Y;
	EXPECT_EQ(Measure.Measure(TEXT("a\nb\r\nc\rd\xE2\x80\xA9" "e\n"), Font).Y, 6.0 * Line);
	EXPECT_EQ(Measure.Measure(TEXT("i\nWWWW\nii"), Font).X, Measure.Measure(TEXT("WWWW"), Font).X);

	FSlateTextElementLayout Spaced;
	Spaced.LineHeightPercentage = 2.0f;
	const double TwoLines = Measure.Measure(TEXT("a\nb"), Font, Spaced).Y;
	EXPECT_GT(TwoLines, 2.5 * Line);
	EXPECT_DOUBLE_EQ(Measure.Measure(TEXT("a\nb\nc"), Font, Spaced).Y, 2.0 * TwoLines - Line);

	FString Long;
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		Long += FString::FromInt(Index) + TEXT("\n");
	}
	EXPECT_DOUBLE_EQ(Measure.Measure(Long, Font).Y, 20001.0 * Line);
	const TArray<FSlateFontMeasure::FParagraph> InView = Measure.MeasureParagraphsInView(Long, Font, FSlateTextElementLayout(), 1.0f, 15000.5 * Line, 15003.0 * Line);
	ASSERT_EQ(InView.Num(), 3);
	EXPECT_EQ(FString(Long.View().substr(InView[0].Start, InView[0].Length)), FString(TEXT("15000")));
	EXPECT_DOUBLE_EQ(InView[0].Top, 15000.0 * Line);
	EXPECT_EQ(FString(Long.View().substr(InView[2].Start, InView[2].Length)), FString(TEXT("15002")));
}

namespace
{
	// Text (a string or a text) drawn alone, laid out as Layout asks, with its top left at At into
	// a picture of Size pixels by the renderer's rasterizer, in a box as large as the text.
	template <typename TextType>
	TArray<FColor> DrawTextAt(const FSlateFontMeasure& Measure, const TextType& Text, const FSlateFontInfo& Font, const FVector2D& At, const FIntPoint& Size,
		const FSlateTextElementLayout& Layout = FSlateTextElementLayout())
	{
		FSlateWindowElementList Elements(nullptr, FSlateRect(0.0f, 0.0f, (float)Size.X, (float)Size.Y));
		const FVector2D TextSize = Measure.Measure(Text, Font, Layout);
		FSlateDrawElement::MakeTextLayout(Elements, 0, FPaintGeometry(At, TextSize, 1.0f), Text, Font, Layout, ESlateDrawEffect::None, FLinearColor::White);
		TArray<FColor> Pixels;
		EXPECT_TRUE(ISlateDrawingModule::Get().MakeRasterizer(Measure)->Draw(Elements, FVector2D::ZeroVector, Size, Pixels));
		return Pixels;
	}

	TArray<FColor> DrawTextAt(const FSlateFontMeasure& Measure, const FString& Text, const FSlateFontInfo& Font, double Left, const FIntPoint& Size)
	{
		return DrawTextAt(Measure, Text, Font, FVector2D(Left, 0.0), Size);
	}

	// Pango's own picture of Text laid out whole as Layout asks, drawn with its top left at At into a picture of Size pixels.
	TArray<FColor> DrawWhole(const FString& Text, const FSlateFontInfo& Font, const FVector2D& At, const FIntPoint& Size,
		const FSlateTextElementLayout& Layout = FSlateTextElementLayout())
	{
		TArray<FColor> Pixels;
		EXPECT_TRUE(ISlateDrawingModule::Get().MakeTextBlockLayout()->Draw(Text, Font, Layout, 1.0f, At, Size, Pixels));
		return Pixels;
	}

	int32 InkedPixels(const TArray<FColor>& Pixels)
	{
		int32 Count = 0;
		for (const FColor& Pixel : Pixels) { Count += Pixel.A > 0 ? 1 : 0; }
		return Count;
	}
}

namespace
{
	// Sample lines over the length from which a line is measured in pieces, of every kind that
	// pieces could lay out otherwise than the whole line.
	const struct { const TCHAR* Label; FString Line; } LongLines[] = {
		{ TEXT("words"), RepeatedTo(TEXT("Kestrix measures words "), 60000) },
		{ TEXT("kerning pairs, no spaces"), RepeatedTo(TEXT("AVAWATaToYaLTVo"), 60000) },
		{ TEXT("CJK, no ASCII"), RepeatedTo(TEXT("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"), 60000) },
		{ TEXT("combining marks, no spaces"), RepeatedTo(TEXT("e\xCC\x81" "a\xCC\x88"), 60000) },
		{ TEXT("Hebrew words, then the end of the text"), RepeatedTo(TEXT("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D "), 20000)
			+ TEXT("\xD7\x90\xD7\x91\xD7\x92 \xD7\x93\xD7\x94\xD7\x95\xD7\x96 \xD7\x97\xD7\x98\xD7\x99\xD7\x9B \xD7\x9C\xD7\x9E\xD7\xA0\xD7\xA1 \xD7\xA2\xD7\xA4\xD7\xA6\xD7\xA7\xD7\xA8\xD7\xA9\xD7\xAA") },
		{ TEXT("Arabic, no blanks"), RepeatedTo(TEXT("\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8\xD9\x85\xD8\xAF\xD8\xB1\xD8\xB3\xD8\xA9"), 20000) },
		{ TEXT("tabs"), RepeatedTo(TEXT("Kestrix\ttabs\t\tstop "), 20000) },
		{ TEXT("Latin words, then CJK words (another font)"), RepeatedTo(TEXT("kestrix "), 10000) + RepeatedTo(TEXT("\xE6\x97\xA5\xE6\x9C\xAC "), 10000) },
		{ TEXT("a printed list of numbers"), PrintedList(60000) },
		{ TEXT("a JSON dump"), RepeatedTo(TEXT("{\"id\": 17, \"tags\": [\"a b\", 'c'], \"ok\": true, \"price\": -3.5e+2, \"path\": \"C:\\\\x/y\"}, "), 60000) },
		{ TEXT("numbers after a leading tab"), TEXT("\t") + RepeatedTo(TEXT("12345 "), 30000) },
		{ TEXT("columns of numbers between tabs"), RepeatedTo(TEXT("12\t345.5\t-6789\t(0)\t"), 20000) },
		{ TEXT("Latin-1, Greek and Cyrillic words"), RepeatedTo(TEXT("caf\xC3\xA9 \xCE\xB1\xCE\xB2\xCE\xB3 \xD0\xB4\xD0\xB0 na\xC3\xAFve: 12, "), 30000) },
		{ TEXT("Greek words with Latin ones in brackets"), RepeatedTo(TEXT("\xCE\xB1 (x y)-T "), 30000) },
	};
}

// A long unwrapped line, cut into pieces or not, is as wide and as tall as pango measures it
// whole, to the bit, whatever the line is made of, in every face the renderer draws (both
// families, every weight, upright and italic, condensed).
TEST_F(FSlateApplicationTest, ALongLineMeasuredInPiecesIsAsLargeAsTheWholeLine)
{
	const FSlateFontMeasure& Measure = *FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	const TUniquePtr<ISlateTextBlockLayout> WholeLine = ISlateDrawingModule::Get().MakeTextBlockLayout();
	for (const TCHAR* Typeface : { TEXT("Regular"), TEXT("Bold"), TEXT("Italic"), TEXT("Light"), TEXT("BlackCondensedItalic"), TEXT("Mono"), TEXT("MonoBoldItalic") })
	{
		const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(Typeface, 9);
		for (const auto& Case : LongLines)
		{
			EXPECT_EQ(Measure.Measure(Case.Line, Font), WholeLine->GetPixelSize(Case.Line, Font, FSlateTextElementLayout(), 1.0f)) << Case.Label << ", " << Typeface;
		}
	}
}

// The start of a long line in view is the picture of the whole line there: what pango lays out
// at the line's left (the text's end for right-to-left text), placed as in the whole line.
TEST_F(FSlateApplicationTest, TheStartOfALongLineIsDrawnAsTheWholeLine)
{
	const FSlateFontMeasure& Measure = *FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const auto Line = [](const TCHAR* Label)
	{
		for (const auto& Case : LongLines) { if (FString(Case.Label).Equals(Label, ESearchCase::CaseSensitive)) { return Case.Line; } }
		return FString();
	};
	const FString Words = Line(TEXT("words"));
	const FString Hebrew = Line(TEXT("Hebrew words, then the end of the text"));
	const FString Arabic = Line(TEXT("Arabic, no blanks"));
	const FString LatinThenCjk = Line(TEXT("Latin words, then CJK words (another font)"));
	// A short text drawn alone that shows the same at the left: the line's first words; the last
	// words of a right-to-left line (a cut after a space); the last letters of one without blanks
	// (the letter at the cut, joined otherwise, lies far right of the view); the first words with
	// a character of the line's other font far right, which lays the line out with both fonts.
	const struct { const TCHAR* Label; FString Line; FString Left; } Cases[] = {
		{ TEXT("words"), Words, Words.Left(400) },
		{ TEXT("Hebrew"), Hebrew, Hebrew.Right(Hebrew.Len() - Hebrew.Find(TEXT(" "), ESearchCase::CaseSensitive, ESearchDir::FromStart, Hebrew.Len() - 600) - 1) },
		{ TEXT("Arabic, no blanks"), Arabic, Arabic.Right(1200) },
		{ TEXT("Latin words, then CJK"), LatinThenCjk, LatinThenCjk.Left(400) + TEXT("\xE6\x97\xA5") },
	};
	const FIntPoint View(300, 20);
	for (const auto& Case : Cases)
	{
		const TArray<FColor> Drawn = DrawTextAt(Measure, FText::FromString(Case.Line), Font, FVector2D::ZeroVector, View);
		EXPECT_GT(InkedPixels(Drawn), 100) << Case.Label;
		EXPECT_TRUE(Drawn == DrawTextAt(Measure, Case.Left, Font, 0.0, View)) << Case.Label;
	}
}

// A long unwrapped line, cut into pieces or laid out whole and kept, is pango's picture of the
// very same line laid out whole, wherever it is in view: its start, its middle, its end, and
// in a later frame.
TEST_F(FSlateApplicationTest, ALongLineIsDrawnAsPangoDrawsTheWholeLineWhereverItIsInView)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FIntPoint View(300, 20);
	for (const auto& Case : LongLines)
	{
		const FText Text = FText::FromString(Case.Line);
		const double Width = Measure->Measure(Text, Font, FSlateTextElementLayout()).X;
		for (const double Left : { 0.0, -std::round(Width / 2.0), View.X - std::round(Width) })
		{
			const TArray<FColor> Whole = DrawWhole(Case.Line, Font, FVector2D(Left, 0.0), View);
			EXPECT_GT(InkedPixels(Whole), 100) << Case.Label << " at " << Left;
			for (const TCHAR* Frame : { TEXT("first frame"), TEXT("later frame") })
			{
				EXPECT_TRUE(DrawTextAt(*Measure, Text, Font, FVector2D(Left, 0.0), View) == Whole) << Case.Label << " at " << Left << ", " << Frame;
			}
		}
	}
}

// A line wider than pango can lay out (2^31 units of 1/1024 pixel, 2,097,152 pixels) is measured
// and drawn in pieces, whatever it holds: its width is the sum of its pieces' widths as pango
// lays each out alone, the pieces cover the line once, and its start is drawn as pango draws the
// start of the text alone (the text's end, for a right-to-left line).
TEST_F(FSlateApplicationTest, ALineWiderThanPangoCanLayOutIsMeasuredAndDrawnInPieces)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const TUniquePtr<ISlateTextBlockLayout> Pango = ISlateDrawingModule::Get().MakeTextBlockLayout();
	const FString Hebrew = RepeatedTo(TEXT("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"), 800000);
	const struct { const TCHAR* Label; FString Line; bool bRightToLeft; } Cases[] = {
		{ TEXT("290 KB of numbers"), RepeatedTo(TEXT("12345 "), 290000), false },
		{ TEXT("a printed list of 1 MB"), PrintedList(1000000), false },
		{ TEXT("400,000 Hebrew letters"), Hebrew, true },
		{ TEXT("290 KB of numbers after a leading tab"), TEXT("\t") + RepeatedTo(TEXT("12345 "), 290000), false },
		{ TEXT("digits without a blank"), RepeatedTo(TEXT("0123456789"), 300000), false },
		// A Hebrew point has no direction of its own: the Latin letters after it make the line read
		// from left to right.
		{ TEXT("a Hebrew point before Latin letters without a blank"), TEXT("\xD6\xB0") + RepeatedTo(TEXT("abcdefghij"), 400000), false },
		{ TEXT("Greek words with Latin ones in brackets"), RepeatedTo(TEXT("\xCE\xB1 (x y)-T "), 500000), false },
	};
	const FIntPoint View(300, 20);
	for (const auto& Case : Cases)
	{
		const FVector2D Size = Measure->Measure(Case.Line, Font);
		EXPECT_GT(Size.X, 2097152.0) << Case.Label;
		const TArray<FSlateFontMeasure::FParagraph> Paragraphs = Measure->MeasureParagraphsInView(Case.Line, Font, FSlateTextElementLayout(), 1.0f, 0.0, Size.Y);
		ASSERT_EQ(Paragraphs.Num(), 1) << Case.Label;
		TArray<FSlateFontMeasure::FParagraphPart> Parts = Measure->MeasurePartsInView(Case.Line, Paragraphs[0], Font, FSlateTextElementLayout(), 1.0f,
			std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
		double Width = 0.0;
		for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
		{
			EXPECT_EQ(Part.Left, Width) << Case.Label;
			Width += Pango->GetPixelSize(FString(Case.Line.View().substr((size_t)Part.Start, (size_t)Part.Length)), Font, FSlateTextElementLayout(), 1.0f).X;
		}
		EXPECT_EQ(Width, Size.X) << Case.Label;
		Parts.Sort([](const FSlateFontMeasure::FParagraphPart& A, const FSlateFontMeasure::FParagraphPart& B) { return A.Start < B.Start; });
		int32 Covered = 0;
		for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
		{
			EXPECT_EQ(Part.Start, Covered) << Case.Label;
			Covered = Part.Start + Part.Length;
		}
		EXPECT_EQ(Covered, Case.Line.Len()) << Case.Label;

		const FString Start = Case.bRightToLeft ? Case.Line.Right(600) : Case.Line.Left(600);
		const TArray<FColor> Drawn = DrawTextAt(*Measure, FText::FromString(Case.Line), Font, FVector2D::ZeroVector, View);
		EXPECT_GT(InkedPixels(Drawn), 100) << Case.Label;
		EXPECT_TRUE(Drawn == DrawWhole(Start, Font, FVector2D::ZeroVector, View)) << Case.Label;
	}
}

// U+2028 breaks a line inside its paragraph, as pango breaks it: a paragraph holding it is
// measured and drawn as pango lays out the very same text whole (no line after a separator
// that ends its paragraph, the lines of a right-to-left paragraph aligned together), short or
// long, as a string or a text; only LF, CR LF, CR and U+2029 end a paragraph. Past pango's range
// its lines are measured alone and stacked as pango stacks lines, aligned as pango aligns them.
TEST_F(FSlateApplicationTest, ALineSeparatorBreaksALineInsideItsParagraph)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FSlateFontInfo Huge = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 400);
	const TUniquePtr<ISlateTextBlockLayout> Pango = ISlateDrawingModule::Get().MakeTextBlockLayout();
	const auto Lines = [](int32 Count, const TCHAR* Line, const TCHAR* Separator)
	{
		FString Text;
		for (int32 Index = 0; Index < Count; ++Index) { Text += FString::Printf(TEXT("%s%s %d"), Index > 0 ? Separator : TEXT(""), Line, Index); }
		return Text;
	};
	const FString BothDirections = TEXT("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D\xE2\x80\xA8Kestrix draws both ways\xE2\x80\xA8\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D 42");
	const struct { const TCHAR* Label; FString Text; const FSlateFontInfo& Font; } Cases[] = {
		{ TEXT("a separator that ends the text"), TEXT("abc\xE2\x80\xA8"), Font },
		{ TEXT("a separator before LF"), TEXT("abc\xE2\x80\xA8\ndef"), Font },
		{ TEXT("a separator before CR LF"), TEXT("abc\xE2\x80\xA8\r\ndef"), Font },
		{ TEXT("a separator before CR"), TEXT("abc\xE2\x80\xA8\rdef"), Font },
		{ TEXT("a separator before U+2029"), TEXT("abc\xE2\x80\xA8\xE2\x80\xA9" "def"), Font },
		{ TEXT("lines of both directions"), BothDirections, Font },
		{ TEXT("2,000 lines ending in a separator and LF"), Lines(2000, TEXT("line"), TEXT("\xE2\x80\xA8\n")) + TEXT("\xE2\x80\xA8\n"), Font },
		{ TEXT("2,000 lines joined by separators"), Lines(2000, TEXT("line"), TEXT("\xE2\x80\xA8")), Font },
		{ TEXT("a long paragraph of lines of both directions"), RepeatedTo(*(BothDirections + TEXT("\xE2\x80\xA8")), 30000) + TEXT("end"), Font },
	};
	const FIntPoint View(200, 40);
	for (const auto& Case : Cases)
	{
		const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
		const FVector2D Whole = Pango->GetPixelSize(Case.Text, Case.Font, FSlateTextElementLayout(), 1.0f);
		EXPECT_EQ(Measure->Measure(Case.Text, Case.Font), Whole) << Case.Label;
		const FText Text = FText::FromString(Case.Text);
		EXPECT_EQ(Measure->Measure(Text, Case.Font, FSlateTextElementLayout()), Whole) << Case.Label;
		for (const double Top : { 0.0, View.Y - Whole.Y })
		{
			const TArray<FColor> Drawn = DrawTextAt(*Measure, Text, Case.Font, FVector2D(0.0, Top), View);
			EXPECT_GT(InkedPixels(Drawn), 50) << Case.Label << " at " << Top;
			EXPECT_TRUE(Drawn == DrawWhole(Case.Text, Case.Font, FVector2D(0.0, Top), View)) << Case.Label << " at " << Top;
		}
	}

	const FString PastRange = Lines(4000, TEXT("x"), TEXT("\xE2\x80\xA8"));
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FVector2D Size = Measure->Measure(PastRange, Huge);
	EXPECT_GT(Size.Y, 2097152.0);
	FVector2D Stacked;
	for (int32 Index = 0; Index < 4000; ++Index)
	{
		const FVector2D Line = Pango->GetPixelSize(FString::Printf(TEXT("x %d"), Index), Huge, FSlateTextElementLayout(), 1.0f);
		Stacked = FVector2D(FMath::Max(Stacked.X, Line.X), Stacked.Y + Line.Y);
	}
	EXPECT_EQ(Size, Stacked);
	const FIntPoint Tall(1400, 1500);
	EXPECT_TRUE(DrawTextAt(*Measure, FText::FromString(PastRange), Huge, FVector2D::ZeroVector, Tall) == DrawWhole(Lines(3, TEXT("x"), TEXT("\xE2\x80\xA8")), Huge, FVector2D::ZeroVector, Tall));

	// The lines of a right-to-left paragraph past pango's range end at its right, as pango aligns them.
	const FString RightToLeft = Lines(4000, TEXT("\xD7\xA9"), TEXT("\xE2\x80\xA8"));
	const FVector2D RightToLeftSize = Measure->Measure(RightToLeft, Huge);
	EXPECT_GT(RightToLeftSize.Y, 2097152.0);
	const TArray<FSlateFontMeasure::FParagraph> Paragraphs = Measure->MeasureParagraphsInView(RightToLeft, Huge, FSlateTextElementLayout(), 1.0f, 0.0, RightToLeftSize.Y);
	ASSERT_EQ(Paragraphs.Num(), 1);
	const TArray<FSlateFontMeasure::FParagraphPart> Parts = Measure->MeasurePartsInView(RightToLeft, Paragraphs[0], Huge, FSlateTextElementLayout(), 1.0f,
		std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
	EXPECT_EQ(Parts.Num(), 4000);
	for (const FSlateFontMeasure::FParagraphPart& Part : Parts)
	{
		const FString Line(RightToLeft.View().substr((size_t)Part.Start, (size_t)Part.Length));
		EXPECT_EQ(Part.Left + Pango->GetPixelSize(Line, Huge, FSlateTextElementLayout(), 1.0f).X, RightToLeftSize.X) << *Line;
	}
}

// A paragraph that reads from right to left stands where pango's layout of the whole text puts
// it: at the right of the widest line when the text is left-justified, at its left when it is
// right-justified, at the right of the wrap width when wrapped. Each paragraph reads as its first
// character of a strong direction does, one with none as the paragraph before it (above the
// first with one, as the text's first such character), and is laid out so. Whatever ends the
// paragraphs, with lines broken by U+2028 inside them, a long line among them, a long text given
// as a text: the picture is pango's own picture of the whole text, at the text's top left and
// at its bottom right. Centred paragraphs are centred whatever their direction.
TEST_F(FSlateApplicationTest, ParagraphsThatReadFromRightToLeftStandWherePangoAlignsThem)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FString Hebrew = TEXT("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D");
	const FString Arabic = TEXT("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85");
	const auto Lines = [](const FString& Words, const TCHAR* Break)
	{
		return Words + Break + Words + TEXT(" ") + Words + TEXT(" 42") + Break + Words + TEXT(" ") + Words;
	};
	const FString Mixed = TEXT("Kestrix draws both ways\n") + Lines(Hebrew, TEXT("\n")) + TEXT("\n12 34 (5)\n\nKestrix\n- 6 -");
	FSlateTextElementLayout RightJustified;
	RightJustified.Justification = ETextJustify::Right;
	FSlateTextElementLayout Centred;
	Centred.Justification = ETextJustify::Center;
	FSlateTextElementLayout Wrapped;
	Wrapped.WrapWidth = 150.0f;
	// Hebrew lines of every length, lines of numbers only, and now and then a Latin one.
	FString ManyLines;
	for (int32 Line = 0; Line < 1500; ++Line)
	{
		ManyLines += Line % 3 == 1 ? FString::Printf(TEXT("%d %d\n"), Line, Line * 7) : (Line % 4 == 0 ? Hebrew : Hebrew.Left(2 * (Line % 4))) + FString::Printf(TEXT(" %d\n"), Line);
		ManyLines += Line % 5 == 0 ? TEXT("Kestrix\n") : TEXT("");
	}
	const struct { const TCHAR* Label; FString Text; FSlateTextElementLayout Layout; } Cases[] = {
		{ TEXT("Hebrew lines of different lengths, LF"), Lines(Hebrew, TEXT("\n")), FSlateTextElementLayout() },
		{ TEXT("Arabic lines of different lengths, CR"), Lines(Arabic, TEXT("\r")), FSlateTextElementLayout() },
		{ TEXT("CR LF"), Lines(Hebrew, TEXT("\r\n")), FSlateTextElementLayout() },
		{ TEXT("U+2029"), Lines(Arabic, TEXT("\xE2\x80\xA9")), FSlateTextElementLayout() },
		{ TEXT("paragraphs of both directions and of none"), Mixed, FSlateTextElementLayout() },
		{ TEXT("paragraphs of no direction above the first with one"), TEXT("1 2 3\n\n(4)\n") + Lines(Arabic, TEXT("\n")) + TEXT("\nKestrix draws"), FSlateTextElementLayout() },
		{ TEXT("a right-to-left embedding and mark"), TEXT("\xE2\x80\xAB" "Kestrix\xE2\x80\xAC\n\xE2\x80\x8F" "12 34\nKestrix draws both ways"), FSlateTextElementLayout() },
		{ TEXT("U+2028 inside a right-to-left paragraph"), TEXT("Kestrix draws both ways\n") + Lines(Hebrew, TEXT("\xE2\x80\xA8")) + TEXT("\n") + Hebrew, FSlateTextElementLayout() },
		{ TEXT("right-justified"), Mixed, RightJustified },
		{ TEXT("centred"), Mixed, Centred },
		{ TEXT("wrapped"), Lines(Hebrew + TEXT(" ") + Hebrew, TEXT("\n")) + TEXT("\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\nKestrix draws both ways"), Wrapped },
		{ TEXT("a long right-to-left line among short ones"), Lines(Hebrew, TEXT("\n")) + TEXT("\n") + HebrewWords(40000) + TEXT("\n12 34\n") + Hebrew, FSlateTextElementLayout() },
		{ TEXT("a long text of many paragraphs"), ManyLines, FSlateTextElementLayout() },
	};
	const FIntPoint View(300, 90);
	for (const auto& Case : Cases)
	{
		const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
		const FVector2D Size = Measure->Measure(Case.Text, Font, Case.Layout);
		for (const FVector2D& At : { FVector2D::ZeroVector, FVector2D(View.X - Size.X, View.Y - Size.Y) })
		{
			const TArray<FColor> Whole = DrawWhole(Case.Text, Font, At, View, Case.Layout);
			EXPECT_GT(InkedPixels(Whole), 100) << Case.Label << " at " << At.X << ", " << At.Y;
			EXPECT_TRUE(DrawTextAt(*Measure, FText::FromString(Case.Text), Font, At, View, Case.Layout) == Whole) << Case.Label << " at " << At.X << ", " << At.Y;
			EXPECT_TRUE(DrawTextAt(*Measure, Case.Text, Font, At, View, Case.Layout) == Whole) << Case.Label << " at " << At.X << ", " << At.Y;
		}
	}
}

// Every line break pango starts a new line at starts a line: lines joined by any of them are
// measured and drawn as the same lines joined by newlines, and as tall as pango lays the text
// out whole; the characters it keeps on the line keep one line.
TEST_F(FSlateApplicationTest, EveryLineBreakPangoHonoursStartsALine)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const TUniquePtr<ISlateTextBlockLayout> Whole = ISlateDrawingModule::Get().MakeTextBlockLayout();
	const auto Joined = [](const TCHAR* Separator)
	{
		FString Text;
		for (int32 Line = 0; Line < 2000; ++Line) { Text += FString::Printf(TEXT("%sline %d"), Line > 0 ? Separator : TEXT(""), Line); }
		return Text;
	};
	const FString ByNewlines = Joined(TEXT("\n"));
	const FVector2D Size = Measure->Measure(ByNewlines, Font);
	const struct { const TCHAR* Label; const TCHAR* Separator; bool bBreaks; } Cases[] = {
		{ TEXT("CR LF"), TEXT("\r\n"), true },
		{ TEXT("CR"), TEXT("\r"), true },
		{ TEXT("U+2028"), TEXT("\xE2\x80\xA8"), true },
		{ TEXT("U+2029"), TEXT("\xE2\x80\xA9"), true },
		{ TEXT("vertical tab"), TEXT("\v"), false },
		{ TEXT("form feed"), TEXT("\f"), false },
		{ TEXT("U+0085"), TEXT("\xC2\x85"), false },
	};
	for (const auto& Case : Cases)
	{
		const FString String = Joined(Case.Separator);
		const FText Text = FText::FromString(String);
		const FVector2D Laid = Whole->GetPixelSize(String, Font, FSlateTextElementLayout(), 1.0f);
		EXPECT_EQ(Measure->Measure(Text, Font, FSlateTextElementLayout()), Measure->Measure(String, Font)) << Case.Label;
		EXPECT_EQ(Measure->Measure(String, Font).Y, Laid.Y) << Case.Label;
		if (Case.bBreaks)
		{
			EXPECT_EQ(Measure->Measure(Text, Font, FSlateTextElementLayout()), Size) << Case.Label;
			const FVector2D Deep(0.0, -0.8 * Size.Y);
			const TArray<FColor> Drawn = DrawTextAt(*Measure, Text, Font, Deep, FIntPoint(200, 40));
			EXPECT_GT(InkedPixels(Drawn), 100) << Case.Label;
			EXPECT_TRUE(Drawn == DrawTextAt(*Measure, ByNewlines, Font, Deep, FIntPoint(200, 40))) << Case.Label;
		}
	}
}

// Only the pieces of a long line that reach into the view are laid out and drawn: at its start
// the picture is that of the line's first words drawn alone, in its middle the part handed out
// covers the view and holds a few pieces, not the line.
TEST_F(FSlateApplicationTest, OnlyThePartOfALongLineInViewIsDrawn)
{
	const FSlateFontMeasure& Measure = *FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FString Line = RepeatedTo(TEXT("Kestrix draws words "), 200000);
	const FIntPoint View(300, 20);
	const TArray<FColor> Start = DrawTextAt(Measure, Line, Font, 0.0, View);
	EXPECT_EQ(Start, DrawTextAt(Measure, Line.Left(200), Font, 0.0, View));

	const double Width = Measure.Measure(Line, Font).X;
	const TArray<FSlateFontMeasure::FParagraph> Paragraphs = Measure.MeasureParagraphsInView(Line, Font, FSlateTextElementLayout(), 1.0f, 0.0, 20.0);
	ASSERT_EQ(Paragraphs.Num(), 1);
	const TArray<FSlateFontMeasure::FParagraphPart> Parts = Measure.MeasurePartsInView(Line, Paragraphs[0], Font, FSlateTextElementLayout(), 1.0f, Width / 2.0, Width / 2.0 + View.X);
	ASSERT_EQ(Parts.Num(), 1);
	const FString Part(Line.View().substr((size_t)Parts[0].Start, (size_t)Parts[0].Length));
	EXPECT_LE(Parts[0].Left, Width / 2.0);
	EXPECT_GE(Parts[0].Left + Measure.Measure(Part, Font).X, Width / 2.0 + View.X);
	EXPECT_LT(Part.Len(), 20000);
	EXPECT_GT(InkedPixels(DrawTextAt(Measure, Line, Font, -Width / 2.0, View)), InkedPixels(Start) / 2);
}

// A long text given as a text is measured once and its paragraphs indexed: its size, the
// paragraphs in any view and the part of a long line in view are those of its string to the bit,
// whatever its paragraphs (one long line, many short ones, both, breaks of every kind, a last
// empty paragraph, a line laid out whole or past pango's range, lines joined by U+2028), its
// line height or its wrapping; a text made anew from the same string too.
TEST_F(FSlateApplicationTest, ALongTextGivenAsATextIsPlacedExactlyAsItsString)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	FString ManyLines;
	const TCHAR* const Breaks[] = { TEXT("\r\n"), TEXT("\n"), TEXT("\xE2\x80\xA9"), TEXT("\xE2\x80\xA8"), TEXT("\r") };
	for (int32 Line = 0; Line < 3000; ++Line) { ManyLines += FString::Printf(TEXT("line %d%s"), Line, Breaks[Line % UE_ARRAY_COUNT(Breaks)]); }
	const FString Words = RepeatedTo(TEXT("Kestrix indexes words "), 100000);
	FSlateTextElementLayout Spaced;
	Spaced.LineHeightPercentage = 1.5f;
	FSlateTextElementLayout Wrapped;
	Wrapped.WrapWidth = 300.0f;
	const struct { const TCHAR* Label; FString Text; FSlateTextElementLayout Layout; } Cases[] = {
		{ TEXT("one long line"), Words, FSlateTextElementLayout() },
		{ TEXT("many short lines, a last empty one"), ManyLines, FSlateTextElementLayout() },
		{ TEXT("many short lines, spaced"), ManyLines, Spaced },
		{ TEXT("long lines among short ones"), TEXT("first\n") + Words + TEXT("\n") + ManyLines + Words, FSlateTextElementLayout() },
		{ TEXT("a long paragraph wrapped"), TEXT("title\n") + Words.Left(20000) + TEXT("\nend"), Wrapped },
		{ TEXT("a long right-to-left line, laid out whole"), TEXT("first\n") + HebrewWords(40000), FSlateTextElementLayout() },
		{ TEXT("a line past pango's range among short ones"), TEXT("first\n") + PrintedList(400000) + TEXT("\nlast"), FSlateTextElementLayout() },
		{ TEXT("a long paragraph of lines joined by U+2028"), TEXT("first\n") + ManyLines.Replace(TEXT("\n"), TEXT("\xE2\x80\xA8")), Spaced },
	};
	for (const auto& Case : Cases)
	{
		const TSharedRef<FSlateFontMeasure> ByString = FSlateFontMeasure::Create();
		const TSharedRef<FSlateFontMeasure> ByText = FSlateFontMeasure::Create();
		const FText Text = FText::FromString(Case.Text);
		const FVector2D Size = ByString->Measure(Case.Text, Font, Case.Layout);
		EXPECT_EQ(ByText->Measure(Text, Font, Case.Layout), Size) << Case.Label;
		for (const FText& Given : { Text, FText::FromString(Case.Text) })
		{
			for (const double Top : { -10.0, 0.0, Size.Y * 0.37, Size.Y * 0.81, Size.Y - 5.0 })
			{
				const TArray<FSlateFontMeasure::FParagraph> Expected = ByString->MeasureParagraphsInView(Case.Text, Font, Case.Layout, 1.0f, Top, Top + 40.0);
				const TArray<FSlateFontMeasure::FParagraph> InView = ByText->MeasureParagraphsInView(Given, Font, Case.Layout, 1.0f, Top, Top + 40.0);
				ASSERT_TRUE(InView == Expected) << Case.Label << " at " << Top;
				for (const FSlateFontMeasure::FParagraph& Paragraph : Expected)
				{
					for (const double Left : { 0.0, Paragraph.Size.X / 2.0, Paragraph.Size.X - 100.0 })
					{
						EXPECT_TRUE(ByText->MeasurePartsInView(Given, Paragraph, Font, Case.Layout, 1.0f, Left, Left + 300.0)
							== ByString->MeasurePartsInView(Case.Text, Paragraph, Font, Case.Layout, 1.0f, Left, Left + 300.0)) << Case.Label << " at " << Top << ", " << Left;
					}
				}
			}
		}
	}
}

// A long line drawn from a text element made of a text draws the picture of the same line made
// of a string, in the middle of the line and right-justified.
TEST_F(FSlateApplicationTest, ALongLineDrawnFromATextIsThePictureOfItsString)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FString Line = RepeatedTo(TEXT("Kestrix draws words "), 200000);
	const FText Text = FText::FromString(Line);
	const double Width = Measure->Measure(Line, Font).X;
	FSlateTextElementLayout RightJustified;
	RightJustified.Justification = ETextJustify::Right;
	for (const FSlateTextElementLayout& Layout : { FSlateTextElementLayout(), RightJustified })
	{
		const auto Draw = [&](const auto& Given)
		{
			FSlateWindowElementList Elements(nullptr, FSlateRect(0.0f, 0.0f, 300.0f, 20.0f));
			FSlateDrawElement::MakeTextLayout(Elements, 0, FPaintGeometry(FVector2D(-Width / 2.0, 0.0), FVector2D(Width, 20.0), 1.0f), Given, Font, Layout);
			TArray<FColor> Pixels;
			EXPECT_TRUE(ISlateDrawingModule::Get().MakeRasterizer(*Measure)->Draw(Elements, FVector2D::ZeroVector, FIntPoint(300, 20), Pixels));
			return Pixels;
		};
		const TArray<FColor> FromText = Draw(Text);
		EXPECT_GT(InkedPixels(FromText), 100);
		EXPECT_EQ(FromText, Draw(Line));
	}
}

// The index of a long text holds no copy of it: once the last copy of the text is gone its
// string is freed, though the measure keeps the index for an equal text made again.
TEST_F(FSlateApplicationTest, AMeasureKeepsNoLongTextAlive)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
	const FString Line = RepeatedTo(TEXT("Kestrix forgets words "), 100000);
	TOptional<FText> Text = FText::FromString(Line);
	const TWeakPtr<const FString> String = FTextInspector::GetSharedDisplayString(Text.GetValue());
	const FVector2D Size = Measure->Measure(Text.GetValue(), Font, FSlateTextElementLayout());
	EXPECT_EQ(Measure->MeasureParagraphsInView(Text.GetValue(), Font, FSlateTextElementLayout(), 1.0f, 0.0, 20.0).Num(), 1);
	Text.Reset();
	EXPECT_TRUE(String.expired());
	EXPECT_EQ(Measure->Measure(FText::FromString(Line), Font, FSlateTextElementLayout()), Size);
}
