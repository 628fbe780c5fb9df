#pragma once
#include "Kestrix.h"
#include "ToolsSettings.h"
#include "PythonScriptPlugin.h"
#include "LevelEditor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Modules/ModuleManager.h"
#include "TestProject.h"
#include <gtest/gtest.h>

// A fresh project holding the menu and hotkey files of Tests/Fixtures/EditorHooks (written before
// start-up, so that no default content is copied), and an editor started on it: the Python
// plug-in, the module (with its registrations) and the level editor's menus and toolbar.
class FEditorHooksTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		TestProject::Reset();
		TestProject::LinkRepositoryPlugin();
		bSettingsDefaultsWritten = false;
		WriteFixture(TEXT("MenuConfig.json"), "KX/Kestrix/UI/MenuConfig.json");
		WriteFixture(TEXT("HotkeyConfig.json"), "KX/Kestrix/UI/HotkeyConfig.json");
		FSlateApplication::Create();
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		StartKestrix();
	}

	// Closes the editor: the module, then the editor's own modules, so that no level editor stays
	// open for the next test.
	virtual void TearDown() override
	{
		FSlateApplication::Shutdown();
		for (const TCHAR* ModuleName : { TEXT("Kestrix"), TEXT("LevelEditor"), TEXT("MaterialEditor"), TEXT("ContentBrowser"), TEXT("MainFrame"), TEXT("PythonScriptPlugin") })
		{
			FModuleManager::Get().UnloadModule(ModuleName);
		}
		TestProject::Reset();
	}

	// Start-up as the editor does it: the module, then the level editor's menus and toolbar.
	void StartKestrix()
	{
		Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
		ASSERT_NE(Module, nullptr);
		LevelEditor().SummonLevelEditorUI();
		FPythonScriptPlugin::ClearCommandHistory();
	}

	void RestartKestrix()
	{
		FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
		StartKestrix();
	}

	static void WriteFixture(const TCHAR* FixtureName, const std::filesystem::path& ProjectPath)
	{
		FString Text;
		FFileHelper::LoadFileToString(Text, *(FString(KESTRIX_FIXTURES_DIR) / TEXT("EditorHooks") / FixtureName));
		TestProject::WriteFile(ProjectPath, Text);
	}

	static FLevelEditorModule& LevelEditor()
	{
		return FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
	}

	// The section headings of the menu, in order, as a user reads them.
	static TArray<FString> Headings(const FMenuBuilder& Menu)
	{
		TArray<FString> Lines;
		DumpMenu(Menu).ParseIntoArray(Lines, TEXT("\n"), true);
		return Lines.FilterByPredicate([](const FString& Line) { return Line.StartsWith(TEXT("[")); });
	}

	static FString LastCommand()
	{
		const TArray<FString>& History = FPythonScriptPlugin::GetCommandHistory();
		return History.IsEmpty() ? FString() : History.Last();
	}

	FKestrixModule* Module = nullptr;
};
