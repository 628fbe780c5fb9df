#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicWidgetReaders.h"
#include "SaturatingTruncate.h"
#include "ToolsSettings.h"
#include "EditorStyleSet.h"
#include "Styling/AppStyle.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Colors/SColorWheel.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include <limits>

// The widgets through which a tool window takes a click or a value. Each builder reads its own
// keys with the defaults the tool format gives them (not the widget's) and binds its events to
// the handlers that fill the event's value into the command and run it.

namespace
{
	EHorizontalAlignment ReadCheckBoxHAlign(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		EHorizontalAlignment Alignment = HAlign_Fill;
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("HAlign"));
		if (Value && !ParseHAlign(Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Parse HAlign Failed when ParseSCheckBox()"));
		}
		return Alignment;
	}

	// A JSON number in a spin box's kind: truncated toward zero (and kept within range) for
	// integers, rounded to the nearest 32-bit float for floats.
	template <typename NumericType>
	NumericType NarrowNumber(double Number)
	{
		if constexpr (std::is_same_v<NumericType, int32>)
		{
			return SaturatingTruncToInt32(Number);
		}
		else
		{
			return (NumericType)Number;
		}
	}

	// The numeric key in the spin box's kind, when it is a number.
	template <typename NumericType>
	TOptional<NumericType> ReadSpinBoxNumber(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
	{
		double Number = 0.0;
		if (WidgetObject->TryGetNumberField(Key, Number))
		{
			return NarrowNumber<NumericType>(Number);
		}
		return TOptional<NumericType>();
	}

	// A fixed number "Value" gives the starting value; a string "Value" binds the spin box to the
	// data object's property (its name possibly empty); any other "Value" starts at 0.
	template <typename NumericType>
	TAttribute<NumericType> ReadSpinBoxValue(const TSharedPtr<FJsonObject>& WidgetObject, const TWeakPtr<SWidget>& Host, const FString& BoundName)
	{
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("Value"));
		if (Value && Value->Type == EJson::Number)
		{
			return NarrowNumber<NumericType>(Value->AsNumber());
		}
		if (Value && Value->Type == EJson::String)
		{
			return TAttribute<NumericType>::Create(
				TAttribute<NumericType>::FGetter::CreateStatic(&GetSpinBoxBoundValue<NumericType>, Host, BoundName));
		}
		return NumericType(0);
	}

	// The limits and step that the object gives as numbers, set after construction.
	template <typename NumericType>
	void ApplySpinBoxLimits(SSpinBox<NumericType>& SpinBox, const TSharedPtr<FJsonObject>& WidgetObject)
	{
		typedef void (SSpinBox<NumericType>::*FLimitSetter)(const TAttribute<TOptional<NumericType>>&);
		const TPair<const TCHAR*, FLimitSetter> Limits[] = {
			{ TEXT("MinValue"), &SSpinBox<NumericType>::SetMinValue },
			{ TEXT("MaxValue"), &SSpinBox<NumericType>::SetMaxValue },
			{ TEXT("MinSliderValue"), &SSpinBox<NumericType>::SetMinSliderValue },
			{ TEXT("MaxSliderValue"), &SSpinBox<NumericType>::SetMaxSliderValue },
		};
		for (const TPair<const TCHAR*, FLimitSetter>& Limit : Limits)
		{
			const TOptional<NumericType> Number = ReadSpinBoxNumber<NumericType>(WidgetObject, Limit.Key);
			if (Number.IsSet())
			{
				(SpinBox.*Limit.Value)(Number);
			}
		}
		const TOptional<NumericType> Delta = ReadSpinBoxNumber<NumericType>(WidgetObject, TEXT("Delta"));
		if (Delta.IsSet())
		{
			SpinBox.SetDelta(Delta.GetValue());
		}
	}

	const FButtonStyle* CrumbButtonStyle()
	{
		return &FAppStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("GraphBreadcrumbButton"));
	}

	const FSlateBrush* CrumbDelimiterImage()
	{
		return FEditorStyle::GetBrush(TEXT("BreadcrumbTrail.Delimiter"));
	}
}

TSharedRef<SWidget> ParseSButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host)
{
	const FLinearColor ButtonColor = ReadColor(WidgetObject, TEXT("ButtonColorAndOpacity"), FLinearColor::White);
	FString Command = ReadCommand(WidgetObject, TEXT("OnClick"));
	// Only a command that names the button needs its path.
	if (HoldsWidgetPathPlaceholder(Command))
	{
		Command = MakeButtonCommand(Command, ParentPath / TEXT("SButton"));
	}

	// Without a usable "TextStyle" the button keeps the text style it has by default.
	const FTextBlockStyle* TextStyle = ReadWidgetStyle<FTextBlockStyle>(WidgetObject, TEXT("TextStyle"));
	// One blank gives the button a text block of its own, which "Text" and scripts can change.
	SButton::FArguments Arguments;
	Arguments
		.Text(FText::FromString(TEXT(" ")))
		.ButtonColorAndOpacity(ButtonColor)
		.OnClicked(FOnClicked::CreateStatic(&HandleButtonClicked, Command));
	if (TextStyle)
	{
		Arguments.TextStyle(TextStyle);
	}
	TSharedRef<SButton> Button = SArgumentNew(Arguments, SButton);

	if (const FButtonStyle* ButtonStyle = ReadWidgetStyle<FButtonStyle>(WidgetObject, TEXT("ButtonStyle")))
	{
		Button->SetButtonStyle(ButtonStyle);
	}
	const int32 HorizontalPadding = FMimicBuildSettings::GetButtonHorizontalPadding();
	if (HorizontalPadding != 0)
	{
		Button->SetContentPadding(FMargin((float)HorizontalPadding, 0.0f, (float)HorizontalPadding, 0.0f));
	}
	return Button;
}

TSharedRef<SWidget> ParseSCheckBox(TSharedPtr<FJsonObject> WidgetObject)
{
	// Without "OnCheckStateChanged" no handler is bound at all.
	FOnCheckStateChanged OnCheckStateChanged;
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnCheckStateChanged"), Command))
	{
		OnCheckStateChanged = FOnCheckStateChanged::CreateStatic(&HandleCheckStateChanged, Command);
	}
	TSharedRef<SCheckBox> CheckBox = SNew(SCheckBox)
		.Padding(ReadMargin(WidgetObject, TEXT("Padding")))
		.HAlign(ReadCheckBoxHAlign(WidgetObject))
		.IsChecked(ReadFlag(WidgetObject, TEXT("IsChecked"), false) ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
		.OnCheckStateChanged(OnCheckStateChanged);

	if (const FCheckBoxStyle* Style = ReadWidgetStyle<FCheckBoxStyle>(WidgetObject, TEXT("CheckBoxStyle")))
	{
		CheckBox->SetStyle(Style);
	}
	return CheckBox;
}

TSharedRef<SWidget> ParseSColorBlock(TSharedPtr<FJsonObject> WidgetObject)
{
	FVector2D Size(16.0, 16.0);
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("Size")))
	{
		ParseVector2D(Value, Size);
	}
	return SNew(SColorBlock)
		.UseSRGB(ReadFlag(WidgetObject, TEXT("UseSRGB"), true))
		.ColorIsHSV(ReadFlag(WidgetObject, TEXT("ColorIsHSV"), true))
		.ShowBackgroundForAlpha(ReadFlag(WidgetObject, TEXT("ShowBackgroundForAlpha"), false))
		.Color(ReadColor(WidgetObject, TEXT("Color"), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)))
		.Size(Size)
		.OnMouseButtonDown(FPointerEventHandler::CreateStatic(&HandleColorBlockClicked, ReadCommand(WidgetObject, TEXT("OnMouseButtonDown"))));
}

TSharedRef<SWidget> ParseSColorWheel(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SColorWheel);
}

TSharedRef<SWidget> ParseSColorPicker(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SColorPicker);
}

TSharedRef<SWidget> ParseSSlider(TSharedPtr<FJsonObject> WidgetObject)
{
	float Value = 0.0f;
	WidgetObject->TryGetNumberField(TEXT("Value"), Value);
	// Without "OnValueChanged" no handler is bound at all.
	FOnFloatValueChanged OnValueChanged;
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnValueChanged"), Command))
	{
		OnValueChanged = FOnFloatValueChanged::CreateStatic(&HandleSliderValueChanged, Command);
	}
	return SNew(SSlider)
		.Locked(ReadFlag(WidgetObject, TEXT("Locked"), false))
		.Value(Value)
		.OnValueChanged(OnValueChanged);
}

template <typename NumericType>
TSharedRef<SWidget> ParseSSpinBox(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host)
{
	const TWeakPtr<SWidget> HostReference = WeakHost(Host);
	const FString BoundName = ParseBoundPropertyName(WidgetObject);
	const FString Command = ReadCommand(WidgetObject, TEXT("OnValueChanged"));
	const FString TypeText = ReadCommand(WidgetObject, TEXT("Type"));

	TSharedRef<SSpinBox<NumericType>> SpinBox = SNew(SSpinBox<NumericType>)
		.Value(ReadSpinBoxValue<NumericType>(WidgetObject, HostReference, BoundName))
		.OnValueChanged(SSpinBox<NumericType>::FOnValueChanged::CreateStatic(&HandleSpinBoxValueChanged<NumericType>, HostReference, BoundName, Command, TypeText));
	ApplySpinBoxLimits(*SpinBox, WidgetObject);
	SpinBox->AddMetadata(MakeShared<FMimicSpinBoxKind>(std::is_same_v<NumericType, float>));
	return SpinBox;
}

template TSharedRef<SWidget> ParseSSpinBox<float>(TSharedPtr<FJsonObject>, SMimicWidget*);
template TSharedRef<SWidget> ParseSSpinBox<int32>(TSharedPtr<FJsonObject>, SMimicWidget*);

template <typename ItemType>
TSharedRef<SWidget> ParseSBreadcrumbTrail(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host)
{
	return SNew(SBreadcrumbTrail<ItemType>)
		.ButtonContentPadding(ReadMargin(WidgetObject, TEXT("ButtonContentPadding")))
		.ButtonStyle(CrumbButtonStyle())
		.DelimiterImage(CrumbDelimiterImage())
		.OnCrumbClicked(SBreadcrumbTrail<ItemType>::FOnCrumbClicked::CreateStatic(&HandleCrumbClicked<ItemType>, WidgetObject));
}

// String crumbs are a trail of their own kind, named after their item type.
template <>
TSharedRef<SWidget> ParseSBreadcrumbTrail<FString>(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host)
{
	return SNew(SBreadcrumbTrail<FString>)
		.ButtonContentPadding(ReadMargin(WidgetObject, TEXT("ButtonContentPadding")))
		.ButtonStyle(CrumbButtonStyle())
		.DelimiterImage(CrumbDelimiterImage())
		.OnCrumbClicked(SBreadcrumbTrail<FString>::FOnCrumbClicked::CreateStatic(&HandleCrumbClicked<FString>, WidgetObject));
}

template TSharedRef<SWidget> ParseSBreadcrumbTrail<int32>(TSharedPtr<FJsonObject>, SMimicWidget*);
