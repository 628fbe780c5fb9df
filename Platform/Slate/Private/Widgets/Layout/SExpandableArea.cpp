/*
 * Draws a clickable header row with a disclosure arrow above a body that is shown only while
 * expanded, and keeps that state in bAreaCollapsed. A left-button press on the header sets
 * bHeaderPressed, and a release over the header with the flag still set toggles the state. Leaving
 * the widget clears the flag, so a press cannot finish after the pointer has left. Layout,
 * painting and desired size all take the header height from GetHeaderHeight. The body child stays
 * arranged while collapsed, but IsChildPainted skips it and it adds no desired size.
 */
#include "Widgets/Layout/SExpandableArea.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	// The arrow box size also sets the smallest header height, and the header content starts after
	// the arrow plus ExpanderArrowSpacing.
	const FVector2D ArrowSize(12.0, 12.0);
	constexpr double ExpanderArrowSpacing = 4.0;
	// These colours are used only when no border image is set, and they are multiplied by the
	// configured background colour and the widget tint.
	const FLinearColor DefaultHeaderColor(FColor(45, 45, 45));
	const FLinearColor DefaultBodyColor(FColor(36, 36, 36));
}

SExpandableArea::SExpandableArea()
	: AreaChildren(this)
	, HeaderContent(SNullWidget::NullWidget)
	, BodyContent(SNullWidget::NullWidget)
{
}

void SExpandableArea::Construct(const FArguments& InArgs)
{
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	BodyBorderBackgroundColor = InArgs._BodyBorderBackgroundColor;
	BorderImage = InArgs._BorderImage;
	BodyBorderImage = InArgs._BodyBorderImage;
	Padding = InArgs._Padding;
	HeaderPadding = InArgs._HeaderPadding;
	OnAreaExpansionChanged = InArgs._OnAreaExpansionChanged;
	MinWidth = InArgs._MinWidth;
	MaxHeight = InArgs._MaxHeight;
	bAreaCollapsed = InArgs._InitiallyCollapsed;
	bAllowAnimatedTransition = InArgs._AllowAnimatedTransition;
	HeaderContent = InArgs._HeaderContent.Widget;
	BodyContent = InArgs._BodyContent.Widget;
	// The header is added first and the body second, and the content members are kept as well so
	// layout and painting can reach each child directly.
	AreaChildren.Add(HeaderContent);
	AreaChildren.Add(BodyContent);
}

void SExpandableArea::SetExpanded(bool bExpanded)
{
	// Returns early when the requested state already holds, so the delegate fires only on a real
	// change: collapsed and asked to collapse gives true != false, so nothing happens.
	if (bAreaCollapsed != bExpanded)
	{
		return;
	}
	bAreaCollapsed = !bExpanded;
	OnAreaExpansionChanged.ExecuteIfBound(bExpanded);
}

bool SExpandableArea::IsOverHeader(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) const
{
	const FVector2D Local = MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition());
	// The header band covers the full width, from the top down to the header height, cut to the
	// widget's own height when the widget is shorter.
	return Local.X >= 0.0 && Local.X < MyGeometry.GetLocalSize().X && Local.Y >= 0.0 && Local.Y < FMath::Min(GetHeaderHeight(), MyGeometry.GetLocalSize().Y);
}

FReply SExpandableArea::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabled() || !IsOverHeader(MyGeometry, MouseEvent))
	{
		return FReply::Unhandled();
	}
	bHeaderPressed = true;
	return FReply::Handled();
}

FReply SExpandableArea::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// A double click is handled like a press, so the release that follows still toggles.
	return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SExpandableArea::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bHeaderPressed)
	{
		return FReply::Unhandled();
	}
	// The flag is cleared before the position check, so a release off the header ends the press
	// without toggling but is still reported as handled.
	bHeaderPressed = false;
	if (IsEnabled() && IsOverHeader(MyGeometry, MouseEvent))
	{
		// The current collapsed flag is passed as the wanted expanded state, so a collapsed area
		// asks to expand and an expanded one asks to collapse.
		SetExpanded_Animated(bAreaCollapsed);
	}
	return FReply::Handled();
}

void SExpandableArea::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	SCompoundWidget::OnMouseLeave(MouseEvent);
	bHeaderPressed = false;
}

bool SExpandableArea::IsChildPainted(const SWidget& Child) const
{
	return !(bAreaCollapsed && &Child == BodyContent.Get());
}

double SExpandableArea::GetHeaderHeight() const
{
	// The header is as tall as its content or the arrow, whichever is larger, plus the vertical
	// header padding: a 10-high label with 2 padding at top and bottom gives 12 + 4 = 16.
	return FMath::Max(HeaderContent->GetDesiredSize().Y, ArrowSize.Y) + GetHeaderPadding().GetDesiredSize().Y;
}

void SExpandableArea::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FMargin HeaderPad = GetHeaderPadding();
	const double HeaderHeight = GetHeaderHeight();
	const double HeaderLeft = HeaderPad.Left + ArrowSize.X + ExpanderArrowSpacing;
	// Header content sits to the right of the arrow, and its width and height are floored at zero
	// so a narrow widget never produces negative sizes.
	ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(HeaderContent, FVector2D(HeaderLeft, HeaderPad.Top),
		FVector2D(FMath::Max(Allotted.X - HeaderLeft - HeaderPad.Right, 0.0), FMath::Max(HeaderHeight - HeaderPad.GetDesiredSize().Y, 0.0))));
	const FMargin BodyPad = GetBodyPadding();
	// The body starts below the full header height and takes the rest of the height, and it is
	// arranged even while collapsed.
	ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(BodyContent, FVector2D(BodyPad.Left, HeaderHeight + BodyPad.Top),
		FVector2D(FMath::Max(Allotted.X - BodyPad.GetDesiredSize().X, 0.0), FMath::Max(Allotted.Y - HeaderHeight - BodyPad.GetDesiredSize().Y, 0.0))));
}

int32 SExpandableArea::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const ESlateDrawEffect Effects = WidgetPaint::DrawEffects(bEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const double HeaderHeight = GetHeaderHeight();
	const FVector2D HeaderSize(Allotted.X, FMath::Min(HeaderHeight, Allotted.Y));
	const FLinearColor HeaderTint = GetBorderBackgroundColor().GetColor(InWidgetStyle) * Tint;
	if (GetBorderImage())
	{
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2D::ZeroVector, HeaderSize), GetBorderImage(), Effects, HeaderTint);
	}
	else
	{
		WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, HeaderSize, DefaultHeaderColor * HeaderTint, bEnabled);
	}
	// The body background is drawn only when the area is expanded and there is room below the
	// header.
	if (!bAreaCollapsed && Allotted.Y > HeaderHeight)
	{
		const FVector2D BodyOffset(0.0, HeaderHeight);
		const FVector2D BodySize(Allotted.X, Allotted.Y - HeaderHeight);
		const FLinearColor BodyTint = GetBodyBorderBackgroundColor().GetColor(InWidgetStyle) * Tint;
		if (GetBodyBorderImage())
		{
			FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(BodyOffset, BodySize), GetBodyBorderImage(), Effects, BodyTint);
		}
		else
		{
			WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, BodyOffset, BodySize, DefaultBodyColor * BodyTint, bEnabled);
		}
	}
	const FVector2D ArrowOffset(GetHeaderPadding().Left, (HeaderHeight - ArrowSize.Y) / 2.0);
	// The arrow goes one layer above the backgrounds, and the children are painted from that same
	// layer, so the backgrounds stay underneath.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(ArrowOffset, ArrowSize),
		WidgetPaint::CoreBrush(bAreaCollapsed ? TEXT("TreeArrow_Collapsed") : TEXT("TreeArrow_Expanded")), Effects, InWidgetStyle.GetForegroundColor() * Tint);
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
}

FVector2D SExpandableArea::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Header(HeaderContent->GetDesiredSize().X + ArrowSize.X + ExpanderArrowSpacing + GetHeaderPadding().GetDesiredSize().X, GetHeaderHeight());
	const FVector2D Body = bAreaCollapsed ? FVector2D::ZeroVector : BodyContent->GetDesiredSize() + GetBodyPadding().GetDesiredSize();
	double Height = Header.Y + Body.Y;
	// A MaxHeight of zero or less means no cap.
	if (MaxHeight > 0.0f)
	{
		Height = FMath::Min(Height, (double)MaxHeight);
	}
	// Width is the wider of header and body, raised to MinWidth, and a collapsed body counts as
	// zero.
	return FVector2D(FMath::Max((double)MinWidth, FMath::Max(Header.X, Body.X)), Height);
}

void SExpandableArea::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddFlag(bAreaCollapsed ? TEXT("Collapsed") : TEXT("Expanded"));
	if (GetBorderBackgroundColor() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("BorderBackgroundColor"), GetBorderBackgroundColor());
	}
	if (GetBodyBorderBackgroundColor() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("BodyBorderBackgroundColor"), GetBodyBorderBackgroundColor());
	}
	OutFields.AddMargin(TEXT("BodyPadding"), GetBodyPadding());
	OutFields.AddMargin(TEXT("HeaderPadding"), GetHeaderPadding());
	if (MinWidth != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinWidth"), MinWidth);
	}
	if (MaxHeight != 0.0f)
	{
		OutFields.AddNumber(TEXT("MaxHeight"), MaxHeight);
	}
	if (!bAllowAnimatedTransition)
	{
		OutFields.AddBool(TEXT("AllowAnimatedTransition"), false);
	}
}
