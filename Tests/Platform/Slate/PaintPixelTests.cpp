// Pictures of laid-out widgets: pixels read back at the geometry the layout gave each widget, so
// that a picture that is blank, or drawn in the wrong place, fails.
#include "SlateTestHelpers.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Views/SListView.h"
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateRenderer.h"
#include "Brushes/SlateImageBrush.h"
#include "Styling/CoreStyle.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"

namespace
{
	// A window without title bar or border at the screen's origin: absolute positions are pixels.
	class FPaintTest : public FSlateTest
	{
	protected:
		void Shoot(const TSharedRef<SWidget>& Content, const FVector2D& Size, float DPIScale = 1.0f)
		{
			Window = FSlateApplication::Get().AddWindow(SNew(SWindow).CreateTitleBar(false).ClientSize(Size)[Content]);
			Window->SetDPIScaleFactor(DPIScale);
			ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window.ToSharedRef(), Pixels, PictureSize));
			ASSERT_EQ(PictureSize, FIntVector((int32)Size.X, (int32)Size.Y, 0));
		}

		FColor PixelAt(int32 X, int32 Y) const { return Pixels[Y * PictureSize.X + X]; }
		// The pixel at a point of the widget, given in its local space.
		FColor PixelIn(const SWidget& Widget, const FVector2D& LocalPoint) const
		{
			const FVector2D At = Widget.GetCachedGeometry().LocalToAbsolute(LocalPoint);
			return PixelAt(FMath::FloorToInt(At.X), FMath::FloorToInt(At.Y));
		}
		FColor CenterOf(const SWidget& Widget) const { return PixelIn(Widget, Widget.GetCachedGeometry().GetLocalSize() / 2.0); }
		// The top-right pixel: every test leaves it to the window.
		FColor Background() const { return PixelAt(PictureSize.X - 1, 0); }

		// How many pixels of the widget's rectangle differ from the window's background.
		int32 CountInked(const SWidget& Widget) const
		{
			const FSlateRect Rect = Widget.GetCachedGeometry().GetLayoutBoundingRect();
			int32 Inked = 0;
			for (int32 Y = FMath::Max(0, (int32)Rect.Top); Y < FMath::Min(PictureSize.Y, (int32)Rect.Bottom); ++Y)
			{
				for (int32 X = FMath::Max(0, (int32)Rect.Left); X < FMath::Min(PictureSize.X, (int32)Rect.Right); ++X)
				{
					Inked += PixelAt(X, Y) != Background() ? 1 : 0;
				}
			}
			return Inked;
		}

		TSharedPtr<SWindow> Window;
		TArray<FColor> Pixels;
		FIntVector PictureSize;
	};

	// Whether the channel is bright and well above the other two.
	bool IsMostly(const FColor& Color, uint8 FColor::* Channel)
	{
		const int32 Value = Color.*Channel;
		const int32 Others[] = { Color.R, Color.G, Color.B };
		int32 Highest = 0;
		for (const int32 Other : Others)
		{
			Highest = Other != Value ? FMath::Max(Highest, Other) : Highest;
		}
		return Value > 60 && Value > Highest + 40;
	}
}

TEST_F(FPaintTest, ButtonsAreDrawnInTheirColourWhereTheLayoutPutThem)
{
	TSharedPtr<SButton> Red;
	TSharedPtr<SButton> Green;
	Shoot(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(10.0f)[SAssignNew(Red, SButton).ButtonColorAndOpacity(FLinearColor(1, 0, 0))[SNew(SSpacer).Size(FVector2D(60, 20))]]
		+ SVerticalBox::Slot().AutoHeight().Padding(10.0f)[SAssignNew(Green, SButton).ButtonColorAndOpacity(FLinearColor(0, 1, 0))[SNew(SSpacer).Size(FVector2D(60, 20))]],
		FVector2D(200, 120));

	EXPECT_EQ(Red->GetCachedGeometry().GetAbsolutePosition(), FVector2D(10, 10));
	EXPECT_TRUE(IsMostly(CenterOf(*Red), &FColor::R)) << CenterOf(*Red).ToHex().ToStd();
	EXPECT_TRUE(IsMostly(CenterOf(*Green), &FColor::G)) << CenterOf(*Green).ToHex().ToStd();
	// Outside the buttons, the window's background.
	EXPECT_EQ(PixelAt(5, 5), Background());
	EXPECT_EQ(PixelIn(*Red, FVector2D(-3, 5)), Background());
	EXPECT_NE(Background(), FColor(0, 0, 0, 0));
}

TEST_F(FPaintTest, CheckBoxesShowTheirStateAndTextIsDrawnInsideItsRectangle)
{
	TSharedPtr<SCheckBox> Checked;
	TSharedPtr<SCheckBox> Unchecked;
	TSharedPtr<STextBlock> Label;
	TSharedPtr<SSpacer> Gap;
	Shoot(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Checked, SCheckBox).IsChecked(ECheckBoxState::Checked)]
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Unchecked, SCheckBox).IsChecked(ECheckBoxState::Unchecked)]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().AutoWidth()[SAssignNew(Label, STextBlock).Text(FText::FromString(TEXT("Hello pixels"))).ColorAndOpacity(FLinearColor(1, 0, 0))]
			+ SHorizontalBox::Slot().FillWidth(1.0f)[SAssignNew(Gap, SSpacer)]
		],
		FVector2D(200, 100));

	// A point of the box away from the check mark.
	const FVector2D Box(12, 13);
	const FColor CheckedBox = PixelIn(*Checked, Box);
	EXPECT_TRUE(IsMostly(CheckedBox, &FColor::B)) << CheckedBox.ToHex().ToStd();
	EXPECT_NE(PixelIn(*Unchecked, Box), CheckedBox);
	// The check mark: white pixels inside the checked box only.
	const auto CountWhite = [this](const SWidget& Widget)
	{
		int32 White = 0;
		for (int32 Y = 0; Y < 16; ++Y)
		{
			for (int32 X = 0; X < 16; ++X)
			{
				const FColor Pixel = PixelIn(Widget, FVector2D(X + 0.5, Y + 0.5));
				White += Pixel.R > 200 && Pixel.G > 200 && Pixel.B > 200 ? 1 : 0;
			}
		}
		return White;
	};
	EXPECT_GT(CountWhite(*Checked), 5);
	EXPECT_EQ(CountWhite(*Unchecked), 0);

	// The text is inked inside its rectangle, in its colour; the space beside it is not.
	EXPECT_GT(Label->GetCachedGeometry().GetLocalSize().X, 40.0);
	EXPECT_GT(CountInked(*Label), 30);
	EXPECT_EQ(CountInked(*Gap), 0);
	bool bRedInk = false;
	for (int32 X = 0; X < (int32)Label->GetCachedGeometry().GetLocalSize().X; ++X)
	{
		const FColor Pixel = PixelIn(*Label, FVector2D(X + 0.5, Label->GetCachedGeometry().GetLocalSize().Y / 2.0));
		bRedInk = bRedInk || IsMostly(Pixel, &FColor::R);
	}
	EXPECT_TRUE(bRedInk);
}

TEST_F(FPaintTest, ProgressBarsFillTheirFractionAndImagesWithoutPixelsShowAPlaceholder)
{
	TSharedPtr<SProgressBar> Bar;
	TSharedPtr<SImage> Image;
	TSharedPtr<SColorBlock> Block;
	const FSlateImageBrush Missing(TEXT("/nowhere/missing.png"), FVector2D(32, 32));
	FTestLogCapture Log;
	Shoot(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Bar, SProgressBar).Percent(0.25f).BorderPadding(FVector2D::ZeroVector)]
		+ SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Image, SImage).Image(&Missing)]
		+ SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left)[SAssignNew(Block, SColorBlock).Color(FLinearColor(0, 0, 1)).Size(FVector2D(10, 10))],
		FVector2D(200, 80));

	const double Width = Bar->GetCachedGeometry().GetLocalSize().X;
	EXPECT_TRUE(IsMostly(PixelIn(*Bar, FVector2D(Width * 0.1, 6)), &FColor::B));
	EXPECT_FALSE(IsMostly(PixelIn(*Bar, FVector2D(Width * 0.6, 6)), &FColor::B));
	// A grey box crossed corner to corner.
	const FColor Middle = PixelIn(*Image, FVector2D(16, 8));
	EXPECT_EQ(Middle.R, Middle.G);
	EXPECT_EQ(Middle.G, Middle.B);
	EXPECT_NE(PixelIn(*Image, FVector2D(16.5, 16.5)), Middle);
	EXPECT_EQ(CenterOf(*Block), FColor(0, 0, 255));
	// The missing file is reported once, however often it is drawn; the engine's own images,
	// drawn from stand-in pictures, are not looked for.
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window.ToSharedRef(), Pixels, PictureSize));
	EXPECT_EQ(Log.CountInCategory(TEXT("LogSlate")), 1);
	EXPECT_TRUE(Log.Contains(TEXT("LogSlate"), ELogVerbosity::Warning, TEXT("Could not load image file /nowhere/missing.png: it cannot be read")));
}

TEST_F(FPaintTest, ImagesWithPixelsAreDrawnStretchedOverTheirAreaUnderTheirTint)
{
	// Two by two pixels, as blue, green, red and alpha bytes: red, green on top; blue, white below.
	const uint8 Bytes[] = { 0, 0, 255, 255,  0, 255, 0, 255,  255, 0, 0, 255,  255, 255, 255, 255 };
	const TSharedPtr<IImageWrapper> Png = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Png->SetRaw(Bytes, sizeof(Bytes), 2, 2, ERGBFormat::BGRA, 8));
	FTestTempFolder Folder;
	const FString File = Folder / TEXT("quarters.png");
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Png->GetCompressed(), *File));
	const FSlateImageBrush Brush(File, FVector2D(20, 20));
	const FSlateImageBrush HalfBrush(File, FVector2D(10, 30), FLinearColor(1, 1, 1, 0.5f));

	TSharedPtr<SImage> Plain;
	TSharedPtr<SImage> Green;
	TSharedPtr<SImage> Half;
	Shoot(SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[SAssignNew(Plain, SImage).Image(&Brush)]
		+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[SAssignNew(Green, SImage).Image(&Brush).ColorAndOpacity(FLinearColor(0, 1, 0))]
		+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top)[SAssignNew(Half, SImage).Image(&HalfBrush)],
		FVector2D(80, 40));

	struct FCase
	{
		const SImage* Image;
		FVector2D Point;
		FColor Expected;
	};
	const FCase Cases[] = {
		{ Plain.Get(), FVector2D(1, 1), FColor(255, 0, 0) },
		{ Plain.Get(), FVector2D(18, 1), FColor(0, 255, 0) },
		{ Plain.Get(), FVector2D(1, 18), FColor(0, 0, 255) },
		{ Plain.Get(), FVector2D(18, 18), FColor(255, 255, 255) },
		{ Green.Get(), FVector2D(1, 1), FColor(0, 0, 0) },
		{ Green.Get(), FVector2D(18, 18), FColor(0, 255, 0) },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(PixelIn(*Case.Image, Case.Point), Case.Expected) << Case.Point.X << "," << Case.Point.Y;
	}
	// Stretched to the brush's own size; half transparent, the window's background shows through.
	EXPECT_EQ(Half->GetCachedGeometry().GetLocalSize(), FVector2D(10, 30));
	const FColor HalfBlue = PixelIn(*Half, FVector2D(1, 28));
	EXPECT_GT(HalfBlue.B, Background().B + 80);
	EXPECT_LT(HalfBlue.B, 220);
	EXPECT_NEAR(HalfBlue.R, Background().R / 2, 1);
}

TEST_F(FPaintTest, AScrollBoxClipsWhatIsScrolledOutAndDPIScalesThePicture)
{
	TSharedPtr<SScrollBox> Scroll;
	TSharedPtr<SColorBlock> First;
	Shoot(SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()[SNew(SSpacer).Size(FVector2D(10, 10))]
		+ SVerticalBox::Slot().FillHeight(1.0f)
		[
			SAssignNew(Scroll, SScrollBox)
			+ SScrollBox::Slot()[SAssignNew(First, SColorBlock).Color(FLinearColor(1, 0, 0)).Size(FVector2D(30, 30))]
			+ SScrollBox::Slot()[SNew(SColorBlock).Color(FLinearColor(0, 1, 0)).Size(FVector2D(30, 30))]
		],
		FVector2D(60, 40), 2.0f);

	// The client area is 30 by 20 slate units at 2 pixels each: the scroll box gets the lower
	// half, 10 units, and its first block is drawn in it, but not above it.
	EXPECT_EQ(Window->GetCachedGeometry().GetLocalSize(), FVector2D(30, 20));
	EXPECT_EQ(PixelAt(10, 30), FColor(255, 0, 0));
	EXPECT_EQ(PixelAt(10, 10), Background());
	Scroll->SetScrollOffset(35.0f);
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Window.ToSharedRef(), Pixels, PictureSize));
	EXPECT_EQ(PixelAt(10, 30), FColor(0, 255, 0));
	// A widget's screenshot is its part of the window.
	TArray<FColor> ScrollPixels;
	FIntVector ScrollSize;
	ASSERT_TRUE(FSlateApplication::Get().TakeScreenshot(Scroll.ToSharedRef(), ScrollPixels, ScrollSize));
	EXPECT_EQ(ScrollSize, FIntVector(60, 20, 0));
	EXPECT_EQ(ScrollPixels[5 * 60 + 10], FColor(0, 255, 0));
}

// A list of many items scrolled far down draws the rows of the items at its offset, each where
// the layout put it: the selected item's row on the selection colour, its neighbours not.
TEST_F(FPaintTest, AListScrolledFarDownDrawsTheRowsAtItsOffset)
{
	typedef TSharedPtr<FString> FItem;
	TArray<FItem> Items;
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		Items.Add(MakeShared<FString>(FString::FromInt(Index)));
	}
	TSharedRef<SListView<FItem>> List = SNew(SListView<FItem>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Lambda([](FItem Item, const TSharedRef<STableViewBase>& Owner) -> TSharedRef<ITableRow>
		{
			return SNew(STableRow<FItem>, Owner).Padding(4.0f)[SNew(STextBlock).Text(FText::FromString(*Item))];
		});
	List->SetItemSelection(Items[150001], true);
	List->SetScrollOffset(150000.0f);
	Shoot(List, FVector2D(200, 100));

	const TSharedPtr<ITableRow> Selected = List->WidgetFromItem(Items[150001]);
	const TSharedPtr<ITableRow> Above = List->WidgetFromItem(Items[150000]);
	ASSERT_TRUE(Selected.IsValid() && Above.IsValid());
	EXPECT_EQ(Above->AsWidget()->GetCachedGeometry().GetAbsolutePosition(), FVector2D(0, 0));
	EXPECT_EQ(PixelIn(*Selected->AsWidget(), FVector2D(1, 1)), FColor(47, 128, 237));
	EXPECT_EQ(PixelIn(*Above->AsWidget(), FVector2D(1, 1)), Background());
	EXPECT_GT(CountInked(*Above->AsWidget()), 10) << "the text of item 150000";
	EXPECT_FALSE(List->WidgetFromItem(Items[0]).IsValid());
}

// A text of many lines scrolled far down is drawn where its lines are: ink in the lines in view,
// none in the gap left by an empty line.
TEST_F(FPaintTest, ATextOfManyLinesScrolledFarDownDrawsTheLinesInView)
{
	FString Text;
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		Text += Index == 18001 ? FString() : TEXT("WWWWWWWW");
		Text += TEXT("\n");
	}
	TSharedPtr<SScrollBox> Scroll;
	TSharedPtr<STextBlock> Block;
	const TSharedRef<SWidget> Content = SAssignNew(Scroll, SScrollBox).ScrollBarVisibility(EVisibility::Collapsed) + SScrollBox::Slot()[SAssignNew(Block, STextBlock).Text(FText::FromString(Text))];
	const double Line = FSlateApplication::Get().GetRenderer()->GetFontMeasureService()->Measure(FString(), Block->GetFont()).Y;
	Scroll->SetScrollOffset((float)(18000.0 * Line));
	Shoot(Content, FVector2D(120, 60));

	EXPECT_DOUBLE_EQ(Block->GetDesiredSize().Y, 20001.0 * Line);
	auto InkedInRows = [this](double Top, double Bottom)
	{
		int32 Inked = 0;
		for (int32 Y = (int32)Top + 1; Y < (int32)Bottom - 1; ++Y)
		{
			for (int32 X = 0; X < 60; ++X)
			{
				Inked += PixelAt(X, Y) != Background() ? 1 : 0;
			}
		}
		return Inked;
	};
	EXPECT_GT(InkedInRows(0.0, Line), 20) << "line 18000";
	EXPECT_EQ(InkedInRows(Line, 2.0 * Line), 0) << "the empty line 18001";
	EXPECT_GT(InkedInRows(2.0 * Line, 3.0 * Line), 20) << "line 18002";
}
