#pragma once
#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"

// What happened to the editor's world when the level editor reports a map change.
enum class EMapChangeType : uint8
{
	LoadMap,
	SaveMap,
	NewMap,
	TearDownWorld,
};

// Events of the editor that other editor modules hear without UnrealEd knowing them.
struct UNREALED_API FEditorDelegates
{
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnMapChanged, UWorld*, EMapChangeType);
	// The editor's map changed: a new map or a loaded one replaced its world (after TearDownWorld
	// with the old world), or its map was saved. The level editor hands it on through its OnMapChanged.
	static FOnMapChanged MapChanged;
};

// The running editor's engine object; null until the editor has started.
extern UNREALED_API UEditorEngine* GEditor;
