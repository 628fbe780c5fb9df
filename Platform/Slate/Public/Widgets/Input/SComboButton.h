#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

// A button that opens a drop-down menu. The menu's widget comes from OnGetMenuContent when
// it is bound (asked at every opening), else from the MenuContent slot. Headless: the open
// menu is kept (GetMenuContent) instead of shown in a pop-up window. It is drawn as a button
// (its button style, tinted by ButtonColorAndOpacity) with its content and, when it has one,
// the down arrow at its right.
class SLATE_API SComboButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SComboButton)
		: _ComboButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FComboButtonStyle>(TEXT("ComboButton")))
		, _ButtonStyle(nullptr)
		, _IsFocusable(true)
		, _HasDownArrow(true)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _ButtonColorAndOpacity(FLinearColor::White)
		, _ContentPadding(FMargin(5.0f))
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Center)
		{}
		SLATE_STYLE_ARGUMENT(FComboButtonStyle, ComboButtonStyle)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_NAMED_SLOT(FArguments, ButtonContent)
		SLATE_NAMED_SLOT(FArguments, MenuContent)
		SLATE_EVENT(FOnGetContent, OnGetMenuContent)
		SLATE_EVENT(FOnIsOpenChanged, OnMenuOpenChanged)
		SLATE_EVENT(FSimpleDelegate, OnComboBoxOpened)
		SLATE_ARGUMENT(bool, IsFocusable)
		SLATE_ARGUMENT(bool, HasDownArrow)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
	SLATE_END_ARGS()

	SComboButton();
	void Construct(const FArguments& InArgs);

	void SetMenuContent(TSharedRef<SWidget> InMenuContent) { MenuContent = InMenuContent; }
	void SetOnGetMenuContent(FOnGetContent InOnGetMenuContent) { OnGetMenuContent = InOnGetMenuContent; }
	// Opens or closes the menu; opening asks OnGetMenuContent for a fresh menu when bound.
	void SetIsOpen(bool InIsOpen, const bool bFocusMenu = true);
	bool IsOpen() const { return bIsOpen; }
	// The widget of the open menu, or null while closed (stand-in reader).
	TSharedPtr<SWidget> GetMenuContent() const { return bIsOpen ? OpenMenuContent : TSharedPtr<SWidget>(); }
	TSharedRef<SWidget> GetButtonContent() const { return ChildSlot.GetWidget(); }

	bool HasDownArrow() const { return bHasDownArrow; }
	// The padding the combo button was given; its content sits inside this plus its button style's padding.
	FMargin GetContentPadding() const { return ContentPadding.Get(FMargin()); }
	FSlateColor GetButtonColorAndOpacity() const { return ButtonColorAndOpacity.Get(FSlateColor(FLinearColor::White)); }
	const FComboButtonStyle* GetComboButtonStyle() const { return Style; }
	const FButtonStyle* GetButtonStyle() const { return ButtonStyle; }

	// Stand-in driver: a click on the button toggles the menu.
	void SimulateClick() { SetIsOpen(!IsOpen()); }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	virtual FMargin GetDescribedPadding() const override { return GetContentPadding(); }

private:
	// The width the down arrow takes at the right, with its spacing.
	double GetArrowSpace() const;
	// The content padding plus the button style's padding.
	FMargin GetCombinedPadding() const;

	const FComboButtonStyle* Style = nullptr;
	const FButtonStyle* ButtonStyle = nullptr;
	TSharedPtr<SWidget> MenuContent;
	TSharedPtr<SWidget> OpenMenuContent;
	FOnGetContent OnGetMenuContent;
	FOnIsOpenChanged OnMenuOpenChanged;
	FSimpleDelegate OnComboBoxOpened;
	TAttribute<FSlateColor> ButtonColorAndOpacity;
	TAttribute<FMargin> ContentPadding;
	bool bIsFocusable = true;
	bool bHasDownArrow = true;
	bool bIsOpen = false;
};
