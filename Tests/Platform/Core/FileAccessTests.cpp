// A write replaces a file only where its user may write it, and leaves it as open as it was: the
// permission bits, owner and group of the replaced file stay.
#include "CoreTestHelpers.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include <algorithm>
#include <functional>
#include <grp.h>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// The ordinary user that root runs the writes as; any other user writes as itself.
	constexpr uid_t OrdinaryUser = 65534;
	// A group of that user's besides its own, which root gives it.
	constexpr gid_t OtherGroupOfTheUser = 100;

	// The user the writes run as, and a group of that user's other than its own (its own when it
	// has none).
	uid_t WritingUser() { return geteuid() == 0 ? OrdinaryUser : geteuid(); }
	gid_t WritingUsersOwnGroup() { return geteuid() == 0 ? OrdinaryUser : getegid(); }
	gid_t WritingUsersOtherGroup()
	{
		if (geteuid() == 0) { return OtherGroupOfTheUser; }
		std::vector<gid_t> Groups((size_t)std::max(getgroups(0, nullptr), 0));
		Groups.resize((size_t)std::max(getgroups((int)Groups.size(), Groups.data()), 0));
		const auto Other = std::find_if(Groups.begin(), Groups.end(), [](gid_t Group) { return Group != getegid(); });
		return Other == Groups.end() ? getegid() : *Other;
	}

	// Runs the writes in a process of the writing user (root's process gives up root first); the
	// answers of the writes, in order, as that process saw them.
	std::vector<bool> WriteAsTheWritingUser(const std::vector<std::function<bool()>>& Writes)
	{
		const pid_t Writer = fork();
		if (Writer == 0)
		{
			const gid_t Groups[] = { OrdinaryUser, OtherGroupOfTheUser };
			if (geteuid() == 0 && (setgroups(2, Groups) != 0 || setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0)) { _exit(255); }
			int Answers = 0;
			for (size_t Index = 0; Index < Writes.size(); ++Index) { Answers |= Writes[Index]() ? 1 << Index : 0; }
			_exit(Answers);
		}
		int Status = 0;
		std::vector<bool> Answers;
		if (Writer < 0 || waitpid(Writer, &Status, 0) != Writer || !WIFEXITED(Status) || WEXITSTATUS(Status) == 255) { return Answers; }
		for (size_t Index = 0; Index < Writes.size(); ++Index) { Answers.push_back((WEXITSTATUS(Status) >> Index) & 1); }
		return Answers;
	}

	struct FAccess
	{
		mode_t Bits = 0;
		uid_t Owner = 0;
		gid_t Group = 0;
		bool operator==(const FAccess& Other) const { return Bits == Other.Bits && Owner == Other.Owner && Group == Other.Group; }
	};

	std::ostream& operator<<(std::ostream& Stream, const FAccess& Access)
	{
		return Stream << std::oct << Access.Bits << std::dec << " " << Access.Owner << ":" << Access.Group;
	}

	FAccess AccessOf(const FString& File)
	{
		struct stat Info = {};
		stat(*File, &Info);
		return { Info.st_mode & 07777, Info.st_uid, Info.st_gid };
	}

	// Makes the file with the text, then gives it the access.
	void MakeFile(const FString& File, const FAccess& Access)
	{
		WriteRawFile(File, "old");
		ASSERT_EQ(chown(*File, Access.Owner, Access.Group), 0) << *File;
		ASSERT_EQ(chmod(*File, Access.Bits), 0) << *File;
	}
}

// As an ordinary user, a file of mode 444 is refused and left as it was; every other file is
// replaced with the bits, owner and group it had (a private file stays private, a group's file the
// group's), through a link too; a new file gets the bits a new file gets.
TEST(FileAccessTest, AWriteRefusesAFileItsUserMayNotWriteAndKeepsTheAccessOfTheOthers)
{
	FTestTempFolder Temp;
	const uid_t User = WritingUser();
	const gid_t Own = WritingUsersOwnGroup();
	const gid_t Other = WritingUsersOtherGroup();
	ASSERT_EQ(chown(*Temp.Dir(), User, Own), 0);
	const mode_t Mask = umask(0);
	umask(Mask);
	const struct
	{
		const char* Name;
		// The file's access before the write; none for a file not there yet.
		std::optional<FAccess> Before;
		bool bWritten;
		FAccess After;
	} Cases[] = {
		{ "Locked.ini", FAccess{ 0444, User, Own }, false, { 0444, User, Own } },
		{ "Private.ini", FAccess{ 0600, User, Own }, true, { 0600, User, Own } },
		{ "Group.ini", FAccess{ 0640, User, Other }, true, { 0640, User, Other } },
		{ "Open.ini", FAccess{ 0666, User, Own }, true, { 0666, User, Own } },
		{ "New.ini", std::nullopt, true, { 0666 & ~Mask, User, Own } },
	};
	std::vector<std::function<bool()>> Writes;
	for (const auto& Case : Cases)
	{
		if (Case.Before) { MakeFile(Temp / Case.Name, *Case.Before); }
		Writes.push_back([File = Temp / Case.Name] { return FFileHelper::SaveStringToFile(TEXT("new"), *File); });
	}
	// Through a link, the file it names keeps its access.
	MakeFile(Temp / "Linked.ini", { 0600, User, Own });
	std::filesystem::create_symlink("Linked.ini", *(Temp / "Link.ini"));
	Writes.push_back([File = Temp / "Link.ini"] { return FFileHelper::SaveStringToFile(TEXT("new"), *File); });

	const std::vector<bool> Answers = WriteAsTheWritingUser(Writes);
	ASSERT_EQ(Answers.size(), Writes.size()) << "the writing process did not end";
	for (size_t Index = 0; Index < std::size(Cases); ++Index)
	{
		EXPECT_EQ(Answers[Index], Cases[Index].bWritten) << Cases[Index].Name;
		EXPECT_EQ(ReadRawFile(Temp / Cases[Index].Name), Cases[Index].bWritten ? "new" : "old") << Cases[Index].Name;
		EXPECT_EQ(AccessOf(Temp / Cases[Index].Name), Cases[Index].After) << Cases[Index].Name;
	}
	EXPECT_TRUE(Answers.back());
	EXPECT_TRUE(std::filesystem::is_symlink(*(Temp / "Link.ini")));
	EXPECT_EQ(ReadRawFile(Temp / "Linked.ini"), "new");
	EXPECT_EQ(AccessOf(Temp / "Linked.ini"), (FAccess{ 0600, User, Own }));
	EXPECT_EQ(NamesIn(Temp.Dir()), (std::vector<std::string>{ "Group.ini", "Link.ini", "Linked.ini", "Locked.ini", "New.ini", "Open.ini", "Private.ini" }));
}

// Root writes any file, as the system lets it: a file of mode 444 of another user is replaced, and
// keeps its bits, owner and group.
TEST(FileAccessTest, RootReplacesAFileOfMode444AndKeepsItsOwner)
{
	if (geteuid() != 0) { GTEST_SKIP() << "only root writes a file of mode 444"; }
	FTestTempFolder Temp;
	const FString File = Temp / "Locked.ini";
	MakeFile(File, { 0444, OrdinaryUser, OtherGroupOfTheUser });
	EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *File));
	EXPECT_EQ(ReadRawFile(File), "new");
	EXPECT_EQ(AccessOf(File), (FAccess{ 0444, OrdinaryUser, OtherGroupOfTheUser }));
}
