// The editor library's functions that reach the editor around a script: commands, dialogs,
#include "PythonBPLibUtils.h"
// notifications and the data objects of tool windows.
#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "Mimic/MimicData.h"
#include "IPythonScriptPlugin.h"
#include "Editor.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/EngineVersion.h"
#include "Misc/MessageDialog.h"
#include "Windows/WindowsPlatformApplicationMisc.h"
#include "DesktopPlatformModule.h"
#include "Dialogs/DlgPickPath.h"
#include "Dialogs/DlgPickAssetPath.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Styling/AppStyle.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Loads the module if needed and asserts when it cannot, so both tool-data functions below
	// either get a live module or stop there.
	FKestrixModule& GetKestrixModule()
	{
		return FModuleManager::LoadModuleChecked<FKestrixModule>(TEXT("Kestrix"));
	}

	// Builds the three-entry map that scripts read as a version; for example 5, 1, 0 gives Major
	// 5, Minor 1, Patch 0.
	TMap<FString, int32> MakeVersionMap(int32 Major, int32 Minor, int32 Patch)
	{
		TMap<FString, int32> Version;
		Version.Add(TEXT("Major"), Major);
		Version.Add(TEXT("Minor"), Minor);
		Version.Add(TEXT("Patch"), Patch);
		return Version;
	}

	// Yes, YesAll, Ok, Retry and Continue count as agreement. Every other answer, No and Cancel
	// among them, gives false, so a caller cannot tell Cancel from No.
	bool IsConfirmingAnswer(EAppReturnType::Type Answer)
	{
		return Answer == EAppReturnType::Yes || Answer == EAppReturnType::YesAll || Answer == EAppReturnType::Ok || Answer == EAppReturnType::Retry
			|| Answer == EAppReturnType::Continue;
	}

	// What a notification of an info level shows and how its console line is logged.
	struct FNotificationLevel
	{
		const TCHAR* IconBrushName;
		ELogVerbosity::Type Verbosity;
	};

	// Maps the script's info level to an icon and a log verbosity: 0 is plain, 1 a warning, 2 and
	// -1 errors. Any other level, such as 3, gets no icon and logs at Log.
	FNotificationLevel GetNotificationLevel(int32 InfoLevel)
	{
		switch (InfoLevel)
		{
		case 0: return { TEXT("NotificationList.DefaultMessage"), ELogVerbosity::Log };
		case 1: return { TEXT("MessageLog.Warning"), ELogVerbosity::Warning };
		case 2:
		case -1: return { TEXT("MessageLog.Error"), ELogVerbosity::Error };
		default: return { nullptr, ELogVerbosity::Log };
		}
	}

	// UE_LOG takes its verbosity as a fixed token, so the runtime value picks one of three fixed
	// calls. Every verbosity other than Error and Warning falls to Log.
	void LogNotification(ELogVerbosity::Type Verbosity, const FString& Message)
	{
		switch (Verbosity)
		{
		case ELogVerbosity::Error: UE_LOG(VadadiDO, Error, TEXT("%s"), *Message); break;
		case ELogVerbosity::Warning: UE_LOG(VadadiDO, Warning, TEXT("%s"), *Message); break;
		default: UE_LOG(VadadiDO, Log, TEXT("%s"), *Message); break;
		}
	}

	// The command is bound as a copied payload, so it outlives the caller's string. A click always
	// logs the command, and an empty one runs nothing.
	void HandleNotificationHyperlinkClicked(FString Command)
	{
		UE_LOG(VadadiDO, Log, TEXT("OnHyperlinkClickCommand: %s"), *Command);
		if (!Command.IsEmpty())
		{
			RunPythonCommand(Command);
		}
	}

	// The window that the operating system's dialogs open in front of.
	const void* GetDialogParentWindowHandle()
	{
		// Without an initialized Slate application there is no window to ask, and the dialog gets
		// a null parent.
		return FSlateApplication::IsInitialized() ? FSlateApplication::Get().FindBestParentWindowHandleForDialogs(nullptr) : nullptr;
	}

	// A content path written without its leading slash ("Game/..." or "Game") gets it.
	FString WithContentRootSlash(const FString& DefaultPath)
	{
		// For example "game/Maps" becomes "/game/Maps", because the match ignores case.
		// "/Game/Maps" and "Gamer" come back unchanged.
		const bool bMissesSlash = DefaultPath.StartsWith(TEXT("Game/"), ESearchCase::IgnoreCase) || DefaultPath.Equals(TEXT("Game"), ESearchCase::IgnoreCase);
		return bMissesSlash ? TEXT("/") + DefaultPath : DefaultPath;
	}
}

// A missing plugin and a plugin without a Python runtime end the same way: a warning and no
// execution.
void UPythonBPLib::ExecPythonCommand(const FString& PythonCommand)
{
	IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
	if (!Python || !Python->IsPythonAvailable())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Python Not Available."));
		return;
	}
	Python->ExecPythonCommand(*PythonCommand);
}

void UPythonBPLib::ExecuteConsoleCommand(const FString& ConsoleCommand)
{
	// Runs against the editor world and writes its output to the global log. With no editor or no
	// editor world, the command is dropped without a message.
	UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	if (World)
	{
		GEditor->Exec(World, *ConsoleCommand, *GLog);
	}
}

void UPythonBPLib::GC(int32 KeepFlags, bool bPerformFullPurge)
{
	// KeepFlags is taken as raw EObjectFlags bits, and objects carrying any of them survive the
	// collection.
	CollectGarbage((EObjectFlags)KeepFlags, bPerformFullPurge);
}

bool UPythonBPLib::CallFunction(UObject* Object, const FString& FunctioNameAndArgs)
{
	if (!IsArgumentSet(Object, TEXT("CallFunction"), TEXT("Object")))
	{
		return false;
	}
	// The final true lets the call reach functions that are not marked Exec.
	return Object->CallFunctionByNameWithArguments(*FunctioNameAndArgs, *GLog, nullptr, true);
}

FString UPythonBPLib::GetPluginBaseDir(const FString& PluginName)
{
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(PluginName);
	// An unknown plugin name gives an empty string after the warning, so callers test for empty
	// rather than for null.
	if (!Plugin.IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't find plugin: %s"), *PluginName);
		return FString();
	}
	return Plugin->GetBaseDir();
}

TMap<FString, int32> UPythonBPLib::GetKestrixVersion()
{
	// The plugin's version is fixed here in code.
	return MakeVersionMap(1, 0, 9);
}

TMap<FString, int32> UPythonBPLib::GetUnrealVersion()
{
	const FEngineVersion& Current = FEngineVersion::Current();
	return MakeVersionMap(Current.GetMajor(), Current.GetMinor(), Current.GetPatch());
}

void UPythonBPLib::GetClipboardContent(FString& Dest)
{
	// Clipboard access goes through the Windows platform class directly, and Dest is filled by the
	// paste.
	FWindowsPlatformApplicationMisc::ClipboardPaste(Dest);
}

void UPythonBPLib::SetClipboardContent(const FString& Str)
{
	FWindowsPlatformApplicationMisc::ClipboardCopy(*Str);
}

bool UPythonBPLib::ConfirmDialog(const FString& Message, const FString& DialogTitle, bool bWithCancelButton)
{
	const FText Title = FText::FromString(DialogTitle);
	// The cancel button only adds a third way to answer false.
	const EAppMsgType::Type Buttons = bWithCancelButton ? EAppMsgType::YesNoCancel : EAppMsgType::YesNo;
	return IsConfirmingAnswer(FMessageDialog::Open(Buttons, FText::FromString(Message), &Title));
}

void UPythonBPLib::MessageDialog(const FString& Message, const FString& DialogTitle)
{
	const FText Title = FText::FromString(DialogTitle);
	FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(Message), &Title);
}

void UPythonBPLib::Notification(const FString& Message, int32 InfoLevel, float ExpireDuration, float WidthOverride, bool bLogToConsole,
	const FString& HyperlinkText, const FString& OnHyperlinkClickCommand)
{
	FNotificationInfo Info(FText::FromString(Message));
	Info.ExpireDuration = ExpireDuration;
	// Fire-and-forget lets the notification fade on its own after ExpireDuration, with no handle
	// kept to close it early.
	Info.bFireAndForget = true;
	const FNotificationLevel Level = GetNotificationLevel(InfoLevel);
	Info.Image = Level.IconBrushName ? FAppStyle::GetBrush(Level.IconBrushName) : nullptr;
	// The console line is written whether or not the notification appears, at the verbosity its
	// level chose.
	if (bLogToConsole)
	{
		LogNotification(Level.Verbosity, Message);
	}
	// A width of zero or less keeps the default width.
	if (WidthOverride > 0.0f)
	{
		Info.WidthOverride = WidthOverride;
	}
	// A hyperlink appears only when it has text. Its command is copied into the delegate, so an
	// empty command gives a link that only logs.
	if (!HyperlinkText.IsEmpty())
	{
		Info.HyperlinkText = FText::FromString(HyperlinkText);
		Info.Hyperlink = FSimpleDelegate::CreateStatic(&HandleNotificationHyperlinkClicked, OnHyperlinkClickCommand);
	}
	FSlateNotificationManager::Get().AddNotification(Info);
}

bool UPythonBPLib::OpenDirectoryDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName)
{
	IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get();
	if (!DesktopPlatform)
	{
		return false;
	}
	// Returns false both when the desktop platform module is absent and when the platform's dialog
	// returns false.
	return DesktopPlatform->OpenDirectoryDialog(GetDialogParentWindowHandle(), DialogTitle, DefaultPath, OutFolderName);
}

void UPythonBPLib::OpenFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, TArray<FString>& OutFilenames)
{
	if (IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get())
	{
		// With no platform module, OutFilenames is left as it was passed in.
		DesktopPlatform->OpenFileDialog(GetDialogParentWindowHandle(), DialogTitle, DefaultPath, DefaultFile, FileTypes, EFileDialogFlags::None, OutFilenames);
	}
}

void UPythonBPLib::SaveFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, TArray<FString>& OutFilenames)
{
	if (IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get())
	{
		DesktopPlatform->SaveFileDialog(GetDialogParentWindowHandle(), DialogTitle, DefaultPath, DefaultFile, FileTypes, EFileDialogFlags::None, OutFilenames);
	}
}

FString UPythonBPLib::OpenPickPathDialog(const FString& DialogTitle, const FString& DefaultPath)
{
	const FString Path = WithContentRootSlash(DefaultPath);
	// A folder path without a trailing slash only draws a warning; the dialog still opens with it.
	if (!Path.EndsWith(TEXT("/")))
	{
		UE_LOG(VadadiDO, Warning, TEXT("DefaultPath should endswith \"/\", as it's a folder."));
	}
	const TSharedRef<SDlgPickPath> Dialog = SNew(SDlgPickPath).Title(FText::FromString(DialogTitle)).DefaultPath(FText::FromString(Path));
	// Only Cancel gives an empty result; any other answer returns the dialog's path.
	if (Dialog->ShowModal() == EAppReturnType::Cancel)
	{
		UE_LOG(VadadiDO, Log, TEXT("Open Pick Path Dialog, user canceled."));
		return FString();
	}
	return Dialog->GetPath().ToString();
}

FString UPythonBPLib::GetFolderPickerPath()
{
	return OpenPickPathDialog(FString(), TEXT("/Game"));
}

FString UPythonBPLib::OpenNewAssetPathDialog(const FString& DialogTitle, const FString& DefaultPath, const bool AllowReadOnlyFolders)
{
	const FString Path = WithContentRootSlash(DefaultPath);
	// Here the warned case is a trailing slash, since the path names an asset; the dialog still
	// opens.
	if (Path.EndsWith(TEXT("/")))
	{
		UE_LOG(VadadiDO, Warning, TEXT("DefaultPath should not endswith \"/\", as it's a asset."));
	}
	const TSharedRef<SDlgPickAssetPath> Dialog = SNew(SDlgPickAssetPath).Title(FText::FromString(DialogTitle)).DefaultAssetPath(FText::FromString(Path))
		.AllowReadOnlyFolders(AllowReadOnlyFolders);
	// Unlike the folder picker, only Ok yields a path, and every other answer returns an empty
	// string.
	return Dialog->ShowModal() == EAppReturnType::Ok ? Dialog->GetFullAssetPath().ToString() : FString();
}

TArray<FString> UPythonBPLib::GetAllMimicDataPaths()
{
	// These are the module's tool data paths, the same list that GetMimicData resolves against.
	return GetKestrixModule().GetAllToolDataPaths();
}

UMimicData* UPythonBPLib::GetMimicData(const FString& ToolsJsonPath)
{
	FKestrixModule& Module = GetKestrixModule();
	// ResolveToolDataPath gets every known path together with the requested one, and the module
	// then looks up the instance for its result.
	return Module.FindToolsDataInstance(ResolveToolDataPath(Module.GetAllToolDataPaths(), ToolsJsonPath));
}
