#include "Mimic/MimicDecorate.h"
#include "Kestrix.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicParsers.h"
#include "ToolsSettings.h"
#include "Styling/SlateTypes.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"

// Decorate is one chain over the key: each key has a block that tests the widget's type name
// against the types that take the key, in a fixed order, and calls the first one's setter.
// The type name is the only test: a widget whose name equals a listed type is used as that
// class. Blocks read their value before the type tests, so a parser's complaint about the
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

	const TCHAR* const CompoundWidgetTypes[] = {
		TEXT("SScrollBox"), TEXT("SCheckBox"), TEXT("SColorPicker"), TEXT("SDropTarget"), TEXT("SThrobber"), TEXT("SBorder"),
		TEXT("SHeaderRow"), TEXT("SSeparator"), TEXT("SButton"), TEXT("SHyperlink"), TEXT("SMultiLineEditableTextBox"),
		TEXT("SEditableTextBox"), TEXT("SSearchBox"),
	};

	// The widget being decorated, with what the head of Decorate works out once.
	struct FDecorateTarget
	{
		SWidget& Widget;
		const FString& Key;
		const TSharedPtr<FJsonValue>& Value;
		FString TypeName;
		bool bCompound;

		bool Is(const TCHAR* Type) const { return TypeName == Type; }
		template <typename WidgetType>
		WidgetType& As() const { return static_cast<WidgetType&>(Widget); }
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
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, Format, *Target.Key, *Target.TypeName);
		}
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateOnTick(const FDecorateTarget& Target)
	{
		const FString Command = Target.Value->AsString();
		if (!Command.IsEmpty())
		{
			Target.Widget.RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateStatic(&HandleWidgetTick, Command));
		}
		return EDecorateResult::NotApplied;
	}

	// The keys that only a box takes, each through its own setter.
	template <void (SBox::*Setter)(TAttribute<FOptionalSize>)>
	EDecorateResult DecorateBoxSize(const FDecorateTarget& Target)
	{
		const float Size = Target.Number();
		if (Target.Is(TEXT("SBox")))
		{
			(Target.As<SBox>().*Setter)(FOptionalSize(Size));
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateMinDesiredWidth(const FDecorateTarget& Target)
	{
		const float Width = Target.Number();
		if (Target.Is(TEXT("SBox"))) { Target.As<SBox>().SetMinDesiredWidth(FOptionalSize(Width)); }
		else if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetMinDesiredWidth(Width); }
		else if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetMinDesiredWidth(Width); }
		else if (Target.Is(TEXT("SEditableTextBox"))) { Target.As<SEditableTextBox>().SetMinimumDesiredWidth(Width); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetMinDesiredWidth(Width); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHAlign(const FDecorateTarget& Target)
	{
		EHorizontalAlignment Alignment = HAlign_Fill;
		if (!ParseHAlign(Target.Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find HAlign By Name: %s"), *Target.ValueText());
		}
		if (Target.Is(TEXT("SBox"))) { Target.As<SBox>().SetHAlign(Alignment); }
		else if (Target.Is(TEXT("SButton"))) { Target.As<SBorder>().SetHAlign(Alignment); }
		else if (Target.Is(TEXT("SUniformWrapPanel"))) { Target.As<SUniformWrapPanel>().SetHorizontalAlignment(Alignment); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateVAlign(const FDecorateTarget& Target)
	{
		EVerticalAlignment Alignment = VAlign_Fill;
		if (!ParseVAlign(Target.Value, Alignment))
		{
			UE_LOG(Mimic, Warning, TEXT("Can't find VAlign By Name: %s"), *Target.ValueText());
		}
		if (Target.Is(TEXT("SBox"))) { Target.As<SBox>().SetVAlign(Alignment); }
		else if (Target.Is(TEXT("SButton"))) { Target.As<SBorder>().SetVAlign(Alignment); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateFillColumn(const FDecorateTarget& Target)
	{
		if (Target.Is(TEXT("SGridPanel")))
		{
			return TraceHandledElsewhere(TEXT("FillColumn: %s @ %s regard as handled.."), Target);
		}
		return EDecorateResult::NotApplied;
	}

	// A button shows a text only through a text block as its content.
	EDecorateResult DecorateButtonText(const FDecorateTarget& Target, const FText& Text)
	{
		const TSharedRef<SWidget>& Content = Target.As<SBorder>().GetContent();
		const FString ContentType = Content->GetTypeAsString();
		const bool bSet = ContentType == TEXT("STextBlock");
		if (bSet)
		{
			static_cast<STextBlock&>(*Content).SetText(Text);
		}
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("Button content Type: %s"), *ContentType);
		}
		return bSet ? EDecorateResult::Applied : EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateText(const FDecorateTarget& Target)
	{
		const FText Text = Target.DisplayText();
		if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetText(Text); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetText(Text); }
		else if (Target.Is(TEXT("SButton"))) { return DecorateButtonText(Target, Text); }
		else if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetText(Text); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetText(Text); }
		else if (Target.Is(TEXT("SEditableTextBox"))) { Target.As<SEditableTextBox>().SetText(Text); }
		else if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetText(Text); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHighlightText(const FDecorateTarget& Target)
	{
		const FText Text = Target.DisplayText();
		if (Target.Is(TEXT("SRichTextBlock")))
		{
			Target.As<SRichTextBlock>().SetHighlightText(Text);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateWrapTextAt(const FDecorateTarget& Target)
	{
		const float WrapAt = Target.Number();
		if (Target.Is(TEXT("SRichTextBlock")))
		{
			Target.As<SRichTextBlock>().SetWrapTextAt(WrapAt);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	EDecorateResult DecorateWrappingPolicy(const FDecorateTarget& Target)
	{
		ETextWrappingPolicy Policy = ETextWrappingPolicy::DefaultWrapping;
		if (!ParseTextWrappingPolicy(Target.Value, Policy) || !Target.Is(TEXT("SRichTextBlock")))
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SRichTextBlock>().SetWrappingPolicy(Policy);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateMargin(const FDecorateTarget& Target)
	{
		FMargin Margin(0.0f);
		if (!ParseMargin(Target.Value, Margin) || !Target.Is(TEXT("SRichTextBlock")))
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SRichTextBlock>().SetMargin(Margin);
		return EDecorateResult::Applied;
	}

	// The button's horizontal padding setting widens both sides of its content padding.
	EDecorateResult DecorateContentPadding(const FDecorateTarget& Target)
	{
		if (!Target.Is(TEXT("SButton")))
		{
			return EDecorateResult::NotApplied;
		}
		FMargin Margin(0.0f);
		ParseMargin(Target.Value, Margin);
		const int32 HorizontalPadding = FToolsSettings::GetSButtonHorizontalPadding();
		if (HorizontalPadding != 0)
		{
			Margin.Left += (float)HorizontalPadding;
			Margin.Right += (float)HorizontalPadding;
		}
		Target.As<SButton>().SetContentPadding(Margin);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateOrientation(const FDecorateTarget& Target)
	{
		if (Target.Is(TEXT("SSeparator")))
		{
			return TraceHandledElsewhere(TEXT("Orientation: %s @ %s regard as handled.."), Target);
		}
		EOrientation Orientation = Orient_Horizontal;
		ParseOrientation(Target.Value, Orientation);
		if (Target.Is(TEXT("SScrollBox"))) { Target.As<SScrollBox>().SetOrientation(Orientation); }
		else if (Target.Is(TEXT("SSlider"))) { Target.As<SSlider>().SetOrientation(Orientation); }
		else if (Target.Is(TEXT("SSplitter"))) { Target.As<SSplitter>().SetOrientation(Orientation); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateThickness(const FDecorateTarget& Target)
	{
		if (Target.Is(TEXT("SSeparator")))
		{
			return TraceHandledElsewhere(TEXT("SSeparator: %s @ %s regard as handled.."), Target);
		}
		return EDecorateResult::NotApplied;
	}

	// Panels and check boxes pad their slots or themselves elsewhere; only a box takes it here.
	EDecorateResult DecoratePadding(const FDecorateTarget& Target)
	{
		TArray<float> Values;
		FMargin Margin(0.0f);
		ParsePaddingValues(Target.Value, Values, Margin);
		for (const TCHAR* PaddedElsewhere : { TEXT("SScrollBox"), TEXT("SVerticalBox"), TEXT("SHorizontalBox"), TEXT("SGridPanel"), TEXT("SCheckBox"), TEXT("SOverlay") })
		{
			if (Target.Is(PaddedElsewhere))
			{
				return TraceHandledElsewhere(TEXT("Padding: %s @ %s handled In Add Slot.."), Target);
			}
		}
		if (Target.Is(TEXT("SBox")))
		{
			Target.As<SBox>().SetPadding(Margin);
			return EDecorateResult::Applied;
		}
		return EDecorateResult::NotApplied;
	}

	// Colours apply even when the parser rejected the value: its failure colour is used.
	EDecorateResult DecorateColorAndOpacity(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		ParseLinearColorValues(Target.Value, Color);
		if (Target.bCompound) { Target.As<SCompoundWidget>().SetColorAndOpacity(Color); }
		else if (Target.Is(TEXT("SImage"))) { Target.As<SImage>().SetColorAndOpacity(Color); }
		else if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetColorAndOpacity(FSlateColor(Color)); }
		else if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetColorAndOpacity(FSlateColor(Color)); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateForegroundColor(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		ParseLinearColorValues(Target.Value, Color);
		if (!Target.bCompound)
		{
			return EDecorateResult::NotApplied;
		}
		Target.As<SCompoundWidget>().SetForegroundColor(FSlateColor(Color));
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateFont(const FDecorateTarget& Target)
	{
		FSlateFontInfo Font;
		if (!ParseFontInfo(Target.Value, Font)) { return EDecorateResult::NotApplied; }
		if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetFont(Font); }
		else if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetFont(Font); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetFont(Font); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateJustification(const FDecorateTarget& Target)
	{
		ETextJustify::Type Justification = ETextJustify::Left;
		if (!ParseJustification(Target.Value, Justification)) { return EDecorateResult::NotApplied; }
		if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetJustification(Justification); }
		else if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetJustification(Justification); }
		else if (Target.Is(TEXT("SEditableTextBox"))) { Target.As<SEditableTextBox>().SetJustification(Justification); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetJustification(Justification); }
		else if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetJustification(Justification); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetJustification(Justification); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateShadowOffset(const FDecorateTarget& Target)
	{
		FVector2D Offset;
		if (!ParseVector2D(Target.Value, Offset) || !Target.Is(TEXT("STextBlock"))) { return EDecorateResult::NotApplied; }
		Target.As<STextBlock>().SetShadowOffset(Offset);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateShadowColorAndOpacity(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		if (!ParseLinearColorValues(Target.Value, Color) || !Target.Is(TEXT("STextBlock"))) { return EDecorateResult::NotApplied; }
		Target.As<STextBlock>().SetShadowColorAndOpacity(Color);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateTextStyle(const FDecorateTarget& Target)
	{
		const FTextBlockStyle* Style = nullptr;
		if (!ParseWidgetStyle(Target.Value, Style)) { return EDecorateResult::NotApplied; }
		if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetTextStyle(Style); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetTextStyle(*Style); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	// Only the two text boxes take a style, so the value is parsed for them alone.
	EDecorateResult DecorateStyle(const FDecorateTarget& Target)
	{
		const bool bTextBox = Target.Is(TEXT("SEditableTextBox"));
		if (!bTextBox && !Target.Is(TEXT("SMultiLineEditableTextBox"))) { return EDecorateResult::NotApplied; }
		const FEditableTextBoxStyle* Style = nullptr;
		if (!ParseWidgetStyle(Target.Value, Style)) { return EDecorateResult::NotApplied; }
		if (bTextBox) { Target.As<SEditableTextBox>().SetStyle(Style); }
		else { Target.As<SMultiLineEditableTextBox>().SetStyle(Style); }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateLineHeightPercentage(const FDecorateTarget& Target)
	{
		const float Percentage = Target.Number();
		if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetLineHeightPercentage(Percentage); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetLineHeightPercentage(Percentage); }
		else if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetLineHeightPercentage(Percentage); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetLineHeightPercentage(Percentage); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateHintText(const FDecorateTarget& Target)
	{
		const FText Hint = Target.DisplayText();
		if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetHintText(Hint); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetHintText(Hint); }
		else if (Target.Is(TEXT("SEditableTextBox")) || Target.Is(TEXT("SSearchBox"))) { Target.As<SEditableTextBox>().SetHintText(Hint); }
		else if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetHintText(Hint); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateIsReadOnly(const FDecorateTarget& Target)
	{
		const bool bReadOnly = Target.Value->AsBool();
		if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetIsReadOnly(bReadOnly); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetIsReadOnly(bReadOnly); }
		else if (Target.Is(TEXT("SEditableTextBox"))) { Target.As<SEditableTextBox>().SetIsReadOnly(bReadOnly); }
		else if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetIsReadOnly(bReadOnly); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateSelectAllTextWhenFocused(const FDecorateTarget& Target)
	{
		const bool bSelectAll = Target.Value->AsBool();
		if (Target.Is(TEXT("SEditableText"))) { Target.As<SEditableText>().SetSelectAllTextWhenFocused(bSelectAll); }
		else if (Target.Is(TEXT("SEditableTextBox")) || Target.Is(TEXT("SSearchBox"))) { Target.As<SEditableTextBox>().SetSelectAllTextWhenFocused(bSelectAll); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetSelectAllTextWhenFocused(bSelectAll); }
		else
		{
			if (Target.Is(TEXT("SMultiLineEditableTextBox")))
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
		if (Target.Is(TEXT("STextBlock"))) { Target.As<STextBlock>().SetAutoWrapText(bAutoWrap); }
		else if (Target.Is(TEXT("SMultiLineEditableText"))) { Target.As<SMultiLineEditableText>().SetAutoWrapText(bAutoWrap); }
		else if (Target.Is(TEXT("SMultiLineEditableTextBox"))) { Target.As<SMultiLineEditableTextBox>().SetAutoWrapText(bAutoWrap); }
		else if (Target.Is(TEXT("SRichTextBlock"))) { Target.As<SRichTextBlock>().SetAutoWrapText(bAutoWrap); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateSize(const FDecorateTarget& Target)
	{
		FVector2D Size;
		if (!ParseVector2D(Target.Value, Size) || !Target.Is(TEXT("SSpacer"))) { return EDecorateResult::NotApplied; }
		Target.As<SSpacer>().SetSize(Size);
		return EDecorateResult::Applied;
	}

	EDecorateResult DecorateToolTipText(const FDecorateTarget& Target)
	{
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
		if (Target.Is(TEXT("SUniformGridPanel"))) { (Target.As<SUniformGridPanel>().*GridSetter)(Size); }
		else if (Target.Is(TEXT("SUniformWrapPanel"))) { (Target.As<SUniformWrapPanel>().*WrapSetter)(Size); }
		else { return EDecorateResult::NotApplied; }
		return EDecorateResult::Applied;
	}

	template <void (SUniformWrapPanel::*WrapSetter)(TAttribute<float>)>
	EDecorateResult DecorateWrapSlotSize(const FDecorateTarget& Target)
	{
		const float Size = Target.Number();
		if (!Target.Is(TEXT("SUniformWrapPanel"))) { return EDecorateResult::NotApplied; }
		(Target.As<SUniformWrapPanel>().*WrapSetter)(Size);
		return EDecorateResult::Applied;
	}

	// Any other type ignores a slot padding without a word.
	EDecorateResult DecorateSlotPadding(const FDecorateTarget& Target)
	{
		FMargin Margin(0.0f);
		ParseMargin(Target.Value, Margin);
		if (Target.Is(TEXT("SUniformGridPanel"))) { Target.As<SUniformGridPanel>().SetSlotPadding(Margin); }
		else if (Target.Is(TEXT("SUniformWrapPanel"))) { Target.As<SUniformWrapPanel>().SetSlotPadding(Margin); }
		return EDecorateResult::Ended;
	}

	EDecorateResult DecorateBorderBackgroundColor(const FDecorateTarget& Target)
	{
		FLinearColor Color;
		if (!ParseLinearColorValues(Target.Value, Color) || !Target.Is(TEXT("SBorder"))) { return EDecorateResult::NotApplied; }
		Target.As<SBorder>().SetBorderBackgroundColor(FSlateColor(Color));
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

	// A key that no setter took: known to the widget's own builder or slots, or not handled.
	void HandleUnappliedKey(const FDecorateTarget& Target, const FString& WidgetPath)
	{
		if (IsInbornDecorate(Target.TypeName, Target.Key))
		{
			if (FToolsSettings::Get().bLogCreateWidget)
			{
				UE_LOG(Mimic, Log, TEXT("InbornDecorate: %s @ %s regard as handled.."), *Target.Key, *Target.TypeName);
			}
			return;
		}
		UE_LOG(Mimic, Warning, TEXT("Decorate: %s @ %s not handled, @ %s"), *Target.Key, *Target.TypeName, *WidgetPath);
		if (Target.Key == TEXT("AutoHeight") && Target.Is(TEXT("SGridPanel")))
		{
			UE_LOG(Mimic, Warning, TEXT("\t\"%s\" can be used in SVerticalBox or it's children, not %s"), *Target.Key, *Target.TypeName);
		}
	}
}

bool IsCompoundWidgetType(const FString& TypeName)
{
	for (const TCHAR* CompoundType : CompoundWidgetTypes)
	{
		if (TypeName == CompoundType)
		{
			return true;
		}
	}
	return false;
}

void Decorate(TSharedRef<SWidget> Widget, const FString& Key, TSharedPtr<FJsonValue> Value, FString WidgetPath)
{
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("Decorate: %s"), *Key);
	}
	FString TypeName = Widget->GetTypeAsString();
	const bool bCompound = IsCompoundWidgetType(TypeName);
	const FDecorateTarget Target{ *Widget, Key, Value, MoveTemp(TypeName), bCompound };
	const FDecorateBlock* Block = DecorateBlocks.Find(Key);
	const EDecorateResult Result = Block ? (*Block)(Target) : EDecorateResult::NotApplied;
	if (Result == EDecorateResult::NotApplied)
	{
		HandleUnappliedKey(Target, WidgetPath);
	}
}

EActiveTimerReturnType HandleWidgetTick(double InCurrentTime, float InDeltaTime, FString Command)
{
	if (!Command.IsEmpty())
	{
		if (FToolsSettings::Get().bLogOnTickWarnings)
		{
			UE_LOG(Mimic, Warning, TEXT("Mimic tick: %f, don't abuse it."), InDeltaTime);
		}
		RunPythonCommand(Command);
	}
	return EActiveTimerReturnType::Continue;
}
