/*
 * Header row over a table that paints its columns' default labels itself. Columns are kept as
 * FColumn values copied from their arguments, then inserted, removed and found by ColumnId. The
 * desired size sums the padded label widths; painting splits the allotted width among columns in
 * proportion to GetWidth, drawing each label and a one unit divider at the column's right edge.
 * The border base is constructed with zero padding.
 */
#include "Widgets/Views/SHeaderRow.h"
#include "Debugging/WidgetTreeDump.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	// Six units left and right, three top and bottom, so each label adds 12 to the width and 6 to
	// the height.
	const FMargin LabelPadding(6.0f, 3.0f);
	const FLinearColor HeaderColor(FColor(46, 46, 46));
	const FLinearColor DividerColor(FColor(20, 20, 20));
}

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
	// INDEX_NONE or an index past the end appends the column.
	if (InsertIdx == INDEX_NONE || InsertIdx > Columns.Num())
	{
		InsertIdx = Columns.Num();
	}
	Columns.Insert(FColumn(NewColumnArgs), InsertIdx);
}

void SHeaderRow::RemoveColumn(const FName& InColumnId)
{
	// Removes every column with that id, so duplicates go together; an unknown id changes nothing.
	Columns.RemoveAll([&InColumnId](const FColumn& Column) { return Column.ColumnId == InColumnId; });
}

bool SHeaderRow::IsColumnVisible(const FName& InColumnId) const
{
	// A column counts as visible just by being in the list.
	return Columns.ContainsByPredicate([&InColumnId](const FColumn& Column) { return Column.ColumnId == InColumnId; });
}

FVector2D SHeaderRow::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The height starts from an empty string's measured line height plus padding, so a row with no
	// columns still gets one line's height at zero width.
	FVector2D Size(0.0, WidgetPaint::MeasureText(FString(), WidgetPaint::NormalFont()).Y + LabelPadding.GetDesiredSize().Y);
	for (const FColumn& Column : Columns)
	{
		const FVector2D Label = WidgetPaint::MeasureText(Column.DefaultText.Get(FText()).ToString(), WidgetPaint::NormalFont()) + LabelPadding.GetDesiredSize();
		// Label widths add up; the height is that of the tallest label.
		Size = FVector2D(Size.X + Label.X, FMath::Max(Size.Y, Label.Y));
	}
	return Size;
}

int32 SHeaderRow::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, FVector2D::ZeroVector, Allotted, HeaderColor * Tint, bEnabled);
	double Total = 0.0;
	for (const FColumn& Column : Columns)
	{
		// Negative widths count as zero, so they take no space and do not shrink the others.
		Total += FMath::Max((double)Column.GetWidth(), 0.0);
	}
	double Left = 0.0;
	for (const FColumn& Column : Columns)
	{
		// Each column gets its width's share of the total: widths 1 and 3 in 400 units give 100
		// and 300. When the total is zero, every column gets zero width and its label starts at
		// the left edge.
		const double Width = Total > 0.0 ? Allotted.X * FMath::Max((double)Column.GetWidth(), 0.0) / Total : 0.0;
		// The label box is the column width less horizontal padding, never below zero.
		WidgetPaint::DrawText(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D(Left + LabelPadding.Left, LabelPadding.Top),
			FVector2D(FMath::Max(Width - LabelPadding.GetDesiredSize().X, 0.0), Allotted.Y), Column.DefaultText.Get(FText()).ToString(), WidgetPaint::NormalFont(),
			InWidgetStyle.GetForegroundColor() * Tint, bEnabled);
		Left += Width;
		// A divider one unit wide sits just inside the column's right edge, on the labels' layer.
		WidgetPaint::FillRect(OutDrawElements, LayerId + 1, AllottedGeometry, FVector2D(Left - 1.0, 0.0), FVector2D(1.0, Allotted.Y), DividerColor * Tint, bEnabled);
	}
	return LayerId + 1;
}

void SHeaderRow::DescribeState(FWidgetDumpFields& OutFields) const
{
	SWidget::DescribeState(OutFields);
	TArray<FString> Descriptions;
	for (const FColumn& Column : Columns)
	{
		// Each column appears as id, quoted label and width separated by colons, all in one
		// bracketed, comma separated list.
		Descriptions.Add(FString::Printf(TEXT("%s:%s:%s"), *Column.ColumnId.ToString(),
			*FWidgetDumpFields::QuoteString(Column.DefaultText.Get(FText()).ToString()), *FWidgetDumpFields::FormatNumber(Column.GetWidth())));
	}
	OutFields.Add(TEXT("Columns"), TEXT("[") + FString::Join(Descriptions, TEXT(",")) + TEXT("]"));
}
