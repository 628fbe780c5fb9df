#include "SlateCoreTestWidgets.h"

class EventRoutingTest : public FSlateApplicationTest
{
};

TEST_F(EventRoutingTest, AnUnhandledEventGoesOnToTheParentsUntilOneHandlesIt)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<STestCompound> Inner = SNew(STestCompound)[Leaf];
	TSharedRef<STestCompound> Outer = SNew(STestCompound).HandlesDoubleClick(true)[Inner];
	TSharedRef<STestCompound> Top = SNew(STestCompound)[Outer];
	const FPointerEvent Event(0, FVector2D(1.0, 1.0), FVector2D(1.0, 1.0), TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);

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
	EXPECT_EQ(Seen, FVector2D(50.0, 25.0));
	EXPECT_FALSE(Leaf->OnMouseMove(Geometry, Event).IsEventHandled());
	EXPECT_TRUE(Geometry.IsUnderLocation(FVector2D(60.0, 45.0)));
	EXPECT_FALSE(Geometry.IsUnderLocation(FVector2D(5.0, 45.0)));
}

TEST(DragAndDrop, OperationsAnswerForTheirTypeAndTheirBases)
{
	TSharedRef<FExternalDragOperation> Operation = FExternalDragOperation::NewFiles({ TEXT("C:\\a.txt") });
	Operation->SetText(TEXT("dropped"));
	const FDragDropEvent Event(FPointerEvent(), Operation);

	EXPECT_TRUE(Operation->IsOfType<FExternalDragOperation>());
	EXPECT_TRUE(Operation->IsOfType<FDragDropOperation>());
	ASSERT_TRUE(Event.GetOperationAs<FExternalDragOperation>().IsValid());
	EXPECT_TRUE(Event.GetOperationAs<FExternalDragOperation>()->HasFiles());
	EXPECT_EQ(Event.GetOperationAs<FExternalDragOperation>()->GetText(), FString(TEXT("dropped")));
	EXPECT_FALSE(FDragDropEvent(FPointerEvent(), nullptr).GetOperationAs<FExternalDragOperation>().IsValid());
}

namespace
{
	class FRecordingDrag : public FDragDropOperation
	{
	public:
		virtual void OnDrop(bool bDropWasHandled, const FPointerEvent& MouseEvent) override { DropResults.Add(bDropWasHandled); }
		TArray<bool> DropResults;
	};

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
	EXPECT_EQ(Target->Enters, 1);
	EXPECT_EQ(Outer->Enters, 1);
	EXPECT_EQ(Target->Drops, 1);
	EXPECT_EQ(Outer->Drops, 0);

	TSharedRef<STestLeaf> Alone = SNew(STestLeaf);
	EXPECT_FALSE(FSlateApplication::Get().RouteDragAndDrop(Alone, FGeometry(), FDragDropEvent(FPointerEvent(), Drag)).IsEventHandled());
	EXPECT_EQ(Drag->DropResults, (TArray<bool>{ true, false }));
}
