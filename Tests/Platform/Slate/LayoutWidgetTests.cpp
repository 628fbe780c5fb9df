/*
 * Checks single widgets on their own. SBox's desired size comes from its padding, overrides and
 * bounds. Borders, leaf widgets and colour widgets keep the values set on them and print them in
 * tree dumps. An expandable area reports its expansion changes and does not run its collapsed
 * body. A drop target handles only the drops it allows, and the property editor module makes
 * details views that hold their objects. Most checks read state back through getters or the first
 * line of FWidgetTreeDump::DumpLines.
 */
#include "SlateTestHelpers.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Colors/SColorWheel.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Text/STextBlock.h"
#include "SDropTarget.h"
#include "PropertyEditorModule.h"
#include "Modules/ModuleManager.h"
#include "Brushes/SlateImageBrush.h"

TEST(Box, OverridesAndBoundsDecideItsDesiredSize)
{
	// The spacer's 10 plus padding 2 on each side gives 14 by 14.
	TSharedRef<SBox> Box = SNew(SBox).Padding(2.0f)[SNew(SSpacer).Size(FVector2D(10.0, 10.0))];
	EXPECT_EQ(Box->GetDesiredSize(), FVector2D(14.0, 14.0));
	// The width override of 120 wins over the maximum desired width of 60, and the minimum height
	// lifts 14 to 50.
	Box->SetWidthOverride(120.0f);
	Box->SetMinDesiredHeight(50.0f);
	Box->SetMaxDesiredWidth(60.0f);
	EXPECT_EQ(Box->GetDesiredSize(), FVector2D(120.0, 50.0));
	EXPECT_TRUE(Box->GetWidthOverride().IsSet());
	EXPECT_FALSE(Box->GetHeightOverride().IsSet());
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Box)[0], FString(TEXT("SBox WidthOverride=120 MaxDesiredWidth=60 MinDesiredHeight=50 Padding=2")));
}

TEST(Border, ContentColoursAndAlignmentAreItsState)
{
	TSharedRef<SBorder> Border = SNew(SBorder);
	// A new border already has padding 2 on every side.
	EXPECT_EQ(Border->GetPadding(), FMargin(2.0f));
	TSharedRef<STextBlock> Content = SNew(STextBlock);
	Border->SetContent(Content);
	Border->SetHAlign(HAlign_Right);
	Border->SetBorderBackgroundColor(FSlateColor(FLinearColor::Green));
	Border->SetColorAndOpacity(FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
	EXPECT_EQ(Border->GetContent(), Content);
	EXPECT_EQ(Content->GetParentWidget(), Border);
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Border)[0],
		FString(TEXT("SBorder HAlign=Right Padding=2 ColorAndOpacity=(1,1,1,0.5) BorderBackgroundColor=(0,1,0,1)")));
	// Clearing the content detaches it, so it no longer has a valid parent.
	Border->ClearContent();
	EXPECT_FALSE(Content->IsParentValid());
}

// Adds nothing to FSlateTest, so tests here get that fixture's setup under this suite name.
class ExpandableAreaTest : public FSlateTest
{
};

TEST_F(ExpandableAreaTest, ExpansionChangesAreToldOnceAndACollapsedBodyIsNotDrawn)
{
	TArray<bool> Told;
	TSharedRef<STextBlock> Body = SNew(STextBlock);
	TSharedRef<SExpandableArea> Area = SNew(SExpandableArea)
		.InitiallyCollapsed(true)
		.HeaderContent()[SNew(STextBlock).Text(FText::FromString(TEXT("Head")))]
		.BodyContent()[Body]
		.OnAreaExpansionChanged_Lambda([&Told](bool bExpanded) { Told.Add(bExpanded); });
	AddWindow(Area);
	int32 BodyTicks = 0;
	// A timer with period 0 fires on each frame in which the body's timers run, so BodyTicks
	// counts those frames.
	Body->RegisterActiveTimer(0.0f, FWidgetActiveTimerDelegate::CreateLambda([&BodyTicks](double, float) { ++BodyTicks; return EActiveTimerReturnType::Continue; }));

	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(BodyTicks, 0);
	// Together, the header click and SetExpanded(true) report a single true, and the animated
	// collapse then reports false.
	Area->SimulateHeaderClick();
	Area->SetExpanded(true);
	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(BodyTicks, 1);
	Area->SetExpanded_Animated(false);
	EXPECT_EQ(Told, (TArray<bool>{ true, false }));
	// Collapsing does not detach the body: it keeps its parent, and the area still has two
	// children.
	EXPECT_EQ(Body->GetParentWidget(), Area);
	EXPECT_EQ(Area->GetChildren()->Num(), 2);
}

TEST(LeafWidgets, KeepTheValuesTheirBuildersSet)
{
	TSharedRef<SProgressBar> Bar = SNew(SProgressBar);
	EXPECT_FALSE(Bar->GetPercent().IsSet());
	Bar->SetPercent(0.25f);
	Bar->SetBarFillType(EProgressBarFillType::RightToLeft);
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Bar)[0], FString(TEXT("SProgressBar Percent=0.25 FillType=RightToLeft")));

	TSharedRef<SThrobber> Throbber = SNew(SThrobber).NumPieces(5).Animate(SThrobber::VerticalAndOpacity);
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Throbber)[0], FString(TEXT("SThrobber NumPieces=5 Animate=Vertical|Opacity")));

	TSharedRef<SSeparator> Separator = SNew(SSeparator).Orientation(Orient_Vertical).Thickness(3.0f);
	// A vertical separator's desired width is its thickness, and its height is 0.
	EXPECT_EQ(Separator->GetDesiredSize(), FVector2D(3.0, 0.0));

	FSlateImageBrush Brush(TEXT("/Project/Images/icon.png"), FVector2D(150.0, 150.0));
	TSharedRef<SImage> Image = SNew(SImage).Image_Lambda([&Brush]() { return &Brush; });
	// Without an override, the desired size is the brush's 150 by 150; the override then replaces
	// it.
	EXPECT_EQ(Image->GetDesiredSize(), FVector2D(150.0, 150.0));
	Image->SetDesiredSizeOverride(FVector2D(20.0, 10.0));
	Image->SetColorAndOpacity(FLinearColor::Blue);
	EXPECT_EQ(Image->GetDesiredSize(), FVector2D(20.0, 10.0));
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Image)[0], FString(TEXT("SImage Image=icon.png BoundImage ColorAndOpacity=(0,0,1,1) DesiredSizeOverride=(20,10)")));

	int32 Presses = 0;
	TSharedRef<SColorBlock> Block = SNew(SColorBlock).Color(FLinearColor::Red).ColorIsHSV(true).OnMouseButtonDown_Lambda(
		[&Presses](const FGeometry&, const FPointerEvent&) { ++Presses; return FReply::Handled(); });
	// The block's handler runs for the right button too and passes on the lambda's reply.
	EXPECT_TRUE(Block->OnMouseButtonDown(FGeometry(), MakeClick(EKeys::RightMouseButton)).IsEventHandled());
	EXPECT_EQ(Presses, 1);
	EXPECT_EQ(Block->GetDesiredSize(), FVector2D(16.0, 16.0));

	TArray<FLinearColor> Picked;
	TSharedRef<SColorWheel> Wheel = SNew(SColorWheel).OnValueChanged_Lambda([&Picked](FLinearColor Color) { Picked.Add(Color); });
	Wheel->SimulateColorPick(FLinearColor(0.5f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Wheel->GetSelectedColor(), FLinearColor(0.5f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Picked.Num(), 1);
	TSharedRef<SColorPicker> Picker = SNew(SColorPicker).TargetColorAttribute(FLinearColor::Green);
	// An edit followed by a cancel returns the picker to the colour it was given.
	Picker->SimulateColorEdit(FLinearColor::Red);
	Picker->SimulateCancel();
	EXPECT_EQ(Picker->GetCurrentColor(), FLinearColor::Green);
}

TEST(DropTarget, DropsOfAllowedDragsReachOnDropped)
{
	int32 Drops = 0;
	bool bAllow = false;
	TSharedRef<STextBlock> Content = SNew(STextBlock);
	TSharedRef<SDropTarget> Target = SNew(SDropTarget)
		.OnAllowDrop_Lambda([&bAllow](TSharedPtr<FDragDropOperation>) { return bAllow; })
		.OnDropped_Lambda([&Drops](const FGeometry&, const FDragDropEvent& Event)
		{
			// Counts 1 when the operation reads back as an FExternalDragOperation and 100
			// otherwise, so a total of 1 means exactly one call with the operation intact.
			Drops += Event.GetOperationAs<FExternalDragOperation>().IsValid() ? 1 : 100;
			return FReply::Handled();
		})
		[
			Content
		];
	const FDragDropEvent Event(FPointerEvent(), FExternalDragOperation::NewText(TEXT("t")));

	// While OnAllowDrop returns false, the drop is not handled and OnDropped does not run; Drops
	// is 1 after the one allowed drop.
	EXPECT_FALSE(Target->OnDrop(FGeometry(), Event).IsEventHandled());
	bAllow = true;
	EXPECT_TRUE(Target->OnDrop(FGeometry(), Event).IsEventHandled());
	EXPECT_EQ(Drops, 1);
	EXPECT_EQ(Content->GetParentWidget(), Target);
}

TEST(DetailsView, ThePropertyEditorModuleMakesDetailsViewsThatKeepTheirObjects)
{
	FPropertyEditorModule& Module = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
	FDetailsViewArgs Args;
	Args.NameAreaSettings = FDetailsViewArgs::HideNameArea;
	Args.bAllowSearch = false;
	TSharedRef<IDetailsView> View = Module.CreateDetailView(Args);

	EXPECT_EQ(View->GetTypeAsString(), FString(TEXT("SDetailsView")));
	EXPECT_EQ(View->GetDetailsViewArgs().NameAreaSettings, FDetailsViewArgs::HideNameArea);
	int32 Dummy = 0;
	UObject* FakeObject = reinterpret_cast<UObject*>(&Dummy);
	View->SetObject(FakeObject);
	ASSERT_EQ(View->GetSelectedObjects().Num(), 1);
	EXPECT_EQ(View->GetSelectedObjects()[0], FakeObject);
	// Setting null empties the selection.
	View->SetObject(nullptr);
	EXPECT_TRUE(View->GetSelectedObjects().IsEmpty());
	FModuleManager::Get().UnloadModule(TEXT("PropertyEditor"));
}
