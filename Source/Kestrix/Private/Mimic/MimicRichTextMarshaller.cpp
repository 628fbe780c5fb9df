/*
 * Builds the one rich-text marshaller that rich-text widgets share, and turns "TextStyle" runs
 * into text block styles. GetRichTextMarshaller creates the marshaller on its first call. It
 * registers a hyperlink decorator for "browser" links and an FTextStyleDecorator that holds a
 * pointer to the font family list. While text is parsed, FTextStyleDecorator::Create copies a
 * run's attributes into an FRunInfo. CreateTextBlockStyle then reads the font family, size, face
 * and colour through ExplodeRunInfo and the small parsers below. The cache and the family list are
 * function-local statics, so they live until the program ends and the decorator's pointer to the
 * list never dangles.
 */
#include "Mimic/MimicRichTextMarshaller.h"
#include "Mimic/MimicRichTextStyle.h"
#include "Kestrix.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Framework/Text/SlateTextRun.h"
#include "Framework/Text/TextDecorators.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Parse.h"
#include "Styling/CoreStyle.h"

namespace
{
	// Used when a run has no FontSize attribute.
	const uint16 DefaultFontSize = 11;

	// Holds at most one marshaller, because GetRichTextMarshaller adds only when the array is
	// empty; the static keeps that marshaller alive between calls.
	TArray<TSharedRef<FRichTextLayoutMarshaller>>& MarshallerCache()
	{
		static TArray<TSharedRef<FRichTextLayoutMarshaller>> Marshallers;
		return Marshallers;
	}

	// FTextStyleDecorator keeps a raw pointer to this list, which is why it is a static rather
	// than a local.
	TArray<TSharedPtr<FRichTextFontFamily>>& FontFamilyList()
	{
		static TArray<TSharedPtr<FRichTextFontFamily>> FontFamilies;
		return FontFamilies;
	}

	// Matches the requested name against each family's FName; FName comparison ignores case, so
	// "roboto" finds "Roboto".
	TSharedPtr<FRichTextFontFamily> FindFontFamily(const TArray<TSharedPtr<FRichTextFontFamily>>& AvailableFontFamilies, const FString* Requested)
	{
		if (Requested)
		{
			const FName RequestedName(*Requested);
			for (const TSharedPtr<FRichTextFontFamily>& Family : AvailableFontFamilies)
			{
				if (Family->FontFamily == RequestedName)
				{
					return Family;
				}
			}
		}
		// A missing attribute or an unknown name falls back to the first family, so the list must
		// not be empty; ExplodeRunInfo checks this.
		return AvailableFontFamilies[0];
	}

	// The low 16 bits of the decimal integer that the text starts with.
	uint16 ParseFontSize(const FString& Value)
	{
		// Atoi64 stops at the first non-digit, so "14px" gives 14; a large value wraps, for
		// example 300000 gives 300000 - 262144 = 37856, and "-1" gives 65535.
		return (uint16)FCString::Atoi64(*Value);
	}

	// Only these three exact words, in any letter case, are recognised; anything else, including
	// "Bold Italic" with a space, is Regular.
	EFontStyle::Flags ParseFontStyle(const FString& Value)
	{
		if (Value.Equals(TEXT("Bold"), ESearchCase::IgnoreCase))
		{
			return EFontStyle::Bold;
		}
		if (Value.Equals(TEXT("Italic"), ESearchCase::IgnoreCase))
		{
			return EFontStyle::Italic;
		}
		if (Value.Equals(TEXT("BoldItalic"), ESearchCase::IgnoreCase))
		{
			return EFontStyle::Flags(EFontStyle::Bold | EFontStyle::Italic);
		}
		return EFontStyle::Regular;
	}

	// "(R=1,G=0.5,B=0,A=1)": R, G and B must all be there, A is optional; otherwise opaque black.
	FLinearColor ParseFontColor(const FString& Value)
	{
		FLinearColor Color(0.0f, 0.0f, 0.0f, 1.0f);
		// The && chain stops at the first missing channel, so "(R=1,G=0.5)" leaves B unread and
		// the function returns black.
		const bool bHasRGB = FParse::Value(*Value, TEXT("R="), Color.R)
			&& FParse::Value(*Value, TEXT("G="), Color.G)
			&& FParse::Value(*Value, TEXT("B="), Color.B);
		// A is read even when R, G or B is missing, but in that case the result is still black
		// with full opacity.
		FParse::Value(*Value, TEXT("A="), Color.A);
		return bHasRGB ? Color : FLinearColor::Black;
	}

	// Builds the typeface name from the flags: Bold|Italic gives "BoldItalic", and Italic alone
	// gives "Italic".
	FName TypefaceName(EFontStyle::Flags FontStyle)
	{
		// With no flags set the loop below would give an empty name, so Regular is named
		// explicitly.
		if (FontStyle == EFontStyle::Regular)
		{
			return TEXT("Regular");
		}
		FString Typeface;
		if (FontStyle & EFontStyle::Bold)
		{
			Typeface += TEXT("Bold");
		}
		if (FontStyle & EFontStyle::Italic)
		{
			Typeface += TEXT("Italic");
		}
		return FName(Typeface);
	}
}

// Claims only runs whose name is "TextStyle"; runs with other names are left to the other
// decorators.
bool FTextStyleDecorator::Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const
{
	return RunParseResult.Name.Equals(TEXT("TextStyle"), ESearchCase::IgnoreCase);
}

TSharedRef<ISlateRun> FTextStyleDecorator::Create(const TSharedRef<FTextLayout>& TextLayout, const FTextRunParseResults& RunParseResult,
	const FString& OriginalText, const TSharedRef<FString>& InOutModelText, const ISlateStyle* Style)
{
	// Each attribute's value is cut out of the original markup by its range, so ExplodeRunInfo can
	// look values up by attribute name.
	FRunInfo RunInfo(RunParseResult.Name);
	for (const auto& Pair : RunParseResult.MetaData)
	{
		RunInfo.MetaData.Add(Pair.Key, OriginalText.Mid(Pair.Value.BeginIndex, Pair.Value.Len()));
	}

	FTextRange ModelRange;
	// The run's range is taken before and after appending its content, so the run covers exactly
	// the text it adds to the shared model string.
	ModelRange.BeginIndex = InOutModelText->Len();
	*InOutModelText += OriginalText.Mid(RunParseResult.ContentRange.BeginIndex, RunParseResult.ContentRange.Len());
	ModelRange.EndIndex = InOutModelText->Len();

	return FSlateTextRun::Create(RunInfo, InOutModelText, CreateTextBlockStyle(*FontFamilies, RunInfo), ModelRange);
}

TSharedRef<FRichTextLayoutMarshaller> GetRichTextMarshaller()
{
	TArray<TSharedRef<FRichTextLayoutMarshaller>>& Cache = MarshallerCache();
	// Later calls reuse the first marshaller and only repoint its style set.
	if (Cache.Num() > 0)
	{
		// The set is made again when the module starts again; never hand out the freed one.
		Cache[0]->SetDecoratorStyleSet(&FMimicRichTextStyle::Get());
		return Cache[0];
	}
	TArray<TSharedPtr<FRichTextFontFamily>>& FontFamilies = FontFamilyList();
	// Runs only on the first call, so the list holds just the Roboto family built from the core
	// default font, and every FontFamily attribute resolves to it.
	FontFamilies.Add(MakeShared<FRichTextFontFamily>(NSLOCTEXT("FKestrixModule", "RobotoFontFamily", "Roboto"), FName(TEXT("Roboto")), FCoreStyle::GetDefaultFont()));

	TSharedRef<FRichTextLayoutMarshaller> Marshaller = FRichTextLayoutMarshaller::Create(TArray<TSharedRef<ITextDecorator>>(), &FMimicRichTextStyle::Get());
	// Links written with the id "browser" call HandleBrowserLinkClicked when clicked.
	Marshaller->AppendInlineDecorator(FHyperlinkDecorator::Create(TEXT("browser"), FSlateHyperlinkRun::FOnClick::CreateStatic(&HandleBrowserLinkClicked)));
	// The decorator receives the static list's address, so families added to the list later are
	// visible to it.
	Marshaller->AppendInlineDecorator(MakeShared<FTextStyleDecorator>(&FontFamilies));
	Cache.Add(Marshaller);
	return Marshaller;
}

void HandleBrowserLinkClicked(const FSlateHyperlinkRun::FMetadata& Metadata)
{
	// A link with no href attribute only logs an error; nothing is launched.
	const FString* Url = Metadata.Find(TEXT("href"));
	if (!Url)
	{
		UE_LOG(VadadiDO, Error, TEXT("Sorry this hyperlink is not <RichText.Tagline.TextHighlight>configured incorrectly</>!"));
		return;
	}
	LaunchToolLink(*Url);
}

void ExplodeRunInfo(const TArray<TSharedPtr<FRichTextFontFamily>>& AvailableFontFamilies, const FRunInfo& InRunInfo,
	TSharedPtr<FRichTextFontFamily>& OutFontFamily, uint16& OutFontSize, EFontStyle::Flags& OutFontStyle, FLinearColor& OutFontColor)
{
	// Asserts on an empty family list, because FindFontFamily indexes element 0.
	check(AvailableFontFamilies.Num());
	OutFontFamily = FindFontFamily(AvailableFontFamilies, InRunInfo.MetaData.Find(TEXT("FontFamily")));

	const FString* FontSize = InRunInfo.MetaData.Find(TEXT("FontSize"));
	// Each attribute is optional and falls back on its own, so a run can set only its colour and
	// keep the default family, size and face.
	OutFontSize = FontSize ? ParseFontSize(*FontSize) : DefaultFontSize;

	const FString* FontStyle = InRunInfo.MetaData.Find(TEXT("FontStyle"));
	OutFontStyle = FontStyle ? ParseFontStyle(*FontStyle) : EFontStyle::Regular;

	const FString* FontColor = InRunInfo.MetaData.Find(TEXT("FontColor"));
	OutFontColor = FontColor ? ParseFontColor(*FontColor) : FLinearColor::Black;
}

FTextBlockStyle CreateTextBlockStyle(const TArray<TSharedPtr<FRichTextFontFamily>>& AvailableFontFamilies, const FRunInfo& InRunInfo)
{
	TSharedPtr<FRichTextFontFamily> FontFamily;
	uint16 FontSize = 0;
	EFontStyle::Flags FontStyle = EFontStyle::Regular;
	// Left uninitialised here because ExplodeRunInfo always writes it.
	FLinearColor FontColor;
	ExplodeRunInfo(AvailableFontFamilies, InRunInfo, FontFamily, FontSize, FontStyle, FontColor);
	return CreateTextBlockStyle(FontFamily, FontSize, FontStyle, FontColor);
}

FTextBlockStyle CreateTextBlockStyle(const TSharedPtr<FRichTextFontFamily>& InFontFamily, uint16 InFontSize,
	EFontStyle::Flags InFontStyle, const FLinearColor& InFontColor)
{
	FSlateFontInfo Font;
	// The family supplies the composite font; the face flags only choose a typeface name inside
	// it.
	Font.CompositeFont = InFontFamily->CompositeFont;
	Font.TypefaceFontName = TypefaceName(InFontStyle);
	Font.Size = InFontSize;
	return FTextBlockStyle().SetFont(Font).SetColorAndOpacity(FSlateColor(InFontColor));
}
