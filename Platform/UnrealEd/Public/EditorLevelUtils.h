#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnrealEdGlobals.h"
#include "Templates/SubclassOf.h"
#include "EditorLevelUtils.generated.h"

class ULevel;
class ULevelStreaming;
class UWorld;

/** The editor's level operations. */
UCLASS()
class UNREALED_API UEditorLevelUtils : public UObject
{
	GENERATED_BODY()

public:
	// Takes a streamed level out of its world: its actors leave the world and the level goes
	// away. False for null or the persistent level, or a level the world does not hold.
	static bool RemoveLevelFromWorld(ULevel* InLevel, bool bClearSelection = true, bool bResetTransBuffer = true);
	// Makes a new empty level in the package named by DefaultFilename (a long package name such
	// as /Game/Maps/Forest) and streams it into the world; null when the name is not a long
	// package name or the package already holds a world.
	static ULevelStreaming* CreateNewStreamingLevelForWorld(UWorld& InWorld, TSubclassOf<ULevelStreaming> LevelStreamingClass,
		const FString& DefaultFilename = TEXT(""), bool bMoveSelectedActorsIntoNewLevel = false, UWorld* InTemplateWorld = nullptr);
};
