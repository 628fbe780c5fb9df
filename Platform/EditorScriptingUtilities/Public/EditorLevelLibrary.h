#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorLevelLibrary.generated.h"

/** The editor's map operations for scripts (unreal.EditorLevelLibrary). An asset path is a
 * package name ("/Game/Maps/Yard") or an object path ("/Game/Maps/Yard.Yard"). */
UCLASS()
class EDITORSCRIPTINGUTILITIES_API UEditorLevelLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Makes a new empty map at the asset path, opens it in the editor and saves it as a ".umap",
	 * raising the editor's map changes TearDownWorld, NewMap and SaveMap; false when the path is
	 * not valid or an asset is there already. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	static bool NewLevel(const FString& AssetPath);

	/** Opens the map at the asset path in the editor, loading it from disk when it is not in memory. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	static bool LoadLevel(const FString& AssetPath);

	/** Saves the map the editor edits to its ".umap" file; false for a map never given a path. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	static bool SaveCurrentLevel();
};
