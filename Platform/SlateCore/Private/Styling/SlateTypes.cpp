/*
 * Defines the widget style types' names, constructor defaults, brush lists and shared default
 * instances. FSlateStyleSet compares TypeName with a stored style's GetTypeName before returning
 * it as that type. GetResources appends pointers to the style's own brush members, which stay
 * valid only while that style object lives. GetDefault returns an instance built on the first call
 * from the constructor's defaults.
 */
#include "Styling/SlateTypes.h"

// Each name must differ from every other style type's, because the style set tells types apart
// only by this name.
const FName FTextBlockStyle::TypeName(TEXT("FTextBlockStyle"));
const FName FButtonStyle::TypeName(TEXT("FButtonStyle"));
const FName FCheckBoxStyle::TypeName(TEXT("FCheckBoxStyle"));
const FName FComboButtonStyle::TypeName(TEXT("FComboButtonStyle"));
const FName FEditableTextBoxStyle::TypeName(TEXT("FEditableTextBoxStyle"));
const FName FHyperlinkStyle::TypeName(TEXT("FHyperlinkStyle"));
const FName FInlineTextImageStyle::TypeName(TEXT("FInlineTextImageStyle"));

FTextBlockStyle::FTextBlockStyle()
	: ShadowOffset(FVector2D::ZeroVector)
	, ShadowColorAndOpacity(FLinearColor::Black)
	, SelectedBackgroundColor(FSlateColor::UseForeground())
	, HighlightColor(FLinearColor::White)
{
}

void FTextBlockStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// The three brushes are appended in this order; nothing is cleared.
	OutBrushes.Add(&HighlightShape);
	OutBrushes.Add(&StrikeBrush);
	OutBrushes.Add(&UnderlineBrush);
}

const FTextBlockStyle& FTextBlockStyle::GetDefault()
{
	static const FTextBlockStyle Default;
	// Built on the first call; every caller gets the same instance.
	return Default;
}

FButtonStyle::FButtonStyle()
	: NormalForeground(FSlateColor::UseForeground())
	, HoveredForeground(FSlateColor::UseForeground())
	, PressedForeground(FSlateColor::UseForeground())
	, DisabledForeground(FSlateColor::UseSubduedForeground())
{
}

void FButtonStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	OutBrushes.Add(&Normal);
	OutBrushes.Add(&Hovered);
	OutBrushes.Add(&Pressed);
	OutBrushes.Add(&Disabled);
}

const FButtonStyle& FButtonStyle::GetDefault()
{
	static const FButtonStyle Default;
	return Default;
}

FCheckBoxStyle::FCheckBoxStyle()
	: Padding(2.0f, 0.0f, 0.0f, 0.0f)
	, ForegroundColor(FSlateColor::UseForeground())
	, BorderBackgroundColor(FLinearColor::White)
{
}

void FCheckBoxStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// Nine images: unchecked, checked and undetermined, each normal, hovered and pressed.
	OutBrushes.Append({ &UncheckedImage, &UncheckedHoveredImage, &UncheckedPressedImage,
		&CheckedImage, &CheckedHoveredImage, &CheckedPressedImage,
		&UndeterminedImage, &UndeterminedHoveredImage, &UndeterminedPressedImage });
}

const FCheckBoxStyle& FCheckBoxStyle::GetDefault()
{
	static const FCheckBoxStyle Default;
	return Default;
}

FComboButtonStyle::FComboButtonStyle()
	: ShadowOffset(FVector2D::ZeroVector)
	, ShadowColorAndOpacity(FLinearColor::Black)
{
}

void FComboButtonStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// The button's four brushes come first, then the arrow and the menu border, six in all.
	ButtonStyle.GetResources(OutBrushes);
	OutBrushes.Add(&DownArrowImage);
	OutBrushes.Add(&MenuBorderBrush);
}

const FComboButtonStyle& FComboButtonStyle::GetDefault()
{
	static const FComboButtonStyle Default;
	return Default;
}

FEditableTextBoxStyle::FEditableTextBoxStyle()
	: Padding(4.0f, 2.0f)
	, ForegroundColor(FSlateColor::UseForeground())
	, BackgroundColor(FLinearColor::White)
	, ReadOnlyForegroundColor(FSlateColor::UseForeground())
	, FocusedForegroundColor(FSlateColor::UseForeground())
{
}

void FEditableTextBoxStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	OutBrushes.Append({ &BackgroundImageNormal, &BackgroundImageHovered, &BackgroundImageFocused, &BackgroundImageReadOnly });
}

const FEditableTextBoxStyle& FEditableTextBoxStyle::GetDefault()
{
	static const FEditableTextBoxStyle Default;
	return Default;
}

void FHyperlinkStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// The underline style's brushes are appended before the text style's.
	UnderlineStyle.GetResources(OutBrushes);
	TextStyle.GetResources(OutBrushes);
}

const FHyperlinkStyle& FHyperlinkStyle::GetDefault()
{
	static const FHyperlinkStyle Default;
	return Default;
}

void FInlineTextImageStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// The style has one brush, its image.
	OutBrushes.Add(&Image);
}

const FInlineTextImageStyle& FInlineTextImageStyle::GetDefault()
{
	static const FInlineTextImageStyle Default;
	return Default;
}
