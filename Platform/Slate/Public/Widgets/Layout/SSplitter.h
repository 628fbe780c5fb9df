#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

// How a splitter's children share space when the splitter is resized.
namespace ESplitterResizeMode
{
	enum Type : uint8
	{
		// Resizing moves the handle after the dragged one.
		FixedPosition,
		// Resizing keeps the sizes of the other children.
		FixedSize,
		// Resizing takes space from, or gives it to, every other child.
		Fill,
	};
}

DECLARE_DELEGATE_OneParam(FOnSlotResized, float);

// Children side by side (or one above the other) with a handle between each two, each
// child taking a share of the space given by its slot's size value.
class SLATE_API SSplitter : public SPanel
{
public:
	enum ESizeRule
	{
		// The child takes the size its content asks for.
		SizeToContent,
		// The child takes its size value as a share of the space.
		FractionOfParent,
	};

	class FSlot : public FSlotBase
	{
	public:
		class FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
		{
		public:
			FSlotArguments(const TSharedRef<FSlot>& InSlot) : TSlotArgumentsBase<FSlot, FSlotArguments>(InSlot) {}

			FSlotArguments& Value(TAttribute<float> InValue) { Slot->SetSizeValue(MoveTemp(InValue)); return *this; }
			FSlotArguments& MinSize(float InMinSize) { Slot->SetMinSize(InMinSize); return *this; }
			FSlotArguments& SizeRule(TAttribute<ESizeRule> InSizeRule) { Slot->SetSizingRule(MoveTemp(InSizeRule)); return *this; }
			FSlotArguments& Resizable(bool bInResizable) { Slot->SetResizable(bInResizable); return *this; }
			FSlotArguments& OnSlotResized(const FOnSlotResized& InDelegate) { Slot->OnSlotResized() = InDelegate; return *this; }
		};

		void SetSizeValue(TAttribute<float> InValue) { SizeValue = MoveTemp(InValue); }
		float GetSizeValue() const { return SizeValue.Get(1.0f); }
		void SetMinSize(float InMinSize) { MinSize = InMinSize; }
		float GetMinSize() const { return MinSize; }
		void SetSizingRule(TAttribute<ESizeRule> InSizeRule) { SizingRule = MoveTemp(InSizeRule); }
		ESizeRule GetSizingRule() const { return SizingRule.Get(FractionOfParent); }
		void SetResizable(bool bInResizable) { bIsResizable = bInResizable; }
		bool CanBeResized() const { return bIsResizable && GetSizingRule() == FractionOfParent; }
		FOnSlotResized& OnSlotResized() { return OnSlotResizedHandler; }

		// Value, then a minimum size when set and SizeToContent when chosen.
		virtual void DescribeSlot(FWidgetDumpFields& OutFields) const override;

	private:
		TAttribute<float> SizeValue = TAttribute<float>(1.0f);
		TAttribute<ESizeRule> SizingRule = TAttribute<ESizeRule>(FractionOfParent);
		float MinSize = 0.0f;
		bool bIsResizable = true;
		FOnSlotResized OnSlotResizedHandler;
	};

	typedef TScopedWidgetSlotArguments<FSlot::FSlotArguments, TPanelChildren<FSlot>> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeShared<FSlot>()); }

	SLATE_BEGIN_ARGS(SSplitter)
		: _Orientation(Orient_Horizontal)
		, _ResizeMode(ESplitterResizeMode::FixedPosition)
		, _PhysicalSplitterHandleSize(5.0f)
		, _HitDetectionSplitterHandleSize(5.0f)
		, _MinimumSlotHeight(20.0f)
		{}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(ESplitterResizeMode::Type, ResizeMode)
		SLATE_ARGUMENT(float, PhysicalSplitterHandleSize)
		SLATE_ARGUMENT(float, HitDetectionSplitterHandleSize)
		SLATE_ARGUMENT(float, MinimumSlotHeight)
		SLATE_EVENT(FSimpleDelegate, OnSplitterFinishedResizing)
	SLATE_END_ARGS()

	SSplitter();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &Children; }

	// A new slot at AtIndex, or last for INDEX_NONE.
	FScopedWidgetSlotArguments AddSlot(int32 AtIndex = INDEX_NONE) { return FScopedWidgetSlotArguments(MakeShared<FSlot>(), Children, AtIndex); }
	FSlot& SlotAt(int32 SlotIndex) { return Children[SlotIndex]; }
	void RemoveAt(int32 IndexToRemove) { Children.RemoveAt(IndexToRemove); }
	void ClearChildren() { Children.Empty(); }
	int32 NumSlots() const { return Children.Num(); }

	void SetOrientation(EOrientation NewOrientation) { Orientation = NewOrientation; }
	EOrientation GetOrientation() const { return Orientation; }
	ESplitterResizeMode::Type GetResizeMode() const { return ResizeMode; }
	float GetPhysicalSplitterHandleSize() const { return PhysicalSplitterHandleSize; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// Along the axis, a handle between each two children; size-to-content children take their
	// desired size, the others share what is left by their values (each at least its minimum
	// size). Across the axis every child gets the whole space.
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	// The children, then the handles between them.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// Each child's size along the axis, for the given length.
	TArray<double> ComputeChildSizes(double AllottedLength) const;

	TPanelChildren<FSlot> Children;
	EOrientation Orientation = Orient_Horizontal;
	ESplitterResizeMode::Type ResizeMode = ESplitterResizeMode::FixedPosition;
	float PhysicalSplitterHandleSize = 5.0f;
	FSimpleDelegate OnSplitterFinishedResizing;
};
