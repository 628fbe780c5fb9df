#include "Widgets/Layout/SScrollBox.h"
#include "Debugging/WidgetTreeDump.h"

SScrollBox::SScrollBox()
	: Children(this)
{
}

void SScrollBox::Construct(const FArguments& InArgs)
{
	Orientation = InArgs._Orientation;
	OnUserScrolled = InArgs._OnUserScrolled;
	Children.AddSlots(InArgs._Slots);
}

int32 SScrollBox::RemoveSlot(const TSharedRef<SWidget>& WidgetToRemove)
{
	const int32 Index = Children.FindWidget(*WidgetToRemove);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

float SScrollBox::GetContentSize() const
{
	double Length = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		Length += Orientation == Orient_Vertical ? ChildSize.Y : ChildSize.X;
	}
	return (float)Length;
}

float SScrollBox::GetScrollOffsetOfEnd() const
{
	return FMath::Max(GetContentSize() - ViewportSize, 0.0f);
}

float SScrollBox::GetViewFraction() const
{
	const float ContentSize = GetContentSize();
	return ContentSize > 0.0f ? FMath::Clamp(ViewportSize / ContentSize, 0.0f, 1.0f) : 1.0f;
}

float SScrollBox::GetViewOffsetFraction() const
{
	const float ContentSize = GetContentSize();
	return ContentSize > 0.0f ? ScrollOffset / ContentSize : 0.0f;
}

void SScrollBox::SimulateUserScroll(float NewScrollOffset)
{
	SetScrollOffset(NewScrollOffset);
	OnUserScrolled.ExecuteIfBound(ScrollOffset);
}

FVector2D SScrollBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const FVector2D ChildSize = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
		if (Orientation == Orient_Vertical)
		{
			Size = FVector2D(FMath::Max(Size.X, ChildSize.X), Size.Y + ChildSize.Y);
		}
		else
		{
			Size = FVector2D(Size.X + ChildSize.X, FMath::Max(Size.Y, ChildSize.Y));
		}
	}
	return Size;
}

void SScrollBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	if (Orientation != Orient_Vertical)
	{
		OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	}
	if (ScrollOffset != 0.0f)
	{
		OutFields.AddNumber(TEXT("ScrollOffset"), ScrollOffset);
	}
}
