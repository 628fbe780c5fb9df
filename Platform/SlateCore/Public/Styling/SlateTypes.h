/*
 * Declares the style structs that style sets store by name and hand out by type. Each struct's
 * TypeName is the key that ISlateStyle::GetWidgetStyle passes down to the set, and GetTypeName
 * returns the same name from a stored instance, so the two can be matched without run-time type
 * information. Every setter made by SLATE_STYLE_SETTER copies its argument into the member and
 * returns the struct itself, which is what lets calls chain. Composite styles (combo button,
 * hyperlink) hold other style structs by value, so each copy carries its own brushes. The macro is
 * undefined again at the end of the file, so files that include this one never see it.
 */
#pragma once
#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateWidgetStyle.h"
#include "Fonts/SlateFontInfo.h"

// The style structs of the engine's common widgets. Each has its TypeName, a process-wide
// default instance (GetDefault) and chainable setters: FButtonStyle().SetNormal(...).SetPadding(...).

#define SLATE_STYLE_SETTER(MemberType, Member) \
	auto& Set##Member(const MemberType& In##Member) { Member = In##Member; return *this; }

// The look of the text of a text block.
struct SLATECORE_API FTextBlockStyle : public FSlateWidgetStyle
{
	FTextBlockStyle();

	// The key that a set lookup matches against. If a name holds a style of another type,
	// GetWidgetStyleInternal returns null and GetWidgetStyle falls back to GetDefault(). For
	// example, reading "X" as an FButtonStyle when "X" holds an FTextBlockStyle gives
	// FButtonStyle::GetDefault().
	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	// Returned by reference from GetWidgetStyle whenever a lookup fails, so callers may keep the
	// reference.
	static const FTextBlockStyle& GetDefault();

	// Each setter takes a const reference and stores a copy; auto& deduces the struct's own
	// reference type from *this.
	SLATE_STYLE_SETTER(FSlateFontInfo, Font)
	SLATE_STYLE_SETTER(FSlateColor, ColorAndOpacity)
	SLATE_STYLE_SETTER(FVector2D, ShadowOffset)
	SLATE_STYLE_SETTER(FLinearColor, ShadowColorAndOpacity)
	SLATE_STYLE_SETTER(FSlateColor, SelectedBackgroundColor)
	SLATE_STYLE_SETTER(FLinearColor, HighlightColor)
	SLATE_STYLE_SETTER(FSlateBrush, HighlightShape)
	SLATE_STYLE_SETTER(FSlateBrush, StrikeBrush)
	SLATE_STYLE_SETTER(FSlateBrush, UnderlineBrush)
	FTextBlockStyle& SetFontSize(int32 InSize) { Font.Size = InSize; return *this; }
	// Changes only the face within Font and keeps its size and other settings, as SetFontSize does
	// for the size alone.
	FTextBlockStyle& SetTypefaceFontName(const FName& InTypefaceFontName) { Font.TypefaceFontName = InTypefaceFontName; return *this; }

	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity;
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity;
	FSlateColor SelectedBackgroundColor;
	FLinearColor HighlightColor;
	// Brushes are held by value. Copying the style runs FSlateBrush's defaulted copy, which also
	// carries the brush's cached pixel pointer.
	FSlateBrush HighlightShape;
	FSlateBrush StrikeBrush;
	FSlateBrush UnderlineBrush;
};

// The look of a button in each of its states.
struct SLATECORE_API FButtonStyle : public FSlateWidgetStyle
{
	FButtonStyle();

	// Compared by GetWidgetStyleInternal with the requested type; see FTextBlockStyle::TypeName.
	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FButtonStyle& GetDefault();

	SLATE_STYLE_SETTER(FSlateBrush, Normal)
	SLATE_STYLE_SETTER(FSlateBrush, Hovered)
	SLATE_STYLE_SETTER(FSlateBrush, Pressed)
	SLATE_STYLE_SETTER(FSlateBrush, Disabled)
	SLATE_STYLE_SETTER(FSlateColor, NormalForeground)
	SLATE_STYLE_SETTER(FSlateColor, HoveredForeground)
	SLATE_STYLE_SETTER(FSlateColor, PressedForeground)
	SLATE_STYLE_SETTER(FSlateColor, DisabledForeground)
	SLATE_STYLE_SETTER(FMargin, NormalPadding)
	SLATE_STYLE_SETTER(FMargin, PressedPadding)

	FSlateBrush Normal;
	FSlateBrush Hovered;
	FSlateBrush Pressed;
	FSlateBrush Disabled;
	// Each is an FSlateColor, so a state may follow the inherited foreground instead of a fixed
	// colour.
	FSlateColor NormalForeground;
	FSlateColor HoveredForeground;
	FSlateColor PressedForeground;
	FSlateColor DisabledForeground;
	FMargin NormalPadding;
	FMargin PressedPadding;
};

namespace ESlateCheckBoxType
{
	// Stored in uint8 and chosen per style through SetCheckBoxType.
	enum Type : uint8
	{
		// A box with a check mark.
		CheckBox,
		// A button that stays pressed while checked.
		ToggleButton,
	};
}

// The look of a check box in each of its states.
struct SLATECORE_API FCheckBoxStyle : public FSlateWidgetStyle
{
	FCheckBoxStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FCheckBoxStyle& GetDefault();

	// Written out by hand because the macro's name would not match this member's name.
	FCheckBoxStyle& SetCheckBoxType(ESlateCheckBoxType::Type InCheckBoxType) { CheckBoxType = InCheckBoxType; return *this; }
	SLATE_STYLE_SETTER(FSlateBrush, UncheckedImage)
	SLATE_STYLE_SETTER(FSlateBrush, UncheckedHoveredImage)
	SLATE_STYLE_SETTER(FSlateBrush, UncheckedPressedImage)
	SLATE_STYLE_SETTER(FSlateBrush, CheckedImage)
	SLATE_STYLE_SETTER(FSlateBrush, CheckedHoveredImage)
	SLATE_STYLE_SETTER(FSlateBrush, CheckedPressedImage)
	SLATE_STYLE_SETTER(FSlateBrush, UndeterminedImage)
	SLATE_STYLE_SETTER(FSlateBrush, UndeterminedHoveredImage)
	SLATE_STYLE_SETTER(FSlateBrush, UndeterminedPressedImage)
	SLATE_STYLE_SETTER(FMargin, Padding)
	SLATE_STYLE_SETTER(FSlateColor, ForegroundColor)
	SLATE_STYLE_SETTER(FSlateColor, BorderBackgroundColor)

	ESlateCheckBoxType::Type CheckBoxType = ESlateCheckBoxType::CheckBox;
	// The nine images form a grid of the three states of ECheckBoxState (unchecked, checked,
	// undetermined) by normal, hovered and pressed.
	FSlateBrush UncheckedImage;
	FSlateBrush UncheckedHoveredImage;
	FSlateBrush UncheckedPressedImage;
	FSlateBrush CheckedImage;
	FSlateBrush CheckedHoveredImage;
	FSlateBrush CheckedPressedImage;
	FSlateBrush UndeterminedImage;
	FSlateBrush UndeterminedHoveredImage;
	FSlateBrush UndeterminedPressedImage;
	FMargin Padding;
	FSlateColor ForegroundColor;
	FSlateColor BorderBackgroundColor;
};

// The look of a combo button: its button, its arrow and the menu it opens.
struct SLATECORE_API FComboButtonStyle : public FSlateWidgetStyle
{
	FComboButtonStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FComboButtonStyle& GetDefault();

	// Replaces the whole nested button style with a copy; changing the argument later does not
	// affect this style.
	SLATE_STYLE_SETTER(FButtonStyle, ButtonStyle)
	SLATE_STYLE_SETTER(FSlateBrush, DownArrowImage)
	SLATE_STYLE_SETTER(FVector2D, ShadowOffset)
	SLATE_STYLE_SETTER(FLinearColor, ShadowColorAndOpacity)
	SLATE_STYLE_SETTER(FSlateBrush, MenuBorderBrush)
	SLATE_STYLE_SETTER(FMargin, MenuBorderPadding)
	SLATE_STYLE_SETTER(FMargin, ContentPadding)
	SLATE_STYLE_SETTER(FMargin, DownArrowPadding)
	FComboButtonStyle& SetDownArrowAlignment(EVerticalAlignment InAlignment) { DownArrowAlign = InAlignment; return *this; }

	// Held by value, so a combo button keeps its own copy of every button brush.
	FButtonStyle ButtonStyle;
	FSlateBrush DownArrowImage;
	FVector2D ShadowOffset;
	FLinearColor ShadowColorAndOpacity;
	FSlateBrush MenuBorderBrush;
	FMargin MenuBorderPadding;
	FMargin ContentPadding;
	FMargin DownArrowPadding;
	// Centred unless SetDownArrowAlignment is called; the setter's name differs from the member's,
	// so it is written by hand.
	EVerticalAlignment DownArrowAlign = VAlign_Center;
};

// The look of an editable text box: its backgrounds per state, its font and colours.
struct SLATECORE_API FEditableTextBoxStyle : public FSlateWidgetStyle
{
	FEditableTextBoxStyle();

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FEditableTextBoxStyle& GetDefault();

	SLATE_STYLE_SETTER(FSlateBrush, BackgroundImageNormal)
	SLATE_STYLE_SETTER(FSlateBrush, BackgroundImageHovered)
	SLATE_STYLE_SETTER(FSlateBrush, BackgroundImageFocused)
	SLATE_STYLE_SETTER(FSlateBrush, BackgroundImageReadOnly)
	SLATE_STYLE_SETTER(FMargin, Padding)
	SLATE_STYLE_SETTER(FSlateFontInfo, Font)
	SLATE_STYLE_SETTER(FSlateColor, ForegroundColor)
	SLATE_STYLE_SETTER(FSlateColor, BackgroundColor)
	SLATE_STYLE_SETTER(FSlateColor, ReadOnlyForegroundColor)
	SLATE_STYLE_SETTER(FSlateColor, FocusedForegroundColor)
	SLATE_STYLE_SETTER(FMargin, HScrollBarPadding)
	SLATE_STYLE_SETTER(FMargin, VScrollBarPadding)

	FSlateBrush BackgroundImageNormal;
	FSlateBrush BackgroundImageHovered;
	FSlateBrush BackgroundImageFocused;
	FSlateBrush BackgroundImageReadOnly;
	FMargin Padding;
	FSlateFontInfo Font;
	FSlateColor ForegroundColor;
	FSlateColor BackgroundColor;
	FSlateColor ReadOnlyForegroundColor;
	FSlateColor FocusedForegroundColor;
	FMargin HScrollBarPadding;
	FMargin VScrollBarPadding;
};

// The look of a hyperlink: its underline (a button style) and its text.
struct SLATECORE_API FHyperlinkStyle : public FSlateWidgetStyle
{
	// Defaulted, so UnderlineStyle and TextStyle take whatever their own constructors set.
	FHyperlinkStyle() = default;

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FHyperlinkStyle& GetDefault();

	SLATE_STYLE_SETTER(FButtonStyle, UnderlineStyle)
	SLATE_STYLE_SETTER(FTextBlockStyle, TextStyle)
	SLATE_STYLE_SETTER(FMargin, Padding)

	FButtonStyle UnderlineStyle;
	// A full text style, copied in whole by SetTextStyle.
	FTextBlockStyle TextStyle;
	FMargin Padding;
};

// The look of an image set inline in rich text: the image and how far it sits below the baseline.
struct SLATECORE_API FInlineTextImageStyle : public FSlateWidgetStyle
{
	FInlineTextImageStyle() = default;

	static const FName TypeName;
	virtual const FName GetTypeName() const override { return TypeName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FInlineTextImageStyle& GetDefault();

	SLATE_STYLE_SETTER(FSlateBrush, Image)
	FInlineTextImageStyle& SetBaseline(int16 InBaseline) { Baseline = InBaseline; return *this; }

	FSlateBrush Image;
	// Zero leaves the image on the baseline; int16 limits the offset to -32768..32767.
	int16 Baseline = 0;
};

#undef SLATE_STYLE_SETTER

// The state of a check box.
enum class ECheckBoxState : uint8
{
	// Values 0, 1 and 2 in declaration order, stored in a uint8.
	Unchecked,
	Checked,
	Undetermined,
};
