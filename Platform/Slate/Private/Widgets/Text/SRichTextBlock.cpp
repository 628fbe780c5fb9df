/*
 * Draws a rich text widget as plain lines. GetShownText runs the bound text through a rich text
 * marshaller into a throwaway layout and joins the line models' strings with newlines, so only
 * those strings reach the screen, in the single font and color of the copied text style.
 * ComputeDesiredSize and OnPaint both measure or draw that string with the wrap settings from
 * MakeTextLayout. DescribeState writes the widget's settings to a dump, adding most of them only
 * when they differ from their defaults.
 */
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Framework/Text/SlateTextLayout.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

SRichTextBlock::SRichTextBlock() = default;

void SRichTextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	HighlightText = InArgs._HighlightText;
	// A null style argument falls back to the default text block style; the style is copied by
	// value, so later edits to the style passed in do not reach this widget.
	TextStyle = InArgs._TextStyle ? *InArgs._TextStyle : FTextBlockStyle::GetDefault();
	Marshaller = InArgs._Marshaller;
	DecoratorStyleSet = InArgs._DecoratorStyleSet;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	WrappingPolicy = InArgs._WrappingPolicy;
	Margin = InArgs._Margin;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	Justification = InArgs._Justification;
	MinDesiredWidth = InArgs._MinDesiredWidth;
}

FString SRichTextBlock::GetShownText() const
{
	// Without a marshaller given at construction, a new one with no decorators is made on every
	// call, and each measure and paint pays for it.
	const TSharedRef<FRichTextLayoutMarshaller> UsedMarshaller = Marshaller.IsValid()
		? Marshaller.ToSharedRef() : FRichTextLayoutMarshaller::Create(TArray<TSharedRef<ITextDecorator>>(), DecoratorStyleSet);
	// The layout only receives the marshaller's lines; nothing is drawn through it.
	const TSharedRef<FSlateTextLayout> Layout = FSlateTextLayout::Create(nullptr, TextStyle);
	UsedMarshaller->SetText(GetText().ToString(), *Layout);
	TArray<FString> Lines;
	// Each line model becomes one line of the result, so text split into two line models comes
	// back as two strings joined by one newline.
	for (const FTextLayout::FLineModel& Line : Layout->GetLineModels())
	{
		Lines.Add(*Line.Text);
	}
	return FString::Join(Lines, TEXT("\n"));
}

FSlateTextElementLayout SRichTextBlock::MakeTextLayout(double AvailableWidth) const
{
	FSlateTextElementLayout Layout;
	// Auto wrap uses the available width only when it is positive; before the first arrange it is
	// zero or less, so WrapTextAt applies instead: AutoWrapText with AvailableWidth 0 and
	// WrapTextAt 200 wraps at 200.
	Layout.WrapWidth = GetAutoWrapText() && AvailableWidth > 0.0 ? (float)AvailableWidth : GetWrapTextAt();
	Layout.WrappingPolicy = GetWrappingPolicy();
	Layout.Justification = GetJustification();
	Layout.LineHeightPercentage = GetLineHeightPercentage();
	return Layout;
}

FVector2D SRichTextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FMargin TextMargin = GetMargin();
	// The wrap width comes from the last arranged width less the horizontal margins, so the
	// desired size depends on the previous layout: a widget 300 wide with margins 10 and 10
	// measures wrapped at 280.
	const FVector2D Text = WidgetPaint::MeasureText(GetShownText(), TextStyle.Font,
		MakeTextLayout(GetCachedGeometry().GetLocalSize().X - TextMargin.GetDesiredSize().X));
	// MinDesiredWidth only widens the text part; the margins are added after the maximum is taken.
	return FVector2D(FMath::Max(Text.X, (double)GetMinDesiredWidth()), Text.Y) + TextMargin.GetDesiredSize();
}

int32 SRichTextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FMargin TextMargin = GetMargin();
	// The text is drawn in the allotted size less the margins, starting at the top left margin
	// corner.
	const FVector2D Box = AllottedGeometry.GetLocalSize() - TextMargin.GetDesiredSize();
	const FLinearColor Color = TextStyle.ColorAndOpacity.GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	WidgetPaint::DrawText(OutDrawElements, LayerId, AllottedGeometry, FVector2D(TextMargin.Left, TextMargin.Top), Box, GetShownText(), TextStyle.Font, Color,
		ShouldBeEnabled(bParentEnabled), MakeTextLayout(Box.X));
	// The one text element sits on LayerId, so the layer comes back unchanged.
	return LayerId;
}

void SRichTextBlock::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddText(TEXT("Text"), GetText());
	if (Marshaller.IsValid())
	{
		OutFields.AddFlag(TEXT("Marshaller"));
	}
	if (DecoratorStyleSet)
	{
		OutFields.Add(TEXT("DecoratorStyleSet"), DecoratorStyleSet->GetStyleSetName().ToString());
	}
	if (GetJustification() != ETextJustify::Left)
	{
		OutFields.Add(TEXT("Justification"), TextDumpNames::Justification(GetJustification()));
	}
	if (GetAutoWrapText())
	{
		OutFields.AddFlag(TEXT("AutoWrapText"));
	}
	if (GetWrapTextAt() != 0.0f)
	{
		OutFields.AddNumber(TEXT("WrapTextAt"), GetWrapTextAt());
	}
	if (GetWrappingPolicy() != ETextWrappingPolicy::DefaultWrapping)
	{
		OutFields.Add(TEXT("WrappingPolicy"), TextDumpNames::WrappingPolicy(GetWrappingPolicy()));
	}
	if (GetMargin() != FMargin())
	{
		OutFields.AddMargin(TEXT("Margin"), GetMargin());
	}
	if (GetLineHeightPercentage() != 1.0f)
	{
		OutFields.AddNumber(TEXT("LineHeightPercentage"), GetLineHeightPercentage());
	}
	if (GetMinDesiredWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	}
	if (!GetHighlightText().IsEmpty())
	{
		OutFields.AddText(TEXT("HighlightText"), GetHighlightText());
	}
}
