#include "Mimic/MimicEventHandlers.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicLog.h"
#include "Mimic/SMimicWidget.h"
#include "ToolsSettings.h"
#include "HAL/PlatformProcess.h"
#include "UObject/UnrealType.h"
#include <type_traits>

namespace
{
	const FString& ButtonWidgetPathPlaceholder()
	{
		static const FString Placeholder(CommandPlaceholder::WidgetPath);
		return Placeholder;
	}

	// Every "%" of the command replaced by the value text, then run; nothing for an empty command.
	void RunWithValue(const FString& Command, const FString& ValueText)
	{
		if (!Command.IsEmpty())
		{
			RunPythonCommand(FillPlaceholder(Command, CommandPlaceholder::Value, ValueText));
		}
	}

	UMimicData* DataOfHost(const TWeakPtr<SWidget>& Host)
	{
		const TSharedPtr<SWidget> PinnedHost = Host.Pin();
		return PinnedHost ? static_cast<SMimicWidget&>(*PinnedHost).DataObj.Get() : nullptr;
	}

	// The property that a spin box of the kind reads and writes: 32 bits of the same type.
	template <typename NumericType>
	using TBoundPropertyOf = std::conditional_t<std::is_same_v<NumericType, int32>, FIntProperty, FFloatProperty>;

	// The bound property of the spin box's kind on the data object; a property of another type
	// counts as missing. Logs when there is none.
	template <typename NumericType>
	const TBoundPropertyOf<NumericType>* FindBoundProperty(UMimicData* DataObj, const FString& BoundName)
	{
		const auto* Property = CastField<TBoundPropertyOf<NumericType>>(FindDataProperty(DataObj, BoundName));
		if (!Property)
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find MimicData's Property, name: %s"), *BoundName);
		}
		return Property;
	}
}

FString TripleQuotedValueText(const FString& Text)
{
	return TEXT("'''") + EscapePythonStringLiteral(Text) + TEXT("'''");
}

FString QuotedValueText(const FString& Text)
{
	return TEXT("\"") + EscapePythonStringLiteral(Text) + TEXT("\"");
}

FString BoolValueText(bool bValue)
{
	return bValue ? TEXT("True") : TEXT("False");
}

FString CheckStateValueText(ECheckBoxState State)
{
	return BoolValueText(State == ECheckBoxState::Checked);
}

FString FloatValueText(float Value)
{
	return PythonFloatText(Value, 1);
}

FString IntValueText(int32 Value)
{
	return FString::FromInt(Value);
}

FString CrumbValueText(const FString& Crumb)
{
	return QuotedValueText(Crumb);
}

FString CrumbValueText(int32 Crumb)
{
	return QuotedValueText(IntValueText(Crumb));
}

FString FillPlaceholder(const FString& Command, const FString& Placeholder, const FString& ValueText)
{
	return FillPlaceholders(Command, {{Placeholder, ValueText}});
}

FString MakeButtonCommand(const FString& Command, const FString& ButtonWidgetPath)
{
	return FillPlaceholder(Command, ButtonWidgetPathPlaceholder(), QuotedValueText(ButtonWidgetPath));
}

bool HoldsWidgetPathPlaceholder(const FString& Command)
{
	return Command.Contains(ButtonWidgetPathPlaceholder(), ESearchCase::IgnoreCase);
}

FReply HandleButtonClicked(FString Command)
{
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("Button Clicked. Command: %s"), *Command);
	}
	if (!Command.IsEmpty())
	{
		RunPythonCommand(Command);
	}
	return FReply::Handled();
}

FReply HandleColorBlockClicked(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FString Command)
{
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("SColorBlock Clicked. Command: %s"), *Command);
	}
	if (!Command.IsEmpty())
	{
		RunPythonCommand(Command);
	}
	return FReply::Handled();
}

void HandleCheckStateChanged(ECheckBoxState NewState, FString Command)
{
	RunWithValue(Command, CheckStateValueText(NewState));
}

void HandleSliderValueChanged(float NewValue, FString Command)
{
	RunWithValue(Command, FloatValueText(NewValue));
}

void HandleTextEvent(const FText& NewText, FString Command, bool bRunOnEmptyText)
{
	const FString Text = NewText.ToString();
	if (Text.IsEmpty() && !bRunOnEmptyText)
	{
		return;
	}
	RunWithValue(Command, TripleQuotedValueText(Text));
}

void HandleHyperlinkNavigate(FString Command, FString Url)
{
	if (Command.IsEmpty())
	{
		LaunchToolLink(Url);
		return;
	}
	RunPythonCommand(Command);
}

template <typename ItemType>
void HandleCrumbClicked(const ItemType& Crumb, TSharedPtr<FJsonObject> WidgetObject)
{
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnCrumbClick"), Command))
	{
		RunWithValue(Command, CrumbValueText(Crumb));
	}
}

template void HandleCrumbClicked<FString>(const FString&, TSharedPtr<FJsonObject>);
template void HandleCrumbClicked<int32>(const int32&, TSharedPtr<FJsonObject>);

FString ParseBoundPropertyName(TSharedPtr<FJsonObject> WidgetObject)
{
	static const FString BindingPrefix = TEXT("<<Data.");
	FString ValueText;
	if (!WidgetObject->TryGetStringField(TEXT("Value"), ValueText))
	{
		return FString();
	}
	ValueText.ReplaceInline(TEXT(" "), TEXT(""));
	if (!ValueText.StartsWith(BindingPrefix, ESearchCase::IgnoreCase))
	{
		return FString();
	}
	return ValueText.RightChop(BindingPrefix.Len());
}

FProperty* FindDataProperty(UObject* Object, const FString& Name)
{
	if (!Object || !Object->GetClass())
	{
		return nullptr;
	}
	for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
	{
		if (It->GetName().Equals(Name, ESearchCase::IgnoreCase))
		{
			return *It;
		}
	}
	return nullptr;
}

template <typename NumericType>
NumericType GetSpinBoxBoundValue(TWeakPtr<SWidget> Host, FString BoundName)
{
	UMimicData* DataObj = DataOfHost(Host);
	if (!DataObj || BoundName.IsEmpty())
	{
		return NumericType(-1);
	}
	const auto* Property = FindBoundProperty<NumericType>(DataObj, BoundName);
	return Property ? Property->GetPropertyValue_InContainer(DataObj) : NumericType(-1);
}

template <typename NumericType>
void HandleSpinBoxValueChanged(NumericType NewValue, TWeakPtr<SWidget> Host, FString BoundName, FString Command, FString TypeText)
{
	UMimicData* DataObj = DataOfHost(Host);
	if (!BoundName.IsEmpty() && DataObj)
	{
		if (const auto* Property = FindBoundProperty<NumericType>(DataObj, BoundName))
		{
			Property->SetPropertyValue_InContainer(DataObj, NewValue);
		}
	}
	const bool bFloatText = TypeText.Equals(TEXT("float"), ESearchCase::IgnoreCase);
	RunWithValue(Command, bFloatText ? FloatValueText((float)NewValue) : IntValueText((int32)NewValue));
}

template int32 GetSpinBoxBoundValue<int32>(TWeakPtr<SWidget>, FString);
template float GetSpinBoxBoundValue<float>(TWeakPtr<SWidget>, FString);
template void HandleSpinBoxValueChanged<int32>(int32, TWeakPtr<SWidget>, FString, FString, FString);
template void HandleSpinBoxValueChanged<float>(float, TWeakPtr<SWidget>, FString, FString, FString);

TWeakPtr<SWidget> WeakHost(SMimicWidget* Host)
{
	return Host ? Host->AsWeak() : TWeakPtr<SWidget>();
}
