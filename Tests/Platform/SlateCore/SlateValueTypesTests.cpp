/*
 * Checks the small value types that the style code builds on. These are margin construction and
 * sums, and the five visibility constants with what each lets draw and be hit. They also cover
 * slate colours that may defer to the foreground, brush kinds with their defaults, and style
 * types' names, defaults and chained setters. None of the tests needs an application.
 */
#include "Layout/Margin.h"
#include "Layout/Visibility.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Brushes/SlateNoResource.h"
#include "Brushes/SlateBorderBrush.h"
#include "Brushes/SlateImageBrush.h"
#include <gtest/gtest.h>

TEST(Margin, ConstructorsFillTheFourSides)
{
	EXPECT_EQ(FMargin(), FMargin(0.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_EQ(FMargin(4.0f), FMargin(4.0f, 4.0f, 4.0f, 4.0f));
	// With two values, the first fills left and right and the second fills top and bottom.
	EXPECT_EQ(FMargin(2.0f, 6.0f), FMargin(2.0f, 6.0f, 2.0f, 6.0f));
	const FMargin Margin(1.0f, 2.0f, 3.0f, 4.0f);
	EXPECT_EQ(Margin.Left, 1.0f);
	EXPECT_EQ(Margin.Top, 2.0f);
	EXPECT_EQ(Margin.Right, 3.0f);
	EXPECT_EQ(Margin.Bottom, 4.0f);
	// Horizontal space is Left plus Right, 1 plus 3; vertical space is Top plus Bottom, 2 plus 4.
	EXPECT_EQ(Margin.GetTotalSpaceAlong<Orient_Horizontal>(), 4.0f);
	EXPECT_EQ(Margin.GetTotalSpaceAlong<Orient_Vertical>(), 6.0f);
	// Addition works side by side: (1,2,3,4) plus 1 on each side gives (2,3,4,5).
	EXPECT_EQ(Margin + FMargin(1.0f), FMargin(2.0f, 3.0f, 4.0f, 5.0f));
}

TEST(Visibility, NamedConstantsDifferAndDescribeThemselves)
{
	const EVisibility All[] = { EVisibility::Visible, EVisibility::Collapsed, EVisibility::Hidden,
		EVisibility::HitTestInvisible, EVisibility::SelfHitTestInvisible };
	const char* Names[] = { "Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible" };
	// Every pair is compared, so each constant equals only itself and carries its own name.
	for (int32 A = 0; A < 5; ++A)
	{
		EXPECT_EQ(All[A].ToString().ToStd(), Names[A]);
		for (int32 B = 0; B < 5; ++B)
		{
			EXPECT_EQ(All[A] == All[B], A == B) << Names[A] << " " << Names[B];
		}
	}
	EXPECT_EQ(EVisibility(), EVisibility::Visible);
	EXPECT_TRUE(EVisibility::Visible.IsVisible() && EVisibility::Visible.IsHitTestVisible());
	EXPECT_FALSE(EVisibility::Hidden.IsVisible());
	EXPECT_FALSE(EVisibility::Collapsed.IsVisible());
	// HitTestInvisible draws but takes no hits, for itself or for its children.
	// SelfHitTestInvisible gives up only its own hits, which is the pair the pointer hit tests
	// rely on.
	EXPECT_TRUE(EVisibility::HitTestInvisible.IsVisible() && !EVisibility::HitTestInvisible.IsHitTestVisible());
	EXPECT_FALSE(EVisibility::HitTestInvisible.AreChildrenHitTestVisible());
	EXPECT_TRUE(!EVisibility::SelfHitTestInvisible.IsHitTestVisible() && EVisibility::SelfHitTestInvisible.AreChildrenHitTestVisible());
}

TEST(SlateColor, IsSpecifiedOnlyWhenGivenAColour)
{
	EXPECT_FALSE(FSlateColor().IsColorSpecified());
	// A default colour means the foreground colour, not a specified colour.
	EXPECT_EQ(FSlateColor(), FSlateColor::UseForeground());
	EXPECT_NE(FSlateColor::UseForeground(), FSlateColor::UseSubduedForeground());
	const FSlateColor Red(FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_TRUE(Red.IsColorSpecified());
	EXPECT_EQ(Red.GetSpecifiedColor(), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(SlateBrush, KindsSetTheirDrawTypeImageTypeAndSize)
{
	const FSlateBrush Default;
	EXPECT_EQ(Default.GetDrawType(), ESlateBrushDrawType::Image);
	EXPECT_EQ(Default.GetImageType(), ESlateBrushImageType::NoImage);
	// A plain brush defaults to the image draw type with no image and no resource, at 32 by 32 and
	// tinted white.
	EXPECT_EQ(Default.GetImageSize(), FVector2D(32.0, 32.0));
	EXPECT_EQ(Default.GetTint(), FSlateColor(FLinearColor::White));
	EXPECT_TRUE(Default.GetResourceName().IsNone());

	const FSlateNoResource None;
	EXPECT_EQ(None.GetDrawType(), ESlateBrushDrawType::NoDrawType);
	EXPECT_EQ(None.GetImageSize(), FVector2D(0.0, 0.0));

	const FSlateBorderBrush Border(TEXT("Line"), FMargin(0.0f, 0.0f, 0.0f, 0.1875f), FSlateColor::UseForeground());
	EXPECT_EQ(Border.GetDrawType(), ESlateBrushDrawType::Border);
	EXPECT_EQ(Border.GetTint(), FSlateColor::UseForeground());

	const FSlateVectorImageBrush Vector(TEXT("Icon.svg"), FVector2D(20.0, 20.0));
	EXPECT_EQ(Vector.GetImageType(), ESlateBrushImageType::Vector);
	EXPECT_EQ(Vector.GetImageSize(), FVector2D(20.0, 20.0));
}

TEST(SlateTypes, EachStyleNamesItsTypeAndHasOneDefault)
{
	EXPECT_EQ(FButtonStyle().GetTypeName(), FName(TEXT("FButtonStyle")));
	EXPECT_EQ(FCheckBoxStyle().GetTypeName(), FName(TEXT("FCheckBoxStyle")));
	EXPECT_EQ(FComboButtonStyle().GetTypeName(), FName(TEXT("FComboButtonStyle")));
	EXPECT_EQ(FEditableTextBoxStyle().GetTypeName(), FName(TEXT("FEditableTextBoxStyle")));
	EXPECT_EQ(FHyperlinkStyle().GetTypeName(), FName(TEXT("FHyperlinkStyle")));
	EXPECT_EQ(FTextBlockStyle().GetTypeName(), FName(TEXT("FTextBlockStyle")));
	// GetDefault returns the same instance on every call.
	EXPECT_EQ(&FTextBlockStyle::GetDefault(), &FTextBlockStyle::GetDefault());
}

TEST(SlateTypes, SettersChainAndCopyTheirValues)
{
	// Each setter returns the style, so the calls chain on a temporary that is then copied into
	// Text.
	const FTextBlockStyle Text = FTextBlockStyle()
		.SetColorAndOpacity(FLinearColor(0.5f, 0.5f, 0.5f, 1.0f))
		.SetShadowOffset(FVector2D(1.0, 1.0))
		.SetFontSize(14);
	EXPECT_EQ(Text.ColorAndOpacity.GetSpecifiedColor(), FLinearColor(0.5f, 0.5f, 0.5f, 1.0f));
	EXPECT_EQ(Text.ShadowOffset, FVector2D(1.0, 1.0));
	EXPECT_EQ(Text.Font.Size, 14);

	const FCheckBoxStyle Toggle = FCheckBoxStyle().SetCheckBoxType(ESlateCheckBoxType::ToggleButton).SetPadding(FMargin(1.0f));
	EXPECT_EQ(Toggle.CheckBoxType, ESlateCheckBoxType::ToggleButton);
	EXPECT_EQ(Toggle.Padding, FMargin(1.0f));
}
