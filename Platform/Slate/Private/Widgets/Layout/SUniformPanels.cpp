/*
 * Implements two panels whose children all share one cell size. The uniform grid takes its column
 * and row counts from the largest indices in use, asks for the largest child times those counts,
 * and divides the allotted size evenly. The wrap panel uses LargestCell, capped by optional
 * maximums, to decide how many columns fit, then fills rows left to right and aligns each row as a
 * whole. Both panels place children through ArrangeInCell.
 */
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

namespace
{
	// The largest child (with the slot padding), at least the minimum and, when one is set,
	// at most the maximum.
	// Places the child of Slot in the cell at CellOffset of CellSize, inside the padding.
	void ArrangeInCell(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const FBasicLayoutWidgetSlot& Slot,
		const FMargin& Padding, const FVector2D& CellOffset, const FVector2D& CellSize)
	{
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		const FVector2D Desired = Child->GetDesiredSize();
		// Padding is passed to AlignChild so the child is placed inside it, while Desired excludes
		// it.
		const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, (float)CellSize.X, (float)Desired.X, Padding, Slot.GetHorizontalAlignment());
		const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, (float)CellSize.Y, (float)Desired.Y, Padding, Slot.GetVerticalAlignment());
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, CellOffset + FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)));
	}

	template <typename ChildrenType>
	FVector2D LargestCell(const ChildrenType& Children, const FMargin& SlotPadding, const FVector2D& MinSize, const FVector2D& MaxSize)
	{
		// Starting from the minimum makes it a floor even with no children.
		FVector2D Cell = MinSize;
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const FVector2D ChildSize = Children.GetChildAt(Index)->GetDesiredSize() + SlotPadding.GetDesiredSize();
			Cell = FVector2D(FMath::Max(Cell.X, ChildSize.X), FMath::Max(Cell.Y, ChildSize.Y));
		}
		// A maximum of zero or less means no cap on that axis.
		return FVector2D(MaxSize.X > 0.0 ? FMath::Min(Cell.X, MaxSize.X) : Cell.X, MaxSize.Y > 0.0 ? FMath::Min(Cell.Y, MaxSize.Y) : Cell.Y);
	}

	void DescribeSlotSizes(FWidgetDumpFields& OutFields, const FMargin& SlotPadding, float MinWidth, float MinHeight)
	{
		if (SlotPadding != FMargin())
		{
			OutFields.AddMargin(TEXT("SlotPadding"), SlotPadding);
		}
		if (MinWidth != 0.0f)
		{
			OutFields.AddNumber(TEXT("MinDesiredSlotWidth"), MinWidth);
		}
		if (MinHeight != 0.0f)
		{
			OutFields.AddNumber(TEXT("MinDesiredSlotHeight"), MinHeight);
		}
	}
}

void SUniformGridPanel::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddInt(TEXT("Column"), Column);
	OutFields.AddInt(TEXT("Row"), Row);
	FBasicLayoutWidgetSlot::DescribeSlot(OutFields);
}

SUniformGridPanel::SUniformGridPanel()
	: Children(this)
{
}

void SUniformGridPanel::Construct(const FArguments& InArgs)
{
	SlotPadding = InArgs._SlotPadding;
	MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
	MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
	Children.AddSlots(InArgs._Slots);
}

bool SUniformGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Children.RemoveAt(Index);
	return true;
}

FVector2D SUniformGridPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	int32 NumColumns = 0;
	int32 NumRows = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// Counts are one past the largest index, so a grid that uses only row 4 still reserves
		// five rows.
		NumColumns = FMath::Max(NumColumns, Children[Index].GetColumn() + 1);
		NumRows = FMath::Max(NumRows, Children[Index].GetRow() + 1);
	}
	// No maximum is passed, so cells are never capped.
	const FVector2D Cell = LargestCell(Children, GetSlotPadding(), FVector2D(GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight()), FVector2D::ZeroVector);
	// With no children both counts are zero and the desired size is zero.
	return FVector2D(Cell.X * NumColumns, Cell.Y * NumRows);
}

void SUniformGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	int32 NumColumns = 0;
	int32 NumRows = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		NumColumns = FMath::Max(NumColumns, Children[Index].GetColumn() + 1);
		NumRows = FMath::Max(NumRows, Children[Index].GetRow() + 1);
	}
	if (NumColumns == 0 || NumRows == 0)
	{
		return;
	}
	// Each cell is an even share of the allotted size, whatever the child sizes: 300 wide with
	// three columns gives 100-wide cells.
	const FVector2D Cell(AllottedGeometry.GetLocalSize().X / NumColumns, AllottedGeometry.GetLocalSize().Y / NumRows);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		// Negative indices are placed in column or row 0.
		const FVector2D CellOffset(Cell.X * FMath::Max(Slot.GetColumn(), 0), Cell.Y * FMath::Max(Slot.GetRow(), 0));
		ArrangeInCell(AllottedGeometry, ArrangedChildren, Slot, GetSlotPadding(), CellOffset, Cell);
	}
}

void SUniformGridPanel::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	DescribeSlotSizes(OutFields, GetSlotPadding(), GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight());
}

SUniformWrapPanel::SUniformWrapPanel()
	: Children(this)
{
}

void SUniformWrapPanel::Construct(const FArguments& InArgs)
{
	SlotPadding = InArgs._SlotPadding;
	MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
	MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
	MaxDesiredSlotWidth = InArgs._MaxDesiredSlotWidth;
	MaxDesiredSlotHeight = InArgs._MaxDesiredSlotHeight;
	NumColumnsOverride = InArgs._NumColumnsOverride;
	HAlignment = InArgs._HAlign;
	EvenRowDistribution = InArgs._EvenRowDistribution;
	Children.AddSlots(InArgs._Slots);
}

bool SUniformWrapPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Children.RemoveAt(Index);
	return true;
}

FVector2D SUniformWrapPanel::GetCellSize() const
{
	return LargestCell(Children, GetSlotPadding(), FVector2D(GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight()),
		FVector2D(GetMaxDesiredSlotWidth(), GetMaxDesiredSlotHeight()));
}

int32 SUniformWrapPanel::GetNumColumns(double AllottedWidth, double CellWidth) const
{
	if (NumColumnsOverride.Get(0) > 0)
	{
		// A positive override fixes the column count whatever the width.
		return NumColumnsOverride.Get(0);
	}
	// Otherwise the count is as many whole cells as fit, at least one: 350 wide with 100-wide
	// cells gives 3, and a zero cell width puts every child in one row.
	return CellWidth > 0.0 ? FMath::Max(1, FMath::FloorToInt(AllottedWidth / CellWidth)) : FMath::Max(1, Children.Num());
}

void SUniformWrapPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	if (Children.Num() == 0)
	{
		return;
	}
	const double Width = AllottedGeometry.GetLocalSize().X;
	FVector2D Cell = GetCellSize();
	const int32 NumColumns = GetNumColumns(Width, Cell.X);
	const EHorizontalAlignment RowAlignment = GetHorizontalAlignment();
	if (RowAlignment == HAlign_Fill)
	{
		// Fill stretches the cells so the columns span the full width, leaving no spare space in
		// full rows.
		Cell.X = Width / NumColumns;
	}
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const int32 Row = Index / NumColumns;
		// Only the last row can hold fewer than NumColumns children: with 7 children in 3 columns,
		// index 6 is alone in row 2.
		const int32 InRow = FMath::Min(NumColumns, Children.Num() - Row * NumColumns);
		const double Spare = Width - InRow * Cell.X;
		// Each row is aligned on its own: for that lone 100-wide cell in a 350 width, Spare is
		// 250, so centring starts it at 125 and right alignment at 250.
		const double RowStart = RowAlignment == HAlign_Center ? Spare / 2.0 : (RowAlignment == HAlign_Right ? Spare : 0.0);
		const FVector2D CellOffset(RowStart + (Index % NumColumns) * Cell.X, Row * Cell.Y);
		ArrangeInCell(AllottedGeometry, ArrangedChildren, Children[Index], GetSlotPadding(), CellOffset, Cell);
	}
}

FVector2D SUniformWrapPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Cell = GetCellSize();
	// Without an override the desired size assumes all children fit in one row.
	const int32 NumColumns = FMath::Max(1, NumColumnsOverride.Get(0) > 0 ? NumColumnsOverride.Get(0) : Children.Num());
	const int32 NumRows = Children.Num() > 0 ? (Children.Num() + NumColumns - 1) / NumColumns : 0;
	// Rows round up, so 7 children in 3 columns need 3 rows, and the width never counts more
	// columns than there are children.
	return FVector2D(Cell.X * FMath::Min(NumColumns, Children.Num()), Cell.Y * NumRows);
}

void SUniformWrapPanel::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	DescribeSlotSizes(OutFields, GetSlotPadding(), GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight());
	if (GetMaxDesiredSlotWidth() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MaxDesiredSlotWidth"), GetMaxDesiredSlotWidth());
	}
	if (GetMaxDesiredSlotHeight() != 0.0f)
	{
		OutFields.AddNumber(TEXT("MaxDesiredSlotHeight"), GetMaxDesiredSlotHeight());
	}
	if (GetHorizontalAlignment() != HAlign_Left)
	{
		OutFields.AddHAlign(TEXT("HAlign"), GetHorizontalAlignment());
	}
	if (GetEvenRowDistribution())
	{
		OutFields.AddFlag(TEXT("EvenRowDistribution"));
	}
}
