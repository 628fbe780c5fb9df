/*
 * Imports files as assets by choosing an importer from the file extension. For batch tasks it also
 * records the results and saves the asset's package when the task asks for it. Importers are tried
 * in table order and the first whose extension test accepts wins, so for an extension both tests
 * accept, the mesh importer is used. CanImportAs checks a name and destination package without
 * importing anything.
 */
#include "Factories/AssetImport.h"
#include "AssetImportTask.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Factories/StaticMeshImport.h"
#include "Factories/TextureImport.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetImport, Log, All);

namespace
{
	// One importer: the extensions it reads and how it makes an asset of a file.
	struct FFileImporter
	{
		bool (*ReadsExtension)(const FString& Extension);
		UObject* (*Import)(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting);
	};

	const FFileImporter FileImporters[] = {
		{ &StaticMeshImport::IsMeshFileExtension,
			[](const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting) -> UObject*
			{ return StaticMeshImport::ImportStaticMesh(Filename, PackagePath, AssetName, bReplaceExisting); } },
		{ &TextureImport::IsTextureFileExtension,
			[](const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting) -> UObject*
			{ return TextureImport::ImportTexture(Filename, PackagePath, AssetName, bReplaceExisting); } },
	};

	const FFileImporter* FindImporter(const FString& Extension)
	{
		for (const FFileImporter& Importer : FileImporters)
		{
			// The extension is passed without its dot and in the case the filename uses, so each
			// importer's test decides how case is handled.
			if (Importer.ReadsExtension(Extension)) { return &Importer; }
		}
		return nullptr;
	}

	void SaveAsset(UObject* Asset)
	{
		UPackage* Package = Asset->GetOutermost();
		FString PackageFilename;
		// The package is saved only when its name maps to a file path; otherwise the asset stays
		// unsaved and nothing is logged.
		if (FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), PackageFilename, FPackageName::GetAssetPackageExtension()))
		{
			UPackage::SavePackage(Package, Asset, RF_Standalone, *PackageFilename);
		}
	}
}

UObject* AssetImport::ImportFile(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting)
{
	const FString Extension = FPaths::GetExtension(Filename);
	const FFileImporter* Importer = FindImporter(Extension);
	if (!Importer)
	{
		UE_LOG(LogAssetImport, Warning, TEXT("Cannot import %s: no importer reads \".%s\" files"), *Filename, *Extension);
		return nullptr;
	}
	return Importer->Import(Filename, PackagePath, AssetName, bReplaceExisting);
}

bool AssetImport::CanImportAs(const FString& Name, const FString& PackageName, FString& OutReason)
{
	// An empty name gives an empty reason but still returns false; otherwise the reason comes from
	// PackageFile, and any non-empty reason refuses.
	OutReason = Name.IsEmpty() ? FString() : PackageFile::WhyNoAssetCanBeMadeAt(PackageName);
	return !Name.IsEmpty() && OutReason.IsEmpty();
}

void AssetImport::ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks)
{
	for (UAssetImportTask* Task : ImportTasks)
	{
		if (!Task) { continue; }
		// Results from an earlier run of the same task are cleared, so a failed import leaves both
		// lists empty.
		Task->Result.Empty();
		Task->ImportedObjectPaths.Empty();
		UObject* Asset = ImportFile(Task->Filename, Task->DestinationPath, Task->DestinationName, Task->bReplaceExisting);
		if (!Asset) { continue; }
		Task->Result.Add(Asset);
		// Tasks run one after another; a failed task is skipped and the tasks after it still run.
		Task->ImportedObjectPaths.Add(Asset->GetPathName());
		if (Task->bSave) { SaveAsset(Asset); }
	}
}

TArray<UObject*> UAssetImportTask::GetObjects() const
{
	return Result;
}
