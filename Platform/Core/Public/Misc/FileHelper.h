#pragma once
#include "Containers/UnrealString.h"

struct FFileHelper
{
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	// One entry per line; a final line break adds no empty line, so an empty file has none.
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	// Writes the text as UTF-8 without a byte-order mark; creates missing folders.
	static bool SaveStringToFile(const FString& Text, const TCHAR* Filename);
	static bool SaveArrayToFile(const TArray<uint8>& Bytes, const TCHAR* Filename);
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename);
};
