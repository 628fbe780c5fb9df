#pragma once
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"
#include "Containers/Map.h"
#include "Templates/Function.h"
#include <string>
#include <unordered_map>

// Stand-in: how the file system under a folder fails, for tests where no small or read-only file
// system can be mounted. Full fails every file write there as a full disk does: the file is made
// and its data is lost. ReadOnly fails every write, move and delete that touches the folder.
enum class EFileSystemFault : uint8
{
	None,
	Full,
	ReadOnly,
};

// File and folder operations on the real file system.
class CORE_API IFileManager
{
public:
	static IFileManager& Get();

	bool FileExists(const TCHAR* Filename);
	bool DirectoryExists(const TCHAR* Directory);
	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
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

	// Stand-in: the suffix of the temporary file beside a file while a write replaces it. One that
	// is there while no write runs was left by a write that was killed.
	static constexpr const TCHAR* TemporaryFileSuffix = TEXT(".saving");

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

	// The one file write: replaces the file with the bytes and says whether every byte reached the
	// file system. The data is flushed and the file closed before the answer, so that a full disk
	// (which most file systems report only then) is seen.
	bool WriteBytes(const TCHAR* Filename, const char* Bytes, size_t Count);
	// How every file is replaced: WriteTo writes the new contents to the path it is given,
	// Filename plus TemporaryFileSuffix, which must then hold ExpectedSize bytes before it is
	// renamed over the file. On any failure the temporary file is removed and the old file is left
	// byte for byte. The temporary name is the same for every write of a file, so one left by a
	// killed write is reused by the next. A link is followed. Only a regular file is replaced: when
	// a pipe, a device, a socket or a folder is at the path (or at the temporary one) the write
	// fails at once, without waiting for a reader.
	bool ReplaceThroughTemporaryFile(const TCHAR* Filename, int64 ExpectedSize, TFunctionRef<bool(const FString& Path)> WriteTo);
	bool IsUnderFault(const TCHAR* Filename, EFileSystemFault Fault) const;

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
	FString FaultFolder;
	EFileSystemFault FaultKind = EFileSystemFault::None;
};
