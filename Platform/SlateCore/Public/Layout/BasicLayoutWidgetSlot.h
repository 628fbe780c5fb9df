/*
 * Defines a slot that holds padding and alignment for its widget, and the chained argument setters
 * that fill it. The alignments given to the constructor are also kept as the slot kind's defaults,
 * so DescribeSlot can report only alignments changed since. Padding is stored as an attribute, so
 * it may be bound to a value read on each GetPadding call.
 */
#pragma once
#include "CoreMinimal.h"
#include "SlotBase.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

// A slot with padding and horizontal and vertical alignment.
class SLATECORE_API FBasicLayoutWidgetSlot : public FSlotBase
{
public:
	// Current and default alignments start equal; the setters change only the current pair.
	FBasicLayoutWidgetSlot(EHorizontalAlignment InHAlign = HAlign_Fill, EVerticalAlignment InVAlign = VAlign_Fill)
		: HAlignment(InHAlign), VAlignment(InVAlign), DefaultHAlignment(InHAlign), DefaultVAlignment(InVAlign)
	{
	}

	void SetPadding(TAttribute<FMargin> InPadding) { SlotPadding = MoveTemp(InPadding); }
	// An unset padding attribute reads as a zero margin.
	FMargin GetPadding() const { return SlotPadding.Get(FMargin()); }
	void SetHorizontalAlignment(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
	void SetVerticalAlignment(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

	// Alignments that differ from the slot kind's defaults, then a padding that is not zero.
	virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

private:
	TAttribute<FMargin> SlotPadding;
	EHorizontalAlignment HAlignment;
	EVerticalAlignment VAlignment;
	// Never changed after construction; only compared against when describing the slot.
	EHorizontalAlignment DefaultHAlignment;
	EVerticalAlignment DefaultVAlignment;
};

// The setters that slot arguments of a basic layout slot add: Padding, HAlign, VAlign.
template <typename SlotType, typename ArgumentsType>
class TBasicLayoutSlotArguments : public TSlotArgumentsBase<SlotType, ArgumentsType>
{
public:
	using TSlotArgumentsBase<SlotType, ArgumentsType>::TSlotArgumentsBase;

	ArgumentsType& Padding(TAttribute<FMargin> InPadding)
	{
		// The slot lives in a dependent base class, so it must be reached through this.
		this->Slot->SetPadding(MoveTemp(InPadding));
		return this->Me();
	}
	// Each shorthand builds a fixed margin: Padding(4) gives 4 on every side, Padding(4, 2) gives
	// 4 left and right and 2 top and bottom.
	ArgumentsType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	ArgumentsType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	ArgumentsType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
	ArgumentsType& HAlign(EHorizontalAlignment InHAlignment)
	{
		this->Slot->SetHorizontalAlignment(InHAlignment);
		return this->Me();
	}
	ArgumentsType& VAlign(EVerticalAlignment InVAlignment)
	{
		this->Slot->SetVerticalAlignment(InVAlignment);
		return this->Me();
	}
};
