#include "Widgets/Input/SEditableText.h"
#include "Widgets/Text/STextBlock.h"
#include "Debugging/WidgetTreeDump.h"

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

void SEditableText::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	DescribeEditableText(OutFields, Model, GetJustification());
	if (ColorAndOpacity.IsSet())
	{
		OutFields.AddSlateColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
	}
	if (GetMinDesiredWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	}
}
