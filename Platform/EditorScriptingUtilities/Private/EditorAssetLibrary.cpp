#include "EditorAssetLibrary.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorScripting, Log, All);

IMPLEMENT_MODULE(FDefaultModuleImpl, EditorScriptingUtilities)

namespace
{
	IAssetRegistry& Registry()
	{
		return FAssetRegistryModule::GetRegistry();
	}

	// The package name of an asset path ("/Game/A/B", "/Game/A/B.B" or a reference to either, such
	// as "DataTable'/Game/A/B.B'"); false with a Warning when it is not a valid package name of a
	// content folder or of the engine's content.
	bool ToPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		OutPackageName = FPackageName::ObjectPathToPackageName(FPackageName::ExportTextPathToObjectPath(AssetPath));
		FText Reason;
		if (FPackageName::IsValidLongPackageName(OutPackageName, false, &Reason)) { return true; }
		if (FPackageName::IsEngineContent(OutPackageName) && FPackageName::IsValidLongPackageName(OutPackageName, true)) { return true; }
		UE_LOG(LogEditorScripting, Warning, TEXT("%s is not a valid asset path: %s"), *AssetPath, *Reason.ToString());
		return false;
	}

	// Whether scripts may change what is at the path (an asset or a folder); engine content is
	// read-only, which a Warning says, naming what was refused.
	bool CanChange(const FString& Path, const TCHAR* Change)
	{
		if (!FPackageName::IsEngineContent(Path)) { return true; }
		UE_LOG(LogEditorScripting, Warning, TEXT("Cannot %s '%s': the engine's content is read-only."), Change, *Path);
		return false;
	}

	FString ObjectPathOf(const FString& PackageName)
	{
		return PackageName + TEXT(".") + FPackageName::GetShortName(PackageName);
	}

	UObject* FindOrLoad(const FString& AssetPath)
	{
		FString PackageName;
		if (!ToPackageName(AssetPath, PackageName)) { return nullptr; }
		UObject* Found = StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPathOf(PackageName));
		for (int32 Step = 0; Step < 64 && Cast<UObjectRedirector>(Found); ++Step) { Found = Cast<UObjectRedirector>(Found)->DestinationObject; }
		if (!Found) { UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' could not be loaded."), *AssetPath); }
		return Found;
	}

	// Saves the asset's package; a package never saved yet counts as changed, so that a new asset is
	// written even when nothing marked it dirty.
	bool SavePackageOf(UObject* Asset, bool bOnlyIfIsDirty)
	{
		if (!Asset)
		{
			UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset failed: the asset is None."));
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

	bool IsSameOrInside(const FString& Folder, const FString& Parent)
	{
		return Folder.Equals(Parent, ESearchCase::IgnoreCase) || Folder.StartsWith(Parent + TEXT("/"), ESearchCase::IgnoreCase);
	}
}

bool UEditorAssetLibrary::DoesAssetExist(const FString& AssetPath)
{
	FString PackageName;
	TArray<FAssetData> Assets;
	if (!ToPackageName(AssetPath, PackageName)) { return false; }
	return StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPathOf(PackageName)) || (Registry().GetAssetsByPackageName(FName(*PackageName), Assets) && Assets.Num() > 0);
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
	FString PackageName;
	TArray<FAssetData> Assets;
	if (!ToPackageName(AssetPathToDelete, PackageName) || !CanChange(PackageName, TEXT("delete")) || !Registry().GetAssetsByPackageName(FName(*PackageName), Assets))
	{
		return false;
	}
	return ObjectTools::DeleteAssets(Assets, false) > 0;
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
	FString PackageName;
	TArray<FName> Referencers;
	if (ToPackageName(AssetPath, PackageName)) { Registry().GetReferencers(FName(*PackageName), Referencers, UE::AssetRegistry::EDependencyCategory::All); }
	TArray<FString> Result;
	for (FName Referencer : Referencers) { Result.Add(Referencer.ToString()); }
	return Result;
}

void UEditorAssetLibrary::SyncBrowserToObjects(const TArray<FString>& AssetPaths)
{
	TArray<FAssetData> Assets;
	for (const FString& AssetPath : AssetPaths)
	{
		FString PackageName;
		if (ToPackageName(AssetPath, PackageName)) { Registry().GetAssetsByPackageName(FName(*PackageName), Assets); }
	}
	FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser")).Get().SyncBrowserToAssets(Assets);
}
