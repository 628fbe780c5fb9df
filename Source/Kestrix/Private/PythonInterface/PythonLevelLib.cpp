/*
 * Exposes two level operations to scripts: listing a given world's levels, and removing a streamed
 * level from the editor world by its package's short name. Removal scans the level list, refuses
 * the persistent level and hands the first match to the editor's level utilities.
 */
#include "PythonInterface/PythonLevelLib.h"
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "Editor.h"
#include "EditorLevelUtils.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Misc/PackageName.h"

TArray<ULevel*> UPythonLevelLib::GetLevels(UWorld* WorldIn)
{
	if (!IsArgumentSet(WorldIn, TEXT("GetLevels"), TEXT("WorldIn")))
	{
		return TArray<ULevel*>();
	}
	return WorldIn->GetLevels();
}

bool UPythonLevelLib::RemoveLevelFromWorld(const FString& LevelShortName)
{
	UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	if (!World)
	{
		UE_LOG(VadadiDO, Warning, TEXT("RemoveLevelFromWorld: there is no editor world."));
		return false;
	}
	// The loop runs over a copy so that removing a level cannot disturb it. The name test ignores
	// case, so a package /Game/Maps/Forest_Lighting matches "forest_lighting", and only the first
	// match is acted on.
	for (ULevel* Level : TArray<ULevel*>(World->GetLevels()))
	{
		if (!Level || !FPackageName::GetShortName(Level->GetOutermost()->GetName()).Equals(LevelShortName, ESearchCase::IgnoreCase)) { continue; }
		if (Level->IsPersistentLevel())
		{
			UE_LOG(VadadiDO, Warning, TEXT("RemoveLevelFromWorld: %s is the persistent level, which stays."), *LevelShortName);
			return false;
		}
		return UEditorLevelUtils::RemoveLevelFromWorld(Level, true, true);
	}
	return false;
}
