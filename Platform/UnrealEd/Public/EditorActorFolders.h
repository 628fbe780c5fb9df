#pragma once
#include "CoreMinimal.h"
#include "UnrealEdGlobals.h"
#include "Folder.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UWorld;

// The world outliner's folders, per world: created and deleted ones, and the folders actors are in.
class UNREALED_API FActorFolders
{
public:
	static FActorFolders& Get();

	// Adds a folder and the folders above it; None or an existing folder changes nothing.
	void CreateFolder(UWorld& InWorld, const FFolder& InFolder);
	// Takes the folder off the list; the actors in it keep their path.
	void DeleteFolder(UWorld& InWorld, const FFolder& InFolderToDelete);
	// Renames a folder, the folders below it and the paths of the actors in them. False, with
	// nothing changed, for None, the same name, a folder below itself, a name that is already a
	// folder, or when there was nothing to rename.
	bool RenameFolderInWorld(UWorld& World, const FFolder& OldPath, const FFolder& NewPath);
	// The actors whose folder path is one of the paths (not folders below them), in world order.
	void GetActorsFromFolders(const UWorld& InWorld, const TArray<FName>& Paths, TArray<AActor*>& OutActors,
		const FFolder::FRootObject& InFolderRootObject = FFolder::FRootObject());
	// Moves every selected actor (and the actors attached to it) into the folder.
	void SetSelectedFolderPath(const FFolder& InFolder) const;
	bool ContainsFolder(UWorld& InWorld, const FFolder& InFolder);
	// The world's folders in the order they were added.
	TArray<FFolder> GetFolders(UWorld& InWorld);

private:
	FActorFolders() = default;
	TArray<FFolder>& FoldersOf(UWorld& InWorld);
	void AddFolderWithParents(TArray<FFolder>& Folders, const FFolder& InFolder);
	void OnActorFolderChanged(const AActor* InActor, FName OldPath);
	void BindToEngine();

	TMap<FWeakObjectPtr, TArray<FFolder>> WorldFolders;
	UObject* BoundEngine = nullptr;
	FDelegateHandle FolderChangedHandle;
};
