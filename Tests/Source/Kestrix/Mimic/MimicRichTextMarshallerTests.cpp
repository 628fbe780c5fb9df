/*
 * Tests the rich-text pieces: CreateTextBlockStyle, which turns a run's attribute metadata into a
 * text style, GetRichTextMarshaller, which returns one shared marshaller drawing from the Mimic
 * style set, and HandleBrowserLinkClicked, which opens a link's href. The fixture initializes the
 * style set and clears the recorded launched URLs before each test, and shuts the set down after
 * it, so each test sees a freshly registered set. The run helpers read runs in the order the
 * marshaller produced them, counting each tagged span as one run.
 */
#include "Mimic/MimicRichTextMarshaller.h"
#include "Mimic/MimicRichTextStyle.h"
#include "Framework/Text/IRun.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Framework/Text/SlateTextLayout.h"
#include "Framework/Text/SlateTextRun.h"
#include "HAL/PlatformProcess.h"
#include "Styling/CoreStyle.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	class MimicRichTextMarshallerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FMimicRichTextStyle::Initialize();
			// The hyperlink assertion counts every recorded launch, so launches left over from
			// earlier tests would break the count of one.
			FPlatformProcess::ClearLaunchedURLs();
		}
		// Pairs with the Initialize in SetUp; a test that restarts the set itself leaves its last
		// Initialize for this call to undo.
		void TearDown() override { FMimicRichTextStyle::Shutdown(); }

		// Reads only the first line model, which is enough because no test text contains a line
		// break; RunIndex counts runs in text order, so "<x>a</><y>b</>" puts b at index 1.
		static const IRun& RunAt(const FTextLayout& Layout, int32 RunIndex)
		{
			return *Layout.GetLineModels()[0].Runs[RunIndex].GetRun();
		}
		static const FTextBlockStyle& StyleAt(const FTextLayout& Layout, int32 RunIndex)
		{
			// Assumes the run at that index is a plain text run; the hyperlink run in the
			// marshaller test is read through RunAt and its own type instead.
			return static_cast<const FSlateTextRun&>(RunAt(Layout, RunIndex)).GetTextStyle();
		}
	};

	// One attribute set for a run and the style it should give; bSecondFamily picks the "Other"
	// family's font as the expected composite font instead of the engine default.
	struct FRunStyleCase
	{
		TArray<TPair<FString, FString>> Attributes;
		const TCHAR* Typeface;
		int32 Size;
		FLinearColor Color;
		bool bSecondFamily;
	};

	// The colour a run keeps when it has no readable FontColor attribute.
	const FLinearColor OpaqueBlack(0.0f, 0.0f, 0.0f, 1.0f);

	FRunInfo MakeRunInfo(const TArray<TPair<FString, FString>>& Attributes)
	{
		// The run is named "TextStyle" so the attributes are read the way a <TextStyle> tag's
		// would be.
		FRunInfo RunInfo(TEXT("TextStyle"));
		for (const TPair<FString, FString>& Attribute : Attributes)
		{
			RunInfo.MetaData.Add(Attribute.Key, Attribute.Value);
		}
		return RunInfo;
	}
}

TEST(MimicTextStyleRun, AttributesGiveFamilySizeFaceAndColourWithTheirDefaults)
{
	const TSharedRef<const FCompositeFont> OtherFont = MakeShared<FCompositeFont>();
	const TArray<TSharedPtr<FRichTextFontFamily>> Families = {
		MakeShared<FRichTextFontFamily>(FText::FromString(TEXT("Roboto")), FName(TEXT("Roboto")), FCoreStyle::GetDefaultFont()),
		MakeShared<FRichTextFontFamily>(FText::FromString(TEXT("Other")), FName(TEXT("Other")), OtherFont),
	};
	// Keys and keyword values match in any case; " 14px" reads as 14 despite the space and unit;
	// "big" gives 0; sizes wrap to 16 bits, so 65537 gives 1 and -1 gives 65535; a colour needs R,
	// G and B, with A defaulting to 1, and anything else, such as "red", leaves opaque black; an
	// unknown family keeps the default font.
	const FRunStyleCase Cases[] = {
		{ {}, TEXT("Regular"), 11, OpaqueBlack, false },
		{ { { TEXT("FontStyle"), TEXT("bold") } }, TEXT("Bold"), 11, OpaqueBlack, false },
		{ { { TEXT("fontstyle"), TEXT("ITALIC") } }, TEXT("Italic"), 11, OpaqueBlack, false },
		{ { { TEXT("FontStyle"), TEXT("BoldItalic") } }, TEXT("BoldItalic"), 11, OpaqueBlack, false },
		{ { { TEXT("FontStyle"), TEXT("Heavy") } }, TEXT("Regular"), 11, OpaqueBlack, false },
		{ { { TEXT("FontSize"), TEXT(" 14px") } }, TEXT("Regular"), 14, OpaqueBlack, false },
		{ { { TEXT("FontSize"), TEXT("big") } }, TEXT("Regular"), 0, OpaqueBlack, false },
		{ { { TEXT("FONTSIZE"), TEXT("65537") } }, TEXT("Regular"), 1, OpaqueBlack, false },
		{ { { TEXT("FontSize"), TEXT("-1") } }, TEXT("Regular"), 65535, OpaqueBlack, false },
		{ { { TEXT("FontColor"), TEXT("(R=1,G=0.5,B=0.25)") } }, TEXT("Regular"), 11, FLinearColor(1.0f, 0.5f, 0.25f, 1.0f), false },
		{ { { TEXT("FontColor"), TEXT("(R=1,G=0,B=0,A=0.5)") } }, TEXT("Regular"), 11, FLinearColor(1.0f, 0.0f, 0.0f, 0.5f), false },
		{ { { TEXT("FontColor"), TEXT("(R=1,G=0.5,A=0.5)") } }, TEXT("Regular"), 11, OpaqueBlack, false },
		{ { { TEXT("FontColor"), TEXT("red") } }, TEXT("Regular"), 11, OpaqueBlack, false },
		{ { { TEXT("FontFamily"), TEXT("other") } }, TEXT("Regular"), 11, OpaqueBlack, true },
		{ { { TEXT("FontFamily"), TEXT("Nope") } }, TEXT("Regular"), 11, OpaqueBlack, false },
	};
	for (const FRunStyleCase& Case : Cases)
	{
		// Names the case in failure messages by its first attribute, or "none" for the empty case.
		const FString Label = Case.Attributes.Num() ? Case.Attributes[0].Key + TEXT("=") + Case.Attributes[0].Value : FString(TEXT("none"));
		const FTextBlockStyle Style = CreateTextBlockStyle(Families, MakeRunInfo(Case.Attributes));
		EXPECT_EQ(Style.Font.TypefaceFontName, FName(Case.Typeface)) << *Label;
		EXPECT_EQ(Style.Font.Size, Case.Size) << *Label;
		// Compares the composite font pointers, so the expected family must hand over the very
		// font object it was built with.
		EXPECT_EQ(Style.Font.CompositeFont.Get(), (Case.bSecondFamily ? OtherFont : FCoreStyle::GetDefaultFont()).Get()) << *Label;
		EXPECT_TRUE(Style.ColorAndOpacity.IsColorSpecified()) << *Label;
		EXPECT_EQ(Style.ColorAndOpacity.GetSpecifiedColor(), Case.Color) << *Label;
		// Everything else is the engine's default text style.
		EXPECT_EQ(Style.ShadowOffset, FTextBlockStyle::GetDefault().ShadowOffset) << *Label;
		EXPECT_EQ(Style.HighlightColor, FTextBlockStyle::GetDefault().HighlightColor) << *Label;
	}
}

TEST_F(MimicRichTextMarshallerTest, EveryCallerSharesOneMarshallerThatDrawsStylesLinksAndTextStyleRuns)
{
	// Two calls must return the same object, not two equal ones.
	TSharedRef<FRichTextLayoutMarshaller> Marshaller = GetRichTextMarshaller();
	EXPECT_EQ(GetRichTextMarshaller().Get(), Marshaller.Get());
	EXPECT_EQ(Marshaller->GetDecoratorStyleSet(), &FMimicRichTextStyle::Get());

	TSharedRef<FSlateTextLayout> Layout = FSlateTextLayout::Create(nullptr, FTextBlockStyle::GetDefault());
	// Five runs in order: a lowercase tag with no attributes (defaults), a style-set name,
	// attributes over the defaults, a link with the browser id, and a lowercase style-set name;
	// runs 1 and 2 both come out 20 Bold, one from the set and one from the attributes.
	Marshaller->SetText(TEXT("<textstyle>a</><RichText.Header>b</><TextStyle FontSize=\"20\" FontStyle=\"Bold\">c</>")
		TEXT("<a id=\"browser\" href=\"https://example.com\">d</><richtext.red>e</>"), *Layout);

	ASSERT_EQ(Layout->GetLineModels().Num(), 1);
	EXPECT_EQ(*Layout->GetLineModels()[0].Text, FString(TEXT("abcde")));
	EXPECT_EQ(StyleAt(*Layout, 0).Font.Size, 11);
	EXPECT_EQ(StyleAt(*Layout, 0).Font.TypefaceFontName, FName(TEXT("Regular")));
	EXPECT_EQ(StyleAt(*Layout, 0).ColorAndOpacity.GetSpecifiedColor(), OpaqueBlack);
	EXPECT_EQ(StyleAt(*Layout, 1).Font.Size, 20);
	EXPECT_EQ(StyleAt(*Layout, 1).Font.TypefaceFontName, FName(TEXT("Bold")));
	EXPECT_EQ(StyleAt(*Layout, 2).Font.Size, 20);
	EXPECT_EQ(StyleAt(*Layout, 2).Font.TypefaceFontName, FName(TEXT("Bold")));
	EXPECT_EQ(StyleAt(*Layout, 2).Font.CompositeFont.Get(), FCoreStyle::GetDefaultFont().Get());
	EXPECT_EQ(StyleAt(*Layout, 4).ColorAndOpacity.GetSpecifiedColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));

	// Fires the link run's navigate handler directly with the run's own metadata; the href must
	// then be the only URL launched.
	static_cast<const FSlateHyperlinkRun&>(RunAt(*Layout, 3)).OnNavigate();
	ASSERT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 1);
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs()[0], FString(TEXT("https://example.com")));
}

TEST_F(MimicRichTextMarshallerTest, AfterARestartTheSharedMarshallerUsesTheNewStyleSet)
{
	// Builds the shared marshaller against the first style set before that set is shut down and a
	// new one registered.
	GetRichTextMarshaller();
	FMimicRichTextStyle::Shutdown();
	FMimicRichTextStyle::Initialize();

	TSharedRef<FRichTextLayoutMarshaller> Marshaller = GetRichTextMarshaller();
	EXPECT_EQ(Marshaller->GetDecoratorStyleSet(), &FMimicRichTextStyle::Get());
	TSharedRef<FSlateTextLayout> Layout = FSlateTextLayout::Create(nullptr, FTextBlockStyle::GetDefault());
	// The new set's header size of 20 shows styles are looked up in the new set, not the one torn
	// down.
	Marshaller->SetText(TEXT("<RichText.Header>b</>"), *Layout);
	EXPECT_EQ(StyleAt(*Layout, 0).Font.Size, 20);
}

TEST(MimicBrowserLink, OpensItsHrefOrLogsAnErrorWithoutOne)
{
	FPlatformProcess::ClearLaunchedURLs();
	FTestLogCapture Log;
	// Metadata with no href logs the error in the VadadiDO category and launches nothing.
	HandleBrowserLinkClicked(FSlateHyperlinkRun::FMetadata());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error,
		TEXT("Sorry this hyperlink is not <RichText.Tagline.TextHighlight>configured incorrectly</>!")));
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 0);

	// An empty href names no web link: refused like any other scheme.
	FSlateHyperlinkRun::FMetadata EmptyHref;
	// The key is matched case-insensitively, so "HREF" is found; the empty value then fails the
	// scheme check and logs the warning.
	EmptyHref.Add(TEXT("HREF"), FString());
	HandleBrowserLinkClicked(EmptyHref);
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 0);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Link not opened, only http, https and mailto links open: ")));
	// Leaves no launches behind for tests that run after this one.
	FPlatformProcess::ClearLaunchedURLs();
}
