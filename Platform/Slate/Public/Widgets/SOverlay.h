#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// Children stacked on top of each other, lowest z-order first.
class SLATE_API SOverlay : public SPanel
{
public:
	class FOverlaySlot : public FBasicLayoutWidgetSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FOverlaySlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FOverlaySlot>& InSlot) : TBasicLayoutSlotArguments<FOverlaySlot, FSlotArguments>(InSlot) {}

			FSlotArguments& ZOrder(int32 InZOrder)
			{
				Slot->SetZOrder(InZOrder);
				return *this;
			}
		};

		int32 GetZOrder() const { return ZOrder; }
		void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		int32 ZOrder = INDEX_NONE;
	};

	typedef TScopedWidgetSlotArguments<FOverlaySlot::FSlotArguments, SOverlay> FScopedWidgetSlotArguments;

	static FOverlaySlot::FSlotArguments Slot() { return FOverlaySlot::FSlotArguments(MakeShared<FOverlaySlot>()); }

	SLATE_BEGIN_ARGS(SOverlay) {}
		SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
	SLATE_END_ARGS()

	SOverlay();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	// A new slot at ZOrder, after the slots of the same or a lower z-order; INDEX_NONE puts it
	// above every slot (one more than the highest z-order).
	FScopedWidgetSlotArguments AddSlot(int32 ZOrder = INDEX_NONE);
	// Removes the slot of that z-order, or the last slot for INDEX_NONE; returns whether one went.
	bool RemoveSlot(int32 ZOrder = INDEX_NONE);
	bool RemoveSlot(TSharedRef<SWidget> Widget);
	void ClearChildren() { Children.Empty(); }
	int32 GetNumWidgets() const { return Children.Num(); }

	// Used by the scoped slot arguments: places the slot by its z-order.
	void InsertSlot(const TSharedRef<FOverlaySlot>& InSlot, int32 ZOrder);

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// Every slot gets the whole area, its child placed by the slot's padding and alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FOverlaySlot> Children;
};
