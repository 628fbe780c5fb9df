#include "Widgets/Layout/SSplitter.h"
#include "Debugging/WidgetTreeDump.h"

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
	const double Handles = Children.Num() > 1 ? (Children.Num() - 1) * (double)PhysicalSplitterHandleSize : 0.0;
	return Orientation == Orient_Horizontal ? FVector2D(Size.X + Handles, Size.Y) : FVector2D(Size.X, Size.Y + Handles);
}

void SSplitter::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	static const TCHAR* const ResizeModeNames[] = { TEXT("FixedPosition"), TEXT("FixedSize"), TEXT("Fill") };
	OutFields.Add(TEXT("ResizeMode"), ResizeModeNames[ResizeMode]);
	OutFields.AddNumber(TEXT("HandleSize"), PhysicalSplitterHandleSize);
}
