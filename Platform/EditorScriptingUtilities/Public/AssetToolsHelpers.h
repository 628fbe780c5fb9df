#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AssetToolsHelpers.generated.h"

class UAssetImportTask;
class UAssetToolsImpl;

/** The editor's asset tools as scripts reach them (unreal.AssetToolsHelpers.get_asset_tools()). */
UCLASS()
class EDITORSCRIPTINGUTILITIES_API UAssetToolsImpl : public UObject
{
	GENERATED_BODY()

public:
	/** A new asset of the class at PackagePath/AssetName, not saved yet. The stand-in has no
	 * factories: the asset is made from its class, and Factory must be None. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UObject* Factory = nullptr);

	/** A copy of the asset at PackagePath/AssetName, not saved yet. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	UObject* DuplicateAsset(const FString& AssetName, const FString& PackagePath, UObject* OriginalObject);

	/** Runs each import task: imports its file (a mesh or picture file), fills in its results and
	 * saves the asset when the task asks. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	void ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks);
};

UCLASS()
class EDITORSCRIPTINGUTILITIES_API UAssetToolsHelpers : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The editor's asset tools. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	static UAssetToolsImpl* GetAssetTools();
};
