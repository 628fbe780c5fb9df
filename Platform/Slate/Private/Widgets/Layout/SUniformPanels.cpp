#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Debugging/WidgetTreeDump.h"

namespace
{
	// The largest child (with the slot padding), at least the minimum and, when one is set,
	// at most the maximum.
	template <typename ChildrenType>
	FVector2D LargestCell(const ChildrenType& Children, const FMargin& SlotPadding, const FVector2D& MinSize, const FVector2D& MaxSize)
	{
		FVector2D Cell = MinSize;
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const FVector2D ChildSize = Children.GetChildAt(Index)->GetDesiredSize() + SlotPadding.GetDesiredSize();
			Cell = FVector2D(FMath::Max(Cell.X, ChildSize.X), FMath::Max(Cell.Y, ChildSize.Y));
		}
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
		NumColumns = FMath::Max(NumColumns, Children[Index].GetColumn() + 1);
		NumRows = FMath::Max(NumRows, Children[Index].GetRow() + 1);
	}
	const FVector2D Cell = LargestCell(Children, GetSlotPadding(), FVector2D(GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight()), FVector2D::ZeroVector);
	return FVector2D(Cell.X * NumColumns, Cell.Y * NumRows);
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

FVector2D SUniformWrapPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Cell = LargestCell(Children, GetSlotPadding(), FVector2D(GetMinDesiredSlotWidth(), GetMinDesiredSlotHeight()),
		FVector2D(GetMaxDesiredSlotWidth(), GetMaxDesiredSlotHeight()));
	const int32 NumColumns = FMath::Max(1, NumColumnsOverride.Get(0) > 0 ? NumColumnsOverride.Get(0) : Children.Num());
	const int32 NumRows = Children.Num() > 0 ? (Children.Num() + NumColumns - 1) / NumColumns : 0;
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
