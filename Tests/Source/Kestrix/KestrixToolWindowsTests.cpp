// Tool windows as windows: position, size, flash and pictures from scripts, the recently
// activated tabs and the editor's main window.
#include "ToolWindowTestSupport.h"
#include "KestrixToolWindows.h"
#include "KestrixToolTabs.h"
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Input/SButton.h"
#include "Interfaces/IMainFrameModule.h"
#include "HAL/PlatformTime.h"
#include "Misc/Paths.h"
#include "Misc/DateTime.h"
#include "HAL/FileManager.h"
#include "TestLogCapture.h"
#include <filesystem>

namespace
{
	const TCHAR* const ToolPath = TEXT("Windows/Painted.json");
	const TCHAR* const ShortPath = TEXT("Windows/Painted.json");

	// A floating tool window with a red button and a greeting.
	const TCHAR* const PaintedTool = TEXT(R"({
		"TabLabel": "Painted",
		"InitTabSize": [320, 200],
		"InitTabPosition": [10, 20],
		"Root": { "SVerticalBox": { "Slots": [
			{ "AutoHeight": true, "Padding": 8, "SButton": { "Aka": "RedButton", "ButtonColorAndOpacity": [1, 0, 0], "Content": { "STextBlock": { "Text": "Go" } } } },
			{ "AutoHeight": true, "Padding": 8, "STextBlock": { "Aka": "Greeting", "Text": "Hello from the window" } }
		] } }
	})");

	class ToolWindowsTest : public FToolWindowTest
	{
	protected:
		virtual void SetUp() override
		{
			FToolWindowTest::SetUp();
			FullPath = WriteTool(ToolPath, PaintedTool);
			FDateTime::SetNowOverride([] { return FDateTime(2024, 3, 9, 14, 5, 7); });
		}

		virtual void TearDown() override
		{
			FDateTime::SetNowOverride(nullptr);
			FToolWindowTest::TearDown();
		}

		TSharedRef<SWindow> Open()
		{
			EXPECT_TRUE(UMimicData::LaunchMimicTool(ToolPath));
			const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FullPath)));
			return Tab->GetParentWindow().ToSharedRef();
		}

		TSharedPtr<SWidget> Named(const TCHAR* AkaName) const
		{
			return Module->FindToolsDataInstance(FullPath)->FindNamedWidget(AkaName);
		}

		FString FullPath;
	};

	const FMargin Border(SWindow::StandardBorderSize);
	const float TitleBar = SWindow::StandardTitleBarHeight;
}

TEST_F(ToolWindowsTest, ScriptsReadMoveAndResizeAToolWindowByItsPathInAnyForm)
{
	const TSharedRef<SWindow> Window = Open();
	const FVector2D Frame(Border.Left + Border.Right, Border.Top + Border.Bottom + TitleBar);
	// The full path, the path below the Python folder and another letter case name one tool.
	for (const FString& Path : { FullPath, FString(ShortPath), FString(TEXT("windows/PAINTED.json")) })
	{
		EXPECT_EQ(UMimicData::GetMimicWindowPosition(Path), FVector2D(10, 20)) << Path.ToStd();
		EXPECT_EQ(UMimicData::GetMimicWindowSize(Path, false), FVector2D(320, 200) + Frame) << Path.ToStd();
		EXPECT_EQ(UMimicData::GetMimicWindowSize(Path, true), FVector2D(320, 200)) << Path.ToStd();
	}

	FTestLogCapture Log;
	EXPECT_TRUE(UMimicData::SetMimicWindowPosition(TEXT("WINDOWS/painted.JSON"), FVector2D(100, 50)));
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(100, 50));
	// The size asked for is the whole window, border included; the title bar is not taken off.
	EXPECT_TRUE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(800, 600)));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(792, 592));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Border size: 4.000000, 4.000000.   DPIScale: 1.000000")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Resize from: 320.000000, 200.000000  -> 792.000000, 592.000000")));
	// The border grows with the window's DPI scale.
	Window->SetDPIScaleFactor(2.0f);
	EXPECT_TRUE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(800, 600)));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(784, 584));
	// Zero is a size like any other; a negative side is refused and nothing changes.
	EXPECT_TRUE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(0, 0)));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(0, 0));
	EXPECT_FALSE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(-1, 100)));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Do not Set a negative Value to Window. -1.000000, 100.000000 ")));
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(0, 0));

	EXPECT_TRUE(UMimicData::FlashMimicWindow(FullPath));
	EXPECT_TRUE(UMimicData::FlashMimicWindow(ShortPath));
	EXPECT_EQ(Window->GetFlashCount(), 2);
}

TEST_F(ToolWindowsTest, AToolThatIsNotOpenIsReportedAndNothingChanges)
{
	Open();
	ASSERT_TRUE(UMimicData::RequestClose(ShortPath));
	FTestLogCapture Log;
	const FString Exists = FString(TEXT("\t Exists: Tab: ")) + ShortPath + TEXT(" vs ") + ShortPath;

	EXPECT_EQ(UMimicData::GetMimicWindowPosition(ShortPath), FVector2D(-1, -1));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, FString(TEXT("Can't find tab: ")) + ShortPath), 1);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, Exists), 1);
	EXPECT_FALSE(UMimicData::SetMimicWindowPosition(ShortPath, FVector2D(1, 1)));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, Exists), 2);

	// The size has no message of its own; flash and resize walk the registered tools.
	Log.Lines.Empty();
	EXPECT_EQ(UMimicData::GetMimicWindowSize(ShortPath), FVector2D(-1, -1));
	EXPECT_TRUE(Log.Lines.IsEmpty());
	EXPECT_FALSE(UMimicData::FlashMimicWindow(ShortPath));
	EXPECT_FALSE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(10, 10)));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find Tab, or tab is docked")), 2);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, FString(TEXT("Can't find tab: ")) + ShortPath), 2);

	// No picture of a tool that is not open, and no file.
	EXPECT_EQ(UMimicData::SnapshotMimicWindow(ShortPath), FString());
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(*(FPaths::ScreenShotDir() / TEXT("KestrixMimicUI"))));
}

TEST_F(ToolWindowsTest, OfSeveralToolsWithOneShortPathTheFirstOpenOneIsUsed)
{
	// A second tool file outside the project with the same path below a Python folder.
	const std::filesystem::path Other = TestProject::Root() / "Elsewhere/Kestrix/Python/Windows";
	std::filesystem::create_directories(Other);
	const FString OtherPath = FString((Other / "Painted.json").string());
	FFileHelper::SaveStringToFile(FString(PaintedTool).Replace(TEXT("[10, 20]"), TEXT("[70, 80]")), *OtherPath);

	// The editor's menus registered the tools they open at start-up.
	const int32 RegisteredAtStart = Module->GetToolTabs()->RegisteredToolTabIds.Num();
	ASSERT_TRUE(UMimicData::LaunchMimicTool(FullPath));
	ASSERT_TRUE(UMimicData::LaunchMimicTool(OtherPath));
	ASSERT_EQ(Module->GetToolTabs()->RegisteredToolTabIds.Num(), RegisteredAtStart + 2);
	EXPECT_EQ(UMimicData::GetMimicWindowPosition(ShortPath), FVector2D(10, 20));

	// The first one closed, its id is still registered; the second one answers.
	ASSERT_TRUE(UMimicData::RequestClose(FullPath));
	FTestLogCapture Log;
	EXPECT_EQ(UMimicData::GetMimicWindowPosition(ShortPath), FVector2D(70, 80));
	EXPECT_TRUE(UMimicData::FlashMimicWindow(ShortPath));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, FString(TEXT("Can't find tab: ")) + ShortPath));
	EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*OtherPath)))->GetParentWindow()->GetFlashCount(), 1);
}

TEST_F(ToolWindowsTest, ADockedToolMovesAndResizesTheMainWindowThatHoldsIt)
{
	FModuleManager::LoadModuleChecked<IMainFrameModule>(TEXT("MainFrame")).CreateDefaultMainFrame(false, false);
	const TSharedPtr<SWindow> MainWindow = GetMainWindow();
	ASSERT_TRUE(MainWindow.IsValid());
	FName TabId;
	FVector2D Size;
	FVector2D Position;
	ASSERT_TRUE(Module->RegisterToolTabSpawner(ToolPath, TabId, Size, Position));
	const TSharedRef<FTabManager::FLayout> Docked = FTabManager::NewLayout(TEXT("Docked"))
		->AddArea(FTabManager::NewArea(Size)->Split(FTabManager::NewStack()->AddTab(TabId, ETabState::OpenedTab)));
	FGlobalTabmanager::Get()->RestoreFrom(Docked, MainWindow, true, EOutputCanBeNullptr::IfNoTabValid);

	EXPECT_TRUE(UMimicData::SetMimicWindowPosition(ShortPath, FVector2D(5, 6)));
	EXPECT_EQ(MainWindow->GetPositionInScreen(), FVector2D(5, 6));
	EXPECT_TRUE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(1000, 700)));
	EXPECT_EQ(MainWindow->GetClientSizeInScreen(), FVector2D(992, 692));
}

TEST_F(ToolWindowsTest, ASnapshotIsAPictureOfTheToolAsLaidOut)
{
	Open();
	FTestLogCapture Log;
	const FString Written = UMimicData::SnapshotMimicWindow(ShortPath);
	const FString Expected = FPaths::ConvertRelativePathToFull(FPaths::ScreenShotDir() / TEXT("KestrixMimicUI/Painted_20240309_140507.png"));
	EXPECT_EQ(Written, Expected);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("SnapshotMimic OutSize: 320, 200 @ ") + Expected));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("OutSizeB: 320, 200")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("WindowSize: 320.000000 200.000000  vs OutSize: 320, 200")));

	TArray<FColor> Pixels;
	FIntPoint Size;
	ASSERT_TRUE(ReadPng(Written, Pixels, Size));
	ASSERT_EQ(Size, FIntPoint(320, 200));
	// The picture's window sits at the screen's origin: geometries are pixel positions. The
	// window draws its tab strip, then the tool below it.
	const TSharedPtr<SWidget> Button = Named(TEXT("RedButton"));
	const TSharedPtr<SWidget> Greeting = Named(TEXT("Greeting"));
	const FVector2D ButtonAt = Button->GetCachedGeometry().GetAbsolutePosition() + FVector2D(2, 2);
	EXPECT_GT(ButtonAt.Y, 20.0);
	const FColor ButtonPixel = Pixels[(int32)ButtonAt.Y * Size.X + (int32)ButtonAt.X];
	EXPECT_GT(ButtonPixel.R, ButtonPixel.G + 40);
	EXPECT_GT(ButtonPixel.R, ButtonPixel.B + 40);
	const FSlateRect Text = Greeting->GetCachedGeometry().GetLayoutBoundingRect();
	const FColor Background = Pixels[(Size.Y - 1) * Size.X + Size.X - 1];
	int32 Inked = 0;
	for (int32 Y = (int32)Text.Top; Y < (int32)Text.Bottom; ++Y)
	{
		for (int32 X = (int32)Text.Left; X < (int32)Text.Right; ++X)
		{
			Inked += Pixels[Y * Size.X + X] != Background ? 1 : 0;
		}
	}
	EXPECT_GT(Inked, 50);

	// At another size, into a file named by the script.
	const FString PicturePath = FPaths::ProjectSavedDir() / TEXT("Pictures/Big.png");
	EXPECT_EQ(UMimicData::SnapshotMimicWindow(FullPath, FVector2D(800, 600), PicturePath), PicturePath);
	ASSERT_TRUE(ReadPng(PicturePath, Pixels, Size));
	EXPECT_EQ(Size, FIntPoint(800, 600));
	// A window smaller than the tool's content cuts it off.
	EXPECT_EQ(UMimicData::SnapshotMimicWindow(FullPath, FVector2D(12, 8), PicturePath), PicturePath);
	ASSERT_TRUE(ReadPng(PicturePath, Pixels, Size));
	EXPECT_EQ(Size, FIntPoint(12, 8));
}

TEST_F(ToolWindowsTest, ButtonsWithTheStartUpPaddingShowTheirWholeLabelInAPicture)
{
	// Red buttons 4 units in from the window's edges, on the left and on the right: the engine's
	// label overhangs its button by 4 a side, so the label just fits inside the window.
	ASSERT_EQ(FToolsSettings::GetSButtonHorizontalPadding(), -16);
	const TCHAR* const LabelsPath = TEXT("Windows/Labels.json");
	const FString LabelsFullPath = WriteTool(LabelsPath, TEXT(R"({
		"TabLabel": "Labels",
		"InitTabSize": [200, 100],
		"Root": { "SVerticalBox": { "Slots": [
			{ "AutoHeight": true, "HAlign": "Left", "Padding": 4, "SButton": { "Aka": "Left", "Text": "Greet", "ButtonColorAndOpacity": [1, 0, 0] } },
			{ "AutoHeight": true, "HAlign": "Right", "Padding": 4, "SButton": { "Aka": "Right", "Text": "Greet", "ButtonColorAndOpacity": [1, 0, 0] } }
		] } }
	})"));
	ASSERT_TRUE(UMimicData::LaunchMimicTool(LabelsPath));
	const FString Picture = FPaths::ProjectSavedDir() / TEXT("Labels.png");
	ASSERT_EQ(UMimicData::SnapshotMimicWindow(LabelsPath, FVector2D::ZeroVector, Picture), Picture);
	TArray<FColor> Pixels;
	FIntPoint Size;
	ASSERT_TRUE(ReadPng(Picture, Pixels, Size));

	for (const TCHAR* Name : { TEXT("Left"), TEXT("Right") })
	{
		const TSharedRef<SButton> Button = StaticCastSharedRef<SButton>(Module->FindToolsDataInstance(LabelsFullPath)->FindNamedWidget(Name).ToSharedRef());
		const FSlateRect Face = Button->GetCachedGeometry().GetLayoutBoundingRect();
		// The label's light ink, on the red face or on the window's dark background beside it.
		int32 InkLeft = Size.X;
		int32 InkRight = -1;
		for (int32 Y = (int32)Face.Top; Y < (int32)Face.Bottom; ++Y)
		{
			for (int32 X = 0; X < Size.X; ++X)
			{
				const FColor Pixel = Pixels[Y * Size.X + X];
				if (Pixel.G > 110 && Pixel.B > 110)
				{
					InkLeft = FMath::Min(InkLeft, X);
					InkRight = FMath::Max(InkRight, X);
				}
			}
		}
		const double LabelWidth = Button->GetContent()->GetDesiredSize().X;
		EXPECT_GT(InkLeft, 0) << Name << ": the window's left edge cuts the label";
		EXPECT_LT(InkRight, Size.X - 1) << Name << ": the window's right edge cuts the label";
		EXPECT_GE(InkLeft, Face.Left - 4.5) << Name;
		EXPECT_LE(InkRight + 1, Face.Right + 4.5) << Name;
		EXPECT_GE(InkRight + 1 - InkLeft, LabelWidth - 3.0) << Name << ": the ink spans the whole label";
	}
}

TEST_F(ToolWindowsTest, SnapshotsOfImpossibleSizesOrToUnwritableFilesGiveNoPath)
{
	Open();
	FTestLogCapture Log;
	const FVector2D Refused[] = { FVector2D(-1, 100), FVector2D(0, 100), FVector2D(100, 0), FVector2D(16385, 10), FVector2D(10, 16385), FVector2D(-5, -5) };
	for (const FVector2D& Size : Refused)
	{
		EXPECT_EQ(UMimicData::SnapshotMimicWindow(ShortPath, Size, FPaths::ProjectSavedDir() / TEXT("Refused.png")), FString()) << Size.ToString().ToStd();
	}
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 6);
	EXPECT_FALSE(IFileManager::Get().FileExists(*(FPaths::ProjectSavedDir() / TEXT("Refused.png"))));

	// A file that cannot be written: its folder is a file.
	FFileHelper::SaveStringToFile(TEXT("not a folder"), *(FPaths::ProjectSavedDir() / TEXT("Blocked")));
	const FString Unwritable = FPaths::ProjectSavedDir() / TEXT("Blocked/Picture.png");
	EXPECT_EQ(UMimicData::SnapshotMimicWindow(ShortPath, FVector2D::ZeroVector, Unwritable), FString());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Snapshot not written: ") + Unwritable));
	// A window shrunk to nothing has no picture either.
	ASSERT_TRUE(UMimicData::SetMimicWindowSize(ShortPath, FVector2D(0, 0)));
	EXPECT_EQ(UMimicData::SnapshotMimicWindow(ShortPath, FVector2D::ZeroVector, FPaths::ProjectSavedDir() / TEXT("Empty.png")), FString());
	EXPECT_FALSE(IFileManager::Get().FileExists(*(FPaths::ProjectSavedDir() / TEXT("Empty.png"))));
}

TEST_F(ToolWindowsTest, RecentTabsEndWithTheLastActivatedTabAndListEachTabOnce)
{
	const FString SecondPath = WriteTool(TEXT("Windows/Second.json"), PaintedTool);
	Open();
	ASSERT_TRUE(UMimicData::LaunchMimicTool(SecondPath));
	TSharedPtr<SDockTab> First = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FullPath)));
	const TSharedPtr<SDockTab> Second = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*SecondPath)));
	First->ActivateInParent(ETabActivationCause::UserClickedOnTab);
	Second->ActivateInParent(ETabActivationCause::UserClickedOnTab);
	First->ActivateInParent(ETabActivationCause::UserClickedOnTab);
	const TArray<TWeakPtr<SDockTab>>& RecentTabs = FindToolTabRegistry()->RecentTabs;
	ASSERT_EQ(RecentTabs.Num(), 2);
	EXPECT_EQ(RecentTabs[0].Pin(), Second);
	EXPECT_EQ(RecentTabs[1].Pin(), First);

	// A tab that is gone leaves the list at the next activation.
	First.Reset();
	ASSERT_TRUE(UMimicData::RequestClose(FullPath));
	Second->ActivateInParent(ETabActivationCause::UserClickedOnTab);
	ASSERT_EQ(RecentTabs.Num(), 1);
	EXPECT_EQ(RecentTabs[0].Pin(), Second);
}

TEST_F(ToolWindowsTest, TheMainWindowIsTheOneTitledAsTheEditorTitlesIt)
{
	FTestLogCapture Log;
	EXPECT_FALSE(GetMainWindow().IsValid());
	FModuleManager::LoadModuleChecked<IMainFrameModule>(TEXT("MainFrame")).CreateDefaultMainFrame(false, false);
	const TSharedPtr<SWindow> MainWindow = GetMainWindow();
	ASSERT_TRUE(MainWindow.IsValid());
	const FString Title = FApp::GetProjectName() + TEXT(" - Unreal Editor");
	EXPECT_EQ(MainWindow->GetTitle().ToString(), Title);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Window: ") + Title));

	const TSharedRef<SWindow> Another = FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FText::FromString(TEXT("Other - UNREAL EDITOR"))));
	EXPECT_EQ(GetMainWindow(), Another);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Multi Main-Window was founded. 2")));
}
