#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// Long package names ("/Game/Tools/BP_ToolData") and the files behind them.
class COREUOBJECT_API FPackageName
{
public:
	// The last part of a long package name or object path: "BP_ToolData" for "/Game/Tools/BP_ToolData".
	static FString GetShortName(const FString& LongName);

	// The file of a "/Game/..." package under the project's Content folder, with the given extension;
	// false for a name under another root.
	static bool TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename, const FString& InExtension = FString());

	// Whether the package exists. The stand-in keeps its assets in memory, so a package loaded in
	// memory exists; so does one whose ".uasset" or ".umap" file is on disk, although the stand-in
	// cannot load such a file. OutFilename, when given, receives the file name for a package on disk.
	static bool DoesPackageExist(const FString& LongPackageName, FString* OutFilename = nullptr);
};
