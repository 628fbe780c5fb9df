// A folder move that fails on disk removes the destination's folders it made, and only those: a
// folder that another process makes while the move runs stays.
#include "EditorAssetLibrary.h"
#include "TestLogCapture.h"
#include "TestPrinters.h"
#include "TestProject.h"
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace
{
	// The end of the path of a folder that another process makes first, just before this process
	// makes it; empty when none.
	std::string FolderMadeFirst;
}

// Every making of a folder in this program (the file manager's and the standard library's) comes
// here: a process racing the editor wins the folder named in FolderMadeFirst, once, and the
// editor's own making then finds it there.
extern "C" int mkdir(const char* Path, mode_t Mode) noexcept
{
	const std::string Made(Path);
	if (!FolderMadeFirst.empty() && Made.size() >= FolderMadeFirst.size() && Made.compare(Made.size() - FolderMadeFirst.size(), FolderMadeFirst.size(), FolderMadeFirst) == 0)
	{
		FolderMadeFirst.clear();
		syscall(SYS_mkdirat, AT_FDCWD, Path, 0777);
	}
	return (int)syscall(SYS_mkdirat, AT_FDCWD, Path, Mode);
}

// The move fails on disk with a destination name longer than the file system holds, after its
// folders are made; the folder the racing process made stays, the one the move made goes.
TEST(FolderMoveRace, AFailedMoveLeavesAFolderAnotherProcessMadeMeanwhile)
{
	TestProject::Reset();
	TestProject::WriteFile("Content/Loose/readme.txt", TEXT("notes"));
	const FString Destination = TEXT("/Game/Raced/Inner/") + FString(std::string(256, 'N'));
	FolderMadeFirst = "/Content/Raced";
	FTestLogCapture Log;
	EXPECT_FALSE(UEditorAssetLibrary::RenameDirectory(TEXT("/Game/Loose"), Destination));
	EXPECT_TRUE(FolderMadeFirst.empty()) << "the move made the destination's folders";
	FolderMadeFirst.clear();
	EXPECT_EQ(Log.Texts(TEXT("LogEditorScripting"), ELogVerbosity::Warning),
		TArray<FString>{ TEXT("Cannot move the folder /Game/Loose to ") + Destination + TEXT(": it cannot be moved on disk") });
	EXPECT_TRUE(TestProject::Exists("Content/Raced")) << "the other process's folder stays";
	EXPECT_FALSE(TestProject::Exists("Content/Raced/Inner")) << "the folder the move made goes";
	EXPECT_EQ(TestProject::ReadFile("Content/Loose/readme.txt"), TEXT("notes"));
}
