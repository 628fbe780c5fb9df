#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Input/SEditableText.h"
#include "Debugging/WidgetTreeDump.h"

namespace
{
	TArray<FString> SplitLines(const FString& Text)
	{
		TArray<FString> Lines;
		Text.ParseIntoArray(Lines, TEXT("\n"), false);
		if (Lines.IsEmpty())
		{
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
	if (NewLocation == ETextLocation::EndOfDocument)
	{
		ScrollLocation = GetEndOfDocumentLocation();
	}
	else if (NewLocation == ETextLocation::BeginningOfDocument)
	{
		ScrollLocation = FTextLocation(0, 0);
	}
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
	if (ScrollLocation != FTextLocation(0, 0))
	{
		OutFields.Add(TEXT("ScrolledTo"), FString::Printf(TEXT("%d:%d"), ScrollLocation.GetLineIndex(), ScrollLocation.GetOffset()));
	}
}
