#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Text/EditableTextModel.h"
#include "Styling/SlateTypes.h"
#include "Framework/Text/TextLayout.h"

// What the editable texts show: their text, or their hint (fainter) while the text is empty, and
// a password as one dot per character. They ask for the larger of the two texts, at least one
// line high, at least their minimum width, with room for the caret.
struct FEditableTextLook
{
	// Texts, not strings: a frame shares the widget's text instead of copying it.
	FText Text;
	FText HintText;
	FSlateFontInfo Font;
	FSlateTextElementLayout Layout;
	FMargin Margin;
	float MinDesiredWidth = 0.0f;
	bool bIsPassword = false;
};
FVector2D ComputeEditableTextDesiredSize(const FEditableTextLook& Look);
int32 PaintEditableText(const FEditableTextLook& Look, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FLinearColor& TextColor, const FWidgetStyle& InWidgetStyle, bool bEnabled);

// A one-line text the user can edit, without a box around it.
class SLATE_API SEditableText : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SEditableText)
		: _IsReadOnly(false)
		, _IsPassword(false)
		, _SelectAllTextWhenFocused(false)
		, _RevertTextOnEscape(false)
		, _ClearKeyboardFocusOnCommit(true)
		, _AllowContextMenu(true)
		, _MinDesiredWidth(0.0f)
		, _Justification(ETextJustify::Left)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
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

	SEditableText();
	void Construct(const FArguments& InArgs);

	FText GetText() const { return Model.GetText(); }
	void SetText(const TAttribute<FText>& InNewText) { Model.SetText(InNewText); }
	FText GetHintText() const { return Model.GetHintText(); }
	void SetHintText(const TAttribute<FText>& InHintText) { Model.SetHintText(InHintText); }
	bool IsTextReadOnly() const { return Model.IsReadOnly(); }
	void SetIsReadOnly(TAttribute<bool> InIsReadOnly) { Model.SetIsReadOnly(InIsReadOnly); }
	bool IsTextPassword() const { return IsPassword.Get(false); }
	void SetIsPassword(TAttribute<bool> InIsPassword) { IsPassword = MoveTemp(InIsPassword); }
	bool GetSelectAllTextWhenFocused() const { return Model.GetSelectAllTextWhenFocused(); }
	void SetSelectAllTextWhenFocused(const TAttribute<bool>& InSelectAllTextWhenFocused) { Model.SetSelectAllTextWhenFocused(InSelectAllTextWhenFocused); }
	void SetAllowContextMenu(const TAttribute<bool>& InAllowContextMenu) { Model.SetAllowContextMenu(InAllowContextMenu); }
	// The font set on the text, else the core style's normal text font.
	FSlateFontInfo GetFont() const;
	void SetFont(const TAttribute<FSlateFontInfo>& InNewFont) { Font = InNewFont; }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FSlateColor::UseForeground()); }
	void SetColorAndOpacity(TAttribute<FSlateColor> Color) { ColorAndOpacity = MoveTemp(Color); }
	float GetMinDesiredWidth() const { return MinDesiredWidth.Get(0.0f); }
	void SetMinDesiredWidth(const TAttribute<float>& InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	ETextJustify::Type GetJustification() const { return Justification.Get(ETextJustify::Left); }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }
	void SetOnTextChanged(const FOnTextChanged& InDelegate) { Model.SetOnTextChanged(InDelegate); }
	void SetOnTextCommitted(const FOnTextCommitted& InDelegate) { Model.SetOnTextCommitted(InDelegate); }
	bool HasCustomContextMenu() const { return Model.HasCustomContextMenu(); }

	// Stand-in drivers of the user's editing (see FEditableTextModel).
	void SimulateTyping(const FString& Characters) { Model.TypeCharacters(Characters); }
	void SimulateTextChange(const FText& NewText) { Model.ReplaceText(NewText); }
	void SimulateCommit(ETextCommit::Type CommitType = ETextCommit::OnEnter) { Model.Commit(CommitType); }
	TSharedPtr<SWidget> SimulateRightClick() const { return Model.OpenContextMenu(); }

	virtual bool SupportsKeyboardFocus() const override { return true; }
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FEditableTextLook MakeLook() const;

	FEditableTextModel Model;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<bool> IsPassword;
	TAttribute<float> MinDesiredWidth;
	TAttribute<ETextJustify::Type> Justification;
};

// The dump fields that the editable texts share: text, hint, read-only, justification.
SLATE_API void DescribeEditableText(FWidgetDumpFields& OutFields, const FEditableTextModel& Model, ETextJustify::Type Justification);

