/*
 * Plain text widget whose style properties each come from their own attribute when set and from
 * the text style otherwise. Shadow, highlight and double click settings live in a separately
 * allocated FRareParts that Construct makes only when one of them is given, so most blocks carry
 * no extra allocation. Measuring and painting both take their wrap settings from MakeTextLayout,
 * and painting draws the shadow one layer below the text. TextDumpNames turns justification and
 * wrapping enums into the names used by the dumps of both text widgets.
 */
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

const TCHAR* TextDumpNames::Justification(ETextJustify::Type Value)
{
	switch (Value)
	{
	case ETextJustify::Center: return TEXT("Center");
	case ETextJustify::Right: return TEXT("Right");
	// Any value other than Center and Right, Left included, is named "Left".
	default: return TEXT("Left");
	}
}

const TCHAR* TextDumpNames::WrappingPolicy(ETextWrappingPolicy Value)
{
	// Only per character wrapping gets its own name; every other policy reads as DefaultWrapping.
	return Value == ETextWrappingPolicy::AllowPerCharacterWrapping ? TEXT("AllowPerCharacterWrapping") : TEXT("DefaultWrapping");
}

STextBlock::STextBlock() = default;

const FTextBlockStyle* STextBlock::DefaultTextStyle()
{
	// Made once: every text block's arguments ask for it, and a name costs a lookup in the name table.
	static const FName NormalTextName(TEXT("NormalText"));
	return &FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(NormalTextName);
}

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	// The getters below read through TextStyle, so the style is set here before any of them can
	// run.
	SetTextStyle(InArgs._TextStyle);
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	WrappingPolicy = InArgs._WrappingPolicy;
	Margin = InArgs._Margin;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	Justification = InArgs._Justification;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	// Reset first so a second Construct drops rare parts left from an earlier one.
	SetRareParts.reset();
	// The rare parts are allocated only when at least one of these five arguments is set or bound;
	// otherwise SetRareParts stays null and the getters fall back to the style.
	if (InArgs._ShadowOffset.IsSet() || InArgs._ShadowColorAndOpacity.IsSet() || InArgs._HighlightColor.IsSet() || InArgs._HighlightText.IsSet()
		|| InArgs._OnDoubleClicked.IsBound())
	{
		SetRareParts = std::make_unique<FRareParts>(FRareParts{
			InArgs._ShadowOffset, InArgs._ShadowColorAndOpacity, InArgs._HighlightColor, InArgs._HighlightText, InArgs._OnDoubleClicked });
	}
}

STextBlock::FRareParts& STextBlock::RareParts()
{
	// Makes an empty set on first use, so callers writing a rare property never get null; the
	// const getters test SetRareParts themselves instead.
	if (!SetRareParts)
	{
		SetRareParts = std::make_unique<FRareParts>();
	}
	return *SetRareParts;
}

const FText& STextBlock::GetText() const
{
	// The bound attribute is read again on each call and kept in CachedText so a reference can be
	// returned; an unset attribute gives an empty text, and the reference holds only until the
	// next call.
	CachedText = BoundText.Get(FText());
	return CachedText;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.IsSet() ? Font.Get() : TextStyle->Font;
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : TextStyle->ColorAndOpacity;
}

FVector2D STextBlock::GetShadowOffset() const
{
	// The offset counts as overridden only when rare parts exist and their offset is set;
	// otherwise the style's offset is used.
	return SetRareParts && SetRareParts->ShadowOffset.IsSet() ? SetRareParts->ShadowOffset.Get() : TextStyle->ShadowOffset;
}

FLinearColor STextBlock::GetShadowColorAndOpacity() const
{
	return SetRareParts && SetRareParts->ShadowColorAndOpacity.IsSet() ? SetRareParts->ShadowColorAndOpacity.Get() : TextStyle->ShadowColorAndOpacity;
}

FSlateTextElementLayout STextBlock::MakeTextLayout(double AvailableWidth) const
{
	FSlateTextElementLayout Layout;
	// Auto wrap takes the available width only when it is positive, else WrapTextAt: a first
	// measure with width 0 and WrapTextAt 150 wraps at 150.
	Layout.WrapWidth = GetAutoWrapText() && AvailableWidth > 0.0 ? (float)AvailableWidth : GetWrapTextAt();
	Layout.WrappingPolicy = GetWrappingPolicy();
	Layout.Justification = GetJustification();
	Layout.LineHeightPercentage = GetLineHeightPercentage();
	return Layout;
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FMargin TextMargin = GetMargin();
	// Uses the width of the previous arrange less left and right margins, so a new size shows up
	// in the measure one layout later.
	const double LastWidth = GetCachedGeometry().GetLocalSize().X - TextMargin.Left - TextMargin.Right;
	const FVector2D Text = WidgetPaint::MeasureText(GetText(), GetFont(), MakeTextLayout(LastWidth));
	// The shadow grows the size by its absolute offset in either direction: text 100 by 20 with
	// shadow (-2, 3) needs 102 by 23 before margins.
	const FVector2D Shadow(FMath::Abs(GetShadowOffset().X), FMath::Abs(GetShadowOffset().Y));
	// MinDesiredWidth is compared with text plus shadow width, and margins are added afterwards.
	return FVector2D(FMath::Max(Text.X + Shadow.X, (double)GetMinDesiredWidth()), Text.Y + Shadow.Y) + TextMargin.GetDesiredSize();
}

int32 STextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FMargin TextMargin = GetMargin();
	const FVector2D Box = AllottedGeometry.GetLocalSize() - TextMargin.GetDesiredSize();
	const FSlateTextElementLayout Layout = MakeTextLayout(Box.X);
	// A copy of the text shares its string: a long text is not copied on every frame.
	const FText Text = GetText();
	const FSlateFontInfo Font = GetFont();
	const FVector2D Origin(TextMargin.Left, TextMargin.Top);
	const FVector2D Shadow = GetShadowOffset();
	const FLinearColor ShadowColor = GetShadowColorAndOpacity() * InWidgetStyle.GetColorAndOpacityTint();
	// The shadow draw is skipped when its offset is zero or its tinted alpha is zero.
	if (!Shadow.IsZero() && ShadowColor.A > 0.0f)
	{
		WidgetPaint::DrawText(OutDrawElements, LayerId, AllottedGeometry, Origin + Shadow, Box, Text, Font, ShadowColor, bEnabled, Layout);
	}
	const FLinearColor Color = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	// Text goes one layer above the shadow, so LayerId + 1 is returned whether or not a shadow was
	// drawn.
	WidgetPaint::DrawText(OutDrawElements, LayerId + 1, AllottedGeometry, Origin, Box, Text, Font, Color, bEnabled, Layout);
	return LayerId + 1;
}

FReply STextBlock::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// A bound double click delegate decides the reply; otherwise the leaf widget base handles the
	// event.
	if (SetRareParts && SetRareParts->OnDoubleClicked.IsBound())
	{
		return SetRareParts->OnDoubleClicked.Execute(MyGeometry, MouseEvent);
	}
	return SLeafWidget::OnMouseButtonDoubleClick(MyGeometry, MouseEvent);
}

void STextBlock::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddText(TEXT("Text"), GetText());
	// Font and color are dumped only when set on the widget itself, not when they come from the
	// style.
	if (Font.IsSet())
	{
		// Written as typeface name and size separated by a slash, such as "Bold/12".
		OutFields.Add(TEXT("Font"), FString::Printf(TEXT("%s/%d"), *GetFont().TypefaceFontName.ToString(), GetFont().Size));
	}
	if (ColorAndOpacity.IsSet())
	{
		OutFields.AddSlateColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
	}
	if (GetJustification() != ETextJustify::Left)
	{
		OutFields.Add(TEXT("Justification"), TextDumpNames::Justification(GetJustification()));
	}
	if (GetAutoWrapText())
	{
		OutFields.AddFlag(TEXT("AutoWrapText"));
	}
	if (GetWrapTextAt() != 0.0f)
	{
		OutFields.AddNumber(TEXT("WrapTextAt"), GetWrapTextAt());
	}
	if (GetMinDesiredWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	}
	if (GetLineHeightPercentage() != 1.0f)
	{
		OutFields.AddNumber(TEXT("LineHeightPercentage"), GetLineHeightPercentage());
	}
	if (SetRareParts && SetRareParts->ShadowOffset.IsSet())
	{
		OutFields.AddVector(TEXT("ShadowOffset"), GetShadowOffset());
	}
	if (SetRareParts && SetRareParts->ShadowColorAndOpacity.IsSet())
	{
		OutFields.AddColor(TEXT("ShadowColorAndOpacity"), GetShadowColorAndOpacity());
	}
	if (!GetHighlightText().IsEmpty())
	{
		OutFields.AddText(TEXT("HighlightText"), GetHighlightText());
	}
}
