#include "EditorAssetLibrary.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "ContentBrowserModule.h"
#include "HAL/FileManager.h"
#include "IContentBrowserSingleton.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "ScriptAssetPath.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorScripting, Log, All);

IMPLEMENT_MODULE(FDefaultModuleImpl, EditorScriptingUtilities)

namespace
{
	IAssetRegistry& Registry()
	{
		return FAssetRegistryModule::GetRegistry();
	}

	FString ObjectPathOf(const FString& PackageName)
	{
		return PackageName + TEXT(".") + FPackageName::GetShortName(PackageName);
	}

	// What an asset path names: a package ("/Game/A/B": its assets, the main one bearing the
	// package's short name) or one object of a package ("/Game/A/B.B"), either also as a reference
	// ("DataTable'/Game/A/B.B'", read as ScriptAssetPathToObjectPath reads it). An object path is
	// looked up whole, as the editor looks it up: "/Game/A/B.C" names the package's asset C, which
	// it may not hold, and "/Game/A/B.B:Sub" a subobject, which is no asset.
	struct FAssetPath
	{
		FString PackageName;
		// The object path given, or the package's main asset for a package name.
		FString ObjectPath;
		bool bNamesPackage = false;
	};

	// False with a Warning when the path is not a valid package name of a content folder or of the
	// engine's content.
	bool ToAssetPath(const FString& AssetPath, FAssetPath& OutPath)
	{
		const FString Path = ScriptAssetPathToObjectPath(AssetPath);
		OutPath.PackageName = FPackageName::ObjectPathToPackageName(Path);
		OutPath.bNamesPackage = OutPath.PackageName.Len() == Path.Len();
		OutPath.ObjectPath = OutPath.bNamesPackage ? ObjectPathOf(OutPath.PackageName) : Path;
		FText Reason;
		if (FPackageName::IsValidLongPackageName(OutPath.PackageName, false, &Reason)) { return true; }
		if (FPackageName::IsEngineContent(OutPath.PackageName) && FPackageName::IsValidLongPackageName(OutPath.PackageName, true)) { return true; }
		UE_LOG(LogEditorScripting, Warning, TEXT("%s is not a valid asset path: %s"), *AssetPath, *Reason.ToString());
		return false;
	}

	// The package name of a destination path; the asset made there bears the package's short name,
	// so a package name no asset can bear is refused as no asset path, with a Warning.
	bool ToPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		FAssetPath Path;
		if (!ToAssetPath(AssetPath, Path)) { return false; }
		const FString WhyNoAsset = PackageFile::WhyNoAssetCanBearPackageName(Path.PackageName);
		if (!WhyNoAsset.IsEmpty())
		{
			UE_LOG(LogEditorScripting, Warning, TEXT("%s is not a valid asset path: %s"), *AssetPath, *WhyNoAsset);
			return false;
		}
		OutPackageName = Path.PackageName;
		return true;
	}

	// Whether scripts may change what is at the path (an asset or a folder); engine content is
	// read-only, which a Warning says, naming what was refused.
	bool CanChange(const FString& Path, const TCHAR* Change)
	{
		if (!FPackageName::IsEngineContent(Path)) { return true; }
		UE_LOG(LogEditorScripting, Warning, TEXT("Cannot %s '%s': the engine's content is read-only."), Change, *Path);
		return false;
	}

	// An asset is an object of its package itself; a subobject is none.
	bool IsInItsPackage(const UObject* Object)
	{
		return Object && Object->GetOuter() == Object->GetOutermost();
	}

	// The registry's assets of what the path names: every asset of a package, or the one at an
	// object path.
	TArray<FAssetData> AssetsNamedBy(const FAssetPath& Path)
	{
		TArray<FAssetData> Assets;
		if (Path.bNamesPackage) { Registry().GetAssetsByPackageName(FName(*Path.PackageName), Assets); }
		else if (const FAssetData Asset = Registry().GetAssetByObjectPath(FName(*Path.ObjectPath)); Asset.IsValid()) { Assets.Add(Asset); }
		return Assets;
	}

	bool NamesAnAsset(const FAssetPath& Path)
	{
		return IsInItsPackage(StaticFindObject(UObject::StaticClass(), nullptr, *Path.ObjectPath)) || AssetsNamedBy(Path).Num() > 0;
	}

	UObject* FindOrLoad(const FString& AssetPath)
	{
		FAssetPath Path;
		if (!ToAssetPath(AssetPath, Path)) { return nullptr; }
		UObject* Found = StaticLoadObject(UObject::StaticClass(), nullptr, *Path.ObjectPath);
		if (!IsInItsPackage(Found)) { Found = nullptr; }
		for (int32 Step = 0; Step < 64 && Cast<UObjectRedirector>(Found); ++Step) { Found = Cast<UObjectRedirector>(Found)->DestinationObject; }
		if (!Found) { UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' could not be loaded."), *AssetPath); }
		return Found;
	}

	// Saves the asset's package; a package never saved yet counts as changed, so that a new asset is
	// written even when nothing marked it dirty. A destroyed object (the world of a map closed since,
	// a deleted asset) is no longer what its package's file holds, and is never written over it.
	bool SavePackageOf(UObject* Asset, bool bOnlyIfIsDirty)
	{
		if (!Asset)
		{
			UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset failed: the asset is None."));
			return false;
		}
		if (!IsValid(Asset))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' has been destroyed and cannot be saved."), *Asset->GetPathName());
			return false;
		}
		UPackage* Package = Asset->GetOutermost();
		if (!CanChange(Package->GetName(), TEXT("save"))) { return false; }
		FString Filename;
		if (Package == GetTransientPackage() || !FPackageName::GetPackageSaveFilename(Package, Filename))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' is not in a package of the content folders and cannot be saved."), *Asset->GetPathName());
			return false;
		}
		if (bOnlyIfIsDirty && !Package->IsDirty() && !Package->HasAnyPackageFlags(PKG_NewlyCreated)) { return true; }
		if (!UPackage::SavePackage(Package, Asset, RF_Standalone, *Filename))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' could not be saved."), *Asset->GetPathName());
			return false;
		}
		return true;
	}

	// Whether the content folder ("/Game/A") is a folder on disk, as an empty folder the content
	// browser shows is.
	bool IsFolderOnDisk(const FString& Folder)
	{
		FString Directory;
		return FPackageName::IsValidLongPackageName(Folder) && FPackageName::TryConvertLongPackageNameToFilename(Folder, Directory)
			&& IFileManager::Get().DirectoryExists(*Directory);
	}

	bool IsSameOrInside(const FString& Folder, const FString& Parent)
	{
		return Folder.Equals(Parent, ESearchCase::IgnoreCase) || Folder.StartsWith(Parent + TEXT("/"), ESearchCase::IgnoreCase);
	}

	// Whether a folder on disk holds any file or folder.
	bool HoldsAnything(const FString& Directory)
	{
		TArray<FString> Entries;
		IFileManager::Get().FindFilesRecursive(Entries, *Directory, TEXT("*"), true, true);
		return Entries.Num() > 0;
	}

	// Moves a content folder that holds no asset (an empty one, or one of other files only) on
	// disk, with everything in it, making the destination's parent folders as needed. Where the
	// destination is already something other than an empty folder nothing moves; where the move
	// itself fails (another file system, a read-only source) the parent folders it made are removed
	// again, each only while it is still empty, and never one that something else made meanwhile; a
	// Warning then says so. Whether the folder moved.
	bool MoveFolderOfNoAssets(const FString& Source, const FString& Destination)
	{
		FText Reason;
		FString SourceDirectory, DestinationDirectory;
		if (!FPackageName::IsValidLongPackageName(Destination, false, &Reason))
		{
			UE_LOG(LogEditorScripting, Warning, TEXT("Cannot move the folder %s to %s: %s"), *Source, *Destination, *Reason.ToString());
			return false;
		}
		FPackageName::TryConvertLongPackageNameToFilename(Source, SourceDirectory);
		FPackageName::TryConvertLongPackageNameToFilename(Destination, DestinationDirectory);
		const bool bDestinationTaken = IFileManager::Get().FileExists(*DestinationDirectory)
			|| (IFileManager::Get().DirectoryExists(*DestinationDirectory) && HoldsAnything(DestinationDirectory));
		if (bDestinationTaken)
		{
			UE_LOG(LogEditorScripting, Warning, TEXT("Cannot move the folder %s to %s: something is there already"), *Source, *Destination);
			return false;
		}
		TArray<FString> ParentsMade;
		IFileManager::Get().MakeDirectoryTree(*FPaths::GetPath(DestinationDirectory), ParentsMade);
		if (!IFileManager::Get().Move(*DestinationDirectory, *SourceDirectory))
		{
			for (int32 Index = ParentsMade.Num() - 1; Index >= 0; --Index) { IFileManager::Get().DeleteDirectory(*ParentsMade[Index]); }
			UE_LOG(LogEditorScripting, Warning, TEXT("Cannot move the folder %s to %s: it cannot be moved on disk"), *Source, *Destination);
			return false;
		}
		return true;
	}
}

bool UEditorAssetLibrary::DoesAssetExist(const FString& AssetPath)
{
	FAssetPath Path;
	return ToAssetPath(AssetPath, Path) && NamesAnAsset(Path);
}

UObject* UEditorAssetLibrary::LoadAsset(const FString& AssetPath)
{
	return FindOrLoad(AssetPath);
}

bool UEditorAssetLibrary::SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty)
{
	return SavePackageOf(FindOrLoad(AssetToSave), bOnlyIfIsDirty);
}

bool UEditorAssetLibrary::SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty)
{
	return SavePackageOf(AssetToSave, bOnlyIfIsDirty);
}

UObject* UEditorAssetLibrary::DuplicateAsset(const FString& SourceAssetPath, const FString& DestinationAssetPath)
{
	FString Destination;
	UObject* Source = FindOrLoad(SourceAssetPath);
	if (!Source || !ToPackageName(DestinationAssetPath, Destination) || !CanChange(Destination, TEXT("duplicate into"))) { return nullptr; }
	return FAssetToolsModule::GetModule().DuplicateAsset(FPackageName::GetShortName(Destination), FPackageName::GetLongPackagePath(Destination), Source);
}

bool UEditorAssetLibrary::RenameAsset(const FString& SourceAssetPath, const FString& DestinationAssetPath)
{
	FString Destination;
	UObject* Source = FindOrLoad(SourceAssetPath);
	if (!Source || !ToPackageName(DestinationAssetPath, Destination) || !CanChange(Source->GetOutermost()->GetName(), TEXT("rename"))
		|| !CanChange(Destination, TEXT("rename into")))
	{
		return false;
	}
	return FAssetToolsModule::GetModule().RenameAssets({ FAssetRenameData(Source, FPackageName::GetLongPackagePath(Destination), FPackageName::GetShortName(Destination)) });
}

bool UEditorAssetLibrary::RenameDirectory(const FString& SourceDirectoryPath, const FString& DestinationDirectoryPath)
{
	const FString Source = SourceDirectoryPath.EndsWith(TEXT("/")) ? SourceDirectoryPath.LeftChop(1) : SourceDirectoryPath;
	const FString Destination = DestinationDirectoryPath.EndsWith(TEXT("/")) ? DestinationDirectoryPath.LeftChop(1) : DestinationDirectoryPath;
	if (IsSameOrInside(Destination, Source))
	{
		UE_LOG(LogEditorScripting, Warning, TEXT("Cannot move the folder %s into itself (%s)"), *Source, *Destination);
		return false;
	}
	if (!CanChange(Source + TEXT("/"), TEXT("rename")) || !CanChange(Destination + TEXT("/"), TEXT("rename into")))
	{
		return false;
	}
	TArray<FAssetData> Assets;
	Registry().GetAssetsByPath(FName(*Source), Assets, true);
	if (Assets.Num() == 0 && !IsFolderOnDisk(Source))
	{
		UE_LOG(LogEditorScripting, Warning, TEXT("Cannot move the folder %s: it does not exist"), *Source);
		return false;
	}
	if (Assets.Num() == 0) { return MoveFolderOfNoAssets(Source, Destination); }
	TArray<FAssetRenameData> Moves;
	for (const FAssetData& Asset : Assets)
	{
		if (Asset.IsRedirector()) { continue; }
		const FString NewFolder = Destination + Asset.PackagePath.ToString().RightChop(Source.Len());
		Moves.Add(FAssetRenameData(Asset.GetAsset(), NewFolder, Asset.AssetName.ToString()));
	}
	return FAssetToolsModule::GetModule().RenameAssets(Moves);
}

bool UEditorAssetLibrary::DeleteAsset(const FString& AssetPathToDelete)
{
	FAssetPath Path;
	if (!ToAssetPath(AssetPathToDelete, Path) || !CanChange(Path.PackageName, TEXT("delete"))) { return false; }
	return ObjectTools::DeleteAssets(AssetsNamedBy(Path), false) > 0;
}

TArray<FString> UEditorAssetLibrary::ListAssets(const FString& DirectoryPath, bool bRecursive, bool bIncludeFolder)
{
	const FString Folder = DirectoryPath.EndsWith(TEXT("/")) ? DirectoryPath.LeftChop(1) : DirectoryPath;
	TArray<FAssetData> Assets;
	Registry().GetAssetsByPath(FName(*Folder), Assets, bRecursive);
	TArray<FString> Paths;
	for (const FAssetData& Asset : Assets) { Paths.Add(Asset.ObjectPath.ToString()); }
	if (bIncludeFolder)
	{
		TArray<FString> SubPaths;
		Registry().GetSubPaths(Folder, SubPaths, bRecursive);
		for (const FString& SubPath : SubPaths) { Paths.Add(SubPath + TEXT("/")); }
	}
	return Paths;
}

TArray<FString> UEditorAssetLibrary::FindPackageReferencersForAsset(const FString& AssetPath, bool bLoadAssetsToConfirm)
{
	FAssetPath Path;
	TArray<FName> Referencers;
	if (ToAssetPath(AssetPath, Path) && (Path.bNamesPackage || NamesAnAsset(Path)))
	{
		Registry().GetReferencers(FName(*Path.PackageName), Referencers, UE::AssetRegistry::EDependencyCategory::All);
	}
	TArray<FString> Result;
	for (FName Referencer : Referencers) { Result.Add(Referencer.ToString()); }
	return Result;
}

void UEditorAssetLibrary::SyncBrowserToObjects(const TArray<FString>& AssetPaths)
{
	TArray<FAssetData> Assets;
	for (const FString& AssetPath : AssetPaths)
	{
		FAssetPath Path;
		if (ToAssetPath(AssetPath, Path)) { Assets.Append(AssetsNamedBy(Path)); }
	}
	FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser")).Get().SyncBrowserToAssets(Assets);
}
