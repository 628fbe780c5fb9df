/*
 * Places children in grid cells addressed by column and row, and a child may span several of each.
 * ComputeDesiredCellSizes builds one desired size per column and row from the visible children,
 * and ComputeDesiredSize sums them. OnArrangeChildren first hands spare space to columns and rows
 * with a positive fill coefficient, then turns the sizes into start offsets and aligns each child
 * inside the cells it spans. Children are kept ordered by layer, and fill coefficients live in
 * growable arrays indexed by column or row.
 */
#include "Widgets/Layout/SGridPanel.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

DEFINE_LOG_CATEGORY_STATIC(LogSlateGridPanel, Log, All);

namespace
{
	void SetFill(TArray<TAttribute<float>>& Coefficients, int32 Id, const TAttribute<float>& Coefficient)
	{
		// Gaps below Id are filled with zero coefficients, which DistributeFill treats as
		// fixed-size entries: setting column 3 on an empty array yields four entries.
		while (Coefficients.Num() <= Id)
		{
			Coefficients.Add(TAttribute<float>(0.0f));
		}
		Coefficients[Id] = Coefficient;
	}

	// Keeps Size spread over Span entries of Sizes from Start, growing the array as needed.
	void SpreadDesiredSize(TArray<double>& Sizes, int32 Start, int32 Span, double Size)
	{
		while (Sizes.Num() < Start + Span)
		{
			Sizes.Add(0.0);
		}
		for (int32 Index = Start; Index < Start + Span; ++Index)
		{
			// Each spanned entry is raised to at least an even share and never lowered: a 90-wide
			// child spanning columns 1 to 3 makes each of them at least 30, and column 0 is added
			// as 0 if absent.
			Sizes[Index] = FMath::Max(Sizes[Index], Size / Span);
		}
	}

	double Sum(const TArray<double>& Sizes)
	{
		double Total = 0.0;
		for (const double Size : Sizes)
		{
			Total += Size;
		}
		return Total;
	}

	// Sizes with the fill entries given their share of what the others leave of Allotted.
	TArray<double> DistributeFill(const TArray<double>& Desired, const TArray<TAttribute<float>>& Fills, double Allotted)
	{
		TArray<double> Sizes = Desired;
		double FixedSpace = 0.0;
		double FillTotal = 0.0;
		for (int32 Index = 0; Index < Sizes.Num(); ++Index)
		{
			// Negative coefficients count as zero, and entries beyond the end of the coefficient
			// array are fixed.
			const double Fill = Fills.IsValidIndex(Index) ? FMath::Max((double)Fills[Index].Get(0.0f), 0.0) : 0.0;
			if (Fill > 0.0) { FillTotal += Fill; } else { FixedSpace += Sizes[Index]; }
		}
		if (FillTotal <= 0.0)
		{
			// With no fill entries the desired sizes are kept as they are, even when they exceed
			// or fall short of Allotted.
			return Sizes;
		}
		const double FillSpace = FMath::Max(Allotted - FixedSpace, 0.0);
		for (int32 Index = 0; Index < Sizes.Num(); ++Index)
		{
			const double Fill = Fills.IsValidIndex(Index) ? FMath::Max((double)Fills[Index].Get(0.0f), 0.0) : 0.0;
			if (Fill > 0.0)
			{
				// Fill entries drop their desired size and get a share of what the fixed entries
				// leave: desired 50, 30, 20 with fills 0, 1, 3 in 200 gives 50, 37.5, 112.5.
				Sizes[Index] = FillSpace * Fill / FillTotal;
			}
		}
		return Sizes;
	}

	// Where each entry starts, and (last) where the last one ends.
	TArray<double> Offsets(const TArray<double>& Sizes)
	{
		TArray<double> Starts;
		double Position = 0.0;
		for (const double Size : Sizes)
		{
			Starts.Add(Position);
			Position += Size;
		}
		// The extra end entry lets a cell's size be read as the start after its last spanned entry
		// minus its own start.
		Starts.Add(Position);
		return Starts;
	}

	FString DescribeFills(const TArray<TAttribute<float>>& Coefficients)
	{
		TArray<FString> Values;
		for (const TAttribute<float>& Coefficient : Coefficients)
		{
			Values.Add(FWidgetDumpFields::FormatNumber(Coefficient.Get(0.0f)));
		}
		return TEXT("[") + FString::Join(Values, TEXT(",")) + TEXT("]");
	}
}

void SGridPanel::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddInt(TEXT("Column"), ColumnParam);
	OutFields.AddInt(TEXT("Row"), RowParam);
	if (LayerParam != 0)
	{
		OutFields.AddInt(TEXT("Layer"), LayerParam);
	}
	if (ColumnSpanParam != 1)
	{
		OutFields.AddInt(TEXT("ColumnSpan"), ColumnSpanParam);
	}
	if (RowSpanParam != 1)
	{
		OutFields.AddInt(TEXT("RowSpan"), RowSpanParam);
	}
	FBasicLayoutWidgetSlot::DescribeSlot(OutFields);
}

SGridPanel::SGridPanel()
	: Children(this)
{
}

void SGridPanel::Construct(const FArguments& InArgs)
{
	for (const TPair<int32, TAttribute<float>>& Fill : InArgs.ColumnFillCoefficients)
	{
		SetColumnFill(Fill.Key, Fill.Value);
	}
	for (const TPair<int32, TAttribute<float>>& Fill : InArgs.RowFillCoefficients)
	{
		SetRowFill(Fill.Key, Fill.Value);
	}
	for (const FSlot::FSlotArguments& Arguments : InArgs._Slots)
	{
		InsertSlot(Arguments.GetSlotRef(), INDEX_NONE);
	}
}

SGridPanel::FScopedWidgetSlotArguments SGridPanel::AddSlot(int32 Column, int32 Row, Layer InLayer)
{
	return FScopedWidgetSlotArguments(MakeShared<FSlot>(Column, Row, InLayer.TheLayer), *this, INDEX_NONE);
}

void SGridPanel::InsertSlot(const TSharedRef<FSlot>& InSlot, int32 UnusedIndex)
{
	// Inserts before the first slot with a higher layer, so slots stay sorted by layer and slots
	// on the same layer keep their insertion order; the index argument is ignored.
	int32 InsertAt = Children.Num();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetLayer() > InSlot->GetLayer())
		{
			InsertAt = Index;
			break;
		}
	}
	Children.InsertSlot(InSlot, InsertAt);
}

bool SGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Children.RemoveAt(Index);
	return true;
}

void SGridPanel::SetColumnFill(int32 ColumnId, const TAttribute<float>& Coefficient)
{
	if (ColumnId < 0)
	{
		// Negative ids are logged and ignored, leaving the coefficients unchanged.
		UE_LOG(LogSlateGridPanel, Error, TEXT("SGridPanel::SetColumnFill: column %d is out of range"), ColumnId);
		return;
	}
	SetFill(ColFillCoefficients, ColumnId, Coefficient);
}

void SGridPanel::SetRowFill(int32 RowId, const TAttribute<float>& Coefficient)
{
	if (RowId < 0)
	{
		UE_LOG(LogSlateGridPanel, Error, TEXT("SGridPanel::SetRowFill: row %d is out of range"), RowId);
		return;
	}
	SetFill(RowFillCoefficients, RowId, Coefficient);
}

void SGridPanel::ClearFill()
{
	ColFillCoefficients.Empty();
	RowFillCoefficients.Empty();
}

float SGridPanel::GetColumnFill(int32 ColumnId) const
{
	// A column without a stored coefficient reads as 0.
	return ColFillCoefficients.IsValidIndex(ColumnId) ? ColFillCoefficients[ColumnId].Get(0.0f) : 0.0f;
}

float SGridPanel::GetRowFill(int32 RowId) const
{
	return RowFillCoefficients.IsValidIndex(RowId) ? RowFillCoefficients[RowId].Get(0.0f) : 0.0f;
}

void SGridPanel::ComputeDesiredCellSizes(TArray<double>& OutColumns, TArray<double>& OutRows) const
{
	OutColumns.Empty();
	OutRows.Empty();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		// Collapsed children add no size, and OnArrangeChildren skips the same children, so every
		// arranged slot has entries up to its last spanned column and row.
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		SpreadDesiredSize(OutColumns, Slot.GetColumn(), Slot.GetColumnSpan(), ChildSize.X);
		SpreadDesiredSize(OutRows, Slot.GetRow(), Slot.GetRowSpan(), ChildSize.Y);
	}
}

FVector2D SGridPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	TArray<double> Columns;
	TArray<double> Rows;
	ComputeDesiredCellSizes(Columns, Rows);
	// Fill coefficients do not change the desired size; they only redistribute space at arrange
	// time.
	return FVector2D(Sum(Columns), Sum(Rows));
}

void SGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	TArray<double> Columns;
	TArray<double> Rows;
	ComputeDesiredCellSizes(Columns, Rows);
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const TArray<double> ColumnStarts = Offsets(DistributeFill(Columns, ColFillCoefficients, Allotted.X));
	const TArray<double> RowStarts = Offsets(DistributeFill(Rows, RowFillCoefficients, Allotted.Y));
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		if (Child->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const int32 LastColumn = Slot.GetColumn() + Slot.GetColumnSpan();
		const int32 LastRow = Slot.GetRow() + Slot.GetRowSpan();
		const FVector2D CellOffset(ColumnStarts[Slot.GetColumn()], RowStarts[Slot.GetRow()]);
		// A cell's extent is read from the offset arrays at the first index past the span: column
		// 1 with span 2 uses ColumnStarts[3] minus ColumnStarts[1].
		const FVector2D CellSize(ColumnStarts[LastColumn] - CellOffset.X, RowStarts[LastRow] - CellOffset.Y);
		const FVector2D Desired = Child->GetDesiredSize();
		const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, (float)CellSize.X, (float)Desired.X, Slot.GetPadding(), Slot.GetHorizontalAlignment());
		const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, (float)CellSize.Y, (float)Desired.Y, Slot.GetPadding(), Slot.GetVerticalAlignment());
		// The slot nudge shifts the child after alignment without changing its size.
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, CellOffset + FVector2D(X.Offset, Y.Offset) + Slot.GetNudge(), FVector2D(X.Size, Y.Size)));
	}
}

void SGridPanel::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	// Fill lists are dumped only when some coefficient has been set.
	if (!ColFillCoefficients.IsEmpty())
	{
		OutFields.Add(TEXT("ColumnFill"), DescribeFills(ColFillCoefficients));
	}
	if (!RowFillCoefficients.IsEmpty())
	{
		OutFields.Add(TEXT("RowFill"), DescribeFills(RowFillCoefficients));
	}
}
