#pragma once
#include "CoreMinimal.h"
#include "SlotBase.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/SWidget.h"
#include "Widgets/SNullWidget.h"

// The children of one widget, in order, each in a slot of the owner's kind.
class SLATECORE_API FChildren
{
public:
	explicit FChildren(SWidget* InOwner) : Owner(InOwner) {}
	virtual ~FChildren() = default;
	FChildren(const FChildren&) = delete;
	FChildren& operator=(const FChildren&) = delete;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
	// Whether GetSlotAt can be asked: false for children kept without slots.
	virtual bool SupportSlots() const { return true; }
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const = 0;

	SWidget& GetOwner() const { return *Owner; }

	template <typename Predicate>
	void ForEachWidget(Predicate Pred)
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			Pred(*GetChildAt(Index));
		}
	}

protected:
	SWidget* Owner;
};

// The children of a widget that has none.
class SLATECORE_API FNoChildren : public FChildren
{
public:
	using FChildren::FChildren;
	static FNoChildren NoChildrenInstance;

	virtual int32 Num() const override { return 0; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { check(false); return SNullWidget::NullWidget; }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { check(false); return SNullWidget::NullWidget; }
	virtual bool SupportSlots() const override { return false; }
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const override;
};

// Children kept as a plain list of widgets, without slots.
template <typename ChildType>
class TSlotlessChildren : public FChildren
{
public:
	using FChildren::FChildren;
	virtual ~TSlotlessChildren() override { Empty(); }

	virtual int32 Num() const override { return Children.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Children[Index]; }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Children[Index]; }
	virtual bool SupportSlots() const override { return false; }
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const override;

	int32 Add(const TSharedRef<ChildType>& Child)
	{
		if (Owner && Owner->DoesSharedInstanceExist() && Child != SNullWidget::NullWidget)
		{
			Child->AssignParentWidget(Owner->AsShared());
		}
		return Children.Add(Child);
	}
	void Empty()
	{
		for (const TSharedRef<ChildType>& Child : Children)
		{
			Child->ConditionallyDetatchParentWidget(Owner);
		}
		Children.Empty();
	}
	const TSharedRef<ChildType>& operator[](int32 Index) const { return Children[Index]; }

private:
	TArray<TSharedRef<ChildType>> Children;
};

// Stops at the first use: slotless children have no slot to hand out.
SLATECORE_API const FSlotBase& NoSlotForSlotlessChildren();

template <typename ChildType>
const FSlotBase& TSlotlessChildren<ChildType>::GetSlotAt(int32 ChildIndex) const
{
	return NoSlotForSlotlessChildren();
}

// A slot argument object returned by a panel's AddSlot/InsertSlot: the slot joins the
// panel's children when the object goes out of scope, at the end of the statement.
template <typename SlotArgumentsType, typename ChildrenType>
class TScopedWidgetSlotArguments final : public SlotArgumentsType
{
public:
	template <typename SlotType>
	TScopedWidgetSlotArguments(const TSharedRef<SlotType>& InSlot, ChildrenType& InChildren, int32 InIndex)
		: SlotArgumentsType(InSlot), Children(&InChildren), Index(InIndex)
	{
	}
	TScopedWidgetSlotArguments(TScopedWidgetSlotArguments&& Other)
		: SlotArgumentsType(Other), Children(Other.Children), Index(Other.Index)
	{
		Other.Children = nullptr;
	}
	TScopedWidgetSlotArguments(const TScopedWidgetSlotArguments&) = delete;
	TScopedWidgetSlotArguments& operator=(const TScopedWidgetSlotArguments&) = delete;
	~TScopedWidgetSlotArguments()
	{
		if (Children)
		{
			Children->InsertSlot(this->GetSlotRef(), Index);
		}
	}

private:
	ChildrenType* Children;
	int32 Index;
};

// The children of a panel: slots of one kind, each holding one widget. A panel hands out
// TScopedWidgetSlotArguments<its slot's FSlotArguments, its TPanelChildren> from AddSlot.
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	using FChildren::FChildren;

	virtual int32 Num() const override { return Slots.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const override { return *Slots[ChildIndex]; }

	// Adds the slot of the arguments at Index, or last for INDEX_NONE; returns its index.
	template <typename SlotArgumentsType>
	int32 AddSlot(const SlotArgumentsType& SlotArguments) { return InsertSlot(SlotArguments.GetSlotRef(), INDEX_NONE); }
	template <typename SlotArgumentsType>
	void AddSlots(const TArray<SlotArgumentsType>& SlotArguments)
	{
		for (const SlotArgumentsType& Arguments : SlotArguments)
		{
			AddSlot(Arguments);
		}
	}
	int32 InsertSlot(const TSharedRef<SlotType>& InSlot, int32 Index)
	{
		const int32 InsertAt = (Index == INDEX_NONE || Index > Slots.Num()) ? Slots.Num() : Index;
		// Room for a few slots at once: most panels hold a handful, which would otherwise regrow the array twice.
		if (Slots.Max() == 0)
		{
			Slots.Reserve(InitialSlots);
		}
		Slots.Insert(InSlot, InsertAt);
		InSlot->SetOwner(*this);
		return InsertAt;
	}
	void RemoveAt(int32 Index) { Slots.RemoveAt(Index); }
	void Empty() { Slots.Empty(); }
	void Swap(int32 IndexA, int32 IndexB) { Slots.Swap(IndexA, IndexB); }
	bool IsValidIndex(int32 Index) const { return Slots.IsValidIndex(Index); }
	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }
	// The index of the slot that holds Widget, or INDEX_NONE.
	int32 FindWidget(const SWidget& Widget) const
	{
		return Slots.IndexOfByPredicate([&Widget](const TSharedRef<SlotType>& Slot) { return Slot->GetWidget().Get() == &Widget; });
	}

private:
	static constexpr int32 InitialSlots = 4;

	TArray<TSharedRef<SlotType>> Slots;
};

// One child in one basic layout slot: the child slot of a compound widget or a box.
//   ChildSlot.HAlign(HAlign_Center).Padding(2.0f) [ Content ];
class SLATECORE_API FSingleWidgetChildrenWithBasicLayoutSlot : public FChildren, public FBasicLayoutWidgetSlot
{
public:
	explicit FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner);

	using FChildren::GetOwner;

	virtual int32 Num() const override { return 1; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { check(Index == 0); return GetWidget(); }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { check(Index == 0); return GetWidget(); }
	virtual const FSlotBase& GetSlotAt(int32 ChildIndex) const override { check(ChildIndex == 0); return *this; }
	// The owner describes its one slot as its own state (padding, alignment).
	virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override {}

	FSingleWidgetChildrenWithBasicLayoutSlot& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(TAttribute<FMargin> InPadding)
	{
		SetPadding(MoveTemp(InPadding));
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
	FSingleWidgetChildrenWithBasicLayoutSlot& HAlign(EHorizontalAlignment InHAlignment)
	{
		SetHorizontalAlignment(InHAlignment);
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& VAlign(EVerticalAlignment InVAlignment)
	{
		SetVerticalAlignment(InVAlignment);
		return *this;
	}
};

typedef FSingleWidgetChildrenWithBasicLayoutSlot FCompoundWidgetOneChildSlot;
