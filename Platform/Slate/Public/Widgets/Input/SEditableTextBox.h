#pragma once
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Input/SEditableText.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

// A one-line editable text inside a box. The box's text widget is an SEditableText child;
// the box's setters and drivers act on it.
class SLATE_API SEditableTextBox : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SEditableTextBox)
		: _Style(&FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")))
		, _IsReadOnly(false)
		, _IsPassword(false)
		, _SelectAllTextWhenFocused(false)
		, _RevertTextOnEscape(false)
		, _ClearKeyboardFocusOnCommit(true)
		, _AllowContextMenu(true)
		, _MinDesiredWidth(0.0f)
		, _Justification(ETextJustify::Left)
		{}
		SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(FSlateColor, BackgroundColor)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, IsPassword)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, RevertTextOnEscape)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(bool, AllowContextMenu)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
	SLATE_END_ARGS()

	SEditableTextBox();
	void Construct(const FArguments& InArgs);

	FText GetText() const { return EditableText->GetText(); }
	void SetText(const TAttribute<FText>& InNewText) { EditableText->SetText(InNewText); }
	FText GetHintText() const { return EditableText->GetHintText(); }
	void SetHintText(const TAttribute<FText>& InHintText) { EditableText->SetHintText(InHintText); }
	void SetIsReadOnly(TAttribute<bool> InIsReadOnly) { EditableText->SetIsReadOnly(InIsReadOnly); }
	bool IsReadOnly() const { return EditableText->IsTextReadOnly(); }
	void SetIsPassword(TAttribute<bool> InIsPassword) { EditableText->SetIsPassword(InIsPassword); }
	void SetSelectAllTextWhenFocused(const TAttribute<bool>& InSelectAll) { EditableText->SetSelectAllTextWhenFocused(InSelectAll); }
	bool GetSelectAllTextWhenFocused() const { return EditableText->GetSelectAllTextWhenFocused(); }
	void SetAllowContextMenu(const TAttribute<bool>& InAllowContextMenu) { EditableText->SetAllowContextMenu(InAllowContextMenu); }
	void SetFont(const TAttribute<FSlateFontInfo>& InFont) { EditableText->SetFont(InFont); }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { EditableText->SetJustification(InJustification); }
	void SetMinimumDesiredWidth(const TAttribute<float>& InMinimumDesiredWidth) { EditableText->SetMinDesiredWidth(InMinimumDesiredWidth); }
	void SetStyle(const FEditableTextBoxStyle* InStyle) { Style = InStyle ? InStyle : &FEditableTextBoxStyle::GetDefault(); }
	const FEditableTextBoxStyle* GetStyle() const { return Style; }
	void SetTextBoxForegroundColor(const TAttribute<FSlateColor>& InForegroundColor) { SetForegroundColor(InForegroundColor); }
	void SetTextBoxBackgroundColor(const TAttribute<FSlateColor>& InBackgroundColor) { SetBorderBackgroundColor(InBackgroundColor); }
	TSharedRef<SEditableText> GetEditableText() const { return EditableText.ToSharedRef(); }

	// Stand-in drivers of the user's editing, acting on the box's text.
	void SimulateTyping(const FString& Characters) { EditableText->SimulateTyping(Characters); }
	void SimulateTextChange(const FText& NewText) { EditableText->SimulateTextChange(NewText); }
	void SimulateCommit(ETextCommit::Type CommitType = ETextCommit::OnEnter) { EditableText->SimulateCommit(CommitType); }
	TSharedPtr<SWidget> SimulateRightClick() const { return EditableText->SimulateRightClick(); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	const FEditableTextBoxStyle* Style = nullptr;
	TSharedPtr<SEditableText> EditableText;
};
