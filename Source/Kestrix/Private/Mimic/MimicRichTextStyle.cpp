/*
 * Builds and registers the Slate style set "MimicRichTextStyle", from which rich-text runs and
 * their links are styled. Initialize creates the set once through Create and registers it.
 * Shutdown unregisters and frees it, and Get may be called only between the two. Create points the
 * content root at the engine's Slate folder first, then builds one 9-point base text style and a
 * dark underline. It fills the set group by group: page, tagline, interactive and editor entries,
 * and then one text style per colour keyword. Every text entry is copied from that base style, so
 * a change to the base reaches all of them except where a helper overrides the font or colour.
 */
#include "Mimic/MimicRichTextStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Brushes/SlateBoxBrush.h"
#include "Brushes/SlateBorderBrush.h"
#include "Brushes/SlateImageBrush.h"
#include "Brushes/SlateNoResource.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/Paths.h"

// Null before Initialize and again after Shutdown; Initialize tests it to avoid building the set
// twice, and Get checks it.
TSharedPtr<FSlateStyleSet> FMimicRichTextStyle::StyleInstance;

namespace
{
	// The palette of the named entries, as 8-bit sRGB colours.
	const FColor DarkSlate(0x2C, 0x3E, 0x50);
	// 8-bit sRGB values; when passed where an FLinearColor is expected, FLinearColor's FColor
	// constructor converts them from sRGB to linear.
	const FColor GreenCyan(0x19, 0xBC, 0x9C);
	const FColor LightGrey(0xEF, 0xF3, 0xF3);
	const FColor PaleGrey(0xDB, 0xE4, 0xE4);
	// Already linear, so it is used as written, with no sRGB conversion.
	const FLinearColor DarkGrey(0.55423f, 0.60548f, 0.60548f, 1.0f);

	// Pairs a keyword with the colour its text style receives.
	struct FColourKeyword
	{
		const TCHAR* Keyword;
		FColor Color;
	};

	// The CSS colour keywords written with "gray", in alphabetical order; chartreuse has no style.
	const FColourKeyword ColourKeywords[] = {
		{ TEXT("Aliceblue"), FColor(0xF0, 0xF8, 0xFF) },
		{ TEXT("antiquewhite"), FColor(0xFA, 0xEB, 0xD7) },
		{ TEXT("aqua"), FColor(0x00, 0xFF, 0xFF) },
		{ TEXT("aquamarine"), FColor(0x7F, 0xFF, 0xD4) },
		{ TEXT("azure"), FColor(0xF0, 0xFF, 0xFF) },
		{ TEXT("beige"), FColor(0xF5, 0xF5, 0xDC) },
		{ TEXT("bisque"), FColor(0xFF, 0xE4, 0xC4) },
		{ TEXT("black"), FColor(0x00, 0x00, 0x00) },
		{ TEXT("blanchedalmond"), FColor(0xFF, 0xEB, 0xCD) },
		{ TEXT("blue"), FColor(0x00, 0x00, 0xFF) },
		{ TEXT("blueviolet"), FColor(0x8A, 0x2B, 0xE2) },
		{ TEXT("brown"), FColor(0xA5, 0x2A, 0x2A) },
		{ TEXT("burlywood"), FColor(0xDE, 0xB8, 0x87) },
		{ TEXT("cadetblue"), FColor(0x5F, 0x9E, 0xA0) },
		{ TEXT("chocolate"), FColor(0xD2, 0x69, 0x1E) },
		{ TEXT("coral"), FColor(0xFF, 0x7F, 0x50) },
		{ TEXT("cornflowerblue"), FColor(0x64, 0x95, 0xED) },
		{ TEXT("cornsilk"), FColor(0xFF, 0xF8, 0xDC) },
		{ TEXT("crimson"), FColor(0xDC, 0x14, 0x3C) },
		{ TEXT("cyan"), FColor(0x00, 0xFF, 0xFF) },
		{ TEXT("darkblue"), FColor(0x00, 0x00, 0x8B) },
		{ TEXT("darkcyan"), FColor(0x00, 0x8B, 0x8B) },
		{ TEXT("darkgoldenrod"), FColor(0xB8, 0x86, 0x0B) },
		{ TEXT("darkgray"), FColor(0xA9, 0xA9, 0xA9) },
		{ TEXT("darkgreen"), FColor(0x00, 0x64, 0x00) },
		{ TEXT("darkkhaki"), FColor(0xBD, 0xB7, 0x6B) },
		{ TEXT("darkmagenta"), FColor(0x8B, 0x00, 0x8B) },
		{ TEXT("darkolivegreen"), FColor(0x55, 0x6B, 0x2F) },
		{ TEXT("darkorange"), FColor(0xFF, 0x8C, 0x00) },
		{ TEXT("darkorchid"), FColor(0x99, 0x32, 0xCC) },
		{ TEXT("darkred"), FColor(0x8B, 0x00, 0x00) },
		{ TEXT("darksalmon"), FColor(0xE9, 0x96, 0x7A) },
		{ TEXT("darkseagreen"), FColor(0x8F, 0xBC, 0x8F) },
		{ TEXT("darkslateblue"), FColor(0x48, 0x3D, 0x8B) },
		{ TEXT("darkslategray"), FColor(0x2F, 0x4F, 0x4F) },
		{ TEXT("darkturquoise"), FColor(0x00, 0xCE, 0xD1) },
		{ TEXT("darkviolet"), FColor(0x94, 0x00, 0xD3) },
		{ TEXT("deeppink"), FColor(0xFF, 0x14, 0x93) },
		{ TEXT("deepskyblue"), FColor(0x00, 0xBF, 0xFF) },
		{ TEXT("dimgray"), FColor(0x69, 0x69, 0x69) },
		{ TEXT("dodgerblue"), FColor(0x1E, 0x90, 0xFF) },
		{ TEXT("firebrick"), FColor(0xB2, 0x22, 0x22) },
		{ TEXT("floralwhite"), FColor(0xFF, 0xFA, 0xF0) },
		{ TEXT("forestgreen"), FColor(0x22, 0x8B, 0x22) },
		{ TEXT("fuchsia"), FColor(0xFF, 0x00, 0xFF) },
		{ TEXT("gainsboro"), FColor(0xDC, 0xDC, 0xDC) },
		{ TEXT("ghostwhite"), FColor(0xF8, 0xF8, 0xFF) },
		{ TEXT("gold"), FColor(0xFF, 0xD7, 0x00) },
		{ TEXT("goldenrod"), FColor(0xDA, 0xA5, 0x20) },
		{ TEXT("gray"), FColor(0x80, 0x80, 0x80) },
		{ TEXT("green"), FColor(0x00, 0x80, 0x00) },
		{ TEXT("greenyellow"), FColor(0xAD, 0xFF, 0x2F) },
		{ TEXT("honeydew"), FColor(0xF0, 0xFF, 0xF0) },
		{ TEXT("hotpink"), FColor(0xFF, 0x69, 0xB4) },
		{ TEXT("indianred"), FColor(0xCD, 0x5C, 0x5C) },
		{ TEXT("indigo"), FColor(0x4B, 0x00, 0x82) },
		{ TEXT("ivory"), FColor(0xFF, 0xFF, 0xF0) },
		{ TEXT("khaki"), FColor(0xF0, 0xE6, 0x8C) },
		{ TEXT("lavender"), FColor(0xE6, 0xE6, 0xFA) },
		{ TEXT("lavenderblush"), FColor(0xFF, 0xF0, 0xF5) },
		{ TEXT("lawngreen"), FColor(0x7C, 0xFC, 0x00) },
		{ TEXT("lemonchiffon"), FColor(0xFF, 0xFA, 0xCD) },
		{ TEXT("lightblue"), FColor(0xAD, 0xD8, 0xE6) },
		{ TEXT("lightcoral"), FColor(0xF0, 0x80, 0x80) },
		{ TEXT("lightcyan"), FColor(0xE0, 0xFF, 0xFF) },
		{ TEXT("lightgoldenrodyellow"), FColor(0xFA, 0xFA, 0xD2) },
		{ TEXT("lightgray"), FColor(0xD3, 0xD3, 0xD3) },
		{ TEXT("lightgreen"), FColor(0x90, 0xEE, 0x90) },
		{ TEXT("lightpink"), FColor(0xFF, 0xB6, 0xC1) },
		{ TEXT("lightsalmon"), FColor(0xFF, 0xA0, 0x7A) },
		{ TEXT("lightseagreen"), FColor(0x20, 0xB2, 0xAA) },
		{ TEXT("lightskyblue"), FColor(0x87, 0xCE, 0xFA) },
		{ TEXT("lightslategray"), FColor(0x77, 0x88, 0x99) },
		{ TEXT("lightsteelblue"), FColor(0xB0, 0xC4, 0xDE) },
		{ TEXT("lightyellow"), FColor(0xFF, 0xFF, 0xE0) },
		{ TEXT("lime"), FColor(0x00, 0xFF, 0x00) },
		{ TEXT("limegreen"), FColor(0x32, 0xCD, 0x32) },
		{ TEXT("linen"), FColor(0xFA, 0xF0, 0xE6) },
		{ TEXT("magenta"), FColor(0xFF, 0x00, 0xFF) },
		{ TEXT("maroon"), FColor(0x80, 0x00, 0x00) },
		{ TEXT("mediumaquamarine"), FColor(0x66, 0xCD, 0xAA) },
		{ TEXT("mediumblue"), FColor(0x00, 0x00, 0xCD) },
		{ TEXT("mediumorchid"), FColor(0xBA, 0x55, 0xD3) },
		{ TEXT("mediumpurple"), FColor(0x93, 0x70, 0xDB) },
		{ TEXT("mediumseagreen"), FColor(0x3C, 0xB3, 0x71) },
		{ TEXT("mediumslateblue"), FColor(0x7B, 0x68, 0xEE) },
		{ TEXT("mediumspringgreen"), FColor(0x00, 0xFA, 0x9A) },
		{ TEXT("mediumturquoise"), FColor(0x48, 0xD1, 0xCC) },
		{ TEXT("mediumvioletred"), FColor(0xC7, 0x15, 0x85) },
		{ TEXT("midnightblue"), FColor(0x19, 0x19, 0x70) },
		{ TEXT("mintcream"), FColor(0xF5, 0xFF, 0xFA) },
		{ TEXT("mistyrose"), FColor(0xFF, 0xE4, 0xE1) },
		{ TEXT("moccasin"), FColor(0xFF, 0xE4, 0xB5) },
		{ TEXT("navajowhite"), FColor(0xFF, 0xDE, 0xAD) },
		{ TEXT("navy"), FColor(0x00, 0x00, 0x80) },
		{ TEXT("oldlace"), FColor(0xFD, 0xF5, 0xE6) },
		{ TEXT("olive"), FColor(0x80, 0x80, 0x00) },
		{ TEXT("olivedrab"), FColor(0x6B, 0x8E, 0x23) },
		{ TEXT("orange"), FColor(0xFF, 0xA5, 0x00) },
		{ TEXT("orangered"), FColor(0xFF, 0x45, 0x00) },
		{ TEXT("orchid"), FColor(0xDA, 0x70, 0xD6) },
		{ TEXT("palegoldenrod"), FColor(0xEE, 0xE8, 0xAA) },
		{ TEXT("palegreen"), FColor(0x98, 0xFB, 0x98) },
		{ TEXT("paleturquoise"), FColor(0xAF, 0xEE, 0xEE) },
		{ TEXT("palevioletred"), FColor(0xDB, 0x70, 0x93) },
		{ TEXT("papayawhip"), FColor(0xFF, 0xEF, 0xD5) },
		{ TEXT("peachpuff"), FColor(0xFF, 0xDA, 0xB9) },
		{ TEXT("peru"), FColor(0xCD, 0x85, 0x3F) },
		{ TEXT("pink"), FColor(0xFF, 0xC0, 0xCB) },
		{ TEXT("plum"), FColor(0xDD, 0xA0, 0xDD) },
		{ TEXT("powderblue"), FColor(0xB0, 0xE0, 0xE6) },
		{ TEXT("purple"), FColor(0x80, 0x00, 0x80) },
		{ TEXT("red"), FColor(0xFF, 0x00, 0x00) },
		{ TEXT("rosybrown"), FColor(0xBC, 0x8F, 0x8F) },
		{ TEXT("royalblue"), FColor(0x41, 0x69, 0xE1) },
		{ TEXT("saddlebrown"), FColor(0x8B, 0x45, 0x13) },
		{ TEXT("salmon"), FColor(0xFA, 0x80, 0x72) },
		{ TEXT("sandybrown"), FColor(0xF4, 0xA4, 0x60) },
		{ TEXT("seagreen"), FColor(0x2E, 0x8B, 0x57) },
		{ TEXT("seashell"), FColor(0xFF, 0xF5, 0xEE) },
		{ TEXT("sienna"), FColor(0xA0, 0x52, 0x2D) },
		{ TEXT("silver"), FColor(0xC0, 0xC0, 0xC0) },
		{ TEXT("skyblue"), FColor(0x87, 0xCE, 0xEB) },
		{ TEXT("slateblue"), FColor(0x6A, 0x5A, 0xCD) },
		{ TEXT("slategray"), FColor(0x70, 0x80, 0x90) },
		{ TEXT("snow"), FColor(0xFF, 0xFA, 0xFA) },
		{ TEXT("springgreen"), FColor(0x00, 0xFF, 0x7F) },
		{ TEXT("steelblue"), FColor(0x46, 0x82, 0xB4) },
		{ TEXT("tan"), FColor(0xD2, 0xB4, 0x8C) },
		{ TEXT("teal"), FColor(0x00, 0x80, 0x80) },
		{ TEXT("thistle"), FColor(0xD8, 0xBF, 0xD8) },
		{ TEXT("tomato"), FColor(0xFF, 0x63, 0x47) },
		{ TEXT("turquoise"), FColor(0x40, 0xE0, 0xD0) },
		{ TEXT("violet"), FColor(0xEE, 0x82, 0xEE) },
		{ TEXT("wheat"), FColor(0xF5, 0xDE, 0xB3) },
		{ TEXT("white"), FColor(0xFF, 0xFF, 0xFF) },
		{ TEXT("whitesmoke"), FColor(0xF5, 0xF5, 0xF5) },
		{ TEXT("yellow"), FColor(0xFF, 0xFF, 0x00) },
		{ TEXT("yellowgreen"), FColor(0x9A, 0xCD, 0x32) },
	};

	// An image of the engine's Slate content folder.
	FString Png(const FSlateStyleSet& Style, const TCHAR* RelativePath)
	{
		// RootToContentDir joins the content root, the relative path and ".png"; the result is
		// only right after Create has called SetContentRoot.
		return Style.RootToContentDir(RelativePath, TEXT(".png"));
	}

	FSlateFontInfo DefaultFont(const TCHAR* Typeface, int32 Size)
	{
		// The typeface names ("Regular", "Bold", "BoldItalic" and so on) are looked up in the core
		// default font.
		return FCoreStyle::GetDefaultFontStyle(Typeface, Size);
	}

	// A copy of the source text style in the given font and fixed colour.
	FTextBlockStyle WithFontAndColor(const FTextBlockStyle& Source, const FSlateFontInfo& Font, const FLinearColor& Color)
	{
		// The copy keeps the source's shadow and highlight settings; a fixed colour here replaces
		// the base's inherited foreground colour.
		return FTextBlockStyle(Source).SetFont(Font).SetColorAndOpacity(Color);
	}

	FTextBlockStyle MakeBaseTextStyle(const FSlateStyleSet& Style)
	{
		// Every text entry starts from this: 9-point regular, inherited foreground colour, a zero
		// shadow offset and a box-brush highlight shape whose margin is 3/8 of the image on each
		// side.
		return FTextBlockStyle()
			.SetFont(DefaultFont(TEXT("Regular"), 9))
			.SetColorAndOpacity(FSlateColor::UseForeground())
			.SetShadowOffset(FVector2D::ZeroVector)
			.SetShadowColorAndOpacity(FLinearColor::Black)
			.SetHighlightColor(FLinearColor(0.02f, 0.3f, 0.0f, 1.0f))
			.SetHighlightShape(FSlateBoxBrush(Png(Style, TEXT("Common/TextBlockHighlightShape")), FMargin(3.0f / 8.0f)));
	}

	// A dotted line under a link that turns solid while hovered.
	FButtonStyle MakeUnderlineStyle(const FSlateStyleSet& Style, const FSlateColor& Tint)
	{
		// Only the bottom margin is non-zero, so the border brush draws just a strip along the
		// bottom edge, which forms the underline.
		const FMargin UnderlineMargin(0.0f, 0.0f, 0.0f, 3.0f / 16.0f);
		// Nothing is drawn while the link is pressed.
		return FButtonStyle()
			.SetNormal(FSlateBorderBrush(Png(Style, TEXT("Old/HyperlinkDotted")), UnderlineMargin, Tint))
			.SetHovered(FSlateBorderBrush(Png(Style, TEXT("Old/HyperlinkUnderline")), UnderlineMargin, Tint))
			.SetPressed(FSlateNoResource());
	}

	FHyperlinkStyle MakeHyperlinkStyle(const FButtonStyle& UnderlineStyle, const FTextBlockStyle& TextStyle)
	{
		// Zero padding keeps link text in line with the text around it.
		return FHyperlinkStyle()
			.SetUnderlineStyle(UnderlineStyle)
			.SetTextStyle(TextStyle)
			.SetPadding(FMargin(0.0f));
	}

	FSlateImageBrush CheckBoxImage(const FSlateStyleSet& Style, const TCHAR* RelativePath, float Grey)
	{
		// Each image is drawn at 16 by 16 and tinted grey; a higher grey value gives a lighter
		// image.
		return FSlateImageBrush(Png(Style, RelativePath), FVector2D(16.0, 16.0), FLinearColor(Grey, Grey, Grey, 1.0f));
	}

	FCheckBoxStyle MakeDetailsCheckBoxStyle(const FSlateStyleSet& Style)
	{
		// Rest and hover states use grey 0.5, and every pressed state uses 0.75, so pressing
		// lightens the box.
		return FCheckBoxStyle()
			.SetCheckBoxType(ESlateCheckBoxType::CheckBox)
			.SetUncheckedImage(CheckBoxImage(Style, TEXT("Common/Checkbox"), 0.5f))
			.SetUncheckedHoveredImage(CheckBoxImage(Style, TEXT("Common/Checkbox"), 0.5f))
			.SetUncheckedPressedImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Hovered"), 0.75f))
			.SetCheckedImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Checked_Hovered"), 0.5f))
			.SetCheckedHoveredImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Checked_Hovered"), 0.5f))
			.SetCheckedPressedImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Checked"), 0.75f))
			.SetUndeterminedImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Undetermined"), 0.5f))
			.SetUndeterminedHoveredImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Undetermined_Hovered"), 0.5f))
			.SetUndeterminedPressedImage(CheckBoxImage(Style, TEXT("Common/Checkbox_Undetermined_Hovered"), 0.75f));
	}

	// A flat square stretched behind text, its edges kept by the margin.
	FSlateBrush* FlatSquare(const FSlateStyleSet& Style, const FMargin& Margin, const FLinearColor& Tint)
	{
		// Heap-allocated; FSlateStyleSet::Set keeps the pointer and the set deletes it when the
		// set is destroyed, so each result must go straight into a set.
		return new FSlateBoxBrush(Png(Style, TEXT("Testing/FlatColorSquare")), FVector2D(1.0, 1.0), Margin, Tint);
	}

	// The backgrounds, texts and links of a plain page of rich text.
	void AddPageEntries(FSlateStyleSet& Style, const FTextBlockStyle& Base, const FButtonStyle& DarkUnderline)
	{
		// LightGrey is converted from sRGB to linear when it is passed as the tint.
		Style.Set(TEXT("RichText.Background"), FlatSquare(Style, FMargin(0.0f), LightGrey));
		Style.Set(TEXT("RichText.RoundedBackground"),
			new FSlateBoxBrush(Png(Style, TEXT("Common/RoundedSelection_16x")), FMargin(0.25f), FLinearColor(LightGrey)));

		// The 14-point body style; the highlight, fancy and hyperlink entries below start from it
		// and change only the colour or font.
		const FTextBlockStyle Text = WithFontAndColor(Base, DefaultFont(TEXT("Regular"), 14), DarkSlate);
		Style.Set(TEXT("RichText.Text"), Text);
		Style.Set(TEXT("RichText.TextHighlight"), FTextBlockStyle(Text).SetColorAndOpacity(FLinearColor(GreenCyan)));
		Style.Set(TEXT("RichText.Text.Fancy"), WithFontAndColor(Text, DefaultFont(TEXT("BlackItalic"), 14), GreenCyan));
		// Copied from Base rather than from Text, so it takes only the font and colour set here.
		Style.Set(TEXT("RichText.Header"), WithFontAndColor(Base, DefaultFont(TEXT("Bold"), 20), DarkSlate));
		// The link's text matches body text, with the dark dotted underline beneath it.
		Style.Set(TEXT("RichText.Hyperlink"), MakeHyperlinkStyle(DarkUnderline, Text));
		// The inline image is 16 by 16 and sits at baseline 0.
		Style.Set(TEXT("RichText.ImageDecorator"), FInlineTextImageStyle()
			.SetImage(FSlateImageBrush(Png(Style, TEXT("Testing/DefaultPawn_16px")), FVector2D(16.0, 16.0)))
			.SetBaseline(0));
	}

	void AddTaglineEntries(FSlateStyleSet& Style, const FTextBlockStyle& Base)
	{
		// Both backgrounds use the same flat square with margin 1 and differ only in tint.
		Style.Set(TEXT("RichText.Tagline.Background"), FlatSquare(Style, FMargin(1.0f), PaleGrey));
		Style.Set(TEXT("RichText.Tagline.DarkBackground"), FlatSquare(Style, FMargin(1.0f), DarkGrey));
		// Each text and highlight pair shares size and face and differs only in colour.
		Style.Set(TEXT("RichText.Tagline.Text"), WithFontAndColor(Base, DefaultFont(TEXT("Bold"), 24), DarkSlate));
		Style.Set(TEXT("RichText.Tagline.TextHighlight"), WithFontAndColor(Base, DefaultFont(TEXT("Bold"), 24), GreenCyan));
		Style.Set(TEXT("RichText.Tagline.SubtleText"), WithFontAndColor(Base, DefaultFont(TEXT("Regular"), 16), DarkSlate));
		Style.Set(TEXT("RichText.Tagline.SubtleTextHighlight"), WithFontAndColor(Base, DefaultFont(TEXT("Regular"), 16), GreenCyan));
	}

	void AddInteractiveEntries(FSlateStyleSet& Style, const FTextBlockStyle& Base, const FButtonStyle& DarkUnderline)
	{
		// Text and Dialogue are both 12-point DarkSlate and differ only in face; the hyperlink
		// entries reuse them as their text style.
		const FTextBlockStyle Text = WithFontAndColor(Base, DefaultFont(TEXT("Regular"), 12), DarkSlate);
		const FTextBlockStyle Dialogue = WithFontAndColor(Base, DefaultFont(TEXT("Italic"), 12), DarkSlate);
		Style.Set(TEXT("RichText.Interactive.Text"), Text);
		Style.Set(TEXT("RichText.Interactive.Text.Hyperlink"), MakeHyperlinkStyle(DarkUnderline, Text));
		Style.Set(TEXT("RichText.Interactive.Text.Dialogue"), Dialogue);
		// Copied from Dialogue, so it keeps Dialogue's settings and changes only the face to bold
		// italic.
		Style.Set(TEXT("RichText.Interactive.Text.StrongDialogue"), WithFontAndColor(Dialogue, DefaultFont(TEXT("BoldItalic"), 12), DarkSlate));
		Style.Set(TEXT("RichText.Interactive.Text.DialogueHyperlink"), MakeHyperlinkStyle(DarkUnderline, Dialogue));
		// The details name and value styles differ only in face.
		Style.Set(TEXT("RichText.Interactive.Details.Name.Text"), WithFontAndColor(Base, DefaultFont(TEXT("Bold"), 10), DarkSlate));
		Style.Set(TEXT("RichText.Interactive.Details.Value.Text"), WithFontAndColor(Base, DefaultFont(TEXT("Regular"), 10), DarkSlate));
		// The check box takes its images from the same content root as the text brushes.
		Style.Set(TEXT("RichText.Interactive.Details.Checkbox"), MakeDetailsCheckBoxStyle(Style));
	}

	// Editor text keeps the inherited foreground colour, so it reads on any panel.
	void AddEditorEntries(FSlateStyleSet& Style, const FTextBlockStyle& Base)
	{
		// Only the font changes, so the base's UseForeground colour remains.
		const FTextBlockStyle Text = FTextBlockStyle(Base).SetFont(DefaultFont(TEXT("Regular"), 11));
		Style.Set(TEXT("RichText.Editor.Text"), Text);
		// The underline takes the foreground colour too, so the link's line matches its text on
		// any background.
		Style.Set(TEXT("RichText.Editor.Hyperlink"), MakeHyperlinkStyle(MakeUnderlineStyle(Style, FSlateColor::UseForeground()), Text));
	}

	void AddColourKeywordStyles(FSlateStyleSet& Style, const FTextBlockStyle& Base)
	{
		// Each keyword adds an entry named "RichText." plus the keyword, for example
		// "RichText.tomato"; FName ignores case, so "RichText.aliceblue" also finds the
		// "Aliceblue" entry.
		for (const FColourKeyword& Entry : ColourKeywords)
		{
			// The keyword styles keep the 9-point regular base font and change only the colour,
			// which is converted from sRGB to linear.
			Style.Set(FName(FString(TEXT("RichText.")) + Entry.Keyword), FTextBlockStyle(Base).SetColorAndOpacity(FLinearColor(Entry.Color)));
		}
	}
}

void FMimicRichTextStyle::Initialize()
{
	// A second call keeps the set already registered instead of building a new one.
	if (StyleInstance.IsValid())
	{
		return;
	}
	StyleInstance = Create();
	// Registering makes the set findable by its name "MimicRichTextStyle".
	FSlateStyleRegistry::RegisterSlateStyle(*StyleInstance);
}

void FMimicRichTextStyle::Shutdown()
{
	// Calling Shutdown before Initialize, or twice, trips this check.
	check(StyleInstance.IsValid());
	FSlateStyleRegistry::UnRegisterSlateStyle(*StyleInstance);
	// Reports when another shared pointer still holds the set; Reset below then only releases this
	// reference.
	ensure(StyleInstance.IsUnique());
	// From here on Get asserts until Initialize runs again.
	StyleInstance.Reset();
}

void FMimicRichTextStyle::ReloadTextures()
{
	// Does nothing when the Slate application has not been started; otherwise the renderer reloads
	// all of its texture resources.
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().GetRenderer()->ReloadTextureResources();
	}
}

const ISlateStyle& FMimicRichTextStyle::Get()
{
	// Valid only between Initialize and Shutdown.
	check(StyleInstance.IsValid());
	return *StyleInstance;
}

TSharedRef<FSlateStyleSet> FMimicRichTextStyle::Create()
{
	TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>(TEXT("MimicRichTextStyle"));
	// Must come before any brush or image is built, because Png resolves every path against this
	// root.
	Style->SetContentRoot(FPaths::EngineContentDir() / TEXT("Slate"));

	// Built once and passed to every group, so each entry copies the same starting style.
	const FTextBlockStyle Base = MakeBaseTextStyle(*Style);
	// The dotted underline tinted DarkSlate, shared by the page and interactive hyperlinks.
	const FButtonStyle DarkUnderline = MakeUnderlineStyle(*Style, FLinearColor(DarkSlate));
	AddPageEntries(*Style, Base, DarkUnderline);
	AddTaglineEntries(*Style, Base);
	AddInteractiveEntries(*Style, Base, DarkUnderline);
	AddEditorEntries(*Style, Base);
	AddColourKeywordStyles(*Style, Base);
	return Style;
}
