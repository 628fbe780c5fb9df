#pragma once
#include "CoreMinimal.h"
#include "Misc/Paths.h"
#include <gtest/gtest.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

inline void PrintTo(const FString& Text, std::ostream* Stream) { *Stream << '"' << Text.ToStd() << '"'; }
inline void PrintTo(const FName& Name, std::ostream* Stream) { *Stream << "FName(" << Name.ToString().ToStd() << ')'; }

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class FScopedTempDir
{
public:
	FScopedTempDir()
	{
		static std::atomic<int> Counter{ 0 };
		const std::filesystem::path Base = std::filesystem::temp_directory_path();
		const std::string Unique = "kestrix-coretests-" + std::to_string(getpid()) + "-" + std::to_string(++Counter) + "-" + std::to_string(std::random_device{}());
		Root = Base / Unique;
		std::filesystem::create_directories(Root);
	}
	~FScopedTempDir()
	{
		// Only ever the folder this object made.
		std::error_code Error;
		if (Root.filename().string().rfind("kestrix-coretests-", 0) == 0)
		{
			std::filesystem::remove_all(Root, Error);
		}
	}
	FScopedTempDir(const FScopedTempDir&) = delete;
	FScopedTempDir& operator=(const FScopedTempDir&) = delete;

	const std::filesystem::path& Path() const { return Root; }
	FString Dir() const { return FString(Root.string()); }
	FString operator/(const TCHAR* Relative) const { return Dir() / FString(Relative); }

private:
	std::filesystem::path Root;
};

// Writes bytes exactly as given, creating the folders on the way.
inline void WriteRawFile(const FString& Filename, const std::string& Bytes)
{
	const std::filesystem::path Path(*Filename);
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
	Stream.write(Bytes.data(), (std::streamsize)Bytes.size());
}

inline std::string ReadRawFile(const FString& Filename)
{
	std::ifstream Stream(*Filename, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> ToStdStrings(const TArray<FString>& Items)
{
	std::vector<std::string> Result;
	for (const FString& Item : Items) { Result.push_back(Item.ToStd()); }
	return Result;
}

// Points the project folder elsewhere for one scope and puts the original back afterwards.
class FScopedProjectDir
{
public:
	explicit FScopedProjectDir(const FString& Directory) : Original(FPaths::ProjectDir()) { FPaths::SetProjectDir(Directory); }
	~FScopedProjectDir() { FPaths::SetProjectDir(Original); }
	FScopedProjectDir(const FScopedProjectDir&) = delete;
	FScopedProjectDir& operator=(const FScopedProjectDir&) = delete;

private:
	FString Original;
};
