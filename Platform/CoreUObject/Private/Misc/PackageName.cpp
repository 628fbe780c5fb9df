/*
 * Maps long package names such as "/Game/A/B" to files on disk and back. A name is valid when it
 * begins with a mounted root: "/Game/" maps to the project content folder, and plug-in roots come
 * from a process-wide table that RegisterMountPoint fills. The script, temp and engine roots count
 * only where read-only roots are allowed. Conversion to a file name checks validity, swaps the
 * root for its content folder and adds an extension.
 */
#include "Misc/PackageName.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <string_view>

DEFINE_LOG_CATEGORY_STATIC(LogPackageName, Log, All);

namespace
{
	const TCHAR* const GameRoot = TEXT("/Game/");
	// The engine's own content (the basic shapes ...): mounted for reading only.
	const TCHAR* const EngineRoot = TEXT("/Engine/");
	// Characters that no long package name may hold.
	const TCHAR* const InvalidPackageNameCharacters = TEXT("\\:*?\"<>|' ,.&!~\n\r\t@#");
	// Read-only roots: packages of native code and of the session's own scratch space.
	const TCHAR* const ReadOnlyRoots[] = { TEXT("/Script/"), TEXT("/Temp/"), EngineRoot };

	// Plug-in roots and their content folders; "/Game/" follows the project folder.
	TMap<FString, FString>& MountPoints()
	{
		// A function-local static is made on first use, so the table exists whenever any lookup
		// first runs.
		static TMap<FString, FString> Mounts;
		return Mounts;
	}

	FString ContentPathOfRoot(const FString& Root)
	{
		// "/Game/" is checked before the table, so registering "/Game/" as a mount point does not
		// change where it maps.
		if (Root == GameRoot) { return FPaths::ProjectContentDir(); }
		const FString* Found = MountPoints().Find(Root);
		return Found ? *Found : FString();
	}

	// "/Game/" for "/Game/A/B"; empty when the name has no root folder.
	FString RootOf(const FString& LongPackageName)
	{
		// The search starts at index 1 to skip the leading slash. "/Game/A/B" finds the slash at 5
		// and gives "/Game/"; "/Game" has no second slash and gives an empty root.
		const int32 Slash = LongPackageName.Len() > 1 ? LongPackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromStart, 1) : INDEX_NONE;
		return Slash == INDEX_NONE ? FString() : LongPackageName.Left(Slash + 1);
	}

	bool IsMountedRoot(const FString& Root, bool bIncludeReadOnlyRoots)
	{
		// A plug-in registered with an empty content folder does not count as mounted.
		if (!ContentPathOfRoot(Root).IsEmpty()) { return true; }
		if (!bIncludeReadOnlyRoots) { return false; }
		for (const TCHAR* ReadOnlyRoot : ReadOnlyRoots)
		{
			if (Root == ReadOnlyRoot) { return true; }
		}
		return false;
	}

	FString FindInvalidCharacter(const FString& Name)
	{
		for (TCHAR Character : Name)
		{
			for (const TCHAR* Invalid = InvalidPackageNameCharacters; *Invalid; ++Invalid)
			{
				// Line breaks and tabs are named in words, so that the message stays on one line.
				if (Character == *Invalid) { return Character == '\n' || Character == '\r' || Character == '\t' ? FString(TEXT("a line break or tab")) : FString::Printf(TEXT("'%c'"), Character); }
			}
			// Catches any code below 0x20 that the list above misses.
			if ((unsigned char)Character < 0x20) { return TEXT("a control character"); }
		}
		return FString();
	}

	// Why the name is not valid; empty when it is.
	FString LongPackageNameFault(const FString& Name, bool bIncludeReadOnlyRoots)
	{
		// The checks run in this order and the first failure gives the reason, so "/Game//A"
		// reports the "//" and not the root.
		if (Name.IsEmpty()) { return TEXT("Input is empty."); }
		if (!Name.StartsWith(TEXT("/"))) { return TEXT("Path should start with a '/'"); }
		if (Name.EndsWith(TEXT("/"))) { return TEXT("Path may not end with a '/'"); }
		if (Name.Contains(TEXT("//"))) { return TEXT("Path contains '//'"); }
		const FString Invalid = FindInvalidCharacter(Name);
		if (!Invalid.IsEmpty()) { return FString::Printf(TEXT("Path may not contain %s"), *Invalid); }
		const FString Root = RootOf(Name);
		// "/Game" fails here with an empty root; "/Foo/A" fails unless "/Foo/" is mounted or
		// allowed as read-only.
		if (Root.IsEmpty() || Root.Len() == Name.Len() || !IsMountedRoot(Root, bIncludeReadOnlyRoots))
		{
			return FString::Printf(TEXT("Path does not start with a valid root. Path must begin with: %s or a mounted plug-in root"), GameRoot);
		}
		return FString();
	}

	// A C++ identifier's characters: a class's short name, or a module's.
	bool IsIdentifier(std::string_view Text)
	{
		if (Text.empty()) { return false; }
		for (TCHAR Character : Text)
		{
			if (!FChar::IsAlnum(Character) && Character != '_') { return false; }
		}
		return true;
	}

	// Whether the text can name the class of a reference: its short name ("StaticMesh") or its
	// path ("/Script/Engine.StaticMesh"); nothing at all, as in "''", too.
	bool IsReferenceClassName(std::string_view Text)
	{
		constexpr std::string_view ScriptRoot = "/Script/";
		// The empty text counts here, as in "''", though IsIdentifier refuses it.
		if (Text.empty() || IsIdentifier(Text)) { return true; }
		if (Text.substr(0, ScriptRoot.size()) != ScriptRoot) { return false; }
		const std::string_view ModuleAndClass = Text.substr(ScriptRoot.size());
		const size_t Dot = ModuleAndClass.find('.');
		// "/Script/Engine.StaticMesh" leaves "Engine.StaticMesh", with the dot at 6 and
		// identifiers on both sides. "/Script/Engine" has no dot, and a second dot puts '.' in the
		// class part; both are refused.
		return Dot != std::string_view::npos && IsIdentifier(ModuleAndClass.substr(0, Dot)) && IsIdentifier(ModuleAndClass.substr(Dot + 1));
	}
}

FString FPackageName::GetLongPackageAssetName(const FString& InLongPackageName)
{
	int32 Slash = INDEX_NONE;
	InLongPackageName.FindLastChar('/', Slash);
	// With no slash, Slash is INDEX_NONE and Mid(0) returns the whole name; "/Game/A/B" gives "B".
	return InLongPackageName.Mid(Slash + 1);
}

FString FPackageName::GetShortName(const FString& LongName)
{
	int32 Index = INDEX_NONE;
	// Takes whichever of '/', '.' or ':' is nearest the end: "/Game/A.B:C" gives "C". When none is
	// found, the whole text is returned.
	for (int32 Position = LongName.Len() - 1; Position >= 0; --Position)
	{
		const TCHAR Character = LongName[Position];
		if (Character == '/' || Character == '.' || Character == ':')
		{
			Index = Position;
			break;
		}
	}
	return LongName.Mid(Index + 1);
}

FString FPackageName::GetLongPackagePath(const FString& InLongPackageName)
{
	int32 Slash = INDEX_NONE;
	InLongPackageName.FindLastChar('/', Slash);
	// "/Game/A/B" gives "/Game/A". With no slash, the name comes back unchanged, not empty.
	return Slash == INDEX_NONE ? InLongPackageName : InLongPackageName.Left(Slash);
}

FString FPackageName::ObjectPathToPackageName(const FString& InObjectPath)
{
	int32 Dot = INDEX_NONE;
	// Cuts at the first dot, so both "/Game/A/B.B" and "/Game/A/B.B:C" give "/Game/A/B".
	return InObjectPath.FindChar('.', Dot) ? InObjectPath.Left(Dot) : InObjectPath;
}

FString FPackageName::ExportTextPathToObjectPath(const FString& InExportTextPath)
{
	// A reference is the whole text: a class name before the first quote, the closing quote last,
	// and the path everything between, quotes included ("Material'/Game/A/B.It's'"), so that it is
	// looked up whole. Any other text holding quotes (a path ending in a name such as "C'x'") is a
	// path as it stands.
	int32 Quote = INDEX_NONE;
	const int32 Closing = InExportTextPath.Len() - 1;
	// On empty text FindChar fails first, so Closing (-1) is never used as an index. For
	// "Material'/Game/A/B.It's'", the first quote is at 8 and the class is "Material", giving
	// "/Game/A/B.It's". "Material'" has its only quote last and comes back unchanged.
	if (!InExportTextPath.FindChar('\'', Quote) || Quote == Closing || InExportTextPath[Closing] != '\''
		|| !IsReferenceClassName(InExportTextPath.View().substr(0, (size_t)Quote)))
	{
		return InExportTextPath;
	}
	return InExportTextPath.Mid(Quote + 1, Closing - Quote - 1);
}

bool FPackageName::IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots, FText* OutReason)
{
	const FString Fault = LongPackageNameFault(InLongPackageName, bIncludeReadOnlyRoots);
	// A valid name gets an empty reason.
	if (OutReason) { *OutReason = FText::FromString(Fault); }
	return Fault.IsEmpty();
}

bool FPackageName::IsEngineContent(const FString& PackageOrFolder)
{
	// Compared ignoring case: "/engine/X" counts, but "/Engine" without the trailing slash does
	// not.
	return PackageOrFolder.StartsWith(EngineRoot, ESearchCase::IgnoreCase);
}

void FPackageName::RegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	// RootPath must have RootOf's form, with slashes at both ends ("/Plugin/"), or no name will
	// ever match it.
	MountPoints().Add(RootPath, ContentPath);
}

void FPackageName::UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	const FString* Found = MountPoints().Find(RootPath);
	// Removes the root only when the folder matches, so a stale unregister leaves a newer
	// registration in place.
	if (Found && *Found == ContentPath) { MountPoints().Remove(RootPath); }
}

const FString& FPackageName::GetAssetPackageExtension()
{
	static const FString Extension(TEXT(".uasset"));
	return Extension;
}

const FString& FPackageName::GetMapPackageExtension()
{
	static const FString Extension(TEXT(".umap"));
	return Extension;
}

bool FPackageName::TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename, const FString& InExtension)
{
	// Read-only roots are excluded, so "/Script/" and "/Temp/" names, and "/Engine/" ones unless
	// mounted, log a warning and do not convert.
	const FString Fault = LongPackageNameFault(LongPackageName, false);
	if (!Fault.IsEmpty())
	{
		UE_LOG(LogPackageName, Warning, TEXT("\"%s\" is not a valid package name: %s"), *LongPackageName, *Fault);
		return false;
	}
	const FString Root = RootOf(LongPackageName);
	// "/Game/A/B" with ".uasset" gives the content folder plus "A/B.uasset", which counts on the
	// folder ending in "/".
	OutFilename = ContentPathOfRoot(Root) + LongPackageName.Mid(Root.Len()) + InExtension;
	return true;
}

bool FPackageName::TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName)
{
	const FString Full = FPaths::ConvertRelativePathToFull(InFilename);
	// "/Game/" is tried first, and the first folder that is a prefix of the file decides the root.
	TArray<TPair<FString, FString>> Roots{ { FString(GameRoot), FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir()) } };
	for (const TPair<FString, FString>& Mount : MountPoints()) { Roots.Add({ Mount.Key, FPaths::ConvertRelativePathToFull(Mount.Value) }); }
	for (const TPair<FString, FString>& Mount : Roots)
	{
		FString Folder = Mount.Value;
		if (!Folder.EndsWith(TEXT("/"))) { Folder += TEXT("/"); }
		if (!Full.StartsWith(Folder)) { continue; }
		FString Relative = Full.Mid(Folder.Len());
		int32 Dot = INDEX_NONE;
		int32 Slash = INDEX_NONE;
		Relative.FindLastChar('.', Dot);
		Relative.FindLastChar('/', Slash);
		// Strips the extension only when the last dot follows the last slash: "A/B.uasset" gives
		// "A/B", while "A.dir/B" is kept as it is.
		if (Dot != INDEX_NONE && Dot > Slash) { Relative = Relative.Left(Dot); }
		OutPackageName = Mount.Key + Relative;
		// OutPackageName is set even when the name then proves invalid.
		return IsValidLongPackageName(OutPackageName);
	}
	return false;
}

bool FPackageName::DoesPackageExist(const FString& LongPackageName, FString* OutFilename)
{
	if (LongPackageName.IsEmpty())
	{
		return false;
	}
	// A package already loaded counts even with no file, and OutFilename is then left untouched.
	if (FindPackage(nullptr, *LongPackageName))
	{
		return true;
	}
	FString Filename;
	if (!FindPackageFile(LongPackageName, Filename))
	{
		return false;
	}
	if (OutFilename)
	{
		*OutFilename = Filename;
	}
	return true;
}


bool FPackageName::FindPackageFile(const FString& LongPackageName, FString& OutFilename)
{
	if (!IsValidLongPackageName(LongPackageName))
	{
		return false;
	}
	TArray<FString> Candidates;
	// Both extensions are tried exactly before either is searched ignoring case, so an exact
	// ".umap" beats a ".uasset" that differs only in case.
	for (const FString* Extension : { &GetAssetPackageExtension(), &GetMapPackageExtension() })
	{
		FString Filename;
		if (!TryConvertLongPackageNameToFilename(LongPackageName, Filename, *Extension)) { continue; }
		if (IFileManager::Get().FileExists(*Filename))
		{
			OutFilename = Filename;
			return true;
		}
		Candidates.Add(MoveTemp(Filename));
	}
	for (const FString& Candidate : Candidates)
	{
		FString Found = IFileManager::Get().FindFileIgnoringCase(Candidate);
		if (!Found.IsEmpty())
		{
			OutFilename = MoveTemp(Found);
			return true;
		}
	}
	return false;
}

bool FPackageName::GetPackageSaveFilename(const UPackage* Package, FString& OutFilename)
{
	if (!Package) { return false; }
	// An existing file wins, keeping its spelling and extension on disk. Otherwise the name is
	// built, with ".umap" only for a package that holds a map.
	if (FindPackageFile(Package->GetName(), OutFilename)) { return true; }
	return TryConvertLongPackageNameToFilename(Package->GetName(), OutFilename, Package->ContainsMap() ? GetMapPackageExtension() : GetAssetPackageExtension());
}
