#pragma once
#include "CoreMinimal.h"

class ULevel;
class UWorld;

// Maps on disk for the editor: a world's package is a ".umap" file in a content folder.
class UNREALED_API FEditorFileUtils
{
public:
	// Opens a map, given as its long package name ("/Game/Maps/Yard") or its ".umap" file, as the
	// world the editor edits: loaded from disk when it is not in memory, with its levels handed to
	// it and the components of its actors registered, as a new editor world has them; raises the
	// editor's map change LoadMap with it (a map already open is left as it is). False, with a
	// Warning, when the map cannot be loaded or holds no world.
	static bool LoadMap(const FString& Filename);
	// Stand-in: whether the world holds the levels a map is made of, so that it can be opened as
	// the editor's map: a persistent level inside it, first in its level list, no empty entry in
	// the list and a current level from it (or none). A world read from a changed or damaged file
	// may lack them; OutProblem then says what is wrong. LoadMap refuses such a world.
	static bool HasTheLevelsOfAMap(const UWorld& World, FString& OutProblem);
	// Saves the package of the level's world to its ".umap" file and raises the editor's map change
	// SaveMap with the world; false, with a Warning, for a
	// world outside the content folders (a new untitled one) or a file that cannot be written.
	static bool SaveLevel(ULevel* Level);
	// Saves the editor world's current level.
	static bool SaveCurrentLevel();
};
