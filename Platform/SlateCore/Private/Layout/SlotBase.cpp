/*
 * Keeps each slot's widget and that widget's parent link in step with the FChildren that owns the
 * slot. A slot starts with the shared null widget. Each change of owner or widget first clears the
 * old link and then sets the new one through the owning widget. Slots holding the null widget
 * never set or clear a link. The file also dumps the non-default layout fields of a basic layout
 * slot and gives slotless children a static slot to return.
 */
#include "SlotBase.h"
#include "Layout/Children.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/SWidget.h"
#include "Widgets/SNullWidget.h"
#include "Debugging/WidgetTreeDump.h"

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::FSlotBase(const TSharedRef<SWidget>& InWidget)
	: Widget(InWidget)
{
}

FSlotBase::~FSlotBase()
{
	// Clears the widget's link to the owner so the widget is not left pointing through a slot that
	// no longer holds it.
	DetachParentFromWidget();
}

SWidget* FSlotBase::GetOwnerWidget() const
{
	return Owner ? &Owner->GetOwner() : nullptr;
}

void FSlotBase::SetOwner(const FChildren& InChildren)
{
	Owner = &InChildren;
	AssignParentToWidget();
}

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	// The old widget is unlinked before Widget is overwritten, because afterwards nothing here can
	// reach it.
	DetachParentFromWidget();
	Widget = InWidget;
	AssignParentToWidget();
}

TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	if (Widget == SNullWidget::NullWidget)
	{
		// A slot holding only the null widget has nothing to give back, so callers get an empty
		// pointer rather than the shared null widget.
		return TSharedPtr<SWidget>();
	}
	DetachParentFromWidget();
	TSharedPtr<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}

void FSlotBase::AssignParentToWidget()
{
	SWidget* OwnerWidget = GetOwnerWidget();
	// AsShared needs the owner to be held by a shared pointer already; while the owner is still
	// being built it is skipped, and its child gets no parent here.
	if (OwnerWidget && Widget != SNullWidget::NullWidget && OwnerWidget->DoesSharedInstanceExist())
	{
		Widget->AssignParentWidget(OwnerWidget->AsShared());
	}
}

void FSlotBase::DetachParentFromWidget()
{
	SWidget* OwnerWidget = GetOwnerWidget();
	if (OwnerWidget && Widget != SNullWidget::NullWidget)
	{
		Widget->ConditionallyDetatchParentWidget(OwnerWidget);
	}
}

void FBasicLayoutWidgetSlot::DescribeSlot(FWidgetDumpFields& OutFields) const
{
	// Only fields that differ from their defaults are written, so a dump shows just what this slot
	// changes.
	if (HAlignment != DefaultHAlignment)
	{
		OutFields.AddHAlign(TEXT("HAlign"), HAlignment);
	}
	if (VAlignment != DefaultVAlignment)
	{
		OutFields.AddVAlign(TEXT("VAlign"), VAlignment);
	}
	const FMargin Padding = GetPadding();
	if (Padding != FMargin())
	{
		OutFields.AddMargin(TEXT("Padding"), Padding);
	}
}

FSingleWidgetChildrenWithBasicLayoutSlot::FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner)
	: FChildren(InOwner)
{
	// The object is its own FChildren, so GetOwnerWidget reaches InOwner through it.
	SetOwner(*this);
}

const FSlotBase& NoSlotForSlotlessChildren()
{
	// The check reports every call; the static slot, holding the null widget, only gives the
	// function a reference to return.
	checkf(false, TEXT("Slotless children have no slots"));
	static FSlotBase NoSlot;
	return NoSlot;
}

const FSlotBase& FNoChildren::GetSlotAt(int32 ChildIndex) const
{
	return NoSlotForSlotlessChildren();
}
