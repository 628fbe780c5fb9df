#include "FileHelpers.h"
#include "Editor.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogFileHelpers, Log, All);

namespace
{
	// The long package name of a map given by name or by file; empty when it names neither.
	FString MapPackageName(const FString& Filename)
	{
		if (FPackageName::IsValidLongPackageName(Filename)) { return Filename; }
		FString PackageName;
		return FPackageName::TryConvertFilenameToLongPackageName(Filename, PackageName) ? PackageName : FString();
	}

	UWorld* WorldInPackage(UPackage* Package)
	{
		return Package ? FindObject<UWorld>(Package, *FPackageName::GetShortName(Package->GetName())) : nullptr;
	}

	// A world that lacks the levels a map is made of is refused, and dropped so that the next
	// load reads its file again.
	bool RefuseWorldWithoutLevels(UWorld* World)
	{
		FString Problem;
		if (FEditorFileUtils::HasTheLevelsOfAMap(*World, Problem)) { return false; }
		const UPackage* Package = World->GetOutermost();
		const FString& Filename = Package->GetLoadedPath();
		UE_LOG(LogFileHelpers, Warning, TEXT("Cannot open the map %s from %s: %s"), *Package->GetName(), Filename.IsEmpty() ? TEXT("memory") : *Filename, *Problem);
		if (World != GEditor->GetEditorWorldContext().World())
		{
			World->ClearFlags(RF_Standalone);
			World->MarkAsGarbage();
		}
		return true;
	}

	// A map package still in memory whose world is no longer valid (one refused when it was
	// opened) is collected first, so that the map is read again from its file.
	void ForgetClosedMap(const FString& PackageName)
	{
		UPackage* InMemory = FindPackage(nullptr, *PackageName);
		if (InMemory && !IsValid(WorldInPackage(InMemory))) { CollectGarbage(RF_Standalone); }
	}
}

bool FEditorFileUtils::LoadMap(const FString& Filename)
{
	const FString PackageName = MapPackageName(Filename);
	if (PackageName.IsEmpty() || !GEditor)
	{
		UE_LOG(LogFileHelpers, Warning, TEXT("Cannot open the map %s: it names no package in a content folder"), *Filename);
		return false;
	}
	ForgetClosedMap(PackageName);
	UWorld* World = WorldInPackage(LoadPackage(nullptr, *PackageName, 0));
	if (!IsValid(World))
	{
		UE_LOG(LogFileHelpers, Warning, TEXT("Cannot open the map %s: it cannot be loaded or holds no world"), *PackageName);
		return false;
	}
	if (RefuseWorldWithoutLevels(World)) { return false; }
	if (World == GEditor->GetEditorWorldContext().World()) { return true; }
	World->WorldType = EWorldType::Editor;
	World->AddToRoot();
	World->InitWorld();
	World->UpdateWorldComponents(false, false);
	GEditor->ReplaceEditorWorld(World);
	FEditorDelegates::MapChanged.Broadcast(World, EMapChangeType::LoadMap);
	return true;
}

bool FEditorFileUtils::HasTheLevelsOfAMap(const UWorld& World, FString& OutProblem)
{
	if (!World.PersistentLevel || World.PersistentLevel->GetOuter() != &World)
	{
		OutProblem = TEXT("its world has no persistent level of its own");
	}
	else if (World.GetLevels().Num() == 0 || World.GetLevels()[0] != World.PersistentLevel)
	{
		OutProblem = TEXT("its persistent level is not first in the world's levels");
	}
	else if (World.GetLevels().Contains(nullptr))
	{
		OutProblem = TEXT("the world's levels hold an entry that is no level");
	}
	else if (World.GetCurrentLevel() && !World.GetLevels().Contains(World.GetCurrentLevel()))
	{
		OutProblem = TEXT("its current level is not one of the world's levels");
	}
	else
	{
		return true;
	}
	return false;
}

bool FEditorFileUtils::SaveLevel(ULevel* Level)
{
	UWorld* World = Level ? Level->GetTypedOuter<UWorld>() : nullptr;
	UPackage* Package = World ? World->GetOutermost() : nullptr;
	FString Filename;
	if (!Package || !FPackageName::IsValidLongPackageName(Package->GetName()))
	{
		UE_LOG(LogFileHelpers, Warning, TEXT("Cannot save the level %s: its world is in no content folder; give it a map name first"), Level ? *Level->GetPathName() : TEXT("None"));
		return false;
	}
	if (!FPackageName::GetPackageSaveFilename(Package, Filename) || !UPackage::SavePackage(Package, World, RF_Standalone, *Filename)) { return false; }
	FEditorDelegates::MapChanged.Broadcast(World, EMapChangeType::SaveMap);
	return true;
}

bool FEditorFileUtils::SaveCurrentLevel()
{
	UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	return SaveLevel(World ? World->GetCurrentLevel() : nullptr);
}
