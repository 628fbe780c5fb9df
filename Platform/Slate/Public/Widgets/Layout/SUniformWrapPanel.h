/*
 * Declares a panel that lays its children out in uniform cells that wrap into rows. Layout first
 * finds one cell size from the children and the min and max slot size attributes. It then counts
 * how many columns of that cell width fit the allotted width, so the cell size must be known
 * before the column count. Every setting is held as a TAttribute, so each layout pass reads the
 * current bound value. When a setting is unset, the getters fall back to zero, left alignment or
 * false.
 */
#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// Children in equally sized cells that wrap into as many rows as the width needs.
class SLATE_API SUniformWrapPanel : public SPanel
{
public:
	// Adds nothing to the basic layout slot: the padding and the horizontal and vertical alignment
	// come from FBasicLayoutWidgetSlot and its argument type.
	class FSlot : public FBasicLayoutWidgetSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}
		};
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<FSlot>> FScopedWidgetSlotArguments;

	// Makes a detached shared slot for the declarative Slot() syntax; the panel takes it over
	// through the Slots argument.
	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SUniformWrapPanel)
		: _SlotPadding(FMargin(0.0f))
		, _MinDesiredSlotWidth(0.0f)
		, _MinDesiredSlotHeight(0.0f)
		, _MaxDesiredSlotWidth(0.0f)
		, _MaxDesiredSlotHeight(0.0f)
		, _NumColumnsOverride(0)
		, _HAlign(HAlign_Left)
		, _EvenRowDistribution(false)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ATTRIBUTE(FMargin, SlotPadding)
		SLATE_ATTRIBUTE(float, MinDesiredSlotWidth)
		SLATE_ATTRIBUTE(float, MinDesiredSlotHeight)
		SLATE_ATTRIBUTE(float, MaxDesiredSlotWidth)
		SLATE_ATTRIBUTE(float, MaxDesiredSlotHeight)
		SLATE_ATTRIBUTE(int32, NumColumnsOverride)
		SLATE_ATTRIBUTE(EHorizontalAlignment, HAlign)
		SLATE_ATTRIBUTE(bool, EvenRowDistribution)
	SLATE_END_ARGS()

	SUniformWrapPanel();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	// Appends at the end because INDEX_NONE is passed. The returned scoped arguments add the slot
	// to Children when they go out of scope, so chained calls on them apply before the insertion.
	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, INDEX_NONE); }
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }

	// Each setter replaces the whole attribute, dropping any earlier binding.
	void SetSlotPadding(TAttribute<FMargin> InSlotPadding) { SlotPadding = MoveTemp(InSlotPadding); }
	FMargin GetSlotPadding() const { return SlotPadding.Get(FMargin()); }
	void SetMinDesiredSlotWidth(TAttribute<float> InValue) { MinDesiredSlotWidth = MoveTemp(InValue); }
	float GetMinDesiredSlotWidth() const { return MinDesiredSlotWidth.Get(0.0f); }
	void SetMinDesiredSlotHeight(TAttribute<float> InValue) { MinDesiredSlotHeight = MoveTemp(InValue); }
	float GetMinDesiredSlotHeight() const { return MinDesiredSlotHeight.Get(0.0f); }
	void SetMaxDesiredSlotWidth(TAttribute<float> InValue) { MaxDesiredSlotWidth = MoveTemp(InValue); }
	float GetMaxDesiredSlotWidth() const { return MaxDesiredSlotWidth.Get(0.0f); }
	void SetMaxDesiredSlotHeight(TAttribute<float> InValue) { MaxDesiredSlotHeight = MoveTemp(InValue); }
	float GetMaxDesiredSlotHeight() const { return MaxDesiredSlotHeight.Get(0.0f); }
	void SetHorizontalAlignment(TAttribute<EHorizontalAlignment> InHAlignment) { HAlignment = MoveTemp(InHAlignment); }
	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment.Get(HAlign_Left); }
	void SetEvenRowDistribution(TAttribute<bool> InEvenRowDistribution) { EvenRowDistribution = MoveTemp(InEvenRowDistribution); }
	bool GetEvenRowDistribution() const { return EvenRowDistribution.Get(false); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// Cells of the largest child's size (within the slot size bounds) fill rows left to right,
	// as many to a row as fit (or NumColumnsOverride); HAlign places each row, Fill widens the
	// cells to the row. Each child is placed in its cell by the slot padding and its alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	FVector2D GetCellSize() const;
	// Takes the cell width as input, so GetCellSize has to be computed before the columns are
	// counted.
	int32 GetNumColumns(double AllottedWidth, double CellWidth) const;

	TPanelChildren<FSlot> Children;
	TAttribute<FMargin> SlotPadding;
	TAttribute<float> MinDesiredSlotWidth;
	TAttribute<float> MinDesiredSlotHeight;
	TAttribute<float> MaxDesiredSlotWidth;
	TAttribute<float> MaxDesiredSlotHeight;
	TAttribute<int32> NumColumnsOverride;
	TAttribute<EHorizontalAlignment> HAlignment;
	TAttribute<bool> EvenRowDistribution;
};
