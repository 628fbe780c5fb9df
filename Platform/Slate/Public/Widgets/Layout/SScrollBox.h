#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"
#include "Framework/SlateDelegates.h"

// A list of children that scrolls along one axis. The visible length (the viewport) is the
// length a layout pass gave the box (zero before any, or what a test set); the content length
// is the sum of the children's desired sizes and paddings along the axis. Children are laid out
// one after the other, moved back by the scroll offset and clipped to the box; a scroll bar
// shows along the far edge while the content is longer than the box.
class SLATE_API SScrollBox : public SCompoundWidget
{
public:
	class FSlot : public FBasicLayoutWidgetSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}
		};
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SScrollBox)
		: _Orientation(Orient_Vertical)
		, _ScrollBarVisibility(EVisibility::Visible)
		, _ScrollBarAlwaysVisible(false)
		, _ConsumeMouseWheel(true)
		, _AllowOverscroll(true)
		, _AnimateWheelScrolling(false)
		, _WheelScrollMultiplier(1.0f)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(EVisibility, ScrollBarVisibility)
		SLATE_ARGUMENT(bool, ScrollBarAlwaysVisible)
		SLATE_ARGUMENT(bool, ConsumeMouseWheel)
		SLATE_ARGUMENT(bool, AllowOverscroll)
		SLATE_ARGUMENT(bool, AnimateWheelScrolling)
		SLATE_ARGUMENT(float, WheelScrollMultiplier)
		SLATE_EVENT(FOnFloatValueChanged, OnUserScrolled)
	SLATE_END_ARGS()

	SScrollBox();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, INDEX_NONE); }
	int32 RemoveSlot(const TSharedRef<SWidget>& WidgetToRemove);
	void ClearChildren() { Children.Empty(); }
	int32 NumSlots() const { return Children.Num(); }

	EOrientation GetOrientation() const { return Orientation; }
	void SetOrientation(EOrientation InOrientation) { Orientation = InOrientation; }

	float GetScrollOffset() const { return ScrollOffset; }
	void SetScrollOffset(float NewScrollOffset) { ScrollOffset = NewScrollOffset; }
	float GetScrollOffsetOfEnd() const;
	// The visible share of the content, 1 when everything fits.
	float GetViewFraction() const;
	// The scroll offset as a share of the content.
	float GetViewOffsetFraction() const;
	void ScrollToStart() { SetScrollOffset(0.0f); }
	void ScrollToEnd() { SetScrollOffset(GetScrollOffsetOfEnd()); }

	// Stand-in: the visible length along the axis, which a layout pass would give.
	void SetViewportSize(float InViewportSize) { ViewportSize = InViewportSize; }
	float GetViewportSize() const { return ViewportSize; }
	// Stand-in driver: the user scrolls to NewScrollOffset, which runs OnUserScrolled.
	void SimulateUserScroll(float NewScrollOffset);

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

	// The thickness of the scroll bar, in slate units.
	static const float ScrollBarThickness;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	float GetContentSize() const;
	bool IsScrollBarShown(float ViewLength) const;

	TPanelChildren<FSlot> Children;
	EOrientation Orientation = Orient_Vertical;
	float ScrollOffset = 0.0f;
	mutable float ViewportSize = 0.0f;
	EVisibility ScrollBarVisibility = EVisibility::Visible;
	FOnFloatValueChanged OnUserScrolled;
};
