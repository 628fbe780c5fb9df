/*
 * Builds SComboBox and SComboButton widgets from a widget's JSON object. ParseSComboBox stores the
 * "OptionsSource" strings in the data object under ComboID, drops a stored selection that is no
 * longer among them, and binds three static functions that each carry ComboID and a weak pointer
 * to the host: GenerateComboItemWidget makes each row, GetComboDisplayText gives the face text
 * whenever Slate reads the attribute, and HandleComboSelectionChanged stores the pick and runs the
 * "OnSelectionChanged" command. ParseSComboButton gathers alignment, padding, colours, style and a
 * menu object into FArguments before it creates the button.
 */
#include "Mimic/MimicWidgetBuilders.h"
#include "CommandPlaceholders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicWidgetReaders.h"
#include "Mimic/SMimicWidget.h"
#include "ToolsSettings.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Text/STextBlock.h"

// The combo box, whose options and selection live in the window's data object under the combo
// box's WidgetPath, and the combo button, whose drop-down is a JSON menu.

namespace
{
	// A rebuilt window keeps the selection of its combo box only while its text is still one of
	// the options; a selection of an option that is gone no longer shows on the face.
	void DropStaleComboSelection(UMimicData& Data, const FString& ComboID, const TArray<TSharedPtr<FString>>& Options)
	{
		const TSharedPtr<FString> Selected = Data.FindComboBoxSelection(ComboID);
		// With no stored selection the predicate is false for every option, so
		// ForgetComboBoxSelection runs then as well, and an empty option list always forgets the
		// selection. Options are compared by their text, not by pointer.
		if (!Options.ContainsByPredicate([&Selected](const TSharedPtr<FString>& Option) { return Selected.IsValid() && *Option == *Selected; }))
		{
			Data.ForgetComboBoxSelection(ComboID);
		}
	}

	EHorizontalAlignment ReadComboButtonHAlign(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		// HAlign_Fill is what comes back when "HAlign" is absent; a value that fails to parse is
		// only logged, and the function returns all the same.
		EHorizontalAlignment Alignment = HAlign_Fill;
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("HAlign"));
		if (Value && !ParseHAlign(Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Parse HAlign Failed when ParseSComboButton()"));
		}
		return Alignment;
	}

	EVerticalAlignment ReadComboButtonVAlign(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		// The same as the horizontal case: VAlign_Fill when "VAlign" is absent, and only a warning
		// on a parse failure.
		EVerticalAlignment Alignment = VAlign_Fill;
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("VAlign"));
		if (Value && !ParseVAlign(Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Parse VAlign Failed when ParseSComboButton()"));
		}
		return Alignment;
	}

	// The button's content: the first widget of "ButtonContent", or a text block reading
	// "SComboButton" when the key is absent.
	TSharedRef<SWidget> BuildComboButtonContent(const TSharedPtr<FJsonObject>& WidgetObject, int32 Depth, const FString& OwnPath, SMimicWidget* Host)
	{
		// Without "ButtonContent" a label is used, so the button always has content.
		if (!WidgetObject->HasField(TEXT("ButtonContent")))
		{
			return SNew(STextBlock).Text(FText::FromString(TEXT("SComboButton")));
		}
		return BuildSubContent(WidgetObject, TEXT("ButtonContent"), Depth, OwnPath, Host);
	}
}

TSharedRef<SWidget> GenerateComboItemWidget(TSharedPtr<FString> Option)
{
	// An invalid option gives an empty text block instead of a dereference.
	return SNew(STextBlock).Text(FText::FromString(Option.IsValid() ? *Option : FString()));
}

FText GetComboDisplayText(FString ComboID, TWeakPtr<SWidget> Host)
{
	const UMimicData* Data = DataOfWeakHost(Host);
	if (!Data)
	{
		// This message becomes the face text when the host has no data object.
		return FText::FromString(TEXT("LordWidget.DataObj Not Valid!"));
	}
	if (const TSharedPtr<FString> Selected = Data->FindComboBoxSelection(ComboID))
	{
		return FText::FromString(*Selected);
	}
	// With no selection the face shows the first option, or the reason there is none.
	return FText::FromString(Data->GetDefaultComboBoxItem(ComboID));
}

void HandleComboSelectionChanged(TSharedPtr<FString> Option, ESelectInfo::Type SelectInfo, TSharedPtr<FJsonObject> WidgetObject, FString ComboID, TWeakPtr<SWidget> Host)
{
	if (!Option.IsValid())
	{
		// A null option stores nothing and runs no command.
		return;
	}
	if (UMimicData* Data = DataOfWeakHost(Host))
	{
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("Selection: %s  %s  Path: %s"), **Option, *Data->GetName(), *ComboID);
		}
		Data->StoreComboBoxSelection(ComboID, Option);
	}
	else
	{
		// Even without a data object the command below still runs.
		UE_LOG(Mimic, Error, TEXT("widget data == null @ %s"), *ComboID);
	}
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnSelectionChanged"), Command))
	{
		// The option's text, quoted, replaces the Value placeholder before the string runs as
		// Python.
		RunPythonCommand(FillPlaceholder(Command, CommandPlaceholder::Value, QuotedValueText(*Option)));
	}
}

TSharedRef<SWidget> ParseSComboBox(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host)
{
	TArray<FString> Options;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("OptionsSource")))
	{
		ParseStringArray(Value, Options);
	}
	// The / operator joins with a slash: ParentPath "Root/SVerticalBox_0" gives
	// "Root/SVerticalBox_0/SComboBox<TSharedPtr<FString>>". Every map of the data object uses this
	// key for the combo box.
	const FString ComboID = ParentPath / TEXT("SComboBox<TSharedPtr<FString>>");
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("ComboID: %s"), *ComboID);
	}
	// Without a data object there is nowhere to keep the options: the combo box lists none.
	const TArray<TSharedPtr<FString>>* OptionsSource = &EmptyStringItems;
	if (Host && Host->DataObj)
	{
		// OptionsSource gets the address of the stored array, not of the local Options. The
		// stale-selection check must come after the save so that it tests against the new options.
		OptionsSource = &Host->DataObj->SaveComboBoxItems(ComboID, Options);
		DropStaleComboSelection(*Host->DataObj, ComboID, *OptionsSource);
	}
	const TWeakPtr<SWidget> WeakHostWidget = WeakHost(Host);
	return SNew(SComboBox<TSharedPtr<FString>>)
		.OptionsSource(OptionsSource)
		.OnGenerateWidget_Static(&GenerateComboItemWidget)
		.OnSelectionChanged_Static(&HandleComboSelectionChanged, WidgetObject, ComboID, WeakHostWidget)
		[
			SNew(STextBlock).Text(TAttribute<FText>::Create(TAttribute<FText>::FGetter::CreateStatic(&GetComboDisplayText, ComboID, WeakHostWidget)))
		];
}

TSharedRef<SWidget> ParseSComboButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	// Children of "ButtonContent" are built under this path.
	const FString OwnPath = ParentPath / TEXT("SComboButton");
	const FLinearColor ButtonColor = ReadColor(WidgetObject, TEXT("ButtonColorAndOpacity"), FLinearColor::White);
	const TSharedRef<SWidget> Content = BuildComboButtonContent(WidgetObject, Depth, OwnPath, Host);

	// The arguments are filled in a separate object so that ForegroundColor and the style are set
	// only when present, and the widget defaults stay in place otherwise.
	SComboButton::FArguments Arguments;
	Arguments
		.HAlign(ReadComboButtonHAlign(WidgetObject))
		.VAlign(ReadComboButtonVAlign(WidgetObject))
		.ContentPadding(ReadMargin(WidgetObject, TEXT("ContentPadding")))
		.ButtonColorAndOpacity(FSlateColor(ButtonColor))
		.OnGetMenuContent(FOnGetContent::CreateStatic(&BuildJsonMenuContent, ReadMenuObject(WidgetObject, TEXT("OnGetMenuContent"))))
		.HasDownArrow(ReadFlag(WidgetObject, TEXT("HasDownArrow"), true))
		.ButtonContent()
		[
			Content
		];
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("ForegroundColor")))
	{
		FLinearColor Foreground;
		if (ParseLinearColorValues(Value, Foreground))
		{
			Arguments.ForegroundColor(FSlateColor(Foreground));
		}
		else
		{
			UE_LOG(Mimic, Warning, TEXT("Parse ForegroundColor Failed when ParseSComboButton()"));
		}
	}
	if (const FComboButtonStyle* Style = ReadWidgetStyle<FComboButtonStyle>(WidgetObject, TEXT("ButtonStyle")))
	{
		Arguments.ComboButtonStyle(Style);
	}
	return SArgumentNew(Arguments, SComboButton);
}
