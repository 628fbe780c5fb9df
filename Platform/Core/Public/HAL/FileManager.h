#pragma once
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"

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
	// 0 on success, as the engine's copy result COPY_OK.
	uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);
	int64 FileSize(const TCHAR* Filename);
	FDateTime GetTimeStamp(const TCHAR* Filename);
	// Modification time in seconds since the epoch, -1 when the file is missing.
	double GetModificationSeconds(const TCHAR* Filename);
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr);
	void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles, bool bDirectories, bool bClearFileNames = true);
	FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename);
};
