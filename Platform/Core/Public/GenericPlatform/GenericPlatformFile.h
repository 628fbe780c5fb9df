#pragma once
#include "Containers/UnrealString.h"

// A file open for reading; deleting the handle closes the file.
class CORE_API IFileHandle
{
public:
	virtual ~IFileHandle() = default;
	// The file's size in bytes when it was opened.
	virtual int64 Size() = 0;
	// Reads the next BytesToRead bytes into Destination; false when the file ends sooner or the
	// read fails.
	virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
};

class CORE_API IPlatformFile
{
public:
	virtual ~IPlatformFile() = default;
	virtual bool FileExists(const TCHAR* Filename);
	virtual bool DirectoryExists(const TCHAR* Directory);
	virtual bool CreateDirectory(const TCHAR* Directory);
	virtual bool CreateDirectoryTree(const TCHAR* Directory);
	virtual bool DeleteFile(const TCHAR* Filename);
	virtual bool DeleteDirectoryRecursively(const TCHAR* Directory);
	virtual bool CopyFile(const TCHAR* To, const TCHAR* From);
	// Copies every file and folder under Source into Destination, creating it when needed.
	virtual bool CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting);
	virtual bool IsReadOnly(const TCHAR* Filename);
	// The file open for reading, or null; the caller owns the handle. Stand-in: only a regular file
	// opens, and opening does not wait on a pipe.
	virtual IFileHandle* OpenRead(const TCHAR* Filename);
};
