/*
 * Lays out and paints a breadcrumb trail: a row of text crumbs with a delimiter image between each
 * neighbouring pair. ComputeBreadcrumbsDesiredSize and PaintBreadcrumbs walk the crumbs in the
 * same left-to-right order with the same widths, so the measured size matches what is painted.
 * DescribeBreadcrumbs records the crumb texts for a widget tree dump.
 */
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Debugging/WidgetTreeDump.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	// Width and height of each delimiter, used both for measuring and for painting.
	const FVector2D DelimiterSize(12.0, 12.0);
}

void DescribeBreadcrumbs(FWidgetDumpFields& OutFields, const TArray<FText>& CrumbTexts)
{
	TArray<FString> Quoted;
	for (const FText& Text : CrumbTexts)
	{
		// Each crumb is quoted on its own, so commas inside a crumb stay apart from the separators
		// added by the join.
		Quoted.Add(FWidgetDumpFields::QuoteString(Text.ToString()));
	}
	OutFields.Add(TEXT("Crumbs"), TEXT("[") + FString::Join(Quoted, TEXT(",")) + TEXT("]"));
}

FVector2D ComputeBreadcrumbsDesiredSize(const TArray<FText>& CrumbTexts, const FMargin& ButtonPadding)
{
	// The height starts at one line of empty text plus vertical padding, so an empty trail still
	// has a line's height.
	FVector2D Size(0.0, WidgetPaint::MeasureText(FString(), WidgetPaint::NormalFont()).Y + ButtonPadding.GetDesiredSize().Y);
	for (int32 Index = 0; Index < CrumbTexts.Num(); ++Index)
	{
		const FVector2D Crumb = WidgetPaint::MeasureText(CrumbTexts[Index].ToString(), WidgetPaint::NormalFont()) + ButtonPadding.GetDesiredSize();
		// A delimiter's width is added only before the second and later crumbs. For example,
		// crumbs 30 and 40 wide with 4 of padding on each side give 38 + 12 + 48 = 98.
		Size = FVector2D(Size.X + Crumb.X + (Index > 0 ? DelimiterSize.X : 0.0), FMath::Max(Size.Y, Crumb.Y));
	}
	return Size;
}

int32 PaintBreadcrumbs(const TArray<FText>& CrumbTexts, const FMargin& ButtonPadding, const FSlateBrush* DelimiterImage, const FGeometry& AllottedGeometry,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bEnabled)
{
	const FLinearColor Color = InWidgetStyle.GetForegroundColor() * InWidgetStyle.GetColorAndOpacityTint();
	const double Height = AllottedGeometry.GetLocalSize().Y;
	// A null delimiter image falls back to the core collapsed tree-arrow brush.
	const FSlateBrush* Delimiter = DelimiterImage ? DelimiterImage : WidgetPaint::CoreBrush(TEXT("TreeArrow_Collapsed"));
	double Left = 0.0;
	for (int32 Index = 0; Index < CrumbTexts.Num(); ++Index)
	{
		if (Index > 0)
		{
			// The delimiter is centred vertically in the allotted height.
			FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2D(Left, (Height - DelimiterSize.Y) / 2.0), DelimiterSize),
				Delimiter, WidgetPaint::DrawEffects(bEnabled), Color);
			Left += DelimiterSize.X;
		}
		const FString Text = CrumbTexts[Index].ToString();
		const FVector2D TextSize = WidgetPaint::MeasureText(Text, WidgetPaint::NormalFont());
		WidgetPaint::DrawText(OutDrawElements, LayerId, AllottedGeometry, FVector2D(Left + ButtonPadding.Left, ButtonPadding.Top), TextSize, Text, WidgetPaint::NormalFont(), Color, bEnabled);
		// Advances past the text and both horizontal paddings, matching the width that
		// ComputeBreadcrumbsDesiredSize added for this crumb.
		Left += TextSize.X + ButtonPadding.GetDesiredSize().X;
	}
	// Every element is drawn on the incoming layer, so the same layer is returned.
	return LayerId;
}
