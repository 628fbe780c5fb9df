#include "EditorLevelLibrary.h"
#include "Editor.h"
#include "Engine/World.h"
#include "FileHelpers.h"
#include "Misc/PackageName.h"
#include "ScriptAssetPath.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorLevelLibrary, Log, All);

namespace
{
	// The map's package name (of a package name, an object path or a reference to either); false
	// with a Warning when the path is not a valid package name.
	bool ToMapPackageName(const FString& AssetPath, FString& OutPackageName)
	{
		OutPackageName = FPackageName::ObjectPathToPackageName(ScriptAssetPathToObjectPath(AssetPath));
		FText Reason;
		if (FPackageName::IsValidLongPackageName(OutPackageName, false, &Reason)) { return true; }
		UE_LOG(LogEditorLevelLibrary, Warning, TEXT("%s is not a valid map path: %s"), *AssetPath, *Reason.ToString());
		return false;
	}
}

bool UEditorLevelLibrary::NewLevel(const FString& AssetPath)
{
	FString PackageName;
	if (!GEditor || !ToMapPackageName(AssetPath, PackageName)) { return false; }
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
