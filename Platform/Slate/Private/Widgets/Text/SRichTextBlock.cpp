#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"

SRichTextBlock::SRichTextBlock() = default;

void SRichTextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	HighlightText = InArgs._HighlightText;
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
