#pragma once
#include "CoreMinimal.h"

// The editor host's own messages: what a script asked of the headless editor that it cannot do.
DECLARE_LOG_CATEGORY_EXTERN(LogEditorHost, Log, All)

// What the command line asked of the editor.
struct FEditorHostOptions
{
	FString ProjectDir;
	TArray<FString> PythonScripts;
	int32 Frames = 0;
	bool bConsole = false;
	bool bQuiet = false;
	// A tool file whose widget tree is printed once the editor is up.
	FString DumpToolPath;
	// A tool file opened as a window and pictured once the editor is up, at SnapshotSize (0 by 0:
	// the window's own size), into SnapshotOut (empty: the screenshot folder).
	FString SnapshotToolPath;
	FIntPoint SnapshotSize;
	FString SnapshotOut;
	// A menu to print as the editor shows it for the selection, and the labels of the entry to choose in it.
	FString ShowMenu;
	TArray<FString> Selection;
	TArray<FString> ChoosePath;
	// A chord to press in the main frame.
	FString PressHotkey;
	// A map change the level editor reports.
	FString MapChange;
};

// Reads "<ProjectDir> [-ExecutePythonScript=...] [-Frames=N] [-Console] [-Quiet] [-DumpTool=<tool json>]
// [-SnapshotTool=<tool json> [-SnapshotSize=WxH] [-SnapshotOut=<png>]]
// [-ShowMenu=<menu> [-Selection=<path>,<path>...] [-Choose=<label>/<sub-menu label>/...]] [-PressHotkey=<chord>]
// [-MapChange=<LoadMap|SaveMap|NewMap|TearDownWorld>]".
// On failure OutError holds a one-line reason.
bool ParseEditorHostCommandLine(const TArray<FString>& Arguments, FEditorHostOptions& OutOptions, FString& OutError);

// Reads "WxH" (two whole numbers from 1 to 16384); false when the text is not such a size.
bool ParseSnapshotSize(const FString& Text, FIntPoint& OutSize);

// The absolute path of a tool file named on the command line: an absolute path as it is; a
// relative one where `unreal.MimicData.launch_mimic_tool` finds it (under the Python content
// folder) when a file is there, else against the current folder.
FString ResolveCommandLineToolPath(const FString& ToolPath);

// Prints that the tool file cannot be opened and, when ReaderProblem is not empty, on the next line
// where the JSON reader stopped in it; returns the exit code for it.
int32 ReportToolNotOpened(const FString& ToolPath, const FString& ReaderProblem);

// Where the JSON reader stops in the tool file, through the module "KestrixToolDump", found without
// a log line; empty when the file parses, cannot be read or the module is missing.
FString FindToolReaderProblem(const FString& ToolPath);

// Prints the widget tree of a tool file through the module "KestrixToolDump"; returns the exit
// code: 1 when the file cannot be loaded.
int32 DumpToolTree(const FString& ToolPath);

// Creates the project folder when needed and links the plug-in into its Plugins folder.
bool PrepareProject(const FString& ProjectDir, const FString& PluginSourceDir, FString& OutError);

// Removes the temporary files that writes of editors killed mid-way left, wherever they wrote, as
// the records of their writes in progress in the project's Saved folder name them, before
// anything reads them; then keeps this editor's own record there, until
// StopRecordingWritesInProgress at its clean exit removes it.
void RemoveLeftoverTemporaryFiles();
void StopRecordingWritesInProgress();

// Prints every log line to standard output as the command-line editor does.
class FStdoutOutputDevice : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;
};

// Keeps every log line (category, verbosity, text) for scripts that drive the editor.
class FMemoryOutputDevice : public FOutputDevice
{
public:
	struct FLine
	{
		FString Category;
		FString Verbosity;
		FString Text;
	};
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;
	TArray<FLine> Lines;
};

// Gives the module `editor_host`, through which scripts drive the headless editor, the log it reads.
void ConnectEditorHostLog(FMemoryOutputDevice& LogMemory);

// Makes the file system under Folder fail as Kind says (one of GetEditorHostFileFaultKinds); false
// for another kind. Scripts reach it as editor_host.set_file_fault; the environment variable
// KESTRIX_FILE_FAULT="<kind>:<folder>" sets it before any module starts, for faults met at start-up.
bool SetEditorHostFileFault(const FString& Folder, const FString& Kind);
// The kinds SetEditorHostFileFault takes, joined by Separator ("none|full|...").
FString GetEditorHostFileFaultKinds(const TCHAR* Separator);

// Opens the tool file as a tool window and writes its picture through the plug-in's scripting
// API, as a script would; prints the picture's path. Returns the exit code.
int32 SnapshotTool(const FString& ToolPath, const FIntPoint& Size, const FString& OutPath);

namespace pybind11 { class module_; }
// Adds the editor-world functions of `editor_host`: new maps, actors, selection, play sessions,
// streamed levels and the level viewport.
void RegisterEditorHostWorldFunctions(pybind11::module_& Module);

// Reads Python from standard input until it ends; a line ending in ":" opens a block that
// an empty line closes.
void RunInteractiveConsole();
