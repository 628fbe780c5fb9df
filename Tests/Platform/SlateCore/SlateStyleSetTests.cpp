/*
 * Checks FSlateStyleSet lookups: brushes, plain values, fonts and widget styles are stored by name
 * and found regardless of case. A missing or mistyped name returns a default while logging to
 * LogSlateStyle, and FTestLogCapture counts those lines. Each fixture test starts from a fresh,
 * empty style set. The registry tests use the global FSlateStyleRegistry and unregister what they
 * register, so one test's sets are not found by another.
 */
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Brushes/SlateImageBrush.h"
#include "Brushes/SlateBoxBrush.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	// Counts the captured lines that match both category and verbosity, so warnings and errors are
	// counted separately.
	int32 CountLines(const FTestLogCapture& Log, const TCHAR* Category, ELogVerbosity::Type Verbosity)
	{
		int32 Count = 0;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(Category) && Line.Verbosity == Verbosity) { ++Count; }
		}
		return Count;
	}

	class SlateStyleSetTest : public ::testing::Test
	{
	protected:
		FSlateStyleSet Style{ TEXT("TestStyle") };
	};
}

TEST_F(SlateStyleSetTest, BrushesAreFoundByNameIgnoringCaseAndWithSpecifier)
{
	FSlateBrush* Icon = new FSlateImageBrush(TEXT("/Icons/Icon_16x.png"), FVector2D(16.0, 16.0));
	// Set is given a heap brush, and the checks compare pointers, so each lookup must return that
	// very brush.
	Style.Set(TEXT("Icon.Small"), Icon);

	EXPECT_EQ(Style.GetBrush(TEXT("Icon.Small")), Icon);
	EXPECT_EQ(Style.GetBrush(TEXT("icon.small")), Icon);
	// The specifier is appended to the name, so Icon plus .Small finds Icon.Small.
	EXPECT_EQ(Style.GetBrush(TEXT("Icon"), ".Small"), Icon);
	EXPECT_EQ(Icon->GetResourceName().ToString().ToStd(), "/Icons/Icon_16x.png");
	EXPECT_EQ(Icon->GetDrawType(), ESlateBrushDrawType::Image);
	EXPECT_EQ(Icon->GetImageType(), ESlateBrushImageType::FullColor);
}

TEST_F(SlateStyleSetTest, MissingBrushGivesTheCheckerboardAndWarnsOncePerName)
{
	FTestLogCapture Log;
	// The same missing name is looked up twice, and the check below expects only one warning.
	const FSlateBrush* First = Style.GetBrush(TEXT("Nope"));
	const FSlateBrush* Second = Style.GetBrush(TEXT("Nope"));

	EXPECT_EQ(First, Style.GetDefaultBrush());
	EXPECT_EQ(Second, Style.GetDefaultBrush());
	EXPECT_TRUE(First->GetResourceName().ToString().EndsWith(TEXT("Slate/Checkerboard.png")));
	EXPECT_EQ(First->GetTiling(), ESlateBrushTileType::Both);
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 1);
}

TEST_F(SlateStyleSetTest, OptionalBrushFallsBackSilently)
{
	FTestLogCapture Log;
	FSlateImageBrush Fallback(TEXT("Fallback"), FVector2D(8.0, 8.0));

	// With a fallback given, that fallback is returned. Without one, the result is a brush that
	// draws nothing, and neither call logs.
	EXPECT_EQ(Style.GetOptionalBrush(TEXT("Nope"), nullptr, &Fallback), &Fallback);
	EXPECT_EQ(Style.GetOptionalBrush(TEXT("Nope"))->GetDrawType(), ESlateBrushDrawType::NoDrawType);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogSlateStyle")), 0);
}

TEST_F(SlateStyleSetTest, SettingABrushAgainReplacesIt)
{
	Style.Set(TEXT("Panel"), new FSlateBoxBrush(TEXT("Old"), FMargin(0.25f)));
	FSlateBrush* Replacement = new FSlateBoxBrush(TEXT("New"), FMargin(0.5f));
	// Setting the same name again points it at the new brush.
	Style.Set(TEXT("Panel"), Replacement);

	EXPECT_EQ(Style.GetBrush(TEXT("Panel")), Replacement);
	EXPECT_EQ(Replacement->GetMargin(), FMargin(0.5f));
	EXPECT_EQ(Replacement->GetDrawType(), ESlateBrushDrawType::Box);
}

TEST_F(SlateStyleSetTest, PlainValuesRoundTripAndMissingOnesHaveDefaults)
{
	Style.Set(TEXT("Spacing"), 4.5f);
	Style.Set(TEXT("Offset"), FVector2D(1.0, 2.0));
	Style.Set(TEXT("Accent"), FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
	Style.Set(TEXT("Foreground"), FSlateColor::UseForeground());
	Style.Set(TEXT("Gap"), FMargin(1.0f, 2.0f));

	EXPECT_EQ(Style.GetFloat(TEXT("Spacing")), 4.5f);
	EXPECT_EQ(Style.GetVector(TEXT("Offset")), FVector2D(1.0, 2.0));
	EXPECT_EQ(Style.GetColor(TEXT("Accent")), FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
	EXPECT_EQ(Style.GetSlateColor(TEXT("Accent")), FSlateColor(FLinearColor(0.1f, 0.2f, 0.3f, 1.0f)));
	EXPECT_EQ(Style.GetSlateColor(TEXT("Foreground")), FSlateColor::UseForeground());
	// A two-value margin expands as left-and-right then top-and-bottom, so (1,2) becomes
	// (1,2,1,2).
	EXPECT_EQ(Style.GetMargin(TEXT("Gap")), FMargin(1.0f, 2.0f, 1.0f, 2.0f));

	// The capture starts here, so only the two lookups below are counted. GetFloat and GetMargin
	// each warn once for Missing, and each returns its zero default.
	FTestLogCapture Log;
	EXPECT_EQ(Style.GetFloat(TEXT("Missing")), 0.0f);
	EXPECT_EQ(Style.GetMargin(TEXT("Missing")), FMargin(0.0f));
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 2);
}

TEST_F(SlateStyleSetTest, MissingFontGivesTheDefaultFontWithAWarning)
{
	Style.Set(TEXT("Title"), FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 20));
	// Found through a lower-case name, with the size given when the font style was made.
	EXPECT_EQ(Style.GetFontStyle(TEXT("title")).Size, 20);

	FTestLogCapture Log;
	const FSlateFontInfo Missing = Style.GetFontStyle(TEXT("Missing"));
	// The missing font falls back to the default Regular face, at size 10, on the default
	// composite font.
	EXPECT_EQ(Missing.TypefaceFontName, FName(TEXT("Regular")));
	EXPECT_EQ(Missing.Size, 10);
	EXPECT_EQ(Missing.CompositeFont.Get(), FCoreStyle::GetDefaultFont().Get());
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 1);
}

TEST_F(SlateStyleSetTest, WidgetStylesAreCopiedAndFoundByType)
{
	FButtonStyle Button = FButtonStyle().SetNormalPadding(FMargin(3.0f));
	Style.Set(TEXT("Fancy"), Button);
	// Changing the local style after Set leaves the stored one at padding 3, because Set keeps a
	// copy.
	Button.SetNormalPadding(FMargin(9.0f));

	const FButtonStyle& Found = Style.GetWidgetStyle<FButtonStyle>(TEXT("FANCY"));
	// The found style is the stored copy, not the type's default, and a repeated lookup returns
	// the same address.
	EXPECT_NE(&Found, &FButtonStyle::GetDefault());
	EXPECT_EQ(Found.NormalPadding, FMargin(3.0f));
	EXPECT_EQ(&Style.GetWidgetStyle<FButtonStyle>(TEXT("Fancy")), &Found);
	EXPECT_TRUE(Style.HasWidgetStyle<FButtonStyle>(TEXT("Fancy")));
	// HasWidgetStyle checks the stored type: a button style under Fancy is not a text block style.
	EXPECT_FALSE(Style.HasWidgetStyle<FTextBlockStyle>(TEXT("Fancy")));
}

TEST_F(SlateStyleSetTest, MissingWidgetStyleFallsBackToTheTypeDefaultWithAWarning)
{
	FTestLogCapture Log;
	// Without a caller default, the type's default comes back along with one warning.
	EXPECT_EQ(&Style.GetWidgetStyle<FHyperlinkStyle>(TEXT("Missing")), &FHyperlinkStyle::GetDefault());
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 1);

	const FHyperlinkStyle CallerDefault;
	// A caller default is returned instead of the type's default, and a warning is still logged.
	EXPECT_EQ(&Style.GetWidgetStyle<FHyperlinkStyle>(TEXT("Missing"), nullptr, &CallerDefault), &CallerDefault);
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 2);

	// Passing false as the last argument turns the warning off, so the count stays at 2.
	EXPECT_EQ(&Style.GetWidgetStyle<FHyperlinkStyle>(TEXT("Missing"), nullptr, nullptr, false), &FHyperlinkStyle::GetDefault());
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Warning), 2);
}

TEST_F(SlateStyleSetTest, WidgetStyleOfAnotherTypeGivesTheDefaultWithAnError)
{
	Style.Set(TEXT("Text"), FTextBlockStyle());
	FTestLogCapture Log;

	// A name that holds a different style type yields the requested type's default and logs an
	// error rather than a warning.
	EXPECT_EQ(&Style.GetWidgetStyle<FCheckBoxStyle>(TEXT("Text")), &FCheckBoxStyle::GetDefault());
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Error), 1);
}

TEST_F(SlateStyleSetTest, ResourcesListTheBrushesOfBrushesAndWidgetStyles)
{
	Style.Set(TEXT("A"), new FSlateImageBrush(TEXT("A"), FVector2D(1.0, 1.0)));
	Style.Set(TEXT("B"), FHyperlinkStyle());
	TArray<const FSlateBrush*> Resources;
	Style.GetResources(Resources);

	// One brush, plus the four brushes of the underline button and three of the text style.
	EXPECT_EQ(Resources.Num(), 1 + 4 + 3);
}

TEST_F(SlateStyleSetTest, ContentPathsJoinTheRootAndTheExtension)
{
	Style.SetContentRoot(TEXT("/Plugin/Resources"));
	// The root, the name and the extension are joined, with a single slash between root and name.
	EXPECT_EQ(Style.RootToContentDir(TEXT("Icons/Play"), TEXT(".png")).ToStd(), "/Plugin/Resources/Icons/Play.png");
	Style.SetCoreContentRoot(TEXT("/Engine/Content/Slate"));
	EXPECT_EQ(Style.RootToCoreContentDir(TEXT("Checkerboard"), TEXT(".png")).ToStd(), "/Engine/Content/Slate/Checkerboard.png");
}

TEST(SlateStyleRegistry, RegistersFindsAndUnregistersByName)
{
	FSlateStyleSet Style(TEXT("RegistryTestStyle"));
	FSlateStyleRegistry::RegisterSlateStyle(Style);
	// The set is found through a mixed-case name, so registry lookup ignores case too.
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("registrYTestStyle")), &Style);

	FSlateStyleRegistry::UnRegisterSlateStyle(Style);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("RegistryTestStyle")), nullptr);
}

TEST(SlateStyleRegistry, ASecondSetOfTheSameNameIsRefused)
{
	FSlateStyleSet First(TEXT("DuplicateStyle"));
	FSlateStyleSet Second(TEXT("DuplicateStyle"));
	FSlateStyleRegistry::RegisterSlateStyle(First);

	FTestLogCapture Log;
	// Registering a second set under a name already taken logs one error and leaves the first set
	// registered.
	FSlateStyleRegistry::RegisterSlateStyle(Second);
	EXPECT_EQ(CountLines(Log, TEXT("LogSlateStyle"), ELogVerbosity::Error), 1);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("DuplicateStyle")), &First);

	// Unregistering the refused set leaves the registered one in place.
	FSlateStyleRegistry::UnRegisterSlateStyle(Second);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("DuplicateStyle")), &First);
	// Unregistering by name removes the first set, so later tests can reuse the name.
	FSlateStyleRegistry::UnRegisterSlateStyle(TEXT("DuplicateStyle"));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("DuplicateStyle")), nullptr);
}
