#pragma once
#include "Widgets/Layout/SBorder.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

enum class EButtonClickMethod : uint8
{
	DownAndUp,
	MouseDown,
	MouseUp,
	PreciseClick,
};

// A clickable border. When it is given a text and no content it makes a text block of its
// own for the text. A left press and release over it (or SimulateClick) runs OnClicked.
class SLATE_API SButton : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SButton)
		: _Content()
		, _ButtonStyle(DefaultButtonStyle())
		, _TextStyle(DefaultTextStyle())
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _ClickMethod(EButtonClickMethod::DownAndUp)
		, _IsFocusable(true)
		, _ButtonColorAndOpacity(FLinearColor::White)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _DesiredSizeScale(FVector2D(1.0, 1.0))
		, _ContentScale(FVector2D(1.0, 1.0))
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_EVENT(FSimpleDelegate, OnPressed)
		SLATE_EVENT(FSimpleDelegate, OnReleased)
		SLATE_EVENT(FSimpleDelegate, OnHovered)
		SLATE_EVENT(FSimpleDelegate, OnUnhovered)
		SLATE_ARGUMENT(EButtonClickMethod, ClickMethod)
		SLATE_ARGUMENT(bool, IsFocusable)
		SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
	SLATE_END_ARGS()

	SButton();
	void Construct(const FArguments& InArgs);

	// The core style's "Button" and "NormalText", the styles a button has when none is given.
	static const FButtonStyle* DefaultButtonStyle();
	static const FTextBlockStyle* DefaultTextStyle();

	bool IsPressed() const { return bIsPressed; }
	// The padding the button was given; its content sits inside this plus its style's padding.
	void SetContentPadding(TAttribute<FMargin> InContentPadding) { ContentPadding = MoveTemp(InContentPadding); }
	FMargin GetContentPadding() const { return ContentPadding.Get(FMargin()); }
	void SetButtonStyle(const FButtonStyle* InButtonStyle) { Style = InButtonStyle ? InButtonStyle : &FButtonStyle::GetDefault(); }
	const FButtonStyle* GetButtonStyle() const { return Style; }
	void SetClickMethod(EButtonClickMethod InClickMethod) { ClickMethod = InClickMethod; }
	void SetOnClicked(FOnClicked InOnClicked) { OnClicked = InOnClicked; }

	// Runs OnClicked as a click would (the engine's automation entry point).
	void SimulateClick();

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) override;
	virtual bool SupportsKeyboardFocus() const override { return bIsFocusable; }
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	FReply ExecuteOnClick();
	// The style's brush for the button's state: disabled, pressed or normal.
	const FSlateBrush* GetBorder() const;
	// The content padding plus the style's padding for the button's state.
	FMargin GetCombinedPadding() const;
	virtual FMargin GetDescribedPadding() const override { return GetContentPadding(); }

private:
	const FButtonStyle* Style = nullptr;
	TAttribute<FMargin> ContentPadding;
	EButtonClickMethod ClickMethod = EButtonClickMethod::DownAndUp;
	bool bIsFocusable = true;
	bool bIsPressed = false;
	FOnClicked OnClicked;

	// The press and hover events; few buttons bind any, so they are made only for one that does.
	// Held inline they took a quarter of the button and put it among the large allocations.
	struct FPressAndHoverEvents
	{
		FSimpleDelegate OnPressed;
		FSimpleDelegate OnReleased;
		FSimpleDelegate OnHovered;
		FSimpleDelegate OnUnhovered;
	};
	std::unique_ptr<FPressAndHoverEvents> PressAndHoverEvents;
};
