/*
 * Checks how the application routes input through a widget tree: an event starts at a given widget
 * and passes up through its parents until one handles it, each parent getting its own geometry
 * around the child. Mouse capture sends later mouse events to the captor, a press moves keyboard
 * focus to the first focusable widget on its way, and a drop reports its outcome to its operation.
 * STestInputRecorder writes each event it gets into a log shared within a test, so the order and
 * local positions of the calls can be compared with an expected list.
 */
#include "SlateCoreTestWidgets.h"
#include "TestPrinters.h"

class EventRoutingTest : public FSlateApplicationTest
{
};

TEST_F(EventRoutingTest, AnUnhandledEventGoesOnToTheParentsUntilOneHandlesIt)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<STestCompound> Inner = SNew(STestCompound)[Leaf];
	// Only Outer handles double clicks, so the event stops there.
	TSharedRef<STestCompound> Outer = SNew(STestCompound).HandlesDoubleClick(true)[Inner];
	TSharedRef<STestCompound> Top = SNew(STestCompound)[Outer];
	const FPointerEvent Event(0, FVector2D(1.0, 1.0), FVector2D(1.0, 1.0), TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);

	// The route starts at Leaf: Inner counts the event but leaves it unhandled, Outer handles it,
	// and so Top never receives it.
	const FReply Reply = FSlateApplication::Get().RouteMouseButtonDoubleClick(Leaf, FGeometry(), Event);
	EXPECT_TRUE(Reply.IsEventHandled());
	EXPECT_EQ(Inner->DoubleClicks, 1);
	EXPECT_EQ(Outer->DoubleClicks, 1);
	EXPECT_EQ(Top->DoubleClicks, 0);
}

TEST_F(EventRoutingTest, MouseHandlersSetOnAWidgetAnswerItsEvents)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	FVector2D Seen;
	Leaf->SetOnMouseButtonDown(FPointerEventHandler::CreateLambda([&Seen](const FGeometry& Geometry, const FPointerEvent& Event)
	{
		Seen = Geometry.AbsoluteToLocal(Event.GetScreenSpacePosition());
		return FReply::Handled();
	}));
	const FGeometry Geometry = FGeometry::MakeRoot(FVector2D(100.0, 50.0), FSlateLayoutTransform(FVector2D(10.0, 20.0)));
	const FPointerEvent Event(0, FVector2D(60.0, 45.0), FVector2D(60.0, 45.0), TSet<FKey>(), EKeys::LeftMouseButton, 0.0f);

	EXPECT_TRUE(Leaf->OnMouseButtonDown(Geometry, Event).IsEventHandled());
	// The screen point (60, 45) less the geometry's offset (10, 20) gives the local point (50,
	// 25).
	EXPECT_EQ(Seen, FVector2D(50.0, 25.0));
	// No move handler was set, so the move stays unhandled.
	EXPECT_FALSE(Leaf->OnMouseMove(Geometry, Event).IsEventHandled());
	EXPECT_TRUE(Geometry.IsUnderLocation(FVector2D(60.0, 45.0)));
	// The geometry spans x 10 to 110 and y 20 to 70, so x 5 lies outside it.
	EXPECT_FALSE(Geometry.IsUnderLocation(FVector2D(5.0, 45.0)));
}

TEST(DragAndDrop, OperationsAnswerForTheirTypeAndTheirBases)
{
	TSharedRef<FExternalDragOperation> Operation = FExternalDragOperation::NewFiles({ TEXT("C:\\a.txt") });
	Operation->SetText(TEXT("dropped"));
	const FDragDropEvent Event(FPointerEvent(), Operation);

	EXPECT_TRUE(Operation->IsOfType<FExternalDragOperation>());
	// An operation answers for its base type as well as for its own.
	EXPECT_TRUE(Operation->IsOfType<FDragDropOperation>());
	ASSERT_TRUE(Event.GetOperationAs<FExternalDragOperation>().IsValid());
	EXPECT_TRUE(Event.GetOperationAs<FExternalDragOperation>()->HasFiles());
	EXPECT_EQ(Event.GetOperationAs<FExternalDragOperation>()->GetText(), FString(TEXT("dropped")));
	// An event with no operation yields no operation of any type.
	EXPECT_FALSE(FDragDropEvent(FPointerEvent(), nullptr).GetOperationAs<FExternalDragOperation>().IsValid());
}

namespace
{
	// Records whether each drop was handled, in the order the operation's drops finish, so a test
	// can see every outcome.
	class FRecordingDrag : public FDragDropOperation
	{
	public:
		virtual void OnDrop(bool bDropWasHandled, const FPointerEvent& MouseEvent) override { DropResults.Add(bDropWasHandled); }
		TArray<bool> DropResults;
	};

	// Counts drag entries and drops, and handles every drop it receives.
	class STestDropTarget : public STestCompound
	{
	public:
		virtual void OnDragEnter(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) override { ++Enters; }
		virtual FReply OnDrop(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) override
		{
			++Drops;
			return FReply::Handled();
		}
		int32 Enters = 0;
		int32 Drops = 0;
	};
}

TEST_F(EventRoutingTest, ADropGoesOnToTheParentsUntilOneTakesItAndTheOperationLearnsTheOutcome)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<STestDropTarget> Target = SNew(STestDropTarget)[Leaf];
	TSharedRef<STestDropTarget> Outer = SNew(STestDropTarget)[Target];
	TSharedRef<FRecordingDrag> Drag = MakeShared<FRecordingDrag>();

	EXPECT_TRUE(FSlateApplication::Get().RouteDragAndDrop(Leaf, FGeometry(), FDragDropEvent(FPointerEvent(), Drag)).IsEventHandled());
	// Drag enter reaches both targets, but the drop stops at Target, the first widget up from Leaf
	// that handles it.
	EXPECT_EQ(Target->Enters, 1);
	EXPECT_EQ(Outer->Enters, 1);
	EXPECT_EQ(Target->Drops, 1);
	EXPECT_EQ(Outer->Drops, 0);

	TSharedRef<STestLeaf> Alone = SNew(STestLeaf);
	// Nothing on Alone's way handles the drop, so it is unhandled, and the same operation is told
	// false after the earlier true.
	EXPECT_FALSE(FSlateApplication::Get().RouteDragAndDrop(Alone, FGeometry(), FDragDropEvent(FPointerEvent(), Drag)).IsEventHandled());
	EXPECT_EQ(Drag->DropResults, (TArray<bool>{ true, false }));
}

namespace
{
	// Looks a cause's name up by its integer value, so the names must stay in EFocusCause's order
	// for the logged focus lines to match.
	const TCHAR* FocusCauseName(EFocusCause Cause)
	{
		static const TCHAR* const Names[] = { TEXT("Mouse"), TEXT("Navigation"), TEXT("SetDirectly"), TEXT("Cleared"), TEXT("OtherWidgetLostFocus"), TEXT("WindowActivate") };
		return Names[(int32)Cause];
	}

	// Writes every input event it is given to a shared log, mouse events with their place in its
	// own space: "Outer down 15,22". It handles presses when it captures on them, moves and
	// releases while it holds the capture, keys when asked to.
	class STestInputRecorder : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(STestInputRecorder)
			: _Log(nullptr)
			, _Focusable(false)
			, _CapturesOnPress(false)
			, _HandlesKeys(false)
			{}
			SLATE_DEFAULT_SLOT(FArguments, Content)
			SLATE_ARGUMENT(FString, Name)
			SLATE_ARGUMENT(TArray<FString>*, Log)
			SLATE_ARGUMENT(FMargin, Padding)
			SLATE_ARGUMENT(bool, Focusable)
			SLATE_ARGUMENT(bool, CapturesOnPress)
			SLATE_ARGUMENT(bool, HandlesKeys)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			Name = InArgs._Name;
			Log = InArgs._Log;
			bFocusable = InArgs._Focusable;
			bCapturesOnPress = InArgs._CapturesOnPress;
			bHandlesKeys = InArgs._HandlesKeys;
			// The padding sets where the content sits inside this widget, which is what gives each
			// parent a different local position for the same screen point.
			ChildSlot.Padding(InArgs._Padding)[InArgs._Content.Widget];
		}

		virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
		{
			Record(TEXT("down"), MyGeometry, MouseEvent);
			// A capturing press is handled, which ends the route, and takes the mouse capture for
			// this widget.
			return bCapturesOnPress ? FReply::Handled().CaptureMouse(AsShared()) : FReply::Unhandled();
		}
		virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
		{
			Record(TEXT("move"), MyGeometry, MouseEvent);
			// Moves count as handled only while this widget holds the capture, so recorders that
			// do not capture let them pass on.
			return HasMouseCapture() ? FReply::Handled() : FReply::Unhandled();
		}
		virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
		{
			Record(TEXT("up"), MyGeometry, MouseEvent);
			// The release that ends a capture is handled and gives the capture back.
			return HasMouseCapture() ? FReply::Handled().ReleaseMouseCapture() : FReply::Unhandled();
		}
		virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override
		{
			// Log is dereferenced here and in Record without a check, so every recorder that
			// receives events must be given one.
			Log->Add(Name + TEXT(" key ") + InKeyEvent.GetKey().ToString());
			return bHandlesKeys ? FReply::Handled() : FReply::Unhandled();
		}
		virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override
		{
			Log->Add(Name + TEXT(" char ") + FString::Chr(InCharacterEvent.GetCharacter()));
			return bHandlesKeys ? FReply::Handled() : FReply::Unhandled();
		}
		virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override
		{
			Log->Add(Name + TEXT(" focused by ") + FocusCauseName(InFocusEvent.GetCause()));
			return FReply::Unhandled();
		}
		virtual void OnFocusLost(const FFocusEvent& InFocusEvent) override
		{
			Log->Add(Name + TEXT(" lost focus by ") + FocusCauseName(InFocusEvent.GetCause()));
		}
		// Only recorders built with Focusable set can take keyboard focus; the others are passed
		// over when a press looks for a widget to focus.
		virtual bool SupportsKeyboardFocus() const override { return bFocusable; }

	private:
		void Record(const TCHAR* Event, const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
		{
			const FVector2D Local = MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition());
			// %g drops trailing zeros, so whole positions print as 15,22.
			Log->Add(FString::Printf(TEXT("%s %s %g,%g"), *Name, Event, Local.X, Local.Y));
		}

		FString Name;
		TArray<FString>* Log = nullptr;
		bool bFocusable = false;
		bool bCapturesOnPress = false;
		bool bHandlesKeys = false;
	};

	FPointerEvent LeftButtonAt(const FVector2D& ScreenPosition)
	{
		// The left button is both held and the button that changed, and the screen and last
		// positions are equal.
		return FPointerEvent(0, ScreenPosition, ScreenPosition, TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);
	}

	// A leaf 30 by 10 placed at (100, 50) on the screen.
	const FGeometry LeafGeometry = FGeometry::MakeRoot(FVector2D(30.0, 10.0), FSlateLayoutTransform(FVector2D(100.0, 50.0)));
}

TEST_F(EventRoutingTest, EachParentIsGivenThePlaceItHasAroundTheChildItsEventCameFrom)
{
	TArray<FString> Log;
	TSharedRef<SWidget> Leaf = SNew(STestPaintedLeaf).Size(FVector2D(30.0, 10.0));
	TSharedRef<STestInputRecorder> Inner = SNew(STestInputRecorder).Name(TEXT("Inner")).Log(&Log).Padding(FMargin(10.0f, 20.0f))[Leaf];
	TSharedRef<STestInputRecorder> Outer = SNew(STestInputRecorder).Name(TEXT("Outer")).Log(&Log).Padding(FMargin(1.0f, 2.0f, 0.0f, 0.0f))[Inner];

	// Leaf's top left is (100, 50); Inner's padding puts its own top left at (90, 30), so (105,
	// 52) is 15,22 there, and Outer's extra 1, 2 makes it 16,24.
	FSlateApplication::Get().RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(105.0, 52.0)));
	// At scale 2 the point (120, 64) is (10, 7) in the leaf; Inner adds its unscaled padding for
	// 20,27, and Outer adds its own for 21,29.
	FSlateApplication::Get().RouteMouseMove(Leaf, FGeometry::MakeRoot(FVector2D(30.0, 10.0), FSlateLayoutTransform(2.0f, FVector2D(100.0, 50.0))),
		LeftButtonAt(FVector2D(120.0, 64.0)));
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("Inner down 15,22"), TEXT("Outer down 16,24"), TEXT("Inner move 20,27"), TEXT("Outer move 21,29") }))
		<< "a parent scaled as the child is given its place at that scale";
}

TEST_F(EventRoutingTest, ARouteMeasuresEachWidgetOnTheWayOnceAndNothingStaysStaleAfterIt)
{
	TArray<FString> Log;
	TSharedRef<STestPaintedLeaf> Leaf = SNew(STestPaintedLeaf).Size(FVector2D(30.0, 10.0));
	TSharedRef<SWidget> Outer = Leaf;
	for (int32 Level = 0; Level < 6; ++Level)
	{
		// Each level wraps the previous one with a padding of 1 on the left and right and 2 on the
		// top and bottom.
		Outer = SNew(STestInputRecorder).Name(FString::Printf(TEXT("L%d"), Level)).Log(&Log).Padding(FMargin(1.0f, 2.0f))[Outer];
	}

	// No recorder captures, so the press climbs all six levels unhandled; L0's top left is at (99,
	// 48), giving 6,4, and each level up adds 1,2.
	EXPECT_FALSE(FSlateApplication::Get().RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(105.0, 52.0))).IsEventHandled());
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("L0 down 6,4"), TEXT("L1 down 7,6"), TEXT("L2 down 8,8"), TEXT("L3 down 9,10"), TEXT("L4 down 10,12"), TEXT("L5 down 11,14") }));
	EXPECT_EQ(Leaf->DesiredSizeComputations, 1) << "every parent on the way reads the size the route measured";
	Leaf->Size = FVector2D(50.0, 5.0);
	// The new size is read at once: 50 + 6 × 2 = 62 wide and 5 + 6 × 4 = 29 tall, so nothing
	// measured during the route stayed cached.
	EXPECT_EQ(Outer->GetDesiredSize(), FVector2D(62.0, 29.0));
	Leaf->DesiredSizeComputations = 0;
	FSlateApplication::Get().RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(105.0, 52.0)));
	EXPECT_EQ(Leaf->DesiredSizeComputations, 1) << "the next route measures afresh";
}

TEST_F(EventRoutingTest, AWidgetThatCapturesTheMouseTakesEveryMouseEventUntilItReleasesIt)
{
	TArray<FString> Log;
	TSharedRef<SWidget> Leaf = SNew(STestPaintedLeaf).Size(FVector2D(30.0, 10.0));
	TSharedRef<STestInputRecorder> Captor = SNew(STestInputRecorder).Name(TEXT("Captor")).Log(&Log).CapturesOnPress(true)[Leaf];
	TSharedRef<STestInputRecorder> Other = SNew(STestInputRecorder).Name(TEXT("Other")).Log(&Log);
	const FGeometry Elsewhere = FGeometry::MakeRoot(FVector2D(50.0, 50.0), FSlateLayoutTransform(FVector2D(300.0, 300.0)));
	FSlateApplication& Application = FSlateApplication::Get();

	// The press lands at 1,1 in Captor, which handles it and takes the capture.
	EXPECT_TRUE(Application.RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(101.0, 51.0))).IsEventHandled());
	EXPECT_TRUE(Captor->HasMouseCapture());
	// Though routed to Other, the move goes to the captor, placed as when it took the capture:
	// (310, 320) less (100, 50) is 210,270.
	EXPECT_TRUE(Application.RouteMouseMove(Other, Elsewhere, LeftButtonAt(FVector2D(310.0, 320.0))).IsEventHandled());
	// The release comes at 20,5 in the captor's place and hands the capture back.
	EXPECT_TRUE(Application.RouteMouseButtonUp(Other, Elsewhere, LeftButtonAt(FVector2D(120.0, 55.0))).IsEventHandled());
	EXPECT_FALSE(Captor->HasMouseCapture());
	// With no captor left, Other gets the move at 10,20 in its own geometry and, since it does not
	// capture, leaves it unhandled.
	EXPECT_FALSE(Application.RouteMouseMove(Other, Elsewhere, LeftButtonAt(FVector2D(310.0, 320.0))).IsEventHandled());
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("Captor down 1,1"), TEXT("Captor move 210,270"), TEXT("Captor up 20,5"), TEXT("Other move 10,20") }))
		<< "the captor's events come in the place it had when it took the capture";

	// Captor takes the capture again just before its window is added and destroyed.
	Application.RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(101.0, 51.0)));
	TSharedRef<SWindow> Window = AddWindow(Captor);
	Application.DestroyWindowImmediately(Window);
	EXPECT_FALSE(Application.GetMouseCaptor().IsValid()) << "a closed window's widgets hold no capture";
}

TEST_F(EventRoutingTest, APressFocusesTheFirstFocusableWidgetOnItsWayAndKeysGoToTheFocusedWidgetAndItsParents)
{
	TArray<FString> Log;
	TSharedRef<SWidget> Leaf = SNew(STestPaintedLeaf);
	TSharedRef<STestInputRecorder> Inner = SNew(STestInputRecorder).Name(TEXT("Inner")).Log(&Log)[Leaf];
	TSharedRef<STestInputRecorder> Field = SNew(STestInputRecorder).Name(TEXT("Field")).Log(&Log).Focusable(true)[Inner];
	// Panel handles keys and Field takes focus, while Inner does neither; Button, outside this
	// tree, takes focus too.
	TSharedRef<STestInputRecorder> Panel = SNew(STestInputRecorder).Name(TEXT("Panel")).Log(&Log).HandlesKeys(true)[Field];
	TSharedRef<SWidget> Plain = SNew(STestPaintedLeaf);
	TSharedRef<STestInputRecorder> Button = SNew(STestInputRecorder).Name(TEXT("Button")).Log(&Log).Focusable(true);
	FSlateApplication& Application = FSlateApplication::Get();

	EXPECT_FALSE(Application.RouteKeyDown(FKeyEvent(EKeys::Enter)).IsEventHandled()) << "no widget has focus";
	// The press passes Inner, Field and Panel unhandled, and only then does focus go to Field, the
	// first focusable widget up from Leaf, with cause Mouse.
	Application.RouteMouseButtonDown(Leaf, LeafGeometry, LeftButtonAt(FVector2D(101.0, 51.0)));
	EXPECT_TRUE(Field->HasKeyboardFocus());
	// Keys start at the focused Field and go up to Panel, which handles them.
	EXPECT_TRUE(Application.RouteKeyDown(FKeyEvent(EKeys::Enter)).IsEventHandled());
	EXPECT_TRUE(Application.RouteKeyChar(FCharacterEvent('a')).IsEventHandled());
	EXPECT_TRUE(Application.SetKeyboardFocus(Field, EFocusCause::Navigation)) << "focus it has already: nobody is told";
	// Focus stays on Field, so the move to Button below is what takes it away, with cause
	// Navigation.
	EXPECT_FALSE(Application.SetKeyboardFocus(Inner)) << "a widget that takes no focus";
	EXPECT_TRUE(Application.SetKeyboardFocus(Button, EFocusCause::Navigation));
	// Plain's way holds nothing focusable, so Button loses focus with cause Mouse.
	Application.RouteMouseButtonDown(Plain, LeafGeometry, LeftButtonAt(FVector2D(101.0, 51.0)));
	EXPECT_FALSE(Application.GetKeyboardFocusedWidget().IsValid()) << "a press where nothing takes focus clears it";
	EXPECT_EQ(Log, (TArray<FString>{
		TEXT("Inner down 1,1"), TEXT("Field down 1,1"), TEXT("Panel down 1,1"), TEXT("Field focused by Mouse"),
		TEXT("Field key Enter"), TEXT("Panel key Enter"), TEXT("Field char a"), TEXT("Panel char a"),
		TEXT("Field lost focus by Navigation"), TEXT("Button focused by Navigation"), TEXT("Button lost focus by Mouse") }));

	// With no cause given, focus is set directly and logged with cause SetDirectly.
	Application.SetKeyboardFocus(Field);
	TSharedRef<SWindow> Window = AddWindow(Panel);
	Application.DestroyWindowImmediately(Window);
	EXPECT_FALSE(Application.GetKeyboardFocusedWidget().IsValid());
	EXPECT_EQ(Log.Last(), FString(TEXT("Field focused by SetDirectly"))) << "a closed window's widgets lose focus untold";
}
