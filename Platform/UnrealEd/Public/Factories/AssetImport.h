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
}
