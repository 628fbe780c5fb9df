/*
 * Places each child at a position and size set on its slot, not by measuring the child. Slots come
 * from the static Slot() arguments, or from AddSlot, which returns scoped arguments that carry the
 * new slot, the Children list and the insertion index. Position and Size are attributes, so they
 * may be bound and are read through GetPosition and GetSize whenever asked. The alignments are
 * plain enum values that choose which point of the child the position names. ComputeDesiredSize
 * returns zero whatever the children are, so the canvas gets its area only from its parent.
 */
#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// Children placed at explicit positions and sizes.
class SLATE_API SCanvas : public SPanel
{
public:
	class FSlot : public FSlotBase
	{
	public:
		// Each setter forwards to the slot it wraps and returns *this, so the calls chain in the
		// declarative syntax.
		class FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TSlotArgumentsBase<FSlot, FSlotArguments>(InSlot) {}

			FSlotArguments& Position(TAttribute<FVector2D> InPosition) { Slot->SetPosition(MoveTemp(InPosition)); return *this; }
			FSlotArguments& Size(TAttribute<FVector2D> InSize) { Slot->SetSize(MoveTemp(InSize)); return *this; }
			FSlotArguments& HAlign(EHorizontalAlignment InHAlignment) { Slot->SetHorizontalAlignment(InHAlignment); return *this; }
			FSlotArguments& VAlign(EVerticalAlignment InVAlignment) { Slot->SetVerticalAlignment(InVAlignment); return *this; }
		};

		void SetPosition(TAttribute<FVector2D> InPosition) { Position = MoveTemp(InPosition); }
		// An attribute that was never set makes Get return the origin, the same value the slot
		// starts with.
		FVector2D GetPosition() const { return Position.Get(FVector2D::ZeroVector); }
		void SetSize(TAttribute<FVector2D> InSize) { Size = MoveTemp(InSize); }
		// Size falls back to 1 by 1 both at start and when given an unset attribute, so a child
		// without a size still gets a one-unit box and never a zero one.
		FVector2D GetSize() const { return Size.Get(FVector2D(1.0, 1.0)); }
		void SetHorizontalAlignment(EHorizontalAlignment InHAlignment) { HAlignment = InHAlignment; }
		EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
		void SetVerticalAlignment(EVerticalAlignment InVAlignment) { VAlignment = InVAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

		// Position and Size, then the alignments that are not Left and Top.
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		TAttribute<FVector2D> Position = TAttribute<FVector2D>(FVector2D::ZeroVector);
		TAttribute<FVector2D> Size = TAttribute<FVector2D>(FVector2D(1.0, 1.0));
		EHorizontalAlignment HAlignment = HAlign_Left;
		EVerticalAlignment VAlignment = VAlign_Top;
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SCanvas) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SCanvas();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	// INDEX_NONE as the index makes the new slot follow all the existing ones in Children.
	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, INDEX_NONE); }
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }

protected:
	// Inside an auto slot of a box panel the canvas therefore gets no room along that axis; it
	// must sit in a fill slot or another parent that gives it space.
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return FVector2D::ZeroVector; }
	// Each child at its slot's position and size; the alignments say which point of the child
	// the position names (Left/Top: its top-left corner, Center: its middle, Right/Bottom: the far edge).
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	// Holds the slots in the order they were added.
	TPanelChildren<FSlot> Children;
};
