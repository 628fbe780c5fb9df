#include "Widgets/SBoxPanel.h"
#include "Debugging/WidgetTreeDump.h"

void SBoxPanel::FSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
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
	const int32 Index = Children.FindWidget(*SlotWidget);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

FVector2D SBoxPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		if (Orientation == Orient_Horizontal)
		{
			Size.X += ChildSize.X;
			Size.Y = FMath::Max(Size.Y, ChildSize.Y);
		}
		else
		{
			Size.X = FMath::Max(Size.X, ChildSize.X);
			Size.Y += ChildSize.Y;
		}
	}
	return Size;
}

SHorizontalBox::SHorizontalBox()
	: SBoxPanel(Orient_Horizontal)
{
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(InArgs._Slots);
}

SVerticalBox::SVerticalBox()
	: SBoxPanel(Orient_Vertical)
{
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	Children.AddSlots(InArgs._Slots);
}
