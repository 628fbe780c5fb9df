#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"

const TCHAR* TextDumpNames::Justification(ETextJustify::Type Value)
{
	switch (Value)
	{
	case ETextJustify::Center: return TEXT("Center");
	case ETextJustify::Right: return TEXT("Right");
	default: return TEXT("Left");
	}
}

const TCHAR* TextDumpNames::WrappingPolicy(ETextWrappingPolicy Value)
{
	return Value == ETextWrappingPolicy::AllowPerCharacterWrapping ? TEXT("AllowPerCharacterWrapping") : TEXT("DefaultWrapping");
}

STextBlock::STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	SetTextStyle(InArgs._TextStyle);
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	ShadowOffset = InArgs._ShadowOffset;
	ShadowColorAndOpacity = InArgs._ShadowColorAndOpacity;
	HighlightColor = InArgs._HighlightColor;
	HighlightText = InArgs._HighlightText;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	WrappingPolicy = InArgs._WrappingPolicy;
	Margin = InArgs._Margin;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	Justification = InArgs._Justification;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	OnDoubleClicked = InArgs._OnDoubleClicked;
}

const FText& STextBlock::GetText() const
{
	CachedText = BoundText.Get(FText());
	return CachedText;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.IsSet() ? Font.Get() : TextStyle->Font;
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : TextStyle->ColorAndOpacity;
}

FVector2D STextBlock::GetShadowOffset() const
{
	return ShadowOffset.IsSet() ? ShadowOffset.Get() : TextStyle->ShadowOffset;
}

FLinearColor STextBlock::GetShadowColorAndOpacity() const
{
	return ShadowColorAndOpacity.IsSet() ? ShadowColorAndOpacity.Get() : TextStyle->ShadowColorAndOpacity;
}

FReply STextBlock::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (OnDoubleClicked.IsBound())
	{
		return OnDoubleClicked.Execute(MyGeometry, MouseEvent);
	}
	return SLeafWidget::OnMouseButtonDoubleClick(MyGeometry, MouseEvent);
}

void STextBlock::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddText(TEXT("Text"), GetText());
	if (Font.IsSet())
	{
		OutFields.Add(TEXT("Font"), FString::Printf(TEXT("%s/%d"), *GetFont().TypefaceFontName.ToString(), GetFont().Size));
	}
	if (ColorAndOpacity.IsSet())
	{
		OutFields.AddSlateColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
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
	if (GetMinDesiredWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	}
	if (GetLineHeightPercentage() != 1.0f)
	{
		OutFields.AddNumber(TEXT("LineHeightPercentage"), GetLineHeightPercentage());
	}
	if (ShadowOffset.IsSet())
	{
		OutFields.AddVector(TEXT("ShadowOffset"), GetShadowOffset());
	}
	if (ShadowColorAndOpacity.IsSet())
	{
		OutFields.AddColor(TEXT("ShadowColorAndOpacity"), GetShadowColorAndOpacity());
	}
	if (!GetHighlightText().IsEmpty())
	{
		OutFields.AddText(TEXT("HighlightText"), GetHighlightText());
	}
}
