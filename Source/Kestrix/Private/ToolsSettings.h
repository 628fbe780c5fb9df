#pragma once
#include "CoreMinimal.h"

// Whether the defaults have been written once in this process: a later start-up writes none.
extern bool bSettingsDefaultsWritten;

bool IsOverrideForcedOn();
bool IsOverrideForcedOff();

// The settings of one run of the module: the paths of the plug-in's two ini files and of the
// project's default-content folder, fixed when the object is made (at start-up, once the project
// folder is known), and the flags read at start-up. The module owns one from start-up to shut-down.
// The static accessors read the config cache again at every call, through the paths of the settings
// object made last of those alive; with none alive they answer as for missing keys.
class FToolsSettings
{
public:
	FToolsSettings();
	~FToolsSettings();
	FToolsSettings(const FToolsSettings&) = delete;
	FToolsSettings& operator=(const FToolsSettings&) = delete;

	// The settings object made last of those alive; with none, an empty one: no paths, every flag false.
	static const FToolsSettings& Get();

	// The start-up bootstrap: the first-run copy of the default content, the defaults of missing
	// keys (once per process) and the menu-file flag.
	void InitializeSettings();

	const FString ProjectConfigIniPath;
	const FString PluginConfigIniPath;
	const FString ProjectKXFolderPath;

	// Whether the menu configuration file existed at start-up.
	bool bMenuConfigFileExists = false;
	// [Advanced] "LogCreateWidget" and "LogOnTickWarnings" as read at start-up.
	bool bLogCreateWidget = false;
	bool bLogOnTickWarnings = false;

	static FString GetMenuConfigFilePath();
	static FString GetPathBesideMenuConfig(const FString& FileName);
	static FString GetHotkeyConfigFilePath();
	static FString GetPythonContentFullPath(const FString& Path);
	static FString GetPythonContentFolder();
	static FString GetMimicDataFolder();
	static FName GetMainMenuExtensionHookName();
	static FName GetMainbarExtensionHookName();
	static FName GetMaterialEditorMenuExtensionHookName();
	static int32 GetSButtonHorizontalPadding();
	static int32 GetLogNumberLimit();
	static bool IsMenusOnToolbarEnabled();
	static bool IsSketchToolsEnabled();
	static bool IsToolsTabOnToolbarEnabled();
	static bool IsCopyInitialResource();
	static bool IsLogCreateWidget();
	static bool IsLogOnTickWarnings();

private:
	struct FEmptyTag {};
	explicit FToolsSettings(FEmptyTag);
};
