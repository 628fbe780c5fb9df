/*
 * Applies one key and JSON value from a widget description to a live Slate widget. Decorate first
 * works out the widget's type row and the key's table entry, then runs the block registered for
 * that key. Each block parses its value, tests the widget against the classes that take the key in
 * a fixed order, and calls the setter of the first match. The block's result decides the next
 * step: Applied and Ended stop there, and only NotApplied runs HandleUnappliedKey. That step stays
 * quiet for keys the widget's own builder reads and warns about any other key. The OnTick key
 * registers an active timer that runs a Python command on every tick.
 */
#include "Mimic/MimicDecorate.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicWidgetTypes.h"
#include "ToolsSettings.h"
#include "Styling/SlateTypes.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"

// Decorate is one chain over the key: each key has a block that tests the widget's class
// against the classes that take the key, in a fixed order, and calls the first one's setter.
// The class comes from the widget type rows by the type name the widget reports. Blocks read their value before the type tests, so a parser's complaint about the
// value appears whatever the type.

namespace
{
	// What a block did with its key.
	enum class EDecorateResult
	{
		// The key was applied (or is known to be applied elsewhere): Decorate ends.
		Applied,
		// No listed type took the key: the unhandled-key step runs.
		NotApplied,
		// Decorate ends at once, without the unhandled-key step.
		Ended,
	};

	// The widget being decorated, with what the head of Decorate works out once.
	struct FDecorateTarget
	{
		// The target holds references only, so it must not outlive the Decorate call that builds
		// it on the stack.
		SWidget& Widget;
		// The widget's type row, looked up once for every class test of the block.
		const FMimicWidgetType* Type;
		// The key as the script spelled it. It is used for messages and for the lookup by string
		// when there is no key entry.
		const FString& Key;
		// The key's entry in the key table. It is null for a key that the table does not name, and
		// FindDecorateBlock and IsInbornDecorate both depend on it.
		const FMimicKey* KeyEntry;
		// The blocks read the value through AsNumber, AsString, AsBool or a parser, without
		// checking its JSON type first.
		const TSharedPtr<FJsonValue>& Value;
		// This is true only when a type row was found and it says compound. A widget without a row
		// is never treated as compound.
		bool bCompound;

		// Put into words only where a message needs it.
		FString TypeName() const { return Widget.GetTypeAsString(); }
		// The class is tested through IsWidgetOfClass against the type row, not through C++
		// runtime type information, and only then is the pointer cast with static_cast. A widget
		// whose row names another class gives null.
		template <typename WidgetType>
		WidgetType* As() const { return IsWidgetOfClass(Widget, Type, MimicWidgetClassId<WidgetType>()) ? static_cast<WidgetType*>(&Widget) : nullptr; }
		template <typename WidgetType>
		bool Is() const { return As<WidgetType>() != nullptr; }
		// Narrows the JSON double to float.
		float Number() const { return (float)Value->AsNumber(); }
		FText DisplayText() const { return FText::FromString(Value->AsString()); }
		// The value as text, for messages: empty for a value that has no text form.
		FString ValueText() const
		{
			FString Text;
			Value->TryGetString(Text);
			return Text;
		}
	};

	// The trace of a key that the widget's own builder or slot code applies.
	EDecorateResult TraceHandledElsewhere(const TCHAR* Format, const FDecorateTarget& Target)
	{
		// The trace is written only when creation logging is on. The result is always Applied, so
		// the unhandled-key step is skipped for keys that are handled elsewhere.
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, Format, *Target.Key, *Target.TypeName());
		}
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateOnTick(const FDecorateTarget& Target)
	{
		// An empty command registers no timer. Either way the result is NotApplied, so
		// HandleUnappliedKey still runs for OnTick.
		const FString Command = Target.Value->AsString();
		if (!Command.IsEmpty())
		{
			// An interval of 0 makes the timer fire on every frame. The command string is bound
			// into the delegate and is passed to HandleWidgetTick each time.
			Target.Widget.RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateStatic(&HandleWidgetTick, Command));
		}
		return EDecorateResult::NotApplied;
	}

	// The keys that only a box takes, each through its own setter.
	template <void (SBox::*Setter)(TAttribute<FOptionalSize>)>
	EDecorateResult DecorateBoxSize(const FDecorateTarget& Target)
	{
		// The number is read before the type test. For example, WidthOverride 200 on an SBox calls
		// SetWidthOverride(FOptionalSize(200)), and on any other type gives NotApplied.
		const float Size = Target.Number();
		if (Target.Is<SBox>())
		{
			(Target.As<SBox>()->*Setter)(FOptionalSize(Size));
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateMinDesiredWidth(const FDecorateTarget& Target)
	{
		const float Width = Target.Number();
		// A box is tested first, then the text kinds. The editable text box's setter has a
		// different name, SetMinimumDesiredWidth.
		if (SBox* Typed = Target.As<SBox>()) { Typed->SetMinDesiredWidth(FOptionalSize(Width)); }
		else if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetMinDesiredWidth(Width); }
		else if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetMinDesiredWidth(Width); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetMinimumDesiredWidth(Width); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetMinDesiredWidth(Width); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHAlign(const FDecorateTarget& Target)
	{
		EHorizontalAlignment Alignment = HAlign_Fill;
		// A value that does not parse is logged, and the class tests still run with whatever
		// Alignment holds. That is Fill unless the parser changed it.
		if (!ParseHAlign(Target.Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find HAlign By Name: %s"), *Target.ValueText());
		}
		// The wrap panel takes the alignment through SetHorizontalAlignment. A widget of any other
		// type goes on to the unhandled-key step.
		if (SBox* Typed = Target.As<SBox>()) { Typed->SetHAlign(Alignment); }
		else if (SButton* Typed = Target.As<SButton>()) { Typed->SetHAlign(Alignment); }
		else if (SUniformWrapPanel* Typed = Target.As<SUniformWrapPanel>()) { Typed->SetHorizontalAlignment(Alignment); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateVAlign(const FDecorateTarget& Target)
	{
		EVerticalAlignment Alignment = VAlign_Fill;
		// As with HAlign, a parse failure is logged and the starting value Fill is still applied
		// to a box or a button.
		if (!ParseVAlign(Target.Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find VAlign By Name: %s"), *Target.ValueText());
		}
		if (SBox* Typed = Target.As<SBox>()) { Typed->SetVAlign(Alignment); }
		else if (SButton* Typed = Target.As<SButton>()) { Typed->SetVAlign(Alignment); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateFillColumn(const FDecorateTarget& Target)
	{
		// On a grid panel the key counts as handled and only a trace is written. On any other type
		// it goes to the unhandled-key step.
		if (Target.Is<SGridPanel>())
		{
			return TraceHandledElsewhere(TEXT("FillColumn: %s @ %s regard as handled.."), Target);
		}
		return EDecorateResult::NotApplied;
	}

	// A button shows a text only through a text block as its content.
	EDecorateResult DecorateButtonText(SButton& Button, const FText& Text)
	{
		const TSharedRef<SWidget>& Content = Button.GetContent();
		// The content is held by reference. Content that is not a text block is left in place,
		// unlike the run-time SetButtonText, and gives NotApplied.
		STextBlock* TextBlock = CastWidget<STextBlock>(*Content);
		if (TextBlock)
		{
			TextBlock->SetText(Text);
		}
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("Button content Type: %s"), *Content->GetTypeAsString());
		}
		return TextBlock ? EDecorateResult::Applied : EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateText(const FDecorateTarget& Target)
	{
		const FText Text = Target.DisplayText();
		// A button is tested before the editable kinds. Its result comes from DecorateButtonText,
		// so a button whose content is not a text block ends in the unhandled-key step.
		if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetText(Text); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetText(Text); }
		else if (SButton* Button = Target.As<SButton>()) { return DecorateButtonText(*Button, Text); }
		else if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetText(Text); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetText(Text); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetText(Text); }
		else if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetText(Text); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHighlightText(const FDecorateTarget& Target)
	{
		const FText Text = Target.DisplayText();
		if (Target.Is<SRichTextBlock>())
		{
			Target.As<SRichTextBlock>()->SetHighlightText(Text);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateWrapTextAt(const FDecorateTarget& Target)
	{
		const float WrapAt = Target.Number();
		if (Target.Is<SRichTextBlock>())
		{
			Target.As<SRichTextBlock>()->SetWrapTextAt(WrapAt);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateWrappingPolicy(const FDecorateTarget& Target)
	{
		ETextWrappingPolicy Policy = ETextWrappingPolicy::DefaultWrapping;
		// A parse failure and a wrong type both give NotApplied. An unparsable policy on a rich
		// text block is therefore reported as not handled.
		if (!ParseTextWrappingPolicy(Target.Value, Policy) || !Target.Is<SRichTextBlock>())
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SRichTextBlock>()->SetWrappingPolicy(Policy);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateMargin(const FDecorateTarget& Target)
	{
		FMargin Margin(0.0f);
		// The same rule holds here: a margin that does not parse, or a widget that is not a rich
		// text block, goes to the unhandled-key step.
		if (!ParseMargin(Target.Value, Margin) || !Target.Is<SRichTextBlock>())
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SRichTextBlock>()->SetMargin(Margin);
		return EDecorateResult::Applied;
	}

	// The button's horizontal padding setting widens both sides of its content padding.
	EDecorateResult DecorateContentPadding(const FDecorateTarget& Target)
	{
		// The type is tested first, so the value is parsed for buttons only. The parser's result
		// is not checked, and a failed parse keeps whatever Margin holds.
		if (!Target.Is<SButton>())
		{
			return EDecorateResult::NotApplied;
		}
		FMargin Margin(0.0f);
		ParseMargin(Target.Value, Margin);
		const int32 HorizontalPadding = FMimicBuildSettings::GetButtonHorizontalPadding();
		if (HorizontalPadding != 0)
		{
			// For example, a parsed margin of (4, 2, 4, 2), in the order left, top, right, bottom,
			// with a horizontal padding of 6 becomes (10, 2, 10, 2). A horizontal padding of 0
			// leaves the margin as parsed.
			Margin.Left += (float)HorizontalPadding;
			Margin.Right += (float)HorizontalPadding;
		}
		Target.As<SButton>()->SetContentPadding(Margin);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateOrientation(const FDecorateTarget& Target)
	{
		// A separator's orientation is set when the separator is built. It is traced before any
		// parsing, so its value is never checked here.
		if (Target.Is<SSeparator>())
		{
			return TraceHandledElsewhere(TEXT("Orientation: %s @ %s regard as handled.."), Target);
		}
		EOrientation Orientation = Orient_Horizontal;
		// The parser's result is not checked. A value that does not parse applies Horizontal
		// unless the parser changed it.
		ParseOrientation(Target.Value, Orientation);
		if (SScrollBox* Typed = Target.As<SScrollBox>()) { Typed->SetOrientation(Orientation); }
		else if (SSlider* Typed = Target.As<SSlider>()) { Typed->SetOrientation(Orientation); }
		else if (SSplitter* Typed = Target.As<SSplitter>()) { Typed->SetOrientation(Orientation); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateThickness(const FDecorateTarget& Target)
	{
		if (Target.Is<SSeparator>())
		{
			// A separator's thickness is only traced here. On any other type the key goes to the
			// unhandled-key step.
			return TraceHandledElsewhere(TEXT("SSeparator: %s @ %s regard as handled.."), Target);
		}
		return EDecorateResult::NotApplied;
	}

	// Panels and check boxes pad their slots or themselves elsewhere; only a box takes it here.
	EDecorateResult DecoratePadding(const FDecorateTarget& Target)
	{
		TArray<float> Values;
		FMargin Margin(0.0f);
		// The value is parsed before the type tests, so a parser complaint appears for every type,
		// although only a box uses Margin.
		ParsePaddingValues(Target.Value, Values, Margin);
		// These types take their padding when their slots are added. Here the key counts as
		// applied, with only a trace.
		if (Target.Is<SScrollBox>() || Target.Is<SVerticalBox>() || Target.Is<SHorizontalBox>() || Target.Is<SGridPanel>() || Target.Is<SCheckBox>()
			|| Target.Is<SOverlay>())
		{
			return TraceHandledElsewhere(TEXT("Padding: %s @ %s handled In Add Slot.."), Target);
		}
		if (Target.Is<SBox>())
		{
			Target.As<SBox>()->SetPadding(Margin);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	// Colours apply even when the parser rejected the value: its failure colour is used.
	EDecorateResult DecorateColorAndOpacity(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		ParseLinearColorValues(Target.Value, Color);
		// The compound test uses the bCompound flag from the type row, so any compound widget
		// takes the colour there before the image and text tests.
		if (Target.bCompound) { Target.As<SCompoundWidget>()->SetColorAndOpacity(Color); }
		else if (SImage* Typed = Target.As<SImage>()) { Typed->SetColorAndOpacity(Color); }
		else if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetColorAndOpacity(FSlateColor(Color)); }
		else if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetColorAndOpacity(FSlateColor(Color)); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateForegroundColor(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		ParseLinearColorValues(Target.Value, Color);
		// Only a compound widget takes a foreground colour. The value is parsed for every type,
		// even one that goes on to the unhandled-key step.
		if (!Target.bCompound)
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SCompoundWidget>()->SetForegroundColor(FSlateColor(Color));
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateFont(const FDecorateTarget& Target)
	{
		FSlateFontInfo Font;
		// A font that does not parse is not applied and goes to the unhandled-key step, whatever
		// the widget's type.
		if (!ParseFontInfo(Target.Value, Font)) { return EDecorateResult::NotApplied; }
		if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetFont(Font); }
		else if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetFont(Font); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetFont(Font); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateJustification(const FDecorateTarget& Target)
	{
		ETextJustify::Type Justification = ETextJustify::Left;
		// A justification that does not parse is likewise reported as unhandled before any type
		// test.
		if (!ParseJustification(Target.Value, Justification)) { return EDecorateResult::NotApplied; }
		if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetJustification(Justification); }
		else if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetJustification(Justification); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetJustification(Justification); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetJustification(Justification); }
		else if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetJustification(Justification); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetJustification(Justification); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateShadowOffset(const FDecorateTarget& Target)
	{
		FVector2D Offset;
		// An offset that does not parse and a widget that is not a text block both go to the
		// unhandled-key step.
		if (!ParseVector2D(Target.Value, Offset) || !Target.Is<STextBlock>()) { return EDecorateResult::NotApplied; }
		Target.As<STextBlock>()->SetShadowOffset(Offset);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateShadowColorAndOpacity(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		if (!ParseLinearColorValues(Target.Value, Color) || !Target.Is<STextBlock>()) { return EDecorateResult::NotApplied; }
		Target.As<STextBlock>()->SetShadowColorAndOpacity(Color);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateTextStyle(const FDecorateTarget& Target)
	{
		const FTextBlockStyle* Style = nullptr;
		if (!ParseWidgetStyle(Target.Value, Style)) { return EDecorateResult::NotApplied; }
		// The text block is given the style pointer, and the rich text block the style that the
		// pointer refers to.
		if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetTextStyle(Style); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetTextStyle(*Style); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	// Only the two text boxes take a style, so the value is parsed for them alone.
	EDecorateResult DecorateStyle(const FDecorateTarget& Target)
	{
		// The type is tested before the value is parsed, so a style for any other widget causes no
		// parser complaint.
		const bool bTextBox = Target.Is<SEditableTextBox>();
		if (!bTextBox && !Target.Is<SMultiLineEditableTextBox>()) { return EDecorateResult::NotApplied; }
		const FEditableTextBoxStyle* Style = nullptr;
		if (!ParseWidgetStyle(Target.Value, Style)) { return EDecorateResult::NotApplied; }
		// bTextBox chooses between the two kinds, which were already told apart by the tests
		// above.
		if (bTextBox) { Target.As<SEditableTextBox>()->SetStyle(Style); }
		else { Target.As<SMultiLineEditableTextBox>()->SetStyle(Style); }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateLineHeightPercentage(const FDecorateTarget& Target)
	{
		const float Percentage = Target.Number();
		// The multi-line kinds are tested before the text blocks. The first match takes the
		// percentage.
		if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetLineHeightPercentage(Percentage); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetLineHeightPercentage(Percentage); }
		else if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetLineHeightPercentage(Percentage); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetLineHeightPercentage(Percentage); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHintText(const FDecorateTarget& Target)
	{
		const FText Hint = Target.DisplayText();
		// The search box takes a hint as well. Its test comes after the editable text box.
		if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetHintText(Hint); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetHintText(Hint); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetHintText(Hint); }
		else if (SSearchBox* Typed = Target.As<SSearchBox>()) { Typed->SetHintText(Hint); }
		else if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetHintText(Hint); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateIsReadOnly(const FDecorateTarget& Target)
	{
		// The value is read as a boolean before the type tests. A widget of any other type goes to
		// the unhandled-key step.
		const bool bReadOnly = Target.Value->AsBool();
		if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetIsReadOnly(bReadOnly); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetIsReadOnly(bReadOnly); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetIsReadOnly(bReadOnly); }
		else if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetIsReadOnly(bReadOnly); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateSelectAllTextWhenFocused(const FDecorateTarget& Target)
	{
		const bool bSelectAll = Target.Value->AsBool();
		if (SEditableText* Typed = Target.As<SEditableText>()) { Typed->SetSelectAllTextWhenFocused(bSelectAll); }
		else if (SEditableTextBox* Typed = Target.As<SEditableTextBox>()) { Typed->SetSelectAllTextWhenFocused(bSelectAll); }
		else if (SSearchBox* Typed = Target.As<SSearchBox>()) { Typed->SetSelectAllTextWhenFocused(bSelectAll); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetSelectAllTextWhenFocused(bSelectAll); }
		else
		{
			// A multi-line text box gets this error line, then NotApplied, so the unhandled-key
			// step runs for it as well.
			if (Target.Is<SMultiLineEditableTextBox>())
			{
				UE_LOG(VadadiDO, Error, TEXT("not supported 4.24 SelectAllTextWhenFocused at SMultiLineEditableTextBox "));
			}
			return EDecorateResult::NotApplied;
		}
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateAutoWrapText(const FDecorateTarget& Target)
	{
		const bool bAutoWrap = Target.Value->AsBool();
		// Text blocks, the multi-line kinds and rich text take this key. A single-line editable
		// text does not.
		if (STextBlock* Typed = Target.As<STextBlock>()) { Typed->SetAutoWrapText(bAutoWrap); }
		else if (SMultiLineEditableText* Typed = Target.As<SMultiLineEditableText>()) { Typed->SetAutoWrapText(bAutoWrap); }
		else if (SMultiLineEditableTextBox* Typed = Target.As<SMultiLineEditableTextBox>()) { Typed->SetAutoWrapText(bAutoWrap); }
		else if (SRichTextBlock* Typed = Target.As<SRichTextBlock>()) { Typed->SetAutoWrapText(bAutoWrap); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateSize(const FDecorateTarget& Target)
	{
		FVector2D Size;
		// Only a spacer takes a size. A size that does not parse goes to the unhandled-key step.
		if (!ParseVector2D(Target.Value, Size) || !Target.Is<SSpacer>()) { return EDecorateResult::NotApplied; }
		Target.As<SSpacer>()->SetSize(Size);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateToolTipText(const FDecorateTarget& Target)
	{
		// Any widget type takes a tool tip, so this block always returns Applied.
		Target.Widget.SetToolTipText(Target.DisplayText());
		return EDecorateResult::Applied;
	}

	// A visibility that is not a name leaves the widget as it was, without a further warning.
	EDecorateResult DecorateVisibility(const FDecorateTarget& Target)
	{
		EVisibility Visibility = EVisibility::Visible;
		if (!ParseVisibility(Target.Value, Visibility)) { return EDecorateResult::Ended; }
		Target.Widget.SetVisibility(Visibility);
		return EDecorateResult::Applied;
	}

	// The slot sizes of the uniform panels: the minimum sizes, which both panels take, and the
	// maximum sizes, which only the wrap panel takes.
	template <void (SUniformGridPanel::*GridSetter)(TAttribute<float>), void (SUniformWrapPanel::*WrapSetter)(TAttribute<float>)>
	EDecorateResult DecorateUniformSlotSize(const FDecorateTarget& Target)
	{
		const float Size = Target.Number();
		// The float converts to the TAttribute<float> the setter takes. For example,
		// MinDesiredSlotWidth 64 sets 64 on either uniform panel.
		if (Target.Is<SUniformGridPanel>()) { (Target.As<SUniformGridPanel>()->*GridSetter)(Size); }
		else if (Target.Is<SUniformWrapPanel>()) { (Target.As<SUniformWrapPanel>()->*WrapSetter)(Size); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	template <void (SUniformWrapPanel::*WrapSetter)(TAttribute<float>)>
	EDecorateResult DecorateWrapSlotSize(const FDecorateTarget& Target)
	{
		const float Size = Target.Number();
		// On a uniform grid panel these keys give NotApplied and go to the unhandled-key step.
		if (!Target.Is<SUniformWrapPanel>()) { return EDecorateResult::NotApplied; }
		(Target.As<SUniformWrapPanel>()->*WrapSetter)(Size);
		return EDecorateResult::Applied;
	}

	// Any other type ignores a slot padding without a word.
	EDecorateResult DecorateSlotPadding(const FDecorateTarget& Target)
	{
		FMargin Margin(0.0f);
		// The parser's result is not checked. The margin is 0 unless the parser filled it.
		ParseMargin(Target.Value, Margin);
		if (SUniformGridPanel* Typed = Target.As<SUniformGridPanel>()) { Typed->SetSlotPadding(Margin); }
		else if (SUniformWrapPanel* Typed = Target.As<SUniformWrapPanel>()) { Typed->SetSlotPadding(Margin); }
		return EDecorateResult::Ended;
	}

	EDecorateResult DecorateBorderBackgroundColor(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		// A colour that does not parse or a widget that is not a border gives NotApplied.
		if (!ParseLinearColorValues(Target.Value, Color) || !Target.Is<SBorder>()) { return EDecorateResult::NotApplied; }
		Target.As<SBorder>()->SetBorderBackgroundColor(FSlateColor(Color));
		return EDecorateResult::Applied;
	}

	using FDecorateBlock = EDecorateResult (*)(const FDecorateTarget&);

	// The blocks by key (found ignoring case). The keys of DecorateKeys without a block are
	// read by the widgets' own builders or by the slot code and go to the unhandled-key step.
	const TMap<FString, FDecorateBlock> DecorateBlocks = {
		{ TEXT("OnTick"), &DecorateOnTick },
		{ TEXT("WidthOverride"), &DecorateBoxSize<&SBox::SetWidthOverride> },
		{ TEXT("HeightOverride"), &DecorateBoxSize<&SBox::SetHeightOverride> },
		{ TEXT("MinDesiredWidth"), &DecorateMinDesiredWidth },
		{ TEXT("MaxDesiredWidth"), &DecorateBoxSize<&SBox::SetMaxDesiredWidth> },
		{ TEXT("MinDesiredHeight"), &DecorateBoxSize<&SBox::SetMinDesiredHeight> },
		{ TEXT("MaxDesiredHeight"), &DecorateBoxSize<&SBox::SetMaxDesiredHeight> },
		{ TEXT("HAlign"), &DecorateHAlign },
		{ TEXT("VAlign"), &DecorateVAlign },
		{ TEXT("FillColumn"), &DecorateFillColumn },
		{ TEXT("Text"), &DecorateText },
		{ TEXT("HighLightText"), &DecorateHighlightText },
		{ TEXT("WrapTextAt"), &DecorateWrapTextAt },
		{ TEXT("WrappingPolicy"), &DecorateWrappingPolicy },
		{ TEXT("Margin"), &DecorateMargin },
		{ TEXT("ContentPadding"), &DecorateContentPadding },
		{ TEXT("Orientation"), &DecorateOrientation },
		{ TEXT("Thickness"), &DecorateThickness },
		{ TEXT("Padding"), &DecoratePadding },
		{ TEXT("ColorAndOpacity"), &DecorateColorAndOpacity },
		{ TEXT("ForegroundColor"), &DecorateForegroundColor },
		{ TEXT("Font"), &DecorateFont },
		{ TEXT("Justification"), &DecorateJustification },
		{ TEXT("ShadowOffset"), &DecorateShadowOffset },
		{ TEXT("ShadowColorAndOpacity"), &DecorateShadowColorAndOpacity },
		{ TEXT("TextStyle"), &DecorateTextStyle },
		{ TEXT("Style"), &DecorateStyle },
		{ TEXT("LineHeightPercentage"), &DecorateLineHeightPercentage },
		{ TEXT("HintText"), &DecorateHintText },
		{ TEXT("IsReadOnly"), &DecorateIsReadOnly },
		{ TEXT("SelectAllTextWhenFocused"), &DecorateSelectAllTextWhenFocused },
		{ TEXT("AutoWrapText"), &DecorateAutoWrapText },
		{ TEXT("Size"), &DecorateSize },
		{ TEXT("ToolTipText"), &DecorateToolTipText },
		{ TEXT("Visibility"), &DecorateVisibility },
		{ TEXT("MinDesiredSlotWidth"), &DecorateUniformSlotSize<&SUniformGridPanel::SetMinDesiredSlotWidth, &SUniformWrapPanel::SetMinDesiredSlotWidth> },
		{ TEXT("MinDesiredSlotHeight"), &DecorateUniformSlotSize<&SUniformGridPanel::SetMinDesiredSlotHeight, &SUniformWrapPanel::SetMinDesiredSlotHeight> },
		{ TEXT("MaxDesiredSlotWidth"), &DecorateWrapSlotSize<&SUniformWrapPanel::SetMaxDesiredSlotWidth> },
		{ TEXT("MaxDesiredSlotHeight"), &DecorateWrapSlotSize<&SUniformWrapPanel::SetMaxDesiredSlotHeight> },
		{ TEXT("SlotPadding"), &DecorateSlotPadding },
		{ TEXT("BorderBackgroundColor"), &DecorateBorderBackgroundColor },
	};

	// The blocks by the key's entry of the key table (FindMimicKey), made once from DecorateBlocks:
	// Build has looked every key up already, and an entry's address hashes for next to nothing.
	const TMap<const FMimicKey*, FDecorateBlock>& DecorateBlocksByKeyEntry()
	{
		// The map is a function-local static, built on the first call and reused afterwards. Keys
		// of DecorateBlocks that FindMimicKey does not know get no row here.
		static const TMap<const FMimicKey*, FDecorateBlock> Blocks = []
		{
			TMap<const FMimicKey*, FDecorateBlock> ByEntry;
			for (const TPair<FString, FDecorateBlock>& Block : DecorateBlocks)
			{
				// A key without an entry stays reachable only through the string map, which is
				// where a null KeyEntry leads in FindDecorateBlock.
				if (const FMimicKey* Entry = FindMimicKey(Block.Key))
				{
					ByEntry.Add(Entry, Block.Value);
				}
			}
			return ByEntry;
		}();
		return Blocks;
	}

	// KeyEntry is the key's own entry, null for a key that the key table does not name.
	const FDecorateBlock* FindDecorateBlock(const FString& Key, const FMimicKey* KeyEntry)
	{
		// A key with an entry is looked up only by the entry's address. The two maps agree because
		// this one was made from the other one.
		return KeyEntry ? DecorateBlocksByKeyEntry().Find(KeyEntry) : DecorateBlocks.Find(Key);
	}

	// A key that no setter took: known to the widget's own builder or slots, or not handled.
	void HandleUnappliedKey(const FDecorateTarget& Target, const FString& WidgetPath)
	{
		// Keys that the widget's builder or its slots read are passed over silently. A trace is
		// written only when creation logging is on.
		if (IsInbornDecorate(Target.Widget.GetType(), Target.Key, Target.KeyEntry))
		{
			if (FToolsSettings::Get().bLogCreateWidget)
			{
				UE_LOG(Mimic, Log, TEXT("InbornDecorate: %s @ %s regard as handled.."), *Target.Key, *Target.TypeName());
			}
			return;
		}
		const FString TypeName = Target.TypeName();
		UE_LOG(Mimic, Warning, TEXT("Decorate: %s @ %s not handled, @ %s"), *Target.Key, *TypeName, *WidgetPath);
		// This adds a hint for one common misuse: AutoHeight given on a grid panel.
		if (Target.Key == TEXT("AutoHeight") && Target.Is<SGridPanel>())
		{
			UE_LOG(Mimic, Warning, TEXT("\t\"%s\" can be used in SVerticalBox or it's children, not %s"), *Target.Key, *TypeName);
		}
	}
}

void Decorate(const TSharedRef<SWidget>& Widget, const FString& Key, const TSharedPtr<FJsonValue>& Value, const FString& WidgetPath)
{
	// This overload looks up the key entry and forwards. Callers that already hold the entry call
	// the other overload and skip that lookup.
	Decorate(Widget, Key, FindMimicKey(Key), Value, WidgetPath);
}

void Decorate(const TSharedRef<SWidget>& Widget, const FString& Key, const FMimicKey* KeyEntry, const TSharedPtr<FJsonValue>& Value, const FString& WidgetPath)
{
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("Decorate: %s"), *Key);
	}
	// The type row may be null. Then bCompound is false and every class test goes through
	// IsWidgetOfClass with a null row.
	const FMimicWidgetType* Type = FindWidgetType(*Widget);
	const FDecorateTarget Target{ *Widget, Type, Key, KeyEntry, Value, Type && Type->IsCompound() };
	const FDecorateBlock* Block = FindDecorateBlock(Key, KeyEntry);
	// A key with no block goes straight to the unhandled-key step, just like a block that returns
	// NotApplied.
	const EDecorateResult Result = Block ? (*Block)(Target) : EDecorateResult::NotApplied;
	if (Result == EDecorateResult::NotApplied)
	{
		HandleUnappliedKey(Target, WidgetPath);
	}
}

// Runs each time the OnTick timer fires. The time values are used only for the warning.
EActiveTimerReturnType HandleWidgetTick(double InCurrentTime, float InDeltaTime, FString Command)
{
	// DecorateOnTick never registers an empty command, yet the check is made again here before
	// running it.
	if (!Command.IsEmpty())
	{
		if (FToolsSettings::Get().bLogOnTickWarnings)
		{
			UE_LOG(Mimic, Warning, TEXT("Mimic tick: %f, don't abuse it."), InDeltaTime);
		}
		RunPythonCommand(Command);
	}
	// Continue keeps the timer registered, so the command runs on every tick and the function
	// never stops the timer itself.
	return EActiveTimerReturnType::Continue;
}
