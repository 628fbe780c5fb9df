/*
 * Declares a panel with exactly one child, kept in a slot that also stores that child's alignment
 * and padding. Its size rules (width and height overrides, minimum and maximum desired sizes, and
 * aspect-ratio bounds) are FOptionalSize attributes that start empty. Setters accept a plain value
 * or a binding, and getters read the current one. Desired size and arrangement are defined out of
 * line and read these attributes together with the slot.
 */
#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"
#include "Types/SlateStructs.h"

// One child with padding and alignment, whose size can be overridden or bounded.
class SLATE_API SBox : public SPanel
{
public:
	// Defaults: fill in both directions and zero padding. Every size attribute starts with no
	// value.
	SLATE_BEGIN_ARGS(SBox)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(0.0f))
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MinAspectRatio)
		SLATE_ATTRIBUTE(FOptionalSize, MaxAspectRatio)
	SLATE_END_ARGS()

	SBox();
	void Construct(const FArguments& InArgs);

	// The slot itself is the panel's FChildren, so layout and painting see exactly the one widget
	// it holds.
	virtual FChildren* GetChildren() override { return &ChildSlot; }

	// Indexing the slot replaces whatever widget it held with InContent.
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	// Alignment and padding are stored on ChildSlot, so these accessors act on the slot directly
	// and do not go through a field of the box.
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.SetPadding(MoveTemp(InPadding)); }
	FMargin GetPadding() const { return ChildSlot.GetPadding(); }
	EHorizontalAlignment GetHAlign() const { return ChildSlot.GetHorizontalAlignment(); }
	EVerticalAlignment GetVAlign() const { return ChildSlot.GetVerticalAlignment(); }

	void SetWidthOverride(TAttribute<FOptionalSize> InWidthOverride) { WidthOverride = MoveTemp(InWidthOverride); }
	void SetHeightOverride(TAttribute<FOptionalSize> InHeightOverride) { HeightOverride = MoveTemp(InHeightOverride); }
	void SetMinDesiredWidth(TAttribute<FOptionalSize> InMinDesiredWidth) { MinDesiredWidth = MoveTemp(InMinDesiredWidth); }
	void SetMinDesiredHeight(TAttribute<FOptionalSize> InMinDesiredHeight) { MinDesiredHeight = MoveTemp(InMinDesiredHeight); }
	void SetMaxDesiredWidth(TAttribute<FOptionalSize> InMaxDesiredWidth) { MaxDesiredWidth = MoveTemp(InMaxDesiredWidth); }
	void SetMaxDesiredHeight(TAttribute<FOptionalSize> InMaxDesiredHeight) { MaxDesiredHeight = MoveTemp(InMaxDesiredHeight); }
	void SetMinAspectRatio(TAttribute<FOptionalSize> InMinAspectRatio) { MinAspectRatio = MoveTemp(InMinAspectRatio); }
	void SetMaxAspectRatio(TAttribute<FOptionalSize> InMaxAspectRatio) { MaxAspectRatio = MoveTemp(InMaxAspectRatio); }

	// An attribute that was never set yields a default FOptionalSize, which carries no size.
	FOptionalSize GetWidthOverride() const { return WidthOverride.Get(FOptionalSize()); }
	FOptionalSize GetHeightOverride() const { return HeightOverride.Get(FOptionalSize()); }
	FOptionalSize GetMinDesiredWidth() const { return MinDesiredWidth.Get(FOptionalSize()); }
	FOptionalSize GetMinDesiredHeight() const { return MinDesiredHeight.Get(FOptionalSize()); }
	FOptionalSize GetMaxDesiredWidth() const { return MaxDesiredWidth.Get(FOptionalSize()); }
	FOptionalSize GetMaxDesiredHeight() const { return MaxDesiredHeight.Get(FOptionalSize()); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The child inside the padding, placed by the alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	// Owns the single child along with its alignment and padding; every alignment and padding
	// accessor reads or writes this slot.
	FSingleWidgetChildrenWithBasicLayoutSlot ChildSlot;
	// Each stays empty until it is assigned. Until then its getter returns a default
	// FOptionalSize.
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
	TAttribute<FOptionalSize> MinDesiredWidth;
	TAttribute<FOptionalSize> MinDesiredHeight;
	TAttribute<FOptionalSize> MaxDesiredWidth;
	TAttribute<FOptionalSize> MaxDesiredHeight;
	TAttribute<FOptionalSize> MinAspectRatio;
	TAttribute<FOptionalSize> MaxAspectRatio;
};
