#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"
#include "Types/SlateStructs.h"

// A panel that stacks its children along one axis, each in a slot that is either sized to
// its content (auto) or takes a share of the remaining space (fill), with an optional
// maximum size, padding and alignment. Collapsed children take no space.
class SLATE_API SBoxPanel : public SPanel
{
public:
	class FSlot : public FBasicLayoutWidgetSlot
	{
	public:
		void SetSizeParam(const FSizeParam& InSizeParam)
		{
			SizeRule = InSizeParam.SizeRule;
			SizeValue = InSizeParam.Value;
		}
		void SetSizeToAuto() { SetSizeParam(FAuto()); }
		void SetSizeToStretch(TAttribute<float> StretchCoefficient) { SetSizeParam(FStretch(StretchCoefficient)); }
		FSizeParam::ESizeRule GetSizeRule() const { return SizeRule; }
		float GetSizeValue() const { return SizeValue.Get(0.0f); }
		void SetMaxSize(TAttribute<float> InMaxSize) { MaxSize = MoveTemp(InMaxSize); }
		float GetMaxSize() const { return MaxSize.Get(0.0f); }

		// "Auto" or "Fill=<coefficient>", a maximum size when set, then alignment and padding.
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		FSizeParam::ESizeRule SizeRule = FSizeParam::SizeRule_Stretch;
		TAttribute<float> SizeValue = TAttribute<float>(1.0f);
		TAttribute<float> MaxSize = TAttribute<float>(0.0f);
	};

	virtual FChildren* GetChildren() override { return &Children; }

	// Removes the slot that holds SlotWidget; returns its index, or INDEX_NONE.
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }
	int32 NumSlots() const { return Children.Num(); }
	bool IsValidSlotIndex(int32 Index) const { return Children.IsValidIndex(Index); }
	EOrientation GetOrientation() const { return Orientation; }

protected:
	explicit SBoxPanel(EOrientation InOrientation);

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// Auto slots get their child's size along the axis, fill slots share what is left by their
	// coefficients (each at most its maximum size); across the axis every slot gets the whole
	// space. Inside its slot a child is placed by the slot's padding and alignment.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	TPanelChildren<FSlot> Children;

private:
	EOrientation Orientation;
};

// Children side by side, left to right.
class SLATE_API SHorizontalBox : public SBoxPanel
{
public:
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}

			FSlotArguments& AutoWidth()
			{
				Slot->SetSizeToAuto();
				return *this;
			}
			FSlotArguments& FillWidth(TAttribute<float> StretchCoefficient)
			{
				Slot->SetSizeToStretch(MoveTemp(StretchCoefficient));
				return *this;
			}
			FSlotArguments& MaxWidth(TAttribute<float> InMaxWidth)
			{
				Slot->SetMaxSize(MoveTemp(InMaxWidth));
				return *this;
			}
		};

		void SetAutoWidth() { SetSizeToAuto(); }
		void SetFillWidth(TAttribute<float> StretchCoefficient) { SetSizeToStretch(MoveTemp(StretchCoefficient)); }
		void SetMaxWidth(TAttribute<float> InMaxWidth) { SetMaxSize(MoveTemp(InMaxWidth)); }
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<SBoxPanel::FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SHorizontalBox) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SHorizontalBox();
	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return InsertSlot(INDEX_NONE); }
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, Index); }
	SBoxPanel::FSlot& GetSlot(int32 SlotIndex) { return Children[SlotIndex]; }
	const SBoxPanel::FSlot& GetSlot(int32 SlotIndex) const { return Children[SlotIndex]; }
};

// Children one above the other, top to bottom.
class SLATE_API SVerticalBox : public SBoxPanel
{
public:
	class FSlot : public SBoxPanel::FSlot
	{
	public:
		class FSlotArguments : public TBasicLayoutSlotArguments<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TBasicLayoutSlotArguments<FSlot, FSlotArguments>(InSlot) {}

			FSlotArguments& AutoHeight()
			{
				Slot->SetSizeToAuto();
				return *this;
			}
			FSlotArguments& FillHeight(TAttribute<float> StretchCoefficient)
			{
				Slot->SetSizeToStretch(MoveTemp(StretchCoefficient));
				return *this;
			}
			FSlotArguments& MaxHeight(TAttribute<float> InMaxHeight)
			{
				Slot->SetMaxSize(MoveTemp(InMaxHeight));
				return *this;
			}
		};

		void SetAutoHeight() { SetSizeToAuto(); }
		void SetFillHeight(TAttribute<float> StretchCoefficient) { SetSizeToStretch(MoveTemp(StretchCoefficient)); }
		void SetMaxHeight(TAttribute<float> InMaxHeight) { SetMaxSize(MoveTemp(InMaxHeight)); }
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<SBoxPanel::FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SVerticalBox) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SVerticalBox();
	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return InsertSlot(INDEX_NONE); }
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, Index); }
	SBoxPanel::FSlot& GetSlot(int32 SlotIndex) { return Children[SlotIndex]; }
	const SBoxPanel::FSlot& GetSlot(int32 SlotIndex) const { return Children[SlotIndex]; }
};
