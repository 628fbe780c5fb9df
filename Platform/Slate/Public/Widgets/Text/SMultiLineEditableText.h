/*
 * Pairs an FEditableTextModel, which keeps the text, hint, read-only flag and the change, commit
 * and context-menu events, with the layout attributes only this widget has: style, font, margin,
 * justification, line height and wrapping. The text getters and setters forward to Model, so
 * SetText changes the text without raising any event. The Simulate methods instead call the
 * model's user actions, which do raise them. ScrollTo records a clamped location in
 * ScrollLocation, which GetScrollLocation reads back. MakeLook turns the text into what is drawn
 * for a given width.
 */
#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Text/EditableTextModel.h"
#include "Widgets/Text/ISlateEditableTextWidget.h"
#include "Framework/Text/ITextLayoutMarshaller.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

// A text of several lines the user can edit. A marshaller, when given, lays the text out
// (rich text). Headless: nothing scrolls on screen; the last location scrolled to is kept.
class SLATE_API SMultiLineEditableText : public SLeafWidget
{
public:
	// Arguments left unset take these values. Text, HintText, Font and Marshaller get none here,
	// so an unset Font makes GetFont fall back to the style's font.
	SLATE_BEGIN_ARGS(SMultiLineEditableText)
		: _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
		, _Margin(FMargin())
		, _Justification(ETextJustify::Left)
		, _LineHeightPercentage(1.0f)
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _WrappingPolicy(ETextWrappingPolicy::DefaultWrapping)
		, _IsReadOnly(false)
		, _AllowMultiLine(true)
		, _SelectAllTextWhenFocused(false)
		, _ClearTextSelectionOnFocusLoss(true)
		, _RevertTextOnEscape(false)
		, _ClearKeyboardFocusOnCommit(true)
		, _AllowContextMenu(true)
		{}
		// SLATE_ATTRIBUTE entries may be bound to delegates and are read again on each Get.
		// Marshaller and TextStyle are plain values.
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ARGUMENT(TSharedPtr<ITextLayoutMarshaller>, Marshaller)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(ETextWrappingPolicy, WrappingPolicy)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, AllowMultiLine)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, ClearTextSelectionOnFocusLoss)
		SLATE_ATTRIBUTE(bool, RevertTextOnEscape)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(bool, AllowContextMenu)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
	SLATE_END_ARGS()

	SMultiLineEditableText();
	void Construct(const FArguments& InArgs);

	FText GetText() const { return Model.GetText(); }
	// Returns the model's text exactly as GetText does; nothing here converts markup into plain
	// text.
	FText GetPlainText() const { return Model.GetText(); }
	void SetText(const TAttribute<FText>& InText) { Model.SetText(InText); }
	FText GetHintText() const { return Model.GetHintText(); }
	void SetHintText(const TAttribute<FText>& InHintText) { Model.SetHintText(InHintText); }
	bool IsTextReadOnly() const { return Model.IsReadOnly(); }
	void SetIsReadOnly(const TAttribute<bool>& InIsReadOnly) { Model.SetIsReadOnly(InIsReadOnly); }
	bool GetSelectAllTextWhenFocused() const { return Model.GetSelectAllTextWhenFocused(); }
	void SetSelectAllTextWhenFocused(const TAttribute<bool>& InSelectAllTextWhenFocused) { Model.SetSelectAllTextWhenFocused(InSelectAllTextWhenFocused); }
	// The model's GetAllowContextMenu reports true when this has never been set.
	void SetAllowContextMenu(const TAttribute<bool>& InAllowContextMenu) { Model.SetAllowContextMenu(InAllowContextMenu); }
	void SetOnTextChanged(const FOnTextChanged& InDelegate) { Model.SetOnTextChanged(InDelegate); }
	void SetOnTextCommitted(const FOnTextCommitted& InDelegate) { Model.SetOnTextCommitted(InDelegate); }
	// True only when an OnContextMenuOpening delegate is bound.
	bool HasCustomContextMenu() const { return Model.HasCustomContextMenu(); }
	const TSharedPtr<ITextLayoutMarshaller>& GetMarshaller() const { return Marshaller; }

	const FTextBlockStyle* GetTextStyle() const { return TextStyle; }
	// A null style falls back to FTextBlockStyle::GetDefault, so after this call TextStyle is
	// never null.
	void SetTextStyle(const FTextBlockStyle* InTextStyle) { TextStyle = InTextStyle ? InTextStyle : &FTextBlockStyle::GetDefault(); }
	// An explicitly set Font wins over the style's. When it is unset, TextStyle is dereferenced,
	// so a style must have been set before this is called.
	FSlateFontInfo GetFont() const { return Font.IsSet() ? Font.Get() : TextStyle->Font; }
	void SetFont(const TAttribute<FSlateFontInfo>& InNewFont) { Font = InNewFont; }
	FMargin GetMargin() const { return Margin.Get(FMargin()); }
	void SetMargin(const TAttribute<FMargin>& InMargin) { Margin = InMargin; }
	ETextJustify::Type GetJustification() const { return Justification.Get(ETextJustify::Left); }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }
	float GetLineHeightPercentage() const { return LineHeightPercentage.Get(1.0f); }
	void SetLineHeightPercentage(const TAttribute<float>& InLineHeightPercentage) { LineHeightPercentage = InLineHeightPercentage; }
	float GetWrapTextAt() const { return WrapTextAt.Get(0.0f); }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { WrapTextAt = InWrapTextAt; }
	bool GetAutoWrapText() const { return AutoWrapText.Get(false); }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { AutoWrapText = InAutoWrapText; }
	ETextWrappingPolicy GetWrappingPolicy() const { return WrappingPolicy.Get(ETextWrappingPolicy::DefaultWrapping); }
	void SetWrappingPolicy(const TAttribute<ETextWrappingPolicy>& InWrappingPolicy) { WrappingPolicy = InWrappingPolicy; }

	// Scrolls the view to a location, clamped into the text.
	void ScrollTo(const FTextLocation& NewLocation);
	// Takes one of the named places in ETextLocation instead of a line and offset.
	void ScrollTo(ETextLocation NewLocation);
	// The location last scrolled to (stand-in reader).
	const FTextLocation& GetScrollLocation() const { return ScrollLocation; }
	// The location at the end of the text: its last line and that line's length.
	FTextLocation GetEndOfDocumentLocation() const;

	// Stand-in drivers of the user's editing (see FEditableTextModel).
	void SimulateTyping(const FString& Characters) { Model.TypeCharacters(Characters); }
	// A single OnTextChanged for the whole new text. By contrast SimulateTyping("ab") raises it
	// twice, once per character.
	void SimulateTextChange(const FText& NewText) { Model.ReplaceText(NewText); }
	// By default the commit looks like focus leaving the field. The model passes the current text
	// to OnTextCommitted.
	void SimulateCommit(ETextCommit::Type CommitType = ETextCommit::OnUserMovedFocus) { Model.Commit(CommitType); }
	// Returns null when no custom context menu is bound.
	TSharedPtr<SWidget> SimulateRightClick() const { return Model.OpenContextMenu(); }

	// Returning true lets the widget take keyboard focus, which editing needs.
	virtual bool SupportsKeyboardFocus() const override { return true; }
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// The text as drawn within the given width: wrapped at WrapTextAt, or at that width with AutoWrapText.
	struct FEditableTextLook MakeLook(double AvailableWidth) const;

	// Owns the text state and the events. Every text accessor above goes through it.
	FEditableTextModel Model;
	TSharedPtr<ITextLayoutMarshaller> Marshaller;
	// Null until Construct or SetTextStyle sets it.
	const FTextBlockStyle* TextStyle = nullptr;
	// Left unset so that the style's font is used.
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FMargin> Margin;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<float> LineHeightPercentage;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<ETextWrappingPolicy> WrappingPolicy;
	// Starts as a default FTextLocation and is what GetScrollLocation returns.
	FTextLocation ScrollLocation;
};
