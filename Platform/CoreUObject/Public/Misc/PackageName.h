#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UPackage;

// Long package names ("/Game/Tools/BP_ToolData") and the files behind them. A name's root
// ("/Game/") is a mount point standing for a content folder: "/Game/" for the project's Content
// folder, and one root per plug-in with content.
class COREUOBJECT_API FPackageName
{
public:
	// The last part of a long package name or object path: "BP_ToolData" for "/Game/Tools/BP_ToolData".
	static FString GetShortName(const FString& LongName);
	// The asset name of a long package name, its last path element: "Rock" for "/Game/Meshes/Rock".
	static FString GetLongPackageAssetName(const FString& InLongPackageName);
	// The folder part of a long package name: "/Game/Tools" for "/Game/Tools/BP_ToolData".
	static FString GetLongPackagePath(const FString& InLongPackageName);
	// The path inside a reference ("/Game/A/B.B" for "StaticMesh'/Game/A/B.B'", the class named by
	// its short name or its path, "/Script/Engine.StaticMesh"); any other text unchanged. A text is
	// a reference only as a whole: the class name before the first quote, the closing quote last,
	// and the path everything between, quotes included ("/Game/A/B.It's" for
	// "Material'/Game/A/B.It's'", "/Game/A/B.B'junk" for "Blueprint'/Game/A/B.B'junk'");
	// "/Game/A/B.C'x'" is no reference. Whatever takes an asset path takes a reference to it too,
	// as the editor's "Copy Reference" writes it.
	static FString ExportTextPathToObjectPath(const FString& InExportTextPath);
	// The package part of an object path: "/Game/A/B" for "/Game/A/B.B" or "/Game/A/B.B:Sub".
	static FString ObjectPathToPackageName(const FString& InObjectPath);

	// Whether the name can name a package in a mounted content folder: it starts with a mounted
	// root, names something below it, does not end in "/", holds no "//" and none of the characters
	// that package names may not hold (so it can never climb out of its folder). The reason, when
	// asked for, says what is wrong.
	static bool IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots = false, FText* OutReason = nullptr);
	// Whether the package or folder ("/Engine/BasicShapes/Cube", "/Engine/BasicShapes/") is in the
	// engine's own content, which the editor finds, loads and lists but never changes: every save,
	// rename, move and delete of it is refused.
	static bool IsEngineContent(const FString& PackageOrFolder);
	// A root such as "/MyPlugin/" standing for a content folder; "/Game/" is always mounted.
	static void RegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static void UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath);

	static const FString& GetAssetPackageExtension();
	static const FString& GetMapPackageExtension();

	// The file of a package in its mounted content folder, with the given extension; false (with a
	// Warning for a name that is not valid) when the name has no file.
	static bool TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename, const FString& InExtension = FString());
	// The package name of a file inside a mounted content folder ("/Game/A/B" for
	// "<Project>/Content/A/B.uasset"); false for a file outside every content folder.
	static bool TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName);

	// Whether the package is in memory or has a ".uasset" or ".umap" file on disk; OutFilename,
	// when given, receives the file's name for a package on disk.
	static bool DoesPackageExist(const FString& LongPackageName, FString* OutFilename = nullptr);
	// The ".uasset" or ".umap" file of the package on disk; false when it has none.
	static bool FindPackageFile(const FString& LongPackageName, FString& OutFilename);
	// The file a package saves to: the one it has on disk, else a ".umap" for a package holding a
	// map and a ".uasset" for any other; false (with a Warning) for a name that can have no file.
	static bool GetPackageSaveFilename(const UPackage* Package, FString& OutFilename);
};
