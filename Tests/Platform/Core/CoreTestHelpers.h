/*
 * Shared helpers for the core tests: raw byte file reads and writes through std::filesystem and
 * file streams, conversion of FString arrays to std::string, sorted folder listings, and a scoped
 * change of the project folder. The raw read and write let tests compare exactly what engine code
 * put on disk.
 */
#pragma once
#include "CoreMinimal.h"
#include "Misc/Paths.h"
#include "TestTempFolder.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>
#include "TestPrinters.h"

// Writes bytes exactly as given, creating the folders on the way.
inline void WriteRawFile(const FString& Filename, const std::string& Bytes)
{
	const std::filesystem::path Path(*Filename);
	std::filesystem::create_directories(Path.parent_path());
	// Binary mode stops newline translation and trunc drops any old content, so the file holds
	// exactly Bytes.
	std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
	Stream.write(Bytes.data(), (std::streamsize)Bytes.size());
}

inline std::string ReadRawFile(const FString& Filename)
{
	// Read in binary mode so every byte comes back as stored, line endings included.
	std::ifstream Stream(*Filename, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> ToStdStrings(const TArray<FString>& Items)
{
	std::vector<std::string> Result;
	for (const FString& Item : Items) { Result.push_back(Item.ToStd()); }
	return Result;
}

// The names in a folder, in order.
inline std::vector<std::string> NamesIn(const FString& Folder)
{
	std::vector<std::string> Names;
	for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(*Folder)) { Names.push_back(Entry.path().filename().string()); }
	// Sorted so the result does not depend on the order the directory iterator gives.
	std::sort(Names.begin(), Names.end());
	return Names;
}

// Points the project folder elsewhere for one scope and puts the original back afterwards.
class FScopedProjectDir
{
public:
	// The original is saved before the change so the destructor can put it back; copying is
	// deleted so it is put back only once.
	explicit FScopedProjectDir(const FString& Directory) : Original(FPaths::ProjectDir()) { FPaths::SetProjectDir(Directory); }
	~FScopedProjectDir() { FPaths::SetProjectDir(Original); }
	FScopedProjectDir(const FScopedProjectDir&) = delete;
	FScopedProjectDir& operator=(const FScopedProjectDir&) = delete;

private:
	FString Original;
};
