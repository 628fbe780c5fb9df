/*
 * Builds, splits, compares and tests file-system paths through static calls only. The project
 * folders (plug-ins, content, saved, config, screenshots) are each ProjectDir plus a fixed
 * subfolder with a trailing "/". Each call reads ProjectDir again, so it follows any later
 * SetProjectDir. Engine content is built the same way from EngineDir.
 */
#pragma once
#include "Containers/UnrealString.h"

class CORE_API FPaths
{
public:
	// The project folder, absolute and ending in "/". The editor host sets it; until then it
	// comes from the environment variable KESTRIX_PROJECT_DIR, else the working folder.
	static FString ProjectDir();
	// Plain concatenation that counts on ProjectDir ending in "/", so "/Proj/" gives
	// "/Proj/Plugins/".
	static FString ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
	static FString ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
	static FString ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
	static FString ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
	// Chains through ProjectSavedDir: a project folder of "/Proj/" gives
	// "/Proj/Saved/Screenshots/".
	static FString ScreenShotDir() { return ProjectSavedDir() + TEXT("Screenshots/"); }
	static FString EngineDir();
	static FString EngineContentDir() { return EngineDir() + TEXT("Content/"); }
	static FString RootDir();
	static void SetProjectDir(const FString& Directory);
	static void SetEngineDir(const FString& Directory);

	static bool IsRelative(const FString& Path);
	static FString ConvertRelativePathToFull(const FString& Path);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);
	static void NormalizeFilename(FString& Path);
	static void NormalizeDirectoryName(FString& Path);
	static void RemoveDuplicateSlashes(FString& Path);
	static bool CollapseRelativeDirectories(FString& Path);
	static void MakeStandardFilename(FString& Path) { Path = ConvertRelativePathToFull(Path); }

	static FString GetPath(const FString& Path);
	static FString GetCleanFilename(const FString& Path);
	// The last segment of a path, a trailing separator ignored: "/A/B/" and "/A/B" give "B".
	static FString GetPathLeaf(const FString& Path);
	static FString GetBaseFilename(const FString& Path, bool bRemovePath = true);
	static FString GetExtension(const FString& Path, bool bIncludeDot = false);
	static FString ChangeExtension(const FString& Path, const FString& NewExtension);
	// Forwards unchanged to ChangeExtension.
	static FString SetExtension(const FString& Path, const FString& NewExtension) { return ChangeExtension(Path, NewExtension); }
	static bool MakePathRelativeTo(FString& Path, const TCHAR* RelativeTo);
	static bool IsSamePath(const FString& A, const FString& B);
	static bool FileExists(const FString& Path);
	static bool DirectoryExists(const FString& Path);

	// Folds the parts left to right with FString's "/" operator, so Combine(A, B, C) is (A / B) /
	// C. Each later part becomes an FString first, so TCHAR strings and FStrings can be mixed.
	// With First alone, the fold is empty and First comes back as it is.
	template <typename... PathTypes>
	static FString Combine(const FString& First, const PathTypes&... Rest)
	{
		FString Result = First;
		((Result = Result / FString(Rest)), ...);
		return Result;
	}
};
