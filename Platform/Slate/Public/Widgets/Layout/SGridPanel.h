#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// Children in the cells of a grid: each slot names its column, row, spans and layer.
// Columns and rows may take a fill coefficient for the space left over.
class SLATE_API SGridPanel : public SPanel
{
public:
	// The drawing layer of a slot; higher layers draw above lower ones.
	struct Layer
	{
		explicit Layer(int32 InLayer) : TheLayer(InLayer) {}
		int32 TheLayer;
	};

	class FSlot : public FBasicLayoutWidgetSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}

			FSlotArguments& Column(int32 InColumn) { Slot->SetColumn(InColumn); return *this; }
			FSlotArguments& Row(int32 InRow) { Slot->SetRow(InRow); return *this; }
			FSlotArguments& ColumnSpan(int32 InColumnSpan) { Slot->SetColumnSpan(InColumnSpan); return *this; }
			FSlotArguments& RowSpan(int32 InRowSpan) { Slot->SetRowSpan(InRowSpan); return *this; }
			FSlotArguments& Nudge(const FVector2D& InNudge) { Slot->SetNudge(InNudge); return *this; }
		};

		FSlot(int32 InColumn, int32 InRow, int32 InLayer) : ColumnParam(InColumn), RowParam(InRow), LayerParam(InLayer) {}

		int32 GetColumn() const { return ColumnParam; }
		void SetColumn(int32 InColumn) { ColumnParam = FMath::Max(0, InColumn); }
		int32 GetRow() const { return RowParam; }
		void SetRow(int32 InRow) { RowParam = FMath::Max(0, InRow); }
		int32 GetColumnSpan() const { return ColumnSpanParam; }
		void SetColumnSpan(int32 InColumnSpan) { ColumnSpanParam = FMath::Max(1, InColumnSpan); }
		int32 GetRowSpan() const { return RowSpanParam; }
		void SetRowSpan(int32 InRowSpan) { RowSpanParam = FMath::Max(1, InRowSpan); }
		int32 GetLayer() const { return LayerParam; }
		void SetLayer(int32 InLayer) { LayerParam = InLayer; }
		const FVector2D& GetNudge() const { return NudgeParam; }
		void SetNudge(const FVector2D& InNudge) { NudgeParam = InNudge; }

		// Column and Row, then the layer and spans when not the defaults, then alignment and padding.
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		int32 ColumnParam;
		int32 RowParam;
		int32 LayerParam;
		int32 ColumnSpanParam = 1;
		int32 RowSpanParam = 1;
		FVector2D NudgeParam;
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, SGridPanel> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot(int32 Column, int32 Row, Layer InLayer = Layer(0))
	{
		return FSlot::FSlotArguments(MakeShared<FSlot>(Column, Row, InLayer.TheLayer));
	}

	SLATE_BEGIN_ARGS(SGridPanel) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		// The fill coefficient of a column or a row, in declaration order.
		WidgetArgsType& FillColumn(int32 ColumnId, const TAttribute<float>& Coefficient)
		{
			ColumnFillCoefficients.Add(TPair<int32, TAttribute<float>>(ColumnId, Coefficient));
			return *this;
		}
		WidgetArgsType& FillRow(int32 RowId, const TAttribute<float>& Coefficient)
		{
			RowFillCoefficients.Add(TPair<int32, TAttribute<float>>(RowId, Coefficient));
			return *this;
		}
		TArray<TPair<int32, TAttribute<float>>> ColumnFillCoefficients;
		TArray<TPair<int32, TAttribute<float>>> RowFillCoefficients;
	SLATE_END_ARGS()

	SGridPanel();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	FScopedWidgetSlotArguments AddSlot(int32 Column, int32 Row, Layer InLayer = Layer(0));
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }

	// A negative ColumnId or RowId is refused with an Error: the engine would index out of range.
	void SetColumnFill(int32 ColumnId, const TAttribute<float>& Coefficient);
	void SetRowFill(int32 RowId, const TAttribute<float>& Coefficient);
	void ClearFill();
	// The fill coefficient of a column or row, 0 when none was set.
	float GetColumnFill(int32 ColumnId) const;
	float GetRowFill(int32 RowId) const;
	int32 GetNumColumnFills() const { return ColFillCoefficients.Num(); }

	// Used by the scoped slot arguments: places the slot after those of its layer and below.
	void InsertSlot(const TSharedRef<FSlot>& InSlot, int32 UnusedIndex);

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// Columns and rows without a fill coefficient take the largest desired size of their cells
	// (a spanning cell shares its size evenly among the columns or rows it spans); those with one
	// share the space left by their coefficients. A child is placed in its cell (its spans
	// included) by the slot's padding and alignment, then moved by the slot's nudge.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	// The desired width of every column and height of every row.
	void ComputeDesiredCellSizes(TArray<double>& OutColumns, TArray<double>& OutRows) const;

	TPanelChildren<FSlot> Children;
	TArray<TAttribute<float>> ColFillCoefficients;
	TArray<TAttribute<float>> RowFillCoefficients;
};
