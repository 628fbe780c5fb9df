/*
 * Keeps a list of actor folder paths for each world, so folders can exist without actors and can
 * be created, removed, renamed and listed. A world's list is built lazily from its actors' folders
 * the first time it is asked for, and it is keyed by a weak pointer to the world. The engine's
 * folder-changed event is hooked on first use, so any folder an actor moves into is added along
 * with its parents. Renaming rewrites both the stored folders and the folder paths of actors at or
 * below the old path.
 */
#include "EditorActorFolders.h"
#include "Editor.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"

FActorFolders& FActorFolders::Get()
{
	static FActorFolders Instance;
	// Binding runs on every Get, so a GEngine that appears or changes after the singleton exists
	// is still hooked; the early return in BindToEngine prevents subscribing twice to the same
	// engine.
	Instance.BindToEngine();
	return Instance;
}

void FActorFolders::BindToEngine()
{
	if (BoundEngine == GEngine) { return; }
	BoundEngine = GEngine;
	if (GEngine)
	{
		FolderChangedHandle = GEngine->OnLevelActorFolderChanged().AddRaw(this, &FActorFolders::OnActorFolderChanged);
	}
}

void FActorFolders::OnActorFolderChanged(const AActor* InActor, FName OldPath)
{
	UWorld* World = InActor ? InActor->GetWorld() : nullptr;
	// An actor moved out of every folder adds nothing.
	if (World && !InActor->GetFolderPath().IsNone()) { AddFolderWithParents(FoldersOf(*World), InActor->GetFolder()); }
}

TArray<FFolder>& FActorFolders::FoldersOf(UWorld& InWorld)
{
	const FWeakObjectPtr Key(&InWorld);
	// A world seen before gets its stored list back, so later actor changes reach it only through
	// the folder-changed event.
	if (TArray<FFolder>* Found = WorldFolders.Find(Key)) { return *Found; }
	// A world met for the first time lists the folders its actors are in.
	TArray<FFolder>& Folders = WorldFolders.Add(Key, TArray<FFolder>());
	for (FActorIterator It(&InWorld); It; ++It)
	{
		if (!It->GetFolderPath().IsNone()) { AddFolderWithParents(Folders, It->GetFolder()); }
	}
	return Folders;
}

void FActorFolders::AddFolderWithParents(TArray<FFolder>& Folders, const FFolder& InFolder)
{
	// Parents are added before the folder itself, and the Contains check keeps each folder in the
	// list only once.
	if (InFolder.IsNone() || Folders.Contains(InFolder)) { return; }
	AddFolderWithParents(Folders, InFolder.GetParent());
	Folders.Add(InFolder);
}

void FActorFolders::CreateFolder(UWorld& InWorld, const FFolder& InFolder)
{
	AddFolderWithParents(FoldersOf(InWorld), InFolder);
}

void FActorFolders::DeleteFolder(UWorld& InWorld, const FFolder& InFolderToDelete)
{
	// Only this exact folder is removed; its subfolders and the actors in it are left as they are.
	FoldersOf(InWorld).Remove(InFolderToDelete);
}

bool FActorFolders::ContainsFolder(UWorld& InWorld, const FFolder& InFolder)
{
	return FoldersOf(InWorld).Contains(InFolder);
}

TArray<FFolder> FActorFolders::GetFolders(UWorld& InWorld)
{
	// Returns a copy, so callers cannot change the stored list.
	return FoldersOf(InWorld);
}

namespace
{
	// The path a folder at or below OldPath gets when OldPath becomes NewPath.
	FFolder Renamed(const FFolder& Folder, const FFolder& OldPath, const FFolder& NewPath)
	{
		// The old prefix is cut off by its length and the rest is appended to the new path:
		// renaming A to X turns A/B/C into X/B/C.
		const FString Suffix = Folder.GetPath().ToString().Mid(OldPath.GetPath().ToString().Len());
		return FFolder(FName(*(NewPath.GetPath().ToString() + Suffix)), Folder.GetRootObject());
	}

	bool IsAtOrBelow(const FFolder& Folder, const FFolder& Root) { return Folder == Root || Folder.IsChildOf(Root); }
}

bool FActorFolders::RenameFolderInWorld(UWorld& World, const FFolder& OldPath, const FFolder& NewPath)
{
	// Refuses a none path, a rename that changes nothing, and moving a folder below itself, such
	// as A to A/B.
	if (OldPath.IsNone() || NewPath.IsNone() || OldPath.GetPath() == NewPath.GetPath() || NewPath.IsChildOf(OldPath)) { return false; }
	TArray<FFolder>& Folders = FoldersOf(World);
	// A new path that is already in use is refused, not merged.
	if (Folders.Contains(NewPath)) { return false; }
	TArray<FFolder> ToRename = Folders.FilterByPredicate([&OldPath](const FFolder& Folder) { return IsAtOrBelow(Folder, OldPath); });
	if (ToRename.Num() == 0) { return false; }
	// New folders and their parents are added while the old ones are still listed.
	for (const FFolder& Folder : ToRename) { AddFolderWithParents(Folders, Renamed(Folder, OldPath, NewPath)); }
	for (FActorIterator It(&World); It; ++It)
	{
		if (!It->GetFolderPath().IsNone() && IsAtOrBelow(It->GetFolder(), OldPath)) { It->SetFolderPath(Renamed(It->GetFolder(), OldPath, NewPath).GetPath()); }
	}
	// Every refusal happens before any change, so a false return leaves folders and actors
	// untouched.
	for (const FFolder& Folder : ToRename) { Folders.Remove(Folder); }
	return true;
}

void FActorFolders::GetActorsFromFolders(const UWorld& InWorld, const TArray<FName>& Paths, TArray<AActor*>& OutActors, const FFolder::FRootObject& InFolderRootObject)
{
	for (FActorIterator It(&InWorld); It; ++It)
	{
		const FName Path = It->GetFolderPath();
		// Only exact path matches count, so actors in subfolders of a listed path are not
		// returned.
		if (!Path.IsNone() && Paths.Contains(Path)) { OutActors.Add(*It); }
	}
}

void FActorFolders::SetSelectedFolderPath(const FFolder& InFolder) const
{
	if (!GEditor) { return; }
	for (FSelectionIterator It(GEditor->GetSelectedActorIterator()); It; ++It)
	{
		// Selected objects that are not actors are skipped; each selected actor gets the path set
		// recursively.
		if (AActor* Actor = Cast<AActor>(*It)) { Actor->SetFolderPath_Recursively(InFolder.GetPath()); }
	}
}
