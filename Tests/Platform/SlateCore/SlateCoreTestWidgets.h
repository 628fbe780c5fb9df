/*
 * Holds widgets and a fixture shared by the Slate core tests. The widgets either record what a
 * test checks or expose it, and the fixture creates the application before each test and shuts it
 * down after. STestPaintedLeaf is the sized, painting leaf that the layout tests place. STestLeaf
 * and STestCompound carry arguments, slots and state for the declarative-syntax and dump tests,
 * and AddWindow wraps given content in a 200 by 100 window.
 */
#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SWindow.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Debugging/WidgetTreeDump.h"
#include "Framework/Application/SlateApplication.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Styling/WidgetStyle.h"
#include <gtest/gtest.h>

// This is the event type of STestLeaf's OnValue argument; its int32 parameter matches
// STestCompound::ReceiveValue.
DECLARE_DELEGATE_OneParam(FOnTestValue, int32);

// A leaf widget with one argument of each declarative kind, for the syntax and dump tests.
class STestLeaf : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STestLeaf)
		: _Number(7)
		{}
		SLATE_ARGUMENT(int32, Number)
		SLATE_ATTRIBUTE(FText, Label)
		SLATE_EVENT(FOnTestValue, OnValue)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		Number = InArgs._Number;
		Label = InArgs._Label;
		OnValue = InArgs._OnValue;
		// Records what GetVisibility returns while Construct runs, so a test can compare it with
		// the visibility declared through SNew.
		VisibilityAtConstruct = GetVisibility();
	}
	void Construct(const FArguments& InArgs, const FString& InRequired, int32 InRequiredNumber)
	{
		// Runs the plain Construct first, so the declared arguments are set before the required
		// values are stored.
		Construct(InArgs);
		Required = InRequired;
		RequiredNumber = InRequiredNumber;
	}

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override
	{
		SLeafWidget::DescribeState(OutFields);
		// Label is added after the base fields; an unbound Label is written as empty text.
		OutFields.AddText(TEXT("Label"), Label.Get(FText()));
	}

	int32 Number = 0;
	TAttribute<FText> Label;
	FOnTestValue OnValue;
	EVisibility VisibilityAtConstruct;
	FString Required;
	int32 RequiredNumber = 0;
};

// A template widget: SNew records its type with the template text.
template <typename ItemType>
class STestTemplateLeaf : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STestTemplateLeaf<ItemType>) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) {}
};

// A compound widget with a content slot, whose mouse double click is handled or not.
class STestCompound : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(STestCompound)
		: _HandlesDoubleClick(false)
		{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(bool, HandlesDoubleClick)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		bHandlesDoubleClick = InArgs._HandlesDoubleClick;
		ChildSlot[InArgs._Content.Widget];
	}
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	void ReceiveValue(int32 Value) { LastValue = Value; }
	// Exposes the slot so that tests can set its padding and alignment after construction.
	FCompoundWidgetOneChildSlot& GetChildSlot() { return ChildSlot; }

	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		// Counted whether or not it is handled, so a test can tell an unhandled double click that
		// arrived from one that never arrived.
		++DoubleClicks;
		return bHandlesDoubleClick ? FReply::Handled() : FReply::Unhandled();
	}

	bool bHandlesDoubleClick = false;
	int32 DoubleClicks = 0;
	int32 LastValue = 0;
};

// A leaf of a settable desired size that paints itself in one colour and counts how often its
// desired size is computed.
class STestPaintedLeaf : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STestPaintedLeaf)
		: _Size(FVector2D(10.0, 10.0))
		, _Color(FLinearColor::White)
		{}
		SLATE_ARGUMENT(FVector2D, Size)
		SLATE_ARGUMENT(FLinearColor, Color)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		Size = InArgs._Size;
		Color = InArgs._Color;
	}

	FVector2D Size;
	FLinearColor Color;
	// Mutable because ComputeDesiredSize is const; it goes up by one on every call.
	mutable int32 DesiredSizeComputations = 0;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		++DesiredSizeComputations;
		return Size;
	}
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override
	{
		// Draws one box over the whole allotted geometry, tinted by Color times the inherited
		// tint. LayerId is returned unchanged because only that one layer is used.
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), FCoreStyle::Get().GetBrush(TEXT("WhiteBrush")),
			ESlateDrawEffect::None, Color * InWidgetStyle.GetColorAndOpacityTint());
		return LayerId;
	}
};

// Creates the application for a test and shuts it down afterwards.
class FSlateApplicationTest : public ::testing::Test
{
protected:
	// Gives each test a fresh application; derived fixtures call this SetUp before they make any
	// widgets.
	virtual void SetUp() override { FSlateApplication::Create(); }
	virtual void TearDown() override { FSlateApplication::Shutdown(); }

	TSharedRef<SWindow> AddWindow(const TSharedRef<SWidget>& Content)
	{
		// The client size matches the 200 by 100 content that the hit tests lay out.
		return FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FText::FromString(TEXT("Test"))).ClientSize(FVector2D(200.0, 100.0))[Content]);
	}
};
