#pragma once
#include "CoreMinimal.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The test project folder (FPaths::ProjectDir, fixed for the process), reset between tests.
// CTest gives every suite its own folder under the build tree; a run without it stops here
// rather than emptying whatever folder it was started in.
namespace TestProject
{
	inline std::filesystem::path Root()
	{
		const char* Configured = getenv("KESTRIX_PROJECT_DIR");
		const FString Directory = FPaths::ProjectDir();
		if (!Configured || !Directory.Contains(TEXT("/TestProjects/")))
		{
			fprintf(stderr, "Run this test through ctest: KESTRIX_PROJECT_DIR must name a folder under TestProjects/ (project folder: %s)\n", *Directory);
			abort();
		}
		return std::filesystem::path(*Directory);
	}

	// Drops every cached ini file, then empties the project folder.
	inline void Reset()
	{
		const std::filesystem::path Folder = Root();
		GConfig->Flush(true);
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
		std::filesystem::create_directories(Folder / "Plugins", Error);
	}

	// Links the repository's plug-in folder in as Plugins/Kestrix.
	inline void LinkRepositoryPlugin()
	{
		std::error_code Error;
		std::filesystem::create_directory_symlink(KESTRIX_REPO_DIR, Root() / "Plugins" / "Kestrix", Error);
	}

	inline void WriteFile(const std::filesystem::path& RelativePath, const FString& Text)
	{
		FFileHelper::SaveStringToFile(Text, (Root() / RelativePath).c_str());
	}

	inline FString ReadFile(const std::filesystem::path& RelativePath)
	{
		FString Text;
		FFileHelper::LoadFileToString(Text, (Root() / RelativePath).c_str());
		return Text;
	}

	inline bool Exists(const std::filesystem::path& RelativePath)
	{
		std::error_code Error;
		return std::filesystem::exists(Root() / RelativePath, Error);
	}
}
