#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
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

// Script access to objects: reflected properties read and written by name, object flags,
// resource sizes, soft object paths and GUIDs. Failures log one line and return a neutral value.
UCLASS()
class UPythonBPLib : public UBlueprintFunctionLibrary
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

	// The first property of the object's class chain (own properties first, deprecated ones
	// included) whose name equals the text, ignoring case; null for a null object or no match.
	static FProperty* FindPropertyByNameIgnoreCase(UObject* Object, const FString& PropertyName);

	// Reads a property found by FindPropertyByNameIgnoreCase into OutValue when it is of the
	// value's kind (bool, int32, UObject*, FString, FVector); otherwise logs why and returns false,
	// leaving OutValue alone.
	template <typename ValueType>
	static bool GetPropertyByName(UObject* Object, const FString& PropertyName, ValueType& OutValue);

	// Writes a property found by FindPropertyByNameIgnoreCase when it is of the value's kind (bool,
	// int32, UObject*, FString) and, for objects, accepts the value's class; otherwise logs why and
	// returns false.
	template <typename ValueType>
	static bool SetPropertyByName(UObject* Object, const FString& PropertyName, const ValueType& NewValue);

	// Replaces the content of a string array property found by its engine name with copies of
	// Values; the address of the array, or null when there is no string array of that name.
	static void* SetStringArrayPropertyByName(UObject* Object, const FString& PropertyName, const TArray<FString>& Values);
};
