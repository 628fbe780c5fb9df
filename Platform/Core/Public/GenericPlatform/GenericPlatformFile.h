#pragma once
#include "Containers/UnrealString.h"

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
};
