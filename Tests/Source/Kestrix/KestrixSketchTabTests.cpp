// The sketch tab: its spawner, how it opens, and the watcher that relaunches it when its file
// changes, on the virtual clock and the file's real modification time.
#include "ToolWindowTestSupport.h"
#include "KestrixSketchTab.h"
#include "KestrixToolWindows.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicJsonLoader.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/SMimicWidget.h"
#include "Editor.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "HAL/IConsoleManager.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformTime.h"
#include "TestLogCapture.h"
#include <chrono>
#include <filesystem>

namespace
{
	// The init command prints the file's path through %JsonPath, and the close command prints
	// "sketch closed". Header is spliced in first so that cases can add size or position fields,
	// and Label becomes the text of the widget named Label.
	FString SketchText(const FString& Label, const FString& Header = FString())
	{
		return TEXT("{ ") + Header + TEXT(" \"InitPyCmd\": \"print('sketch ' + %JsonPath)\", \"OnClosePyCmd\": \"print('sketch closed')\",")
			TEXT(" \"Root\": { \"STextBlock\": { \"Aka\": \"Label\", \"Text\": \"") + Label + TEXT("\" } } }");
	}

	class SketchTabTest : public FToolWindowTest
	{
	protected:
		virtual void SetUp() override
		{
			FToolWindowTest::SetUp();
			// A fresh UEditorEngine becomes GEditor, whose timer manager the tests query and tick
			// for the watcher.
			Editor = NewObject<UEditorEngine>();
			Editor->AddToRoot();
			Editor->Init(nullptr);
			GEditor = Editor;
			SketchPath = GetSketchJsonPath();
			// A one-second check interval and a 0.05 s relaunch delay keep the timings in each
			// test short and known; tests change them where needed.
			SetConsoleFloat(TEXT("Kestrix.SketchTabCheckInterval"), 1.0f);
			SetConsoleFloat(TEXT("Kestrix.SketchTabRelaunchDelay"), 0.05f);
		}

		virtual void TearDown() override
		{
			Editor->PreExit();
			GEditor = nullptr;
			Editor->RemoveFromRoot();
			FToolWindowTest::TearDown();
		}

		static void SetConsoleFloat(const TCHAR* Name, float Value)
		{
			// FindConsoleVariable gives null for an unknown name, so only registered variables may
			// be passed here.
			IConsoleManager::Get().FindConsoleVariable(Name)->Set(Value);
		}

		// Writes the sketch file and gives it a modification time Seconds from now.
		void WriteSketch(const FString& Text, int32 Seconds)
		{
			FFileHelper::SaveStringToFile(Text, *SketchPath);
			const std::filesystem::path Path(*SketchPath);
			// Setting the time explicitly gives each write a chosen modification time, and a
			// negative Seconds puts it in the past; this way later writes in a test can be newer
			// regardless of how fast they follow.
			std::filesystem::last_write_time(Path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(Seconds));
		}

		// The sketch lives under the tab id PythonMimicTab; the result is null while no such tab
		// is open.
		TSharedPtr<SDockTab> LiveSketch() const { return FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("PythonMimicTab"))); }

		FString SketchLabel() const
		{
			const TSharedPtr<SDockTab> Tab = LiveSketch();
			// The tab's content is the SMimicWidget host, whose data object finds widgets by their
			// Aka name; the method returns an empty string when Label is absent.
			const TSharedRef<SMimicWidget> Host = StaticCastSharedRef<SMimicWidget>(Tab->GetContent());
			const TSharedPtr<SWidget> Label = Host->DataObj->FindNamedWidget(TEXT("Label"));
			return Label.IsValid() ? StaticCastSharedPtr<STextBlock>(Label)->GetText().ToString() : FString();
		}

		// The tool-window state holds the sketch tab and the watcher's timer handle.
		FToolWindowState& State() const { return *Module->GetToolWindows(); }

		UEditorEngine* Editor = nullptr;
		FString SketchPath;
	};
}

TEST_F(SketchTabTest, StartUpRegistersTheHiddenSketchSpawnerAndTheDefaultContentHoldsTheSketch)
{
	EXPECT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("PythonMimicTab")));
	// The sketch file the path names arrives with the default content, and builds.
	FString Error;
	EXPECT_TRUE(LoadToolJson(SketchPath, Error).IsValid()) << Error.ToStd();
	Module->OpenSketchAndWatch();
	const TSharedPtr<SDockTab> Tab = LiveSketch();
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Mimic Sketch")));
	EXPECT_EQ(Tab->GetTabIcon(), FMimicStyle::Get().GetBrush(TEXT("PythonSketch.Small")));
	// The default sketch has a RunButton, found through the data instance kept for the sketch
	// path.
	EXPECT_TRUE(Module->FindToolsDataInstance(SketchPath)->HasNamedWidget(TEXT("RunButton")));

	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("PythonMimicTab")));
	// Loaded again so that Module points at a live module for the rest of the test.
	Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
}

TEST_F(SketchTabTest, TheSketchOpensFloatingWhenItsFileGivesASizeAndIsNoToolTab)
{
	struct FCase
	{
		const TCHAR* Header;
		FVector2D ClientSize;
		FVector2D Position;
	};
	// Without a size, the window falls back to FallbackWindowSize at the origin. A size of 0 is
	// kept along with the given position, while a negative size falls back as if no size were
	// given and drops the position.
	const FCase Cases[] = {
		{ TEXT(""), FTabManager::FallbackWindowSize, FVector2D::ZeroVector },
		{ TEXT("\"InitTabSize\": [400, 300],"), FVector2D(400, 300), FVector2D(300, 200) },
		{ TEXT("\"InitTabSize\": [0, 200], \"InitTabPosition\": [5, 6],"), FVector2D(0, 200), FVector2D(5, 6) },
		{ TEXT("\"InitTabSize\": [-1, 200], \"InitTabPosition\": [5, 6],"), FTabManager::FallbackWindowSize, FVector2D::ZeroVector },
	};
	for (const FCase& Case : Cases)
	{
		WriteSketch(SketchText(TEXT("Hi"), Case.Header), 0);
		const TSharedPtr<SDockTab> Tab = OpenMimicSketch();
		ASSERT_TRUE(Tab.IsValid()) << Case.Header;
		EXPECT_EQ(Tab, LiveSketch());
		EXPECT_EQ(Tab->GetParentWindow()->GetClientSizeInScreen(), Case.ClientSize) << Case.Header;
		EXPECT_EQ(Tab->GetParentWindow()->GetPositionInScreen(), Case.Position) << Case.Header;
		// Closed so that each case opens a new window.
		Tab->RequestCloseTab();
	}

	FTestLogCapture Log;
	WriteSketch(SketchText(TEXT("Hi")), 0);
	Module->OpenSketchAndWatch();
	EXPECT_EQ(State().SketchTab.Pin(), LiveSketch());
	// Five init commands with the file's path have been handed over: one for each of the four
	// cases and one for OpenSketchAndWatch.
	EXPECT_EQ(CountHandedOver(TEXT("print('sketch ' + \"") + SketchPath + TEXT("\")")), 5);
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("Load MimicData @Path: ")));
	// Not a tool tab: the window functions and the map-change handler never find it.
	EXPECT_FALSE(Module->GetToolTabs()->RegisteredToolTabIds.Contains(FName(TEXT("PythonMimicTab"))));
	EXPECT_TRUE(Module->GetToolTabs()->OpenToolTabs.IsEmpty());
	// (-1, -1) is what GetMimicWindowPosition gives for a path that has no tool window.
	EXPECT_EQ(UMimicData::GetMimicWindowPosition(SketchPath), FVector2D(-1, -1));
	EXPECT_TRUE(GetOpenToolShortPaths().IsEmpty());
	// Closing runs its close command.
	LiveSketch()->RequestCloseTab();
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Last(), FString(TEXT("print('sketch closed')")));
}

TEST_F(SketchTabTest, AChangedFileRelaunchesTheOpenSketchWithItsNewContentAndTheSameDataObject)
{
	// A longer delay makes the gap between closing and reopening observable.
	SetConsoleFloat(TEXT("Kestrix.SketchTabRelaunchDelay"), 0.5f);
	WriteSketch(SketchText(TEXT("First")), -100);
	Module->OpenSketchAndWatch();
	const TSharedPtr<SDockTab> FirstTab = LiveSketch();
	UMimicData* DataObject = Module->FindToolsDataInstance(SketchPath);
	FTestLogCapture Log;

	// The first check only records the file's time, however old the file is.
	FFrameDriver::AdvanceTime(1.05);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);
	EXPECT_EQ(LiveSketch(), FirstTab);

	// A time 50 s in the past is newer than the recorded one of 100 s in the past, so the next
	// check sees a change.
	WriteSketch(SketchText(TEXT("Second")), -50);
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("File Changed ") + SketchPath));
	// The close command runs at once; the new tab appears only after the 0.5 s relaunch delay.
	EXPECT_FALSE(LiveSketch().IsValid());
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Last(), FString(TEXT("print('sketch closed')")));
	FFrameDriver::AdvanceTime(0.5);
	ASSERT_TRUE(LiveSketch().IsValid());
	EXPECT_NE(LiveSketch(), FirstTab);
	EXPECT_EQ(State().SketchTab.Pin(), LiveSketch());
	EXPECT_EQ(SketchLabel(), FString(TEXT("Second")));
	// The data object for the path is reused rather than made again.
	EXPECT_EQ(Module->FindToolsDataInstance(SketchPath), DataObject);
	// Two init commands: one for the first opening and one for the relaunch.
	EXPECT_EQ(CountHandedOver(TEXT("print('sketch ' + \"") + SketchPath + TEXT("\")")), 2);

	// An unchanged file changes nothing.
	FFrameDriver::AdvanceTime(3.0);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("File Changed ") + SketchPath), 1);
}

TEST_F(SketchTabTest, ASketchClosedByHandStaysClosedAndAMissingFileIsIgnoredUntilItReturns)
{
	WriteSketch(SketchText(TEXT("First")), -100);
	Module->OpenSketchAndWatch();
	FFrameDriver::AdvanceTime(1.05);
	// Closed by hand after the first check has recorded the file's time.
	LiveSketch()->RequestCloseTab();
	FTestLogCapture Log;

	WriteSketch(SketchText(TEXT("Second")), -50);
	FFrameDriver::AdvanceTime(2.0);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("File Changed ") + SketchPath));
	// The change is still logged, but a sketch closed by hand is not reopened.
	EXPECT_FALSE(LiveSketch().IsValid());

	// Open again: a deleted file is not a change; the file coming back with a new time is.
	Module->OpenSketchAndWatch();
	IFileManager::Get().Delete(*SketchPath);
	FFrameDriver::AdvanceTime(1.5);
	// Deleting the file logs no new change, and the reopened tab stays.
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("File Changed ") + SketchPath), 1);
	ASSERT_TRUE(LiveSketch().IsValid());
	// Coming back with a time 10 s in the past, newer than the last one seen, counts as the second
	// change and relaunches with Third.
	WriteSketch(SketchText(TEXT("Third")), -10);
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("File Changed ") + SketchPath), 2);
	ASSERT_TRUE(LiveSketch().IsValid());
	EXPECT_EQ(SketchLabel(), FString(TEXT("Third")));
}

TEST_F(SketchTabTest, TheConsoleVariablesSetTheIntervalAndTheRelaunchDelay)
{
	WriteSketch(SketchText(TEXT("First")), -100);
	Module->OpenSketchAndWatch();
	ASSERT_TRUE(State().SketchWatcherHandle.IsValid());
	// The watcher's first check is one interval, 1 s, away.
	EXPECT_FLOAT_EQ(GEditor->GetTimerManager()->GetTimerRemaining(State().SketchWatcherHandle), 1.0f);

	// A relaunch delay of 0 or less becomes a thousandth of a second.
	SetConsoleFloat(TEXT("Kestrix.SketchTabRelaunchDelay"), 0.0f);
	SetConsoleFloat(TEXT("Kestrix.SketchTabCheckInterval"), 0.5f);
	// Calling again restarts the watcher with the new 0.5 s interval.
	Module->OpenSketchAndWatch();
	EXPECT_FLOAT_EQ(GEditor->GetTimerManager()->GetTimerRemaining(State().SketchWatcherHandle), 0.5f);
	// The check at 0.5 s records the time, and the write falls before the next one. The frame that
	// runs the check at 1.0 s closes the tab and sets the relaunch 0.001 s later, so a 0.0005 s
	// frame is too short and a further 0.0006 s reaches it.
	FFrameDriver::AdvanceTime(0.55);
	WriteSketch(SketchText(TEXT("Second")), -50);
	FFrameDriver::AdvanceFrame(0.5);
	EXPECT_FALSE(LiveSketch().IsValid());
	FFrameDriver::AdvanceFrame(0.0005);
	EXPECT_FALSE(LiveSketch().IsValid());
	FFrameDriver::AdvanceFrame(0.0006);
	EXPECT_TRUE(LiveSketch().IsValid());

	// An interval of 0 opens the sketch and stops the watcher.
	SetConsoleFloat(TEXT("Kestrix.SketchTabCheckInterval"), 0.0f);
	// The old handle is kept to check that its timer is gone, not only that the state has
	// forgotten it.
	const FTimerHandle Running = State().SketchWatcherHandle;
	LiveSketch()->RequestCloseTab();
	Module->OpenSketchAndWatch();
	EXPECT_TRUE(LiveSketch().IsValid());
	EXPECT_FALSE(State().SketchWatcherHandle.IsValid());
	EXPECT_FALSE(GEditor->GetTimerManager()->TimerExists(Running));
}

TEST_F(SketchTabTest, ABrokenSketchFileShowsItsLoadErrorAndTheWatcherGoesOn)
{
	WriteSketch(SketchText(TEXT("First")), -100);
	Module->OpenSketchAndWatch();
	FFrameDriver::AdvanceTime(1.05);
	FTestLogCapture Log;
	// Truncated JSON still relaunches the sketch, logging a VadadiDO error with the path.
	WriteSketch(TEXT("{ \"Root\": { \"STextBlock\": "), -50);
	FFrameDriver::AdvanceTime(1.2);
	const TSharedPtr<SDockTab> Broken = LiveSketch();
	ASSERT_TRUE(Broken.IsValid());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + SketchPath));
	// The window shows the loader's message instead of widgets.
	EXPECT_EQ(Broken->GetContent()->GetChildren()->GetChildAt(0)->GetTypeAsString(), FString(TEXT("SVerticalBox")));

	// The watcher keeps running after the broken load, so the repaired file, with a still newer
	// time, relaunches with working widgets.
	WriteSketch(SketchText(TEXT("Fixed")), -20);
	FFrameDriver::AdvanceTime(1.2);
	ASSERT_TRUE(LiveSketch().IsValid());
	EXPECT_EQ(SketchLabel(), FString(TEXT("Fixed")));
}
