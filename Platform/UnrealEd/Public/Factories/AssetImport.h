#pragma once
#include "CoreMinimal.h"

class UAssetImportTask;

// The editor's file importer: picks the importer that reads a file by its extension.
namespace AssetImport
{
	// Imports a file as the asset PackagePath/AssetName (the file's base name when empty; not
	// saved) with the importer of its extension; null with a Warning when no importer reads it or
	// the importer refuses it.
	UNREALED_API UObject* ImportFile(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting);
	// Runs each task: imports its file, fills in its results and saves the asset when asked.
	UNREALED_API void ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks);
	// Whether an importer may make the asset Name at PackageName; OutReason says why not. The
	// package name must be valid, and an asset bears its package's own name, so None (which
	// names no object) is refused too. Asked by every importer of this module.
	bool CanImportAs(const FString& Name, const FString& PackageName, FString& OutReason);
}
