/*
 * Declares a leaf widget whose desired size is its size attribute, read again at every layout
 * pass, so a bound attribute can resize the space without any further call.
 */
#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

// Empty space of a given size.
class SLATE_API SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer)
		: _Size(FVector2D::ZeroVector)
		{}
		SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	SSpacer();
	void Construct(const FArguments& InArgs) { SpacerSize = InArgs._Size; }

	// An unset attribute gives a zero size, which is also the construction default.
	FVector2D GetSize() const { return SpacerSize.Get(FVector2D::ZeroVector); }
	// Replaces the whole attribute, so any earlier binding is dropped.
	void SetSize(TAttribute<FVector2D> InSpacerSize) { SpacerSize = MoveTemp(InSpacerSize); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return GetSize(); }

private:
	TAttribute<FVector2D> SpacerSize;
};
