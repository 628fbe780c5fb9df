#include "Mimic/MimicWidgetBuilders.h"
#include "ContextMenu.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicRichTextMarshaller.h"
#include "Mimic/MimicRichTextStyle.h"
#include "Mimic/MimicWidgetReaders.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"

// The text widgets of a tool window, and the context menus that a tool file writes in the menu
// format under a widget's menu key. The common text keys ("Text", "HintText", "Font" ...) are
// applied by Decorate afterwards; the builders read only what construction and events need.

namespace
{
	// The menu height beyond which a JSON menu scrolls.
	constexpr float JsonMenuMaxHeight = 1000.0f;

	// The handlers of the two text events of the editable texts: nothing runs for an empty text.
	FOnTextChanged TextChangedHandler(const FString& Command, bool bRunOnEmptyText)
	{
		return FOnTextChanged::CreateLambda([Command, bRunOnEmptyText](const FText& NewText) { HandleTextEvent(NewText, Command, bRunOnEmptyText); });
	}

	FOnTextCommitted TextCommittedHandler(const FString& Command, bool bRunOnEmptyText)
	{
		return FOnTextCommitted::CreateLambda([Command, bRunOnEmptyText](const FText& NewText, ETextCommit::Type)
		{
			HandleTextEvent(NewText, Command, bRunOnEmptyText);
		});
	}

	// The JSON context menu over the object, or an unbound event when the object has no fields,
	// so that the widget keeps the engine's standard text menu.
	FOnContextMenuOpening JsonContextMenuHandler(const TSharedPtr<FJsonObject>& MenuObject)
	{
		return MenuObject->Values.IsEmpty() ? FOnContextMenuOpening() : FOnContextMenuOpening::CreateStatic(&BuildJsonContextMenu, MenuObject);
	}

	enum class EMarshallerChoice : uint8
	{
		None,
		RichText,
	};

	// "Marshaller": "MimicRichText" (any case) selects the shared rich-text marshaller; any other
	// value is reported and selects none, as an absent key does.
	EMarshallerChoice ReadMarshallerChoice(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		FString Name;
		if (!WidgetObject->HasField(TEXT("Marshaller")))
		{
			return EMarshallerChoice::None;
		}
		Name = WidgetObject->GetStringField(TEXT("Marshaller"));
		if (Name.Equals(TEXT("MimicRichText"), ESearchCase::IgnoreCase))
		{
			return EMarshallerChoice::RichText;
		}
		UE_LOG(Mimic, Error, TEXT("Marshaller Name: %s is not support yet.  Supperted Marshalle: \"MimicRichText\""), *Name);
		return EMarshallerChoice::None;
	}

	// The arguments of the two multi-line texts: margin and text events always, then either the
	// rich-text marshaller (which keeps the standard text menu) or the JSON context menu.
	template <typename ArgumentsType>
	ArgumentsType& AddMultiLineTextArguments(const TSharedPtr<FJsonObject>& WidgetObject, ArgumentsType& Arguments)
	{
		Arguments
			.Margin(ReadMargin(WidgetObject, TEXT("Margin")))
			.OnTextChanged(TextChangedHandler(ReadCommand(WidgetObject, TEXT("OnTextChanged")), false))
			.OnTextCommitted(TextCommittedHandler(ReadCommand(WidgetObject, TEXT("OnTextCommitted")), false));
		if (ReadMarshallerChoice(WidgetObject) == EMarshallerChoice::RichText)
		{
			Arguments.Marshaller(GetRichTextMarshaller());
		}
		else
		{
			Arguments.OnContextMenuOpening(JsonContextMenuHandler(ReadMenuObject(WidgetObject, TEXT("OnContextMenuOpening"))));
		}
		return Arguments;
	}

	// The arguments of the single-line editable texts: both text events and the JSON context menu.
	template <typename ArgumentsType>
	ArgumentsType& AddEditableTextArguments(const TSharedPtr<FJsonObject>& WidgetObject, ArgumentsType& Arguments)
	{
		return Arguments
			.OnTextChanged(TextChangedHandler(ReadCommand(WidgetObject, TEXT("OnTextChanged")), false))
			.OnTextCommitted(TextCommittedHandler(ReadCommand(WidgetObject, TEXT("OnTextCommitted")), false))
			.OnContextMenuOpening(JsonContextMenuHandler(ReadMenuObject(WidgetObject, TEXT("OnContextMenuOpening"))));
	}

	const FHyperlinkStyle& ReadHyperlinkStyle(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		const FHyperlinkStyle* Style = ReadWidgetStyle<FHyperlinkStyle>(WidgetObject, TEXT("Style"));
		return Style ? *Style : FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink"));
	}

	// "Padding" through the padding parser (0 on all sides when unusable), else the style's padding.
	FMargin ReadHyperlinkPadding(const TSharedPtr<FJsonObject>& WidgetObject, const FHyperlinkStyle& Style)
	{
		const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("Padding"));
		if (!Value)
		{
			return Style.Padding;
		}
		FMargin Padding(0.0f);
		TArray<float> Values;
		ParsePaddingValues(Value, Values, Padding);
		return Padding;
	}
}

TSharedPtr<FJsonObject> ReadMenuObject(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
{
	const TSharedPtr<FJsonObject> Copy = MakeShared<FJsonObject>();
	if (WidgetObject->HasField(Key))
	{
		if (const TSharedPtr<FJsonObject> Source = WidgetObject->GetObjectField(Key))
		{
			Copy->Values = Source->Values;
		}
	}
	return Copy;
}

TSharedPtr<SWidget> BuildJsonContextMenu(TSharedPtr<FJsonObject> MenuObject)
{
	if (!MenuObject.IsValid() || MenuObject->Values.IsEmpty())
	{
		return TSharedPtr<SWidget>();
	}
	FMenuBuilder MenuBuilder(true, nullptr, nullptr, false, &FAppStyle::Get(), true, NAME_None, true);
	const TSharedPtr<FJsonObject> FreshCopy = MakeShared<FJsonObject>();
	FreshCopy->Values = MenuObject->Values;
	FillMenuFromJson(FreshCopy, MenuBuilder);
	return MenuBuilder.MakeWidget(nullptr, JsonMenuMaxHeight);
}

TSharedRef<SWidget> BuildJsonMenuContent(TSharedPtr<FJsonObject> MenuObject)
{
	const TSharedPtr<SWidget> Menu = BuildJsonContextMenu(MenuObject);
	return Menu.IsValid() ? Menu.ToSharedRef() : SNullWidget::NullWidget;
}

TSharedRef<SWidget> ParseSEditableText(TSharedPtr<FJsonObject> WidgetObject)
{
	SEditableText::FArguments Arguments;
	return SArgumentNew(AddEditableTextArguments(WidgetObject, Arguments), SEditableText);
}

TSharedRef<SWidget> ParseSEditableTextBox(TSharedPtr<FJsonObject> WidgetObject)
{
	SEditableTextBox::FArguments Arguments;
	return SArgumentNew(AddEditableTextArguments(WidgetObject, Arguments), SEditableTextBox);
}

TSharedRef<SWidget> ParseSMultiLineEditableText(TSharedPtr<FJsonObject> WidgetObject)
{
	SMultiLineEditableText::FArguments Arguments;
	return SArgumentNew(AddMultiLineTextArguments(WidgetObject, Arguments), SMultiLineEditableText);
}

TSharedRef<SWidget> ParseSMultiLineEditableTextBox(TSharedPtr<FJsonObject> WidgetObject)
{
	SMultiLineEditableTextBox::FArguments Arguments;
	Arguments
		.Padding(ReadMargin(WidgetObject, TEXT("Padding")))
		.AlwaysShowScrollbars(ReadFlag(WidgetObject, TEXT("AlwaysShowScrollbars"), false));
	return SArgumentNew(AddMultiLineTextArguments(WidgetObject, Arguments), SMultiLineEditableTextBox);
}

TSharedRef<SWidget> ParseSSearchBox(TSharedPtr<FJsonObject> WidgetObject)
{
	SSearchBox::FArguments Arguments;
	Arguments
		.HintText(FText::FromString(ReadString(WidgetObject, TEXT("HintText"))))
		.DelayChangeNotificationsWhileTyping(ReadFlag(WidgetObject, TEXT("DelayChangeNotificationWhileTyping"), false));
	FString Command;
	if (WidgetObject->TryGetStringField(TEXT("OnTextChanged"), Command))
	{
		Arguments.OnTextChanged(TextChangedHandler(Command, true));
	}
	if (WidgetObject->TryGetStringField(TEXT("OnTextCommitted"), Command))
	{
		Arguments.OnTextCommitted(TextCommittedHandler(Command, true));
	}
	return SArgumentNew(Arguments, SSearchBox);
}

TSharedRef<SWidget> ParseSRichTextBlock(TSharedPtr<FJsonObject> WidgetObject)
{
	const ISlateStyle* DecoratorStyleSet = &FAppStyle::Get();
	FString StyleSetName;
	if (WidgetObject->TryGetStringField(TEXT("DecoratorStyleSet"), StyleSetName) && StyleSetName.Equals(TEXT("MimicRichTextStyle"), ESearchCase::IgnoreCase))
	{
		DecoratorStyleSet = &FMimicRichTextStyle::Get();
	}
	SRichTextBlock::FArguments Arguments;
	Arguments.DecoratorStyleSet(DecoratorStyleSet);
	if (ReadMarshallerChoice(WidgetObject) == EMarshallerChoice::RichText)
	{
		Arguments.Marshaller(GetRichTextMarshaller());
	}
	return SArgumentNew(Arguments, SRichTextBlock);
}

TSharedRef<SWidget> ParseSHyperlink(TSharedPtr<FJsonObject> WidgetObject)
{
	const FHyperlinkStyle& Style = ReadHyperlinkStyle(WidgetObject);
	const FString Text = ReadString(WidgetObject, TEXT("Text"));
	// With "OnNavigate" the link runs that command, even an empty one; only without it does the
	// link open its text.
	const bool bHasCommand = WidgetObject->HasField(TEXT("OnNavigate"));
	const FString Command = ReadCommand(WidgetObject, TEXT("OnNavigate"));
	return SNew(SHyperlink)
		.Style(&Style)
		.Text(FText::FromString(Text))
		.Padding(ReadHyperlinkPadding(WidgetObject, Style))
		.OnNavigate(FSimpleDelegate::CreateLambda([bHasCommand, Command, Text]()
		{
			if (!bHasCommand)
			{
				HandleHyperlinkNavigate(FString(), Text);
			}
			else if (!Command.IsEmpty())
			{
				HandleHyperlinkNavigate(Command, Text);
			}
		}));
}
