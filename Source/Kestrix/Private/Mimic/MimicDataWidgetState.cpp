// The data object's functions that read and change the state of one named widget: texts, tool tips,
// visibility, colours, checked and expanded states, numeric values, progress, column fill and the
// object of a details view. Each acts on the live widget at once and changes nothing when the name
// is missing or the widget is of another type.
#include "Mimic/MimicData.h"
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "Kestrix.h"
#include "SaturatingTruncate.h"
#include "IDetailsView.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include <cmath>

namespace
{
	// The widgets that SetColorAndOpacity tints through the compound widget's colour: every one of
	// them is a compound widget. Names with template arguments never equal one of these.
	const std::initializer_list<const TCHAR*> SCompoundWidgetNames = {
		TEXT("SScrollBox"), TEXT("SCheckBox"), TEXT("SSpinBox"), TEXT("SColorPicker"), TEXT("SDropTarget"), TEXT("SBreadcrumbTrail"),
		TEXT("SThrobber"), TEXT("SBorder"), TEXT("SHeaderRow"), TEXT("SSeparator"), TEXT("SButton"), TEXT("SHyperlink"),
		TEXT("SMultiLineEditableTextBox"), TEXT("SEditableTextBox"), TEXT("SSearchBox"), TEXT("STreeView"), TEXT("SListView"),
		TEXT("SListView<MultiColumn>"),
	};

	// Both spin-box kinds are created under this one name.
	const TCHAR* const SpinBoxTypeName = TEXT("SSpinBox<NumericType>");

	float ToNumber(float Value, float) { return Value; }
	float ToNumber(int32 Value, float) { return (float)Value; }
	int32 ToNumber(float Value, int32) { return SaturatingTruncToInt32(Value); }
	int32 ToNumber(int32 Value, int32) { return Value; }

	// The two spin-box kinds share their recorded type name; the kind their builder marked them
	// with tells them apart, so that a value is converted between the kinds and never read
	// through the other kind's layout.
	template <typename NumericType>
	bool ReadSpinBoxValue(SWidget& Widget, NumericType& OutValue)
	{
		const TSharedPtr<FMimicSpinBoxKind> Kind = Widget.GetMetaData<FMimicSpinBoxKind>();
		if (!Kind)
		{
			return false;
		}
		OutValue = Kind->bIsFloat
			? ToNumber(static_cast<const SSpinBox<float>&>(Widget).GetValue(), NumericType())
			: ToNumber(static_cast<const SSpinBox<int32>&>(Widget).GetValue(), NumericType());
		return true;
	}

	// Sets a spin box's value as a fixed value (a binding is replaced), committed as a change by code.
	template <typename NumericType>
	void WriteSpinBoxValue(SWidget& Widget, NumericType Value)
	{
		const TSharedPtr<FMimicSpinBoxKind> Kind = Widget.GetMetaData<FMimicSpinBoxKind>();
		if (!Kind)
		{
			return;
		}
		if (Kind->bIsFloat)
		{
			static_cast<SSpinBox<float>&>(Widget).SetValue(ToNumber(Value, float()));
		}
		else
		{
			static_cast<SSpinBox<int32>&>(Widget).SetValue(ToNumber(Value, int32()));
		}
	}

	// A button shows a text through a text block as its content; any other content is replaced by one.
	void SetButtonText(SButton& Button, const FText& Text)
	{
		const TSharedRef<SWidget> Content = Button.GetContent();
		if (UMimicData::IsWidgetOfType(*Content, { TEXT("STextBlock") }))
		{
			StaticCastSharedRef<STextBlock>(Content)->SetText(Text);
			return;
		}
		Button.SetContent(SNew(STextBlock).Text(Text));
	}

	bool GetButtonText(const SButton& Button, FString& OutText)
	{
		const TSharedRef<SWidget> Content = Button.GetContent();
		if (!UMimicData::IsWidgetOfType(*Content, { TEXT("STextBlock") }))
		{
			return false;
		}
		OutText = StaticCastSharedRef<STextBlock>(Content)->GetText().ToString();
		return true;
	}

	// The visibility of the name, compared in any case; none for any other text.
	TOptional<EVisibility> FindVisibilityByName(const FString& VisibilityStr)
	{
		const TPair<const TCHAR*, EVisibility> Names[] = {
			{ TEXT("Visible"), EVisibility::Visible },
			{ TEXT("Collapsed"), EVisibility::Collapsed },
			{ TEXT("Hidden"), EVisibility::Hidden },
			{ TEXT("HitTestInvisible"), EVisibility::HitTestInvisible },
			{ TEXT("SelfHitTestInvisible"), EVisibility::SelfHitTestInvisible },
		};
		for (const TPair<const TCHAR*, EVisibility>& Name : Names)
		{
			if (VisibilityStr.Equals(Name.Key, ESearchCase::IgnoreCase))
			{
				return Name.Value;
			}
		}
		return TOptional<EVisibility>();
	}
}

void UMimicData::SetText(FName AkaName, FString Text)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	const FText NewText = FText::FromString(Text);
	if (IsWidgetOfType(*Widget, { TEXT("STextBlock") }))
	{
		StaticCastSharedPtr<STextBlock>(Widget)->SetText(NewText);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableText") }))
	{
		StaticCastSharedPtr<SEditableText>(Widget)->SetText(NewText);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableTextBox") }))
	{
		StaticCastSharedPtr<SEditableTextBox>(Widget)->SetText(NewText);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableText") }))
	{
		StaticCastSharedPtr<SMultiLineEditableText>(Widget)->SetText(NewText);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableTextBox") }))
	{
		StaticCastSharedPtr<SMultiLineEditableTextBox>(Widget)->SetText(NewText);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SButton") }))
	{
		SetButtonText(*StaticCastSharedPtr<SButton>(Widget), NewText);
	}
}

bool UMimicData::GetText(FName AkaName, FString& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	if (IsWidgetOfType(*Widget, { TEXT("STextBlock") }))
	{
		OutText = StaticCastSharedPtr<STextBlock>(Widget)->GetText().ToString();
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableText") }))
	{
		OutText = StaticCastSharedPtr<SEditableText>(Widget)->GetText().ToString();
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableTextBox") }))
	{
		OutText = StaticCastSharedPtr<SEditableTextBox>(Widget)->GetText().ToString();
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableText") }))
	{
		OutText = StaticCastSharedPtr<SMultiLineEditableText>(Widget)->GetText().ToString();
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableTextBox") }))
	{
		OutText = StaticCastSharedPtr<SMultiLineEditableTextBox>(Widget)->GetText().ToString();
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SButton") }))
	{
		return GetButtonText(*StaticCastSharedPtr<SButton>(Widget), OutText);
	}
	else
	{
		return false;
	}
	return true;
}

void UMimicData::SetTextReadOnly(FName AkaName, bool bReadOnly)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (IsWidgetOfType(*Widget, { TEXT("SEditableText") }))
	{
		StaticCastSharedPtr<SEditableText>(Widget)->SetIsReadOnly(bReadOnly);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableTextBox") }))
	{
		StaticCastSharedPtr<SEditableTextBox>(Widget)->SetIsReadOnly(bReadOnly);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableText") }))
	{
		StaticCastSharedPtr<SMultiLineEditableText>(Widget)->SetIsReadOnly(bReadOnly);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SMultiLineEditableTextBox") }))
	{
		StaticCastSharedPtr<SMultiLineEditableTextBox>(Widget)->SetIsReadOnly(bReadOnly);
	}
	else
	{
		UE_LOG(VadadiDO, Log, TEXT("SetTextReadOnly @ AkaName: %s is not supported. widget type: %s"), *AkaName.ToString(), *Widget->GetTypeAsString());
	}
}

void UMimicData::SetToolTipText(FName AkaName, FString ToolTipText)
{
	const TSharedPtr<SWidget> Widget = NamedWidget.FindRef(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetToolTip failed, can't find Widget: %s"), *AkaName.ToString());
		return;
	}
	Widget->SetToolTipText(FText::FromString(ToolTipText));
}

bool UMimicData::SetVisibility(FName AkaName, FString VisibilityStr)
{
	const TSharedPtr<SWidget> Widget = NamedWidget.FindRef(AkaName);
	if (!Widget)
	{
		return false;
	}
	const TOptional<EVisibility> Visibility = FindVisibilityByName(VisibilityStr);
	if (!Visibility.IsSet())
	{
		UE_LOG(VadadiDO, Error, TEXT("ParseVisibility Type Error, need String:  Visible/Collapsed/Hidden/HitTestInvisible/SelfHitTestInvisible"));
		return false;
	}
	Widget->SetVisibility(Visibility.GetValue());
	return true;
}

void UMimicData::SetCollapsed(FName AkaName, bool bCollapsed)
{
	if (const TSharedPtr<SWidget> Widget = NamedWidget.FindRef(AkaName))
	{
		Widget->SetVisibility(bCollapsed ? EVisibility::Collapsed : EVisibility::Visible);
	}
}

void UMimicData::SetColorAndOpacity(FName AkaName, FLinearColor Color)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (IsWidgetOfType(*Widget, SCompoundWidgetNames))
	{
		StaticCastSharedPtr<SCompoundWidget>(Widget)->SetColorAndOpacity(Color);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SImage") }))
	{
		StaticCastSharedPtr<SImage>(Widget)->SetColorAndOpacity(Color);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("STextBlock") }))
	{
		StaticCastSharedPtr<STextBlock>(Widget)->SetColorAndOpacity(FSlateColor(Color));
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SEditableText") }))
	{
		StaticCastSharedPtr<SEditableText>(Widget)->SetColorAndOpacity(FSlateColor(Color));
	}
	else
	{
		UE_LOG(VadadiDO, Log, TEXT("SetColorAndOpacity not supported for %s, yet"), *Widget->GetTypeAsString());
	}
}

void UMimicData::SetButtonColorAndOpacity(FName AkaName, FLinearColor Color)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (!IsWidgetOfType(*Widget, { TEXT("SButton") }))
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetColorAndOpacity not supported for %s, yet"), *Widget->GetTypeAsString());
		return;
	}
	StaticCastSharedPtr<SButton>(Widget)->SetBorderBackgroundColor(FSlateColor(Color));
}

bool UMimicData::GetIsChecked(FName AkaName)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	if (!IsWidgetOfType(*Widget, { TEXT("SCheckBox") }))
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetIsChecked not supported for %s. It's for SCheckBox"), *Widget->GetTypeAsString());
		return false;
	}
	return StaticCastSharedPtr<SCheckBox>(Widget)->IsChecked();
}

void UMimicData::SetIsChecked(FName AkaName, bool bChecked)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (!IsWidgetOfType(*Widget, { TEXT("SCheckBox") }))
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetIsChecked not supported for %s. It's for SCheckBox"), *Widget->GetTypeAsString());
		return;
	}
	StaticCastSharedPtr<SCheckBox>(Widget)->SetIsChecked(bChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked);
}

bool UMimicData::GetIsExpanded(FName AkaName)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	if (!IsWidgetOfType(*Widget, { TEXT("SExpandableArea") }))
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetIsExpanded not supported for %s. It's for SExpandableArea"), *Widget->GetTypeAsString());
		return false;
	}
	return StaticCastSharedPtr<SExpandableArea>(Widget)->IsExpanded();
}

void UMimicData::SetIsExpanded(FName AkaName, bool bExpanded, bool bAnimated)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (!IsWidgetOfType(*Widget, { TEXT("SExpandableArea") }))
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetIsExpanded not supported for %s. It's for SExpandableArea"), *Widget->GetTypeAsString());
		return;
	}
	StaticCastSharedPtr<SExpandableArea>(Widget)->SetExpanded_Animated(bExpanded);
}

bool UMimicData::GetFloatValue(FName AkaName, float& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	if (IsWidgetOfType(*Widget, { SpinBoxTypeName }))
	{
		return ReadSpinBoxValue(*Widget, OutText);
	}
	if (IsWidgetOfType(*Widget, { TEXT("SSlider") }))
	{
		OutText = StaticCastSharedPtr<SSlider>(Widget)->GetValue();
		return true;
	}
	return false;
}

void UMimicData::SetFloatValue(FName AkaName, float Value)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	if (IsWidgetOfType(*Widget, { SpinBoxTypeName }))
	{
		WriteSpinBoxValue(*Widget, Value);
	}
	else if (IsWidgetOfType(*Widget, { TEXT("SSlider") }))
	{
		StaticCastSharedPtr<SSlider>(Widget)->SetValue(Value);
	}
}

bool UMimicData::GetIntValue(FName AkaName, int32& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	return Widget && IsWidgetOfType(*Widget, { SpinBoxTypeName }) && ReadSpinBoxValue(*Widget, OutText);
}

void UMimicData::SetIntValue(FName AkaName, int32 Value)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (Widget && IsWidgetOfType(*Widget, { SpinBoxTypeName }))
	{
		WriteSpinBoxValue(*Widget, Value);
	}
}

void UMimicData::SetProgressBarPercent(FName AkaName, float Percent)
{
	const TSharedPtr<SWidget> Widget = NamedWidget.FindRef(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetProgressBarPercent failed, can't find progressbar: %s"), *AkaName.ToString());
		return;
	}
	// Any other kind of widget is left alone.
	if (IsWidgetOfType(*Widget, { TEXT("SProgressBar") }))
	{
		StaticCastSharedPtr<SProgressBar>(Widget)->SetPercent(TOptional<float>(Percent));
	}
}

void UMimicData::SetGridPanelColumnFill(FName AkaName, int32 Index, float Value)
{
	const TSharedPtr<SWidget> Widget = NamedWidget.FindRef(AkaName);
	if (!Widget || !IsWidgetOfType(*Widget, { TEXT("SGridPanel") }))
	{
		return;
	}
	// The panel grows its column table up to the index it is given; a negative index has no column.
	if (Index < 0 || Index > MaxGridIndex)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetGridPanelColumnFill index out of range: %d"), Index);
		return;
	}
	StaticCastSharedPtr<SGridPanel>(Widget)->SetColumnFill(Index, Value);
}

void UMimicData::SetObject(FName AkaName, UObject* InObject)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (Widget && IsWidgetOfType(*Widget, { TEXT("SDetailsView") }))
	{
		StaticCastSharedPtr<IDetailsView>(Widget)->SetObject(InObject);
	}
}
