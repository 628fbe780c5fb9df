/*
 * Lays children out in a row or column separated by handles of PhysicalSplitterHandleSize.
 * ComputeChildSizes is shared by arrangement and painting, so both agree on every child's length.
 * Size-to-content slots take their desired length first, and the remaining length is split among
 * the other slots in proportion to their size values, each raised to its MinSize. Painting draws
 * each handle as a filled bar above the children.
 */
#include "Widgets/Layout/SSplitter.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/OrientationAxes.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	const FLinearColor HandleColor(FColor(58, 58, 58));
}

void SSplitter::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	OutFields.AddNumber(TEXT("Value"), GetSizeValue());
	if (MinSize != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinSize"), MinSize);
	}
	if (GetSizingRule() == SizeToContent)
	{
		OutFields.AddFlag(TEXT("SizeToContent"));
	}
}

SSplitter::SSplitter()
	: Children(this)
{
}

void SSplitter::Construct(const FArguments& InArgs)
{
	Orientation = InArgs._Orientation;
	ResizeMode = InArgs._ResizeMode;
	PhysicalSplitterHandleSize = InArgs._PhysicalSplitterHandleSize;
	OnSplitterFinishedResizing = InArgs._OnSplitterFinishedResizing;
	Children.AddSlots(InArgs._Slots);
}

FVector2D SSplitter::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// Child desired sizes are summed along the axis and maxed across it, without padding.
		const FVector2D ChildSize = Children[Index].GetWidget()->GetDesiredSize();
		if (Orientation == Orient_Horizontal)
		{
			Size = FVector2D(Size.X + ChildSize.X, FMath::Max(Size.Y, ChildSize.Y));
		}
		else
		{
			Size = FVector2D(FMath::Max(Size.X, ChildSize.X), Size.Y + ChildSize.Y);
		}
	}
	// N children need N - 1 handles, and zero or one child needs none.
	const double Handles = Children.Num() > 1 ? (Children.Num() - 1) * (double)PhysicalSplitterHandleSize : 0.0;
	return Orientation == Orient_Horizontal ? FVector2D(Size.X + Handles, Size.Y) : FVector2D(Size.X, Size.Y + Handles);
}

TArray<double> SSplitter::ComputeChildSizes(double AllottedLength) const
{
	const double Handles = Children.Num() > 1 ? (Children.Num() - 1) * (double)PhysicalSplitterHandleSize : 0.0;
	// Handle space comes off first and size-to-content slots next, and what is left is floored at
	// zero.
	double FreeLength = FMath::Max(AllottedLength - Handles, 0.0);
	double ValueTotal = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetSizingRule() == SizeToContent)
		{
			FreeLength -= AlongAxis(Slot.GetWidget()->GetDesiredSize(), Orientation);
		}
		else
		{
			ValueTotal += FMath::Max((double)Slot.GetSizeValue(), 0.0);
		}
	}
	FreeLength = FMath::Max(FreeLength, 0.0);
	TArray<double> Sizes;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		// Allotted 310 with three slots and 5-wide handles leaves 300; a 60-long size-to-content
		// slot leaves 240, split into 60 and 180 for values 1 and 3. MinSize is applied after the
		// split without taking space back from the others.
		const double Share = ValueTotal > 0.0 ? FreeLength * FMath::Max((double)Slot.GetSizeValue(), 0.0) / ValueTotal : 0.0;
		Sizes.Add(Slot.GetSizingRule() == SizeToContent ? AlongAxis(Slot.GetWidget()->GetDesiredSize(), Orientation)
			: FMath::Max(Share, (double)Slot.GetMinSize()));
	}
	return Sizes;
}

void SSplitter::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const TArray<double> Sizes = ComputeChildSizes(AlongAxis(Allotted, Orientation));
	double Position = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FVector2D Offset = Orientation == Orient_Horizontal ? FVector2D(Position, 0.0) : FVector2D(0.0, Position);
		const FVector2D Size = Orientation == Orient_Horizontal ? FVector2D(Sizes[Index], Allotted.Y) : FVector2D(Allotted.X, Sizes[Index]);
		ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Children[Index].GetWidget(), Offset, Size));
		// Each step moves past the child and one handle, so the gaps match the handles painted in
		// OnPaint.
		Position += Sizes[Index] + PhysicalSplitterHandleSize;
	}
}

int32 SSplitter::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const int32 MaxLayer = PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const TArray<double> Sizes = ComputeChildSizes(AlongAxis(Allotted, Orientation));
	double Position = 0.0;
	// The loop stops one short so handles are drawn only between children.
	for (int32 Index = 0; Index + 1 < Sizes.Num(); ++Index)
	{
		Position += Sizes[Index];
		const FVector2D Offset = Orientation == Orient_Horizontal ? FVector2D(Position, 0.0) : FVector2D(0.0, Position);
		const FVector2D Size = Orientation == Orient_Horizontal ? FVector2D(PhysicalSplitterHandleSize, Allotted.Y) : FVector2D(Allotted.X, PhysicalSplitterHandleSize);
		WidgetPaint::FillRect(OutDrawElements, MaxLayer + 1, AllottedGeometry, Offset, Size, HandleColor * InWidgetStyle.GetColorAndOpacityTint(), ShouldBeEnabled(bParentEnabled));
		Position += PhysicalSplitterHandleSize;
	}
	return MaxLayer + 1;
}

void SSplitter::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	static const TCHAR* const ResizeModeNames[] = { TEXT("FixedPosition"), TEXT("FixedSize"), TEXT("Fill") };
	// The names are indexed by the enum value, so their order has to follow the resize mode enum.
	OutFields.Add(TEXT("ResizeMode"), ResizeModeNames[ResizeMode]);
	OutFields.AddNumber(TEXT("HandleSize"), PhysicalSplitterHandleSize);
}
