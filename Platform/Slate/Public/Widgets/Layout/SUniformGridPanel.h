#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// Children in a grid of equally sized cells, each slot naming its column and row.
class SLATE_API SUniformGridPanel : public SPanel
{
public:
	class FSlot : public FBasicLayoutWidgetSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}
		};

		FSlot(int32 InColumn, int32 InRow) : Column(InColumn), Row(InRow) {}

		int32 GetColumn() const { return Column; }
		void SetColumn(int32 InColumn) { Column = InColumn; }
		int32 GetRow() const { return Row; }
		void SetRow(int32 InRow) { Row = InRow; }

		// Column and Row, then alignment (a uniform grid slot has no padding of its own).
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		int32 Column;
		int32 Row;
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot(int32 Column, int32 Row) { return FSlot::FSlotArguments(MakeShared<FSlot>(Column, Row)); }

	SLATE_BEGIN_ARGS(SUniformGridPanel)
		: _SlotPadding(FMargin(0.0f))
		, _MinDesiredSlotWidth(0.0f)
		, _MinDesiredSlotHeight(0.0f)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ATTRIBUTE(FMargin, SlotPadding)
		SLATE_ATTRIBUTE(float, MinDesiredSlotWidth)
		SLATE_ATTRIBUTE(float, MinDesiredSlotHeight)
	SLATE_END_ARGS()

	SUniformGridPanel();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	FScopedWidgetSlotArguments AddSlot(int32 Column, int32 Row) { return FScopedWidgetSlotArguments(MakeShared<FSlot>(Column, Row), Children, INDEX_NONE); }
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }

	void SetSlotPadding(TAttribute<FMargin> InSlotPadding) { SlotPadding = MoveTemp(InSlotPadding); }
	FMargin GetSlotPadding() const { return SlotPadding.Get(FMargin()); }
	void SetMinDesiredSlotWidth(TAttribute<float> InMinDesiredSlotWidth) { MinDesiredSlotWidth = MoveTemp(InMinDesiredSlotWidth); }
	float GetMinDesiredSlotWidth() const { return MinDesiredSlotWidth.Get(0.0f); }
	void SetMinDesiredSlotHeight(TAttribute<float> InMinDesiredSlotHeight) { MinDesiredSlotHeight = MoveTemp(InMinDesiredSlotHeight); }
	float GetMinDesiredSlotHeight() const { return MinDesiredSlotHeight.Get(0.0f); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The area is cut into equal cells, as many columns and rows as the slots name; each child
	// is placed in its cell by the slot padding and its slot's alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FSlot> Children;
	TAttribute<FMargin> SlotPadding;
	TAttribute<float> MinDesiredSlotWidth;
	TAttribute<float> MinDesiredSlotHeight;
};
