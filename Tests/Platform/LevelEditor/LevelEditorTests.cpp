/*
 * Tests how the level editor module builds its menus. The first test registers a toolbar extender
 * and a menu extender before the UI is summoned. It checks the toolbar and main menu dumps, then
 * checks that removing or adding the toolbar extender rebuilds the toolbar. The second test gives
 * actors to the viewport context-menu extender delegates, checks which command list they receive,
 * and sends map changes to a subscriber. Each test gets the module through the helper below and
 * finishes by unloading LevelEditor and then MainFrame.
 */
#include "LevelEditor.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	// LoadModuleChecked loads the module if needed and fails hard instead of returning null, so
	// callers can take a reference.
	FLevelEditorModule& LevelEditor()
	{
		return FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
	}
}

TEST(LevelEditor, SummoningBuildsTheMainMenuAndToolbarWithTheExtendersRegisteredThen)
{
	FLevelEditorModule& Module = LevelEditor();
	// No toolbar exists yet, so both extenders below are registered before the first build.
	EXPECT_EQ(Module.GetLevelEditorToolBar(), nullptr);
	const TSharedRef<FExtender> ToolBarExtender = MakeShared<FExtender>();
	// Counts runs of the toolbar extension; each toolbar build that includes the extender adds
	// one.
	int32 ToolBarBuilds = 0;
	// The extension is hooked after Play, so its Added section appears between Play and Settings
	// in the expected dump.
	ToolBarExtender->AddToolBarExtension(TEXT("Play"), EExtensionHook::After, nullptr, FToolBarExtensionDelegate::CreateLambda([&ToolBarBuilds](FToolBarBuilder& ToolBar)
	{
		++ToolBarBuilds;
		ToolBar.BeginSection(TEXT("Added"));
		ToolBar.AddToolBarButton(FUIAction(), NAME_None, FText::FromString(TEXT("Extra")));
		ToolBar.EndSection();
	}));
	Module.GetToolBarExtensibilityManager()->AddExtender(ToolBarExtender);
	const TSharedRef<FExtender> MenuExtender = MakeShared<FExtender>();
	MenuExtender->AddMenuExtension(TEXT("Instrumentation"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([](FMenuBuilder& Menu)
	{
		Menu.AddMenuEntry(FText::FromString(TEXT("Extra Tool")), FText(), FSlateIcon(), FUIAction());
	}));
	Module.GetMenuExtensibilityManager()->AddExtender(MenuExtender);

	Module.SummonLevelEditorUI();
	EXPECT_EQ(ToolBarBuilds, 1);
	EXPECT_EQ(DumpToolBar(*Module.GetLevelEditorToolBar()).ToStd(),
		"[File]\nSave Current (button)\n[Content]\nContent (button)\n[Play]\nPlay (button)\nLaunch (button)\n[Added]\nExtra (button)\n[Settings]\nSettings (button)\n");
	// The extension hooked after Instrumentation shows up in the Tools pull-down as a separator
	// followed by Extra Tool.
	EXPECT_TRUE(DumpMenu(*Module.GetLevelEditorMainMenu()).Contains(TEXT("Tools >\n  [Programming]\n  New C++ Class...\n  [Instrumentation]\n  Session Frontend\n  ---\n  Extra Tool\n")));

	// Once open, the level editor builds its menus again when an extender comes or goes.
	Module.GetToolBarExtensibilityManager()->RemoveExtender(ToolBarExtender);
	EXPECT_FALSE(DumpToolBar(*Module.GetLevelEditorToolBar()).Contains(TEXT("Extra")));
	Module.GetToolBarExtensibilityManager()->AddExtender(ToolBarExtender);
	// The count is 2, not 3: the rebuild on removal ran without this extender, and adding it back
	// caused the only further call.
	EXPECT_EQ(ToolBarBuilds, 2);
	EXPECT_TRUE(DumpToolBar(*Module.GetLevelEditorToolBar()).Contains(TEXT("Extra")));
	// Unloading both modules keeps the UI and extenders from this test out of the next one.
	FModuleManager::Get().UnloadModule(TEXT("LevelEditor"));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
}

TEST(LevelEditor, TheViewportMenuHandsItsCommandsAndTheActorsToItsExtendersAndTheMapEventReachesItsHandlers)
{
	FLevelEditorModule& Module = LevelEditor();
	// The package path and object names give the actor the path
	// /Game/LevelEditorTest.LevelEditorTest:Lamp, which becomes the extender's menu label.
	UWorld* World = NewObject<UWorld>(CreatePackage(TEXT("/Game/LevelEditorTest")), TEXT("LevelEditorTest"), RF_Public);
	AActor* Actor = NewObject<AActor>(World, TEXT("Lamp"));
	TSharedPtr<FUICommandList> SeenCommands;
	// The delegate receives a command list and the selected actors. It records the commands and
	// returns an extender that adds an entry named after the first actor.
	Module.GetAllLevelViewportContextMenuExtenders().Add(FLevelViewportMenuExtender_SelectedActors::CreateLambda(
		[&SeenCommands](const TSharedRef<FUICommandList> Commands, const TArray<AActor*> Actors)
	{
		SeenCommands = Commands;
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		// Actors[0] needs at least one actor; the menu below is made with exactly one.
		const FString Label = Actors[0]->GetPathName();
		Extender->AddMenuExtension(TEXT("ActorTypeTools"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([Label](FMenuBuilder& Menu)
		{
			Menu.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
		}));
		return Extender;
	}));
	// The entry hooked after ActorTypeTools follows a separator inside Actor Type Tools, between
	// the Actor and Transform sections.
	EXPECT_EQ(DumpMenu(Module.MakeLevelViewportContextMenu({ Actor })).ToStd(),
		"[Actor]\nCut\nCopy\nDelete\n[Actor Type Tools]\nSelect All of This Class\n---\n/Game/LevelEditorTest.LevelEditorTest:Lamp\n[Transform]\nSnap to Floor\n");
	// The delegate is given the module's global level editor actions, not a list of its own.
	EXPECT_EQ(SeenCommands, TSharedPtr<FUICommandList>(Module.GetGlobalLevelEditorActions()));

	TArray<FString> Heard;
	const FDelegateHandle Handle = Module.OnMapChanged().AddLambda([&Heard](UWorld* InWorld, EMapChangeType Type)
	{
		// Records the world name and the change type as an integer; a null world is recorded as
		// none.
		Heard.Add(FString::Printf(TEXT("%s %d"), InWorld ? *InWorld->GetName() : TEXT("none"), (int32)Type));
	});
	Module.BroadcastMapChanged(World, EMapChangeType::SaveMap);
	Module.BroadcastMapChanged(nullptr, EMapChangeType::TearDownWorld);
	// The expected 1 and 3 are the integer values of SaveMap and TearDownWorld.
	EXPECT_EQ(Heard, TArray<FString>({ TEXT("LevelEditorTest 1"), TEXT("none 3") }));
	Module.OnMapChanged().Remove(Handle);
	FModuleManager::Get().UnloadModule(TEXT("LevelEditor"));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
}
