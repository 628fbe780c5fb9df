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
	// The unnamed second argument only picks the result type: ToNumber(V, int32()) gives an int32
	// and ToNumber(V, float()) gives a float. Its value is never read.
	float ToNumber(float Value, float) { return Value; }
	float ToNumber(int32 Value, float) { return (float)Value; }
	// A float meant for an int32 goes through SaturatingTruncToInt32, so 3.7 becomes 3. The
	// int32-to-float overload above can lose precision beyond 2^24.
	int32 ToNumber(float Value, int32) { return SaturatingTruncToInt32(Value); }
	int32 ToNumber(int32 Value, int32) { return Value; }

	// The two spin-box kinds share their recorded type name; the checked cast tells them apart, so
	// that a value is converted between the kinds and never read through the other kind's layout.
	template <typename NumericType>
	bool ReadSpinBoxValue(SWidget& Widget, NumericType& OutValue)
	{
		// The float kind is tried first. Reading it into an int32 target truncates the value, for
		// example 2.9 reads as 2 through GetIntValue.
		if (const SSpinBox<float>* FloatBox = CastWidget<SSpinBox<float>>(Widget))
		{
			OutValue = ToNumber(FloatBox->GetValue(), NumericType());
			return true;
		}
		if (const SSpinBox<int32>* IntBox = CastWidget<SSpinBox<int32>>(Widget))
		{
			OutValue = ToNumber(IntBox->GetValue(), NumericType());
			return true;
		}
		return false;
	}

	// Sets a spin box's value as a fixed value (a binding is replaced), committed as a change by code.
	template <typename NumericType>
	void WriteSpinBoxValue(SWidget& Widget, NumericType Value)
	{
		// At most one kind is written. A widget that is neither is left unchanged without a log,
		// and SetFloatValue then goes on to try a slider.
		if (SSpinBox<float>* FloatBox = CastWidget<SSpinBox<float>>(Widget))
		{
			FloatBox->SetValue(ToNumber(Value, float()));
		}
		else if (SSpinBox<int32>* IntBox = CastWidget<SSpinBox<int32>>(Widget))
		{
			IntBox->SetValue(ToNumber(Value, int32()));
		}
	}

	// A button shows a text through a text block as its content; any other content is replaced by one.
	void SetButtonText(SButton& Button, const FText& Text)
	{
		// When the content is a text block, its text is changed in place and its font and style
		// are kept. Otherwise SetContent swaps the whole content, an image for example, for a new
		// text block with default style.
		if (STextBlock* TextBlock = CastWidget<STextBlock>(*Button.GetContent()))
		{
			TextBlock->SetText(Text);
			return;
		}
		Button.SetContent(SNew(STextBlock).Text(Text));
	}

	bool GetButtonText(const SButton& Button, FString& OutText)
	{
		// When the content is not a text block, the result is false and OutText is left as it was.
		const STextBlock* TextBlock = CastWidget<STextBlock>(*Button.GetContent());
		if (TextBlock)
		{
			OutText = TextBlock->GetText().ToString();
		}
		return TextBlock != nullptr;
	}

	// The visibility of the name, compared in any case; none for any other text.
	TOptional<EVisibility> FindVisibilityByName(const FString& VisibilityStr)
	{
		// Because the comparison ignores case, "collapsed" and "COLLAPSED" both give Collapsed. An
		// empty string or any other word matches no row and gives an unset result.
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
	// The first matching type wins. A widget of any other type is passed over without a log.
	if (const TSharedPtr<STextBlock> Typed = CastWidget<STextBlock>(Widget))
	{
		Typed->SetText(NewText);
	}
	else if (const TSharedPtr<SEditableText> Typed = CastWidget<SEditableText>(Widget))
	{
		Typed->SetText(NewText);
	}
	else if (const TSharedPtr<SEditableTextBox> Typed = CastWidget<SEditableTextBox>(Widget))
	{
		Typed->SetText(NewText);
	}
	else if (const TSharedPtr<SMultiLineEditableText> Typed = CastWidget<SMultiLineEditableText>(Widget))
	{
		Typed->SetText(NewText);
	}
	else if (const TSharedPtr<SMultiLineEditableTextBox> Typed = CastWidget<SMultiLineEditableTextBox>(Widget))
	{
		Typed->SetText(NewText);
	}
	else if (const TSharedPtr<SButton> Typed = CastWidget<SButton>(Widget))
	{
		SetButtonText(*Typed, NewText);
	}
}

bool UMimicData::GetText(FName AkaName, FString& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	// OutText is written only on a match. The result is true for any text widget, the result of
	// GetButtonText for a button, and false otherwise with OutText unchanged.
	if (const TSharedPtr<STextBlock> Typed = CastWidget<STextBlock>(Widget))
	{
		OutText = Typed->GetText().ToString();
	}
	else if (const TSharedPtr<SEditableText> Typed = CastWidget<SEditableText>(Widget))
	{
		OutText = Typed->GetText().ToString();
	}
	else if (const TSharedPtr<SEditableTextBox> Typed = CastWidget<SEditableTextBox>(Widget))
	{
		OutText = Typed->GetText().ToString();
	}
	else if (const TSharedPtr<SMultiLineEditableText> Typed = CastWidget<SMultiLineEditableText>(Widget))
	{
		OutText = Typed->GetText().ToString();
	}
	else if (const TSharedPtr<SMultiLineEditableTextBox> Typed = CastWidget<SMultiLineEditableTextBox>(Widget))
	{
		OutText = Typed->GetText().ToString();
	}
	else if (const TSharedPtr<SButton> Typed = CastWidget<SButton>(Widget))
	{
		return GetButtonText(*Typed, OutText);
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
	// Only the four editable kinds take this. A text block or a button gets the log line below
	// instead.
	if (const TSharedPtr<SEditableText> Typed = CastWidget<SEditableText>(Widget))
	{
		Typed->SetIsReadOnly(bReadOnly);
	}
	else if (const TSharedPtr<SEditableTextBox> Typed = CastWidget<SEditableTextBox>(Widget))
	{
		Typed->SetIsReadOnly(bReadOnly);
	}
	else if (const TSharedPtr<SMultiLineEditableText> Typed = CastWidget<SMultiLineEditableText>(Widget))
	{
		Typed->SetIsReadOnly(bReadOnly);
	}
	else if (const TSharedPtr<SMultiLineEditableTextBox> Typed = CastWidget<SMultiLineEditableTextBox>(Widget))
	{
		Typed->SetIsReadOnly(bReadOnly);
	}
	else
	{
		UE_LOG(VadadiDO, Log, TEXT("SetTextReadOnly @ AkaName: %s is not supported. widget type: %s"), *AkaName.ToString(), *Widget->GetTypeAsString());
	}
}

void UMimicData::SetToolTipText(FName AkaName, FString ToolTipText)
{
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetToolTip failed, can't find Widget: %s"), *AkaName.ToString());
		return;
	}
	// Any widget type takes a tool tip, and the new text replaces the old one.
	Widget->SetToolTipText(FText::FromString(ToolTipText));
}

bool UMimicData::SetVisibility(FName AkaName, FString VisibilityStr)
{
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		return false;
	}
	// The name is parsed only after the widget is found. A missing widget therefore returns false
	// without a log, while an unknown name logs an error.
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
	if (const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName))
	{
		// When bCollapsed is false the widget becomes Visible, not its earlier visibility. A
		// Hidden or HitTestInvisible widget therefore ends up fully Visible.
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
	// The first match wins. The compound-widget test comes first, so any compound widget takes the
	// colour there before the image and text tests; the text kinds take the colour wrapped as an
	// FSlateColor.
	if (const TSharedPtr<SCompoundWidget> Typed = CastWidget<SCompoundWidget>(Widget))
	{
		Typed->SetColorAndOpacity(Color);
	}
	else if (const TSharedPtr<SImage> Typed = CastWidget<SImage>(Widget))
	{
		Typed->SetColorAndOpacity(Color);
	}
	else if (const TSharedPtr<STextBlock> Typed = CastWidget<STextBlock>(Widget))
	{
		Typed->SetColorAndOpacity(FSlateColor(Color));
	}
	else if (const TSharedPtr<SEditableText> Typed = CastWidget<SEditableText>(Widget))
	{
		Typed->SetColorAndOpacity(FSlateColor(Color));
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
	const TSharedPtr<SButton> Typed = CastWidget<SButton>(Widget);
	if (!Typed)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetColorAndOpacity not supported for %s, yet"), *Widget->GetTypeAsString());
		return;
	}
	// On a button, the colour goes to its border background, not to its content.
	Typed->SetBorderBackgroundColor(FSlateColor(Color));
}

bool UMimicData::GetIsChecked(FName AkaName)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	const TSharedPtr<SCheckBox> Typed = CastWidget<SCheckBox>(Widget);
	if (!Typed)
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetIsChecked not supported for %s. It's for SCheckBox"), *Widget->GetTypeAsString());
		return false;
	}
	// A missing name or a widget that is not a check box also reads false. A false result
	// therefore does not prove that a box is unchecked.
	return Typed->IsChecked();
}

void UMimicData::SetIsChecked(FName AkaName, bool bChecked)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	const TSharedPtr<SCheckBox> Typed = CastWidget<SCheckBox>(Widget);
	if (!Typed)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetIsChecked not supported for %s. It's for SCheckBox"), *Widget->GetTypeAsString());
		return;
	}
	// Only Checked or Unchecked can be set from here, so the undetermined state can't be reached
	// through this function.
	Typed->SetIsChecked(bChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked);
}

bool UMimicData::GetIsExpanded(FName AkaName)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	const TSharedPtr<SExpandableArea> Typed = CastWidget<SExpandableArea>(Widget);
	if (!Typed)
	{
		UE_LOG(VadadiDO, Warning, TEXT("GetIsExpanded not supported for %s. It's for SExpandableArea"), *Widget->GetTypeAsString());
		return false;
	}
	return Typed->IsExpanded();
}

void UMimicData::SetIsExpanded(FName AkaName, bool bExpanded, bool bAnimated)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return;
	}
	const TSharedPtr<SExpandableArea> Typed = CastWidget<SExpandableArea>(Widget);
	if (!Typed)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetIsExpanded not supported for %s. It's for SExpandableArea"), *Widget->GetTypeAsString());
		return;
	}
	Typed->SetExpanded_Animated(bExpanded);
}

bool UMimicData::GetFloatValue(FName AkaName, float& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (!Widget)
	{
		return false;
	}
	// Spin boxes of either kind are tried before a slider. With neither, the result is false and
	// the out value keeps its earlier contents.
	if (ReadSpinBoxValue(*Widget, OutText))
	{
		return true;
	}
	if (const TSharedPtr<SSlider> Typed = CastWidget<SSlider>(Widget))
	{
		OutText = Typed->GetValue();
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
	// A widget is at most one of these types, so one write happens, or none for a widget of any
	// other type.
	WriteSpinBoxValue(*Widget, Value);
	if (const TSharedPtr<SSlider> Typed = CastWidget<SSlider>(Widget))
	{
		Typed->SetValue(Value);
	}
}

bool UMimicData::GetIntValue(FName AkaName, int32& OutText)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	// Only spin boxes are read here, so a slider gives false. A float spin box gives its value
	// truncated through ToNumber.
	return Widget && ReadSpinBoxValue(*Widget, OutText);
}

void UMimicData::SetIntValue(FName AkaName, int32 Value)
{
	const TSharedPtr<SWidget> Widget = GetWidgetByName(AkaName);
	if (Widget)
	{
		// A float spin box receives the int converted to float.
		WriteSpinBoxValue(*Widget, Value);
	}
}

void UMimicData::SetProgressBarPercent(FName AkaName, float Percent)
{
	const TSharedPtr<SWidget> Widget = FindNamedWidget(AkaName);
	if (!Widget)
	{
		UE_LOG(VadadiDO, Log, TEXT("SetProgressBarPercent failed, can't find progressbar: %s"), *AkaName.ToString());
		return;
	}
	// Any other kind of widget is left alone.
	if (const TSharedPtr<SProgressBar> Typed = CastWidget<SProgressBar>(Widget))
	{
		// The percent is passed on as a set value, without clamping here. A widget of another type
		// under this name is left unchanged without a log.
		Typed->SetPercent(TOptional<float>(Percent));
	}
}

void UMimicData::SetGridPanelColumnFill(FName AkaName, int32 Index, float Value)
{
	// Unlike most functions in this file, this one does not log a missing name or a widget of
	// another type.
	const TSharedPtr<SGridPanel> Grid = CastWidget<SGridPanel>(FindNamedWidget(AkaName));
	if (!Grid)
	{
		return;
	}
	// The panel grows its column table up to the index it is given; a negative index has no column.
	if (Index < 0 || Index > MaxGridIndex)
	{
		UE_LOG(VadadiDO, Warning, TEXT("SetGridPanelColumnFill index out of range: %d"), Index);
		return;
	}
	// The fill applies only to the column at Index. Any other columns keep their fill.
	Grid->SetColumnFill(Index, Value);
}

void UMimicData::SetObject(FName AkaName, UObject* InObject)
{
	// Only a details view receives the object. Any other widget under this name is ignored without
	// a log.
	if (const TSharedPtr<IDetailsView> DetailsView = CastWidget<IDetailsView>(GetWidgetByName(AkaName)))
	{
		DetailsView->SetObject(InObject);
	}
}
