#pragma once
#include "CoreMinimal.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder of its own under the system's temporary folder, removed with everything in it
// when the object goes. Tests write their generated files here.
class FTestTempFolder
{
public:
	FTestTempFolder()
	{
		std::string Template = (std::filesystem::temp_directory_path() / "kestrix-test-XXXXXX").string();
		if (!mkdtemp(Template.data()))
		{
			fprintf(stderr, "Cannot make a temporary folder from %s\n", Template.c_str());
			abort();
		}
		Root = Template;
	}
	~FTestTempFolder()
	{
		std::error_code Error;
		std::filesystem::remove_all(Root, Error);
	}
	FTestTempFolder(const FTestTempFolder&) = delete;
	FTestTempFolder& operator=(const FTestTempFolder&) = delete;

	const std::filesystem::path& Path() const { return Root; }
	FString Dir() const { return FString(Root.string()); }

	// The full path of a file or folder inside.
	FString operator/(const std::string& Relative) const { return FString((Root / Relative).string()); }

	// Writes the bytes exactly as given to a file inside, making the folders on the way; returns its full path.
	FString Write(const std::string& Relative, const std::string& Bytes) const
	{
		const std::filesystem::path File = Root / Relative;
		std::error_code Error;
		std::filesystem::create_directories(File.parent_path(), Error);
		std::ofstream(File, std::ios::binary) << Bytes;
		return FString(File.string());
	}

private:
	std::filesystem::path Root;
};
