/*
 * Checks how widgets declared with SNew and SAssignNew come out: the type text and source place
 * they record, how required, named, attribute, event and common arguments reach the widget, and
 * how slots set and clear a child's parent. Each test builds widgets from the shared test widgets
 * and reads their state back directly, with no application or window involved. The one null widget
 * is checked as a shared child that no slot ever claims, and slot padding and alignment are
 * checked through the owner's desired size.
 */
#include "SlateCoreTestWidgets.h"

TEST(DeclarativeSyntax, SNewRecordsTheTypeAsWrittenTemplateTextIncluded)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<SWidget> Templated = SNew(STestTemplateLeaf<TSharedPtr<FString>>);
	// The recorded type is the text as written, so nested template arguments keep all their
	// closing brackets, here three in a row.
	TSharedRef<SWidget> Nested = SNew(STestTemplateLeaf<TSharedPtr<TArray<FString>>>);

	EXPECT_EQ(Leaf->GetTypeAsString(), FString(TEXT("STestLeaf")));
	EXPECT_TRUE(Templated->GetTypeAsString().Equals(TEXT("STestTemplateLeaf<TSharedPtr<FString>>")));
	EXPECT_TRUE(Nested->GetTypeAsString().Equals(TEXT("STestTemplateLeaf<TSharedPtr<TArray<FString>>>")));
	// GetType is an FName of that same full text, so each template instance gets a distinct name.
	EXPECT_EQ(Templated->GetType(), FName(TEXT("STestTemplateLeaf<TSharedPtr<FString>>")));
	// The readable location comes from where SNew is written, which here is this test file.
	EXPECT_TRUE(Leaf->GetReadableLocation().Contains(TEXT("DeclarativeSyntaxTests.cpp")));
}

TEST(DeclarativeSyntax, NamedArgumentsAttributesEventsAndRequiredArgumentsReachConstruct)
{
	TSharedPtr<STestLeaf> Exposed;
	int32 Received = 0;
	int32 Counter = 0;
	// The two values after the type are required arguments handed to Construct; SAssignNew also
	// stores the new widget in Exposed, which is then checked equal to Leaf.
	TSharedRef<STestLeaf> Leaf = SAssignNew(Exposed, STestLeaf, FString(TEXT("req")), 42)
		.Number(3)
		.Label_Lambda([&Counter]() { return FText::FromString(FString::FromInt(++Counter)); })
		.OnValue_Lambda([&Received](int32 Value) { Received = Value; });

	EXPECT_EQ(Exposed, Leaf);
	EXPECT_EQ(Leaf->Number, 3);
	EXPECT_EQ(Leaf->Required, FString(TEXT("req")));
	EXPECT_EQ(Leaf->RequiredNumber, 42);
	EXPECT_TRUE(Leaf->Label.IsBound());
	// Each Get calls the lambda again, so the label reads 1 and then 2: the attribute keeps the
	// binding rather than a value taken at construction.
	EXPECT_EQ(Leaf->Label.Get().ToString(), FString(TEXT("1")));
	EXPECT_EQ(Leaf->Label.Get().ToString(), FString(TEXT("2")));
	Leaf->OnValue.ExecuteIfBound(9);
	EXPECT_EQ(Received, 9);
	// Without .Number the widget takes the default its arguments declare, which is 7.
	EXPECT_EQ((SNew(STestLeaf))->Number, 7);
}

TEST(DeclarativeSyntax, CommonArgumentsApplyBeforeConstruct)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf)
		.Visibility(EVisibility::Collapsed)
		.ToolTipText(FText::FromString(TEXT("Tip")))
		.IsEnabled(false)
		.Tag(TEXT("Marker"))
		.RenderOpacity(0.5f);

	// VisibilityAtConstruct is read inside Construct, so Collapsed there shows that common
	// arguments are applied before Construct runs.
	EXPECT_EQ(Leaf->VisibilityAtConstruct, EVisibility::Collapsed);
	EXPECT_EQ(Leaf->GetVisibility(), EVisibility::Collapsed);
	EXPECT_EQ(Leaf->GetToolTipText().ToString(), FString(TEXT("Tip")));
	EXPECT_FALSE(Leaf->IsEnabled());
	EXPECT_EQ(Leaf->GetTag(), FName(TEXT("Marker")));
	EXPECT_FLOAT_EQ(Leaf->GetRenderOpacity(), 0.5f);
	// A widget given no common arguments is enabled and Visible.
	EXPECT_TRUE((SNew(STestLeaf))->IsEnabled());
	EXPECT_EQ((SNew(STestLeaf))->GetVisibility(), EVisibility::Visible);
}

TEST(DeclarativeSyntax, EventsBindToMembersAndAWidgetMemberBindingDiesWithTheWidget)
{
	struct FReceiver
	{
		void Take(int32 Value) { Last = Value; }
		int32 Last = 0;
	};
	FReceiver Receiver;
	// OnValue_Raw binds a plain object with no lifetime tracking; Receiver outlives RawBound and
	// the call made through it here.
	TSharedRef<STestLeaf> RawBound = SNew(STestLeaf).OnValue_Raw(&Receiver, &FReceiver::Take);
	RawBound->OnValue.Execute(5);
	EXPECT_EQ(Receiver.Last, 5);

	FOnTestValue ByPointer;
	FOnTestValue ByReference;
	{
		TSharedRef<STestCompound> Target = SNew(STestCompound);
		// Binding to a widget member, whether the widget is given by pointer or by shared
		// reference, ties the delegate to that widget's lifetime.
		TSharedRef<STestLeaf> ViaPointer = SNew(STestLeaf).OnValue(Target.Get(), &STestCompound::ReceiveValue);
		TSharedRef<STestLeaf> ViaReference = SNew(STestLeaf).OnValue(Target, &STestCompound::ReceiveValue);
		ByPointer = ViaPointer->OnValue;
		ByReference = ViaReference->OnValue;
		ByPointer.Execute(11);
		EXPECT_EQ(Target->LastValue, 11);
		ByReference.Execute(12);
		EXPECT_EQ(Target->LastValue, 12);
	}
	// Target held the last reference and died at the block's end, so both delegate copies made
	// inside the block now report unbound.
	EXPECT_FALSE(ByPointer.IsBound());
	EXPECT_FALSE(ByReference.IsBound());
}

TEST(NullWidget, IsOneSharedEmptyWidgetThatNeverGetsAParent)
{
	TSharedRef<SWidget> NullWidget = SNullWidget::NullWidget;
	EXPECT_EQ(NullWidget->GetTypeAsString(), FString(TEXT("SNullWidgetContent")));
	EXPECT_EQ(NullWidget->GetChildren()->Num(), 0);
	EXPECT_TRUE(NullWidget->GetDesiredSize().IsZero());

	TSharedRef<STestCompound> Compound = SNew(STestCompound);
	// A compound given no content holds the null widget in its slot.
	EXPECT_EQ(Compound->GetChildren()->GetChildAt(0), SNullWidget::NullWidget);
	Compound->SetContent(SNullWidget::NullWidget);
	// Setting the null widget as content does not make the compound its parent; the one shared
	// instance never takes a parent.
	EXPECT_FALSE(SNullWidget::NullWidget->IsParentValid());
}

TEST(WidgetParent, ASlotMakesItsOwnerTheParentAndForgetsItWhenReplaced)
{
	TSharedRef<STestLeaf> First = SNew(STestLeaf);
	TSharedRef<STestLeaf> Second = SNew(STestLeaf);
	TSharedRef<STestCompound> Compound = SNew(STestCompound)[First];

	EXPECT_EQ(First->GetParentWidget(), Compound);
	Compound->SetContent(Second);
	EXPECT_FALSE(First->IsParentValid());
	EXPECT_EQ(Second->GetParentWidget(), Compound);

	// Detaching clears Second's parent and puts the null widget back in the slot.
	Compound->GetChildSlot().DetachWidget();
	EXPECT_FALSE(Second->IsParentValid());
	EXPECT_EQ(Compound->GetChildren()->GetChildAt(0), SNullWidget::NullWidget);
}

TEST(WidgetParent, ChildSlotTakesPaddingAndAlignmentAndDesiredSizeAddsThePadding)
{
	TSharedRef<STestCompound> Compound = SNew(STestCompound);
	Compound->GetChildSlot().HAlign(HAlign_Center).VAlign(VAlign_Bottom).Padding(2.0f, 3.0f)[SNew(STestLeaf)];

	EXPECT_EQ(Compound->GetChildSlot().GetHorizontalAlignment(), HAlign_Center);
	EXPECT_EQ(Compound->GetChildSlot().GetVerticalAlignment(), VAlign_Bottom);
	EXPECT_EQ(Compound->GetChildSlot().GetPadding(), FMargin(2.0f, 3.0f));
	// FMargin(2, 3) is 2 on the left and right and 3 on the top and bottom, so the padding alone
	// gives (4, 6) and the leaf adds nothing.
	EXPECT_EQ(Compound->GetDesiredSize(), FVector2D(4.0, 6.0));
	Compound->SetVisibility(EVisibility::Collapsed);
	// A collapsed widget desires zero size whatever its padding.
	EXPECT_TRUE(Compound->GetDesiredSize().IsZero());
}
