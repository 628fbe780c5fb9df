#include "Widgets/Views/SHeaderRow.h"
#include "Debugging/WidgetTreeDump.h"

SHeaderRow::FColumn::FColumn(const FArguments& InArgs)
	: ColumnId(InArgs._ColumnId)
	, DefaultText(InArgs._DefaultLabel)
	, DefaultTooltip(InArgs._DefaultTooltip)
	, FillWidth(InArgs._FillWidth)
	, FixedWidth(InArgs._FixedWidth)
	, HeaderHAlignment(InArgs._HAlignHeader)
	, HeaderVAlignment(InArgs._VAlignHeader)
	, CellHAlignment(InArgs._HAlignCell)
	, CellVAlignment(InArgs._VAlignCell)
	, HeaderContent(InArgs._HeaderContent.Widget)
{
}

SHeaderRow::SHeaderRow() = default;

void SHeaderRow::Construct(const FArguments& InArgs)
{
	SBorder::Construct(SBorder::FArguments().Padding(0.0f));
	for (const FColumn::FArguments& ColumnArgs : InArgs.Slots)
	{
		AddColumn(ColumnArgs);
	}
}

void SHeaderRow::InsertColumn(const FColumn::FArguments& NewColumnArgs, int32 InsertIdx)
{
	if (InsertIdx == INDEX_NONE || InsertIdx > Columns.Num())
	{
		InsertIdx = Columns.Num();
	}
	Columns.Insert(FColumn(NewColumnArgs), InsertIdx);
}

void SHeaderRow::RemoveColumn(const FName& InColumnId)
{
	Columns.RemoveAll([&InColumnId](const FColumn& Column) { return Column.ColumnId == InColumnId; });
}

bool SHeaderRow::IsColumnVisible(const FName& InColumnId) const
{
	return Columns.ContainsByPredicate([&InColumnId](const FColumn& Column) { return Column.ColumnId == InColumnId; });
}

void SHeaderRow::DescribeState(FWidgetDumpFields& OutFields) const
{
	SWidget::DescribeState(OutFields);
	TArray<FString> Descriptions;
	for (const FColumn& Column : Columns)
	{
		Descriptions.Add(FString::Printf(TEXT("%s:%s:%s"), *Column.ColumnId.ToString(),
			*FWidgetDumpFields::QuoteString(Column.DefaultText.Get(FText()).ToString()), *FWidgetDumpFields::FormatNumber(Column.GetWidth())));
	}
	OutFields.Add(TEXT("Columns"), TEXT("[") + FString::Join(Descriptions, TEXT(",")) + TEXT("]"));
}
