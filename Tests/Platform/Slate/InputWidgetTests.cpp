#include "SlateTestHelpers.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Images/SImage.h"

TEST(Button, ATextMakesAContentTextBlockAndAClickRunsOnClicked)
{
	int32 Clicks = 0;
	TSharedRef<SButton> Button = SNew(SButton)
		.Text(FText::FromString(TEXT(" ")))
		.ButtonColorAndOpacity(FLinearColor::Red)
		.OnClicked_Lambda([&Clicks]() { ++Clicks; return FReply::Handled(); });

	ASSERT_EQ(Button->GetContent()->GetTypeAsString(), FString(TEXT("STextBlock")));
	EXPECT_EQ(StaticCastSharedRef<STextBlock>(Button->GetContent())->GetText().ToString(), FString(TEXT(" ")));
	EXPECT_EQ(Button->GetBorderBackgroundColor(), FSlateColor(FLinearColor::Red));
	EXPECT_EQ(Button->GetContentPadding(), FMargin(4.0f, 2.0f));

	Button->SimulateClick();
	EXPECT_EQ(Clicks, 1);
	EXPECT_TRUE(Button->OnMouseButtonDown(FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_TRUE(Button->IsPressed());
	EXPECT_TRUE(Button->OnMouseButtonUp(FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_EQ(Clicks, 2);
	EXPECT_FALSE(Button->OnMouseButtonUp(FGeometry(), MakeClick()).IsEventHandled()) << "a release without a press";
	Button->SetEnabled(false);
	EXPECT_FALSE(Button->OnMouseButtonDown(FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_EQ(Clicks, 2);

	TSharedRef<SImage> Image = SNew(SImage);
	TSharedRef<SButton> WithContent = SNew(SButton).Text(FText::FromString(TEXT("ignored")))[Image];
	EXPECT_EQ(WithContent->GetContent(), Image);
}

TEST(CheckBox, TheUserTogglesUnboundStatesAndCodeSetsWithoutTelling)
{
	TArray<ECheckBoxState> Reported;
	TSharedRef<SCheckBox> CheckBox = SNew(SCheckBox)
		.OnCheckStateChanged_Lambda([&Reported](ECheckBoxState State) { Reported.Add(State); });
	EXPECT_FALSE(CheckBox->IsChecked());

	CheckBox->ToggleCheckedState();
	EXPECT_TRUE(CheckBox->IsChecked());
	CheckBox->SetIsChecked(ECheckBoxState::Undetermined);
	EXPECT_FALSE(CheckBox->IsChecked());
	CheckBox->OnMouseButtonDown(FGeometry(), MakeClick());
	CheckBox->OnMouseButtonUp(FGeometry(), MakeClick());
	EXPECT_EQ(CheckBox->GetCheckedState(), ECheckBoxState::Unchecked) << "undetermined toggles to unchecked";
	EXPECT_EQ(Reported, (TArray<ECheckBoxState>{ ECheckBoxState::Checked, ECheckBoxState::Unchecked }));

	TSharedRef<SCheckBox> Bound = SNew(SCheckBox).IsChecked_Lambda([]() { return ECheckBoxState::Checked; });
	Bound->ToggleCheckedState();
	EXPECT_TRUE(Bound->IsChecked()) << "a bound state follows its getter";
}

TEST(SliderAndSpinBox, UserChangesRunOnValueChangedAndCodeChangesFollowTheEngine)
{
	TArray<float> SliderValues;
	TSharedRef<SSlider> Slider = SNew(SSlider).Value(0.5f).OnValueChanged_Lambda([&SliderValues](float Value) { SliderValues.Add(Value); });
	Slider->SimulateValueChange(2.0f);
	Slider->SetValue(0.25f);
	EXPECT_EQ(SliderValues, (TArray<float>{ 1.0f })) << "dragged values are clamped; SetValue runs nothing";
	EXPECT_FLOAT_EQ(Slider->GetValue(), 0.25f);
	Slider->SetLocked(true);
	Slider->SimulateValueChange(0.75f);
	EXPECT_EQ(SliderValues.Num(), 1);

	TArray<int32> SpinValues;
	int32 Bound = 5;
	TSharedRef<SSpinBox<int32>> Spin = SNew(SSpinBox<int32>)
		.Value_Lambda([&Bound]() { return Bound; })
		.OnValueChanged_Lambda([&SpinValues](int32 Value) { SpinValues.Add(Value); });
	Spin->SetMinValue(0);
	Spin->SetMaxValue(10);
	Spin->SetMinSliderValue(2);
	Spin->SetDelta(3);
	EXPECT_EQ(Spin->GetTypeAsString(), FString(TEXT("SSpinBox<int32>")));

	Spin->SimulateValueChange(1);
	EXPECT_EQ(Spin->GetValue(), 5) << "a bound value keeps following its getter";
	Spin->SetValue(42);
	EXPECT_FALSE(Spin->IsValueBound());
	EXPECT_EQ(Spin->GetValue(), 10) << "SetValue replaces the binding and is clamped";
	Spin->SimulateTypeIn(-4);
	EXPECT_EQ(SpinValues, (TArray<int32>{ 3, 10, 0 })) << "drag: slider minimum then delta snap; code and typing commit too";

	TSharedRef<SSpinBox<float>> FloatSpin = SNew(SSpinBox<float>).Value(2.9f);
	EXPECT_FLOAT_EQ(FloatSpin->GetValue(), 2.9f);
	EXPECT_LT(FloatSpin->GetMinValue(), -1.0e30f);
}

namespace
{
	// As a builder templated over the number type writes it.
	template <typename NumericType>
	TSharedRef<SWidget> MakeSpinBox(TSharedPtr<SSpinBox<NumericType>>& OutSpinBox)
	{
		return SAssignNew(OutSpinBox, SSpinBox<NumericType>).Value(2);
	}
}

TEST(SpinBox, TheTypeNameIsTheTextWrittenInSNewEvenInATemplate)
{
	TSharedPtr<SSpinBox<float>> FloatSpin;
	TSharedPtr<SSpinBox<int32>> IntSpin;
	EXPECT_EQ(MakeSpinBox<float>(FloatSpin)->GetTypeAsString(), FString(TEXT("SSpinBox<NumericType>")));
	EXPECT_EQ(MakeSpinBox<int32>(IntSpin)->GetTypeAsString(), FString(TEXT("SSpinBox<NumericType>")));
	EXPECT_FLOAT_EQ(FloatSpin->GetValue(), 2.0f);
	EXPECT_EQ(IntSpin->GetValue(), 2);
}

TEST(ComboButton, OpeningAsksForAFreshMenuEachTime)
{
	int32 Made = 0;
	TSharedRef<SComboButton> Combo = SNew(SComboButton)
		.HasDownArrow(false)
		.ButtonContent()[SNew(STextBlock).Text(FText::FromString(TEXT("Face")))]
		.OnGetMenuContent_Lambda([&Made]() -> TSharedRef<SWidget> { ++Made; return SNew(STextBlock); });

	EXPECT_FALSE(Combo->GetMenuContent().IsValid());
	Combo->SimulateClick();
	EXPECT_TRUE(Combo->IsOpen());
	TSharedPtr<SWidget> FirstMenu = Combo->GetMenuContent();
	Combo->SimulateClick();
	Combo->SimulateClick();
	EXPECT_EQ(Made, 2);
	EXPECT_NE(Combo->GetMenuContent(), FirstMenu);
	EXPECT_FALSE(Combo->HasDownArrow());
	EXPECT_EQ(Combo->GetButtonContent()->GetTypeAsString(), FString(TEXT("STextBlock")));
}

TEST(ComboBox, SelectionsTellOnSelectionChangedUnlessOnlyNavigated)
{
	TArray<TSharedPtr<FString>> Options = { MakeShared<FString>(TEXT("a")), MakeShared<FString>(TEXT("b")) };
	TArray<FString> Told;
	TSharedRef<SComboBox<TSharedPtr<FString>>> Combo = SNew(SComboBox<TSharedPtr<FString>>)
		.OptionsSource(&Options)
		.OnGenerateWidget_Lambda([](TSharedPtr<FString> Item) -> TSharedRef<SWidget> { return SNew(STextBlock).Text(FText::FromString(*Item)); })
		.OnSelectionChanged_Lambda([&Told](TSharedPtr<FString> Item, ESelectInfo::Type) { Told.Add(Item ? *Item : FString(TEXT("<null>"))); })
		[
			SNew(STextBlock)
		];
	EXPECT_EQ(Combo->GetTypeAsString(), FString(TEXT("SComboBox<TSharedPtr<FString>>")));

	Combo->SetSelectedItem(Options[1], ESelectInfo::Direct);
	Combo->SetSelectedItem(Options[1], ESelectInfo::Direct);
	Combo->SetSelectedItem(Options[0]);
	EXPECT_EQ(Combo->GetSelectedItem(), Options[0]) << "a navigation moves the selection silently";
	Combo->SetSelectedItem(Options[1], ESelectInfo::OnMouseClick);
	Combo->ClearSelection();
	EXPECT_EQ(Told, (TArray<FString>{ TEXT("b"), TEXT("b"), TEXT("<null>") }));
	EXPECT_FALSE(Combo->GetSelectedItem().IsValid());

	Combo->RefreshOptions();
	TSharedPtr<ITableRow> Row = Combo->GetComboListView()->WidgetFromItem(Options[0]);
	ASSERT_TRUE(Row.IsValid());
	EXPECT_EQ(Row->GetContent()->GetTypeAsString(), FString(TEXT("STextBlock")));
}

TEST(Breadcrumbs, PushPopClearAndClickFollowTheEngine)
{
	TArray<FString> Popped;
	TArray<FString> Clicked;
	TSharedRef<SBreadcrumbTrail<FString>> Trail = SNew(SBreadcrumbTrail<FString>)
		.OnCrumbPopped_Lambda([&Popped](const FString& Data) { Popped.Add(Data); })
		.OnCrumbClicked_Lambda([&Clicked](const FString& Data) { Clicked.Add(Data); });
	Trail->PushCrumb(FText::FromString(TEXT("A")), TEXT("a"));
	Trail->PushCrumb(FText::FromString(TEXT("B")), TEXT("b"));
	Trail->PushCrumb(FText::FromString(TEXT("C")), TEXT("c"));

	Trail->SimulateCrumbClick(0);
	EXPECT_EQ(Trail->NumCrumbs(), 1);
	EXPECT_EQ(Popped, (TArray<FString>{ TEXT("c"), TEXT("b") }));
	EXPECT_EQ(Clicked, (TArray<FString>{ TEXT("a") }));

	Trail->PushCrumb(FText::FromString(TEXT("D")), TEXT("d"));
	Trail->ClearCrumbs();
	EXPECT_EQ(Trail->NumCrumbs(), 0);
	EXPECT_EQ(Popped.Num(), 2) << "a plain clear tells nothing";
	Trail->PushCrumb(FText::FromString(TEXT("E")), TEXT("e"));
	Trail->PushCrumb(FText::FromString(TEXT("F")), TEXT("f"));
	Trail->ClearCrumbs(true);
	EXPECT_EQ(Popped, (TArray<FString>{ TEXT("c"), TEXT("b"), TEXT("f"), TEXT("e") }));

	TSharedRef<SBreadcrumbTrail<int32>> IntTrail = SNew(SBreadcrumbTrail<int32>);
	IntTrail->PushCrumb(FText::FromString(TEXT("7")), 7);
	EXPECT_EQ(IntTrail->PopCrumb(), 7);
}

TEST(Hyperlink, ClickRunsOnNavigateAndTheTextIsItsContent)
{
	int32 Navigations = 0;
	TSharedRef<SHyperlink> Link = SNew(SHyperlink).Text(FText::FromString(TEXT("https://example.com"))).OnNavigate_Lambda([&Navigations]() { ++Navigations; });
	Link->SimulateClick();
	EXPECT_EQ(Navigations, 1);
	EXPECT_EQ(Link->GetText().ToString(), FString(TEXT("https://example.com")));
	EXPECT_EQ(Link->GetTypeAsString(), FString(TEXT("SHyperlink")));
}
