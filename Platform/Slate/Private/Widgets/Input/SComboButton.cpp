#include "Widgets/Input/SComboButton.h"
#include "Debugging/WidgetTreeDump.h"

SComboButton::SComboButton() = default;

void SComboButton::Construct(const FArguments& InArgs)
{
	Style = InArgs._ComboButtonStyle ? InArgs._ComboButtonStyle : &FComboButtonStyle::GetDefault();
	ButtonStyle = InArgs._ButtonStyle ? InArgs._ButtonStyle : &Style->ButtonStyle;
	MenuContent = InArgs._MenuContent.Widget;
	OnGetMenuContent = InArgs._OnGetMenuContent;
	OnMenuOpenChanged = InArgs._OnMenuOpenChanged;
	OnComboBoxOpened = InArgs._OnComboBoxOpened;
	ButtonColorAndOpacity = InArgs._ButtonColorAndOpacity;
	bIsFocusable = InArgs._IsFocusable;
	bHasDownArrow = InArgs._HasDownArrow;
	SetForegroundColor(InArgs._ForegroundColor);
	ChildSlot
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._ContentPadding)
		[
			InArgs._ButtonContent.Widget
		];
}

void SComboButton::SetIsOpen(bool InIsOpen, const bool bFocusMenu)
{
	if (InIsOpen == bIsOpen)
	{
		return;
	}
	if (InIsOpen)
	{
		OnComboBoxOpened.ExecuteIfBound();
		OpenMenuContent = OnGetMenuContent.IsBound() ? TSharedPtr<SWidget>(OnGetMenuContent.Execute()) : MenuContent;
	}
	else
	{
		OpenMenuContent.Reset();
	}
	bIsOpen = InIsOpen;
	OnMenuOpenChanged.ExecuteIfBound(bIsOpen);
}

FReply SComboButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!IsEnabled() || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	SimulateClick();
	return FReply::Handled();
}

void SComboButton::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	if (!bHasDownArrow)
	{
		OutFields.AddBool(TEXT("HasDownArrow"), false);
	}
	if (GetButtonColorAndOpacity() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("ButtonColorAndOpacity"), GetButtonColorAndOpacity());
	}
	if (Style != &FCoreStyle::Get().GetWidgetStyle<FComboButtonStyle>(TEXT("ComboButton")))
	{
		OutFields.AddFlag(TEXT("CustomStyle"));
	}
	if (bIsOpen)
	{
		OutFields.AddFlag(TEXT("Open"));
	}
}
