#pragma once
#include "CoreMinimal.h"

class UWorld;
enum class EMapChangeType : uint8;

// "LoadMap", "SaveMap", "NewMap" or "TearDownWorld".
FString GetMapChangeTypeName(EMapChangeType MapChangeType);

// A tool's map-change command with its placeholders filled in one pass: "%map_change_type" by the
// change's name in double quotes and, when there is a world, "%world" by its path name (escaped,
// without quotes of its own). Without a world "%world" stays as written.
FString FillMapChangedCommand(const FString& Command, const UWorld* World, EMapChangeType MapChangeType);
