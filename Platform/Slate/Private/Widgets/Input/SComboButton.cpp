#include "Widgets/Input/SComboButton.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"
#include "Widgets/Input/ButtonPadding.h"

namespace
{
	constexpr double ArrowSpacing = 4.0;
}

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
	ContentPadding = InArgs._ContentPadding;
	bIsFocusable = InArgs._IsFocusable;
	bHasDownArrow = InArgs._HasDownArrow;
	SetForegroundColor(InArgs._ForegroundColor);
	ChildSlot
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(TAttribute<FMargin>::Create(TAttribute<FMargin>::FGetter::CreateSP(this, &SComboButton::GetCombinedPadding)))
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

FMargin SComboButton::GetCombinedPadding() const
{
	// The menu opens on the mouse down itself, so the button is never held pressed: its content
	// keeps the normal padding, open or not.
	return ButtonPadding::Combine(GetContentPadding(), *ButtonStyle, false);
}

double SComboButton::GetArrowSpace() const
{
	return bHasDownArrow ? Style->DownArrowImage.GetImageSize().X + 2.0 * ArrowSpacing : 0.0;
}

FVector2D SComboButton::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Content = SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
	const FVector2D Arrow = bHasDownArrow ? Style->DownArrowImage.GetImageSize() : FVector2D::ZeroVector;
	return FVector2D(Content.X + GetArrowSpace(), FMath::Max(Content.Y, Arrow.Y));
}

void SComboButton::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FGeometry ContentArea = AllottedGeometry.MakeChild(FVector2D::ZeroVector, FVector2D(FMath::Max(Allotted.X - GetArrowSpace(), 0.0), Allotted.Y));
	ArrangeSingleChild(ContentArea, ArrangedChildren, ChildSlot);
}

int32 SComboButton::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const ESlateDrawEffect Effects = WidgetPaint::DrawEffects(bEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FSlateBrush* Face = !bEnabled ? &ButtonStyle->Disabled : (bIsOpen ? &ButtonStyle->Pressed : &ButtonStyle->Normal);
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Face, Effects, GetButtonColorAndOpacity().GetColor(InWidgetStyle) * Tint);
	const FWidgetStyle ContentStyle = MakeContentStyle(InWidgetStyle);
	if (bHasDownArrow)
	{
		const FVector2D Arrow = Style->DownArrowImage.GetImageSize();
		const FVector2D Allotted = AllottedGeometry.GetLocalSize();
		const FVector2D ArrowOffset(Allotted.X - Arrow.X - ArrowSpacing, (Allotted.Y - Arrow.Y) / 2.0);
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(ArrowOffset, Arrow), &Style->DownArrowImage, Effects,
			ContentStyle.GetForegroundColor() * ContentStyle.GetColorAndOpacityTint());
	}
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, ContentStyle, bParentEnabled);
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
