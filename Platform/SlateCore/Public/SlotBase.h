#pragma once
#include "CoreMinimal.h"

class SWidget;
class FChildren;
class FWidgetDumpFields;

// One place for a child widget in a panel or compound widget. A slot always holds a widget,
// the shared null widget when empty. The widget it holds gets the slot's owner as parent
// once the slot belongs to a children collection.
class SLATECORE_API FSlotBase
{
public:
	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget);
	virtual ~FSlotBase();
	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	const FChildren* GetOwner() const { return Owner; }
	SWidget* GetOwnerWidget() const;
	void SetOwner(const FChildren& InChildren);

	void AttachWidget(const TSharedRef<SWidget>& InWidget);
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	// Empties the slot and returns what it held (null when it was empty).
	TSharedPtr<SWidget> DetachWidget();

	// Stand-in: appends the slot's settings for the tree dump.
	virtual void DescribeSlot(FWidgetDumpFields& OutFields) const {}

private:
	void AssignParentToWidget();
	void DetachParentFromWidget();

	const FChildren* Owner = nullptr;
	TSharedRef<SWidget> Widget;
};

// The declarative arguments of one slot: the slot being made, filled by chained setters,
// and given to the panel with "+ Panel::Slot()" or by a scoped AddSlot():
//   Box->AddSlot().AutoHeight().Padding(4.0f) [ Child ];
template <typename SlotType, typename ArgumentsType>
class TSlotArgumentsBase
{
public:
	explicit TSlotArgumentsBase(const TSharedRef<SlotType>& InSlot) : Slot(InSlot) {}

	ArgumentsType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		Slot->AttachWidget(InChildWidget);
		return Me();
	}
	// Hands out the slot being made, valid for as long as the panel keeps it.
	ArgumentsType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = Slot.Get();
		return Me();
	}
	SlotType* GetSlot() const { return Slot.Get(); }
	const TSharedRef<SlotType>& GetSlotRef() const { return Slot; }

protected:
	ArgumentsType& Me() { return static_cast<ArgumentsType&>(*this); }

	TSharedRef<SlotType> Slot;
};
