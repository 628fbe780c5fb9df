#pragma once
#include "CoreMinimal.h"
#include "Fonts/CompositeFont.h"
#include "Framework/Text/ITextDecorator.h"
#include "Framework/Text/SlateHyperlinkRun.h"
#include "Styling/SlateTypes.h"

class FRichTextLayoutMarshaller;
struct FRunInfo;

// A font family that a "TextStyle" run may name with its "FontFamily" attribute.
struct FRichTextFontFamily
{
	FRichTextFontFamily(FText InDisplayName, FName InFontFamily, const TSharedRef<const FCompositeFont>& InCompositeFont)
		: DisplayName(MoveTemp(InDisplayName)), FontFamily(InFontFamily), CompositeFont(InCompositeFont)
	{
	}

	FText DisplayName;
	FName FontFamily;
	TSharedRef<const FCompositeFont> CompositeFont;
};

// The face of a "TextStyle" run: flags that combine.
namespace EFontStyle
{
	enum Flags : uint8
	{
		Regular = 0,
		Bold = 1 << 0,
		Italic = 1 << 1,
	};
}

// Draws a run named "TextStyle" (any letter case) in the font family, size, face and colour its
// attributes give: <TextStyle FontFamily="Roboto" FontSize="14" FontStyle="Bold" FontColor="(R=1,G=0,B=0,A=1)">text</>.
class FTextStyleDecorator : public ITextDecorator
{
public:
	explicit FTextStyleDecorator(const TArray<TSharedPtr<FRichTextFontFamily>>* InFontFamilies) : FontFamilies(InFontFamilies) {}

	virtual bool Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const override;
	virtual TSharedRef<ISlateRun> Create(const TSharedRef<FTextLayout>& TextLayout, const FTextRunParseResults& RunParseResult,
		const FString& OriginalText, const TSharedRef<FString>& InOutModelText, const ISlateStyle* Style) override;

private:
	const TArray<TSharedPtr<FRichTextFontFamily>>* FontFamilies;
};

// The one rich-text marshaller every rich-text widget shares, made on first use: the entries of
// "MimicRichTextStyle" by run name, "browser" links that open their "href", and "TextStyle" runs.
// Only between the rich-text style set's start-up and shut-down; each call points the marshaller
// at the set of the current start-up.
TSharedRef<FRichTextLayoutMarshaller> GetRichTextMarshaller();

// Opens the "href" of a clicked "browser" link in the web browser; logs an Error when it has none.
void HandleBrowserLinkClicked(const FSlateHyperlinkRun::FMetadata& Metadata);

// The font family, size, face and colour that a "TextStyle" run's attributes ask for, each
// falling back to its default (the first family, 11, regular, opaque black).
void ExplodeRunInfo(const TArray<TSharedPtr<FRichTextFontFamily>>& AvailableFontFamilies, const FRunInfo& InRunInfo,
	TSharedPtr<FRichTextFontFamily>& OutFontFamily, uint16& OutFontSize, EFontStyle::Flags& OutFontStyle, FLinearColor& OutFontColor);

FTextBlockStyle CreateTextBlockStyle(const TArray<TSharedPtr<FRichTextFontFamily>>& AvailableFontFamilies, const FRunInfo& InRunInfo);
FTextBlockStyle CreateTextBlockStyle(const TSharedPtr<FRichTextFontFamily>& InFontFamily, uint16 InFontSize,
	EFontStyle::Flags InFontStyle, const FLinearColor& InFontColor);
