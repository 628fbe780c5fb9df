#include "Widgets/Layout/SGridPanel.h"
#include "Debugging/WidgetTreeDump.h"

DEFINE_LOG_CATEGORY_STATIC(LogSlateGridPanel, Log, All);

namespace
{
	void SetFill(TArray<TAttribute<float>>& Coefficients, int32 Id, const TAttribute<float>& Coefficient)
	{
		while (Coefficients.Num() <= Id)
		{
			Coefficients.Add(TAttribute<float>(0.0f));
		}
		Coefficients[Id] = Coefficient;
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
	return ColFillCoefficients.IsValidIndex(ColumnId) ? ColFillCoefficients[ColumnId].Get(0.0f) : 0.0f;
}

float SGridPanel::GetRowFill(int32 RowId) const
{
	return RowFillCoefficients.IsValidIndex(RowId) ? RowFillCoefficients[RowId].Get(0.0f) : 0.0f;
}

FVector2D SGridPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	TArray<double> Columns;
	TArray<double> Rows;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		while (Columns.Num() <= Slot.GetColumn())
		{
			Columns.Add(0.0);
		}
		while (Rows.Num() <= Slot.GetRow())
		{
			Rows.Add(0.0);
		}
		Columns[Slot.GetColumn()] = FMath::Max(Columns[Slot.GetColumn()], ChildSize.X / Slot.GetColumnSpan());
		Rows[Slot.GetRow()] = FMath::Max(Rows[Slot.GetRow()], ChildSize.Y / Slot.GetRowSpan());
	}
	FVector2D Size;
	for (const double Width : Columns)
	{
		Size.X += Width;
	}
	for (const double Height : Rows)
	{
		Size.Y += Height;
	}
	return Size;
}

void SGridPanel::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	if (!ColFillCoefficients.IsEmpty())
	{
		OutFields.Add(TEXT("ColumnFill"), DescribeFills(ColFillCoefficients));
	}
	if (!RowFillCoefficients.IsEmpty())
	{
		OutFields.Add(TEXT("RowFill"), DescribeFills(RowFillCoefficients));
	}
}
