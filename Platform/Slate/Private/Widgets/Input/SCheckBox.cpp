#include "Widgets/Input/SCheckBox.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Widgets/WidgetPaintUtils.h"

SCheckBox::SCheckBox() = default;

const FCheckBoxStyle* SCheckBox::DefaultStyle()
{
	// Made once: every check box's arguments ask for it, and a name costs a lookup in the name table.
	static const FName CheckboxName(TEXT("Checkbox"));
	return &FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>(CheckboxName);
}

void SCheckBox::Construct(const FArguments& InArgs)
{
	SetStyle(InArgs._Style);
	IsCheckboxChecked = InArgs._IsChecked;
	OnCheckStateChanged = InArgs._OnCheckStateChanged;
	bIsFocusable = InArgs._IsFocusable;
	if (InArgs._ForegroundColor.IsSet())
	{
		SetForegroundColor(InArgs._ForegroundColor);
	}
	ChildSlot
		.HAlign(InArgs._HAlign)
		.Padding(InArgs._Padding.IsSet() ? InArgs._Padding : TAttribute<FMargin>(Style->Padding))
		[
			InArgs._Content.Widget
		];
}

void SCheckBox::ToggleCheckedState()
{
	const ECheckBoxState NewState = GetCheckedState() == ECheckBoxState::Unchecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
	if (!IsCheckboxChecked.IsBound())
	{
		IsCheckboxChecked.Set(NewState);
	}
	OnCheckStateChanged.ExecuteIfBound(NewState);
}

FReply SCheckBox::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!IsEnabled() || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	return FReply::Handled();
}

FReply SCheckBox::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bIsPressed || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	ToggleCheckedState();
	return FReply::Handled();
}

const FSlateBrush* SCheckBox::GetCheckImage() const
{
	switch (GetCheckedState())
	{
	case ECheckBoxState::Checked: return &Style->CheckedImage;
	case ECheckBoxState::Undetermined: return &Style->UndeterminedImage;
	default: return &Style->UncheckedImage;
	}
}

double SCheckBox::GetImageWidth() const
{
	return IsToggleButton() ? 0.0 : GetCheckImage()->GetImageSize().X;
}

FVector2D SCheckBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Content = SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
	if (IsToggleButton())
	{
		return Content;
	}
	const FVector2D Image = GetCheckImage()->GetImageSize();
	return FVector2D(Image.X + Content.X, FMath::Max(Image.Y, Content.Y));
}

void SCheckBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const double ImageWidth = GetImageWidth();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FGeometry ContentArea = AllottedGeometry.MakeChild(FVector2D(ImageWidth, 0.0), FVector2D(FMath::Max(Allotted.X - ImageWidth, 0.0), Allotted.Y));
	ArrangeSingleChild(ContentArea, ArrangedChildren, ChildSlot);
}

int32 SCheckBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Image = GetCheckImage();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FVector2D ImageSize = IsToggleButton() ? Allotted : Image->GetImageSize();
	const FVector2D ImageOffset(0.0, IsToggleButton() ? 0.0 : (Allotted.Y - ImageSize.Y) / 2.0);
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(ImageOffset, ImageSize), Image,
		WidgetPaint::DrawEffects(ShouldBeEnabled(bParentEnabled)), InWidgetStyle.GetColorAndOpacityTint());
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
}

void SCheckBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	static const TCHAR* const StateNames[] = { TEXT("Unchecked"), TEXT("Checked"), TEXT("Undetermined") };
	OutFields.Add(TEXT("State"), StateNames[(int32)GetCheckedState()]);
	if (Style != &FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>(TEXT("Checkbox")))
	{
		OutFields.AddFlag(TEXT("CustomStyle"));
	}
}
