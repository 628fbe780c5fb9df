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

// The running editor's engine object; null until the editor has started.
extern UNREALED_API UEditorEngine* GEditor;
