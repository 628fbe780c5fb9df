/*
 * Checks that a style set lists each stored name only once, whatever its kind or case. It also
 * checks that an inline text image style keeps its image and baseline, is found only as its own
 * type, and reports its image as its one resource.
 */
#include "Styling/SlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Brushes/SlateImageBrush.h"
#include <gtest/gtest.h>

TEST(SlateStyleKeys, ListEveryNameOnceWhateverItsKind)
{
	FSlateStyleSet Style(TEXT("KeysStyle"));
	EXPECT_EQ(Style.GetStyleKeys().Num(), 0);

	Style.Set(TEXT("Spacing"), 4.0f);
	Style.Set(TEXT("Accent"), FLinearColor::Red);
	Style.Set(TEXT("Icon"), new FSlateImageBrush(TEXT("Icon"), FVector2D(16.0, 16.0)));
	Style.Set(TEXT("Body"), FTextBlockStyle());
	// The same name under another kind and another case counts once.
	Style.Set(TEXT("body"), FMargin(2.0f));

	const TSet<FName> Keys = Style.GetStyleKeys();
	// Five Sets give four keys because Body and body count as one name. BODY is found below
	// because names compare without regard to case.
	EXPECT_EQ(Keys.Num(), 4);
	for (const TCHAR* Name : { TEXT("Spacing"), TEXT("Accent"), TEXT("Icon"), TEXT("BODY") })
	{
		EXPECT_TRUE(Keys.Contains(FName(Name))) << Name;
	}
}

TEST(InlineTextImageStyle, HoldsItsImageAndBaselineAndIsFoundByType)
{
	EXPECT_EQ(FInlineTextImageStyle::GetDefault().Baseline, 0);
	FSlateStyleSet Style(TEXT("InlineImageStyle"));
	Style.Set(TEXT("Pawn"), FInlineTextImageStyle()
		.SetImage(FSlateImageBrush(TEXT("Pawn.png"), FVector2D(16.0, 16.0)))
		.SetBaseline(-2));

	ASSERT_TRUE(Style.HasWidgetStyle<FInlineTextImageStyle>(TEXT("Pawn")));
	EXPECT_FALSE(Style.HasWidgetStyle<FTextBlockStyle>(TEXT("Pawn")));
	const FInlineTextImageStyle& Found = Style.GetWidgetStyle<FInlineTextImageStyle>(TEXT("Pawn"));
	EXPECT_EQ(Found.Baseline, -2);
	EXPECT_EQ(Found.Image.GetResourceName(), FName(TEXT("Pawn.png")));

	TArray<const FSlateBrush*> Resources;
	Style.GetResources(Resources);
	ASSERT_EQ(Resources.Num(), 1);
	// The listed brush is the image held inside the stored style, not the temporary brush that was
	// passed to SetImage.
	EXPECT_EQ(Resources[0], &Found.Image);
}
