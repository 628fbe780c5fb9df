/*
 * Builds the editor's own context menus, main menu and toolbar on request for a given selection,
 * so they can be written out as text or have an entry chosen without a click. A fixed table maps
 * each menu name, matched without regard to case, to a maker function. Each maker first puts the
 * selection where the editor reads it (the content browser's selected assets or folders, or a list
 * of actors or edited objects) and then asks the owning module for the menu. The public functions
 * look up the maker, run it, and hand the menu or toolbar to the dump and choose helpers. The file
 * also presses hotkeys through the main frame's command bindings, rebinds a command's primary
 * chord, and broadcasts level-editor map changes by name.
 */
#include "EditorHostMenus.h"
#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "LevelEditor.h"
#include "MaterialEditorModule.h"
#include "Interfaces/IMainFrameModule.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Input/Events.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Function.h"
#include "UObject/Class.h"

namespace
{
	// A menu made for the selection, or a toolbar; null for both when OutError says why.
	struct FShownMenu
	{
		TSharedPtr<const FMenuBuilder> Menu;
		// Points at the level editor's own toolbar builder, not a copy; only MakeToolBar sets it,
		// and when it is non-null the callers use it instead of Menu.
		const FToolBarBuilder* ToolBar = nullptr;
	};

	// The signature every maker shares: selection paths in, the built menu and an error message
	// out, true on success.
	typedef TFunction<bool(const TArray<FString>&, FShownMenu&, FString&)> FMenuMaker;

	// Every path must name an object of the class in memory.
	template <typename ObjectType>
	bool FindObjects(const TArray<FString>& Paths, TArray<ObjectType*>& OutObjects, FString& OutError)
	{
		// Stops at the first path with no object and names the class and path in OutError; objects
		// found before it stay in OutObjects. An empty list succeeds and finds nothing.
		for (const FString& Path : Paths)
		{
			ObjectType* Object = FindObject<ObjectType>(nullptr, *Path);
			if (!Object)
			{
				OutError = FString::Printf(TEXT("No %s at %s"), *ObjectType::StaticClass()->GetName(), *Path);
				return false;
			}
			OutObjects.Add(Object);
		}
		return true;
	}

	FContentBrowserModule& ContentBrowser(const TArray<FString>* SelectedFolders)
	{
		FContentBrowserModule& Module = FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser"));
		if (SelectedFolders)
		{
			// The folder selection is set before the caller builds its menu, because the content
			// browser's path and background menus are built from whatever it has selected at that
			// moment.
			Module.Get().SetSelectedPathViewFolders(*SelectedFolders);
		}
		return Module;
	}

	FLevelEditorModule& LevelEditor()
	{
		return FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
	}

	bool MakeAssetsMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		TArray<FAssetData> Assets;
		for (const FString& Path : Selection)
		{
			const UObject* Loaded = FindObject<UObject>(nullptr, *Path);
			// Assets already in memory are described from the object, others from the path alone,
			// so an unloaded path still enters the selection and this maker never fails.
			Assets.Add(Loaded ? FAssetData(Loaded) : FAssetData::FromObjectPath(Path));
		}
		FContentBrowserModule& Module = ContentBrowser(nullptr);
		Module.Get().SetSelectedAssets(Assets);
		Out.Menu = MakeShared<FMenuBuilder>(Module.MakeAssetViewContextMenu());
		return true;
	}

	bool MakeNewAssetMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		// Here the selection is folder paths, and the background menu is built for the folders
		// just selected.
		Out.Menu = MakeShared<FMenuBuilder>(ContentBrowser(&Selection).MakeAssetViewBackgroundMenu());
		return true;
	}

	bool MakeFoldersMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		Out.Menu = MakeShared<FMenuBuilder>(ContentBrowser(&Selection).MakePathViewContextMenu());
		return true;
	}

	bool MakeActorsMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		TArray<AActor*> Actors;
		if (!FindObjects(Selection, Actors, OutError))
		{
			return false;
		}
		Out.Menu = MakeShared<FMenuBuilder>(LevelEditor().MakeLevelViewportContextMenu(Actors));
		return true;
	}

	bool MakeMainMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		// Null when the level editor has built no main menu, which the message reports as not
		// open; otherwise the builder is copied into a shared one.
		const FMenuBuilder* MainMenu = LevelEditor().GetLevelEditorMainMenu();
		if (!MainMenu)
		{
			OutError = TEXT("The level editor is not open");
			return false;
		}
		Out.Menu = MakeShared<FMenuBuilder>(*MainMenu);
		return true;
	}

	bool MakeMaterialEditorMenu(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		TArray<UObject*> EditedObjects;
		// Edited objects may be of any class, but each must already be in memory.
		if (!FindObjects(Selection, EditedObjects, OutError))
		{
			return false;
		}
		IMaterialEditorModule& MaterialEditor = FModuleManager::LoadModuleChecked<IMaterialEditorModule>(TEXT("MaterialEditor"));
		Out.Menu = MakeShared<FMenuBuilder>(MaterialEditor.MakeMaterialEditorMenu(EditedObjects));
		return true;
	}

	bool MakeToolBar(const TArray<FString>& Selection, FShownMenu& Out, FString& OutError)
	{
		Out.ToolBar = LevelEditor().GetLevelEditorToolBar();
		if (!Out.ToolBar)
		{
			OutError = TEXT("The level editor is not open");
			return false;
		}
		return true;
	}

	const TArray<TPair<FString, FMenuMaker>>& GetMenuMakers()
	{
		// The table's order is the order GetEditorMenuNames lists and the unknown-menu error
		// shows.
		static const TArray<TPair<FString, FMenuMaker>> Makers = {
			{ TEXT("ContentBrowser.Assets"), &MakeAssetsMenu },
			{ TEXT("ContentBrowser.NewAsset"), &MakeNewAssetMenu },
			{ TEXT("ContentBrowser.Folders"), &MakeFoldersMenu },
			{ TEXT("Viewport.Actors"), &MakeActorsMenu },
			{ TEXT("MainMenu"), &MakeMainMenu },
			{ TEXT("MaterialEditor"), &MakeMaterialEditorMenu },
			{ TEXT("Toolbar"), &MakeToolBar },
		};
		return Makers;
	}

	const FMenuMaker* FindMenuMaker(const FString& MenuName)
	{
		const TPair<FString, FMenuMaker>* Found = GetMenuMakers().FindByPredicate(
			[&MenuName](const TPair<FString, FMenuMaker>& Entry) { return Entry.Key.Equals(MenuName, ESearchCase::IgnoreCase); });
		return Found ? &Found->Value : nullptr;
	}

	const TArray<TPair<FString, EMapChangeType>>& GetMapChangeTypes()
	{
		static const TArray<TPair<FString, EMapChangeType>> Types = {
			{ TEXT("LoadMap"), EMapChangeType::LoadMap },
			{ TEXT("SaveMap"), EMapChangeType::SaveMap },
			{ TEXT("NewMap"), EMapChangeType::NewMap },
			{ TEXT("TearDownWorld"), EMapChangeType::TearDownWorld },
		};
		return Types;
	}

	const TPair<FString, EMapChangeType>* FindMapChangeType(const FString& ChangeTypeName)
	{
		return GetMapChangeTypes().FindByPredicate(
			[&ChangeTypeName](const TPair<FString, EMapChangeType>& Entry) { return Entry.Key.Equals(ChangeTypeName, ESearchCase::IgnoreCase); });
	}
}

bool IsMapChangeTypeName(const FString& ChangeTypeName)
{
	return FindMapChangeType(ChangeTypeName) != nullptr;
}

const TArray<FString>& GetEditorMenuNames()
{
	// Built once from the maker table on the first call and reused afterwards.
	static const TArray<FString> Names = []()
	{
		TArray<FString> Result;
		for (const TPair<FString, FMenuMaker>& Entry : GetMenuMakers())
		{
			Result.Add(Entry.Key);
		}
		return Result;
	}();
	return Names;
}

bool IsEditorMenuName(const FString& MenuName)
{
	return FindMenuMaker(MenuName) != nullptr;
}

namespace
{
	bool OpenEditorMenu(const FString& MenuName, const TArray<FString>& Selection, FShownMenu& OutShown, FString& OutError)
	{
		const FMenuMaker* Maker = FindMenuMaker(MenuName);
		if (!Maker)
		{
			// For "Foo" the message reads: Unknown menu 'Foo' (one of ContentBrowser.Assets,
			// ContentBrowser.NewAsset, ...), listing every table name.
			OutError = FString::Printf(TEXT("Unknown menu '%s' (one of %s)"), *MenuName, *FString::Join(GetEditorMenuNames(), TEXT(", ")));
			return false;
		}
		return (*Maker)(Selection, OutShown, OutError);
	}
}

bool ShowEditorMenu(const FString& MenuName, const TArray<FString>& Selection, FString& OutText, FString& OutError)
{
	FShownMenu Shown;
	if (!OpenEditorMenu(MenuName, Selection, Shown, OutError))
	{
		return false;
	}
	// A successful maker sets exactly one of the two pointers; the toolbar is checked first,
	// otherwise Menu is dumped.
	OutText = Shown.ToolBar ? DumpToolBar(*Shown.ToolBar) : DumpMenu(*Shown.Menu);
	return true;
}

bool ChooseInEditorMenu(const FString& MenuName, const TArray<FString>& Selection, const TArray<FString>& ChoosePath, FString& OutError)
{
	FShownMenu Shown;
	if (!OpenEditorMenu(MenuName, Selection, Shown, OutError))
	{
		return false;
	}
	// The menu is built afresh here, so a caller that shows and then chooses builds it twice, each
	// time from the selection it passes.
	return Shown.ToolBar ? ChooseToolBarEntry(*Shown.ToolBar, ChoosePath, OutError) : ChooseMenuEntry(*Shown.Menu, ChoosePath, OutError);
}

EHotkeyPress PressEditorHotkey(const FString& ChordText)
{
	FInputChord Chord;
	if (!ParseInputChord(ChordText, Chord))
	{
		return EHotkeyPress::UnknownChord;
	}
	// The chord's flags become the left-hand Shift, Ctrl, Alt and Command keys, with every
	// right-hand key and Caps Lock off.
	const FModifierKeysState Modifiers(Chord.bShift, false, Chord.bCtrl, false, Chord.bAlt, false, Chord.bCmd, false, false);
	// The key event carries no character code and is not a repeat; only the main frame's command
	// bindings see it, and the result says whether one of them handled it.
	const bool bRan = IMainFrameModule::Get().GetMainFrameCommandBindings()->ProcessCommandBindings(FKeyEvent(Chord.Key, Modifiers, 0, false, 0, 0));
	return bRan ? EHotkeyPress::Ran : EHotkeyPress::NothingRan;
}

bool SetCommandChord(const FString& ContextName, const FString& CommandName, const FString& ChordText)
{
	FInputChord Chord;
	const TSharedPtr<FUICommandInfo> Command = FInputBindingManager::Get().FindCommandInContext(FName(*ContextName), FName(*CommandName));
	// Fails when the context has no such command or the text is not a chord; the chord is parsed
	// only once the command is found, and the existing binding then stays as it was.
	if (!Command.IsValid() || !ParseInputChord(ChordText, Chord))
	{
		return false;
	}
	Command->SetActiveChord(Chord, EMultipleKeyBindingIndex::Primary);
	return true;
}

bool RaiseMapChange(const FString& ChangeTypeName, const FString& WorldPath, FString& OutError)
{
	const TPair<FString, EMapChangeType>* Type = FindMapChangeType(ChangeTypeName);
	if (!Type)
	{
		OutError = FString::Printf(TEXT("Unknown map change '%s' (one of LoadMap, SaveMap, NewMap, TearDownWorld)"), *ChangeTypeName);
		return false;
	}
	// The default is the editor's current world, or null without an editor; a non-empty path
	// replaces it and must name a world in memory.
	UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	if (!WorldPath.IsEmpty())
	{
		World = FindObject<UWorld>(nullptr, *WorldPath);
		if (!World)
		{
			OutError = FString::Printf(TEXT("No World at %s"), *WorldPath);
			return false;
		}
	}
	// The level editor module broadcasts the change to its listeners with the chosen world, which
	// may be null when no editor world exists.
	LevelEditor().BroadcastMapChanged(World, Type->Value);
	return true;
}
