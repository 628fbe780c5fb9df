#pragma once
#include "CoreMinimal.h"

// The menus the headless editor shows on request, by name: "ContentBrowser.Assets",
// "ContentBrowser.NewAsset", "ContentBrowser.Folders", "Viewport.Actors", "MainMenu",
// "MaterialEditor", "Toolbar".
bool IsEditorMenuName(const FString& MenuName);
const TArray<FString>& GetEditorMenuNames();

// Opens the named menu as the editor would for the selection (asset object paths, folder paths,
// actor or edited-object paths, depending on the menu; actors and edited objects must exist) and
// writes it as a user would read it into OutText. False with OutError on failure.
bool ShowEditorMenu(const FString& MenuName, const TArray<FString>& Selection, FString& OutText, FString& OutError);

// Opens the named menu in the same way and chooses the entry that the labels lead to (through
// sub-menus, or a toolbar's drop-downs). False with OutError on failure.
bool ChooseInEditorMenu(const FString& MenuName, const TArray<FString>& Selection, const TArray<FString>& ChoosePath, FString& OutError);

enum class EHotkeyPress : uint8
{
	Ran,
	NothingRan,
	UnknownChord,
};

// Presses the chord (such as "Ctrl+Shift+A") in the editor's main frame, which runs the command
// bound to it.
EHotkeyPress PressEditorHotkey(const FString& ChordText);

// Gives the command of the context the chord as its primary chord, as the user does in the
// editor's keyboard-shortcut settings. False when there is no such command or chord.
bool SetCommandChord(const FString& ContextName, const FString& CommandName, const FString& ChordText);

bool IsMapChangeTypeName(const FString& ChangeTypeName);

// Has the level editor tell that its map changed ("LoadMap", "SaveMap", "NewMap" or
// "TearDownWorld"), with the world at WorldPath, or with the editor's world when the path is empty.
// False with OutError for another change or a path that names no world.
bool RaiseMapChange(const FString& ChangeTypeName, const FString& WorldPath, FString& OutError);
