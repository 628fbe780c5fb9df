/*
 * A hyperlink is a button whose content is a text block and whose border is drawn with the
 * underline style. Clicking runs OnNavigate. Explicit text and underline styles override the
 * matching parts of the hyperlink style.
 */
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"

SHyperlink::SHyperlink() = default;

void SHyperlink::Construct(const FArguments& InArgs)
{
	HyperlinkStyle = InArgs._Style ? InArgs._Style : &FHyperlinkStyle::GetDefault();
	OnNavigate = InArgs._OnNavigate;
	const FTextBlockStyle* TextStyle = InArgs._TextStyle ? InArgs._TextStyle : &HyperlinkStyle->TextStyle;
	const FButtonStyle* UnderlineStyle = InArgs._UnderlineStyle ? InArgs._UnderlineStyle : &HyperlinkStyle->UnderlineStyle;
	SButton::Construct(SButton::FArguments()
		.ContentPadding(InArgs._Padding.IsSet() ? InArgs._Padding : TAttribute<FMargin>(HyperlinkStyle->Padding))
		.ButtonStyle(UnderlineStyle)
		.OnClicked(this, &SHyperlink::Hyperlink_OnClicked)
		[
			SNew(STextBlock)
			.TextStyle(TextStyle)
			.Text(InArgs._Text)
			.HighlightText(InArgs._HighlightText)
		]);
}

FText SHyperlink::GetText() const
{
	const TSharedRef<SWidget>& Content = GetContent();
	// The content can be replaced after construction, so the text is read only when it is still an
	// STextBlock. In any other case an empty FText is returned.
	if (Content->GetType() == FName(TEXT("STextBlock")))
	{
		return StaticCastSharedRef<STextBlock>(Content)->GetText();
	}
	return FText();
}

FReply SHyperlink::Hyperlink_OnClicked()
{
	OnNavigate.ExecuteIfBound();
	// The click is reported as handled even when no delegate is bound.
	return FReply::Handled();
}

void SHyperlink::DescribeState(FWidgetDumpFields& OutFields) const
{
	SButton::DescribeState(OutFields);
	OutFields.AddBool(TEXT("OnNavigate"), OnNavigate.IsBound());
}
