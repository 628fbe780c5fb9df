/*
 * Multi-line editable text widget. Editing state lives in Model, configured from the arguments,
 * while layout settings are held on the widget. MakeLook gathers text, font, margin and wrapping
 * into one description that both ComputeDesiredSize and OnPaint hand to the shared editable-text
 * helpers. Text locations come from splitting the text at newlines, and scrolling only stores a
 * clamped ScrollLocation.
 */
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Input/SEditableText.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"

namespace
{
	TArray<FString> SplitLines(const FString& Text)
	{
		TArray<FString> Lines;
		// Empty pieces are kept, so consecutive newlines still count as separate lines.
		Text.ParseIntoArray(Lines, TEXT("\n"), false);
		if (Lines.IsEmpty())
		{
			// Empty text parses to no pieces, so one empty line is added to keep index 0 and
			// Last() valid.
			Lines.Add(FString());
		}
		return Lines;
	}
}

SMultiLineEditableText::SMultiLineEditableText() = default;

void SMultiLineEditableText::Construct(const FArguments& InArgs)
{
	Model.ConfigureFrom(InArgs);
	Marshaller = InArgs._Marshaller;
	SetTextStyle(InArgs._TextStyle);
	Font = InArgs._Font;
	Margin = InArgs._Margin;
	Justification = InArgs._Justification;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	WrappingPolicy = InArgs._WrappingPolicy;
}

FTextLocation SMultiLineEditableText::GetEndOfDocumentLocation() const
{
	const TArray<FString> Lines = SplitLines(GetText().ToString());
	return FTextLocation(Lines.Num() - 1, Lines.Last().Len());
}

void SMultiLineEditableText::ScrollTo(const FTextLocation& NewLocation)
{
	const TArray<FString> Lines = SplitLines(GetText().ToString());
	const int32 LineIndex = FMath::Clamp(NewLocation.GetLineIndex(), 0, Lines.Num() - 1);
	const int32 Offset = FMath::Clamp(NewLocation.GetOffset(), 0, Lines[LineIndex].Len());
	ScrollLocation = FTextLocation(LineIndex, Offset);
}

void SMultiLineEditableText::ScrollTo(ETextLocation NewLocation)
{
	// Values other than these two leave ScrollLocation unchanged.
	if (NewLocation == ETextLocation::EndOfDocument)
	{
		ScrollLocation = GetEndOfDocumentLocation();
	}
	else if (NewLocation == ETextLocation::BeginningOfDocument)
	{
		ScrollLocation = FTextLocation(0, 0);
	}
}

FEditableTextLook SMultiLineEditableText::MakeLook(double AvailableWidth) const
{
	FEditableTextLook Look;
	Look.Text = GetText();
	Look.HintText = GetHintText();
	Look.Font = GetFont();
	Look.Margin = GetMargin();
	// Auto-wrap uses the available width only when it is positive; otherwise the fixed WrapTextAt
	// value applies.
	Look.Layout.WrapWidth = GetAutoWrapText() && AvailableWidth > 0.0 ? (float)AvailableWidth : GetWrapTextAt();
	Look.Layout.WrappingPolicy = GetWrappingPolicy();
	Look.Layout.Justification = GetJustification();
	Look.Layout.LineHeightPercentage = GetLineHeightPercentage();
	return Look;
}

FVector2D SMultiLineEditableText::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The width comes from the geometry cached at the last arrange, so an auto-wrapped size
	// follows the previous width. Before any arrange it is not positive, so WrapTextAt is used.
	return ComputeEditableTextDesiredSize(MakeLook(GetCachedGeometry().GetLocalSize().X - GetMargin().GetDesiredSize().X));
}

int32 SMultiLineEditableText::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FEditableTextLook Look = MakeLook(AllottedGeometry.GetLocalSize().X - GetMargin().GetDesiredSize().X);
	// The text colour comes from the text style, resolved against the widget style.
	return PaintEditableText(Look, AllottedGeometry, OutDrawElements, LayerId, TextStyle->ColorAndOpacity.GetColor(InWidgetStyle), InWidgetStyle,
		ShouldBeEnabled(bParentEnabled));
}

void SMultiLineEditableText::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	DescribeEditableText(OutFields, Model, GetJustification());
	if (Marshaller.IsValid())
	{
		OutFields.AddFlag(TEXT("Marshaller"));
	}
	if (GetMargin() != FMargin())
	{
		OutFields.AddMargin(TEXT("Margin"), GetMargin());
	}
	if (GetAutoWrapText())
	{
		OutFields.AddFlag(TEXT("AutoWrapText"));
	}
	if (GetLineHeightPercentage() != 1.0f)
	{
		OutFields.AddNumber(TEXT("LineHeightPercentage"), GetLineHeightPercentage());
	}
	// The scroll position is recorded as "line:offset" only when it is away from the start.
	if (ScrollLocation != FTextLocation(0, 0))
	{
		OutFields.Add(TEXT("ScrolledTo"), FString::Printf(TEXT("%d:%d"), ScrollLocation.GetLineIndex(), ScrollLocation.GetOffset()));
	}
}
