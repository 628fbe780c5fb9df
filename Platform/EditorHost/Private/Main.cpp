#include "EditorHost.h"
#include "EditorHostMenus.h"
#include "LevelEditor.h"
#include "IPythonScriptPlugin.h"
#include "PythonScriptPlugin.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformTime.h"
#include "Templates/UniquePtr.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Framework/Application/SlateApplication.h"
#include "Editor.h"
#include "Interfaces/IMainFrameModule.h"
#include "Editor/UnrealEdEngine.h"
#include "UnrealEdGlobals.h"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace
{
	// The plug-in folder: the checkout this editor was built from, unless the environment names another.
	FString PluginSourceDir()
	{
		const char* FromEnvironment = getenv("KESTRIX_PLUGIN_DIR");
		return FromEnvironment && *FromEnvironment ? FString(FromEnvironment) : FString(KESTRIX_PLUGIN_SOURCE_DIR);
	}

	// KESTRIX_FILE_FAULT="<kind>:<folder>" gives the session a failing file system from its start.
	bool ApplyFileFaultFromEnvironment(FString& OutError)
	{
		const char* FromEnvironment = getenv("KESTRIX_FILE_FAULT");
		if (!FromEnvironment || !*FromEnvironment) { return true; }
		FString Kind;
		FString Folder;
		if (!FString(FromEnvironment).Split(TEXT(":"), &Kind, &Folder) || !SetEditorHostFileFault(Folder, Kind))
		{
			OutError = FString::Printf(TEXT("KESTRIX_FILE_FAULT is not \"<%s>:<folder>\": %s"), *GetEditorHostFileFaultKinds(TEXT("|")), FromEnvironment);
			return false;
		}
		return true;
	}

	// A script argument that names a file (as the Python plug-in tells files from commands) must be
	// a readable regular file; anything else is a command. A pipe is not waited on.
	bool CheckScriptReadable(const FString& Script, FString& OutError)
	{
		FString Filename;
		TArray<FString> Arguments;
		if (!FPythonScriptPlugin::SplitFileCommand(Script, Filename, Arguments)) { return true; }
		if (!TUniquePtr<IFileHandle>(FPlatformFileManager::Get().GetPlatformFile().OpenRead(*Filename)))
		{
			OutError = FString::Printf(TEXT("Can't read Python script: %s"), *Filename);
			return false;
		}
		return true;
	}

	// The worse of two exit codes: 2 (a bad command line or an unreadable script) over 1 (a failure) over 0.
	int32 WorseExitCode(int32 Current, int32 Next)
	{
		return FMath::Max(Current, Next);
	}

	// Scripts are checked once the editor is up, since start-up may have just copied them in. Each
	// script runs whatever the ones before it did, as the engine's command line goes on after a
	// script fails; the exit code tells that one failed.
	int32 RunScripts(const TArray<FString>& Scripts)
	{
		int32 ExitCode = 0;
		for (const FString& Script : Scripts)
		{
			FString Error;
			if (!CheckScriptReadable(Script, Error))
			{
				fprintf(stderr, "kestrix-editor: %s\n", *Error);
				ExitCode = WorseExitCode(ExitCode, 2);
				continue;
			}
			if (!IPythonScriptPlugin::Get()->ExecPythonCommand(*Script)) { ExitCode = WorseExitCode(ExitCode, 1); }
		}
		return ExitCode;
	}

	int32 ReportFailure(const FString& Error)
	{
		fprintf(stderr, "kestrix-editor: %s\n", *Error);
		return 1;
	}

	int32 ShowAndChooseInMenu(const FEditorHostOptions& Options)
	{
		FString Error;
		FString Text;
		if (!ShowEditorMenu(Options.ShowMenu, Options.Selection, Text, Error)) { return ReportFailure(Error); }
		fputs(*Text, stdout);
		fflush(stdout);
		const bool bChosen = Options.ChoosePath.IsEmpty() || ChooseInEditorMenu(Options.ShowMenu, Options.Selection, Options.ChoosePath, Error);
		return bChosen ? 0 : ReportFailure(Error);
	}

	// The menu, hotkey and map-change requests, in that order; each runs whether or not the one
	// before it failed.
	int32 RunEditorRequests(const FEditorHostOptions& Options)
	{
		int32 ExitCode = 0;
		if (!Options.ShowMenu.IsEmpty()) { ExitCode = WorseExitCode(ExitCode, ShowAndChooseInMenu(Options)); }
		if (!Options.PressHotkey.IsEmpty() && PressEditorHotkey(Options.PressHotkey) != EHotkeyPress::Ran)
		{
			ExitCode = WorseExitCode(ExitCode, ReportFailure(FString::Printf(TEXT("Nothing ran for %s"), *Options.PressHotkey)));
		}
		FString Error;
		if (!Options.MapChange.IsEmpty() && !RaiseMapChange(Options.MapChange, FString(), Error)) { ExitCode = WorseExitCode(ExitCode, ReportFailure(Error)); }
		return ExitCode;
	}
}

void RunInteractiveConsole()
{
	IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
	FString Block;
	std::string Line;
	for (;;)
	{
		fputs(Block.IsEmpty() ? ">>> " : "... ", stdout);
		fflush(stdout);
		if (!std::getline(std::cin, Line)) { break; }
		const FString Text(Line);
		if (Block.IsEmpty() && !Text.TrimEnd().EndsWith(TEXT(":")))
		{
			if (!Text.TrimStartAndEnd().IsEmpty()) { Python->ExecPythonCommand(*Text); }
			continue;
		}
		if (!Block.IsEmpty() && Text.TrimStartAndEnd().IsEmpty())
		{
			Python->ExecPythonCommand(*Block);
			Block.Empty();
			continue;
		}
		Block += Text + TEXT("\n");
	}
	if (!Block.IsEmpty()) { Python->ExecPythonCommand(*Block); }
	fputs("\n", stdout);
}

int main(int ArgumentCount, char** ArgumentValues)
{
	TArray<FString> Arguments;
	for (int Index = 1; Index < ArgumentCount; ++Index) { Arguments.Add(FString(ArgumentValues[Index])); }

	FEditorHostOptions Options;
	FString Error;
	if (!ParseEditorHostCommandLine(Arguments, Options, Error) || !PrepareProject(Options.ProjectDir, PluginSourceDir(), Error))
	{
		fprintf(stderr, "kestrix-editor: %s\n", *Error);
		return 2;
	}
	FPaths::SetProjectDir(Options.ProjectDir);

	FStdoutOutputDevice StdoutDevice;
	FMemoryOutputDevice MemoryDevice;
	if (!Options.bQuiet) { GLog->AddOutputDevice(&StdoutDevice); }
	GLog->AddOutputDevice(&MemoryDevice);
	UE_LOG(LogInit, Log, TEXT("Project: %s"), *FPaths::ProjectDir());

	if (!ApplyFileFaultFromEnvironment(Error))
	{
		fprintf(stderr, "kestrix-editor: %s\n", *Error);
		return 2;
	}
	RemoveLeftoverTemporaryFiles();
	// The editor's UI exists before any module starts, as in the engine.
	FSlateApplication::Create();
	// So does the editor's engine object, which from now on ticks with every frame.
	GUnrealEd = NewObject<UUnrealEdEngine>();
	GEditor = GUnrealEd;
	GEditor->AddToRoot();
	GEngine = GEditor;
	GEditor->Init(nullptr);
	// The asset registry scans the project's content before anything asks for assets.
	FModuleManager::Get().LoadModule(TEXT("AssetRegistry"));
	// The editor's own modules start before the plug-ins, which extend them.
	for (const TCHAR* Module : { TEXT("MainFrame"), TEXT("ContentBrowser"), TEXT("AssetTools"), TEXT("EditorScriptingUtilities"), TEXT("LevelEditor"), TEXT("MaterialEditor"), TEXT("PythonScriptPlugin") })
	{
		FModuleManager::Get().LoadModule(Module);
	}
	ConnectEditorHostLog(MemoryDevice);
	FModuleManager::Get().LoadModule(TEXT("Kestrix"));
	// The main window comes after the editor's modules, as in the engine.
	FModuleManager::LoadModuleChecked<IMainFrameModule>(TEXT("MainFrame")).CreateDefaultMainFrame(false, false);
	// Once the modules are up the level editor opens, building its menus and toolbar.
	FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor")).SummonLevelEditorUI();
	FFrameDriver::AdvanceFrame();

	// Everything asked runs; the exit code is the worst any of it gave.
	int32 ExitCode = RunScripts(Options.PythonScripts);
	if (!Options.DumpToolPath.IsEmpty()) { ExitCode = WorseExitCode(ExitCode, DumpToolTree(ResolveCommandLineToolPath(Options.DumpToolPath))); }
	if (!Options.SnapshotToolPath.IsEmpty())
	{
		ExitCode = WorseExitCode(ExitCode, SnapshotTool(ResolveCommandLineToolPath(Options.SnapshotToolPath), Options.SnapshotSize,
			Options.SnapshotOut.IsEmpty() ? FString() : FPaths::ConvertRelativePathToFull(Options.SnapshotOut)));
	}
	ExitCode = WorseExitCode(ExitCode, RunEditorRequests(Options));
	for (int32 Frame = 0; Frame < Options.Frames; ++Frame) { FFrameDriver::AdvanceFrame(); }
	if (Options.bConsole) { RunInteractiveConsole(); }

	GEditor->PreExit();
	FModuleManager::Get().UnloadModulesAtShutdown();
	FSlateApplication::Shutdown();
	GLog->RemoveOutputDevice(&MemoryDevice);
	GLog->RemoveOutputDevice(&StdoutDevice);
	StopRecordingWritesInProgress();
	fflush(stdout);
	fflush(stderr);
	// Python stays initialised to the end, as the engine keeps it; leave without unwinding it.
	_exit(ExitCode);
}
