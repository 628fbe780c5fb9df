/*
 * Checks that the main frame module hands out one shared command list and builds the main menu as
 * five pull-downs. An extender hooked before the HelpOnline section appears above it. Choosing an
 * entry that does nothing in the headless editor fails with a readable error.
 */
#include "Interfaces/IMainFrameModule.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include <gtest/gtest.h>

TEST(MainFrame, TheMainMenuOpensItsPullDownsWithTheirHooksAndTheCommandListIsOneForTheFrame)
{
	IMainFrameModule& Module = IMainFrameModule::Get();
	// Two separate Get calls must return the same command bindings object.
	EXPECT_EQ(Module.GetMainFrameCommandBindings().Get(), IMainFrameModule::Get().GetMainFrameCommandBindings().Get());
	const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	Extender->AddMenuExtension(TEXT("HelpOnline"), EExtensionHook::Before, nullptr, FMenuExtensionDelegate::CreateLambda([](FMenuBuilder& Menu)
	{
		Menu.AddMenuEntry(FText::FromString(TEXT("Before Help")), FText(), FSlateIcon(), FUIAction());
	}));
	const FMenuBuilder Menu = Module.MakeMainMenu(nullptr, Extender);
	EXPECT_EQ(DumpMenu(Menu).ToStd(),
		"File >\n  [Load and Save]\n  New Level...\n  Open Level...\n  Save Current Level\n"
		"Edit >\n  [History]\n  Undo\n  Redo\n"
		"Window >\n  [Level Editor]\n  Content Browser\n  Outliner\n"
		"Tools >\n  [Programming]\n  New C++ Class...\n  [Instrumentation]\n  Session Frontend\n"
		"Help >\n  Before Help\n  [Online]\n  Documentation\n");
	ASSERT_EQ(Menu.GetEntries().Num(), 5);
	EXPECT_TRUE(Menu.GetEntries()[0].bOpenSubMenuOnClick);
	FString Error;
	// The path is the pull-down label followed by the entry; Undo is refused and the reason is
	// reported through Error.
	EXPECT_FALSE(ChooseMenuEntry(Menu, { TEXT("Edit"), TEXT("Undo") }, Error));
	EXPECT_EQ(Error, FString(TEXT("'Undo' does nothing in the headless editor")));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
}
