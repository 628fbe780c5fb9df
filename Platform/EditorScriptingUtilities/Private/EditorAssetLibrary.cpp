#include "EditorAssetLibrary.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorScripting, Log, All);

namespace
{
	// "/Game/A/B" names the asset "/Game/A/B.B"; an object path names itself.
	FString ToObjectPath(const FString& AssetPath)
	{
		return AssetPath.Contains(TEXT(".")) ? AssetPath : AssetPath + TEXT(".") + FPackageName::GetShortName(AssetPath);
	}

	// The package name of the path, after the engine's rules for long package names.
	bool ValidPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		OutPackageName = FPackageName::ObjectPathToPackageName(AssetPath);
		FText Reason;
		if (FPackageName::IsValidLongPackageName(OutPackageName, false, &Reason)) { return true; }
		UE_LOG(LogEditorScripting, Error, TEXT("The asset path '%s' is not valid: %s"), *AssetPath, *Reason.ToString());
		return false;
	}
}

UObject* UEditorAssetLibrary::LoadAsset(const FString& AssetPath)
{
	FString PackageName;
	if (!ValidPackageName(AssetPath, PackageName)) { return nullptr; }
	UObject* Asset = StaticLoadObject(UObject::StaticClass(), nullptr, *ToObjectPath(AssetPath));
	if (!Asset) { UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' could not be loaded."), *AssetPath); }
	return Asset;
}

bool UEditorAssetLibrary::DoesAssetExist(const FString& AssetPath)
{
	FString PackageName;
	if (!ValidPackageName(AssetPath, PackageName)) { return false; }
	return StaticFindObject(UObject::StaticClass(), nullptr, *ToObjectPath(AssetPath)) || FPackageName::DoesPackageExist(PackageName);
}

bool UEditorAssetLibrary::SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty)
{
	UObject* Asset = LoadAsset(AssetToSave);
	return Asset && SaveLoadedAsset(Asset, bOnlyIfIsDirty);
}

bool UEditorAssetLibrary::SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty)
{
	if (!AssetToSave)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset failed: the asset is None."));
		return false;
	}
	UPackage* Package = AssetToSave->GetOutermost();
	FString Filename;
	if (Package == GetTransientPackage() || !FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' is not in a package of the content folders and cannot be saved."), *AssetToSave->GetPathName());
		return false;
	}
	if (bOnlyIfIsDirty && !Package->IsDirty() && !Package->HasAnyPackageFlags(PKG_NewlyCreated)) { return true; }
	if (!UPackage::SavePackage(Package, AssetToSave, RF_Standalone, *Filename))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("The asset '%s' could not be saved."), *AssetToSave->GetPathName());
		return false;
	}
	return true;
}
