#include "ToolsSettings.h"
#include "Kestrix.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

const FString ProjectConfigIniPath = FPaths::ProjectDir() + TEXT("/KX/Kestrix/Config/Config.ini");
const FString PluginConfigIniPath = FPaths::ProjectPluginsDir() + TEXT("/Kestrix/Config/Plugin_Config.ini");
const FString ProjectKXFolderPath = FPaths::ProjectDir() + TEXT("/KX");

bool bMenuConfigFileExists = false;
bool bLogCreateWidget = false;
bool bLogOnTickWarnings = false;
bool bSettingsDefaultsWritten = false;

namespace
{
	const TCHAR* const OverrideEnabledName = TEXT("Kestrix.OverrideEnabled");

	TAutoConsoleVariable<int32> CVarOverrideEnabled(OverrideEnabledName, -1, OverrideEnabledName);

	enum class ESettingType { String, Bool, Int };

	struct FSettingDefault
	{
		const TCHAR* Section;
		const TCHAR* Key;
		ESettingType Type;
		const TCHAR* Default;
		const FString& File;
	};

	// Every key start-up completes, in the order it checks them.
	const FSettingDefault SettingDefaults[] = {
		{ TEXT("Settings"), TEXT("PythonContentFolder"), ESettingType::String, TEXT("/KX/Kestrix/Python"), ProjectConfigIniPath },
		{ TEXT("Settings"), TEXT("MenuConfigFilePath"), ESettingType::String, TEXT("/KX/Kestrix/UI/MenuConfig.json"), ProjectConfigIniPath },
		{ TEXT("Settings"), TEXT("MimicDataFolder"), ESettingType::String, TEXT("/Game/KX/MimicTools"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("MainbarExtensionHookName"), ESettingType::String, TEXT("Play"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("MenusOnToolbarEnabled"), ESettingType::Bool, TEXT("true"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("SketchToolsEnabled"), ESettingType::Bool, TEXT("true"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("MainMenuExtensionHookName"), ESettingType::String, TEXT("Instrumentation"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("MaterialEditorMenuExtensionHookName"), ESettingType::String, TEXT("Instrumentation"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("CopyInitialResource"), ESettingType::Bool, TEXT("true"), PluginConfigIniPath },
		{ TEXT("Advanced"), TEXT("LogCreateWidget"), ESettingType::Bool, TEXT("false"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("LogOnTickWarnings"), ESettingType::Bool, TEXT("true"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), ESettingType::Int, TEXT("-16"), ProjectConfigIniPath },
		{ TEXT("Advanced"), TEXT("LogNumberLimit"), ESettingType::Int, TEXT("10240"), ProjectConfigIniPath },
	};

	void WriteDefaultIfMissing(const FSettingDefault& Setting)
	{
		switch (Setting.Type)
		{
		case ESettingType::String:
		{
			FString Value;
			if (!GConfig->GetString(Setting.Section, Setting.Key, Value, Setting.File))
			{
				GConfig->SetString(Setting.Section, Setting.Key, Setting.Default, Setting.File);
			}
			break;
		}
		case ESettingType::Bool:
		{
			bool bValue = false;
			if (!GConfig->GetBool(Setting.Section, Setting.Key, bValue, Setting.File))
			{
				GConfig->SetBool(Setting.Section, Setting.Key, FCString::ToBool(Setting.Default), Setting.File);
			}
			break;
		}
		case ESettingType::Int:
		{
			int32 Value = 0;
			if (!GConfig->GetInt(Setting.Section, Setting.Key, Value, Setting.File))
			{
				GConfig->SetInt(Setting.Section, Setting.Key, FCString::Atoi(Setting.Default), Setting.File);
			}
			break;
		}
		}
	}

	FString GetProjectString(const TCHAR* Section, const TCHAR* Key)
	{
		FString Value;
		GConfig->GetString(Section, Key, Value, ProjectConfigIniPath);
		return Value;
	}

	bool GetProjectBool(const TCHAR* Key)
	{
		bool bValue = false;
		GConfig->GetBool(TEXT("Advanced"), Key, bValue, ProjectConfigIniPath);
		return bValue;
	}

	int32 GetProjectInt(const TCHAR* Key)
	{
		int32 Value = 0;
		GConfig->GetInt(TEXT("Advanced"), Key, Value, ProjectConfigIniPath);
		return Value;
	}

	// The console variable is looked up by name at every use; a missing one forces nothing.
	bool IsOverrideValue(int32 Expected)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(OverrideEnabledName);
		return Variable && Variable->GetInt() == Expected;
	}

	bool ToolbarSwitch(const TCHAR* Key)
	{
		return (GetProjectBool(Key) || IsOverrideForcedOn()) && !IsOverrideForcedOff();
	}

	void CopyDefaultContentIfMissing()
	{
		if (IFileManager::Get().DirectoryExists(*ProjectKXFolderPath))
		{
			return;
		}
		if (!FToolsSettings::IsCopyInitialResource())
		{
			return;
		}
		const FString SourcePath = FPaths::ProjectDir() + TEXT("/Plugins/Kestrix/Resources/DefaultPythonSource/KX");
		if (!IFileManager::Get().DirectoryExists(*SourcePath))
		{
			UE_LOG(VadadiDO, Warning, TEXT("Can't find DefaultPythonSourcePath @: %s"), *SourcePath);
			return;
		}
		FPlatformFileManager::Get().GetPlatformFile().CopyDirectoryTree(*ProjectKXFolderPath, *SourcePath, true);
		UE_LOG(VadadiDO, Warning, TEXT("Copy Default UI, Config, Python %s %s "), *SourcePath, *ProjectKXFolderPath);
	}

	bool RefreshMenuConfigFileExists()
	{
		bMenuConfigFileExists = IFileManager::Get().FileExists(*FToolsSettings::GetMenuConfigFilePath());
		return bMenuConfigFileExists;
	}
}

bool IsOverrideForcedOn()
{
	return IsOverrideValue(1);
}

bool IsOverrideForcedOff()
{
	return IsOverrideValue(0);
}

void FToolsSettings::InitializeSettings()
{
	CopyDefaultContentIfMissing();
	if (bSettingsDefaultsWritten)
	{
		RefreshMenuConfigFileExists();
		return;
	}
	for (const FSettingDefault& Setting : SettingDefaults)
	{
		WriteDefaultIfMissing(Setting);
	}
	GConfig->Flush(true, ProjectConfigIniPath);
	GConfig->Flush(true, PluginConfigIniPath);
	if (!RefreshMenuConfigFileExists())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find MenuConfigFile @: %s"), *GetMenuConfigFilePath());
	}
	bSettingsDefaultsWritten = true;
}

FString FToolsSettings::GetMenuConfigFilePath()
{
	return FPaths::ConvertRelativePathToFull(FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("MenuConfigFilePath")));
}

FString FToolsSettings::GetPathBesideMenuConfig(const FString& FileName)
{
	return FPaths::ConvertRelativePathToFull(FPaths::GetPath(GetMenuConfigFilePath()) / FileName);
}

FString FToolsSettings::GetHotkeyConfigFilePath()
{
	return GetPathBesideMenuConfig(TEXT("HotkeyConfig.json"));
}

FString FToolsSettings::GetPythonContentFullPath(const FString& Path)
{
	if (!FPaths::IsRelative(Path))
	{
		return Path;
	}
	return FPaths::ConvertRelativePathToFull((FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("PythonContentFolder"))) / Path);
}

FString FToolsSettings::GetPythonContentFolder()
{
	return FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("PythonContentFolder"));
}

FString FToolsSettings::GetMimicDataFolder()
{
	return GetProjectString(TEXT("Settings"), TEXT("MimicDataFolder"));
}

FName FToolsSettings::GetMainMenuExtensionHookName()
{
	return FName(*GetProjectString(TEXT("Advanced"), TEXT("MainMenuExtensionHookName")));
}

FName FToolsSettings::GetMainbarExtensionHookName()
{
	return FName(*GetProjectString(TEXT("Advanced"), TEXT("MainbarExtensionHookName")));
}

FName FToolsSettings::GetMaterialEditorMenuExtensionHookName()
{
	return FName(*GetProjectString(TEXT("Advanced"), TEXT("MaterialEditorMenuExtensionHookName")));
}

int32 FToolsSettings::GetSButtonHorizontalPadding()
{
	return GetProjectInt(TEXT("SButtonHorizontalPadding"));
}

int32 FToolsSettings::GetLogNumberLimit()
{
	return GetProjectInt(TEXT("LogNumberLimit"));
}

bool FToolsSettings::IsMenusOnToolbarEnabled()
{
	return ToolbarSwitch(TEXT("MenusOnToolbarEnabled"));
}

bool FToolsSettings::IsSketchToolsEnabled()
{
	return ToolbarSwitch(TEXT("SketchToolsEnabled"));
}

bool FToolsSettings::IsToolsTabOnToolbarEnabled()
{
	return ToolbarSwitch(TEXT("ToolsTabOnToolbarEnabled"));
}

bool FToolsSettings::IsCopyInitialResource()
{
	bool bCopyInitialResource = true;
	if (!GConfig->GetBool(TEXT("Advanced"), TEXT("CopyInitialResource"), bCopyInitialResource, PluginConfigIniPath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find Plugin config: %s "), *PluginConfigIniPath);
		bCopyInitialResource = true;
	}
	return bCopyInitialResource;
}

bool FToolsSettings::IsLogCreateWidget()
{
	return GetProjectBool(TEXT("LogCreateWidget"));
}

bool FToolsSettings::IsLogOnTickWarnings()
{
	return GetProjectBool(TEXT("LogOnTickWarnings"));
}
