#pragma once
#include "CoreMinimal.h"
#include "EditorScriptingUtilitiesApi.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorAssetLibrary.generated.h"

/** The editor's asset functions for scripts: assets named by their path ("/Game/Folder/Asset" or
 * "/Game/Folder/Asset.Asset") are loaded from and saved to their packages in the Content folder. */
UCLASS()
class EDITORSCRIPTINGUTILITIES_API UEditorAssetLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The asset at the path, loaded when it is not in memory; None with an Error when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static UObject* LoadAsset(const FString& AssetPath);

	/** Whether the asset is in memory or has a package file. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesAssetExist(const FString& AssetPath);

	/** Saves the package of the asset at the path (only when it has unsaved changes, when asked);
	 * false with an Error when there is no such asset or the file cannot be written. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty = true);

	/** Saves the package of an asset in memory, as SaveAsset does. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty = true);
};
