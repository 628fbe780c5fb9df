/*
 * Lays out children in a single row or column, with the orientation fixed by the subclass
 * constructor. ComputeDesiredSize adds up the children along the axis and takes the largest across
 * it. OnArrangeChildren first totals the fixed space (padding plus auto-sized slots) and the
 * stretch weights, then shares what is left among the stretch slots and places every slot one
 * after another. Collapsed children are skipped in both passes, so they take no space. The
 * anonymous helpers turn each size into its along and across parts, which lets one code path serve
 * both orientations.
 */
#include "Widgets/SBoxPanel.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Widgets/OrientationAxes.h"

namespace
{
	// Gives the other orientation, used to align children on the cross axis.
	EOrientation Across(EOrientation Orientation) { return Orientation == Orient_Horizontal ? Orient_Vertical : Orient_Horizontal; }

	// The part of the child's desired size along the axis that the slot gives it: at most the
	// slot's maximum size when it has one.
	double LimitedAlong(const SBoxPanel::FSlot& Slot, const FVector2D& ChildDesired, EOrientation Orientation)
	{
		const double Desired = AlongAxis(ChildDesired, Orientation);
		// A maximum size of zero or less means the slot has no limit.
		return Slot.GetMaxSize() > 0.0f ? FMath::Min(Desired, (double)Slot.GetMaxSize()) : Desired;
	}

	double DesiredAlong(const SBoxPanel::FSlot& Slot, EOrientation Orientation)
	{
		return LimitedAlong(Slot, Slot.GetWidget()->GetDesiredSize(), Orientation);
	}

	int32 AlignmentAlong(const SBoxPanel::FSlot& Slot, EOrientation Orientation)
	{
		// Picks the slot's horizontal or vertical alignment to match the axis being aligned, cast
		// to the integer form AlignChild takes.
		return Orientation == Orient_Horizontal ? (int32)Slot.GetHorizontalAlignment() : (int32)Slot.GetVerticalAlignment();
	}
}

void SBoxPanel::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	// Auto slots record only a flag; stretch slots record their fill weight.
	if (SizeRule == FSizeParam::SizeRule_Auto)
	{
		OutFields.AddFlag(TEXT("Auto"));
	}
	else
	{
		OutFields.AddNumber(TEXT("Fill"), GetSizeValue());
	}
	if (GetMaxSize() > 0.0f)
	{
		OutFields.AddNumber(TEXT("MaxSize"), GetMaxSize());
	}
	FBasicLayoutWidgetSlot::DescribeSlot(OutFields);
}

SBoxPanel::SBoxPanel(EOrientation InOrientation)
	: Children(this)
	, Orientation(InOrientation)
{
}

int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	// Returns the removed slot's index, or INDEX_NONE when the widget is not a child, in which
	// case nothing changes.
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

FVector2D SBoxPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	double Along = 0.0;
	double Across = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Measured once: a child asked twice at every level of nested boxes is measured 2 to the depth times.
		const FVector2D ChildDesired = Slot.GetWidget()->GetDesiredSize();
		const FVector2D Padding = Slot.GetPadding().GetDesiredSize();
		// Along the axis the capped size is used, but across it the full desired size plus padding
		// counts.
		Along += LimitedAlong(Slot, ChildDesired, Orientation) + AlongAxis(Padding, Orientation);
		Across = FMath::Max(Across, AcrossAxis(ChildDesired + Padding, Orientation));
	}
	// Maps the along and across totals back to X and Y.
	return Orientation == Orient_Horizontal ? FVector2D(Along, Across) : FVector2D(Across, Along);
}

void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	double FixedSpace = 0.0;
	double StretchTotal = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Every visible slot's padding counts as fixed space, stretch slots included.
		FixedSpace += AlongAxis(Slot.GetPadding().GetDesiredSize(), Orientation);
		if (Slot.GetSizeRule() == FSizeParam::SizeRule_Auto)
		{
			FixedSpace += DesiredAlong(Slot, Orientation);
		}
		else
		{
			// Negative fill weights count as zero.
			StretchTotal += FMath::Max((double)Slot.GetSizeValue(), 0.0);
		}
	}
	// When fixed content is larger than the allotted length, stretch slots get no space instead of
	// a negative share.
	const double StretchSpace = FMath::Max(AlongAxis(Allotted, Orientation) - FixedSpace, 0.0);
	const EOrientation Cross = Across(Orientation);
	double Position = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const TSharedRef<SWidget>& Child = Slot.GetWidget();
		if (Child->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.GetPadding();
		double ChildAlong = DesiredAlong(Slot, Orientation);
		if (Slot.GetSizeRule() == FSizeParam::SizeRule_Stretch)
		{
			// Share by weight: with 300 left over and weights 1 and 2, the slots get 100 and 200.
			// When every weight is zero, each stretch slot gets 0. Space cut off by a MaxSize cap
			// is not handed on to other slots.
			ChildAlong = StretchTotal > 0.0 ? StretchSpace * FMath::Max((double)Slot.GetSizeValue(), 0.0) / StretchTotal : 0.0;
			if (Slot.GetMaxSize() > 0.0f)
			{
				ChildAlong = FMath::Min(ChildAlong, (double)Slot.GetMaxSize());
			}
		}
		const double SlotAlong = ChildAlong + AlongAxis(Padding.GetDesiredSize(), Orientation);
		const FVector2D Desired = Child->GetDesiredSize();
		const AlignmentArrangeResult Main = AlignChild(Orientation, (float)SlotAlong, (float)AlongAxis(Desired, Orientation), Padding, AlignmentAlong(Slot, Orientation));
		// On the cross axis each child is aligned within the panel's whole cross size.
		const AlignmentArrangeResult Side = AlignChild(Cross, (float)AcrossAxis(Allotted, Orientation), (float)AcrossAxis(Desired, Orientation), Padding, AlignmentAlong(Slot, Cross));
		const FVector2D Offset = Orientation == Orient_Horizontal ? FVector2D(Position + Main.Offset, Side.Offset) : FVector2D(Side.Offset, Position + Main.Offset);
		const FVector2D Size = Orientation == Orient_Horizontal ? FVector2D(Main.Size, Side.Size) : FVector2D(Side.Size, Main.Size);
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Child, Offset, Size));
		// The next slot starts after this slot's full length including padding, whatever size
		// alignment gave the child.
		Position += SlotAlong;
	}
}

// A horizontal box is a box panel laid out along X.
SHorizontalBox::SHorizontalBox()
	: SBoxPanel(Orient_Horizontal)
{
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(InArgs._Slots);
}

// A vertical box is a box panel laid out along Y.
SVerticalBox::SVerticalBox()
	: SBoxPanel(Orient_Vertical)
{
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(InArgs._Slots);
}
