/*
 * Defines three small layout widgets: a spacer that only adds its size to dumps, a separator that
 * is a border drawing a line brush at a fixed thickness, and a header that places content between
 * two separator lines in a horizontal box.
 */
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SHeader.h"
#include "Styling/CoreStyle.h"
#include "Debugging/WidgetTreeDump.h"

SSpacer::SSpacer() = default;

void SSpacer::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	OutFields.AddVector(TEXT("Size"), GetSize());
}

SSeparator::SSeparator() = default;

void SSeparator::Construct(const FArguments& InArgs)
{
	Orientation = InArgs._Orientation;
	Thickness = InArgs._Thickness;
	// Falls back to the core style's Separator brush when no image is given.
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(InArgs._SeparatorImage ? InArgs._SeparatorImage : FCoreStyle::Get().GetOptionalBrush(TEXT("Separator")))
		.BorderBackgroundColor(InArgs._ColorAndOpacity)
		.Padding(0.0f));
}

FVector2D SSeparator::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return Orientation == Orient_Horizontal ? FVector2D(0.0, Thickness) : FVector2D(Thickness, 0.0);
}

void SSeparator::DescribeState(FWidgetDumpFields& OutFields) const
{
	SWidget::DescribeState(OutFields);
	OutFields.AddOrientation(TEXT("Orientation"), Orientation);
	OutFields.AddNumber(TEXT("Thickness"), Thickness);
}

SHeader::SHeader() = default;

void SHeader::Construct(const FArguments& InArgs)
{
	const bool bLeftAligned = InArgs._HAlign == HAlign_Left;
	const bool bRightAligned = InArgs._HAlign == HAlign_Right;
	SHorizontalBox::Construct(SHorizontalBox::FArguments()
		+ SHorizontalBox::Slot()
		.FillWidth(bLeftAligned ? 0.02f : 1.0f)
		.VAlign(VAlign_Center)
		[
			SNew(SSeparator).Thickness(1.0f)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(4.0f, 0.0f)
		[
			InArgs._Content.Widget
		]
		+ SHorizontalBox::Slot()
		.FillWidth(bRightAligned ? 0.02f : 1.0f)
		.VAlign(VAlign_Center)
		[
			SNew(SSeparator).Thickness(1.0f)
		]);
}
