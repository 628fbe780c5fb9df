#pragma once
#include "Containers/UnrealString.h"
#include "Containers/StringView.h"
#include "Templates/Function.h"

class IFileHandle;

struct CORE_API FFileHelper
{
	// The text of a file's bytes: UTF-8 (a byte-order mark is dropped), or UTF-16 when a
	// byte-order mark says so (little- or big-endian), as the engine's text files may be.
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);
	// The file's text, read as BufferToString reads bytes. Every load reads only a regular file
	// (IPlatformFile::OpenRead): anything else, a pipe too, fails at once.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	// One entry per line; a final line break adds no empty line, so an empty file has none.
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	// The same lines, each handed to Visitor in turn (a view into the loaded text, without its
	// line break) instead of being copied into an array.
	static bool LoadFileToStringWithLineVisitor(const TCHAR* Filename, TFunctionRef<void(FStringView Line)> Visitor);
	// The same for a file already open (IPlatformFile::OpenRead), read from its start.
	static bool LoadFileToStringWithLineVisitor(IFileHandle& File, TFunctionRef<void(FStringView Line)> Visitor);
	// Writes the text as UTF-8 without a byte-order mark; creates missing folders. Every save
	// replaces the file through a temporary file (IFileManager::WriteBytes): a save that fails
	// says false and leaves the old file as it was.
	static bool SaveStringToFile(const FString& Text, const TCHAR* Filename);
	static bool SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename);
	// The engine's form: the stand-in has one file manager and no write flags, so both change nothing.
	static bool SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename, class IFileManager* FileManager, uint32 WriteFlags = 0)
	{
		return SaveArrayToFile(Bytes, Filename);
	}
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename);
};
