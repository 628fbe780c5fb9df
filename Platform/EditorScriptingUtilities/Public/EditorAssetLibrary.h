#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorAssetLibrary.generated.h"

/** The editor's asset operations for scripts (unreal.EditorAssetLibrary). An asset path is a
 * package name ("/Game/Props/Crate") or an object path ("/Game/Props/Crate.Crate"), or a reference
 * to either; an object path names the asset at that path only, so one its package does not hold
 * ("/Game/Props/Crate.Lid") names none. A path that is not a valid package name, or that climbs
 * out of its content folder, is refused with a Warning.
 * The engine's content ("/Engine/BasicShapes/Cube") is found, loaded and listed like any other, and
 * is read-only: saving, renaming, deleting it or duplicating into it is refused with a Warning. */
UCLASS()
class EDITORSCRIPTINGUTILITIES_API UEditorAssetLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Whether the asset is in memory or the registry knows it. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesAssetExist(const FString& AssetPath);

	/** The asset, loaded when it is not in memory; None with a Warning when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static UObject* LoadAsset(const FString& AssetPath);

	/** Saves the asset's package (only when it has changes, unless told otherwise); whether it is saved. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty = true);

	/** Saves the package of an asset in memory; whether it is saved. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty = true);

	/** A copy of the asset at the destination path, not saved yet; None when it cannot be made. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static UObject* DuplicateAsset(const FString& SourceAssetPath, const FString& DestinationAssetPath);

	/** Moves the asset to the destination path, leaving a redirector behind; whether it moved. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool RenameAsset(const FString& SourceAssetPath, const FString& DestinationAssetPath);

	/** Moves every asset of the folder (and its sub-folders) under the destination folder; a folder
	 * of no assets that is on disk (empty, or holding other files only) moves there on disk with
	 * all it holds. A folder that does not exist, or that would move into itself, is refused with a
	 * Warning. Whether every asset moved (the folder, for one of no assets). */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool RenameDirectory(const FString& SourceDirectoryPath, const FString& DestinationDirectoryPath);

	/** Deletes the asset without asking, unless other assets refer to it; whether it was deleted. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DeleteAsset(const FString& AssetPathToDelete);

	/** The object paths of the assets in the folder (and its sub-folders when recursive). */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static TArray<FString> ListAssets(const FString& DirectoryPath, bool bRecursive = true, bool bIncludeFolder = false);

	/** The packages that refer to the asset's package. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static TArray<FString> FindPackageReferencersForAsset(const FString& AssetPath, bool bLoadAssetsToConfirm = false);

	/** Shows the assets in the content browser, selected. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static void SyncBrowserToObjects(const TArray<FString>& AssetPaths);
};
