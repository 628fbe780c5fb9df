/*
 * Tests of how FToolsSettings starts up and answers queries: copying the plug-in's default KX tree
 * into the project, filling only the missing ini keys, the toolbar switches under the console
 * variable, and the path and value getters. Each test starts from a reset project, a fresh
 * settings object and a cleared bSettingsDefaultsWritten flag, so a test can tell whether its own
 * start-up wrote the defaults. The console variable is put back to -1 before and after every test,
 * because its value outlives a single test.
 */
#include "ToolsSettings.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	class ToolsSettingsTest : public ::testing::Test
	{
	protected:
		// The project is reset before the settings object is made, so the object is built against
		// the empty project.
		void SetUp() override
		{
			TestProject::Reset();
			bSettingsDefaultsWritten = false;
			Settings = MakeUnique<FToolsSettings>();
			// -1 leaves every toolbar switch to the ini, as the first toolbar case shows.
			SetOverride(-1);
		}

		void TearDown() override
		{
			// Restored before the project goes away, so a test that forced the switches cannot
			// change the results of the next one.
			SetOverride(-1);
			Settings.Reset();
			TestProject::Reset();
		}

		// A plug-in folder of its own whose default content holds only the given Config.ini.
		static void MakePluginWithDefaults(const FString& PluginIni, const FString& DefaultConfigIni)
		{
			// An empty PluginIni leaves the plug-in ini unwritten.
			if (!PluginIni.IsEmpty())
			{
				TestProject::WriteFile("Plugins/Kestrix/Config/Plugin_Config.ini", PluginIni);
			}
			TestProject::WriteFile("Plugins/Kestrix/Resources/DefaultPythonSource/KX/Kestrix/Config/Config.ini", DefaultConfigIni);
			// The menu file is part of the default tree, so a copy makes bMenuConfigFileExists
			// true.
			TestProject::WriteFile("Plugins/Kestrix/Resources/DefaultPythonSource/KX/Kestrix/UI/MenuConfig.json", TEXT("{}"));
		}

		// The console variable is looked up by name on every call and its result is used without a
		// null check, so the variable must already be registered when this runs.
		static void SetOverride(int32 Value)
		{
			IConsoleManager::Get().FindConsoleVariable(TEXT("Kestrix.OverrideEnabled"))->Set(Value);
		}

		FString ProjectValue(const TCHAR* Section, const TCHAR* Key) const
		{
			// GetString leaves Value unchanged when the key is missing, so a missing key comes
			// back as an empty string.
			FString Value;
			GConfig->GetString(Section, Key, Value, Settings->ProjectConfigIniPath);
			return Value;
		}

		static FString Full(const FString& Path) { return FPaths::ConvertRelativePathToFull(Path); }

		TUniquePtr<FToolsSettings> Settings;
	};
}

TEST_F(ToolsSettingsTest, FirstStartCopiesTheDefaultTreeAndFillsOnlyMissingKeys)
{
	MakePluginWithDefaults(TEXT("[Advanced]\nCopyInitialResource=True\n"),
		TEXT("[Settings]\nPythonContentFolder=/Custom/Python\n[Advanced]\nLogNumberLimit=-1\n"));
	FTestLogCapture Log;

	Settings->InitializeSettings();

	const FString Source = FPaths::ProjectDir() + TEXT("/Plugins/Kestrix/Resources/DefaultPythonSource/KX");
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning,
		FString::Printf(TEXT("Copy Default UI, Config, Python %s %s "), *Source, *Settings->ProjectKXFolderPath)));
	EXPECT_TRUE(TestProject::Exists("KX/Kestrix/UI/MenuConfig.json"));
	EXPECT_TRUE(Settings->bMenuConfigFileExists);
	EXPECT_TRUE(bSettingsDefaultsWritten);

	// Keys present in the default Config.ini keep their values (LogNumberLimit stays -1, not
	// 10240), missing keys get built-in defaults, and ToolsTabOnToolbarEnabled is never written.
	const FString Written = TestProject::ReadFile("KX/Kestrix/Config/Config.ini");
	EXPECT_TRUE(Written.Contains(TEXT("PythonContentFolder=/Custom/Python")));
	EXPECT_TRUE(Written.Contains(TEXT("LogNumberLimit=-1")));
	EXPECT_TRUE(Written.Contains(TEXT("MenuConfigFilePath=/KX/Kestrix/UI/MenuConfig.json")));
	EXPECT_TRUE(Written.Contains(TEXT("SButtonHorizontalPadding=-16")));
	EXPECT_TRUE(Written.Contains(TEXT("LogOnTickWarnings=True")));
	EXPECT_FALSE(Written.Contains(TEXT("ToolsTabOnToolbarEnabled")));
	EXPECT_EQ(FToolsSettings::GetLogNumberLimit(), -1);
}

TEST_F(ToolsSettingsTest, CopySwitchedOffCopiesNothingButStillWritesDefaults)
{
	MakePluginWithDefaults(TEXT("[Advanced]\nCopyInitialResource=False\n"), TEXT("[Advanced]\nLogNumberLimit=5\n"));
	FTestLogCapture Log;

	Settings->InitializeSettings();

	EXPECT_FALSE(TestProject::Exists("KX/Kestrix/UI"));
	// Nothing was copied, so the 5 in the plug-in's Config.ini is never seen and the built-in
	// 10240 is written instead.
	EXPECT_EQ(ProjectValue(TEXT("Advanced"), TEXT("LogNumberLimit")), FString(TEXT("10240")));
	// The plug-in ini keeps the False it was given rather than being reset to the default.
	EXPECT_TRUE(TestProject::ReadFile("Plugins/Kestrix/Config/Plugin_Config.ini").Contains(TEXT("CopyInitialResource=False")));
	for (const FTestLogCapture::FLine& Line : Log.Lines)
	{
		EXPECT_FALSE(Line.Text.StartsWith(TEXT("Copy Default"))) << *Line.Text;
	}
	EXPECT_FALSE(Settings->bMenuConfigFileExists);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning,
		FString::Printf(TEXT("Can't find MenuConfigFile @: %s"), *FToolsSettings::GetMenuConfigFilePath())));
}

TEST_F(ToolsSettingsTest, ExistingKXFolderIsNeverCopiedInto)
{
	MakePluginWithDefaults(TEXT("[Advanced]\nCopyInitialResource=True\n"), TEXT("[Advanced]\nLogNumberLimit=5\n"));
	// Only an empty KX folder is made; its existence alone is enough to stop the copy.
	std::filesystem::create_directories(TestProject::Root() / "KX");

	Settings->InitializeSettings();

	EXPECT_FALSE(TestProject::Exists("KX/Kestrix/UI"));
	EXPECT_EQ(ProjectValue(TEXT("Advanced"), TEXT("LogNumberLimit")), FString(TEXT("10240")));
}

// With no plug-in folder at all, both missing pieces are reported and nothing is copied.
TEST_F(ToolsSettingsTest, MissingPluginIniOrSourceFolderAreReported)
{
	FTestLogCapture Log;
	Settings->InitializeSettings();

	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, FString::Printf(TEXT("Can't find Plugin config: %s "), *Settings->PluginConfigIniPath)));
	const FString Source = FPaths::ProjectDir() + TEXT("/Plugins/Kestrix/Resources/DefaultPythonSource/KX");
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, FString::Printf(TEXT("Can't find DefaultPythonSourcePath @: %s"), *Source)));
	EXPECT_FALSE(TestProject::Exists("KX/Kestrix/UI"));
	// The plug-in ini gains its one key with the default.
	EXPECT_TRUE(TestProject::ReadFile("Plugins/Kestrix/Config/Plugin_Config.ini").Contains(TEXT("CopyInitialResource=True")));
}

TEST_F(ToolsSettingsTest, SecondStartUpRefreshesTheMenuFlagButWritesNoDefaults)
{
	MakePluginWithDefaults(TEXT("[Advanced]\nCopyInitialResource=True\n"), TEXT("[Advanced]\nLogNumberLimit=5\n"));
	Settings->InitializeSettings();
	ASSERT_TRUE(Settings->bMenuConfigFileExists);

	// A key removed after the first start, and flushed to disk, tests whether the second start
	// fills it in again.
	GConfig->RemoveKey(TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), Settings->ProjectConfigIniPath);
	GConfig->Flush(true, Settings->ProjectConfigIniPath);
	std::filesystem::remove(TestProject::Root() / "KX/Kestrix/UI/MenuConfig.json");
	FTestLogCapture Log;

	Settings->InitializeSettings();

	// The menu flag is checked again on each start, but the defaults are written on the first
	// start only: the removed key stays empty and nothing is logged.
	EXPECT_FALSE(Settings->bMenuConfigFileExists);
	EXPECT_EQ(ProjectValue(TEXT("Advanced"), TEXT("SButtonHorizontalPadding")), FString());
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);
}

TEST_F(ToolsSettingsTest, ToolbarSwitchesFollowTheIniUnlessTheConsoleVariableForcesThem)
{
	GConfig->SetBool(TEXT("Advanced"), TEXT("MenusOnToolbarEnabled"), true, Settings->ProjectConfigIniPath);
	GConfig->SetBool(TEXT("Advanced"), TEXT("SketchToolsEnabled"), false, Settings->ProjectConfigIniPath);
	struct FCase
	{
		int32 Override;
		bool bMenus;
		bool bSketch;
		bool bToolsTab;
	};
	// Override -1 and 2 follow the ini (menus on, sketch off); 1 turns all three switches on; 0
	// turns all three off, including menus, which the ini has on.
	const FCase Cases[] = {
		{ -1, true, false, false },
		{ 2, true, false, false },
		{ 1, true, true, true },
		{ 0, false, false, false },
	};
	for (const FCase& Case : Cases)
	{
		SetOverride(Case.Override);
		EXPECT_EQ(FToolsSettings::IsMenusOnToolbarEnabled(), Case.bMenus) << Case.Override;
		EXPECT_EQ(FToolsSettings::IsSketchToolsEnabled(), Case.bSketch) << Case.Override;
		EXPECT_EQ(FToolsSettings::IsToolsTabOnToolbarEnabled(), Case.bToolsTab) << Case.Override;
	}
}

TEST_F(ToolsSettingsTest, PathsComeBackAbsoluteAndMissingKeysGiveNeutralValues)
{
	// With no keys set, each getter gives a neutral value: the menu path falls back to the project
	// folder, names are None, numbers 0, strings empty and flags false.
	EXPECT_EQ(FToolsSettings::GetMenuConfigFilePath(), Full(FPaths::ProjectDir()));
	EXPECT_TRUE(FToolsSettings::GetMainMenuExtensionHookName().IsNone());
	EXPECT_EQ(FToolsSettings::GetSButtonHorizontalPadding(), 0);
	EXPECT_EQ(FToolsSettings::GetLogNumberLimit(), 0);
	EXPECT_EQ(FToolsSettings::GetMimicDataFolder(), FString());
	EXPECT_FALSE(FToolsSettings::IsLogCreateWidget());

	GConfig->SetString(TEXT("Settings"), TEXT("MenuConfigFilePath"), TEXT("/KX/Kestrix/UI/MenuConfig.json"), Settings->ProjectConfigIniPath);
	GConfig->SetString(TEXT("Settings"), TEXT("PythonContentFolder"), TEXT("/KX/Kestrix/Python"), Settings->ProjectConfigIniPath);
	GConfig->SetString(TEXT("Advanced"), TEXT("MainbarExtensionHookName"), TEXT("Play"), Settings->ProjectConfigIniPath);

	// A value starting with a slash is taken relative to the project folder and returned as a full
	// path; the hotkey file, never set here, comes back beside the menu file.
	EXPECT_EQ(FToolsSettings::GetMenuConfigFilePath(), Full(FPaths::ProjectDir() + TEXT("KX/Kestrix/UI/MenuConfig.json")));
	EXPECT_EQ(FToolsSettings::GetHotkeyConfigFilePath(), Full(FPaths::ProjectDir() + TEXT("KX/Kestrix/UI/HotkeyConfig.json")));
	EXPECT_TRUE(FToolsSettings::GetPythonContentFullPath(TEXT("Tools/My.json")).EndsWith(TEXT("/KX/Kestrix/Python/Tools/My.json"), ESearchCase::CaseSensitive));
	EXPECT_FALSE(FPaths::IsRelative(FToolsSettings::GetPythonContentFullPath(TEXT("Tools/My.json"))));
	// A path already rooted at the file system root is returned unchanged.
	EXPECT_EQ(FToolsSettings::GetPythonContentFullPath(TEXT("/abs/Tool.json")), FString(TEXT("/abs/Tool.json")));
	// Unlike the full-path getters, the folder comes back as the project folder and the stored
	// value joined as they are, not converted.
	EXPECT_EQ(FToolsSettings::GetPythonContentFolder(), FPaths::ProjectDir() + TEXT("/KX/Kestrix/Python"));
	EXPECT_EQ(FToolsSettings::GetMainbarExtensionHookName(), FName(TEXT("Play")));
}

TEST_F(ToolsSettingsTest, SettingsThatCannotBeSavedKeepTheirDefaultsInMemoryWithAWarning)
{
	// A folder where the project ini belongs: the file can be neither read nor written, whatever
	// the permissions of the user running the test.
	std::filesystem::create_directories(TestProject::Root() / "KX/Kestrix/Config/Config.ini");
	FTestLogCapture Log;

	Settings->InitializeSettings();

	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning,
		FString::Printf(TEXT("Can't save settings to %s, they are kept in memory for this session."), *Settings->ProjectConfigIniPath)));
	// 10240, the menu path and -16 are the built-in defaults, still served from memory although
	// they could not be saved.
	EXPECT_EQ(FToolsSettings::GetLogNumberLimit(), 10240);
	EXPECT_EQ(FToolsSettings::GetMenuConfigFilePath(), Full(FPaths::ProjectDir() + TEXT("KX/Kestrix/UI/MenuConfig.json")));
	EXPECT_EQ(FToolsSettings::GetSButtonHorizontalPadding(), -16);
}
