// Where panels put their children: each case arranges a panel in a given area and compares the
// rectangles (offset and size in the panel's space) its children get.
#include "SlateTestHelpers.h"
#include "Layout/ArrangedChildren.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SCanvas.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboButton.h"

namespace
{
	struct FRect
	{
		double X;
		double Y;
		double W;
		double H;
	};

	// Rectangles match when every field differs by less than 1e-3, so results like 42.5 or 72.5
	// compare without exact float equality; EXPECT_EQ on two TArray<FRect> applies this to each
	// element in order.
	bool operator==(const FRect& A, const FRect& B)
	{
		const double Tolerance = 1.e-3;
		return FMath::Abs(A.X - B.X) < Tolerance && FMath::Abs(A.Y - B.Y) < Tolerance && FMath::Abs(A.W - B.W) < Tolerance && FMath::Abs(A.H - B.H) < Tolerance;
	}

	TSharedRef<SSpacer> Child(double Width, double Height)
	{
		return SNew(SSpacer).Size(FVector2D(Width, Height));
	}

	// The rectangles of the children the panel arranges in an area of Size at the origin.
	TArray<FRect> Arrange(const TSharedRef<SWidget>& Panel, const FVector2D& Size)
	{
		// EVisibility::All lets the list take children of any visibility, so a child missing from
		// the result was left out by the panel, as in the collapsed case below.
		FArrangedChildren Arranged(EVisibility::All);
		// A root geometry of Size with an identity transform puts the panel at the origin at scale
		// 1, so each child's absolute position is its offset in the panel's space.
		Panel->ArrangeChildren(FGeometry::MakeRoot(Size, FSlateLayoutTransform()), Arranged);
		TArray<FRect> Rects;
		for (const FArrangedWidget& Widget : Arranged.GetInternalArray())
		{
			const FVector2D Position = Widget.Geometry.GetAbsolutePosition();
			Rects.Add({ Position.X, Position.Y, Widget.Geometry.GetLocalSize().X, Widget.Geometry.GetLocalSize().Y });
		}
		return Rects;
	}

	// Fill is read only when bAuto is false. A MaxSize of 0 sets no limit, as the unclamped fills
	// of the first case show. ChildSize is the spacer's desired size.
	struct FBoxSlotCase
	{
		bool bAuto;
		float Fill;
		float MaxSize;
		FMargin Padding;
		EHorizontalAlignment HAlign;
		EVerticalAlignment VAlign;
		FVector2D ChildSize;
		bool bCollapsed;
	};

	struct FBoxCase
	{
		const TCHAR* Name;
		EOrientation Orientation;
		FVector2D Allotted;
		TArray<FBoxSlotCase> Slots;
		TArray<FRect> Expected;
	};

	// Builds the box in two passes: every spacer is added first, then each slot is fetched by
	// index and configured, so slot Index carries Case.Slots[Index]. Configuring through the base
	// FSlot lets one lambda serve both orientations.
	TSharedRef<SBoxPanel> MakeBox(const FBoxCase& Case)
	{
		const auto Fill = [](SBoxPanel::FSlot& Slot, const FBoxSlotCase& SlotCase)
		{
			if (SlotCase.bAuto) { Slot.SetSizeToAuto(); } else { Slot.SetSizeToStretch(SlotCase.Fill); }
			Slot.SetMaxSize(SlotCase.MaxSize);
			Slot.SetPadding(SlotCase.Padding);
			Slot.SetHorizontalAlignment(SlotCase.HAlign);
			Slot.SetVerticalAlignment(SlotCase.VAlign);
		};
		TSharedRef<SBoxPanel> Box = Case.Orientation == Orient_Horizontal ? StaticCastSharedRef<SBoxPanel>(SNew(SHorizontalBox)) : StaticCastSharedRef<SBoxPanel>(SNew(SVerticalBox));
		for (const FBoxSlotCase& SlotCase : Case.Slots)
		{
			TSharedRef<SSpacer> Spacer = Child(SlotCase.ChildSize.X, SlotCase.ChildSize.Y);
			if (SlotCase.bCollapsed)
			{
				Spacer->SetVisibility(EVisibility::Collapsed);
			}
			if (Case.Orientation == Orient_Horizontal)
			{
				StaticCastSharedRef<SHorizontalBox>(Box)->AddSlot()[Spacer];
			}
			else
			{
				StaticCastSharedRef<SVerticalBox>(Box)->AddSlot()[Spacer];
			}
		}
		for (int32 Index = 0; Index < Case.Slots.Num(); ++Index)
		{
			SBoxPanel::FSlot& Slot = Case.Orientation == Orient_Horizontal ? StaticCastSharedRef<SHorizontalBox>(Box)->GetSlot(Index) : StaticCastSharedRef<SVerticalBox>(Box)->GetSlot(Index);
			Fill(Slot, Case.Slots[Index]);
		}
		return Box;
	}
}

TEST(LayoutGeometry, BoxPanelsGiveAutoSlotsTheirContentAndShareTheRestByFillCoefficients)
{
	const FMargin None(0.0f);
	// First case: the auto slot takes its child's 30, and the remaining 170 is split 1:3 into 42.5
	// and 127.5. Second case: the auto slot is 10 + 2 + 2 = 14 tall, and its child is centred in
	// the 92 left after 4 a side, so x = 4 + (92 - 20) / 2 = 40. The fill gets the other 86 from y
	// = 14, with its child at the bottom right: x = 70, y = 14 + 86 - 20 = 80.
	const TArray<FBoxCase> Cases = {
		{ TEXT("auto then fills of 1 and 3"), Orient_Horizontal, FVector2D(200, 50),
			{ { true, 0, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(30, 10), false },
				{ false, 1, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(10, 10), false },
				{ false, 3, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(10, 10), false } },
			{ { 0, 0, 30, 50 }, { 30, 0, 42.5, 50 }, { 72.5, 0, 127.5, 50 } } },
		{ TEXT("padding and alignment inside the slots"), Orient_Vertical, FVector2D(100, 100),
			{ { true, 0, 0, FMargin(4, 2, 4, 2), HAlign_Center, VAlign_Fill, FVector2D(20, 10), false },
				{ false, 1, 0, None, HAlign_Right, VAlign_Bottom, FVector2D(30, 20), false } },
			{ { 40, 2, 20, 10 }, { 70, 80, 30, 20 } } },
		{ TEXT("a fill slot stops at its maximum size"), Orient_Horizontal, FVector2D(300, 20),
			{ { false, 1, 50, None, HAlign_Fill, VAlign_Fill, FVector2D(10, 10), false },
				{ false, 1, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(10, 10), false } },
			{ { 0, 0, 50, 20 }, { 50, 0, 150, 20 } } },
		{ TEXT("a collapsed child takes no space"), Orient_Vertical, FVector2D(50, 60),
			{ { true, 0, 0, None, HAlign_Left, VAlign_Fill, FVector2D(10, 10), true },
				{ true, 0, 0, None, HAlign_Left, VAlign_Fill, FVector2D(10, 20), false } },
			{ { 0, 0, 10, 20 } } },
		{ TEXT("autos larger than the box leave the fill nothing"), Orient_Horizontal, FVector2D(40, 10),
			{ { true, 0, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(30, 10), false },
				{ true, 0, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(30, 10), false },
				{ false, 1, 0, None, HAlign_Fill, VAlign_Fill, FVector2D(5, 5), false } },
			{ { 0, 0, 30, 10 }, { 30, 0, 30, 10 }, { 60, 0, 0, 10 } } },
	};
	// Third case: each fill is due 150 of 300; the first stops at 50 and the second still gets
	// 150, not the 250 left. Fourth: the collapsed child has no rectangle, and the next starts at
	// y = 0, 10 wide because it is left aligned. Fifth: the autos take 60 of only 40, so the fill
	// gets width 0 at x = 60, past the box's edge.
	for (const FBoxCase& Case : Cases)
	{
		EXPECT_EQ(Arrange(MakeBox(Case), Case.Allotted), Case.Expected) << Case.Name;
	}
}

namespace
{
	// A leaf of 10 by 10 that counts how often its desired size is computed.
	class SCountedLeaf : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SCountedLeaf) {}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs) {}

		mutable int32 Computations = 0;

	protected:
		// Each call adds one, so the count shows how often the layout computed this leaf's size,
		// not how often the size was read.
		virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
		{
			++Computations;
			return FVector2D(10.0, 10.0);
		}
	};
}

TEST(LayoutGeometry, ABoxMeasuresEachChildOnceSoNestedBoxesMeasureTheirContentOnce)
{
	const TSharedRef<SCountedLeaf> Leaf = SNew(SCountedLeaf);
	TSharedRef<SWidget> Outer = Leaf;
	// Odd levels wrap the widget in a vertical box and even levels in a horizontal box, each with
	// padding 1 on every side, so every level adds 2 on both axes: 10 + 10 × 2 = 30.
	for (int32 Level = 0; Level < 10; ++Level)
	{
		Outer = Level % 2 ? StaticCastSharedRef<SWidget>(SNew(SVerticalBox) + SVerticalBox::Slot().Padding(1.0f)[Outer])
			: StaticCastSharedRef<SWidget>(SNew(SHorizontalBox) + SHorizontalBox::Slot().Padding(1.0f)[Outer]);
	}
	EXPECT_EQ(Outer->GetDesiredSize(), FVector2D(30.0, 30.0));
	// A single computation under ten enclosing boxes shows the leaf's size is computed once and
	// reused by every level above it.
	EXPECT_EQ(Leaf->Computations, 1);
}

TEST(LayoutGeometry, GridColumnsFitTheirCellsAndFillColumnsTakeWhatIsLeft)
{
	const TSharedRef<SGridPanel> Grid = SNew(SGridPanel).FillColumn(1, 1.0f)
		+ SGridPanel::Slot(0, 0)[Child(20, 10)]
		+ SGridPanel::Slot(1, 0).HAlign(HAlign_Center).Padding(2.0f)[Child(30, 6)]
		+ SGridPanel::Slot(0, 1).ColumnSpan(2)[Child(100, 5)]
		+ SGridPanel::Slot(0, 2).Nudge(FVector2D(3, 4)).HAlign(HAlign_Left).VAlign(VAlign_Top)[Child(8, 8)];
	// Column 0 is as wide as half the spanning cell (50); column 1 fills the other 150. Rows are
	// as high as their cells: 10, 5 and 8.
	const TArray<FRect> Expected = { { 0, 0, 50, 10 }, { 50 + 2 + (146 - 30) / 2.0, 2, 30, 6 }, { 0, 10, 200, 5 }, { 3, 19, 8, 8 } };
	// Second cell: column 1 begins at 50, and padding 2 leaves 146 by 6 inside row 0's 10, so
	// centring the 30-wide child gives x = 110. Last cell: row 2 begins at 10 + 5 = 15, so the
	// nudge puts it at (3, 19).
	EXPECT_EQ(Arrange(Grid, FVector2D(200, 40)), Expected);
	// The desired size has no share for the fill column: its width is the spanning cell's 100, and
	// its height is the sum of the rows, 10 + 5 + 8.
	EXPECT_EQ(Grid->GetDesiredSize(), FVector2D(100, 23));
}

TEST(LayoutGeometry, ScrollBoxStacksItsChildrenMovedBackByTheOffsetBesideItsScrollBar)
{
	struct FCase
	{
		const TCHAR* Name;
		EOrientation Orientation;
		float Offset;
		FVector2D Allotted;
		TArray<FRect> Expected;
		float OffsetOfEnd;
	};
	// Vertical in 100 by 50: the 90 of content overflows, so a scroll bar takes 8 of the width,
	// and offset 20 moves the children to y = -20, 10 and 40. The end offset is 90 - 50 = 40, or 0
	// when the content fits. Sideways: 120 overflows 100, the bar takes 8 of the height, and the
	// end offset is 20.
	const TArray<FCase> Cases = {
		{ TEXT("longer than the view: a scroll bar, children moved up"), Orient_Vertical, 20.0f, FVector2D(100, 50),
			{ { 0, -20, 92, 30 }, { 0, 10, 92, 30 }, { 0, 40, 92, 30 } }, 40.0f },
		{ TEXT("all in view: no scroll bar"), Orient_Vertical, 0.0f, FVector2D(100, 200),
			{ { 0, 0, 100, 30 }, { 0, 30, 100, 30 }, { 0, 60, 100, 30 } }, 0.0f },
		{ TEXT("sideways"), Orient_Horizontal, 5.0f, FVector2D(100, 40),
			{ { -5, 0, 40, 32 }, { 35, 0, 40, 32 }, { 75, 0, 40, 32 } }, 20.0f },
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<SScrollBox> Scroll = SNew(SScrollBox).Orientation(Case.Orientation)
			+ SScrollBox::Slot()[Child(40, 30)]
			+ SScrollBox::Slot()[Child(40, 30)]
			+ SScrollBox::Slot()[Child(40, 30)];
		Scroll->SetScrollOffset(Case.Offset);
		EXPECT_EQ(Arrange(Scroll, Case.Allotted), Case.Expected) << Case.Name;
		// The layout gives the box the length of its view.
		EXPECT_EQ(Scroll->GetScrollOffsetOfEnd(), Case.OffsetOfEnd) << Case.Name;
	}
}

TEST(LayoutGeometry, OverlaysCanvasesUniformPanelsAndSplittersPlaceTheirChildren)
{
	struct FCase
	{
		const TCHAR* Name;
		TSharedRef<SWidget> Panel;
		FVector2D Allotted;
		TArray<FRect> Expected;
	};
	// Overlay: padding 5 shrinks the first slot to 90 by 40, and the second sits at the top right,
	// x = 100 - 10. Canvas: a 20 by 10 slot centred on x = 50 with its bottom at y = 50 lands at
	// (40, 40). Uniform grid: two columns and two rows in 100 by 60 make cells of 50 by 30.
	const TArray<FCase> Cases = {
		{ TEXT("overlay: every slot over the whole area"),
			SNew(SOverlay) + SOverlay::Slot().Padding(5.0f)[Child(10, 10)] + SOverlay::Slot().HAlign(HAlign_Right).VAlign(VAlign_Top)[Child(10, 10)],
			FVector2D(100, 50), { { 5, 5, 90, 40 }, { 90, 0, 10, 10 } } },
		{ TEXT("canvas: the position names the child's bottom middle"),
			SNew(SCanvas) + SCanvas::Slot().Position(FVector2D(50, 50)).Size(FVector2D(20, 10)).HAlign(HAlign_Center).VAlign(VAlign_Bottom)[Child(1, 1)],
			FVector2D(100, 100), { { 40, 40, 20, 10 } } },
		{ TEXT("uniform grid: equal cells"),
			SNew(SUniformGridPanel) + SUniformGridPanel::Slot(0, 0)[Child(5, 5)] + SUniformGridPanel::Slot(1, 0)[Child(5, 5)] + SUniformGridPanel::Slot(0, 1)[Child(5, 5)],
			FVector2D(100, 60), { { 0, 0, 50, 30 }, { 50, 0, 50, 30 }, { 0, 30, 50, 30 } } },
		{ TEXT("wrap panel: as many cells to a row as fit"),
			SNew(SUniformWrapPanel) + SUniformWrapPanel::Slot()[Child(30, 10)] + SUniformWrapPanel::Slot()[Child(30, 10)] + SUniformWrapPanel::Slot()[Child(30, 10)],
			FVector2D(70, 40), { { 0, 0, 30, 10 }, { 30, 0, 30, 10 }, { 0, 10, 30, 10 } } },
		{ TEXT("splitter: shares by value around the handle"),
			SNew(SSplitter) + SSplitter::Slot().Value(1.0f)[Child(5, 5)] + SSplitter::Slot().Value(3.0f)[Child(5, 5)],
			FVector2D(205, 30), { { 0, 0, 50, 30 }, { 55, 0, 150, 30 } } },
		{ TEXT("box: the child inside the padding, aligned"),
			SNew(SBox).Padding(4.0f).HAlign(HAlign_Center).VAlign(VAlign_Bottom)[Child(10, 6)],
			FVector2D(50, 30), { { 20, 20, 10, 6 } } },
	};
	// Wrap: two 30-wide cells fit in 70, so the third starts a row at y = 10. Splitter: 5 between
	// x = 50 and 55 goes to the handle, and the other 200 is shared 1:3. Box: padding 4 leaves 42
	// by 22 from (4, 4), so x = 4 + 16 and y = 4 + 22 - 6.
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Arrange(Case.Panel, Case.Allotted), Case.Expected) << Case.Name;
	}
}

TEST(LayoutGeometry, ButtonsPutTheirContentInsideTheContentPaddingPlusTheirStylesPadding)
{
	// The core style's button: 12 at the sides, and a press moves the content down by one.
	const FButtonStyle& Core = *SButton::DefaultButtonStyle();
	EXPECT_EQ(Core.NormalPadding, FMargin(12.0f, 1.5f, 12.0f, 1.5f));
	EXPECT_EQ(Core.PressedPadding, FMargin(12.0f, 2.5f, 12.0f, 0.5f));
	EXPECT_EQ(FCoreStyle::Get().GetWidgetStyle<FComboButtonStyle>(TEXT("ComboButton")).ButtonStyle.NormalPadding, Core.NormalPadding);

	const auto MakeButton = [](const FMargin& ContentPadding, const FButtonStyle* Style)
	{
		return SNew(SButton).ContentPadding(ContentPadding).ButtonStyle(Style)[Child(20, 10)];
	};
	// A mouse press leaves the button pressed, so its style's pressed padding applies. The same
	// button is returned so it fits in a case initializer.
	const auto Pressed = [](const TSharedRef<SButton>& Button)
	{
		Button->OnMouseButtonDown(FGeometry(), MakeClick());
		return Button;
	};
	const auto MakeCombo = [](const FMargin& ContentPadding, bool bOpen)
	{
		const TSharedRef<SComboButton> Combo = SNew(SComboButton).ContentPadding(ContentPadding).HasDownArrow(false).VAlign(VAlign_Fill)
			.ButtonContent()[Child(20, 10)];
		Combo->SetIsOpen(bOpen);
		return Combo;
	};
	// -16 at the sides outweighs the style's 12, so the content overhangs the button by 4 on each
	// side.
	const FMargin StartUp(-16.0f, 0.0f, -16.0f, 0.0f);
	struct FCase
	{
		const TCHAR* Name;
		TSharedRef<SWidget> Button;
		FVector2D Desired;
		FRect Content;
	};
	// Each in an area of 100 by 30 at the origin.
	const FCase Cases[] = {
		{ TEXT("the start-up padding overhangs by 4 a side"), MakeButton(StartUp, &Core), FVector2D(12, 13), { -4, 1.5, 108, 27 } },
		{ TEXT("pressed"), Pressed(MakeButton(StartUp, &Core)), FVector2D(12, 13), { -4, 2.5, 108, 27 } },
		{ TEXT("the widget's default padding"), SNew(SButton)[Child(20, 10)], FVector2D(52, 17), { 16, 3.5, 68, 23 } },
		{ TEXT("a style without padding"), MakeButton(FMargin(4.0f, 2.0f), &FButtonStyle::GetDefault()), FVector2D(28, 14), { 4, 2, 92, 26 } },
		{ TEXT("combo button"), MakeCombo(FMargin(0.0f), false), FVector2D(44, 13), { 12, 1.5, 76, 27 } },
		{ TEXT("open combo button"), MakeCombo(FMargin(1.0f), true), FVector2D(46, 15), { 13, 2.5, 74, 25 } },
	};
	// Start-up: -4 a side gives x = -4, width 108, and a desired 12 by 13. Default: 52 by 17 means
	// 16 and 3.5 a side, which is the style's 12 and 1.5 plus a content padding of 4 and 2. A
	// style without padding leaves only 4 and 2. An open combo with padding 1 gives 13 and 2.5 on
	// every side, so being open does not bring in the pressed padding.
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Button->GetDesiredSize(), Case.Desired) << Case.Name;
		EXPECT_EQ(Arrange(Case.Button, FVector2D(100, 30)), (TArray<FRect>{ Case.Content })) << Case.Name;
	}

	// The content padding reads back as it was given, and the dump shows it; a change of it or of
	// the style moves the content.
	const TSharedRef<SButton> Button = MakeButton(StartUp, &Core);
	EXPECT_EQ(Button->GetContentPadding(), StartUp);
	EXPECT_TRUE(FWidgetTreeDump::DumpLines(Button)[0].Contains(TEXT("Padding=(-16,0,-16,0)"))) << FWidgetTreeDump::DumpLines(Button)[0].ToStd();
	Button->SetContentPadding(FMargin(0.0f));
	Button->SetButtonStyle(&FButtonStyle::GetDefault());
	EXPECT_EQ(Arrange(Button, FVector2D(100, 30)), (TArray<FRect>{ FRect{ 0, 0, 100, 30 } }));
}

TEST_F(FSlateTest, ALayoutPassGivesEveryWidgetItsGeometryInScreenSpace)
{
	TSharedPtr<SSpacer> Inner;
	TSharedPtr<SSpacer> Hidden;
	const TSharedRef<SVerticalBox> Content = SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(10.0f)[SAssignNew(Inner, SSpacer).Size(FVector2D(20, 10))]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Hidden, SSpacer).Size(FVector2D(5, 5)).Visibility(EVisibility::Hidden)];
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ScreenPosition(FVector2D(100, 50)).ClientSize(FVector2D(300, 200))[Content]);
	// At a DPI factor of 2, local lengths are half the screen lengths, so the 300 by 200 client
	// area is 150 by 100 in local units.
	Window->SetDPIScaleFactor(2.0f);
	FSlateApplication::Get().DrawWindows();

	// The client area starts inside the border and below the title bar, both scaled by the DPI factor.
	const FMargin Frame = Window->GetWindowBorderSize(true);
	const FVector2D ClientOrigin = FVector2D(100, 50) + FVector2D(Frame.Left, Frame.Top) * 2.0;
	EXPECT_EQ(Window->GetCachedGeometry().GetAbsolutePosition(), ClientOrigin);
	EXPECT_EQ(Window->GetCachedGeometry().GetLocalSize(), FVector2D(150, 100));
	// Inner's padding of 10 is 20 on screen, and its local width is 150 less 10 a side, which is
	// 130. The hidden spacer's slot starts after 10 + 10 + 10, at local y = 30, which is 60 on
	// screen.
	EXPECT_EQ(Inner->GetCachedGeometry().GetAbsolutePosition(), ClientOrigin + FVector2D(20, 20));
	EXPECT_EQ(Inner->GetCachedGeometry().GetLocalSize(), FVector2D(130, 10));
	EXPECT_EQ(Inner->GetCachedGeometry().GetAbsoluteSize(), FVector2D(260, 20));
	// A hidden widget takes its place and gets its geometry without being drawn.
	EXPECT_EQ(Hidden->GetCachedGeometry().GetAbsolutePosition(), ClientOrigin + FVector2D(0, 60));
}
