#include "Mimic/SStringListRow.h"
#include "Mimic/MimicRichTextMarshaller.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

int32 ColumnCellIndex(const FName& ColumnName)
{
	const FString Name = ColumnName.ToString();
	const int32 Underscore = Name.Find(TEXT("_"), ESearchCase::IgnoreCase);
	if (Underscore == INDEX_NONE)
	{
		return INDEX_NONE;
	}
	const FString Rest = Name.RightChop(Underscore + 1);
	// A negative number names no cell.
	if (Rest.Len() > 1 && Rest[0] == '-' && Rest[1] >= '0' && Rest[1] <= '9')
	{
		return INDEX_NONE;
	}
	int64 Index = 0;
	for (const TCHAR Character : Rest)
	{
		if (Character < '0' || Character > '9' || Index > MAX_int32)
		{
			break;
		}
		Index = Index * 10 + (Character - '0');
	}
	return Index > MAX_int32 ? INDEX_NONE : (int32)Index;
}

void SStringListRow::Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTable, TSharedPtr<TArray<FString>> InItem, bool bInRichText)
{
	Item = InItem;
	bRichText = bInRichText;
	SMultiColumnTableRow<TSharedPtr<TArray<FString>>>::Construct(FTableRowArgs(), InOwnerTable);
}

SStringListRow::~SStringListRow() = default;

TSharedRef<SWidget> SStringListRow::GenerateWidgetForColumn(const FName& ColumnName)
{
	const int32 CellIndex = ColumnCellIndex(ColumnName);
	TSharedRef<SWidget> Cell = SNew(STextBlock).ColorAndOpacity(FSlateColor::UseSubduedForeground());
	if (Item.IsValid() && Item->IsValidIndex(CellIndex))
	{
		const FText CellText = FText::FromString((*Item)[CellIndex]);
		if (bRichText)
		{
			Cell = SNew(SMuteEditableText).Text(CellText).Marshaller(GetRichTextMarshaller());
		}
		else
		{
			Cell = SNew(STextBlock).Text(CellText).ColorAndOpacity(FSlateColor::UseForeground());
		}
	}
	return SNew(SBox)
		.Padding(FMargin(4.0f, 0.0f, 4.0f, 0.0f))
		.VAlign(VAlign_Center)
		[
			Cell
		];
}

void SMuteEditableText::Construct(const FArguments& InArgs)
{
	const FTextBlockStyle& NormalText = FAppStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText"));
	SMultiLineEditableText::Construct(SMultiLineEditableText::FArguments()
		.TextStyle(&NormalText)
		.Text(InArgs._Text)
		.Marshaller(InArgs._Marshaller)
		.AutoWrapText(false)
		.Margin(FMargin(0.0f)));
}

SMuteEditableText::~SMuteEditableText() = default;

FReply SMuteEditableText::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	SMultiLineEditableText::OnMouseButtonDown(MyGeometry, MouseEvent);
	return FReply::Unhandled();
}

FReply SMuteEditableText::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	SMultiLineEditableText::OnMouseButtonDoubleClick(MyGeometry, MouseEvent);
	return FReply::Unhandled();
}
