/*
 * Checks pointer hit testing on a fixed layout of widgets. Each test builds an FPointerHitTest
 * around one widget, placed at Offset, and finds where the window's Root lands in that frame. It
 * then asks which widget a point hits, how a point lands relative to a target, or which point
 * reaches a target. STestPile gives exact placement and draw order, so every expected hit follows
 * from the rectangles alone, and NameOf turns a hit into a readable name. The fixture rebuilds the
 * layout for each test, so visibility changes or leaves added in one test never reach another.
 */
#include "SlateCoreTestWidgets.h"
#include "Input/PointerHitTest.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "TestPrinters.h"

namespace
{
	// A panel of a set size that places each child at its own offset at its desired size, drawn
	// in the order added: a later child lies above an earlier one where they overlap.
	class STestPile : public SWidget
	{
	public:
		SLATE_BEGIN_ARGS(STestPile)
			: _Size(FVector2D(10.0, 10.0))
			{}
			SLATE_ARGUMENT(FVector2D, Size)
		SLATE_END_ARGS()

		STestPile() : Children(this) {}
		// Only the pile's own size is set here; children come later through Add, with Children
		// owned by this panel.
		void Construct(const FArguments& InArgs) { Size = InArgs._Size; }

		// Places the child at Offset, at its desired size or in the room given.
		TSharedRef<SWidget> Add(const TSharedRef<SWidget>& Child, const FVector2D& Offset, const TOptional<FVector2D>& Room = TOptional<FVector2D>())
		{
			// Children, Offsets and Rooms are parallel arrays read with the same index. Add is the
			// only place that grows them, so their lengths stay equal.
			Children.Add(Child);
			Offsets.Add(Offset);
			Rooms.Add(Room);
			return Child;
		}
		virtual FChildren* GetChildren() override { return &Children; }

	protected:
		// The pile reports its fixed Size whatever its children want, so a child may reach past
		// it, as Label does past Button.
		virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return Size; }
		virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
		{
			for (int32 Index = 0; Index < Children.Num(); ++Index)
			{
				// A set room wins over the desired size. For example, a leaf that wants 30x30 but
				// was added with room 30x10 is arranged at 30x10.
				const FVector2D Size = Rooms[Index] ? Rooms[Index].GetValue() : Children[Index]->GetDesiredSize();
				// Children are arranged in index order, which is the order of the Add calls and so
				// the draw order that the expected hits depend on.
				ArrangedChildren.AddWidget(AllottedGeometry.MakeChild(Children[Index], Offsets[Index], Size));
			}
		}

	private:
		FVector2D Size;
		TSlotlessChildren<SWidget> Children;
		TArray<FVector2D> Offsets;
		TArray<TOptional<FVector2D>> Rooms;
	};

	// Makes a painted leaf whose desired size is Width by Height; STestPile arranges it at that
	// size unless it is given a room.
	TSharedRef<SWidget> Leaf(double Width, double Height)
	{
		return SNew(STestPaintedLeaf).Size(FVector2D(Width, Height));
	}

	// The screen offset at which the tests place the widget a hit test is made around.
	const FVector2D Offset(100.0, 50.0);
}

// A window's content, 200 by 100, the parts named by what a test reads of them:
//   Back 200x100 at (0, 0), behind the rest
//   Button 8x16 at (20, 10), its Label 16x16 at (-4, 0) overhanging it by 4 a side
//   Under 30x20 at (60, 10), its middle third covered by Cover 10x20 at (70, 10), drawn later
//   Clipper 20x20 at (120, 10), clipping its Inner 40x20 at (0, 0)
class PointerHitTest : public FSlateApplicationTest
{
protected:
	virtual void SetUp() override
	{
		// The base SetUp runs first, so the application exists before any widget or window here is
		// made.
		FSlateApplicationTest::SetUp();
		Root = SNew(STestPile).Size(FVector2D(200.0, 100.0));
		// Added first, Back lies under everything else, so a point that no other widget takes
		// lands on Back.
		Back = Root->Add(Leaf(200.0, 100.0), FVector2D(0.0, 0.0));
		Button = SNew(STestPile).Size(FVector2D(8.0, 16.0));
		Root->Add(Button.ToSharedRef(), FVector2D(20.0, 10.0));
		// With its -4 offset and 16 width, Label spans content x 16 to 32, against Button's 20 to
		// 28.
		Label = Button->Add(Leaf(16.0, 16.0), FVector2D(-4.0, 0.0));
		Under = Root->Add(Leaf(30.0, 20.0), FVector2D(60.0, 10.0));
		// Cover spans x 70 to 80 of Under's 60 to 90 and, being added after Under, lies above it
		// there.
		Cover = Root->Add(Leaf(10.0, 20.0), FVector2D(70.0, 10.0));
		Clipper = SNew(STestPile).Size(FVector2D(20.0, 20.0));
		// Clipper stays 20 wide (x 120 to 140) while Inner is arranged 40 wide (x 120 to 160), so
		// the clip decides which part of Inner can be hit.
		Clipper->SetClipping(EWidgetClipping::ClipToBounds);
		Root->Add(Clipper.ToSharedRef(), FVector2D(120.0, 10.0));
		Inner = Clipper->Add(Leaf(40.0, 20.0), FVector2D(0.0, 0.0));
		Window = AddWindow(Root.ToSharedRef());
	}

	// The name of the widget the pointer lands on at a point of the window's content, with the
	// frame made around the named widget placed at Offset.
	FString HitName(const TSharedPtr<SWidget>& FrameWidget, const FVector2D& ContentPoint) const
	{
		// The frame widget sits at Offset. Root's geometry in that frame turns the content point
		// into the absolute point that HitAt takes, so the same content point can be asked about
		// from any frame.
		const FPointerHitTest HitTest(FrameWidget.ToSharedRef(), Offset);
		const TOptional<FGeometry> RootGeometry = HitTest.FindGeometry(*Root);
		const TOptional<FArrangedWidget> Hit = HitTest.HitAt(RootGeometry->LocalToAbsolute(ContentPoint));
		// When no widget takes the point, the result is reported as none.
		return Hit ? NameOf(*Hit->Widget) : FString(TEXT("none"));
	}

	FString NameOf(const SWidget& Widget) const
	{
		// Widgets are matched by address. A widget not listed here, such as a leaf a test adds
		// later, falls back to its type name.
		const TPair<const SWidget*, const TCHAR*> Names[] = { { Back.Get(), TEXT("Back") }, { Button.Get(), TEXT("Button") }, { Label.Get(), TEXT("Label") },
			{ Under.Get(), TEXT("Under") }, { Cover.Get(), TEXT("Cover") }, { Clipper.Get(), TEXT("Clipper") }, { Inner.Get(), TEXT("Inner") },
			{ Root.Get(), TEXT("Root") }, { &*Window, TEXT("Window") } };
		for (const TPair<const SWidget*, const TCHAR*>& Name : Names)
		{
			if (Name.Key == &Widget)
			{
				return Name.Value;
			}
		}
		return Widget.GetTypeAsString();
	}

	TSharedPtr<STestPile> Root;
	TSharedPtr<STestPile> Button;
	TSharedPtr<STestPile> Clipper;
	TSharedPtr<SWidget> Back;
	TSharedPtr<SWidget> Label;
	TSharedPtr<SWidget> Under;
	TSharedPtr<SWidget> Cover;
	TSharedPtr<SWidget> Inner;
	TSharedPtr<SWindow> Window;
};

TEST_F(PointerHitTest, ThePointerLandsOnTheTopmostWidgetThereThatTakesItInsideEveryClip)
{
	struct FCase
	{
		const TCHAR* What;
		FVector2D Point;
		const TCHAR* Hit;
	};
	// Worked numbers: (17,12) lies inside Label's x 16 to 32 but outside Button's 20 to 28.
	// (10,12) is left of both. (150,12) is inside Inner's unclipped 120 to 160 but past Clipper's
	// edge at 140.
	const FCase Cases[] = {
		{ TEXT("the label over its button"), FVector2D(24.0, 12.0), TEXT("Label") },
		{ TEXT("the label where it overhangs its button"), FVector2D(17.0, 12.0), TEXT("Label") },
		{ TEXT("beside the button and its label"), FVector2D(38.0, 12.0), TEXT("Back") },
		{ TEXT("left of the label"), FVector2D(10.0, 12.0), TEXT("Back") },
		{ TEXT("uncovered part of a widget"), FVector2D(62.0, 12.0), TEXT("Under") },
		{ TEXT("the later widget on top"), FVector2D(75.0, 12.0), TEXT("Cover") },
		{ TEXT("inside the clip"), FVector2D(130.0, 12.0), TEXT("Inner") },
		{ TEXT("past the clip of the parent"), FVector2D(150.0, 12.0), TEXT("Back") },
	};
	// The same cases run around three widgets at different places and depths, so each expected hit
	// must hold whichever widget the frame is made around.
	const TSharedPtr<SWidget> FrameWidgets[] = { Button, Label, Inner };
	for (const TSharedPtr<SWidget>& FrameWidget : FrameWidgets)
	{
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(HitName(FrameWidget, Case.Point), Case.Hit) << Case.What << ", around " << *NameOf(*FrameWidget);
		}
	}
}

TEST_F(PointerHitTest, VisibilityDecidesWhatTakesThePointerAndWhatItPassesThrough)
{
	const FVector2D OnLabel(24.0, 12.0);
	const FVector2D OnCover(75.0, 12.0);
	// SelfHitTestInvisible gives up only the widget's own hits, so Label inside Button still takes
	// the pointer at (24,12).
	Button->SetVisibility(EVisibility::SelfHitTestInvisible);
	EXPECT_EQ(HitName(Button, OnLabel), TEXT("Label")) << "a widget inside a SelfHitTestInvisible one takes the pointer";
	Label->SetVisibility(EVisibility::SelfHitTestInvisible);
	EXPECT_EQ(HitName(Button, OnLabel), TEXT("Back")) << "nothing in the button takes it: it passes to what lies behind";
	// Label is made visible again so that the Back result below comes from Button's
	// HitTestInvisible alone, which also covers everything inside Button.
	Label->SetVisibility(EVisibility::Visible);
	Button->SetVisibility(EVisibility::HitTestInvisible);
	EXPECT_EQ(HitName(Button, OnLabel), TEXT("Back")) << "nothing inside a HitTestInvisible widget takes it";
	// Each of these lets the point at (75,12) pass from Cover to Under beneath it; when the loop
	// ends, Cover is left Collapsed.
	for (const EVisibility Passed : { EVisibility::HitTestInvisible, EVisibility::Hidden, EVisibility::Collapsed })
	{
		Cover->SetVisibility(Passed);
		EXPECT_EQ(HitName(Under, OnCover), TEXT("Under")) << *Passed.ToString();
	}
	// With Back collapsed and Root self-invisible, nothing in the content takes (38,12), so the
	// hit falls to the window. Making the window self-invisible as well leaves no hit at all.
	Back->SetVisibility(EVisibility::Collapsed);
	Root->SetVisibility(EVisibility::SelfHitTestInvisible);
	EXPECT_EQ(HitName(Button, FVector2D(38.0, 12.0)), TEXT("Window"));
	Window->SetVisibility(EVisibility::SelfHitTestInvisible);
	EXPECT_EQ(HitName(Button, FVector2D(38.0, 12.0)), TEXT("none"));
}

TEST_F(PointerHitTest, ATargetIsReachedOnItOrInsideItAndOtherwiseTheLandingSaysWhy)
{
	using EOutcome = FPointerHitTest::EOutcome;
	const FPointerHitTest HitTest(Button.ToSharedRef(), Offset);
	// Turns a content point into the absolute point that LandAt takes, using Root's geometry in
	// this frame.
	const auto At = [&HitTest, this](double X, double Y) { return HitTest.FindGeometry(*Root)->LocalToAbsolute(FVector2D(X, Y)); };
	struct FCase
	{
		const TCHAR* What;
		TSharedPtr<SWidget> Target;
		FVector2D Point;
		EOutcome Outcome;
		TSharedPtr<SWidget> Cover;
	};
	// Reaches holds for a hit on the target or on a widget inside it, so Label counts for both
	// Button and Root. Outside is the case beside Button, where (38,12) is in neither Button nor
	// Label. Covered comes with the widget that took the point. PassesThrough is a point inside
	// Inner's arranged 120 to 160 but past Clipper's clip.
	const FCase Cases[] = {
		{ TEXT("on its label"), Button, At(24.0, 12.0), EOutcome::Reaches, nullptr },
		{ TEXT("on its overhanging label"), Button, At(17.0, 12.0), EOutcome::Reaches, nullptr },
		{ TEXT("beside it"), Button, At(38.0, 12.0), EOutcome::Outside, nullptr },
		{ TEXT("covered"), Under, At(75.0, 12.0), EOutcome::Covered, Cover },
		{ TEXT("clipped away"), Inner, At(150.0, 12.0), EOutcome::PassesThrough, nullptr },
		{ TEXT("behind its own child"), Root, At(24.0, 12.0), EOutcome::Reaches, nullptr },
	};
	for (const FCase& Case : Cases)
	{
		const FPointerHitTest::FLanding Landing = HitTest.LandAt(*Case.Target, Case.Point);
		EXPECT_EQ(Landing.Outcome, Case.Outcome) << Case.What;
		EXPECT_EQ(Landing.Cover, Case.Cover) << Case.What;
	}
}

TEST_F(PointerHitTest, APointReachingATargetIsItsCentreWhenFreeElseAPointThatIsAndNoneWhenAllIsCovered)
{
	const FPointerHitTest HitTest(Button.ToSharedRef(), Offset);
	// Centre receives the landing found at the target's centre, and the checks below read its
	// outcome.
	FPointerHitTest::FLanding Centre;
	// Button is 8x16 placed at Offset, so its centre is Offset plus (4,8). Label lies over that
	// point and is inside Button, so the centre reaches Button.
	const TOptional<FVector2D> OnButton = HitTest.FindPointReaching(*Button, Centre);
	ASSERT_TRUE(OnButton.IsSet());
	EXPECT_EQ(OnButton.GetValue(), Offset + FVector2D(4.0, 8.0)) << "the centre of the button, where its label takes the pointer";

	// Under's centre, content (75,20), lies on Cover, so the centre is Covered. Even so, a point
	// of Under beside Cover is returned, and that point hits Under.
	const TOptional<FVector2D> OnUnder = HitTest.FindPointReaching(*Under, Centre);
	EXPECT_EQ(Centre.Outcome, FPointerHitTest::EOutcome::Covered);
	ASSERT_TRUE(OnUnder.IsSet());
	EXPECT_EQ(&*HitTest.HitAt(OnUnder.GetValue())->Widget, Under.Get());

	// The new leaf spans x 55 to 95 and y 5 to 35. That covers all of Under's x 60 to 90 and y 10
	// to 30, and the leaf is drawn above it, so no point can reach Under.
	Root->Add(Leaf(40.0, 30.0), FVector2D(55.0, 5.0));
	const FPointerHitTest Covered(Button.ToSharedRef(), Offset);
	EXPECT_FALSE(Covered.FindPointReaching(*Under, Centre).IsSet());
	EXPECT_EQ(Centre.Outcome, FPointerHitTest::EOutcome::Covered);
}

TEST_F(PointerHitTest, AWidgetAtItsOwnSizeIsNotCoveredByTheNextSlotItsRoomEndsAt)
{
	// A box gives Tall a room 10 high, Next the room under it; the frame puts Tall at its own 30.
	TSharedRef<STestPile> Box = SNew(STestPile).Size(FVector2D(30.0, 20.0));
	// Tall wants 30x30 but is arranged in a room of 30x10, and Next fills y 10 to 20 below it.
	TSharedRef<SWidget> Tall = Box->Add(Leaf(30.0, 30.0), FVector2D(0.0, 0.0), FVector2D(30.0, 10.0));
	TSharedRef<SWidget> Next = Box->Add(Leaf(30.0, 10.0), FVector2D(0.0, 10.0));
	AddWindow(Box);
	const FPointerHitTest AroundTall(Tall, Offset);
	// Around Tall, the frame gives Tall its own height of 30, so y 15 lies inside Tall. The test
	// expects Tall there, even though Next sits at y 10 to 20 in the box.
	EXPECT_EQ(&*AroundTall.HitAt(Offset + FVector2D(5.0, 15.0))->Widget, &*Tall);
	const FPointerHitTest AroundNext(Next, Offset);
	// Around Next, y 5 lies inside Next's own height of 10, measured from Offset.
	EXPECT_EQ(&*AroundNext.HitAt(Offset + FVector2D(5.0, 5.0))->Widget, &*Next);
}
