/*
 * Bootstraps and reads the plug-in's ini settings. Each settings object registers itself in a
 * static list, and Get returns the newest one alive, or an empty object whose empty paths make
 * every accessor answer as for a missing key. InitializeSettings copies default content when the
 * project has no KX folder, writes the missing keys of SettingDefaults once per process, flushes
 * both files and records whether the menu file exists. The static accessors read GConfig at each
 * call. The toolbar switches combine a project flag with the override console variable.
 */
#include "ToolsSettings.h"
#include "Kestrix.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

// Set only after a full pass of defaults, so later start-ups in the same process write nothing.
bool bSettingsDefaultsWritten = false;

namespace
{
	const TCHAR* const OverrideEnabledName = TEXT("Kestrix.OverrideEnabled");

	// The default -1 forces nothing; 1 forces the toolbar switches on and 0 forces them off.
	TAutoConsoleVariable<int32> CVarOverrideEnabled(OverrideEnabledName, -1, OverrideEnabledName);

	enum class ESettingType { String, Bool, Int };
	enum class ESettingFile { Project, Plugin };

	// One default: its section and key, how to parse Default, and which of the two ini files it
	// belongs to.
	struct FSettingDefault
	{
		const TCHAR* Section;
		const TCHAR* Key;
		ESettingType Type;
		const TCHAR* Default;
		ESettingFile File;
	};

	// Every key start-up completes, in the order it checks them.
	const FSettingDefault SettingDefaults[] = {
		{ TEXT("Settings"), TEXT("PythonContentFolder"), ESettingType::String, TEXT("/KX/Kestrix/Python"), ESettingFile::Project },
		{ TEXT("Settings"), TEXT("MenuConfigFilePath"), ESettingType::String, TEXT("/KX/Kestrix/UI/MenuConfig.json"), ESettingFile::Project },
		{ TEXT("Settings"), TEXT("MimicDataFolder"), ESettingType::String, TEXT("/Game/KX/MimicTools"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("MainbarExtensionHookName"), ESettingType::String, TEXT("Play"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("MenusOnToolbarEnabled"), ESettingType::Bool, TEXT("true"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("SketchToolsEnabled"), ESettingType::Bool, TEXT("true"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("MainMenuExtensionHookName"), ESettingType::String, TEXT("Instrumentation"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("MaterialEditorMenuExtensionHookName"), ESettingType::String, TEXT("Instrumentation"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("CopyInitialResource"), ESettingType::Bool, TEXT("true"), ESettingFile::Plugin },
		{ TEXT("Advanced"), TEXT("LogCreateWidget"), ESettingType::Bool, TEXT("false"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("LogOnTickWarnings"), ESettingType::Bool, TEXT("true"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("SButtonHorizontalPadding"), ESettingType::Int, TEXT("-16"), ESettingFile::Project },
		{ TEXT("Advanced"), TEXT("LogNumberLimit"), ESettingType::Int, TEXT("10240"), ESettingFile::Project },
	};

	// Only a key that cannot be read is written, so existing values are kept. The default text is
	// parsed with ToBool or Atoi for its type.
	void WriteDefaultIfMissing(const FSettingDefault& Setting, const FString& File)
	{
		switch (Setting.Type)
		{
		case ESettingType::String:
		{
			FString Value;
			if (!GConfig->GetString(Setting.Section, Setting.Key, Value, File))
			{
				GConfig->SetString(Setting.Section, Setting.Key, Setting.Default, File);
			}
			break;
		}
		case ESettingType::Bool:
		{
			bool bValue = false;
			if (!GConfig->GetBool(Setting.Section, Setting.Key, bValue, File))
			{
				GConfig->SetBool(Setting.Section, Setting.Key, FCString::ToBool(Setting.Default), File);
			}
			break;
		}
		case ESettingType::Int:
		{
			int32 Value = 0;
			if (!GConfig->GetInt(Setting.Section, Setting.Key, Value, File))
			{
				GConfig->SetInt(Setting.Section, Setting.Key, FCString::Atoi(Setting.Default), File);
			}
			break;
		}
		}
	}

	// Writes the file and drops it from the cache, so that the next read loads it from disk. When it
	// cannot be written, its values stay in the cache for the session.
	void FlushSettingsFile(const FString& File)
	{
		// A first flush writes the file but keeps it cached. If it is still dirty afterwards, the
		// write failed, and the cached values are kept; otherwise the second flush drops it from
		// the cache.
		GConfig->Flush(false, File);
		const FConfigFile* Cached = GConfig->FindConfigFile(File);
		if (Cached && Cached->Dirty)
		{
			UE_LOG(VadadiDO, Warning, TEXT("Can't save settings to %s, they are kept in memory for this session."), *File);
			return;
		}
		GConfig->Flush(true, File);
	}

	// The settings objects alive, oldest first; the accessors read through the last.
	TArray<FToolsSettings*>& LiveSettings()
	{
		// A function-local static, so the list exists before the first settings object registers.
		static TArray<FToolsSettings*> Live;
		return Live;
	}

	// The project ini of the settings in use; null while no settings object is alive.
	const FString* FindProjectIni()
	{
		// The empty object from Get has an empty path, so with no settings alive the getters
		// return "", false or 0.
		const FString& Path = FToolsSettings::Get().ProjectConfigIniPath;
		return Path.IsEmpty() ? nullptr : &Path;
	}

	FString GetProjectString(const TCHAR* Section, const TCHAR* Key)
	{
		FString Value;
		if (const FString* Ini = FindProjectIni())
		{
			// GetString's result is ignored: a missing key leaves Value empty.
			GConfig->GetString(Section, Key, Value, *Ini);
		}
		return Value;
	}

	bool GetProjectBool(const TCHAR* Key)
	{
		bool bValue = false;
		if (const FString* Ini = FindProjectIni())
		{
			GConfig->GetBool(TEXT("Advanced"), Key, bValue, *Ini);
		}
		return bValue;
	}

	int32 GetProjectInt(const TCHAR* Key)
	{
		int32 Value = 0;
		if (const FString* Ini = FindProjectIni())
		{
			GConfig->GetInt(TEXT("Advanced"), Key, Value, *Ini);
		}
		return Value;
	}

	// The console variable is looked up by name at every use; a missing one forces nothing.
	bool IsOverrideValue(int32 Expected)
	{
		// Looked up at every call, so a change to the variable takes effect at the next read.
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(OverrideEnabledName);
		return Variable && Variable->GetInt() == Expected;
	}

	bool ToolbarSwitch(const TCHAR* Key)
	{
		// Off wins over on. With the key false and the variable 1 the result is true; with the key
		// true and the variable 0 it is false; with -1 the key decides.
		return (GetProjectBool(Key) || IsOverrideForcedOn()) && !IsOverrideForcedOff();
	}

	void CopyDefaultContentIfMissing(const FString& ProjectKXFolderPath)
	{
		// An existing KX folder stops the copy, whatever it contains.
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
		// Copies the bundled tree into the project folder, overwriting files of the same name.
		FPlatformFileManager::Get().GetPlatformFile().CopyDirectoryTree(*ProjectKXFolderPath, *SourcePath, true);
		UE_LOG(VadadiDO, Warning, TEXT("Copy Default UI, Config, Python %s %s "), *SourcePath, *ProjectKXFolderPath);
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

// The paths are fixed here, and the new object becomes the one Get returns.
FToolsSettings::FToolsSettings()
	: ProjectConfigIniPath(FPaths::ProjectDir() + TEXT("/KX/Kestrix/Config/Config.ini"))
	, PluginConfigIniPath(FPaths::ProjectPluginsDir() + TEXT("/Kestrix/Config/Plugin_Config.ini"))
	, ProjectKXFolderPath(FPaths::ProjectDir() + TEXT("/KX"))
{
	LiveSettings().Add(this);
}

// The empty object is not registered and keeps empty paths.
FToolsSettings::FToolsSettings(FEmptyTag)
{
}

FToolsSettings::~FToolsSettings()
{
	// After removal, Get falls back to the newest remaining object, or to the empty one.
	LiveSettings().RemoveSingle(this);
}

const FToolsSettings& FToolsSettings::Get()
{
	// Made on the first call and kept for the process.
	static const FToolsSettings Empty{ FEmptyTag() };
	return LiveSettings().IsEmpty() ? Empty : *LiveSettings().Last();
}

void FToolsSettings::InitializeSettings()
{
	// Runs before the once-only guard, so every start-up checks the KX folder. The copy flag is
	// read through Get, the newest live object.
	CopyDefaultContentIfMissing(ProjectKXFolderPath);
	if (bSettingsDefaultsWritten)
	{
		// Later start-ups only refresh the menu-file flag.
		bMenuConfigFileExists = IFileManager::Get().FileExists(*GetMenuConfigFilePath());
		return;
	}
	for (const FSettingDefault& Setting : SettingDefaults)
	{
		// Each default goes to the project or the plug-in file, as its row says.
		WriteDefaultIfMissing(Setting, Setting.File == ESettingFile::Project ? ProjectConfigIniPath : PluginConfigIniPath);
	}
	FlushSettingsFile(ProjectConfigIniPath);
	FlushSettingsFile(PluginConfigIniPath);
	bMenuConfigFileExists = IFileManager::Get().FileExists(*GetMenuConfigFilePath());
	if (!bMenuConfigFileExists)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find MenuConfigFile @: %s"), *GetMenuConfigFilePath());
	}
	// Set even when a flush failed and the values live only in the cache.
	bSettingsDefaultsWritten = true;
}

FString FToolsSettings::GetMenuConfigFilePath()
{
	// The stored path is relative to the project folder; the default
	// "/KX/Kestrix/UI/MenuConfig.json" is appended to ProjectDir and made absolute.
	return FPaths::ConvertRelativePathToFull(FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("MenuConfigFilePath")));
}

FString FToolsSettings::GetPathBesideMenuConfig(const FString& FileName)
{
	// Places FileName in the menu file's folder, as GetHotkeyConfigFilePath does with
	// HotkeyConfig.json.
	return FPaths::ConvertRelativePathToFull(FPaths::GetPath(GetMenuConfigFilePath()) / FileName);
}

FString FToolsSettings::GetHotkeyConfigFilePath()
{
	return GetPathBesideMenuConfig(TEXT("HotkeyConfig.json"));
}

FString FToolsSettings::GetPythonContentFullPath(const FString& Path)
{
	// Absolute paths are returned unchanged; relative ones are joined under the Python content
	// folder and made absolute.
	if (!FPaths::IsRelative(Path))
	{
		return Path;
	}
	return FPaths::ConvertRelativePathToFull((FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("PythonContentFolder"))) / Path);
}

FString FToolsSettings::GetPythonContentFolder()
{
	// Unlike GetPythonContentFullPath, the result is not made absolute.
	return FPaths::ProjectDir() + GetProjectString(TEXT("Settings"), TEXT("PythonContentFolder"));
}

FString FToolsSettings::GetMimicDataFolder()
{
	// Returned exactly as stored, not joined to the project folder.
	return GetProjectString(TEXT("Settings"), TEXT("MimicDataFolder"));
}

FName FToolsSettings::GetMainMenuExtensionHookName()
{
	// A missing key gives a name made from empty text.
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
	// 0 when the key is missing or no settings object is alive.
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
	// This key has no row in SettingDefaults, so start-up never writes it. Unless it is added by
	// hand, the switch is on only when the override forces it.
	return ToolbarSwitch(TEXT("ToolsTabOnToolbarEnabled"));
}

bool FToolsSettings::IsCopyInitialResource()
{
	// A missing plug-in file or key, including the empty path when no settings object is alive,
	// warns and gives true.
	const FString& PluginConfigIniPath = Get().PluginConfigIniPath;
	bool bCopyInitialResource = true;
	if (PluginConfigIniPath.IsEmpty() || !GConfig->GetBool(TEXT("Advanced"), TEXT("CopyInitialResource"), bCopyInitialResource, PluginConfigIniPath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find Plugin config: %s "), *PluginConfigIniPath);
		bCopyInitialResource = true;
	}
	return bCopyInitialResource;
}

bool FToolsSettings::IsLogCreateWidget()
{
	// Reads the config live, not the start-up fields bLogCreateWidget and bLogOnTickWarnings.
	return GetProjectBool(TEXT("LogCreateWidget"));
}

bool FToolsSettings::IsLogOnTickWarnings()
{
	return GetProjectBool(TEXT("LogOnTickWarnings"));
}
