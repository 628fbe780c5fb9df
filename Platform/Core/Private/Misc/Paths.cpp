/*
 * Path helpers over '/'-separated strings. The project and engine folders are kept in
 * function-local statics, and the project one is filled on first ask from KESTRIX_PROJECT_DIR or
 * the working folder. A relative path becomes full by joining it to a base, then turning
 * backslashes into slashes, squeezing repeated slashes and collapsing '.' and '..', in that order;
 * most other helpers build on that and on the last-separator search in GetPath.
 */
#include "Misc/Paths.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformTime.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace
{
	FString& ProjectDirectory()
	{
		static FString Directory;
		return Directory;
	}
	FString& EngineDirectory()
	{
		static FString Directory;
		return Directory;
	}
	FString CurrentWorkingDirectory()
	{
		char Buffer[PATH_MAX];
		// Falls back to the root when the working folder can't be read, e.g. when its path is
		// longer than PATH_MAX.
		return getcwd(Buffer, sizeof(Buffer)) ? FString(Buffer) : FString(TEXT("/"));
	}
	FString WithTrailingSlash(FString Directory)
	{
		if (!Directory.EndsWith(TEXT("/"))) { Directory += TEXT("/"); }
		return Directory;
	}
	// Where the last part of a collapsed path starts; Root when it has none.
	size_t LastPartStart(std::string_view Collapsed, size_t Root)
	{
		const size_t Slash = Collapsed.rfind('/');
		// A slash before Root is the leading '/' of a full path, so "/a" gives the start of "a",
		// not 0.
		return Slash == std::string_view::npos || Slash < Root ? Root : Slash + 1;
	}
}

// Code that runs when a module's library loads already needs the project folder, as the
// engine has it from its command line; the environment plays that part here.
FString FPaths::ProjectDir()
{
	FString& Directory = ProjectDirectory();
	if (Directory.IsEmpty())
	{
		const char* FromEnvironment = getenv("KESTRIX_PROJECT_DIR");
		// Cached once set: an unset or empty variable means the working folder, and later changes
		// to either are not seen.
		Directory = WithTrailingSlash(ConvertRelativePathToFull(FromEnvironment && *FromEnvironment ? FString(FromEnvironment) : CurrentWorkingDirectory()));
	}
	return Directory;
}

// Empty until SetEngineDir is called.
FString FPaths::EngineDir() { return EngineDirectory(); }
FString FPaths::RootDir() { return TEXT("/"); }

void FPaths::SetProjectDir(const FString& Directory) { ProjectDirectory() = WithTrailingSlash(ConvertRelativePathToFull(Directory)); }
void FPaths::SetEngineDir(const FString& Directory) { EngineDirectory() = WithTrailingSlash(ConvertRelativePathToFull(Directory)); }

bool FPaths::IsRelative(const FString& Path)
{
	// A leading slash or backslash, or a drive letter and colon such as "C:", makes a path full.
	return !(Path.StartsWith(TEXT("/")) || Path.StartsWith(TEXT("\\")) || (Path.Len() >= 2 && FChar::IsAlpha(Path[0]) && Path[1] == ':'));
}

void FPaths::NormalizeFilename(FString& Path) { Path.ReplaceCharInline('\\', '/'); }

void FPaths::NormalizeDirectoryName(FString& Path)
{
	NormalizeFilename(Path);
	// Keeps a lone "/" so the root stays a path.
	while (Path.Len() > 1 && Path.EndsWith(TEXT("/"))) { Path.LeftChopInline(1); }
}

void FPaths::RemoveDuplicateSlashes(FString& Path)
{
	// One pass replaces pairs without overlap, so "///" becomes "//" and needs another pass.
	while (Path.Contains(TEXT("//"))) { Path.ReplaceInline(TEXT("//"), TEXT("/")); }
}

// Built in one string, part by part: paths are collapsed for every include of a tool file.
bool FPaths::CollapseRelativeDirectories(FString& Path)
{
	const std::string_view View = Path.View();
	const bool bAbsolute = !View.empty() && View.front() == '/';
	std::string Collapsed(bAbsolute ? "/" : "");
	Collapsed.reserve(View.size());
	const size_t Root = Collapsed.size();
	// The bound includes View.size() so the part after the last slash is read; a trailing slash
	// makes that part empty.
	for (size_t Start = 0; Start <= View.size();)
	{
		const size_t End = std::min(View.find('/', Start), View.size());
		const std::string_view Part = View.substr(Start, End - Start);
		Start = End + 1;
		if (Part.empty() || Part == ".") { continue; }
		if (Part == "..")
		{
			const size_t LastStart = LastPartStart(Collapsed, Root);
			if (Collapsed.size() > Root && std::string_view(Collapsed).substr(LastStart) != "..")
			{
				// Drops the last part and the slash before it, e.g. "/a/b" back to "/a"; a first
				// part goes back to Root alone.
				Collapsed.resize(LastStart == Root ? Root : LastStart - 1);
				continue;
			}
			// Above the root of a full path there is nothing to go up to.
			if (bAbsolute) { return false; }
		}
		// A relative path keeps each ".." it can't cancel: "a/../../x" gives "../x".
		if (Collapsed.size() > Root) { Collapsed += '/'; }
		Collapsed += Part;
	}
	// A trailing slash survives, except on the root itself.
	if (!View.empty() && View.back() == '/' && Collapsed.size() > Root) { Collapsed += '/'; }
	// Reached only on success; a failed collapse returns with Path untouched.
	Path = FString(std::move(Collapsed));
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	// Asking the system for the working folder is a call into the kernel; a full path needs none.
	return ConvertRelativePathToFull(IsRelative(Path) ? CurrentWorkingDirectory() : FString(), Path);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
	// Path wins when it is already full, so BasePath is then ignored.
	FString Full = IsRelative(Path) ? BasePath / Path : Path;
	NormalizeFilename(Full);
	RemoveDuplicateSlashes(Full);
	CollapseRelativeDirectories(Full);
	// A relative path that collapses to nothing, such as "a/.." with an empty base, becomes the
	// root.
	if (Full.IsEmpty()) { Full = TEXT("/"); }
	return Full;
}

FString FPaths::GetPath(const FString& Path)
{
	// Either separator counts; max picks the later one, since a missing one is INDEX_NONE.
	const int32 Position = std::max(Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), Path.Find(TEXT("\\"), ESearchCase::CaseSensitive, ESearchDir::FromEnd));
	return Position == INDEX_NONE ? FString() : Path.Left(Position);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	const int32 Position = std::max(Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), Path.Find(TEXT("\\"), ESearchCase::CaseSensitive, ESearchDir::FromEnd));
	return Position == INDEX_NONE ? Path : Path.Mid(Position + 1);
}

FString FPaths::GetPathLeaf(const FString& Path)
{
	if (Path.EndsWith(TEXT("/")) || Path.EndsWith(TEXT("\\")))
	{
		return GetCleanFilename(Path.LeftChop(1));
	}
	return GetCleanFilename(Path);
}

FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
	const FString Name = bRemovePath ? GetCleanFilename(Path) : Path;
	const int32 Dot = Name.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	const int32 Slash = Name.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// A dot counts only after the last '/', so "dir.v2/file" keeps its name whole.
	return Dot != INDEX_NONE && Dot > Slash ? Name.Left(Dot) : Name;
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
	const FString Name = GetCleanFilename(Path);
	const int32 Dot = Name.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	if (Dot == INDEX_NONE) { return FString(); }
	return Name.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::ChangeExtension(const FString& Path, const FString& NewExtension)
{
	const FString Base = GetPath(Path).IsEmpty() ? GetBaseFilename(Path) : GetPath(Path) / GetBaseFilename(Path);
	if (NewExtension.IsEmpty()) { return Base; }
	return Base + (NewExtension.StartsWith(TEXT(".")) ? NewExtension : FString(TEXT(".")) + NewExtension);
}

bool FPaths::MakePathRelativeTo(FString& Path, const TCHAR* RelativeTo)
{
	const FString Target = ConvertRelativePathToFull(Path);
	// A trailing slash marks RelativeTo as a folder: the appended "x" makes GetPath keep all of
	// it, while without one its last part is taken as a file and dropped. E.g. "/p/a/c.txt"
	// against "/p/b/" gives "../a/c.txt".
	const FString Base = GetPath(ConvertRelativePathToFull(FString(RelativeTo)) + (FString(RelativeTo).EndsWith(TEXT("/")) ? TEXT("x") : TEXT("")));
	TArray<FString> TargetParts, BaseParts;
	Target.ParseIntoArray(TargetParts, TEXT("/"), true);
	Base.ParseIntoArray(BaseParts, TEXT("/"), true);
	int32 Common = 0;
	while (Common < TargetParts.Num() && Common < BaseParts.Num() && TargetParts[Common].Equals(BaseParts[Common])) { ++Common; }
	TArray<FString> Result;
	for (int32 Index = Common; Index < BaseParts.Num(); ++Index) { Result.Add(TEXT("..")); }
	for (int32 Index = Common; Index < TargetParts.Num(); ++Index) { Result.Add(TargetParts[Index]); }
	Path = FString::Join(Result, TEXT("/"));
	return true;
}

bool FPaths::IsSamePath(const FString& A, const FString& B)
{
	FString FullA = ConvertRelativePathToFull(A);
	FString FullB = ConvertRelativePathToFull(B);
	NormalizeDirectoryName(FullA);
	NormalizeDirectoryName(FullB);
	// Trailing slashes are removed first, so "a/" and "a" match.
	return FullA.Equals(FullB);
}

bool FPaths::FileExists(const FString& Path) { return IFileManager::Get().FileExists(*Path); }
bool FPaths::DirectoryExists(const FString& Path) { return IFileManager::Get().DirectoryExists(*Path); }

FString FApp::GetProjectName()
{
	// GetPathLeaf drops the trailing slash that ProjectDir always has, so "/work/Game/" gives
	// "Game".
	return FPaths::GetPathLeaf(FPaths::ProjectDir());
}
