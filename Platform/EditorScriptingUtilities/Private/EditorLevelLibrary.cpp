#include "EditorLevelLibrary.h"
#include "Editor.h"
#include "Engine/World.h"
#include "FileHelpers.h"
#include "Misc/PackageName.h"
#include "ScriptAssetPath.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorLevelLibrary, Log, All);

namespace
{
	// Says with a Warning why the text is no path a map may have; false.
	bool RefuseMapPath(const FString& AssetPath, const FString& Reason)
	{
		UE_LOG(LogEditorLevelLibrary, Warning, TEXT("%s is not a valid map path: %s"), *AssetPath, *Reason);
		return false;
	}

	// The map's package name (of a package name, an object path or a reference to either); false
	// with a Warning when the path is not a valid package name.
	bool ToMapPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		OutPackageName = FPackageName::ObjectPathToPackageName(ScriptAssetPathToObjectPath(AssetPath));
		FText Reason;
		return FPackageName::IsValidLongPackageName(OutPackageName, false, &Reason) || RefuseMapPath(AssetPath, Reason.ToString());
	}

	// The package name of a map to be made: a map's world bears the package's short name, so a
	// package name no asset can bear is refused too.
	bool ToNewMapPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		if (!ToMapPackageName(AssetPath, OutPackageName)) { return false; }
		const FString WhyNoAsset = PackageFile::WhyNoAssetCanBearPackageName(OutPackageName);
		return WhyNoAsset.IsEmpty() || RefuseMapPath(AssetPath, WhyNoAsset);
	}
}

bool UEditorLevelLibrary::NewLevel(const FString& AssetPath)
{
	FString PackageName;
	if (!GEditor || !ToNewMapPackageName(AssetPath, PackageName)) { return false; }
	if (FPackageName::DoesPackageExist(PackageName))
	{
		UE_LOG(LogEditorLevelLibrary, Warning, TEXT("Cannot make the map %s: an asset is there already"), *PackageName);
		return false;
	}
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false, NAME_None, CreatePackage(*PackageName));
	GEditor->ReplaceEditorWorld(World);
	FEditorDelegates::MapChanged.Broadcast(World, EMapChangeType::NewMap);
	return FEditorFileUtils::SaveCurrentLevel();
}

bool UEditorLevelLibrary::LoadLevel(const FString& AssetPath)
{
	FString PackageName;
	return ToMapPackageName(AssetPath, PackageName) && FEditorFileUtils::LoadMap(PackageName);
}

bool UEditorLevelLibrary::SaveCurrentLevel()
{
	return FEditorFileUtils::SaveCurrentLevel();
}
