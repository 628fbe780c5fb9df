#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "Containers/StringConv.h"
#include "Misc/Paths.h"
#include "Templates/UniquePtr.h"
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
	fs::path ToPath(const TCHAR* Text) { return fs::path(Text ? Text : ""); }

	// Whether a folder entry is a folder (or a link to one), and whether it is a link.
	void ClassifyEntry(const dirent& Entry, const std::string& Path, bool& bOutIsDirectory, bool& bOutIsLink)
	{
		bOutIsDirectory = Entry.d_type == DT_DIR;
		bOutIsLink = Entry.d_type == DT_LNK;
		if (Entry.d_type != DT_LNK && Entry.d_type != DT_UNKNOWN) { return; }
		struct stat Status;
		if (Entry.d_type == DT_UNKNOWN && lstat(Path.c_str(), &Status) == 0) { bOutIsLink = S_ISLNK(Status.st_mode); }
		bOutIsDirectory = stat(Path.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode);
	}

	// Walks the tree below a folder depth first, as a recursive directory iterator does (links to
	// folders are listed, not entered), calling Visit with each entry's path, name and whether it
	// is a folder. Read with one system call per folder and no path objects, since the editor
	// scans its icon folders at every start. False at the first folder that cannot be read.
	template <typename VisitorType>
	bool WalkTree(const std::string& Directory, VisitorType& Visit)
	{
		DIR* Handle = opendir(Directory.c_str());
		if (!Handle) { return false; }
		bool bReadable = true;
		while (const dirent* Entry = readdir(Handle))
		{
			const char* Name = Entry->d_name;
			if (Name[0] == '.' && (Name[1] == 0 || (Name[1] == '.' && Name[2] == 0))) { continue; }
			const std::string Path = Directory + (Directory.back() == '/' ? "" : "/") + Name;
			bool bIsDirectory = false;
			bool bIsLink = false;
			ClassifyEntry(*Entry, Path, bIsDirectory, bIsLink);
			Visit(Path, Name, bIsDirectory);
			if (bIsDirectory && !bIsLink && !WalkTree(Path, Visit))
			{
				bReadable = false;
				break;
			}
		}
		closedir(Handle);
		return bReadable;
	}

	// The absolute form of a path with "." and ".." resolved, so that paths can be compared.
	fs::path Normalised(const TCHAR* Text)
	{
		std::error_code Error;
		return fs::absolute(ToPath(Text), Error).lexically_normal();
	}

	// An open regular file: its descriptor, closed with the handle, and its size at opening.
	class FRegularFileHandle final : public IFileHandle
	{
	public:
		FRegularFileHandle(int InDescriptor, int64 InSize) : Descriptor(InDescriptor), FileSize(InSize) {}
		~FRegularFileHandle() override { close(Descriptor); }

		int64 Size() override { return FileSize; }

		bool Read(uint8* Destination, int64 BytesToRead) override
		{
			while (BytesToRead > 0)
			{
				const ssize_t Done = read(Descriptor, Destination, (size_t)BytesToRead);
				if (Done < 0 && errno == EINTR) { continue; }
				if (Done <= 0) { return false; }
				Destination += Done;
				BytesToRead -= Done;
			}
			return BytesToRead == 0;
		}

	private:
		const int Descriptor;
		const int64 FileSize;
	};

	// The byte order marks BufferToString reads.
	bool IsUtf16(const uint8* Buffer, int64 Size) { return Size >= 2 && ((Buffer[0] == 0xFF && Buffer[1] == 0xFE) || (Buffer[0] == 0xFE && Buffer[1] == 0xFF)); }
	int32 Utf8MarkLength(const uint8* Buffer, int64 Size) { return Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF ? 3 : 0; }

	// The text of an open file of at most MAX_int32 bytes, read from its start as BufferToString
	// reads bytes. Small files are read often (tool files and their includes on every load), so
	// UTF-8 text, the common case, becomes the string without a copy.
	bool ReadText(IFileHandle& File, FString& Result)
	{
		const int64 Size = File.Size();
		if (Size > MAX_int32) { return false; }
		std::string Bytes((size_t)Size, '\0');
		uint8* Buffer = reinterpret_cast<uint8*>(Bytes.data());
		if (!File.Read(Buffer, Size)) { return false; }
		if (IsUtf16(Buffer, Size))
		{
			FFileHelper::BufferToString(Result, Buffer, (int32)Size);
			return true;
		}
		Bytes.erase(0, (size_t)Utf8MarkLength(Buffer, Size));
		Result = FString(std::move(Bytes));
		return true;
	}

	TUniquePtr<IFileHandle> OpenFileToRead(const TCHAR* Filename)
	{
		return TUniquePtr<IFileHandle>(FPlatformFileManager::Get().GetPlatformFile().OpenRead(Filename));
	}

	// A folder's change time in nanoseconds, -1 when it cannot be read.
	int64 FolderChangeTime(const std::string& Folder)
	{
		struct stat Info;
		if (Folder.empty() || stat(Folder.c_str(), &Info) != 0) { return -1; }
		return (int64)Info.st_mtim.tv_sec * 1000000000 + (int64)Info.st_mtim.tv_nsec;
	}

	// Whether something other than a regular file (or a link to one) is at the path.
	bool IsPresentButNotAFile(const FString& Path)
	{
		struct stat Info;
		return lstat(*Path, &Info) == 0 && (stat(*Path, &Info) != 0 || !S_ISREG(Info.st_mode));
	}

	// Whether anything at all (a dangling link too) is at the path.
	bool IsTaken(const FString& Path)
	{
		struct stat Info;
		return lstat(*Path, &Info) == 0;
	}

	// The path with its folder as the file system reaches it, through no link; empty when the
	// folder cannot be resolved.
	std::string WithRealFolder(const fs::path& Path)
	{
		std::error_code Error;
		const fs::path Folder = fs::canonical(Path.has_parent_path() ? Path.parent_path() : fs::path("."), Error);
		return Error ? std::string() : (Folder / Path.filename()).string();
	}

	// As many links as the system follows in one opening of a path before it gives up (Linux's
	// MAXSYMLINKS), the links met in the folder part of a path or of a link's text counted with
	// those of the chain.
	constexpr int32 MaximumLinksFollowed = 40;

	// Whether a link's text names a folder rather than a file: it ends in "/", "." or "..".
	bool NamesAFolder(const fs::path& Text)
	{
		const fs::path Name = Text.filename();
		return Name.empty() || Name == "." || Name == "..";
	}

	// The folder above a folder reached through no link; the root's own is the root.
	std::string ParentOf(const std::string& Folder)
	{
		const size_t LastSlash = Folder.rfind('/');
		return LastSlash == 0 || LastSlash == std::string::npos ? std::string("/") : Folder.substr(0, LastSlash);
	}

	// Puts the names of a path (or of a link's text) before the names still to walk, the next one
	// last; a path from the root walks on from the root. Empty names and "." lead nowhere.
	void TakePath(const std::string& Text, std::string& Folder, std::vector<std::string>& Names)
	{
		if (!Text.empty() && Text[0] == '/') { Folder = "/"; }
		const size_t Before = Names.size();
		for (size_t Start = 0; Start <= Text.size();)
		{
			size_t End = Text.find('/', Start);
			End = End == std::string::npos ? Text.size() : End;
			if (End > Start && Text.compare(Start, End - Start, ".") != 0) { Names.push_back(Text.substr(Start, End - Start)); }
			Start = End + 1;
		}
		std::reverse(Names.begin() + (ptrdiff_t)Before, Names.end());
	}

	// The file a write to Path replaces: Path itself, or for a link the file at the end of its
	// chain of links, whether or not a file is there yet, exactly where opening the link to write
	// would make it. The path is walked name by name as the system walks it: every link met, in
	// the chain or in the folder part of the path or of a link's text, is followed and counted
	// against one limit, and ".." is taken from the folder reached so far, so "gone/../x" reaches
	// nothing while "gone" is not there. False where that opening fails: the links loop or run past
	// the system's limit, the last link's text names a folder (it ends in "/", "." or ".."), or the
	// folder it names is not there.
	bool FindFileToReplace(const fs::path& Path, fs::path& OutFile)
	{
		struct stat Info;
		// What is no link is replaced where it is (its missing folders are made).
		if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
		{
			OutFile = Path;
			return true;
		}
		std::error_code Error;
		std::string Folder = fs::current_path(Error).string();
		if (Error) { return false; }
		std::vector<std::string> Names;
		TakePath(Path.string(), Folder, Names);
		int32 Followed = 0;
		while (!Names.empty())
		{
			const std::string Name = std::move(Names.back());
			Names.pop_back();
			if (Name == "..")
			{
				Folder = ParentOf(Folder);
				continue;
			}
			const std::string Reached = (Folder == "/" ? Folder : Folder + "/") + Name;
			const bool bLast = Names.empty();
			if (lstat(Reached.c_str(), &Info) != 0)
			{
				// Past a link, what is not there can only be made as a name in a folder that is.
				const bool bMissing = errno == ENOENT;
				OutFile = Reached;
				return bLast && bMissing;
			}
			if (S_ISLNK(Info.st_mode))
			{
				const fs::path Text = fs::read_symlink(Reached, Error);
				if (Error || ++Followed > MaximumLinksFollowed || (bLast && NamesAFolder(Text))) { return false; }
				TakePath(Text.string(), Folder, Names);
				continue;
			}
			if (bLast)
			{
				OutFile = Reached;
				return true;
			}
			if (!S_ISDIR(Info.st_mode)) { return false; }
			Folder = Reached;
		}
		// A path that ends in ".." names a folder.
		return false;
	}

	// The longest name the file system holds in Folder (the working folder when empty).
	size_t LongestNameIn(const std::string& Folder)
	{
		const long Longest = pathconf(Folder.empty() ? "." : Folder.c_str(), _PC_NAME_MAX);
		return Longest > 0 ? (size_t)Longest : (size_t)NAME_MAX;
	}

	// Path with its file name cut, after a whole UTF-8 character, short enough that Count more
	// bytes still make a name its folder holds. Path as it is when it leaves that room already, or
	// when its own name is longer than its folder holds (writing it fails anyway).
	std::string LeavingRoomInItsName(const std::string& Path, size_t Count)
	{
		const size_t LastSlash = Path.rfind('/');
		const size_t NameStart = LastSlash == std::string::npos ? 0 : LastSlash + 1;
		const size_t NameLength = Path.size() - NameStart;
		const size_t Longest = LongestNameIn(Path.substr(0, NameStart));
		if (NameLength + Count <= Longest || NameLength > Longest || Count >= Longest) { return Path; }
		const uint8* Name = reinterpret_cast<const uint8*>(Path.data() + NameStart);
		int32 Kept = 0;
		for (int32 Next = 0;; Kept = Next)
		{
			uint32 CodePoint = 0;
			StringConv::DecodeUtf8(Name, (int32)NameLength, Next, CodePoint);
			if ((size_t)Next > Longest - Count) { break; }
		}
		return Path.substr(0, NameStart + (size_t)Kept);
	}

	// Gives the open temporary file the permission bits of the file it replaces, and that file's
	// owner and group as far as this process may give them (root any, a user a group of its own;
	// what it may not give stays its own), so that a replaced file is no more open than it was.
	void TakeAccessOf(int Descriptor, const struct stat& Replaced)
	{
		if (fchown(Descriptor, Replaced.st_uid, Replaced.st_gid) != 0 && errno == EPERM)
		{
			const int GroupGiven = fchown(Descriptor, (uid_t)-1, Replaced.st_gid);
			(void)GroupGiven;
		}
		const int BitsGiven = fchmod(Descriptor, Replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
		(void)BitsGiven;
	}

	// Makes the file at Path, which must not be there yet, for the write that replaces the file
	// Replaced describes (null when there is none yet), with that file's access before any byte is
	// in it; its descriptor, or -1. Opened without waiting and never through a link, so that
	// anything put there since the caller looked fails at once and is left as it is.
	int MakeTemporaryFile(const FString& Path, const struct stat* Replaced)
	{
		const int Descriptor = open(*Path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666);
		if (Descriptor < 0) { return -1; }
		struct stat Info;
		if (fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			close(Descriptor);
			return -1;
		}
		if (Replaced) { TakeAccessOf(Descriptor, *Replaced); }
		return Descriptor;
	}

	// Writes the bytes to the open file; false unless every byte reached the file system.
	bool WriteAll(int Descriptor, const char* Bytes, size_t Count)
	{
		bool bWritten = true;
		while (bWritten && Count > 0)
		{
			const ssize_t Done = write(Descriptor, Bytes, Count);
			if (Done < 0 && errno == EINTR) { continue; }
			bWritten = Done > 0;
			Bytes += bWritten ? Done : 0;
			Count -= bWritten ? (size_t)Done : 0;
		}
		return bWritten;
	}

	bool IsSameOrInside(const fs::path& Path, const fs::path& Folder)
	{
		const fs::path::iterator FolderEnd = std::mismatch(Folder.begin(), Folder.end(), Path.begin(), Path.end()).first;
		return FolderEnd == Folder.end() || (std::next(FolderEnd) == Folder.end() && FolderEnd->empty());
	}

	// -- The record of writes in progress (IFileManager::RecordWritesInProgressIn) ---------------

	// A writer's name: its process id, '-', and eight lower-case hexadecimal digits.
	bool IsWriterName(std::string_view Name)
	{
		const size_t Dash = Name.find('-');
		if (Dash == 0 || Dash == std::string_view::npos || Name.size() - Dash - 1 != 8) { return false; }
		const auto IsDigit = [](char Char) { return Char >= '0' && Char <= '9'; };
		const auto IsHexDigit = [&IsDigit](char Char) { return IsDigit(Char) || (Char >= 'a' && Char <= 'f'); };
		return std::all_of(Name.begin(), Name.begin() + (ptrdiff_t)Dash, IsDigit) && std::all_of(Name.begin() + (ptrdiff_t)Dash + 1, Name.end(), IsHexDigit);
	}

	// Whether this process's user owns what Info describes.
	bool IsOwnedByThisUser(const struct stat& Info) { return Info.st_uid == geteuid(); }

	// The record folder, opened only when Folder is a folder itself, no link, and this process's
	// user's (the folders above it may be links: a Saved folder kept on another disk is this
	// project's, a record folder linked in is another project's; a folder of another user may
	// hold records planted to name any file of this one's); -1 otherwise. Records are read, made
	// and removed only through it, so that nothing put in its place later is followed either.
	int OpenRecordFolder(const std::string& Folder)
	{
		const int Records = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		struct stat Info;
		if (Records < 0 || (fstat(Records, &Info) == 0 && IsOwnedByThisUser(Info))) { return Records; }
		close(Records);
		errno = EPERM;
		return -1;
	}

	// Makes and locks the record named Writer in Folder, making the folder too. A start-up sweeping
	// the folder may take a record away between its making and its locking, and an editor ending
	// removes the folder when it is empty, so the lock must be on a file still there.
	int OpenRecord(const std::string& Folder, const std::string& Writer)
	{
		for (int32 Attempt = 0; Attempt < 3; ++Attempt)
		{
			std::error_code Error;
			fs::create_directories(Folder, Error);
			const int Records = OpenRecordFolder(Folder);
			if (Records < 0 && errno == ENOENT) { continue; }
			if (Records < 0) { return -1; }
			const int Descriptor = openat(Records, Writer.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
			if (Descriptor < 0)
			{
				// A folder removed since it was opened takes no file: it is made again.
				const bool bFolderGone = errno == ENOENT;
				close(Records);
				if (bFolderGone) { continue; }
				return -1;
			}
			struct stat Locked;
			struct stat Named;
			const bool bLocked = flock(Descriptor, LOCK_EX) == 0 && fstat(Descriptor, &Locked) == 0
				&& fstatat(Records, Writer.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 && Locked.st_ino == Named.st_ino && Locked.st_dev == Named.st_dev;
			close(Records);
			if (bLocked) { return Descriptor; }
			close(Descriptor);
		}
		return -1;
	}

	// Whether Path is a temporary file the writer of that name made: a full path whose folder is
	// reached through no link, and whose name is a file's name followed by ".<writer>.saving".
	bool IsTemporaryFileOf(const std::string& Path, const std::string& Writer)
	{
		const std::string Ending = "." + Writer + IFileManager::TemporaryFileSuffix;
		const size_t LastSlash = Path.rfind('/');
		if (Path.empty() || Path[0] != '/' || Path.find('\0') != std::string::npos || LastSlash == std::string::npos) { return false; }
		const std::string Name = Path.substr(LastSlash + 1);
		if (Name.size() <= Ending.size() || Name.compare(Name.size() - Ending.size(), Ending.size(), Ending) != 0) { return false; }
		return WithRealFolder(fs::path(Path)) == Path;
	}

	// Removes what the writer of the record named Writer in the open record folder Records left
	// when it no longer runs: the temporary file the record names (only a regular file) and the
	// record itself. Adds the removed file.
	void RemoveWhatAKilledWriteLeft(int Records, const char* Writer, TArray<FString>& OutRemoved)
	{
		// Only a record this process's user made is read: another user's may name any file.
		struct stat Info;
		if (fstatat(Records, Writer, &Info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(Info.st_mode) || !IsOwnedByThisUser(Info)) { return; }
		const int Descriptor = openat(Records, Writer, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
		if (Descriptor < 0) { return; }
		// A running writer holds the lock, whoever else has the process id it had.
		if (fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode) || !IsOwnedByThisUser(Info) || flock(Descriptor, LOCK_EX | LOCK_NB) != 0)
		{
			close(Descriptor);
			return;
		}
		char Named[PATH_MAX + 1];
		const ssize_t Length = pread(Descriptor, Named, sizeof(Named), 0);
		const std::string Temporary = Length > 0 && Length <= PATH_MAX ? std::string(Named, (size_t)Length) : std::string();
		struct stat Left;
		if (IsTemporaryFileOf(Temporary, Writer) && lstat(Temporary.c_str(), &Left) == 0 && S_ISREG(Left.st_mode) && unlink(Temporary.c_str()) == 0)
		{
			OutRemoved.Add(FString(Temporary));
		}
		unlinkat(Records, Writer, 0);
		close(Descriptor);
	}
}

IFileManager& IFileManager::Get()
{
	static IFileManager Singleton;
	return Singleton;
}

void IFileManager::SetFaultForTesting(const FString& Folder, EFileSystemFault Fault)
{
	FaultFolder = Folder;
	FaultKind = Fault;
}

bool IFileManager::IsUnderFault(const TCHAR* Filename, EFileSystemFault Fault) const
{
	return FaultKind == Fault && IsSameOrInside(Normalised(Filename), Normalised(*FaultFolder));
}

bool IFileManager::ReplaceThroughTemporaryFile(const TCHAR* Filename, int64 ExpectedSize, TFunctionRef<bool(int Descriptor)> WriteTo)
{
	if (IsUnderFault(Filename, EFileSystemFault::ReadOnly)) { return false; }
	std::error_code Error;
	fs::path Path;
	// A link is written through, as a write in place would: the link stays and its file changes,
	// or is made when the link names none yet in a folder that is there.
	if (!FindFileToReplace(ToPath(Filename), Path)) { return false; }
	const FString Target(Path.string());
	// A file this process's user may not write (of mode 444, or another user's that only its owner
	// may write) is refused, as opening it to write would be; the system's own check answers, so
	// root writes any.
	struct stat Replaced;
	const bool bReplacing = stat(*Target, &Replaced) == 0;
	if (bReplacing && faccessat(AT_FDCWD, *Target, W_OK, AT_EACCESS) != 0) { return false; }
	// The folder is there before the temporary file's name is chosen, for its name limit.
	if (Path.has_parent_path()) { fs::create_directories(Path.parent_path(), Error); }
	const FString Temporary = GetTemporaryFilename(Target);
	// Only a file is replaced: a pipe would hold the write up until something reads it, and a
	// device, a socket or a folder is not the editor's to replace. Whatever stands at the
	// temporary file's place is not this write's either, and stays.
	if (IsPresentButNotAFile(Target) || IsTaken(Temporary)) { return false; }
	// The temporary file changes the folder too; the listing stays current if it was before.
	const bool bListed = IsListingCurrent(Target);
	NoteWriteInProgress(Temporary);
	const int Descriptor = MakeTemporaryFile(Temporary, bReplacing ? &Replaced : nullptr);
	bool bWritten = Descriptor >= 0 && WriteTo(Descriptor);
	// A full disk may say so only at close.
	if (Descriptor >= 0) { bWritten = close(Descriptor) == 0 && bWritten; }
	if (bWritten && IsUnderFault(*Target, EFileSystemFault::Hung)) { raise(SIGSTOP); }
	// A full disk takes the temporary file and loses its data.
	bWritten = bWritten && !IsUnderFault(*Target, EFileSystemFault::Full);
	const bool bReplaced = bWritten && FileSize(*Temporary) == ExpectedSize && Move(*Target, *Temporary, true);
	if (bReplaced) { NoteFolderEntry(Target, true, bListed); }
	else { Delete(*Temporary, false, true, true); }
	NoteNoWriteInProgress();
	return bReplaced;
}

FString IFileManager::GetTemporaryFilename(const FString& Filename)
{
	// The writer's part stays whole, for the start-up sweep reads it; a name too long to take it
	// gives up the end of its own part.
	const FString WritersPart = TEXT(".") + GetWriterName() + TemporaryFileSuffix;
	return FString(LeavingRoomInItsName(Filename.ToStd(), (size_t)WritersPart.Len())) + WritersPart;
}

const FString& IFileManager::GetWriterName()
{
	const int32 Process = (int32)getpid();
	if (WriterProcess != Process)
	{
		// A forked process holds its parent's record through a descriptor that shares the
		// parent's lock: it lets that go, untouched, and keeps a record of its own.
		if (Record >= 0) { close(Record); }
		Record = -1;
		uint32 Drawn = 0;
		if (getrandom(&Drawn, sizeof(Drawn), 0) != (ssize_t)sizeof(Drawn)) { Drawn = (uint32)clock(); }
		WriterName = FString::Printf(TEXT("%d-%08x"), Process, Drawn);
		WriterProcess = Process;
	}
	return WriterName;
}

void IFileManager::RecordWritesInProgressIn(const FString& Folder)
{
	const FString& Writer = GetWriterName();
	if (Record >= 0)
	{
		const int Records = OpenRecordFolder(RecordFolder.ToStd());
		if (Records >= 0)
		{
			unlinkat(Records, *Writer, 0);
			close(Records);
		}
		close(Record);
		Record = -1;
		// The folder goes once no editor keeps a record there.
		rmdir(*RecordFolder);
	}
	RecordFolder = Folder;
}

void IFileManager::NoteWriteInProgress(const FString& Temporary)
{
	const FString& Writer = GetWriterName();
	if (RecordFolder.IsEmpty()) { return; }
	if (Record < 0) { Record = OpenRecord(RecordFolder.ToStd(), Writer.ToStd()); }
	const std::string Named = WithRealFolder(ToPath(*Temporary));
	if (Record < 0 || Named.empty()) { return; }
	// The record is empty between writes, so the name written over its start is all it holds; a
	// name cut short is emptied again (the next start cannot read it as a temporary file anyway).
	if (pwrite(Record, Named.data(), Named.size(), 0) != (ssize_t)Named.size()) { NoteNoWriteInProgress(); }
}

void IFileManager::NoteNoWriteInProgress()
{
	// A record that cannot be emptied names a temporary file that is gone by then: the next start
	// finds nothing there to remove.
	const int Emptied = Record >= 0 ? ftruncate(Record, 0) : 0;
	(void)Emptied;
}

TArray<FString> IFileManager::RemoveWhatKilledWritesLeft(const FString& Folder)
{
	TArray<FString> Removed;
	const int Records = OpenRecordFolder(Folder.ToStd());
	DIR* Handle = Records >= 0 ? fdopendir(Records) : nullptr;
	if (!Handle)
	{
		if (Records >= 0) { close(Records); }
		return Removed;
	}
	while (const dirent* Entry = readdir(Handle))
	{
		if (IsWriterName(Entry->d_name)) { RemoveWhatAKilledWriteLeft(Records, Entry->d_name, Removed); }
	}
	closedir(Handle);
	rmdir(*Folder);
	return Removed;
}

bool IFileManager::WriteBytes(const TCHAR* Filename, const char* Bytes, size_t Count)
{
	return ReplaceThroughTemporaryFile(Filename, (int64)Count, [Bytes, Count](int Descriptor) { return WriteAll(Descriptor, Bytes, Count); });
}

bool IFileManager::FileExists(const TCHAR* Filename) { std::error_code Error; return fs::is_regular_file(ToPath(Filename), Error); }
bool IFileManager::DirectoryExists(const TCHAR* Directory) { std::error_code Error; return fs::is_directory(ToPath(Directory), Error); }

bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree)
{
	std::error_code Error;
	if (fs::is_directory(ToPath(Path), Error)) { return true; }
	return bTree ? fs::create_directories(ToPath(Path), Error) : fs::create_directory(ToPath(Path), Error);
}

bool IFileManager::MakeDirectoryTree(const TCHAR* Path, TArray<FString>& OutMade)
{
	std::error_code Error;
	std::vector<fs::path> Missing;
	for (fs::path Folder = ToPath(Path); !Folder.empty() && !fs::is_directory(Folder, Error); Folder = Folder.parent_path())
	{
		Missing.push_back(Folder);
		if (Folder == Folder.parent_path()) { break; }
	}
	for (auto Folder = Missing.rbegin(); Folder != Missing.rend(); ++Folder)
	{
		if (IsUnderFault(Folder->c_str(), EFileSystemFault::ReadOnly)) { return false; }
		// Only the making that succeeds is this call's: one that finds the folder there is not.
		if (mkdir(Folder->c_str(), 0777) == 0) { OutMade.Add(FString(Folder->string())); }
		else if (errno != EEXIST) { return false; }
	}
	return fs::is_directory(ToPath(Path), Error);
}

FString IFileManager::FindFileIgnoringCase(const FString& Filename)
{
	const FString Folder = FPaths::GetPath(Filename);
	const std::string Key = Folder.ToStd();
	const int64 ChangeTime = FolderChangeTime(Key);
	if (ChangeTime < 0)
	{
		ListedFolders.erase(Key);
		return FString();
	}
	FListedFolder& Listed = ListedFolders[Key];
	if (Listed.ChangeTime != ChangeTime)
	{
		TArray<FString> Names;
		FindFiles(Names, *Folder);
		Listed.Names.Reset();
		for (const FString& Name : Names) { Listed.Names.Add(Name, Name); }
		Listed.ChangeTime = ChangeTime;
	}
	const FString* Found = Listed.Names.Find(FPaths::GetCleanFilename(Filename));
	return Found ? Folder / *Found : FString();
}

bool IFileManager::IsListingCurrent(const FString& Filename)
{
	if (ListedFolders.empty()) { return false; }
	const auto Listed = ListedFolders.find(FPaths::GetPath(Filename).ToStd());
	return Listed != ListedFolders.end() && Listed->second.ChangeTime == FolderChangeTime(Listed->first);
}

void IFileManager::NoteFolderEntry(const FString& Filename, bool bAdded, bool bWasCurrent)
{
	if (ListedFolders.empty()) { return; }
	const auto Listed = ListedFolders.find(FPaths::GetPath(Filename).ToStd());
	if (Listed == ListedFolders.end()) { return; }
	FListedFolder& Folder = Listed->second;
	const FString Name = FPaths::GetCleanFilename(Filename);
	const FString* Stored = Folder.Names.Find(Name);
	// A removed name whose spelling is the one kept may leave another spelling on disk: list again.
	if (!bWasCurrent || (!bAdded && Stored && Stored->Equals(Name, ESearchCase::CaseSensitive)))
	{
		Folder.ChangeTime = -1;
		return;
	}
	if (bAdded) { Folder.Names.Add(Name, Name); }
	Folder.ChangeTime = FolderChangeTime(Listed->first);
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool bRequireExists, bool bTree)
{
	ListedFolders.clear();
	std::error_code Error;
	if (!fs::is_directory(ToPath(Path), Error)) { return !bRequireExists; }
	if (bTree) { fs::remove_all(ToPath(Path), Error); return !Error; }
	return fs::remove(ToPath(Path), Error);
}

bool IFileManager::Delete(const TCHAR* Filename, bool bRequireExists, bool bEvenReadOnly, bool bQuiet)
{
	std::error_code Error;
	if (!fs::is_regular_file(ToPath(Filename), Error)) { return !bRequireExists; }
	if (IsUnderFault(Filename, EFileSystemFault::ReadOnly)) { return false; }
	const bool bWasCurrent = IsListingCurrent(Filename);
	const bool bRemoved = fs::remove(ToPath(Filename), Error);
	NoteFolderEntry(Filename, false, bWasCurrent && bRemoved);
	return bRemoved;
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace)
{
	std::error_code Error;
	if (!bReplace && fs::exists(ToPath(Dest), Error)) { return false; }
	if (IsUnderFault(Dest, EFileSystemFault::ReadOnly) || IsUnderFault(Src, EFileSystemFault::ReadOnly)) { return false; }
	fs::create_directories(ToPath(Dest).parent_path(), Error);
	const bool bSourceListed = IsListingCurrent(Src);
	const bool bDestListed = IsListingCurrent(Dest);
	fs::rename(ToPath(Src), ToPath(Dest), Error);
	NoteFolderEntry(Src, false, bSourceListed && !Error);
	NoteFolderEntry(Dest, true, bDestListed && !Error);
	return !Error;
}

uint32 IFileManager::Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace)
{
	std::error_code Error;
	TArray<uint8> Bytes;
	if ((!bReplace && fs::exists(ToPath(Dest), Error)) || !FFileHelper::LoadFileToArray(Bytes, Src)) { return 1u; }
	return WriteBytes(Dest, reinterpret_cast<const char*>(Bytes.GetData()), (size_t)Bytes.Num()) ? 0u : 1u;
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	std::error_code Error;
	const auto Size = fs::file_size(ToPath(Filename), Error);
	return Error ? -1 : (int64)Size;
}

double IFileManager::GetModificationSeconds(const TCHAR* Filename)
{
	struct stat Info;
	if (stat(Filename, &Info) != 0) { return -1.0; }
	return (double)Info.st_mtim.tv_sec + (double)Info.st_mtim.tv_nsec * 1e-9;
}

FDateTime IFileManager::GetTimeStamp(const TCHAR* Filename)
{
	const double Seconds = GetModificationSeconds(Filename);
	if (Seconds < 0.0) { return FDateTime(); }
	const time_t Whole = (time_t)Seconds;
	tm Parts;
	gmtime_r(&Whole, &Parts);
	return FDateTime(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, (int32)((Seconds - (double)Whole) * 1000.0));
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	FoundFiles.Reset();
	std::error_code Error;
	FString Extension = FileExtension ? FString(FileExtension) : FString();
	if (Extension.StartsWith(TEXT("*"))) { Extension.RightChopInline(1); }
	if (Extension.StartsWith(TEXT("."))) { Extension.RightChopInline(1); }
	for (const auto& Entry : fs::directory_iterator(ToPath(Directory), Error))
	{
		if (!Entry.is_regular_file(Error)) { continue; }
		const FString Name(Entry.path().filename().string());
		if (Extension.IsEmpty() || FPaths::GetExtension(Name) == Extension) { FoundFiles.Add(Name); }
	}
	FoundFiles.Sort();
}

void IFileManager::FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles, bool bDirectories, bool bClearFileNames)
{
	if (bClearFileNames) { FoundFiles.Reset(); }
	TArray<FString> Found;
	auto Visit = [&](const std::string& Path, const char* Name, bool bIsDirectory)
	{
		if ((bIsDirectory && !bDirectories) || (!bIsDirectory && !bFiles)) { return; }
		if (FString(Name).MatchesWildcard(Wildcard)) { Found.Add(FString(Path)); }
	};
	if (StartDirectory && *StartDirectory) { WalkTree(StartDirectory, Visit); }
	Found.Sort();
	FoundFiles.Append(Found);
}

FString IFileManager::ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename) { return FPaths::ConvertRelativePathToFull(Filename); }

// ---------------------------------------------------------------------------

FPlatformFileManager& FPlatformFileManager::Get()
{
	static FPlatformFileManager Singleton;
	return Singleton;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
	static IPlatformFile PhysicalFile;
	return PhysicalFile;
}

bool IPlatformFile::FileExists(const TCHAR* Filename) { return IFileManager::Get().FileExists(Filename); }
bool IPlatformFile::DirectoryExists(const TCHAR* Directory) { return IFileManager::Get().DirectoryExists(Directory); }
bool IPlatformFile::CreateDirectory(const TCHAR* Directory) { return IFileManager::Get().MakeDirectory(Directory, false); }
bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory) { return IFileManager::Get().MakeDirectory(Directory, true); }
bool IPlatformFile::DeleteFile(const TCHAR* Filename) { return IFileManager::Get().Delete(Filename, true); }
bool IPlatformFile::DeleteDirectoryRecursively(const TCHAR* Directory) { return IFileManager::Get().DeleteDirectory(Directory, true, true); }
bool IPlatformFile::CopyFile(const TCHAR* To, const TCHAR* From) { return IFileManager::Get().Copy(To, From, true) == 0; }
bool IPlatformFile::IsReadOnly(const TCHAR* Filename) { return access(Filename, W_OK) != 0; }

IFileHandle* IPlatformFile::OpenRead(const TCHAR* Filename)
{
	if (IFileManager::Get().IsUnderFault(Filename, EFileSystemFault::Unreadable)) { return nullptr; }
	const int Descriptor = open(Filename ? Filename : "", O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (Descriptor < 0) { return nullptr; }
	struct stat Info;
	if (fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode))
	{
		close(Descriptor);
		return nullptr;
	}
	return new FRegularFileHandle(Descriptor, (int64)Info.st_size);
}

bool IPlatformFile::CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting)
{
	std::error_code Error;
	if (!fs::is_directory(ToPath(Source), Error)) { return false; }
	fs::create_directories(ToPath(DestinationDirectory), Error);
	if (Error) { return false; }
	const fs::copy_options Options = fs::copy_options::recursive | (bOverwriteAllExisting ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
	fs::copy(ToPath(Source), ToPath(DestinationDirectory), Options, Error);
	return !Error;
}

// ---------------------------------------------------------------------------

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	if (IsUtf16(Buffer, Size))
	{
		const bool bLittleEndian = Buffer[0] == 0xFF;
		TArray<UTF16CHAR> Units;
		Units.Reserve((Size - 2) / 2);
		for (int32 Index = 2; Index + 1 < Size; Index += 2)
		{
			Units.Add(bLittleEndian ? (UTF16CHAR)(Buffer[Index] | (Buffer[Index + 1] << 8)) : (UTF16CHAR)((Buffer[Index] << 8) | Buffer[Index + 1]));
		}
		const FUTF16ToTCHAR Text(Units.GetData(), Units.Num());
		Result = FString(Text.Length(), Text.Get());
		return;
	}
	const int32 Skip = Utf8MarkLength(Buffer, Size);
	Result = FString(Size - Skip, reinterpret_cast<const TCHAR*>(Buffer) + Skip);
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	const TUniquePtr<IFileHandle> File = OpenFileToRead(Filename);
	return File && ReadText(*File, Result);
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	const TUniquePtr<IFileHandle> File = OpenFileToRead(Filename);
	if (!File) { return false; }
	std::vector<uint8> Bytes((size_t)File->Size());
	if (!File->Read(Bytes.data(), File->Size())) { return false; }
	Result = TArray<uint8>(std::move(Bytes));
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	TArray<FString> Lines;
	if (!LoadFileToStringWithLineVisitor(Filename, [&Lines](FStringView Line) { Lines.Add(FString(Line.View())); }))
	{
		return false;
	}
	Result = MoveTemp(Lines);
	return true;
}

bool FFileHelper::LoadFileToStringWithLineVisitor(const TCHAR* Filename, TFunctionRef<void(FStringView Line)> Visitor)
{
	const TUniquePtr<IFileHandle> File = OpenFileToRead(Filename);
	return File && LoadFileToStringWithLineVisitor(*File, Visitor);
}

bool FFileHelper::LoadFileToStringWithLineVisitor(IFileHandle& File, TFunctionRef<void(FStringView Line)> Visitor)
{
	FString Text;
	if (!ReadText(File, Text)) { return false; }
	// "\n", "\r" and "\r\n" end a line; the break that ends the last line opens no further line.
	// Most files hold no "\r": their breaks are found by one fast search for "\n" each.
	const std::string_view View = Text.View();
	const bool bHasCarriageReturns = View.find('\r') != std::string_view::npos;
	size_t Start = 0;
	while (Start < View.size())
	{
		size_t Break = bHasCarriageReturns ? View.find_first_of("\r\n", Start) : View.find('\n', Start);
		Break = Break == std::string_view::npos ? View.size() : Break;
		Visitor(FStringView(View.substr(Start, Break - Start)));
		Start = Break + (Break + 1 < View.size() && View[Break] == '\r' && View[Break + 1] == '\n' ? 2 : 1);
	}
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& Text, const TCHAR* Filename) { return IFileManager::Get().WriteBytes(Filename, *Text, (size_t)Text.Len()); }

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename)
{
	return IFileManager::Get().WriteBytes(Filename, reinterpret_cast<const char*>(Bytes.GetData()), (size_t)Bytes.Num());
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename)
{
	return SaveStringToFile(FString::Join(Lines, TEXT("\n")) + TEXT("\n"), Filename);
}
