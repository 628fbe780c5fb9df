#include "Widgets/Layout/SExpandableArea.h"
#include "Debugging/WidgetTreeDump.h"

SExpandableArea::SExpandableArea()
	: AreaChildren(this)
	, HeaderContent(SNullWidget::NullWidget)
	, BodyContent(SNullWidget::NullWidget)
{
}

void SExpandableArea::Construct(const FArguments& InArgs)
{
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	BodyBorderBackgroundColor = InArgs._BodyBorderBackgroundColor;
	BorderImage = InArgs._BorderImage;
	BodyBorderImage = InArgs._BodyBorderImage;
	Padding = InArgs._Padding;
	HeaderPadding = InArgs._HeaderPadding;
	OnAreaExpansionChanged = InArgs._OnAreaExpansionChanged;
	MinWidth = InArgs._MinWidth;
	MaxHeight = InArgs._MaxHeight;
	bAreaCollapsed = InArgs._InitiallyCollapsed;
	bAllowAnimatedTransition = InArgs._AllowAnimatedTransition;
	HeaderContent = InArgs._HeaderContent.Widget;
	BodyContent = InArgs._BodyContent.Widget;
	AreaChildren.Add(HeaderContent);
	AreaChildren.Add(BodyContent);
}

void SExpandableArea::SetExpanded(bool bExpanded)
{
	if (bAreaCollapsed != bExpanded)
	{
		return;
	}
	bAreaCollapsed = !bExpanded;
	OnAreaExpansionChanged.ExecuteIfBound(bExpanded);
}

bool SExpandableArea::IsChildPainted(const SWidget& Child) const
{
	return !(bAreaCollapsed && &Child == BodyContent.Get());
}

FVector2D SExpandableArea::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D Header = HeaderContent->GetDesiredSize() + GetHeaderPadding().GetDesiredSize();
	const FVector2D Body = bAreaCollapsed ? FVector2D::ZeroVector : BodyContent->GetDesiredSize() + GetBodyPadding().GetDesiredSize();
	double Height = Header.Y + Body.Y;
	if (MaxHeight > 0.0f)
	{
		Height = FMath::Min(Height, (double)MaxHeight);
	}
	return FVector2D(FMath::Max((double)MinWidth, FMath::Max(Header.X, Body.X)), Height);
}

void SExpandableArea::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddFlag(bAreaCollapsed ? TEXT("Collapsed") : TEXT("Expanded"));
	if (GetBorderBackgroundColor() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("BorderBackgroundColor"), GetBorderBackgroundColor());
	}
	if (GetBodyBorderBackgroundColor() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("BodyBorderBackgroundColor"), GetBodyBorderBackgroundColor());
	}
	OutFields.AddMargin(TEXT("BodyPadding"), GetBodyPadding());
	OutFields.AddMargin(TEXT("HeaderPadding"), GetHeaderPadding());
	if (MinWidth != 0.0f)
	{
		OutFields.AddNumber(TEXT("MinWidth"), MinWidth);
	}
	if (MaxHeight != 0.0f)
	{
		OutFields.AddNumber(TEXT("MaxHeight"), MaxHeight);
	}
	if (!bAllowAnimatedTransition)
	{
		OutFields.AddBool(TEXT("AllowAnimatedTransition"), false);
	}
}
