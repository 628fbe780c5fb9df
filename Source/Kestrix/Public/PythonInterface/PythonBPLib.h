#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "AssetRegistry/AssetData.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "Engine/HitResult.h"
#include "PythonBPLib.generated.h"

class AActor;
class FProperty;
class UActorComponent;
class UAnimBlueprint;
class UBlueprint;
class UReflectionCaptureComponent;
class USceneComponent;
class USkeletalMeshComponent;
class UWorld;
class UMimicData;
class UObjectRedirector;
class UStaticMesh;

// The general editor library for scripts: reflected properties read and written by name, object
// flags, resource sizes, soft object paths and GUIDs; the level viewport, its camera and traces;
// actors, worlds, outliner folders and selection; assets in the content browser and the registry,
// their dependencies, redirectors, thumbnails and static-mesh sections; editor and console commands,
// the clipboard, dialogs and notifications, and the data objects of tool windows. Failures log one
// line and return a neutral value.
UCLASS()
class KESTRIX_API UPythonBPLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The value of a bool property found by name, ignoring case; false when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetBoolProperty(UObject* Object, const FString& PropertyName);

	/** The value of an int32 property found by name, ignoring case; -1 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetIntProperty(UObject* Object, const FString& PropertyName);

	/** The value of a double property found by its exact name, as a float; -1.0 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static float GetFloatProperty(UObject* Object, const FString& PropertyName);

	/** The value of a string property found by name, ignoring case; "" when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetStringProperty(UObject* Object, const FString& PropertyName);

	/** The object held by an object property found by name, ignoring case; None when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UObject* GetObjectProperty(UObject* Object, const FString& PropertyName);

	/** The value of a vector property found by name, ignoring case; a zero vector when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FVector GetVectorProperty(UObject* Object, const FString& PropertyName);

	/** Writes a bool property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetBoolProperty(UObject* Object, const FString& PropertyName, bool NewValue);

	/** Writes an int32 property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetIntProperty(UObject* Object, const FString& PropertyName, int32 NewValue);

	/** Writes a double property found by its exact name; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetFloatProperty(UObject* Object, const FString& PropertyName, float NewValue);

	/** Writes a string property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetStringProperty(UObject* Object, const FString& PropertyName, FString NewValue);

	/** Writes an object property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetObjectProperty(UObject* Object, const FString& PropertyName, UObject* NewValue);

	/** Writes a vector property found by its exact name; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetVectorProperty(UObject* Object, const FString& PropertyName, FVector NewValue);

	/** The names of the class's properties, its own first, then its super classes'; Flag -1 lists all, otherwise those sharing a property flag with it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetAllPropertyNames(UClass* Class, int32 Flag = -1);

	/** The object's flags; -1 for a null or dead object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetObjectFlags(UObject* Object);

	/** Sets object flags on a live object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void AddFlag(UObject* Object, int32 ObjectFlagsValue);

	/** Clears object flags on a live object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ClearFlag(UObject* Object, int32 ObjectFlagsValue);

	/** The object's resource size in bytes, exclusive or estimated total; -1 for a null object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetResourceSize(UObject* Object, bool bExclusive);

	/** The asset path and the sub path of a soft object path; empty when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> BreakSoftObject(const FSoftObjectPath& SoftObjectPath);

	/** The asset path of a soft object path; "" when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetSoftObjectPathAssetPath(const FSoftObjectPath& SoftObjectPath);

	/** The sub path of a soft object path; "" when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetSoftObjectPathSubPath(const FSoftObjectPath& SoftObjectPath);

	/** The GUID written in any of the engine's GUID text forms; the zero GUID when the text is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GuidFromString(const FString& InGuidStr);

	// ---- Level viewport, camera and traces ---------------------------------------------------
	// (PythonBPLibViewport.cpp)

	/** The location and rotation of the level viewport camera; false when the editor subsystem is missing. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetLevelViewportCameraInfo(FVector& CameraLocation, FRotator& CameraRotation);

	/** Moves the level viewport camera. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLevelViewportCameraInfo(FVector CameraLocation, FRotator CameraRotation);

	/** The field of view of the first perspective level viewport, in degrees; -1.0 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static float GetLevelViewportCameraFov();

	/** The camera speed setting (1 to 8) of the first perspective level viewport; -1 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetLevelViewportCameraSpeed();

	/** Sets the camera speed setting (1 to 8) of every level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLevelViewportCameraSpeed(int32 Speed);

	/** Switches the game view of the first active level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLevelViewportIsInGameView(bool bGameView);

	/** Switches whether the first active level viewport looks through the actor it pilots. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLevelViewportLocked(bool bLocked);

	/** Switches realtime rendering of every level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLevelViewportRealTime(bool bInRealtime);

	/** Pilots an actor with the active level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void PilotLevelActor(AActor* ActorToPilot);

	/** Stops piloting in the active level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void EjectPilotLevelActor();

	/** The actor the first active level viewport pilots; None when it pilots none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static AActor* GetPilotLevelActor();

	/** Frames the selected actors in the active level viewport. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void RequestViewportFocusOnSelection(UObject* ContextObj = nullptr);

	/** Draws the first active level viewport now. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ViewportRedraw();

	/** The pixels of the first active level viewport, drawn now, row by row, with its size. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FColor> GetViewportPixels(FIntPoint& OutSizeXY);

	/** The location of a hit result. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FVector GetHitResultLocation(FHitResult HitResult);

	/** Checks a feature-level name (ES2, ES3_1, SM4 or SM5); switching the preview platform is not supported. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetPreviewPlatform(FName MaterialQualityPlatform, FString FeatureLevelName);

	/** One line trace by collision profile per start and end pair: whether each hit and where. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void MultiLineTraceAtOnceByProfile(UObject* ContextObj, TArray<FVector> StartLocs, TArray<FVector> EndLocs, FName ProfileName, uint8 DrawDebugType,
		float DrawTime, TArray<bool>& OutIsHit, TArray<FVector>& OutHitLocs);

	/** Traces straight down over a grid around the centre: the first blocking hit of each sample, or the sample at the default height. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SampleHeights(UObject* ContextObj, FVector Center, float Width, float height, float GridSize, float TraceDepth, FName ProfileName,
		uint8 DrawDebugType, float DrawTime, float DefaultHeight, int32& OutXCount, int32& OutYCount, TArray<FVector>& OutHitLocs);

	// ---- Actors, worlds, outliner folders and selection --------------------------------------
	// (PythonBPLibWorld.cpp)

	/** Adds a component of the class to the actor, attached to the parent (or the root component) when it is a scene component. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UActorComponent* AddComponent(TSubclassOf<UActorComponent> ComponentClass, AActor* Actor, USceneComponent* ParentComponent, FName Name = NAME_None);

	/** Copies the changed properties of a Blueprint actor into its Blueprint; the number of properties copied. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 ApplyInstanceChangesToBlueprint(AActor* Actor);

	/** Places an actor of the class in the editor world's current level at the location. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static AActor* SpawnActorFromClass(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation = FRotator::ZeroRotator, bool bTransient = false,
		bool bSelectActors = false);

	/** Places an actor made from an object (an actor class, a Blueprint, a static mesh) in the editor world's current level. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static AActor* SpawnActorFromObject(UObject* ObjToUse, FVector Location, FRotator Rotation = FRotator::ZeroRotator, bool bTransient = false,
		bool bSelectActors = false);

	/** The actor of that object name (or path), in the world when one is given. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static AActor* FindActorByName(const FString& Name, UWorld* InWorld = nullptr, bool IncludeDead = true);

	/** The actors of the world whose editor label is the name, ignoring case. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<AActor*> FindActorsByLabelName(const FString& Name, UWorld* InWorld = nullptr, bool IncludeDead = true);

	/** Exports the editor's current world, or only its selected actors, to a file; a given actor becomes the only selected one first. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ExportMap(AActor* Actor, const FString& InFilename, bool bExportSelectedActorsOnly);

	/** Brings a reflection capture's preview shape in line with its settings. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void UpdateReflectionCapturePreviewShape(UReflectionCaptureComponent* CaptureComponent);

	/** Runs the skeletal mesh component on the animation Blueprint's class. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor", DeprecatedFunction, DeprecationMessage = "Use the function in PythonMeshLib instead."))
	static void SetAnimBlueprint(USkeletalMeshComponent* MeshComponent, UAnimBlueprint* AnimBlueprint);

	/** The class an animation Blueprint generates; None without one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UClass* GetAnimBlueprintGeneratedClass(UAnimBlueprint* AnimBlueprint);

	/** The class a Blueprint generates; None without one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor", DeprecatedFunction, DeprecationMessage = "Use blueprint.generated_class() instead"))
	static UObject* GetBlueprintGeneratedClass(UBlueprint* Blueprint);

	/** The world of every world context of the engine, in the engine's order. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAllWorlds(TArray<UWorld*>& OutWorlds);

	/** Every object of the world (the objects outside any world for None), dead ones only when IncludeDead. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAllObjects(UWorld* World, TArray<UObject*>& OutObjects, bool IncludeDead);

	/** The objects of the class (derived classes included) that belong to the world. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetObjectsByClass(UWorld* World, TSubclassOf<UObject> ObjectClass, TArray<UObject*>& OutObjects);

	/** Switches world composition of the world; whether it is on. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool EnableWorldComposition(UWorld* World, bool bEnable);

	/** Adds a world outliner folder (and the folders above it). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void CreateFolderInOutliner(UWorld* World, const FName& NewFolderName);

	/** Removes a world outliner folder. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void DeleteFolder(UWorld* InWorld, FName FolderToDelete);

	/** Renames a world outliner folder with what is in it; whether it was renamed. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RenameFolderInWorld(UWorld* World, FName OldPath, FName NewPath);

	/** The actors in the world outliner folder of that path. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetActorsFromFolder(UWorld* World, const FString& Path, TArray<AActor*>& OutActors);

	/** Moves the selected actors into the world outliner folder. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetSelectedFolderPath(FName Path);

	/** Selects or deselects an actor; None empties the actor selection. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden = false, bool bForceRefresh = false);

	/** Selects or deselects a component. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SelectComponent(UActorComponent* Component, bool bInSelected, bool Notify = true);

	/** Selects the actor of that object name; None when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static AActor* SelectNamedActor(const FString& Name, bool ClearSelected = true);

	/** Empties the actor and component selections. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SelectNone(bool bNoteSelectionChange = true, bool bDeselectBSPSurfs = true);

	/** The selected components, in selection order. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<UActorComponent*> GetSelectedComponents();

	// ---- end of the world functions ----------------------------------------------------------

	// ---- Assets: the content browser, registry queries, dependency walks and maintenance ----
	// (PythonBPLibAssets.cpp)

	/** The package names of the assets selected in the content browser. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetSelectedAssetsPaths();

	/** Selects the assets of the packages in the content browser; an empty list drops the asset selection. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetSelectedAssetsByPaths(const TArray<FString>& Paths);

	/** The folders selected in the content browser (or in its folder tree), "/All/Game/..." given as "/Game/...". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetSelectedFolder();

	/** Selects the folders in the content browser and shows the first. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetSelectedFolder(const TArray<FString>& Folders);

	/** Shows the assets in the content browser, selected. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SyncToAssets(const TArray<FAssetData>& AssetDataList, bool bAllowLockedBrowsers = false, bool bFocusContentBrowser = true);

	/** Colours a folder of the content browser, such as "/Game/StarterContent". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetFolderColor(const FString& FolderPath, FLinearColor Color);

	/** Gives a folder of the content browser the default colour again. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ClearFolderColor(const FString& FolderPath);

	/** The object paths of the assets in the folders (and their sub-folders) whose class is one of
	 * the named classes ("StaticMesh", "World") or derives from one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ListAssetsByClass(const TArray<FString>& PathsFolders, const TArray<FName>& ClassNames, TArray<FName>& OutObjectPath);

	/** The asset data of the assets in the folders (and their sub-folders) whose class is one of
	 * the named classes ("World", "MaterialInstance", "StaticMesh") or derives from one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAssetsDataByClass(const TArray<FString>& PathsFolders, const TArray<FName>& ClassNames, TArray<FAssetData>& OutAssetDatas);

	/** The asset data of the assets of the packages, in the order of the names. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAssetsDataByPackageNames(const TArray<FString>& PackageNames, TArray<FAssetData>& OutAssetDatas);

	/** The packages the package depends on, breadth first ("wide first"), each once, with the
	 * output index of the package that named each (-1 for the start package's own). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAllDeps(FName PackagePath, bool bRecursive, TArray<FString>& OutDpsWF, TArray<int32>& ParentIndexs, int32 DependencyType = 3);

	/** The packages that refer to the package, in the same order and form as GetAllDeps. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAllRefs(FName PackagePath, bool bRecursive, TArray<FString>& OutRefsWF, TArray<int32>& ParentIndex, int32 DependencyType = 3);

	/** Saves the packages that name the redirectors with their targets instead, then deletes the redirectors; whether every one was fixed up and deleted (false for an empty list). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool FixUpRedirectors(const TArray<UObjectRedirector*>& RedirectorObjs);

	/** Fixes up the redirectors in the folders and their sub-folders; whether there was one to fix and every one was fixed up and deleted. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool FixUpRedirectorsInFolder(const TArray<FString>& FolderPaths, bool bAllowedToPromptToLoadAssets = true);

	/** The object at the end of the redirector's chain; None when it ends in none or returns to itself. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UObject* GetRedirectorsDestinationObject(UObjectRedirector* RedirectorObj);

	/** Deletes the assets of the package (a package name), after a confirmation dialog when asked; whether something was deleted. Cannot be undone. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool DeleteAsset(const FString& AssetPathToDelete, bool bShowConfirmation = true);

	/** Writes the thumbnail of the asset at the object path as a PNG file at exactly OutputPath. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SaveThumbnail(const FString& ObjectPath, const FString& OutputPath);

	/** Closes every editor of each asset. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void CloseEditorForAssets(const TArray<UObject*>& Assets);

	/** Opens the diff of two assets, AssetA as the old one, for external compare tools. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void DiffAssets(UObject* AssetA, UObject* AssetB);

	/** Appends the packages of the class and of its Blueprint parents, the class's own first; whether their Blueprints are free of errors. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetBPClassHierarchyPackage(const UClass* InClass, TArray<UPackage*>& OutBPGClassesPackage);

	/** The mesh's data key, a GUID in the derived-data cache made from its LODs' source data, as 32 hexadecimal digits; false for a mesh without source models. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetStaticMeshDataKey(UStaticMesh* Mesh, FString& OutDataKey);

	/** The material slot index of each section of the LOD. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetStaticMeshSectionInfo(UStaticMesh* Mesh, int32 LodLevel, TArray<int32>& OutMaterialIndexs);

	/** Draws a section of the LOD with another of the mesh's material slots; with bModifyImmediately as an editor edit that marks the mesh dirty. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetStaticMeshLODMaterialID(UStaticMesh* Mesh, int32 LodLevel, int32 SectionIndex, int32 IDInMeshStaticMaterial, bool bModifyImmediately = true);

	// ---- end of assets ----

	// ---------------------------------------------------------------------------------------------
	// Editor commands, dialogs and notifications, and the data objects of tool windows
	// (PythonBPLibEditor.cpp).

	/** Runs the text as Python when the Python plug-in is available; a warning otherwise. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ExecPythonCommand(const FString& PythonCommand);

	/** Runs the text as a console command in the editor's world; nothing happens without one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ExecuteConsoleCommand(const FString& ConsoleCommand);

	/** Collects garbage, keeping the objects that carry any of KeepFlags. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GC(int32 KeepFlags, bool bPerformFullPurge = true);

	/** Calls a function of the object by its name followed by its arguments as text; whether it was found and called. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor", DeprecatedFunction, DeprecationMessage = "Use obj.call_method instead"))
	static bool CallFunction(UObject* Object, const FString& FunctioNameAndArgs);

	/** The folder of the plug-in of that name; "" with a warning when there is no such plug-in. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetPluginBaseDir(const FString& PluginName);

	/** The plug-in's version as Major, Minor and Patch. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TMap<FString, int32> GetKestrixVersion();

	/** The running engine's version as Major, Minor and Patch. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TMap<FString, int32> GetUnrealVersion();

	/** The text on the system clipboard. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetClipboardContent(FString& Dest);

	/** Puts the text on the system clipboard. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetClipboardContent(const FString& Str);

	/** Asks a Yes/No question (with Cancel when asked) in a modal message box; whether the answer confirms. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ConfirmDialog(const FString& Message, const FString& DialogTitle, bool bWithCancelButton = false);

	/** Shows the message in a modal message box with an Ok button. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void MessageDialog(const FString& Message, const FString& DialogTitle);

	/** Shows a toast: InfoLevel 0 info, 1 warning, 2 or -1 error; a hyperlink runs its Python command when clicked. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void Notification(const FString& Message, int32 InfoLevel = 0, float ExpireDuration = 5.0f, float WidthOverride = -1.0f, bool bLogToConsole = true,
		const FString& HyperlinkText = TEXT(""), const FString& OnHyperlinkClickCommand = TEXT(""));

	/** Lets the user pick a folder; whether one was picked. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool OpenDirectoryDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName);

	/** Lets the user pick a file to open; FileTypes pairs descriptions and patterns: "Saved JSON (*.json)|*.json". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void OpenFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, TArray<FString>& OutFilenames);

	/** Lets the user pick a file name to save to. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SaveFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, TArray<FString>& OutFilenames);

	/** Lets the user pick a content folder; "" when cancelled. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString OpenPickPathDialog(const FString& DialogTitle = TEXT("Pick Path"), const FString& DefaultPath = TEXT("/Game/"));

	/** Lets the user pick a content folder, starting at /Game; "" when cancelled. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetFolderPickerPath();

	/** Lets the user pick the path of a new asset (folder and name); "" when cancelled. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString OpenNewAssetPathDialog(const FString& DialogTitle = TEXT("Pick Asset Path"), const FString& DefaultPath = TEXT(""), const bool AllowReadOnlyFolders = true);

	/** The JSON paths of all tool windows that have a data object, in the order they were made. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetAllMimicDataPaths();

	/** The data object of the tool window whose JSON path is the text, or ends with "/" and the text when exactly one path does; None with a warning when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UMimicData* GetMimicData(const FString& ToolsJsonPath);
};
