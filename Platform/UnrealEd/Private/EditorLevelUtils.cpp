/*
 * Editor helpers that take a sub-level out of a world and make a new empty level that streams into
 * a world. Removal detaches any streaming entries that load the level, marks its actors, the level
 * and its own world as garbage, and redraws the viewports. Creation checks the package name, makes
 * a fresh inactive world in a new package, and links that world's persistent level to the target
 * world through a new streaming object.
 */
#include "EditorLevelUtils.h"
#include "Editor.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/PackageName.h"

DEFINE_LOG_CATEGORY_STATIC(LogLevelTools, Log, All)

bool UEditorLevelUtils::RemoveLevelFromWorld(ULevel* InLevel, bool bClearSelection, bool bResetTransBuffer)
{
	UWorld* World = InLevel ? InLevel->OwningWorld : nullptr;
	// The persistent level and any level the world does not list are refused before anything
	// changes.
	if (!World || InLevel->IsPersistentLevel() || !World->GetLevels().Contains(InLevel)) { return false; }
	if (bClearSelection && GEditor) { GEditor->SelectNone(true, true, false); }
	// The loop runs over a copy because RemoveStreamingLevel changes the world's list while it
	// runs.
	for (ULevelStreaming* Streaming : TArray<ULevelStreaming*>(World->GetStreamingLevels()))
	{
		if (Streaming && Streaming->GetLoadedLevel() == InLevel)
		{
			World->RemoveStreamingLevel(Streaming);
			Streaming->MarkAsGarbage();
		}
	}
	for (AActor* Actor : InLevel->Actors)
	{
		if (!Actor) { continue; }
		// Components are unregistered before the actor is marked, so they leave the scene at once.
		Actor->UnregisterAllComponents();
		Actor->MarkAsGarbage();
	}
	World->RemoveLevel(InLevel);
	InLevel->MarkAsGarbage();
	// The level's outer world is released from the root set and loses RF_Standalone, so it can be
	// collected together with the level.
	if (UWorld* LevelWorld = InLevel->GetTypedOuter<UWorld>())
	{
		LevelWorld->RemoveFromRoot();
		LevelWorld->ClearFlags(RF_Standalone);
		LevelWorld->MarkAsGarbage();
	}
	if (GEditor) { GEditor->RedrawLevelEditingViewports(); }
	return true;
}

ULevelStreaming* UEditorLevelUtils::CreateNewStreamingLevelForWorld(UWorld& InWorld, TSubclassOf<ULevelStreaming> LevelStreamingClass,
	const FString& DefaultFilename, bool bMoveSelectedActorsIntoNewLevel, UWorld* InTemplateWorld)
{
	if (bMoveSelectedActorsIntoNewLevel)
	{
		UE_LOG(LogLevelTools, Error, TEXT("Not implemented in the engine stand-in: moving the selected actors into a new level"));
	}
	const FString PackageName = DefaultFilename;
	// Only a long package name passes: it must start with '/', must not end with '/', and must
	// contain no dot; /Game/Maps/Sub passes, /Game/Maps/Sub.umap does not.
	if (!PackageName.StartsWith(TEXT("/")) || PackageName.EndsWith(TEXT("/")) || PackageName.Contains(TEXT(".")))
	{
		UE_LOG(LogLevelTools, Warning, TEXT("'%s' is not a long package name for a new level"), *PackageName);
		return nullptr;
	}
	UPackage* Package = CreatePackage(*PackageName);
	// The world is named after the last part of the package name, e.g. Sub for /Game/Maps/Sub.
	const FName WorldName(*FPackageName::GetShortName(PackageName));
	if (StaticFindObjectFast(UWorld::StaticClass(), Package, WorldName))
	{
		UE_LOG(LogLevelTools, Warning, TEXT("The package %s already holds a level"), *PackageName);
		return nullptr;
	}
	UWorld* LevelWorld = UWorld::CreateWorld(EWorldType::Inactive, false, WorldName, Package, false);
	ULevel* Level = LevelWorld->PersistentLevel;
	// A null streaming class falls back to always-loaded streaming.
	UClass* StreamingClass = LevelStreamingClass.Get() ? LevelStreamingClass.Get() : ULevelStreamingAlwaysLoaded::StaticClass();
	ULevelStreaming* Streaming = NewObject<ULevelStreaming>(&InWorld, StreamingClass, NAME_None, RF_Transactional);
	if (!Streaming) { return nullptr; }
	Streaming->SetWorldAssetByPackageName(FName(*PackageName));
	// The level is set as loaded right away, so nothing is loaded from disk.
	Streaming->SetLoadedLevel(Level);
	InWorld.AddStreamingLevel(Streaming);
	InWorld.AddLevel(Level);
	// Re-registering components makes the new level's actors appear in the target world.
	for (AActor* Actor : Level->Actors)
	{
		if (Actor) { Actor->ReregisterAllComponents(); }
	}
	return Streaming;
}
