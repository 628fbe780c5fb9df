#pragma once
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"
#include "Containers/Map.h"
#include "Templates/Function.h"
#include <string>
#include <unordered_map>

// Stand-in: how the file system under a folder (or at one file) fails, for tests where no small or
// read-only file system can be mounted and where permissions do not hold (as root). Full fails
// every file write there as a full disk does: the file is made and its data is lost. ReadOnly
// fails every write, move and delete that touches the folder. Unreadable fails every opening of a
// file there for reading, as a file of another owner does. Hung stops the process (SIGSTOP) in
// every write there once the temporary file holds the data, before it replaces the file, as a
// disk that stopped answering holds a write up; the test then kills the process or lets it go on.
enum class EFileSystemFault : uint8
{
	None,
	Full,
	ReadOnly,
	Unreadable,
	Hung,
};

// File and folder operations on the real file system.
class CORE_API IFileManager
{
public:
	static IFileManager& Get();

	bool FileExists(const TCHAR* Filename);
	bool DirectoryExists(const TCHAR* Directory);
	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
	// Stand-in: makes the folder and the folders above it that are missing, as MakeDirectory(Path,
	// true) does, and adds each folder this call made itself to OutMade, outermost first; a folder
	// something else made meanwhile is found there and not added. None is made on a read-only
	// disk. Whether the folder is there.
	bool MakeDirectoryTree(const TCHAR* Path, TArray<FString>& OutMade);
	bool DeleteDirectory(const TCHAR* Path, bool bRequireExists = false, bool bTree = false);
	bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false);
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);
	// 0 on success, as the engine's copy result COPY_OK. Src must be a regular file; the copy
	// replaces Dest as a write does.
	uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);
	int64 FileSize(const TCHAR* Filename);
	FDateTime GetTimeStamp(const TCHAR* Filename);
	// Modification time in seconds since the epoch, -1 when the file is missing.
	double GetModificationSeconds(const TCHAR* Filename);
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr);
	void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles, bool bDirectories, bool bClearFileNames = true);
	FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename);

	// Stand-in: the suffix of the temporary file beside a file while a write replaces it. The
	// temporary file is "<file>.<writer>.saving", <writer> naming the process that writes it
	// ("4711-9f86d081": its process id and a number drawn when it first wrote), so that two
	// editors never share one and a file of the user's that only ends the same way is never taken
	// for one. Where that name would pass the longest name the folder's file system holds, the
	// part taken from the file's name is cut short (after a whole UTF-8 character) and the
	// writer's part stays whole.
	static constexpr const TCHAR* TemporaryFileSuffix = TEXT(".saving");
	// Stand-in: the temporary file this process writes the new contents of the file at Filename to
	// (for a link, Filename is the file at the end of its chain).
	FString GetTemporaryFilename(const FString& Filename);

	// Stand-in: the record of writes in progress, by which the next start removes what a write
	// that was killed left behind. The folder holds one file per process that writes, named after
	// the writer, locked (flock) for as long as that process runs, and holding the full path of
	// the temporary file of the write under way (the real folder, reached through no link), empty
	// between writes:
	//
	//     <Project>/Saved/WritesInProgress/4711-9f86d081
	//         /home/me/Project/Saved/Thumbnails/Cube.png.4711-9f86d081.saving
	//
	// From now on this process keeps its record in Folder, made at its first write; an empty
	// Folder ends that and removes the record, and the folder when no other record is there. A
	// Folder that is a link, no folder or another user's is never written in: the writes go ahead
	// without a record.
	void RecordWritesInProgressIn(const FString& Folder);
	// Stand-in: for each record in Folder whose process no longer runs (its lock is free, whoever
	// has its process id now), removes the temporary file it names, when that is a regular file
	// still reached through no link, and then the record (and the folder once it is empty). The
	// records of running processes, records of another user (which may name any file of this
	// one's), their files and anything else stay. Gives the temporary files removed; lists no
	// other folder, and reads nothing when Folder is a link (it may be another project's record
	// folder), another user's or no folder.
	TArray<FString> RemoveWhatKilledWritesLeft(const FString& Folder);

	// Stand-in: the path of the file in Filename's folder whose name equals Filename's ignoring
	// letter case, as package names compare; empty when there is none. A folder is listed once, then
	// its names follow this manager's own moves and deletes, so asking again costs the same however
	// many files it holds; a change made by anything else (seen in the folder's change time, which
	// the file system keeps on a coarse clock of a few milliseconds) lists it again.
	FString FindFileIgnoringCase(const FString& Filename);

	// Stand-in: from now on the file system under Folder fails as Fault says (None ends it); one
	// folder at a time.
	void SetFaultForTesting(const FString& Folder, EFileSystemFault Fault);
private:
	friend struct FFileHelper;
	friend class IPlatformFile;

	// The one file write: replaces the file with the bytes and says whether every byte reached the
	// file system. The data is flushed and the file closed before the answer, so that a full disk
	// (which most file systems report only then) is seen.
	bool WriteBytes(const TCHAR* Filename, const char* Bytes, size_t Count);
	// How every file is replaced: WriteTo writes the new contents to the temporary file (see
	// TemporaryFileSuffix), open at the descriptor it is given, which must then hold ExpectedSize
	// bytes before it is renamed over the file. The temporary file has the permission bits of the file
	// it replaces from its making, and its owner and group as far as this process may give them; a
	// file this process's user may not write (the system's own check: a file of mode 444, another
	// user's that only its owner may write; root may write any) is refused and left as it is. On any
	// failure the temporary file is removed and the old file is left byte for byte. A link is written
	// through, whether or not the file it names exists yet: the link stays, and the temporary file
	// goes beside the file at the end of its chain, where opening the link to write would make it;
	// where that opening would fail (the folder a link names is not there, its text ends in "/", the
	// links met on the way, those in folder parts included, pass the system's limit for one opening)
	// the write fails and makes no folder. Only a regular file is replaced: when a pipe, a device, a
	// socket or a folder is at the path (or at the end of its links, or the links loop) the write
	// fails at once, without waiting for a reader.
	bool ReplaceThroughTemporaryFile(const TCHAR* Filename, int64 ExpectedSize, TFunctionRef<bool(int Descriptor)> WriteTo);
	bool IsUnderFault(const TCHAR* Filename, EFileSystemFault Fault) const;

	// This process's name in its temporary files and its record, drawn at its first use in this
	// process (a forked process draws its own).
	const FString& GetWriterName();
	// Notes in this process's record that the write to the temporary file is under way, and that
	// no write is; best effort, since a write goes ahead whether or not its record could be kept.
	void NoteWriteInProgress(const FString& Temporary);
	void NoteNoWriteInProgress();

	// The names of a listed folder, by their spelling ignoring case, and the folder's change time
	// when they were last known to be its names.
	struct FListedFolder
	{
		int64 ChangeTime = -1;
		TMap<FString, FString> Names;
	};
	// Brings the listed names of Filename's folder up to date after this manager added or removed
	// the file; bWasCurrent says whether they were its names just before.
	void NoteFolderEntry(const FString& Filename, bool bAdded, bool bWasCurrent);
	bool IsListingCurrent(const FString& Filename);

	std::unordered_map<std::string, FListedFolder> ListedFolders;
	FString WriterName;
	// The process WriterName was drawn in.
	int32 WriterProcess = 0;
	FString RecordFolder;
	// This process's record while open (locked for as long as it is), else -1.
	int Record = -1;
	FString FaultFolder;
	EFileSystemFault FaultKind = EFileSystemFault::None;
};
