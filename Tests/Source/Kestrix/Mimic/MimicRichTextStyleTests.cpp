/*
 * Tests the Mimic rich-text style set: its exact key count, text styles that put a typeface, size
 * and colour over one base text style, box brushes from the engine's Slate images, hyperlinks with
 * a dotted underline, an inline image and a details checkbox. The fixture calls Initialize before
 * each test and Shutdown after it, and Style() reads the set through FMimicRichTextStyle::Get.
 * Further tests check that a second Initialize keeps the registered set, that ReloadTextures acts
 * only while a Slate application exists, and that loading the module registers the set while
 * unloading it removes it again. The tables near the top hold the expected values that the loops
 * below compare against.
 */
#include "Mimic/MimicRichTextStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleManager.h"
#include "Misc/Paths.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	// The registry's name for the set; FName lookup ignores case, so the module test finds it as
	// "mimicrichtextstyle".
	const FName StyleSetName(TEXT("MimicRichTextStyle"));
	// FLinearColor(FColor) decodes sRGB bytes to linear, so a channel of 0x50 becomes 0.0802198
	// and not 80 / 255 (about 0.3137).
	const FLinearColor DarkSlate(FColor(0x2C, 0x3E, 0x50));
	const FLinearColor GreenCyan(FColor(0x19, 0xBC, 0x9C));

	FString SlateImage(const TCHAR* RelativePath)
	{
		// Operator / binds tighter than +, so the extension goes after the whole path:
		// "Common/Checkbox" gives <engine content>/Slate/Common/Checkbox.png.
		return FPaths::EngineContentDir() / TEXT("Slate") / RelativePath + TEXT(".png");
	}

	class MimicRichTextStyleTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FMimicRichTextStyle::Initialize(); }
		void TearDown() override { FMimicRichTextStyle::Shutdown(); }

		static const ISlateStyle& Style() { return FMimicRichTextStyle::Get(); }

		static const FTextBlockStyle& Text(const TCHAR* Name)
		{
			// EXPECT rather than ASSERT records a missing name and still lets the calling loop go
			// on to its remaining cases.
			EXPECT_TRUE(Style().HasWidgetStyle<FTextBlockStyle>(Name)) << Name;
			return Style().GetWidgetStyle<FTextBlockStyle>(Name);
		}

		// The fields every text style keeps from the base text style.
		static void ExpectBaseShadowAndHighlight(const FTextBlockStyle& Text, const TCHAR* Name)
		{
			// Shadow, highlight and composite font come from the base style; a text style that set
			// any of them on its own would fail here.
			EXPECT_EQ(Text.ShadowOffset, FVector2D::ZeroVector) << Name;
			EXPECT_EQ(Text.ShadowColorAndOpacity, FLinearColor::Black) << Name;
			EXPECT_EQ(Text.HighlightColor, FLinearColor(0.02f, 0.3f, 0.0f, 1.0f)) << Name;
			EXPECT_EQ(Text.HighlightShape.GetResourceName().ToString(), SlateImage(TEXT("Common/TextBlockHighlightShape"))) << Name;
			EXPECT_EQ(Text.HighlightShape.GetDrawType(), ESlateBrushDrawType::Box) << Name;
			// The highlight shape's margin is 6 / 16 of its image on each side.
			EXPECT_EQ(Text.HighlightShape.GetMargin(), FMargin(0.375f)) << Name;
			EXPECT_EQ(Text.HighlightShape.GetTint(), FSlateColor(FLinearColor::White)) << Name;
			EXPECT_EQ(Text.Font.CompositeFont.Get(), FCoreStyle::GetDefaultFont().Get()) << Name;
		}
	};

	// One text style entry: its name in the set, typeface, point size and linear colour.
	struct FTextCase
	{
		const TCHAR* Name;
		const TCHAR* Typeface;
		int32 Size;
		FLinearColor Color;
	};

	// Names are matched case-insensitively, as "richtext.aliceblue" shows; "aqua" and "cyan" both
	// give (0, 1, 1), and keyword entries keep the base size of 9.
	const FTextCase TextCases[] = {
		{ TEXT("RichText.Text"), TEXT("Regular"), 14, DarkSlate },
		{ TEXT("RichText.TextHighlight"), TEXT("Regular"), 14, GreenCyan },
		{ TEXT("RichText.Text.Fancy"), TEXT("BlackItalic"), 14, GreenCyan },
		{ TEXT("RichText.Header"), TEXT("Bold"), 20, DarkSlate },
		{ TEXT("RichText.Tagline.Text"), TEXT("Bold"), 24, DarkSlate },
		{ TEXT("RichText.Tagline.TextHighlight"), TEXT("Bold"), 24, GreenCyan },
		{ TEXT("RichText.Tagline.SubtleText"), TEXT("Regular"), 16, DarkSlate },
		{ TEXT("RichText.Tagline.SubtleTextHighlight"), TEXT("Regular"), 16, GreenCyan },
		{ TEXT("RichText.Interactive.Text"), TEXT("Regular"), 12, DarkSlate },
		{ TEXT("RichText.Interactive.Text.Dialogue"), TEXT("Italic"), 12, DarkSlate },
		{ TEXT("RichText.Interactive.Text.StrongDialogue"), TEXT("BoldItalic"), 12, DarkSlate },
		{ TEXT("RichText.Interactive.Details.Name.Text"), TEXT("Bold"), 10, DarkSlate },
		{ TEXT("RichText.Interactive.Details.Value.Text"), TEXT("Regular"), 10, DarkSlate },
		// Colour keywords: the base font, the keyword's sRGB value decoded to linear.
		{ TEXT("RichText.red"), TEXT("Regular"), 9, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f) },
		{ TEXT("richtext.aliceblue"), TEXT("Regular"), 9, FLinearColor(FColor(0xF0, 0xF8, 0xFF)) },
		{ TEXT("RichText.gray"), TEXT("Regular"), 9, FLinearColor(FColor(0x80, 0x80, 0x80)) },
		{ TEXT("RichText.lightgray"), TEXT("Regular"), 9, FLinearColor(FColor(0xD3, 0xD3, 0xD3)) },
		{ TEXT("RichText.darkslategray"), TEXT("Regular"), 9, FLinearColor(FColor(0x2F, 0x4F, 0x4F)) },
		{ TEXT("RichText.green"), TEXT("Regular"), 9, FLinearColor(FColor(0x00, 0x80, 0x00)) },
		{ TEXT("RichText.aqua"), TEXT("Regular"), 9, FLinearColor(0.0f, 1.0f, 1.0f, 1.0f) },
		{ TEXT("RichText.cyan"), TEXT("Regular"), 9, FLinearColor(0.0f, 1.0f, 1.0f, 1.0f) },
		{ TEXT("RichText.yellowgreen"), TEXT("Regular"), 9, FLinearColor(FColor(0x9A, 0xCD, 0x32)) },
	};

	// One box brush entry: its name, image relative to the Slate content folder, image size,
	// margin and tint.
	struct FBoxCase
	{
		const TCHAR* Name;
		const TCHAR* Image;
		FVector2D ImageSize;
		FMargin Margin;
		FLinearColor Tint;
	};

	const FBoxCase BoxCases[] = {
		{ TEXT("RichText.Background"), TEXT("Testing/FlatColorSquare"), FVector2D(1.0, 1.0), FMargin(0.0f), FLinearColor(FColor(0xEF, 0xF3, 0xF3)) },
		{ TEXT("RichText.RoundedBackground"), TEXT("Common/RoundedSelection_16x"), FVector2D(32.0, 32.0), FMargin(0.25f), FLinearColor(FColor(0xEF, 0xF3, 0xF3)) },
		{ TEXT("RichText.Tagline.Background"), TEXT("Testing/FlatColorSquare"), FVector2D(1.0, 1.0), FMargin(1.0f), FLinearColor(FColor(0xDB, 0xE4, 0xE4)) },
		{ TEXT("RichText.Tagline.DarkBackground"), TEXT("Testing/FlatColorSquare"), FVector2D(1.0, 1.0), FMargin(1.0f), FLinearColor(0.55423f, 0.60548f, 0.60548f, 1.0f) },
	};
}

TEST_F(MimicRichTextStyleTest, HoldsTheNamedEntriesAndTheGrayColourKeywordsOnly)
{
	const TSet<FName> Keys = Style().GetStyleKeys();
	// Adding or removing any entry changes this total, so the count must be updated with the set.
	EXPECT_EQ(Keys.Num(), 163);
	EXPECT_EQ(Style().GetStyleSetName(), StyleSetName);
	// "RichText.Aliceblue" differs from the stored name only in case, which FName lookup ignores.
	for (const TCHAR* Name : { TEXT("RichText.Aliceblue"), TEXT("RichText.antiquewhite"), TEXT("RichText.fuchsia"), TEXT("RichText.magenta"),
		TEXT("RichText.dimgray"), TEXT("RichText.lightslategray"), TEXT("RichText.slategray"), TEXT("RichText.darkgray"),
		TEXT("RichText.yellowgreen"), TEXT("RichText.Editor.Hyperlink"), TEXT("RichText.Interactive.Details.Checkbox") })
	{
		EXPECT_TRUE(Keys.Contains(FName(Name))) << Name;
	}
	// Only the "gray" spellings of the gray keywords are registered, and these keywords are absent
	// altogether.
	for (const TCHAR* Name : { TEXT("RichText.chartreuse"), TEXT("RichText.grey"), TEXT("RichText.lightgrey"), TEXT("RichText.darkgrey"),
		TEXT("RichText.dimgrey"), TEXT("RichText.slategrey"), TEXT("RichText.lightslategrey"), TEXT("RichText.darkslategrey"),
		TEXT("RichText.rebeccapurple") })
	{
		EXPECT_FALSE(Keys.Contains(FName(Name))) << Name;
	}
}

TEST_F(MimicRichTextStyleTest, TextStylesCarryTheirFontAndColourOverTheBaseStyle)
{
	for (const FTextCase& Case : TextCases)
	{
		const FTextBlockStyle& Found = Text(Case.Name);
		EXPECT_EQ(Found.Font.TypefaceFontName, FName(Case.Typeface)) << Case.Name;
		EXPECT_EQ(Found.Font.Size, Case.Size) << Case.Name;
		EXPECT_TRUE(Found.ColorAndOpacity.IsColorSpecified()) << Case.Name;
		// Compared with a tolerance because the sRGB decode yields floats that exact equality
		// could miss.
		EXPECT_TRUE(Found.ColorAndOpacity.GetSpecifiedColor().Equals(Case.Color, 1e-6f)) << Case.Name;
		ExpectBaseShadowAndHighlight(Found, Case.Name);
	}
	// The named palette is decoded from sRGB, not divided by 255.
	EXPECT_NEAR(Text(TEXT("RichText.Text")).ColorAndOpacity.GetSpecifiedColor().B, 0.0802198f, 1e-6f);
}

TEST_F(MimicRichTextStyleTest, EditorTextTakesTheForegroundColour)
{
	const FTextBlockStyle& Editor = Text(TEXT("RichText.Editor.Text"));
	// Uses the foreground rule instead of a fixed colour, so the editor text follows the widget's
	// foreground.
	EXPECT_EQ(Editor.ColorAndOpacity, FSlateColor::UseForeground());
	EXPECT_EQ(Editor.Font.TypefaceFontName, FName(TEXT("Regular")));
	EXPECT_EQ(Editor.Font.Size, 11);
	ExpectBaseShadowAndHighlight(Editor, TEXT("RichText.Editor.Text"));
}

TEST_F(MimicRichTextStyleTest, BackgroundsAreFullColourBoxBrushesOfTheEngineSlateContent)
{
	for (const FBoxCase& Case : BoxCases)
	{
		// The optional lookup gives null for a missing name instead of a fallback brush, so the
		// ASSERT must come before any dereference; it also ends the whole test at the first
		// missing brush.
		const FSlateBrush* Brush = Style().GetOptionalBrush(Case.Name, nullptr, nullptr);
		ASSERT_NE(Brush, nullptr) << Case.Name;
		EXPECT_EQ(Brush->GetResourceName().ToString(), SlateImage(Case.Image)) << Case.Name;
		EXPECT_EQ(Brush->GetDrawType(), ESlateBrushDrawType::Box) << Case.Name;
		EXPECT_EQ(Brush->GetImageType(), ESlateBrushImageType::FullColor) << Case.Name;
		EXPECT_EQ(Brush->GetImageSize(), Case.ImageSize) << Case.Name;
		EXPECT_EQ(Brush->GetMargin(), Case.Margin) << Case.Name;
		EXPECT_TRUE(Brush->GetTint().GetSpecifiedColor().Equals(Case.Tint, 1e-6f)) << Case.Name;
	}
}

// Each link must share font and colour with the text style it sits in; its underline is a dotted
// line normally and a solid one on hover, drawn as a border with only a bottom margin.
TEST_F(MimicRichTextStyleTest, HyperlinksUnderlineTheirTextWithADottedLine)
{
	// A link style, the text style its text must match, and the tint its underline lines must
	// carry.
	struct FLinkCase
	{
		const TCHAR* Name;
		const TCHAR* TextName;
		FSlateColor Tint;
	};
	const FLinkCase Cases[] = {
		{ TEXT("RichText.Hyperlink"), TEXT("RichText.Text"), FSlateColor(DarkSlate) },
		{ TEXT("RichText.Interactive.Text.Hyperlink"), TEXT("RichText.Interactive.Text"), FSlateColor(DarkSlate) },
		{ TEXT("RichText.Interactive.Text.DialogueHyperlink"), TEXT("RichText.Interactive.Text.Dialogue"), FSlateColor(DarkSlate) },
		{ TEXT("RichText.Editor.Hyperlink"), TEXT("RichText.Editor.Text"), FSlateColor::UseForeground() },
	};
	for (const FLinkCase& Case : Cases)
	{
		ASSERT_TRUE(Style().HasWidgetStyle<FHyperlinkStyle>(Case.Name)) << Case.Name;
		const FHyperlinkStyle& Link = Style().GetWidgetStyle<FHyperlinkStyle>(Case.Name);
		const FTextBlockStyle& LinkText = Text(Case.TextName);
		EXPECT_EQ(Link.TextStyle.Font, LinkText.Font) << Case.Name;
		EXPECT_EQ(Link.TextStyle.ColorAndOpacity, LinkText.ColorAndOpacity) << Case.Name;
		EXPECT_EQ(Link.Padding, FMargin(0.0f)) << Case.Name;

		const FButtonStyle& Underline = Link.UnderlineStyle;
		EXPECT_EQ(Underline.Normal.GetResourceName().ToString(), SlateImage(TEXT("Old/HyperlinkDotted"))) << Case.Name;
		EXPECT_EQ(Underline.Hovered.GetResourceName().ToString(), SlateImage(TEXT("Old/HyperlinkUnderline"))) << Case.Name;
		for (const FSlateBrush* Line : { &Underline.Normal, &Underline.Hovered })
		{
			EXPECT_EQ(Line->GetDrawType(), ESlateBrushDrawType::Border) << Case.Name;
			// The bottom margin of 3 / 16 leaves the line along the lower edge of the text.
			EXPECT_EQ(Line->GetMargin(), FMargin(0.0f, 0.0f, 0.0f, 0.1875f)) << Case.Name;
			// A foreground tint has no specified colour, so the rule is compared first and the
			// colour only when one is set.
			EXPECT_EQ(Line->GetTint().GetColorUseRule(), Case.Tint.GetColorUseRule()) << Case.Name;
			if (Case.Tint.IsColorSpecified())
			{
				EXPECT_TRUE(Line->GetTint().GetSpecifiedColor().Equals(Case.Tint.GetSpecifiedColor(), 1e-6f)) << Case.Name;
			}
		}
		// A pressed link draws no underline at all.
		EXPECT_EQ(Underline.Pressed.GetDrawType(), ESlateBrushDrawType::NoDrawType) << Case.Name;
		EXPECT_EQ(Underline.Pressed.GetImageSize(), FVector2D(0.0, 0.0)) << Case.Name;
		// Disabled is never set by the style set and stays at the engine's button default.
		EXPECT_EQ(Underline.Disabled, FButtonStyle::GetDefault().Disabled) << Case.Name;
	}
}

TEST_F(MimicRichTextStyleTest, InlineImageAndDetailsCheckBoxUseSixteenPixelImages)
{
	ASSERT_TRUE(Style().HasWidgetStyle<FInlineTextImageStyle>(TEXT("RichText.ImageDecorator")));
	const FInlineTextImageStyle& Image = Style().GetWidgetStyle<FInlineTextImageStyle>(TEXT("RichText.ImageDecorator"));
	EXPECT_EQ(Image.Image.GetResourceName().ToString(), SlateImage(TEXT("Testing/DefaultPawn_16px")));
	EXPECT_EQ(Image.Image.GetImageSize(), FVector2D(16.0, 16.0));
	EXPECT_EQ(Image.Image.GetTint(), FSlateColor(FLinearColor::White));
	// A baseline of 0 keeps the image on the text's own baseline.
	EXPECT_EQ(Image.Baseline, 0);

	ASSERT_TRUE(Style().HasWidgetStyle<FCheckBoxStyle>(TEXT("RichText.Interactive.Details.Checkbox")));
	const FCheckBoxStyle& CheckBox = Style().GetWidgetStyle<FCheckBoxStyle>(TEXT("RichText.Interactive.Details.Checkbox"));
	EXPECT_EQ(CheckBox.CheckBoxType, ESlateCheckBoxType::CheckBox);
	EXPECT_EQ(CheckBox.Padding, FCheckBoxStyle::GetDefault().Padding);
	// Each checkbox state's brush, its expected image file and the grey level of its tint; pressed
	// states are drawn lighter at 0.75, all others at 0.5.
	struct FImageCase
	{
		// Held by reference into the registered style, which stays alive until TearDown.
		const FSlateBrush& Brush;
		const TCHAR* File;
		float Grey;
	};
	const FImageCase Images[] = {
		{ CheckBox.UncheckedImage, TEXT("Common/Checkbox"), 0.5f },
		{ CheckBox.UncheckedHoveredImage, TEXT("Common/Checkbox"), 0.5f },
		{ CheckBox.UncheckedPressedImage, TEXT("Common/Checkbox_Hovered"), 0.75f },
		{ CheckBox.CheckedImage, TEXT("Common/Checkbox_Checked_Hovered"), 0.5f },
		{ CheckBox.CheckedHoveredImage, TEXT("Common/Checkbox_Checked_Hovered"), 0.5f },
		{ CheckBox.CheckedPressedImage, TEXT("Common/Checkbox_Checked"), 0.75f },
		{ CheckBox.UndeterminedImage, TEXT("Common/Checkbox_Undetermined"), 0.5f },
		{ CheckBox.UndeterminedHoveredImage, TEXT("Common/Checkbox_Undetermined_Hovered"), 0.5f },
		{ CheckBox.UndeterminedPressedImage, TEXT("Common/Checkbox_Undetermined_Hovered"), 0.75f },
	};
	for (const FImageCase& Case : Images)
	{
		EXPECT_EQ(Case.Brush.GetResourceName().ToString(), SlateImage(Case.File)) << Case.File;
		EXPECT_EQ(Case.Brush.GetDrawType(), ESlateBrushDrawType::Image) << Case.File;
		EXPECT_EQ(Case.Brush.GetTiling(), ESlateBrushTileType::NoTile) << Case.File;
		EXPECT_EQ(Case.Brush.GetImageType(), ESlateBrushImageType::FullColor) << Case.File;
		EXPECT_EQ(Case.Brush.GetImageSize(), FVector2D(16.0, 16.0)) << Case.File;
		EXPECT_EQ(Case.Brush.GetTint(), FSlateColor(FLinearColor(Case.Grey, Case.Grey, Case.Grey, 1.0f))) << Case.File;
	}
}

TEST_F(MimicRichTextStyleTest, InitializingAgainKeepsTheOneRegisteredSet)
{
	const ISlateStyle* First = &Style();
	FTestLogCapture Log;
	// Called while the set from SetUp is still registered; it must keep the same object and log
	// nothing from the style registry.
	FMimicRichTextStyle::Initialize();
	EXPECT_EQ(&Style(), First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(StyleSetName), First);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogSlateStyle")), 0);
}

TEST(MimicRichTextStyleReload, ReloadsTexturesOnlyWhileTheSlateApplicationRuns)
{
	// ReloadTextures runs first with no Slate application and must return without touching a
	// renderer.
	ASSERT_FALSE(FSlateApplication::IsInitialized());
	FMimicRichTextStyle::ReloadTextures();

	FSlateApplication::Create();
	const int32 Before = FSlateApplication::Get().GetRenderer()->GetTextureReloadCount();
	FMimicRichTextStyle::ReloadTextures();
	// One call reloads textures exactly once.
	EXPECT_EQ(FSlateApplication::Get().GetRenderer()->GetTextureReloadCount(), Before + 1);
	// Shuts the application down so later tests again start without one.
	FSlateApplication::Shutdown();
}

TEST(MimicRichTextStyleModule, StartUpRegistersTheSetAndShutDownRemovesIt)
{
	// Starts from a clean test project that links the plug-in, so nothing is registered before the
	// module loads.
	TestProject::Reset();
	TestProject::LinkRepositoryPlugin();
	ASSERT_EQ(FSlateStyleRegistry::FindSlateStyle(StyleSetName), nullptr);

	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("Kestrix")), nullptr);
	// Looked up in lowercase to show registration goes by the case-insensitive name.
	const ISlateStyle* Registered = FSlateStyleRegistry::FindSlateStyle(TEXT("mimicrichtextstyle"));
	ASSERT_NE(Registered, nullptr);
	EXPECT_EQ(Registered, &FMimicRichTextStyle::Get());
	EXPECT_TRUE(Registered->HasWidgetStyle<FTextBlockStyle>(TEXT("RichText.Header")));

	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(StyleSetName), nullptr);
	// Resets the project again so later tests do not inherit the linked plug-in.
	TestProject::Reset();
}
