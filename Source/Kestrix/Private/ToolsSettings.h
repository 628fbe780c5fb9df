#pragma once
#include "CoreMinimal.h"

// Paths of the plug-in's two ini files and of the project's default-content folder,
// fixed when the module's image is loaded.
extern KESTRIX_API const FString ProjectConfigIniPath;
extern KESTRIX_API const FString PluginConfigIniPath;
extern KESTRIX_API const FString ProjectKXFolderPath;

// Flags cached at start-up.
extern KESTRIX_API bool bMenuConfigFileExists;
extern KESTRIX_API bool bLogCreateWidget;
extern KESTRIX_API bool bLogOnTickWarnings;
extern KESTRIX_API bool bSettingsDefaultsWritten;

KESTRIX_API bool IsOverrideForcedOn();
KESTRIX_API bool IsOverrideForcedOff();

// Accessors of the ini keys; each reads the config cache again at every call.
struct KESTRIX_API FToolsSettings
{
	static void InitializeSettings();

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
};
