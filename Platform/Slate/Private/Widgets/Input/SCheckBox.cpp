#include "Widgets/Input/SCheckBox.h"
#include "Debugging/WidgetTreeDump.h"

SCheckBox::SCheckBox() = default;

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
