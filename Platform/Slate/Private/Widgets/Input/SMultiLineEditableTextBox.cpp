/*
 * Builds a bordered multi-line text field in the same way as the single-line box. Padding and
 * colours fall back to the style when they are not given. Font and text style are passed through
 * unchanged, with no style fallback. DescribeState records only what differs from the defaults.
 */
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Debugging/WidgetTreeDump.h"

SMultiLineEditableTextBox::SMultiLineEditableTextBox() = default;

void SMultiLineEditableTextBox::Construct(const FArguments& InArgs)
{
	SetStyle(InArgs._Style);
	bAlwaysShowScrollbars = InArgs._AlwaysShowScrollbars;
	// The style has to be set before this line because the padding fallback reads Style.
	const FMargin Padding = InArgs._Padding.IsSet() ? InArgs._Padding.Get() : Style->Padding;
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(&Style->BackgroundImageNormal)
		.BorderBackgroundColor(InArgs._BackgroundColor.IsSet() ? InArgs._BackgroundColor : TAttribute<FSlateColor>(Style->BackgroundColor))
		.ForegroundColor(InArgs._ForegroundColor.IsSet() ? InArgs._ForegroundColor : TAttribute<FSlateColor>(Style->ForegroundColor))
		.Padding(Padding)
		[
			SAssignNew(EditableText, SMultiLineEditableText)
			.Text(InArgs._Text)
			.HintText(InArgs._HintText)
			.Marshaller(InArgs._Marshaller)
			.TextStyle(InArgs._TextStyle)
			.Font(InArgs._Font)
			.Margin(InArgs._Margin)
			.Justification(InArgs._Justification)
			.LineHeightPercentage(InArgs._LineHeightPercentage)
			.WrapTextAt(InArgs._WrapTextAt)
			.AutoWrapText(InArgs._AutoWrapText)
			.WrappingPolicy(InArgs._WrappingPolicy)
			.IsReadOnly(InArgs._IsReadOnly)
			.AllowMultiLine(InArgs._AllowMultiLine)
			.AllowContextMenu(InArgs._AllowContextMenu)
			.OnTextChanged(InArgs._OnTextChanged)
			.OnTextCommitted(InArgs._OnTextCommitted)
			.OnContextMenuOpening(InArgs._OnContextMenuOpening)
		]);
}

void SMultiLineEditableTextBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	// This skips the border chain's fields, as the single-line box does.
	SWidget::DescribeState(OutFields);
	// Padding is listed only when it differs from the style's padding, including padding that was
	// passed in explicitly.
	if (GetPadding() != Style->Padding)
	{
		OutFields.AddMargin(TEXT("Padding"), GetPadding());
	}
	if (bAlwaysShowScrollbars)
	{
		OutFields.AddFlag(TEXT("AlwaysShowScrollbars"));
	}
	// This compares addresses, so only the shared NormalEditableTextBox style instance counts as
	// standard.
	if (Style != &FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")))
	{
		OutFields.AddFlag(TEXT("CustomStyle"));
	}
}
