#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"
#include "Widgets/Input/ButtonPadding.h"

SButton::SButton() = default;

const FButtonStyle* SButton::DefaultButtonStyle()
{
	// Made once: every button's arguments ask for it, and a name costs a lookup in the name table.
	static const FName ButtonName(TEXT("Button"));
	return &FCoreStyle::Get().GetWidgetStyle<FButtonStyle>(ButtonName);
}

const FTextBlockStyle* SButton::DefaultTextStyle()
{
	return STextBlock::DefaultTextStyle();
}

void SButton::Construct(const FArguments& InArgs)
{
	Style = InArgs._ButtonStyle ? InArgs._ButtonStyle : &FButtonStyle::GetDefault();
	ContentPadding = InArgs._ContentPadding;
	ClickMethod = InArgs._ClickMethod;
	bIsFocusable = InArgs._IsFocusable;
	OnClicked = InArgs._OnClicked;
	if (InArgs._OnPressed.IsBound() || InArgs._OnReleased.IsBound() || InArgs._OnHovered.IsBound() || InArgs._OnUnhovered.IsBound())
	{
		PressAndHoverEvents = std::make_unique<FPressAndHoverEvents>(
			FPressAndHoverEvents{ InArgs._OnPressed, InArgs._OnReleased, InArgs._OnHovered, InArgs._OnUnhovered });
	}

	TSharedRef<SWidget> Content = InArgs._Content.Widget;
	if (Content == SNullWidget::NullWidget && InArgs._Text.IsSet())
	{
		Content = SNew(STextBlock).Text(InArgs._Text).TextStyle(InArgs._TextStyle);
	}

	SBorder::Construct(SBorder::FArguments()
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.BorderBackgroundColor(InArgs._ButtonColorAndOpacity)
		.ForegroundColor(InArgs._ForegroundColor)
		.DesiredSizeScale(InArgs._DesiredSizeScale)
		.ContentScale(InArgs._ContentScale)
		[
			Content
		]);
	// Bound here rather than through the arguments, which would make and copy the binding once more.
	SetBorderImage(TAttribute<const FSlateBrush*>::Create(TAttribute<const FSlateBrush*>::FGetter::CreateSP(this, &SButton::GetBorder)));
	SetPadding(TAttribute<FMargin>::Create(TAttribute<FMargin>::FGetter::CreateSP(this, &SButton::GetCombinedPadding)));
}

FMargin SButton::GetCombinedPadding() const
{
	return ButtonPadding::Combine(GetContentPadding(), *Style, bIsPressed);
}

const FSlateBrush* SButton::GetBorder() const
{
	if (!IsEnabled())
	{
		return &Style->Disabled;
	}
	return bIsPressed ? &Style->Pressed : &Style->Normal;
}

FReply SButton::ExecuteOnClick()
{
	if (OnClicked.IsBound())
	{
		return OnClicked.Execute();
	}
	return FReply::Handled();
}

void SButton::SimulateClick()
{
	ExecuteOnClick();
}

FReply SButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!IsEnabled() || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	if (PressAndHoverEvents) { PressAndHoverEvents->OnPressed.ExecuteIfBound(); }
	if (ClickMethod == EButtonClickMethod::MouseDown)
	{
		bIsPressed = false;
		return ExecuteOnClick();
	}
	return FReply::Handled();
}

FReply SButton::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bIsPressed || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	if (PressAndHoverEvents) { PressAndHoverEvents->OnReleased.ExecuteIfBound(); }
	if (IsEnabled() && ClickMethod != EButtonClickMethod::MouseDown)
	{
		return ExecuteOnClick();
	}
	return FReply::Handled();
}

void SButton::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	SBorder::OnMouseEnter(MyGeometry, MouseEvent);
	if (PressAndHoverEvents) { PressAndHoverEvents->OnHovered.ExecuteIfBound(); }
}

void SButton::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	SBorder::OnMouseLeave(MouseEvent);
	bIsPressed = false;
	if (PressAndHoverEvents) { PressAndHoverEvents->OnUnhovered.ExecuteIfBound(); }
}

void SButton::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	const FSlateColor ButtonColor = GetBorderBackgroundColor();
	if (ButtonColor != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("ButtonColorAndOpacity"), ButtonColor);
	}
	if (Style != &FCoreStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("Button")))
	{
		OutFields.AddFlag(TEXT("CustomButtonStyle"));
	}
}
