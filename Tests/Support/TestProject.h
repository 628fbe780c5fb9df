#pragma once
#include "CoreMinimal.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The test project folder (FPaths::ProjectDir, fixed for the process), reset between tests.
// CTest gives every test case its own folder under the build tree's test projects folder, fixed
// when the build was configured; a run anywhere else stops here rather than empty that folder.
namespace TestProject
{
	inline std::filesystem::path WithoutTrailingSlash(const std::filesystem::path& Path)
	{
		const std::filesystem::path Normal = Path.lexically_normal();
		return Normal.has_filename() ? Normal : Normal.parent_path();
	}

	inline std::filesystem::path Root()
	{
		const std::filesystem::path Directory = WithoutTrailingSlash(std::filesystem::path(*FPaths::ProjectDir()));
		const std::filesystem::path Allowed = WithoutTrailingSlash(KESTRIX_TEST_PROJECTS_DIR);
		const auto [AllowedAt, DirectoryAt] = std::mismatch(Allowed.begin(), Allowed.end(), Directory.begin(), Directory.end());
		if (AllowedAt != Allowed.end() || DirectoryAt == Directory.end())
		{
			fprintf(stderr, "Run this test through ctest: the project folder %s is not inside %s\n", Directory.c_str(), Allowed.c_str());
			abort();
		}
		return Directory;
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
