/*
 * Builds a bordered single-line text field from a style and arguments. Each argument replaces the
 * matching style value only when it is set. The inner SEditableText is kept in EditableText.
 */
#include "Widgets/Input/SEditableTextBox.h"
#include "Debugging/WidgetTreeDump.h"

SEditableTextBox::SEditableTextBox() = default;

void SEditableTextBox::Construct(const FArguments& InArgs)
{
	// The style must be set first, because the padding, colours and font fallbacks below read from
	// Style.
	SetStyle(InArgs._Style);
	const FMargin Padding = InArgs._Padding.IsSet() ? InArgs._Padding.Get() : Style->Padding;
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(&Style->BackgroundImageNormal)
		.BorderBackgroundColor(InArgs._BackgroundColor.IsSet() ? InArgs._BackgroundColor : TAttribute<FSlateColor>(Style->BackgroundColor))
		.ForegroundColor(InArgs._ForegroundColor.IsSet() ? InArgs._ForegroundColor : TAttribute<FSlateColor>(Style->ForegroundColor))
		.Padding(Padding)
		[
			SAssignNew(EditableText, SEditableText)
			.Text(InArgs._Text)
			.HintText(InArgs._HintText)
			.Font(InArgs._Font.IsSet() ? InArgs._Font : TAttribute<FSlateFontInfo>(Style->Font))
			.IsReadOnly(InArgs._IsReadOnly)
			.IsPassword(InArgs._IsPassword)
			.SelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused)
			.RevertTextOnEscape(InArgs._RevertTextOnEscape)
			.ClearKeyboardFocusOnCommit(InArgs._ClearKeyboardFocusOnCommit)
			.AllowContextMenu(InArgs._AllowContextMenu)
			.MinDesiredWidth(InArgs._MinDesiredWidth)
			.Justification(InArgs._Justification)
			.OnTextChanged(InArgs._OnTextChanged)
			.OnTextCommitted(InArgs._OnTextCommitted)
			.OnContextMenuOpening(InArgs._OnContextMenuOpening)
		]);
}

void SEditableTextBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	// This calls SWidget's version directly, so fields from the border chain, such as the image
	// and background colour, are left out of the dump.
	SWidget::DescribeState(OutFields);
	// This compares addresses, so a style copied with identical values still counts as custom.
	if (Style != &FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")))
	{
		OutFields.AddFlag(TEXT("CustomStyle"));
	}
}
