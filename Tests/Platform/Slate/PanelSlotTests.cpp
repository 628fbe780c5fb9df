/*
 * Checks that slot settings given to Slate panels are stored on their slots and read back
 * unchanged. Slots are given declaratively with operator+, through AddSlot or InsertSlot, or
 * through a pointer from Expose. They are read back through the panel's getters or through
 * ChildDumpLines. In the dump, settings left at their defaults do not appear, and children are
 * listed in the panel's own order, which for grids and overlays is not insertion order.
 */
#include "SlateTestHelpers.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SCanvas.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SHeader.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	TSharedRef<STextBlock> Text(const TCHAR* Value) { return SNew(STextBlock).Text(FText::FromString(Value)); }
}

TEST(BoxPanels, DeclarativeSlotsAndScopedAddSlotGiveTheSameSlots)
{
	TSharedRef<STextBlock> First = Text(TEXT("a"));
	// These two declarative slots become indices 0 and 1. Slot 0 is auto-sized, and slot 1
	// stretches with weight 2 but no further than 50.
	TSharedRef<SVerticalBox> Box = SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(4.0f).HAlign(HAlign_Center)[First]
		+ SVerticalBox::Slot().FillHeight(2.0f).MaxHeight(50.0f)[Text(TEXT("b"))];
	// AutoHeight and then FillHeight act on the same size rule, and the later call wins, giving
	// Stretch with value 3.
	Box->AddSlot().AutoHeight().FillHeight(3.0f).VAlign(VAlign_Bottom).Padding(1.0f, 2.0f)[Text(TEXT("c"))];
	{
		// A scoped slot is only added to the box when Slot is destroyed at the closing brace, so
		// the count is still 3 inside the block.
		SVerticalBox::FScopedWidgetSlotArguments Slot = Box->AddSlot();
		Slot.Padding(5.0f);
		Slot[Text(TEXT("d"))];
		EXPECT_EQ(Box->NumSlots(), 3) << "a scoped slot joins the box when it goes out of scope";
	}

	ASSERT_EQ(Box->NumSlots(), 4);
	EXPECT_EQ(Box->GetSlot(0).GetSizeRule(), FSizeParam::SizeRule_Auto);
	EXPECT_EQ(Box->GetSlot(0).GetPadding(), FMargin(4.0f));
	EXPECT_EQ(Box->GetSlot(0).GetHorizontalAlignment(), HAlign_Center);
	EXPECT_EQ(Box->GetSlot(1).GetSizeRule(), FSizeParam::SizeRule_Stretch);
	EXPECT_FLOAT_EQ(Box->GetSlot(1).GetSizeValue(), 2.0f);
	EXPECT_FLOAT_EQ(Box->GetSlot(1).GetMaxSize(), 50.0f);
	EXPECT_EQ(Box->GetSlot(2).GetSizeRule(), FSizeParam::SizeRule_Stretch) << "fill given after auto wins";
	EXPECT_FLOAT_EQ(Box->GetSlot(2).GetSizeValue(), 3.0f);
	EXPECT_EQ(Box->GetSlot(2).GetVerticalAlignment(), VAlign_Bottom);
	EXPECT_EQ(Box->GetSlot(2).GetPadding(), FMargin(1.0f, 2.0f));
	EXPECT_EQ(Box->GetSlot(3).GetPadding(), FMargin(5.0f));
	EXPECT_FLOAT_EQ(Box->GetSlot(3).GetSizeValue(), 1.0f) << "a box slot fills with 1 by default";
	EXPECT_EQ(First->GetParentWidget(), Box);
	EXPECT_EQ(Box->GetChildren()->GetChildAt(3)->GetParentWidget(), Box);
	EXPECT_EQ(Box->GetTypeAsString(), FString(TEXT("SVerticalBox")));
	// Each dump line is indented two spaces and gives the child's type, then its slot settings,
	// then its own properties.
	EXPECT_EQ(ChildDumpLines(Box)[0], FString(TEXT("  STextBlock slot(Auto HAlign=Center Padding=4) Text=\"a\"")));
}

TEST(BoxPanels, RemoveSlotAndInsertSlotReplaceTheMiddleOfAHeader)
{
	// An SHeader with content has three slots: a separator at index 0, the content in the middle,
	// and a third slot after it.
	TSharedRef<SHeader> Header = SNew(SHeader)[Text(TEXT("Title"))];
	ASSERT_EQ(Header->NumSlots(), 3);
	TSharedRef<SWidget> OldMiddle = Header->GetChildren()->GetChildAt(1);

	// RemoveSlot returns the index the widget held and leaves the widget without a parent. For a
	// widget not in the panel it returns INDEX_NONE.
	EXPECT_EQ(Header->RemoveSlot(OldMiddle), 1);
	EXPECT_FALSE(OldMiddle->IsParentValid());
	TSharedRef<STextBlock> NewMiddle = Text(TEXT("New"));
	// InsertSlot(1) puts the new text back in the middle, so the count returns to 3.
	Header->InsertSlot(1).AutoWidth().Padding(4.0f)[NewMiddle];

	ASSERT_EQ(Header->NumSlots(), 3);
	EXPECT_EQ(Header->GetChildren()->GetChildAt(1), NewMiddle);
	EXPECT_EQ(Header->GetSlot(1).GetSizeRule(), FSizeParam::SizeRule_Auto);
	EXPECT_EQ(Header->GetSlot(1).GetPadding(), FMargin(4.0f));
	EXPECT_EQ(Header->GetChildren()->GetChildAt(0)->GetTypeAsString(), FString(TEXT("SSeparator")));
	EXPECT_EQ(Header->RemoveSlot(Text(TEXT("not here"))), INDEX_NONE);
}

TEST(GridPanels, SlotsKeepColumnRowAndLayerAndLaterLayersComeLast)
{
	// Column 1 is given a fill of 0.5, and the "top" slot is put on layer 2 even though it is
	// added first.
	TSharedRef<SGridPanel> Grid = SNew(SGridPanel).FillColumn(1, 0.5f)
		+ SGridPanel::Slot(0, 0, SGridPanel::Layer(2))[Text(TEXT("top"))];
	Grid->AddSlot(2, 1).ColumnSpan(2).Padding(3.0f)[Text(TEXT("a"))];
	Grid->AddSlot(1, 0, SGridPanel::Layer(0))[Text(TEXT("b"))];
	// Setting column 3 extends the fill list to four entries, and column 2, never set, reads 0.
	Grid->SetColumnFill(3, 2.0f);

	// Children are ordered by layer. "a" and "b" are both on layer 0 and keep their insertion
	// order, and "top" on layer 2 comes last. Layer 0 is not printed.
	const TArray<FString> Lines = ChildDumpLines(Grid);
	ASSERT_EQ(Lines.Num(), 3);
	EXPECT_EQ(Lines[0], FString(TEXT("  STextBlock slot(Column=2 Row=1 ColumnSpan=2 Padding=3) Text=\"a\"")));
	EXPECT_EQ(Lines[1], FString(TEXT("  STextBlock slot(Column=1 Row=0) Text=\"b\"")));
	EXPECT_EQ(Lines[2], FString(TEXT("  STextBlock slot(Column=0 Row=0 Layer=2) Text=\"top\"")));
	EXPECT_FLOAT_EQ(Grid->GetColumnFill(1), 0.5f);
	EXPECT_FLOAT_EQ(Grid->GetColumnFill(3), 2.0f);
	EXPECT_FLOAT_EQ(Grid->GetColumnFill(2), 0.0f);
	Grid->SetColumnFill(-1, 9.0f);
	EXPECT_EQ(Grid->GetNumColumnFills(), 4) << "a negative column is refused";

	// The slot at column 1, row 2 makes two columns and three rows. Each column is max(30, 10 + 2
	// + 2) = 30 wide, giving 60. Each row is 10 + 2 + 2 = 14 high, giving 42.
	TSharedRef<SUniformGridPanel> Uniform = SNew(SUniformGridPanel).SlotPadding(FMargin(2.0f)).MinDesiredSlotWidth(30.0f);
	Uniform->AddSlot(1, 2)[SNew(SSpacer).Size(FVector2D(10.0, 10.0))];
	EXPECT_EQ(ChildDumpLines(Uniform)[0], FString(TEXT("  SSpacer slot(Column=1 Row=2) Size=(10,10)")));
	EXPECT_EQ(Uniform->GetDesiredSize(), FVector2D(60.0, 42.0));
}

TEST(WrapOverlayCanvasScrollSplitter, SlotsCarryTheirOwnSettings)
{
	TSharedRef<SUniformWrapPanel> Wrap = SNew(SUniformWrapPanel);
	Wrap->AddSlot()[Text(TEXT("w"))];
	Wrap->SetMaxDesiredSlotWidth(120.0f);
	Wrap->SetSlotPadding(FMargin(4.0f, 2.0f));
	EXPECT_FLOAT_EQ(Wrap->GetMaxDesiredSlotWidth(), 120.0f);
	EXPECT_EQ(Wrap->GetSlotPadding(), FMargin(4.0f, 2.0f));

	// In the overlay, AddSlot(-1) takes one above the highest ZOrder, 5 + 1 = 6. Slots are listed
	// by ZOrder: one, five, six.
	TSharedRef<SOverlay> Overlay = SNew(SOverlay) + SOverlay::Slot().ZOrder(5)[Text(TEXT("five"))];
	Overlay->AddSlot(-1).Padding(2.0f)[Text(TEXT("six"))];
	Overlay->AddSlot(1)[Text(TEXT("one"))];
	const TArray<FString> OverlayLines = ChildDumpLines(Overlay);
	ASSERT_EQ(OverlayLines.Num(), 3);
	EXPECT_EQ(OverlayLines[0], FString(TEXT("  STextBlock slot(ZOrder=1) Text=\"one\"")));
	EXPECT_EQ(OverlayLines[2], FString(TEXT("  STextBlock slot(ZOrder=6 Padding=2) Text=\"six\"")));

	TSharedRef<SCanvas> Canvas = SNew(SCanvas);
	// A canvas slot given no settings sits at position (0,0) with size (1,1).
	Canvas->AddSlot()[Text(TEXT("default"))];
	Canvas->AddSlot().HAlign(HAlign_Fill).VAlign(VAlign_Fill).Position(FVector2D(10.0, 20.0)).Size(FVector2D(30.0, 40.0))[Text(TEXT("placed"))];
	const TArray<FString> CanvasLines = ChildDumpLines(Canvas);
	EXPECT_EQ(CanvasLines[0], FString(TEXT("  STextBlock slot(Position=(0,0) Size=(1,1)) Text=\"default\"")));
	EXPECT_EQ(CanvasLines[1], FString(TEXT("  STextBlock slot(Position=(10,20) Size=(30,40) HAlign=Fill VAlign=Fill) Text=\"placed\"")));

	// The content is 100 high plus 3 padding above and below, 106 in all. With a 50 viewport, the
	// end offset is 106 - 50 = 56, the view fraction is 50/106, and an offset of 20 is 20/106 of
	// the content.
	TSharedRef<SScrollBox> Scroll = SNew(SScrollBox) + SScrollBox::Slot().Padding(3.0f)[SNew(SSpacer).Size(FVector2D(10.0, 100.0))];
	Scroll->SetViewportSize(50.0f);
	Scroll->SetScrollOffset(20.0f);
	EXPECT_FLOAT_EQ(Scroll->GetScrollOffsetOfEnd(), 56.0f);
	EXPECT_FLOAT_EQ(Scroll->GetViewFraction(), 50.0f / 106.0f);
	EXPECT_FLOAT_EQ(Scroll->GetViewOffsetFraction(), 20.0f / 106.0f);

	TSharedRef<SSplitter> Splitter = SNew(SSplitter).Orientation(Orient_Vertical)
		+ SSplitter::Slot().Value(0.25f)[Text(TEXT("left"))];
	SSplitter::FSlot* Exposed = nullptr;
	// AddSlot(0) inserts before "left", which moves to index 1. Expose hands back a pointer to the
	// new slot, and the slot's settings can be changed through it after construction.
	Splitter->AddSlot(0).Expose(Exposed)[Text(TEXT("first"))];
	ASSERT_NE(Exposed, nullptr);
	Exposed->SetSizeValue(0.75f);
	Exposed->SetMinSize(30.0f);
	EXPECT_EQ(&Splitter->SlotAt(0), Exposed);
	EXPECT_FLOAT_EQ(Splitter->SlotAt(1).GetSizeValue(), 0.25f);
	EXPECT_EQ(ChildDumpLines(Splitter)[0], FString(TEXT("  STextBlock slot(Value=0.75 MinSize=30) Text=\"first\"")));
	EXPECT_EQ(Splitter->GetOrientation(), Orient_Vertical);
}
