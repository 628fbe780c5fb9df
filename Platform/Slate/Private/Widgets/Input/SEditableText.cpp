/*
 * Draws and measures a single-line text field from a look snapshot, and lists its non-default
 * state in widget dumps. SEditableText copies its construction arguments into attributes and a
 * model. On each measure or paint it builds a fresh FEditableTextLook through MakeLook, so a
 * change to a bound attribute appears on the next frame. The free functions take only that
 * snapshot and never touch the widget. Password text is masked with one asterisk per character,
 * and the hint is drawn faded whenever the text is empty.
 */
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/CoreStyle.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	// Room for the caret after the text.
	constexpr double CaretWidth = 2.0;

	FText ShownText(const FEditableTextLook& Look)
	{
		// Plain text and empty text go through unchanged, so an empty password field still shows
		// its hint rather than a blank.
		if (!Look.bIsPassword || Look.Text.IsEmpty())
		{
			return Look.Text;
		}
		// One dot per character: every byte that does not continue a UTF-8 sequence.
		FString Dots;
		for (const TCHAR Byte : Look.Text.ToString())
		{
			if (((uint8)Byte & 0xC0) != 0x80)
			{
				Dots += TEXT("*");
			}
		}
		return FText::FromString(MoveTemp(Dots));
	}
}

FVector2D ComputeEditableTextDesiredSize(const FEditableTextLook& Look)
{
	const FVector2D Text = WidgetPaint::MeasureText(ShownText(Look), Look.Font, Look.Layout);
	const FVector2D Hint = WidgetPaint::MeasureText(Look.HintText, Look.Font, Look.Layout);
	// The width fits the wider of the text and the hint plus the caret, and is never below
	// MinDesiredWidth. For example, text 50 and hint 80 give 82; with MinDesiredWidth 100 the
	// result is 100, then the margin is added.
	const double Width = FMath::Max(FMath::Max(Text.X, Hint.X) + CaretWidth, (double)Look.MinDesiredWidth);
	return FVector2D(Width, FMath::Max(Text.Y, Hint.Y)) + Look.Margin.GetDesiredSize();
}

int32 PaintEditableText(const FEditableTextLook& Look, const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FLinearColor& TextColor, const FWidgetStyle& InWidgetStyle, bool bEnabled)
{
	const bool bShowHint = Look.Text.IsEmpty();
	// The hint keeps the text colour at 40% of its alpha, so an opaque colour becomes 0.4.
	const FLinearColor Color = bShowHint ? TextColor.CopyWithNewOpacity(TextColor.A * 0.4f) : TextColor;
	// The text box is the allotted size less the margin, and it is drawn offset by the margin's
	// left and top.
	const FVector2D Box = AllottedGeometry.GetLocalSize() - Look.Margin.GetDesiredSize();
	WidgetPaint::DrawText(OutDrawElements, LayerId, AllottedGeometry, FVector2D(Look.Margin.Left, Look.Margin.Top), Box,
		bShowHint ? Look.HintText : ShownText(Look), Look.Font, Color * InWidgetStyle.GetColorAndOpacityTint(), bEnabled, Look.Layout);
	// Everything is drawn on the given layer, so the caller's layer count does not grow.
	return LayerId;
}

// Only fields that differ from their defaults are added, apart from Text, which is always added.
void DescribeEditableText(FWidgetDumpFields& OutFields, const FEditableTextModel& Model, ETextJustify::Type Justification)
{
	OutFields.AddText(TEXT("Text"), Model.GetText());
	if (!Model.GetHintText().IsEmpty())
	{
		OutFields.AddText(TEXT("HintText"), Model.GetHintText());
	}
	if (Model.IsReadOnly())
	{
		OutFields.AddFlag(TEXT("ReadOnly"));
	}
	if (Justification != ETextJustify::Left)
	{
		OutFields.Add(TEXT("Justification"), TextDumpNames::Justification(Justification));
	}
	if (Model.HasCustomContextMenu())
	{
		OutFields.AddFlag(TEXT("CustomContextMenu"));
	}
}

SEditableText::SEditableText() = default;

void SEditableText::Construct(const FArguments& InArgs)
{
	Model.ConfigureFrom(InArgs);
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	IsPassword = InArgs._IsPassword;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	Justification = InArgs._Justification;
}

FSlateFontInfo SEditableText::GetFont() const
{
	// When no font attribute is set, this falls back to the core style's NormalText font.
	return Font.IsSet() ? Font.Get() : FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")).Font;
}

FEditableTextLook SEditableText::MakeLook() const
{
	FEditableTextLook Look;
	Look.Text = GetText();
	Look.HintText = GetHintText();
	Look.Font = GetFont();
	Look.Layout.Justification = GetJustification();
	Look.MinDesiredWidth = GetMinDesiredWidth();
	// An unset IsPassword counts as false.
	Look.bIsPassword = IsPassword.Get(false);
	return Look;
}

FVector2D SEditableText::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return ComputeEditableTextDesiredSize(MakeLook());
}

int32 SEditableText::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return PaintEditableText(MakeLook(), AllottedGeometry, OutDrawElements, LayerId, GetColorAndOpacity().GetColor(InWidgetStyle), InWidgetStyle,
		ShouldBeEnabled(bParentEnabled));
}

void SEditableText::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	DescribeEditableText(OutFields, Model, GetJustification());
	// The colour is listed only when one was set explicitly.
	if (ColorAndOpacity.IsSet())
	{
		OutFields.AddSlateColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
	}
	if (GetMinDesiredWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	}
}
