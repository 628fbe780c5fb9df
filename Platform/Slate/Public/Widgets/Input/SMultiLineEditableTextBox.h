#pragma once
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

// A multi-line editable text inside a box with scroll bars. The box's text widget is an
// SMultiLineEditableText child; the box's setters and drivers act on it.
class SLATE_API SMultiLineEditableTextBox : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SMultiLineEditableTextBox)
		: _Style(&FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")))
		, _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
		, _Margin(FMargin())
		, _Justification(ETextJustify::Left)
		, _LineHeightPercentage(1.0f)
		, _AlwaysShowScrollbars(false)
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _WrappingPolicy(ETextWrappingPolicy::DefaultWrapping)
		, _IsReadOnly(false)
		, _AllowMultiLine(true)
		, _AllowContextMenu(true)
		{}
		SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ARGUMENT(TSharedPtr<ITextLayoutMarshaller>, Marshaller)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(FSlateColor, BackgroundColor)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ARGUMENT(bool, AlwaysShowScrollbars)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(ETextWrappingPolicy, WrappingPolicy)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, AllowMultiLine)
		SLATE_ATTRIBUTE(bool, AllowContextMenu)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
	SLATE_END_ARGS()

	SMultiLineEditableTextBox();
	void Construct(const FArguments& InArgs);

	FText GetText() const { return EditableText->GetText(); }
	FText GetPlainText() const { return EditableText->GetPlainText(); }
	void SetText(const TAttribute<FText>& InNewText) { EditableText->SetText(InNewText); }
	FText GetHintText() const { return EditableText->GetHintText(); }
	void SetHintText(const TAttribute<FText>& InHintText) { EditableText->SetHintText(InHintText); }
	void SetIsReadOnly(const TAttribute<bool>& InIsReadOnly) { EditableText->SetIsReadOnly(InIsReadOnly); }
	bool IsReadOnly() const { return EditableText->IsTextReadOnly(); }
	void SetAllowContextMenu(const TAttribute<bool>& InAllowContextMenu) { EditableText->SetAllowContextMenu(InAllowContextMenu); }
	void SetTextStyle(const FTextBlockStyle* InTextStyle) { EditableText->SetTextStyle(InTextStyle); }
	void SetFont(const TAttribute<FSlateFontInfo>& InNewFont) { EditableText->SetFont(InNewFont); }
	void SetMargin(const TAttribute<FMargin>& InMargin) { EditableText->SetMargin(InMargin); }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { EditableText->SetJustification(InJustification); }
	void SetLineHeightPercentage(const TAttribute<float>& InLineHeightPercentage) { EditableText->SetLineHeightPercentage(InLineHeightPercentage); }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { EditableText->SetWrapTextAt(InWrapTextAt); }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { EditableText->SetAutoWrapText(InAutoWrapText); }
	void SetWrappingPolicy(const TAttribute<ETextWrappingPolicy>& InWrappingPolicy) { EditableText->SetWrappingPolicy(InWrappingPolicy); }
	void SetStyle(const FEditableTextBoxStyle* InStyle) { Style = InStyle ? InStyle : &FEditableTextBoxStyle::GetDefault(); }
	const FEditableTextBoxStyle* GetStyle() const { return Style; }
	void ScrollTo(const FTextLocation& NewLocation) { EditableText->ScrollTo(NewLocation); }
	void ScrollTo(ETextLocation NewLocation) { EditableText->ScrollTo(NewLocation); }
	bool GetAlwaysShowScrollbars() const { return bAlwaysShowScrollbars; }
	TSharedRef<SMultiLineEditableText> GetEditableText() const { return EditableText.ToSharedRef(); }

	// Stand-in drivers of the user's editing, acting on the box's text.
	void SimulateTyping(const FString& Characters) { EditableText->SimulateTyping(Characters); }
	void SimulateTextChange(const FText& NewText) { EditableText->SimulateTextChange(NewText); }
	void SimulateCommit(ETextCommit::Type CommitType = ETextCommit::OnUserMovedFocus) { EditableText->SimulateCommit(CommitType); }
	TSharedPtr<SWidget> SimulateRightClick() const { return EditableText->SimulateRightClick(); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	const FEditableTextBoxStyle* Style = nullptr;
	bool bAlwaysShowScrollbars = false;
	TSharedPtr<SMultiLineEditableText> EditableText;
};
