/*
 * Checks the style sets that widgets look up by name. The application style resolves to the
 * registered set named EditorStyle, FEditorStyle reaches that same object, and it holds the
 * brushes, fonts and widget styles that tools ask for. Two tests change global style state, by
 * unregistering the set or renaming the application style, and then check that the EditorStyle set
 * is back, because the registry is shared by every later test. The core style tests check its
 * registration and the faces of the default composite font.
 */
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "EditorStyleSet.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

TEST(AppStyle, IsTheRegisteredEditorStyleAndFEditorStyleReachesIt)
{
	const ISlateStyle& AppStyle = FAppStyle::Get();
	EXPECT_EQ(AppStyle.GetStyleSetName(), FName(TEXT("EditorStyle")));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("EditorStyle")), &AppStyle);
	EXPECT_EQ(&FEditorStyle::Get(), &AppStyle);
	EXPECT_EQ(FEditorStyle::GetStyleSetName(), FName(TEXT("EditorStyle")));
}

TEST(AppStyle, IsRegisteredAgainAfterBeingUnregistered)
{
	const ISlateStyle* AppStyle = &FAppStyle::Get();
	FSlateStyleRegistry::UnRegisterSlateStyle(*AppStyle);
	// Unregistering does not lose the set: Get hands back the same object and the registry can
	// find it again.
	EXPECT_EQ(&FAppStyle::Get(), AppStyle);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("EditorStyle")), AppStyle);
}

TEST(AppStyle, HoldsTheBrushesThatToolsNameWithoutWarnings)
{
	const TCHAR* const BrushNames[] = {
		TEXT("NoBorder"), TEXT("Checkerboard"), TEXT("WhiteBrush"), TEXT("GenericWhiteBox"), TEXT("Border"),
		TEXT("ToolPanel.GroupBorder"), TEXT("ToolPanel.DarkGroupBorder"), TEXT("BreadcrumbTrail.Delimiter"),
		TEXT("NotificationList.DefaultMessage"), TEXT("MessageLog.Warning"), TEXT("MessageLog.Error"), TEXT("MessageLog.Note"),
	};
	// The capture gathers log lines during the lookups, and zero lines in LogSlateStyle means no
	// name was reported missing.
	FTestLogCapture Log;
	for (const TCHAR* Name : BrushNames)
	{
		// A missing name gives null from GetOptionalBrush with a null fallback, and the default
		// brush from GetBrush, so both checks are needed to prove each name is really present.
		EXPECT_NE(FAppStyle::GetOptionalBrush(Name, nullptr, nullptr), nullptr) << Name;
		EXPECT_NE(FAppStyle::GetBrush(Name), FAppStyle::GetDefaultBrush()) << Name;
	}
	EXPECT_EQ(Log.CountInCategory(TEXT("LogSlateStyle")), 0);
	EXPECT_EQ(FAppStyle::GetBrush(TEXT("NoBorder"))->GetDrawType(), ESlateBrushDrawType::NoDrawType);
	EXPECT_EQ(FAppStyle::GetBrush(TEXT("Checkerboard"))->GetTiling(), ESlateBrushTileType::Both);
}

TEST(AppStyle, HoldsTheNamedFonts)
{
	// The name carries the face and the size, and the font shares the core default composite font
	// object rather than a copy of it.
	const FSlateFontInfo Italic = FAppStyle::GetFontStyle(TEXT("DefaultFont.Italic.12"));
	EXPECT_EQ(Italic.TypefaceFontName, FName(TEXT("Italic")));
	EXPECT_EQ(Italic.Size, 12);
	EXPECT_EQ(Italic.CompositeFont.Get(), FCoreStyle::GetDefaultFont().Get());

	const FSlateFontInfo Normal = FAppStyle::GetFontStyle(TEXT("NormalFont"));
	EXPECT_EQ(Normal.TypefaceFontName, FName(TEXT("Regular")));
	EXPECT_EQ(Normal.Size, FCoreStyle::RegularTextSize);
}

TEST(AppStyle, HoldsAWidgetStyleOfEachParsedType)
{
	const ISlateStyle& AppStyle = FAppStyle::Get();
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FButtonStyle>(TEXT("Button")));
	// NoBorder is also a brush name, so widget styles are looked up separately for each style
	// type.
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FButtonStyle>(TEXT("NoBorder")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FButtonStyle>(TEXT("GraphBreadcrumbButton")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FCheckBoxStyle>(TEXT("Checkbox")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FComboButtonStyle>(TEXT("ComboButton")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")));
	EXPECT_TRUE(AppStyle.HasWidgetStyle<FTextBlockStyle>(TEXT("NormalText")));

	const FHyperlinkStyle& Hyperlink = FAppStyle::GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink"));
	// The hyperlink text uses the regular text size, and its underline is drawn as a border brush.
	EXPECT_EQ(Hyperlink.TextStyle.Font.Size, FCoreStyle::RegularTextSize);
	EXPECT_EQ(Hyperlink.UnderlineStyle.Normal.GetDrawType(), ESlateBrushDrawType::Border);
}

TEST(CoreStyle, DefaultFontStyleNamesItsFaceAndSize)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("BoldItalic"), 14);
	EXPECT_TRUE(Font.HasValidFont());
	EXPECT_EQ(Font.TypefaceFontName, FName(TEXT("BoldItalic")));
	EXPECT_EQ(Font.Size, 14);
	// Outline settings equal a default-constructed value, so the default font style adds no
	// outline.
	EXPECT_EQ(Font.OutlineSettings, FFontOutlineSettings());

	const FCompositeFont& Composite = *FCoreStyle::GetDefaultFont();
	// Each listed face must be present in the default typeface and backed by a .ttf file.
	for (const TCHAR* Face : { TEXT("Regular"), TEXT("Bold"), TEXT("Italic"), TEXT("BoldItalic"), TEXT("Light"), TEXT("BlackItalic") })
	{
		const FTypefaceEntry* Entry = Composite.DefaultTypeface.FindFont(Face);
		ASSERT_NE(Entry, nullptr) << Face;
		EXPECT_TRUE(Entry->Font.GetFontFilename().EndsWith(TEXT(".ttf"))) << Face;
	}
}

TEST(CoreStyle, IsRegisteredAsCoreStyle)
{
	const ISlateStyle& CoreStyle = FCoreStyle::Get();
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("CoreStyle")), &CoreStyle);
	EXPECT_TRUE(CoreStyle.HasWidgetStyle<FTextBlockStyle>(TEXT("NormalText")));
}

TEST(AppStyle, AnUnregisteredAppStyleNameFallsBackToTheCoreStyle)
{
	// An unregistered set name makes Get fall back to the core style; the name is set back to
	// EditorStyle at once because it is global state.
	FAppStyle::SetAppStyleSetName(TEXT("NoSuchStyle"));
	EXPECT_EQ(&FAppStyle::Get(), &FCoreStyle::Get());
	FAppStyle::SetAppStyleSetName(TEXT("EditorStyle"));
	EXPECT_EQ(FAppStyle::Get().GetStyleSetName(), FName(TEXT("EditorStyle")));
}
