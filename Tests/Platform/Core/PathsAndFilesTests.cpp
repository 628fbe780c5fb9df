#include "CoreTestHelpers.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "TestFileFault.h"
#include <fcntl.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

TEST(PathsTest, ConvertRelativePathToFullCollapsesDotsAndSlashes)
{
	struct FCase { const char* Base; const char* Path; const char* Expected; };
	const FCase Cases[] = {
		{ "/a/b", "c", "/a/b/c" },
		{ "/a/b/", "c", "/a/b/c" },
		{ "/a/b", "./c", "/a/b/c" },
		{ "/a/b", "../c", "/a/c" },
		{ "/a/b", "c/../../d", "/a/d" },
		{ "/a/b", "c/./d/.", "/a/b/c/d" },
		{ "/a/b", "c//d", "/a/b/c/d" },
		{ "/a/b", "c/", "/a/b/c/" },
		{ "/a/b", "", "/a/b/" },
		{ "/a/b", "/x//y/./z/", "/x/y/z/" },
		{ "/a/b", "/x/y/..", "/x" },
		{ "/a/b", "\\x\\y", "/x/y" },
		{ "/a//b", "..", "/a" },
		{ "/a/b", "..", "/a" },
		{ "/a/b", "../..", "/" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FPaths::ConvertRelativePathToFull(Case.Base, Case.Path).ToStd(), Case.Expected) << Case.Base << " + " << Case.Path;
	}
	const std::string WorkingDirectory = std::filesystem::current_path().string();
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("x/./y")).ToStd(), WorkingDirectory + "/x/y");
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/abs/../p")).ToStd(), "/p");
}

// Dots and doubled slashes go; ".." takes the part before it back, or stays at the start of a
// relative path. A full path that climbs above its root is left as it was.
TEST(PathsTest, CollapseRelativeDirectoriesResolvesDots)
{
	struct FCase { const char* Path; const char* Expected; bool bCollapsed; };
	const FCase Cases[] = {
		{ "", "", true },
		{ "/", "/", true },
		{ "a/./b/../c/", "a/c/", true },
		{ "../a/../../b", "../../b", true },
		{ "a/..", "", true },
		{ "a/../", "", true },
		{ "/a/b/../..", "/", true },
		{ "/a/../../b", "/a/../../b", false },
		{ "x//y/.../..", "x/y", true },
		{ "\\a\\..", "\\a\\..", true },
	};
	for (const FCase& Case : Cases)
	{
		FString Path(Case.Path);
		EXPECT_EQ(FPaths::CollapseRelativeDirectories(Path), Case.bCollapsed) << Case.Path;
		EXPECT_EQ(Path.ToStd(), Case.Expected) << Case.Path;
	}
}

TEST(PathsTest, TellsRelativeFromAbsolute)
{
	const std::pair<const char*, bool> Cases[] = {
		{ "a/b", true }, { "./a", true }, { "../a", true }, { "", true }, { "a\\b", true },
		{ "/a", false }, { "\\a", false }, { "C:/a", false }, { "c:\\a", false },
	};
	for (const auto& [Path, bRelative] : Cases)
	{
		EXPECT_EQ(FPaths::IsRelative(Path), bRelative) << Path;
	}
}

TEST(PathsTest, SplitsPathsIntoFolderNameAndExtension)
{
	struct FCase { const char* Path; const char* Folder; const char* Clean; const char* Base; const char* BaseKeepingPath; const char* Extension; const char* DottedExtension; };
	const FCase Cases[] = {
		{ "/a/b/c.txt", "/a/b", "c.txt", "c", "/a/b/c", "txt", ".txt" },
		{ "/a/b/c.tar.gz", "/a/b", "c.tar.gz", "c.tar", "/a/b/c.tar", "gz", ".gz" },
		{ "/a.d/c", "/a.d", "c", "c", "/a.d/c", "", "" },
		{ "c.txt", "", "c.txt", "c", "c", "txt", ".txt" },
		{ "/a/b/", "/a/b", "", "", "/a/b/", "", "" },
		{ "a\\b\\c.ini", "a\\b", "c.ini", "c", "a\\b\\c", "ini", ".ini" },
		{ "/a/.hidden", "/a", ".hidden", "", "/a/", "hidden", ".hidden" },
		{ "/a/name.", "/a", "name.", "name", "/a/name", "", "." },
		{ "", "", "", "", "", "", "" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_EQ(FPaths::GetPath(Case.Path).ToStd(), Case.Folder);
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path).ToStd(), Case.Clean);
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path).ToStd(), Case.Base);
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path, false).ToStd(), Case.BaseKeepingPath);
		EXPECT_EQ(FPaths::GetExtension(Case.Path).ToStd(), Case.Extension);
		EXPECT_EQ(FPaths::GetExtension(Case.Path, true).ToStd(), Case.DottedExtension);
	}
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("/a/b.txt"), TEXT("json")).ToStd(), "/a/b.json");
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("/a/b.txt"), TEXT(".json")).ToStd(), "/a/b.json");
	EXPECT_EQ(FPaths::ChangeExtension(TEXT("/a/b.txt"), TEXT("")).ToStd(), "/a/b");
}

TEST(Paths, PathLeafIsTheLastSegmentWithATrailingSeparatorIgnored)
{
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("/SVerticalBox/Slots_0/SBorder")).ToStd(), "SBorder");
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("/a/b/")).ToStd(), "b");
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("C:\\a\\b\\")).ToStd(), "b");
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("Leaf")).ToStd(), "Leaf");
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("/")).ToStd(), "");
	EXPECT_EQ(FPaths::GetPathLeaf(TEXT("")).ToStd(), "");
}

// The project folder is absolute, ends in a slash and carries the plug-ins folder; the
// original is put back for the other tests.
TEST(PathsTest, ProjectDirFollowsSetProjectDir)
{
	const FString Original = FPaths::ProjectDir();
	EXPECT_FALSE(FPaths::IsRelative(Original));
	EXPECT_TRUE(Original.EndsWith(TEXT("/")));
	{
		FScopedProjectDir Project(TEXT("/tmp/kestrix-unused/Sub/../Project"));
		EXPECT_EQ(FPaths::ProjectDir().ToStd(), "/tmp/kestrix-unused/Project/");
		EXPECT_EQ(FPaths::ProjectPluginsDir().ToStd(), "/tmp/kestrix-unused/Project/Plugins/");
		EXPECT_EQ(FPaths::ProjectConfigDir().ToStd(), "/tmp/kestrix-unused/Project/Config/");
		EXPECT_EQ(FPaths::ProjectSavedDir().ToStd(), "/tmp/kestrix-unused/Project/Saved/");
		FPaths::SetProjectDir(TEXT("/tmp/kestrix-unused/WithSlash/"));
		EXPECT_EQ(FPaths::ProjectDir().ToStd(), "/tmp/kestrix-unused/WithSlash/");
	}
	EXPECT_EQ(FPaths::ProjectDir(), Original);
	EXPECT_TRUE(FPaths::ProjectDir().Equals(Original));
}

TEST(FileManagerTest, MakesFindsMovesCopiesAndDeletes)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	EXPECT_TRUE(Files.MakeDirectory(*(Temp / TEXT("a/b/c")), true));
	EXPECT_FALSE(Files.MakeDirectory(*(Temp / TEXT("x/y")), false));
	EXPECT_TRUE(Files.DirectoryExists(*(Temp / TEXT("a/b/c"))));
	EXPECT_TRUE(Files.MakeDirectory(*(Temp / TEXT("a/b/c")), true));

	WriteRawFile(Temp / TEXT("a/one.txt"), "1");
	WriteRawFile(Temp / TEXT("a/two.ini"), "22");
	WriteRawFile(Temp / TEXT("a/b/three.txt"), "333");
	EXPECT_TRUE(Files.FileExists(*(Temp / TEXT("a/one.txt"))));
	EXPECT_FALSE(Files.FileExists(*(Temp / TEXT("a/b"))));
	EXPECT_FALSE(Files.DirectoryExists(*(Temp / TEXT("a/one.txt"))));
	EXPECT_EQ(Files.FileSize(*(Temp / TEXT("a/b/three.txt"))), 3);
	EXPECT_EQ(Files.FileSize(*(Temp / TEXT("a/none.txt"))), -1);

	TArray<FString> Found;
	Files.FindFiles(Found, *(Temp / TEXT("a")), TEXT("txt"));
	EXPECT_EQ(ToStdStrings(Found), (std::vector<std::string>{ "one.txt" }));
	Files.FindFiles(Found, *(Temp / TEXT("a")), TEXT("*.ini"));
	EXPECT_EQ(ToStdStrings(Found), (std::vector<std::string>{ "two.ini" }));
	Files.FindFiles(Found, *(Temp / TEXT("a")));
	EXPECT_EQ(ToStdStrings(Found), (std::vector<std::string>{ "one.txt", "two.ini" }));
	Files.FindFilesRecursive(Found, *(Temp / TEXT("a")), TEXT("*.txt"), true, false);
	EXPECT_EQ(ToStdStrings(Found), (std::vector<std::string>{ (Temp / TEXT("a/b/three.txt")).ToStd(), (Temp / TEXT("a/one.txt")).ToStd() }));

	EXPECT_EQ(Files.Copy(*(Temp / TEXT("copy/of/one.txt")), *(Temp / TEXT("a/one.txt"))), 0u);
	EXPECT_EQ(ReadRawFile(Temp / TEXT("copy/of/one.txt")), "1");
	EXPECT_NE(Files.Copy(*(Temp / TEXT("copy/none.txt")), *(Temp / TEXT("a/none.txt"))), 0u);
	EXPECT_FALSE(Files.Move(*(Temp / TEXT("a/one.txt")), *(Temp / TEXT("a/two.ini")), false));
	EXPECT_TRUE(Files.Move(*(Temp / TEXT("moved/two.ini")), *(Temp / TEXT("a/two.ini"))));
	EXPECT_FALSE(Files.FileExists(*(Temp / TEXT("a/two.ini"))));
	EXPECT_EQ(ReadRawFile(Temp / TEXT("moved/two.ini")), "22");

	EXPECT_TRUE(Files.Delete(*(Temp / TEXT("a/one.txt"))));
	EXPECT_FALSE(Files.FileExists(*(Temp / TEXT("a/one.txt"))));
	EXPECT_TRUE(Files.Delete(*(Temp / TEXT("a/one.txt"))));
	EXPECT_FALSE(Files.Delete(*(Temp / TEXT("a/one.txt")), true));
	EXPECT_FALSE(Files.DeleteDirectory(*(Temp / TEXT("a")), true, false));
	EXPECT_TRUE(Files.DeleteDirectory(*(Temp / TEXT("a")), true, true));
	EXPECT_FALSE(Files.DirectoryExists(*(Temp / TEXT("a"))));
}

// A name is found whatever its letter case, through the manager's own writes, moves and deletes
// and through changes made by anything else.
TEST(FileManagerTest, FindsAFileIgnoringLetterCase)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const FString Folder = Temp / TEXT("Props");
	Files.MakeDirectory(*Folder, true);
	WriteRawFile(Folder / TEXT("Chair.uasset"), "c");
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("CHAIR.uasset")), Folder / TEXT("Chair.uasset"));
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("Table.uasset")), FString());

	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("t"), *(Folder / TEXT("Table.uasset"))));
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("table.UASSET")), Folder / TEXT("Table.uasset"));
	ASSERT_TRUE(Files.Move(*(Folder / TEXT("chair.uasset")), *(Folder / TEXT("Chair.uasset"))));
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("Chair.uasset")), Folder / TEXT("chair.uasset"));
	ASSERT_TRUE(Files.Delete(*(Folder / TEXT("Table.uasset"))));
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("Table.uasset")), FString());

	// Written by another program: the folder's change time shows it, once the file system's coarse
	// clock has moved on from the manager's own last change.
	std::this_thread::sleep_for(std::chrono::milliseconds(20));
	WriteRawFile(Folder / TEXT("Lamp.uasset"), "l");
	EXPECT_EQ(Files.FindFileIgnoringCase(Folder / TEXT("LAMP.uasset")), Folder / TEXT("Lamp.uasset"));
	EXPECT_EQ(Files.FindFileIgnoringCase(Temp / TEXT("Missing/Lamp.uasset")), FString());
}

// A file system under a folder that fails as a full or a read-only one, or refuses every read of
// one file; the files outside it and the folder once the fault has gone work as before.
TEST(FileManagerTest, AFaultFailsWritesMovesAndDeletesUnderItsFolderOnly)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const FString Kept = Temp / TEXT("Faulty/Kept.txt");
	WriteRawFile(Kept, "old");
	WriteRawFile(Temp / TEXT("Outside.txt"), "out");
	{
		const FTestFileFault Full(Temp / TEXT("Faulty"), EFileSystemFault::Full);
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("new"), *Kept));
		EXPECT_NE(Files.Copy(*Kept, *(Temp / TEXT("Outside.txt"))), 0u);
		// The full disk lost only the temporary file's data: the file keeps what it held.
		EXPECT_EQ(ReadRawFile(Kept), "old");
		EXPECT_FALSE(Files.FileExists(*(Kept + IFileManager::TemporaryFileSuffix)));
		EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("beside"), *(Temp / TEXT("FaultyNot/Beside.txt"))));
		EXPECT_TRUE(Files.Move(*(Temp / TEXT("Faulty/Moved.txt")), *(Temp / TEXT("Outside.txt"))));
		EXPECT_TRUE(Files.Move(*(Temp / TEXT("Outside.txt")), *(Temp / TEXT("Faulty/Moved.txt"))));
	}
	WriteRawFile(Kept, "old");
	{
		const FTestFileFault ReadOnly(Temp / TEXT("Faulty/"), EFileSystemFault::ReadOnly);
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("new"), *Kept));
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("new"), *(Temp / TEXT("Faulty/Deep/../New.txt"))));
		EXPECT_FALSE(Files.Delete(*Kept));
		EXPECT_NE(Files.Copy(*Kept, *(Temp / TEXT("Outside.txt"))), 0u);
		EXPECT_FALSE(Files.Move(*(Temp / TEXT("Moved.txt")), *Kept));
		EXPECT_FALSE(Files.Move(*(Temp / TEXT("Faulty/Moved.txt")), *(Temp / TEXT("Outside.txt"))));
		EXPECT_EQ(ReadRawFile(Kept), "old");
		EXPECT_EQ(ReadRawFile(Temp / TEXT("Outside.txt")), "out");
		EXPECT_FALSE(Files.FileExists(*(Temp / TEXT("Faulty/New.txt"))));
	}
	{
		const FTestFileFault Unreadable(Kept, EFileSystemFault::Unreadable);
		FString Text;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Kept));
		EXPECT_TRUE(Files.FileExists(*Kept));
		EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *(Temp / TEXT("Outside.txt"))));
		EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("written unread"), *Kept));
	}
	EXPECT_EQ(ReadRawFile(Kept), "written unread");
	EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *Kept));
	EXPECT_EQ(ReadRawFile(Kept), "new");
	EXPECT_TRUE(Files.Delete(*Kept));
}

namespace
{
	// The files below the folder named as temporary files are, in order.
	std::vector<std::string> TemporaryFilesIn(const FString& Folder)
	{
		TArray<FString> Found;
		IFileManager::Get().FindFilesRecursive(Found, *Folder, *(FString(TEXT("*")) + IFileManager::TemporaryFileSuffix), true, false);
		return ToStdStrings(Found);
	}
}

// Every write replaces the file through a temporary file of its own: a file of the user's named as
// a file plus the temporary files' suffix stays as it is, a link keeps pointing at the file it
// names, a copy replaces its target the same way, and no temporary file stays.
TEST(FileManagerTest, WritesReplaceTheFileThroughItsTemporaryFile)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const FString File = Temp / TEXT("Settings.ini");
	const FString UsersOwn = File + IFileManager::TemporaryFileSuffix;
	WriteRawFile(File, "old");
	WriteRawFile(UsersOwn, "a file of the user's that only ends as temporary files do");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *File));
	EXPECT_EQ(ReadRawFile(File), "new");
	EXPECT_EQ(ReadRawFile(UsersOwn), "a file of the user's that only ends as temporary files do");

	const FString Link = Temp / TEXT("Link.ini");
	std::filesystem::create_symlink(*File, *Link);
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("through the link"), *Link));
	EXPECT_TRUE(std::filesystem::is_symlink(*Link));
	EXPECT_EQ(ReadRawFile(File), "through the link");

	WriteRawFile(Temp / TEXT("Source.ini"), "copied");
	EXPECT_EQ(Files.Copy(*File, *(Temp / TEXT("Source.ini"))), 0u);
	EXPECT_EQ(ReadRawFile(File), "copied");
	EXPECT_NE(Files.Copy(*File, *(Temp / TEXT("Source.ini")), false), 0u);
	EXPECT_EQ(TemporaryFilesIn(Temp.Dir()), std::vector<std::string>{ UsersOwn.ToStd() });
}

namespace
{
	// Everything below Root, in order, one line each: a folder, a link and its text, or a file and
	// its bytes. Root's own path in a link's text reads "{root}".
	std::vector<std::string> TreeBelow(const std::filesystem::path& Root)
	{
		std::vector<std::string> Lines;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::recursive_directory_iterator(Root))
		{
			const std::string Relative = Entry.path().lexically_relative(Root).string();
			if (Entry.is_symlink())
			{
				const FString Text(std::filesystem::read_symlink(Entry.path()).string());
				Lines.push_back(Relative + " -> " + Text.Replace(*FString(Root.string()), TEXT("{root}")).ToStd());
			}
			else if (Entry.is_directory()) { Lines.push_back(Relative + "/"); }
			else { Lines.push_back(Relative + ": " + ReadRawFile(FString(Entry.path().string()))); }
		}
		std::sort(Lines.begin(), Lines.end());
		return Lines;
	}

	// A tree with a link, Written.ini, reaching its Text through Relays more links (Relay1 ...) in
	// the folder Links, a file, Targets/Kept.ini, a folder reached through a link, Links/InnerLink,
	// a link naming nothing, Links/Dangling, and Links reached through a link too, LinkedLinks.
	// Further links in a row for the text to pass: FolderLinks in Links (Folder1 ...) reaching
	// Targets, and ChainLinks in Targets (Chain1 ...) reaching Targets/Made.ini, each one's text
	// passing Via (from Targets) on to the next. "{root}" in Text is Root's own path.
	struct FLinkTree
	{
		std::string Text;
		int32 Relays = 0;
		int32 FolderLinks = 0;
		int32 ChainLinks = 0;
		std::string Via = "";
		// The folder the written link is reached through.
		std::string Through = "Links";
	};

	// A chain of Count links named Name1 ... in Folder, each one's text Via and the next one's
	// name, the last one's Last; gives the text reaching the chain (Last when there is none).
	std::string MakeLinkChain(const std::filesystem::path& Folder, const std::string& Name, int32 Count, const std::string& Via, const std::string& Last)
	{
		for (int32 Link = 1; Link <= Count; ++Link)
		{
			std::filesystem::create_symlink(Link == Count ? Last : Via + Name + std::to_string(Link + 1), Folder / (Name + std::to_string(Link)));
		}
		return Count > 0 ? Name + "1" : Last;
	}

	// Makes the tree below Root; gives the path to write, Written.ini through its folder.
	FString MakeLinkTree(const std::filesystem::path& Root, const FLinkTree& Tree)
	{
		namespace fs = std::filesystem;
		fs::create_directories(Root / "Links");
		fs::create_directories(Root / "Targets/Inner");
		WriteRawFile(FString((Root / "Targets/Kept.ini").string()), "old");
		fs::create_symlink("../Targets/Inner", Root / "Links/InnerLink");
		fs::create_symlink("../Targets/Nowhere", Root / "Links/Dangling");
		fs::create_directory_symlink("Links", Root / "LinkedLinks");
		MakeLinkChain(Root / "Links", "Folder", Tree.FolderLinks, "", "../Targets");
		MakeLinkChain(Root / "Targets", "Chain", Tree.ChainLinks, Tree.Via, "Made.ini");
		const std::string Text = FString(Tree.Text).Replace(TEXT("{root}"), *FString(Root.string())).ToStd();
		fs::create_symlink(MakeLinkChain(Root / "Links", "Relay", Tree.Relays, "", Text), Root / "Links/Written.ini");
		return FString((Root / Tree.Through / "Written.ini").string());
	}
}

// A write through a link makes or replaces the file exactly where opening the link to write
// would, and fails wherever that opening fails, making no folder: each case is written once by
// the editor and once by open(O_CREAT) in a tree of its own, and both trees must end the same.
// The folder part of a link's text is walked as the system walks it: "gone/.." fails while "gone"
// is not there, and ".." after a linked folder is the parent of the folder it links to. Every
// link met on the way counts against the system's one limit for an opening: those in the chain,
// those in the folder part of each link's text, and those above the written link.
TEST(FileHelperTest, AWriteThroughALinkGoesWhereOpeningTheLinkWouldMakeTheFile)
{
	FTestTempFolder Temp;
	struct FCase { const char* What; FLinkTree Tree; bool bWritten; };
	const FCase Cases[] = {
		{ "a name in the link's folder", { "Made.ini" }, true },
		{ "a path from the link's folder", { "../Targets/Made.ini" }, true },
		{ "a full path", { "{root}/Targets/Made.ini" }, true },
		{ "a file that is there", { "../Targets/Kept.ini" }, true },
		{ "back out of a folder that is there", { "../Targets/Inner/../Made.ini" }, true },
		{ "back out of a linked folder", { "InnerLink/../Made.ini" }, true },
		{ "a second link naming no file", { "../Targets/Made.ini", 1 }, true },
		{ "a chain of 40 links", { "../Targets/Made.ini", 39 }, true },
		{ "a chain of 41 links", { "../Targets/Made.ini", 40 }, false },
		{ "links that loop", { "Written.ini", 1 }, false },
		{ "back out of a folder not there", { "gone/../Made.ini" }, false },
		{ "into a folder not there", { "nodir/sub/Made.ini" }, false },
		{ "through a link naming nothing", { "Dangling/Made.ini" }, false },
		{ "through a file", { "../Targets/Kept.ini/Made.ini" }, false },
		{ "a text ending in a slash", { "NewFolder/" }, false },
		{ "a text ending in ..", { "../Targets/Inner/.." }, false },
		{ "30 folder links then 15 to files, 46 in all", { .Text = "Folder1/Chain1", .FolderLinks = 30, .ChainLinks = 15 }, false },
		{ "folder links then links to files, 40 in all", { .Text = "Folder1/Chain1", .FolderLinks = 24, .ChainLinks = 15 }, true },
		{ "folder links then links to files, 41 in all", { .Text = "Folder1/Chain1", .FolderLinks = 25, .ChainLinks = 15 }, false },
		{ "folder links in every link's text, 40 in all", { .Text = "Folder1/Chain1", .FolderLinks = 2, .ChainLinks = 13, .Via = "../Links/Folder1/" }, true },
		{ "folder links in every link's text, 41 in all", { .Text = "Folder1/Chain1", .FolderLinks = 4, .ChainLinks = 8, .Via = "../Links/Folder1/" }, false },
		{ "a linked folder above a chain, 40 in all", { .Text = "../Targets/Made.ini", .Relays = 38, .Through = "LinkedLinks" }, true },
		{ "a linked folder above a chain, 41 in all", { .Text = "../Targets/Made.ini", .Relays = 39, .Through = "LinkedLinks" }, false },
	};
	for (const FCase& Case : Cases)
	{
		const std::filesystem::path Opened = Temp.Path() / Case.What / "opened";
		const int Descriptor = open(*MakeLinkTree(Opened, Case.Tree), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
		const bool bOpened = Descriptor >= 0 && write(Descriptor, "written", 7) == 7;
		if (Descriptor >= 0) { close(Descriptor); }

		const std::filesystem::path Saved = Temp.Path() / Case.What / "saved";
		const bool bSaved = FFileHelper::SaveStringToFile(TEXT("written"), *MakeLinkTree(Saved, Case.Tree));
		EXPECT_EQ(bOpened, Case.bWritten) << Case.What;
		EXPECT_EQ(bSaved, bOpened) << Case.What;
		EXPECT_EQ(TreeBelow(Saved), TreeBelow(Opened)) << Case.What;
	}
	EXPECT_TRUE(TemporaryFilesIn(Temp.Dir()).empty());
}

namespace
{
	// Forks a process that keeps its record of writes in progress in Records and writes Text to
	// File on a hung disk; gives its id once it has stopped with the temporary file written, -1
	// when it did not stop. Continued, it finishes the write and exits (0 when the write worked).
	pid_t StartHungWrite(const FString& Records, const FString& File, const TCHAR* Text)
	{
		const pid_t Writer = fork();
		if (Writer == 0)
		{
			IFileManager::Get().RecordWritesInProgressIn(Records);
			IFileManager::Get().SetFaultForTesting(FPaths::GetPath(File), EFileSystemFault::Hung);
			_exit(FFileHelper::SaveStringToFile(Text, *File) ? 0 : 1);
		}
		int Status = 0;
		if (Writer < 0 || waitpid(Writer, &Status, WUNTRACED) != Writer || !WIFSTOPPED(Status)) { return -1; }
		return Writer;
	}

	// Lets the process go on, or kills it; the exit status it ends with.
	int EndWriter(pid_t Writer, int Signal)
	{
		kill(Writer, Signal);
		int Status = 0;
		return waitpid(Writer, &Status, 0) == Writer ? Status : -1;
	}
}

// What a write left goes at the next start only once its writer no longer runs: while it runs
// (here stopped in mid-write) its temporary file stays and the write then finishes; once it was
// killed, the sweep removes the temporary file and says so. What stands in the temporary file's
// place by then (a pipe, or the file now reached through a folder made a link) stays unsaid, and a
// record whose process id another running process has now is a killed writer's all the same. The
// records of writers gone go with them, and their folder once empty.
TEST(FileManagerTest, ATemporaryFileGoesOnceItsWriterWasKilled)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const FString Records = Temp / TEXT("Records");
	const FString Running = Temp / TEXT("Running/Cube.png");
	WriteRawFile(Running, "old");
	const pid_t Writer = StartHungWrite(Records, Running, TEXT("new"));
	ASSERT_GT(Writer, 0);
	const std::vector<std::string> Pending = TemporaryFilesIn(FPaths::GetPath(Running));
	ASSERT_EQ(Pending.size(), 1u);
	EXPECT_TRUE(Files.RemoveWhatKilledWritesLeft(Records).IsEmpty());
	EXPECT_EQ(TemporaryFilesIn(FPaths::GetPath(Running)), Pending);
	EXPECT_EQ(EndWriter(Writer, SIGCONT), 0);
	EXPECT_EQ(ReadRawFile(Running), "new");
	EXPECT_TRUE(TemporaryFilesIn(FPaths::GetPath(Running)).empty());

	struct FCase { const char* What; std::string Name; std::function<void(const FString& Folder, const FString& Temporary)> Afterwards; bool bRemoved; };
	const FCase Cases[] = {
		{ "left as it was", "Cube.png", [](const FString&, const FString&) {}, true },
		{ "its name cut short", std::string(251, 'C') + ".png", [](const FString&, const FString&) {}, true },
		{ "a pipe in its place", "Cube.png", [](const FString&, const FString& Temporary) { unlink(*Temporary); mkfifo(*Temporary, 0600); }, false },
		{ "its folder moved and linked", "Cube.png", [](const FString& Folder, const FString&)
			{
				std::filesystem::rename(*Folder, *(Folder + TEXT("Moved")));
				std::filesystem::create_directory_symlink(*(Folder + TEXT("Moved")), *Folder);
			}, false },
	};
	for (const FCase& Case : Cases)
	{
		const FString Folder = Temp / Case.What;
		const FString File = Folder / FString(Case.Name);
		WriteRawFile(File, "old");
		const pid_t Killed = StartHungWrite(Records, File, TEXT("new"));
		ASSERT_GT(Killed, 0) << Case.What;
		const std::vector<std::string> Left = TemporaryFilesIn(Folder);
		ASSERT_EQ(Left.size(), 1u) << Case.What;
		EndWriter(Killed, SIGKILL);
		Case.Afterwards(Folder, FString(Left[0]));

		const TArray<FString> Removed = Files.RemoveWhatKilledWritesLeft(Records);
		EXPECT_EQ(ToStdStrings(Removed), Case.bRemoved ? Left : std::vector<std::string>()) << Case.What;
		struct stat Info;
		EXPECT_EQ(lstat(Left[0].c_str(), &Info) == 0, !Case.bRemoved) << Case.What;
		EXPECT_EQ(ReadRawFile(File), "old") << Case.What;
		EXPECT_FALSE(std::filesystem::exists(*Records)) << Case.What;
	}

	// Named after this process, which runs, but held by none.
	const FString Reused = FString::Printf(TEXT("%d-0000beef"), (int32)getpid());
	const FString Orphan = FString(std::filesystem::canonical(Temp.Path()).string()) / TEXT("Reused.png.") + Reused + IFileManager::TemporaryFileSuffix;
	WriteRawFile(Orphan, "cut short");
	WriteRawFile(Records / Reused, Orphan.ToStd());
	EXPECT_EQ(ToStdStrings(Files.RemoveWhatKilledWritesLeft(Records)), std::vector<std::string>{ Orphan.ToStd() });
	EXPECT_FALSE(Files.FileExists(*Orphan));
	EXPECT_FALSE(std::filesystem::exists(*Records));
}

// A record folder that is a link (it may be another project's) or no folder is never read, swept
// or written in: the sweep there removes nothing, and a writer told to keep its record there
// writes its file all the same and leaves no record there. A record folder reached through a
// linked folder above it (a Saved folder on another disk) is swept as any.
TEST(FileManagerTest, ARecordFolderThatIsALinkOrNoFolderIsNeverUsed)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	// Another project's records, one of a writer killed in mid-write.
	const FString Others = Temp / TEXT("Other/Records");
	const FString OthersFile = Temp / TEXT("Other/Cube.png");
	WriteRawFile(OthersFile, "old");
	const pid_t Killed = StartHungWrite(Others, OthersFile, TEXT("new"));
	ASSERT_GT(Killed, 0);
	EndWriter(Killed, SIGKILL);
	const std::vector<std::string> OthersLeft = TemporaryFilesIn(FPaths::GetPath(OthersFile));
	const std::vector<std::string> OthersRecords = NamesIn(Others);
	ASSERT_EQ(OthersLeft.size(), 1u);
	ASSERT_EQ(OthersRecords.size(), 1u);

	struct FCase { const char* What; std::function<void(const FString& Records)> Make; };
	const FCase Cases[] = {
		{ "a link to another project's records", [&Others](const FString& Records) { std::filesystem::create_directory_symlink(*Others, *Records); } },
		{ "a link naming nothing", [](const FString& Records) { std::filesystem::create_symlink("Nowhere", *Records); } },
		{ "a file", [](const FString& Records) { WriteRawFile(Records, "the user's"); } },
	};
	for (const FCase& Case : Cases)
	{
		const FString Saved = Temp / Case.What;
		const FString Records = Saved / TEXT("WritesInProgress");
		std::filesystem::create_directories(*Saved);
		Case.Make(Records);
		EXPECT_TRUE(Files.RemoveWhatKilledWritesLeft(Records).IsEmpty()) << Case.What;
		EXPECT_EQ(TemporaryFilesIn(FPaths::GetPath(OthersFile)), OthersLeft) << Case.What;

		const FString Mine = Saved / TEXT("Thumbnails/Cube.png");
		WriteRawFile(Mine, "old");
		const pid_t Writer = StartHungWrite(Records, Mine, TEXT("new"));
		ASSERT_GT(Writer, 0) << Case.What;
		EXPECT_EQ(NamesIn(Others), OthersRecords) << Case.What;
		EXPECT_EQ(EndWriter(Writer, SIGCONT), 0) << Case.What;
		EXPECT_EQ(ReadRawFile(Mine), "new") << Case.What;
		EXPECT_EQ(NamesIn(Saved), (std::vector<std::string>{ "Thumbnails", "WritesInProgress" })) << Case.What;
	}
	EXPECT_TRUE(std::filesystem::is_regular_file(*(Temp / TEXT("a file/WritesInProgress"))));
	EXPECT_EQ(ReadRawFile(Temp / TEXT("a file/WritesInProgress")), "the user's");

	// Through a linked Saved folder, the other project's records are this one's own.
	std::filesystem::create_directory_symlink(*(Temp / TEXT("Other")), *(Temp / TEXT("Saved")));
	EXPECT_EQ(ToStdStrings(Files.RemoveWhatKilledWritesLeft(Temp / TEXT("Saved/Records"))), OthersLeft);
	EXPECT_FALSE(std::filesystem::exists(*Others));
}

// Records of another user are never read, since they may name any file of this user's: a sweep of
// another user's record folder (open to all) removes nothing there, and a writer told to keep its
// record there writes its file all the same and adds no record; in this user's own folder, a
// record another user owns stays with the file it names, while this user's killed writers' records
// go with their files as ever.
TEST(FileManagerTest, RecordsOfAnotherUserAreNeverRead)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const uid_t Nobody = 65534;
	const FString Records = Temp / TEXT("Saved/WritesInProgress");
	// A writer killed in mid-write, its record left in Records: the temporary file it left.
	const auto KillWriter = [&Records](const FString& File)
	{
		WriteRawFile(File, "old");
		const pid_t Killed = StartHungWrite(Records, File, TEXT("new"));
		if (Killed > 0) { EndWriter(Killed, SIGKILL); }
		const std::vector<std::string> Left = TemporaryFilesIn(FPaths::GetPath(File));
		return Left.size() == 1 ? Left[0] : std::string();
	};
	const std::string Planted = KillWriter(Temp / TEXT("Elsewhere/Planted.png"));
	ASSERT_FALSE(Planted.empty());
	const std::vector<std::string> PlantedRecord = NamesIn(Records);
	ASSERT_EQ(PlantedRecord.size(), 1u);
	ASSERT_EQ(chown(*(Records / FString(PlantedRecord[0])), Nobody, Nobody), 0);
	const std::string Killed = KillWriter(Temp / TEXT("Saved/Thumbnails/Cube.png"));
	ASSERT_FALSE(Killed.empty());
	const std::vector<std::string> Recorded = NamesIn(Records);
	ASSERT_EQ(Recorded.size(), 2u);

	ASSERT_EQ(chown(*Records, Nobody, Nobody), 0);
	ASSERT_EQ(chmod(*Records, 0777), 0);
	EXPECT_TRUE(Files.RemoveWhatKilledWritesLeft(Records).IsEmpty());
	EXPECT_EQ(TemporaryFilesIn(Temp / TEXT("Elsewhere")), std::vector<std::string>{ Planted });
	EXPECT_EQ(TemporaryFilesIn(Temp / TEXT("Saved/Thumbnails")), std::vector<std::string>{ Killed });
	EXPECT_EQ(NamesIn(Records), Recorded);
	const FString Mine = Temp / TEXT("Saved/Exports/Yard.t3d");
	WriteRawFile(Mine, "old");
	const pid_t Writer = StartHungWrite(Records, Mine, TEXT("new"));
	ASSERT_GT(Writer, 0);
	EXPECT_EQ(NamesIn(Records), Recorded);
	EXPECT_EQ(EndWriter(Writer, SIGCONT), 0);
	EXPECT_EQ(ReadRawFile(Mine), "new");
	EXPECT_EQ(NamesIn(Records), Recorded);

	ASSERT_EQ(chown(*Records, geteuid(), getegid()), 0);
	EXPECT_EQ(ToStdStrings(Files.RemoveWhatKilledWritesLeft(Records)), std::vector<std::string>{ Killed });
	EXPECT_EQ(TemporaryFilesIn(Temp / TEXT("Elsewhere")), std::vector<std::string>{ Planted });
	EXPECT_EQ(NamesIn(Records), PlantedRecord);
	EXPECT_EQ(ReadRawFile(Temp / TEXT("Elsewhere/Planted.png")), "old");
}

// A file whose name the file system holds is written, however little room the name leaves: the
// temporary file's name then takes less of the file's name, cut after a whole character, and keeps
// the writer's part whole for the start-up sweep; a name with room to spare keeps its temporary
// name as it was. A name longer than the file system holds fails and leaves nothing.
TEST(FileHelperTest, ANameAsLongAsTheFileSystemHoldsIsWritten)
{
	FTestTempFolder Temp;
	IFileManager& Files = IFileManager::Get();
	const std::string WritersPart = Files.GetTemporaryFilename(TEXT("x")).ToStd().substr(1);
	const size_t Longest = (size_t)pathconf(Temp.Path().c_str(), _PC_NAME_MAX);
	ASSERT_EQ(Longest, 255u);
	// A name of Length bytes: as many of Character as fit, a few ASCII letters to make up the rest.
	const auto NameOf = [](size_t Length, const std::string& Character)
	{
		const size_t Count = (Length - 4) / Character.size();
		return [&] { std::string Name; for (size_t Index = 0; Index < Count; ++Index) { Name += Character; } return Name; }()
			+ std::string(Length - 4 - Count * Character.size(), 'a') + ".ini";
	};
	for (const std::string Character : { "a", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80" })
	{
		for (const size_t Length : { 200u, 233u, 234u, 248u, 255u })
		{
			const std::string Name = NameOf(Length, Character);
			const std::string Case = std::to_string(Length) + " bytes of " + Character;
			const FString File = Temp / Name;
			EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("written"), *File)) << Case;
			EXPECT_EQ(ReadRawFile(File), "written") << Case;

			const std::string Temporary = FPaths::GetCleanFilename(Files.GetTemporaryFilename(File)).ToStd();
			const std::string Kept = Temporary.substr(0, Temporary.size() - WritersPart.size());
			EXPECT_EQ(Temporary.substr(Kept.size()), WritersPart) << Case;
			EXPECT_LE(Temporary.size(), Longest) << Case;
			if (Name.size() + WritersPart.size() <= Longest) { EXPECT_EQ(Kept, Name) << Case; continue; }
			// Cut after a whole character, and no more than the last character short of the room.
			EXPECT_EQ(Name.compare(0, Kept.size(), Kept), 0) << Case;
			EXPECT_NE((uint8)Name[Kept.size()] & 0xC0, 0x80) << Case;
			EXPECT_GT(Kept.size() + Character.size(), Longest - WritersPart.size()) << Case;
		}
	}
	const FString TooLong = Temp / NameOf(Longest + 1, "a");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("written"), *TooLong));
	EXPECT_FALSE(Files.FileExists(*TooLong));
	EXPECT_TRUE(TemporaryFilesIn(Temp.Dir()).empty());
}

// CopyDirectoryTree makes the target, copies every file below the source and replaces
// existing files only when asked.
TEST(FileManagerTest, CopyDirectoryTreeCreatesTheTargetAndOverwritesWhenAsked)
{
	FTestTempFolder Temp;
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	WriteRawFile(Temp / TEXT("Source/Top.txt"), "new top");
	WriteRawFile(Temp / TEXT("Source/Deep/Er/Leaf.txt"), "new leaf");
	PlatformFile.CreateDirectoryTree(*(Temp / TEXT("Source/Empty")));

	const FString Target = Temp / TEXT("Not/Yet/Target");
	ASSERT_TRUE(PlatformFile.CopyDirectoryTree(*Target, *(Temp / TEXT("Source")), false));
	EXPECT_EQ(ReadRawFile(Target / TEXT("Top.txt")), "new top");
	EXPECT_EQ(ReadRawFile(Target / TEXT("Deep/Er/Leaf.txt")), "new leaf");
	EXPECT_TRUE(PlatformFile.DirectoryExists(*(Target / TEXT("Empty"))));
	EXPECT_TRUE(PlatformFile.FileExists(*(Temp / TEXT("Source/Top.txt"))));

	WriteRawFile(Target / TEXT("Top.txt"), "edited top");
	WriteRawFile(Target / TEXT("Deep/Er/Leaf.txt"), "edited leaf");
	WriteRawFile(Target / TEXT("Extra.txt"), "extra");
	ASSERT_TRUE(PlatformFile.CopyDirectoryTree(*Target, *(Temp / TEXT("Source")), false));
	EXPECT_EQ(ReadRawFile(Target / TEXT("Top.txt")), "edited top");
	EXPECT_EQ(ReadRawFile(Target / TEXT("Deep/Er/Leaf.txt")), "edited leaf");

	ASSERT_TRUE(PlatformFile.CopyDirectoryTree(*Target, *(Temp / TEXT("Source")), true));
	EXPECT_EQ(ReadRawFile(Target / TEXT("Top.txt")), "new top");
	EXPECT_EQ(ReadRawFile(Target / TEXT("Deep/Er/Leaf.txt")), "new leaf");
	EXPECT_EQ(ReadRawFile(Target / TEXT("Extra.txt")), "extra");

	EXPECT_FALSE(PlatformFile.CopyDirectoryTree(*(Temp / TEXT("Other")), *(Temp / TEXT("NoSource")), true));
	EXPECT_FALSE(PlatformFile.DirectoryExists(*(Temp / TEXT("Other"))));
}

// An open file tells its size and hands its bytes out in order; only a regular file opens, and a
// pipe without a writer does not hold the caller up.
TEST(PlatformFileTest, OpenReadGivesARegularFilesSizeAndBytes)
{
	FTestTempFolder Temp;
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	WriteRawFile(Temp / TEXT("Five.txt"), "abcde");
	TUniquePtr<IFileHandle> File(PlatformFile.OpenRead(*(Temp / TEXT("Five.txt"))));
	ASSERT_TRUE(File);
	EXPECT_EQ(File->Size(), 5);
	uint8 Bytes[5] = {};
	ASSERT_TRUE(File->Read(Bytes, 2));
	ASSERT_TRUE(File->Read(Bytes + 2, 3));
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes), 5), "abcde");
	EXPECT_FALSE(File->Read(Bytes, 1));

	ASSERT_EQ(mkfifo(*(Temp / TEXT("Pipe")), 0600), 0);
	for (const TCHAR* Name : { TEXT("Missing.txt"), TEXT(""), TEXT("Pipe") })
	{
		EXPECT_EQ(TUniquePtr<IFileHandle>(PlatformFile.OpenRead(*(Temp / Name))).Get(), nullptr) << Name;
	}
}

namespace
{
	// Runs the write on a thread of its own and says what it returned. A write still held up after
	// a few seconds fails the test; the pipe is then opened for reading, which lets it go on.
	bool RunWithoutWaitingOnThePipe(const FString& Pipe, const std::function<bool()>& Write, const FString& Case)
	{
		std::packaged_task<bool()> Task(Write);
		std::future<bool> Result = Task.get_future();
		std::thread Writer(std::move(Task));
		if (Result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
		{
			ADD_FAILURE() << *Case << ": the write waits for something to read the pipe";
			const int Reader = open(*Pipe, O_RDONLY | O_NONBLOCK);
			Result.wait();
			if (Reader >= 0) { close(Reader); }
		}
		Writer.join();
		return Result.get();
	}
}

// Only a regular file is replaced: a write to a pipe, a folder or a device, or through links to
// them or links that loop, fails at once, never waiting for a reader, and leaves the thing as it
// was. Loading reads none of them. /dev/full is in the table since it takes every write and
// refuses the data only when it is flushed. A pipe named as the file plus the temporary files'
// suffix is the user's: a write beside it goes ahead without waiting on it.
TEST(FileHelperTest, WritesToWhatIsNotARegularFileFailAtOnce)
{
	FTestTempFolder Temp;
	const FString Pipe = Temp / TEXT("Pipe.ini");
	const FString Folder = Temp / TEXT("Folder.ini");
	const FString Settings = Temp / TEXT("Settings.ini");
	const FString Link = Temp / TEXT("Link.ini");
	const FString FolderLink = Temp / TEXT("FolderLink.ini");
	const FString Loop = Temp / TEXT("Loop.ini");
	const FString PipeNamedAsTemporary = Settings + IFileManager::TemporaryFileSuffix;
	ASSERT_EQ(mkfifo(*Pipe, 0600), 0);
	ASSERT_EQ(mkfifo(*PipeNamedAsTemporary, 0600), 0);
	std::filesystem::create_directory(*Folder);
	std::filesystem::create_symlink(*Pipe, *Link);
	std::filesystem::create_symlink(*Folder, *FolderLink);
	std::filesystem::create_symlink(TEXT("LoopBack.ini"), *Loop);
	std::filesystem::create_symlink(TEXT("Loop.ini"), *(Temp / TEXT("LoopBack.ini")));
	WriteRawFile(Settings, "old");
	WriteRawFile(Temp / TEXT("Source.ini"), "copied");
	struct FTarget { const TCHAR* What; FString Path; };
	const FTarget Targets[] = {
		{ TEXT("a pipe"), Pipe },
		{ TEXT("a link to a pipe"), Link },
		{ TEXT("a folder"), Folder },
		{ TEXT("a link to a folder"), FolderLink },
		{ TEXT("links that loop"), Loop },
		{ TEXT("a device"), TEXT("/dev/null") },
		{ TEXT("the full device"), TEXT("/dev/full") },
	};
	struct FWrite { const TCHAR* How; std::function<bool(const FString&)> Write; };
	const FWrite Writes[] = {
		{ TEXT("SaveStringToFile"), [](const FString& Target) { return FFileHelper::SaveStringToFile(TEXT("a few bytes"), *Target); } },
		{ TEXT("SaveArrayToFile"), [](const FString& Target) { return FFileHelper::SaveArrayToFile(TArray<uint8>{ 1, 2, 3 }, *Target); } },
		{ TEXT("SaveStringArrayToFile"), [](const FString& Target) { return FFileHelper::SaveStringArrayToFile({ TEXT("line") }, *Target); } },
		{ TEXT("Copy"), [&Temp](const FString& Target) { return IFileManager::Get().Copy(*Target, *(Temp / TEXT("Source.ini"))) == 0; } },
	};
	for (const auto& [What, Target] : Targets)
	{
		for (const auto& [How, Write] : Writes)
		{
			const FString Case = FString(How) + TEXT(" to ") + What;
			EXPECT_FALSE(RunWithoutWaitingOnThePipe(Pipe, [&] { return Write(Target); }, Case)) << *Case;
		}
	}
	EXPECT_EQ(TemporaryFilesIn(Temp.Dir()), std::vector<std::string>{ PipeNamedAsTemporary.ToStd() });
	EXPECT_TRUE(std::filesystem::is_fifo(*Pipe));
	EXPECT_TRUE(std::filesystem::is_symlink(*Link) && std::filesystem::is_directory(*Folder) && std::filesystem::is_symlink(*FolderLink));
	EXPECT_TRUE(std::filesystem::is_symlink(*Loop) && std::filesystem::is_symlink(*(Temp / TEXT("LoopBack.ini"))));
	EXPECT_TRUE(RunWithoutWaitingOnThePipe(PipeNamedAsTemporary, [&] { return FFileHelper::SaveStringToFile(TEXT("new"), *Settings); }, TEXT("a write beside a pipe")));
	EXPECT_EQ(ReadRawFile(Settings), "new");
	EXPECT_TRUE(std::filesystem::is_fifo(*PipeNamedAsTemporary));
	EXPECT_NE(IFileManager::Get().Copy(*(Temp / TEXT("Copy.ini")), *Pipe), 0u);
	EXPECT_FALSE(IFileManager::Get().FileExists(*(Temp / TEXT("Copy.ini"))));
	for (const FString& Unreadable : { Pipe, Link, Folder })
	{
		TArray<uint8> Bytes;
		FString Text;
		EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Unreadable)) << *Unreadable;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Unreadable)) << *Unreadable;
	}
}

TEST(FileHelperTest, SavesWithoutAndLoadsPastAByteOrderMark)
{
	FTestTempFolder Temp;
	const FString Text(TEXT("caf\xC3\xA9\nline two\n"));
	const FString File = Temp / TEXT("New/Folder/Text.txt");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *File));
	EXPECT_EQ(ReadRawFile(File), Text.ToStd());

	FString Loaded(TEXT("stale"));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
	EXPECT_EQ(Loaded.ToStd(), Text.ToStd());

	WriteRawFile(Temp / TEXT("Bom.txt"), "\xEF\xBB\xBF" "after bom");
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *(Temp / TEXT("Bom.txt"))));
	EXPECT_EQ(Loaded.ToStd(), "after bom");
	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *(Temp / TEXT("Bom.txt"))));
	EXPECT_EQ(ToStdStrings(Lines), (std::vector<std::string>{ "after bom" }));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *(Temp / TEXT("Bom.txt"))));
	EXPECT_EQ(Bytes.Num(), 12);
	EXPECT_EQ(Bytes[0], 0xEF);

	WriteRawFile(Temp / TEXT("Empty.txt"), "");
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *(Temp / TEXT("Empty.txt"))));
	EXPECT_TRUE(Loaded.IsEmpty());

	Loaded = TEXT("untouched");
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *(Temp / TEXT("Missing.txt"))));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *Temp.Dir()));
	EXPECT_EQ(Loaded.ToStd(), "untouched");
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *(Temp / TEXT("Missing.txt"))));
	EXPECT_FALSE(FFileHelper::LoadFileToStringArray(Lines, *(Temp / TEXT("Missing.txt"))));

	const TArray<FString> Written{ FString(TEXT("first")), FString(), FString(TEXT("third")) };
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile(Written, *(Temp / TEXT("Lines.txt"))));
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *(Temp / TEXT("Lines.txt"))));
	EXPECT_EQ(Lines, Written);

	const TArray<uint8> Raw{ 0, 1, 2, 255 };
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Raw, *(Temp / TEXT("Raw.bin"))));
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *(Temp / TEXT("Raw.bin"))));
	EXPECT_EQ(Bytes, Raw);

	WriteRawFile(Temp / TEXT("Blocker"), "a file where a folder should be");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *(Temp / TEXT("Blocker/Inside.txt"))));
}
