/*
 * Wraps one child in a single padded slot and reports a desired size per axis from the child's
 * desired size plus padding. On each axis a set override replaces that value; otherwise the set
 * minimum and maximum clamp it. Arrangement is handed to ArrangeSingleChild with the slot's
 * alignment and padding. DescribeState writes only the settings that are set or differ from their
 * defaults.
 */
#include "Widgets/Layout/SBox.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

namespace
{
	// Content size bounded by the minimum and maximum, replaced by the override when set.
	double SizeAlongAxis(double ContentSize, const FOptionalSize& Override, const FOptionalSize& Min, const FOptionalSize& Max)
	{
		if (Override.IsSet())
		{
			return Override.Get();
		}
		double Size = ContentSize;
		if (Min.IsSet())
		{
			Size = FMath::Max(Size, (double)Min.Get());
		}
		if (Max.IsSet())
		{
			// The maximum is applied after the minimum, so when Min exceeds Max the maximum wins:
			// content 50 with Min 120 and Max 100 gives 100.
			Size = FMath::Min(Size, (double)Max.Get());
		}
		return Size;
	}

	void DescribeSize(FWidgetDumpFields& OutFields, const TCHAR* Name, const FOptionalSize& Size)
	{
		if (Size.IsSet())
		{
			OutFields.AddNumber(Name, Size.Get());
		}
	}
}

SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	MinAspectRatio = InArgs._MinAspectRatio;
	MaxAspectRatio = InArgs._MaxAspectRatio;
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

FVector2D SBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Padding is added before clamping, so the bounds apply to the padded size: a 40-wide child
	// with 5 padding on each side and MinDesiredWidth 60 asks for 60, not 60 plus padding.
	const FVector2D Content = ChildSlot.GetWidget()->GetDesiredSize() + GetPadding().GetDesiredSize();
	return FVector2D(SizeAlongAxis(Content.X, GetWidthOverride(), GetMinDesiredWidth(), GetMaxDesiredWidth()),
		SizeAlongAxis(Content.Y, GetHeightOverride(), GetMinDesiredHeight(), GetMaxDesiredHeight()));
}

void SBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot);
}

void SBox::DescribeState(FWidgetDumpFields& OutFields) const
{
	SPanel::DescribeState(OutFields);
	DescribeSize(OutFields, TEXT("WidthOverride"), GetWidthOverride());
	DescribeSize(OutFields, TEXT("HeightOverride"), GetHeightOverride());
	DescribeSize(OutFields, TEXT("MinDesiredWidth"), GetMinDesiredWidth());
	DescribeSize(OutFields, TEXT("MaxDesiredWidth"), GetMaxDesiredWidth());
	DescribeSize(OutFields, TEXT("MinDesiredHeight"), GetMinDesiredHeight());
	DescribeSize(OutFields, TEXT("MaxDesiredHeight"), GetMaxDesiredHeight());
	// Fill alignment and an empty margin are treated as defaults and left out of the dump.
	if (GetHAlign() != HAlign_Fill)
	{
		OutFields.AddHAlign(TEXT("HAlign"), GetHAlign());
	}
	if (GetVAlign() != VAlign_Fill)
	{
		OutFields.AddVAlign(TEXT("VAlign"), GetVAlign());
	}
	if (GetPadding() != FMargin())
	{
		OutFields.AddMargin(TEXT("Padding"), GetPadding());
	}
}
