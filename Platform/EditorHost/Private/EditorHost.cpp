/*
 * Holds the start-up plumbing of the command-line editor. ParseEditorHostCommandLine fills
 * FEditorHostOptions from the arguments, checking each value as it is read and checking which
 * options need others once all are read. The tool-file helpers resolve, diagnose and print tools
 * through the KestrixToolDump module, which is loaded on demand and may be absent. PrepareProject
 * makes the project folder and links the plug-in into it. RemoveLeftoverTemporaryFiles and
 * StopRecordingWritesInProgress bracket a run: the first clears what killed writes left and starts
 * this editor's record, and the second ends that record at a clean exit. Two output devices send
 * log lines to standard output or keep them in memory.
 */
#include "EditorHost.h"
#include "EditorHostMenus.h"
#include "Framework/Commands/InputChord.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "IToolTreeDumper.h"
#include "Modules/ModuleManager.h"
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

DEFINE_LOG_CATEGORY(LogEditorHost)

namespace
{
	// Where the editor keeps the record of its writes in progress, by which the next start finds
	// what a killed write left (IFileManager::RecordWritesInProgressIn).
	FString WritesInProgressFolder() { return FPaths::ProjectSavedDir() + TEXT("WritesInProgress"); }

	// One pair of double quotes around the whole value goes, as the engine's command-line parser
	// drops it; quotes inside the value stay, for the Python plug-in to split the value by.
	FString UnquoteScriptValue(const FString& Value)
	{
		const FString Inner = Value.TrimQuotes();
		// Example: "\"a b\"" trims to a b, two characters shorter with no quote inside, so it is
		// unquoted; "\"a\" \"b\"" trims to a\" \"b, which still holds quotes, so the whole value
		// is kept; a b with no quotes trims to itself, which is not two shorter, so it is kept.
		return Inner.Len() == Value.Len() - 2 && !Inner.Contains(TEXT("\"")) ? Inner : Value;
	}
}

bool ParseEditorHostCommandLine(const TArray<FString>& Arguments, FEditorHostOptions& OutOptions, FString& OutError)
{
	for (const FString& Argument : Arguments)
	{
		FString Value;
		// Value is everything after the first '='; an argument without '=' leaves it empty, and
		// -Console and -Quiet never read it.
		Argument.Split(TEXT("="), nullptr, &Value);
		if (Argument.StartsWith(TEXT("-ExecutePythonScript=")))
		{
			OutOptions.PythonScripts.Add(UnquoteScriptValue(Value));
		}
		else if (Argument.StartsWith(TEXT("-Frames=")))
		{
			// Beyond the numeric test, a decimal point and a leading minus are refused: "12" gives
			// 12 frames, while "1.5" and "-3" fail.
			if (!Value.IsNumeric() || Value.Contains(TEXT(".")) || Value.StartsWith(TEXT("-")))
			{
				OutError = FString::Printf(TEXT("-Frames needs a whole number of frames, not '%s'"), *Value);
				return false;
			}
			OutOptions.Frames = FCString::Atoi(*Value);
		}
		else if (Argument.Equals(TEXT("-Console"), ESearchCase::IgnoreCase))
		{
			OutOptions.bConsole = true;
		}
		else if (Argument.Equals(TEXT("-Quiet"), ESearchCase::IgnoreCase))
		{
			OutOptions.bQuiet = true;
		}
		else if (Argument.StartsWith(TEXT("-DumpTool=")))
		{
			OutOptions.DumpToolPath = Value.TrimQuotes();
		}
		else if (Argument.StartsWith(TEXT("-SnapshotTool=")))
		{
			OutOptions.SnapshotToolPath = Value.TrimQuotes();
		}
		else if (Argument.StartsWith(TEXT("-SnapshotSize=")))
		{
			if (!ParseSnapshotSize(Value, OutOptions.SnapshotSize))
			{
				OutError = FString::Printf(TEXT("-SnapshotSize needs a size such as 800x600 (each side from 1 to 16384), not '%s'"), *Value);
				return false;
			}
		}
		else if (Argument.StartsWith(TEXT("-SnapshotOut=")))
		{
			OutOptions.SnapshotOut = Value.TrimQuotes();
		}
		else if (Argument.StartsWith(TEXT("-ShowMenu=")))
		{
			// The value is kept before it is checked, so the error shows it with its quotes gone.
			OutOptions.ShowMenu = Value.TrimQuotes();
			if (!IsEditorMenuName(OutOptions.ShowMenu))
			{
				OutError = FString::Printf(TEXT("-ShowMenu needs one of %s, not '%s'"), *FString::Join(GetEditorMenuNames(), TEXT(", ")), *OutOptions.ShowMenu);
				return false;
			}
		}
		else if (Argument.StartsWith(TEXT("-Selection=")))
		{
			// Empty pieces are dropped: "a,,b" gives two paths, and a trailing comma adds none.
			Value.TrimQuotes().ParseIntoArray(OutOptions.Selection, TEXT(","), true);
		}
		else if (Argument.StartsWith(TEXT("-Choose=")))
		{
			// Labels split on '/' with empty pieces dropped, so "File/More/" gives File and More.
			Value.TrimQuotes().ParseIntoArray(OutOptions.ChoosePath, TEXT("/"), true);
		}
		else if (Argument.StartsWith(TEXT("-PressHotkey=")))
		{
			OutOptions.PressHotkey = Value.TrimQuotes();
			FInputChord Chord;
			if (!ParseInputChord(OutOptions.PressHotkey, Chord))
			{
				OutError = FString::Printf(TEXT("-PressHotkey needs a chord the input system knows, such as Ctrl+Shift+A, not '%s'"), *OutOptions.PressHotkey);
				return false;
			}
		}
		else if (Argument.StartsWith(TEXT("-MapChange=")))
		{
			OutOptions.MapChange = Value.TrimQuotes();
			if (!IsMapChangeTypeName(OutOptions.MapChange))
			{
				OutError = FString::Printf(TEXT("-MapChange needs LoadMap, SaveMap, NewMap or TearDownWorld, not '%s'"), *OutOptions.MapChange);
				return false;
			}
		}
		else if (Argument.StartsWith(TEXT("-")))
		{
			OutError = FString::Printf(TEXT("Unknown option: %s"), *Argument);
			return false;
		}
		else if (OutOptions.ProjectDir.IsEmpty())
		{
			OutOptions.ProjectDir = Argument;
		}
		else
		{
			OutError = FString::Printf(TEXT("Unexpected argument: %s (the project folder is already %s)"), *Argument, *OutOptions.ProjectDir);
			return false;
		}
	}
	// The remaining checks come after the loop, so the options may appear in any order.
	if (OutOptions.ProjectDir.IsEmpty())
	{
		OutError = TEXT("Usage: kestrix-editor <ProjectDir> [-ExecutePythonScript=<file or command>] [-Frames=N] [-Console] [-Quiet] [-DumpTool=<tool json>]")
			TEXT(" [-SnapshotTool=<tool json> [-SnapshotSize=WxH] [-SnapshotOut=<png>]]")
			TEXT(" [-ShowMenu=<menu> [-Selection=<path>,...] [-Choose=<label>/...]] [-PressHotkey=<chord>] [-MapChange=<change>]");
		return false;
	}
	if (OutOptions.ShowMenu.IsEmpty() && (!OutOptions.Selection.IsEmpty() || !OutOptions.ChoosePath.IsEmpty()))
	{
		OutError = TEXT("-Selection and -Choose need -ShowMenu");
		return false;
	}
	// FIntPoint() is 0 by 0, and any parsed size is at least 1 by 1, so a non-zero size means
	// -SnapshotSize was given.
	if (OutOptions.SnapshotToolPath.IsEmpty() && (OutOptions.SnapshotSize != FIntPoint() || !OutOptions.SnapshotOut.IsEmpty()))
	{
		OutError = TEXT("-SnapshotSize and -SnapshotOut go with -SnapshotTool");
		return false;
	}
	return true;
}

bool ParseSnapshotSize(const FString& Text, FIntPoint& OutSize)
{
	FString Width;
	FString Height;
	// The cap of five digits keeps Atoi within int range before the range test: "99999x1" passes
	// these text checks and then fails the 16384 limit.
	if (!Text.Split(TEXT("x"), &Width, &Height) || !Width.IsNumeric() || !Height.IsNumeric() || Width.Contains(TEXT(".")) || Height.Contains(TEXT("."))
		|| Width.StartsWith(TEXT("-")) || Height.StartsWith(TEXT("-")) || Width.Len() > 5 || Height.Len() > 5)
	{
		return false;
	}
	const FIntPoint Size(FCString::Atoi(*Width), FCString::Atoi(*Height));
	if (Size.X < 1 || Size.Y < 1 || Size.X > 16384 || Size.Y > 16384)
	{
		return false;
	}
	OutSize = Size;
	return true;
}

namespace
{
	IToolTreeDumper* LoadToolTreeDumper()
	{
		return FModuleManager::LoadModulePtr<IToolTreeDumper>(TEXT("KestrixToolDump"));
	}
}

FString ResolveCommandLineToolPath(const FString& ToolPath)
{
	// An absolute path is returned as it is, without loading the module.
	if (!FPaths::IsRelative(ToolPath)) { return ToolPath; }
	IToolTreeDumper* Dumper = LoadToolTreeDumper();
	const FString InContentFolder = Dumper ? Dumper->GetToolFullPath(ToolPath) : FString();
	// Example: "tools/a.json" becomes the content folder's copy only when the module is there and
	// that file exists; otherwise it is made absolute against the current folder.
	return !InContentFolder.IsEmpty() && FPaths::FileExists(InContentFolder) ? InContentFolder : FPaths::ConvertRelativePathToFull(ToolPath);
}

int32 ReportToolNotOpened(const FString& ToolPath, const FString& ReaderProblem)
{
	fprintf(stderr, "kestrix-editor: can't open the tool %s\n", *ToolPath);
	if (!ReaderProblem.IsEmpty()) { fprintf(stderr, "kestrix-editor: %s\n", *ReaderProblem); }
	// The exit code is 1 whether or not a reader problem was printed.
	return 1;
}

FString FindToolReaderProblem(const FString& ToolPath)
{
	IToolTreeDumper* Dumper = LoadToolTreeDumper();
	return Dumper ? Dumper->FindToolReaderProblem(ToolPath) : FString();
}

int32 DumpToolTree(const FString& ToolPath)
{
	IToolTreeDumper* Dumper = LoadToolTreeDumper();
	if (!Dumper)
	{
		fprintf(stderr, "kestrix-editor: -DumpTool needs the module KestrixToolDump\n");
		// Exit code 2 tells a missing module apart from an unreadable tool, which gives 1.
		return 2;
	}
	FString Tree;
	FString ReaderProblem;
	if (!Dumper->DumpTool(ToolPath, Tree, ReaderProblem)) { return ReportToolNotOpened(ToolPath, ReaderProblem); }
	// fputs adds no newline of its own; the flush gets the tree out before any later output or
	// exit.
	fputs(*Tree, stdout);
	fflush(stdout);
	return 0;
}

bool PrepareProject(const FString& ProjectDir, const FString& PluginSourceDir, FString& OutError)
{
	std::error_code Error;
	const fs::path Project(*FPaths::ConvertRelativePathToFull(ProjectDir));
	// Creating Project/Plugins also creates the project folder; folders that already exist are not
	// an error.
	fs::create_directories(Project / "Plugins", Error);
	if (Error)
	{
		OutError = FString::Printf(TEXT("Can't create the project folder %s: %s"), Project.c_str(), Error.message().c_str());
		return false;
	}
	const fs::path Link = Project / "Plugins" / "Kestrix";
	const fs::path Target(*PluginSourceDir);
	// symlink_status looks at the link itself, so a link whose target is gone still counts as a
	// link here.
	if (fs::is_symlink(fs::symlink_status(Link, Error)))
	{
		// A link that already points at Target is kept; a link that points elsewhere is removed
		// and made again below.
		if (fs::read_symlink(Link, Error) == Target) { return true; }
		fs::remove(Link, Error);
	}
	else if (fs::exists(Link, Error))
	{
		// A real plug-in folder the user put there is used as it is.
		return true;
	}
	// The standard call clears Error on success, so the check below reflects only this step.
	fs::create_directory_symlink(Target, Link, Error);
	if (Error)
	{
		OutError = FString::Printf(TEXT("Can't link the plug-in into %s: %s"), Link.c_str(), Error.message().c_str());
		return false;
	}
	return true;
}

void RemoveLeftoverTemporaryFiles()
{
	// Each removed path is logged; the new record starts only after the leftovers are gone.
	for (const FString& Removed : IFileManager::Get().RemoveWhatKilledWritesLeft(WritesInProgressFolder()))
	{
		UE_LOG(LogInit, Log, TEXT("Removed %s, left by a save that did not finish"), *Removed);
	}
	IFileManager::Get().RecordWritesInProgressIn(WritesInProgressFolder());
}

// An empty folder is what turns the recording off.
void StopRecordingWritesInProgress() { IFileManager::Get().RecordWritesInProgressIn(FString()); }

void FStdoutOutputDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// SetColor entries carry colour changes rather than text, so they print nothing.
	if (Verbosity == ELogVerbosity::SetColor) { return; }
	// ELogTimes::None leaves timestamps out, so the same run prints the same lines.
	const FString Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V, ELogTimes::None);
	fprintf(stdout, "%s\n", *Line);
	fflush(stdout);
}

void FMemoryOutputDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (Verbosity == ELogVerbosity::SetColor) { return; }
	Lines.Add({ Category.ToString(), ToString(Verbosity), FString(V) });
}
