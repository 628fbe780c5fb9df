#include "DesktopPlatformModule.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	using FAnswer = FDesktopPlatformModule::FDialogAnswer;

	class DesktopPlatformTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FDesktopPlatformModule::ResetStandIn();
			Platform = FDesktopPlatformModule::Get();
			ASSERT_NE(Platform, nullptr);
		}
		void TearDown() override
		{
			FDesktopPlatformModule::ResetStandIn();
			FModuleManager::Get().UnloadModule(TEXT("DesktopPlatform"));
		}

		IDesktopPlatform* Platform = nullptr;
		// Any non-null address serves as a parent window handle. A member's address is used only
		// so the records can be checked for passing it through unchanged.
		const void* const Parent = &Platform;
	};
}

TEST_F(DesktopPlatformTest, DialogsTakeTheQueuedAnswersInOrderAndAreRecorded)
{
	// Each answer gives whether it was accepted, the chosen paths and the filter index, and
	// answers are taken in queue order: single-file open, multiple open, save, then folder.
	FDesktopPlatformModule::QueueAnswer(FAnswer{ true, { TEXT("/Data/a.json"), TEXT("/Data/b.json") }, 1 });
	FDesktopPlatformModule::QueueAnswer(FAnswer{ true, { TEXT("/Data/a.json"), TEXT("/Data/b.json") }, 0 });
	FDesktopPlatformModule::QueueAnswer(FAnswer{ true, { TEXT("/Out/new.json") }, 0 });
	FDesktopPlatformModule::QueueAnswer(FAnswer{ true, { TEXT("/Folder") }, 0 });

	TArray<FString> Files;
	int32 FilterIndex = -1;
	// Without the Multiple flag only the first of the answer's two files comes back, and
	// FilterIndex takes the answer's 1.
	EXPECT_TRUE(Platform->OpenFileDialog(Parent, TEXT("Open"), TEXT("/Data"), TEXT("a.json"), TEXT("JSON (*.json)|*.json|All|*.*"), EFileDialogFlags::None, Files, FilterIndex));
	EXPECT_EQ(Files, TArray<FString>({ TEXT("/Data/a.json") }));
	EXPECT_EQ(FilterIndex, 1);
	Files.Empty();
	// This overload has no filter index, and with Multiple set both files come back.
	EXPECT_TRUE(Platform->OpenFileDialog(nullptr, TEXT("Open several"), TEXT(""), TEXT(""), TEXT(""), EFileDialogFlags::Multiple, Files));
	EXPECT_EQ(Files.Num(), 2);
	Files.Empty();
	EXPECT_TRUE(Platform->SaveFileDialog(Parent, TEXT("Save"), TEXT("/Out"), TEXT("new.json"), TEXT("JSON (*.json)|*.json"), EFileDialogFlags::None, Files));
	EXPECT_EQ(Files, TArray<FString>({ TEXT("/Out/new.json") }));
	FString Folder;
	EXPECT_TRUE(Platform->OpenDirectoryDialog(Parent, TEXT("Folder"), TEXT("/Start"), Folder));
	EXPECT_EQ(Folder.ToStd(), "/Folder");

	const TArray<FDesktopPlatformModule::FShownDialog>& Shown = FDesktopPlatformModule::GetShownDialogs();
	ASSERT_EQ(Shown.Num(), 4);
	EXPECT_EQ(Shown[0].Kind, FDesktopPlatformModule::EDialogKind::OpenFile);
	EXPECT_EQ(Shown[0].ParentWindowHandle, Parent);
	EXPECT_EQ(Shown[0].Title.ToStd(), "Open");
	EXPECT_EQ(Shown[0].DefaultPath.ToStd(), "/Data");
	EXPECT_EQ(Shown[0].DefaultFile.ToStd(), "a.json");
	EXPECT_EQ(Shown[0].FileTypes.ToStd(), "JSON (*.json)|*.json|All|*.*");
	EXPECT_EQ(Shown[1].Flags, (uint32)EFileDialogFlags::Multiple);
	EXPECT_EQ(Shown[2].Kind, FDesktopPlatformModule::EDialogKind::SaveFile);
	EXPECT_EQ(Shown[3].Kind, FDesktopPlatformModule::EDialogKind::OpenDirectory);
	EXPECT_EQ(Shown[3].DefaultPath.ToStd(), "/Start");
}

TEST_F(DesktopPlatformTest, ACancelledOrUnansweredDialogReturnsFalseAndLeavesTheOutputsAlone)
{
	// A default answer is a cancel and is used by the open call; the two later dialogs find the
	// queue empty and cancel with a warning. The capture starts after the open call, so only those
	// two warnings are looked for.
	FDesktopPlatformModule::QueueAnswer(FAnswer());
	TArray<FString> Files = { TEXT("kept") };
	FString Folder = TEXT("kept");
	EXPECT_FALSE(Platform->OpenFileDialog(Parent, TEXT("Open"), TEXT(""), TEXT(""), TEXT(""), 0, Files));
	FTestLogCapture Log;
	EXPECT_FALSE(Platform->OpenDirectoryDialog(Parent, TEXT("Pick"), TEXT(""), Folder));
	EXPECT_FALSE(Platform->SaveFileDialog(Parent, TEXT("Save"), TEXT(""), TEXT(""), TEXT(""), 0, Files));
	EXPECT_EQ(Files, TArray<FString>({ TEXT("kept") }));
	EXPECT_EQ(Folder.ToStd(), "kept");
	EXPECT_TRUE(Log.Contains(TEXT("LogStandIn"), ELogVerbosity::Warning, TEXT("No answer queued for the folder dialog \"Pick\": answering Cancel")));
	EXPECT_TRUE(Log.Contains(TEXT("LogStandIn"), ELogVerbosity::Warning, TEXT("No answer queued for the save file dialog \"Save\": answering Cancel")));
	EXPECT_EQ(FDesktopPlatformModule::GetShownDialogs().Num(), 3);
}
