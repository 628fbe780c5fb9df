/*
 * Builds the embedded Python module editor_host, through which scripts drive the headless editor.
 * Scripts can step frames and the virtual clock, read and clear the captured log and the Python
 * plug-in's command history, load modules, use the console, show and choose in menus, press
 * hotkeys, raise map changes and inject file-system faults. Helpers that report failure as false
 * plus a message are wrapped here so the failure raises ValueError. ConnectEditorHostLog must run
 * before log_lines or clear_log, which reach the log through the pointer it stores. SnapshotTool
 * calls into the unreal Python module from native code and turns the outcome into an exit code.
 */
#include "EditorHost.h"
#include "EditorHostMenus.h"
#include "EditorHostDialogs.h"
#include "EditorHostDrivers.h"
#include "EditorHostMaterialEditor.h"
#include "PythonScriptPlugin.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "IncludePython.h"

py::str ToPythonText(const FString& Text)
{
	const std::string Bytes = Text.ToStd();
	// The text is encoded to UTF-8 bytes and decoded back with Python's backslashreplace handler,
	// so an undecodable byte becomes an escape instead of raising; reinterpret_steal takes over
	// the new reference the decode returns.
	return py::reinterpret_steal<py::str>(PyUnicode_DecodeUTF8(Bytes.data(), (Py_ssize_t)Bytes.size(), "backslashreplace"));
}

namespace
{
	// Set by ConnectEditorHostLog; log_lines and clear_log read through it, so it must be
	// connected before either is called.
	FMemoryOutputDevice* LogMemory = nullptr;

	// The file-system faults a script may name, as the file manager's kinds.
	const TMap<FString, EFileSystemFault> FileFaults = {
		{ TEXT("none"), EFileSystemFault::None },
		{ TEXT("full"), EFileSystemFault::Full },
		{ TEXT("read_only"), EFileSystemFault::ReadOnly },
		{ TEXT("unreadable"), EFileSystemFault::Unreadable },
		{ TEXT("hung"), EFileSystemFault::Hung },
	};

	void SetFileFault(const std::string& Folder, const std::string& Kind)
	{
		if (!SetEditorHostFileFault(FString(Folder), FString(Kind)))
		{
			// An unknown kind raises ValueError naming every accepted kind; a known one is applied
			// with no return value.
			throw py::value_error("unknown file-system fault '" + Kind + "': one of " + GetEditorHostFileFaultKinds(TEXT(", ")).ToStd());
		}
	}

	py::list LogLines()
	{
		py::list Result;
		for (const FMemoryOutputDevice::FLine& Line : LogMemory->Lines)
		{
			// Each captured line becomes a (category, verbosity, text) tuple of Python strings, in
			// the order the log device holds them.
			Result.append(py::make_tuple(ToPythonText(Line.Category), ToPythonText(Line.Verbosity), ToPythonText(Line.Text)));
		}
		return Result;
	}

	TArray<FString> ToStrings(const std::vector<std::string>& Values)
	{
		TArray<FString> Result;
		for (const std::string& Value : Values) { Result.Add(FString(Value)); }
		return Result;
	}

	std::string ShowMenu(const std::string& Menu, const std::vector<std::string>& Selection, const std::vector<std::string>& Choose)
	{
		FString Text;
		FString Error;
		// Choosing runs only after the menu was shown and only when labels were given. The
		// returned text is the menu as shown before any choice, and Error holds the message of
		// whichever step failed.
		const bool bDone = ShowEditorMenu(FString(Menu), ToStrings(Selection), Text, Error)
			&& (Choose.empty() || ChooseInEditorMenu(FString(Menu), ToStrings(Selection), ToStrings(Choose), Error));
		if (!bDone) { throw py::value_error(Error.ToStd()); }
		return Text.ToStd();
	}

	bool PressHotkey(const std::string& Chord)
	{
		const EHotkeyPress Result = PressEditorHotkey(FString(Chord));
		// An unparsable chord raises; otherwise the result is True only when a command ran, and
		// False when the chord parsed but nothing was bound to it.
		if (Result == EHotkeyPress::UnknownChord) { throw py::value_error("'" + Chord + "' is not a chord the input system knows"); }
		return Result == EHotkeyPress::Ran;
	}

	void MapChange(const std::string& ChangeType, const std::string& World)
	{
		FString Error;
		if (!RaiseMapChange(FString(ChangeType), FString(World), Error)) { throw py::value_error(Error.ToStd()); }
	}

	py::list CommandHistory()
	{
		py::list Result;
		for (const FString& Command : FPythonScriptPlugin::GetCommandHistory()) { Result.append(ToPythonText(Command)); }
		return Result;
	}
}

int32 SnapshotTool(const FString& ToolPath, const FIntPoint& Size, const FString& OutPath)
{
	try
	{
		const py::module_ Unreal = py::module_::import("unreal");
		const py::object MimicData = Unreal.attr("MimicData");
		// When the tool does not launch, the reader check supplies the reason and the report's
		// result becomes the return code.
		if (!MimicData.attr("launch_mimic_tool")(ToolPath.ToStd()).cast<bool>())
		{
			return ReportToolNotOpened(ToolPath, FindToolReaderProblem(ToolPath));
		}
		const py::object WindowSize = Unreal.attr("Vector2D")((double)Size.X, (double)Size.Y);
		const std::string Written = MimicData.attr("snapshot_mimic_window")(ToolPath.ToStd(), WindowSize, OutPath.ToStd()).cast<std::string>();
		// An empty path back from the snapshot call means no picture was written and gives code 1;
		// otherwise the path is printed to stdout and flushed at once, and 0 is returned.
		if (Written.empty())
		{
			fprintf(stderr, "kestrix-editor: no picture of the tool %s was written\n", *ToolPath);
			return 1;
		}
		fprintf(stdout, "%s\n", Written.c_str());
		fflush(stdout);
		return 0;
	}
	catch (const py::error_already_set& Error)
	{
		// A Python exception raised by any of the calls above ends here and gives code 1.
		fprintf(stderr, "kestrix-editor: %s\n", Error.what());
		return 1;
	}
}

// Python builds the module at its first import, so an editor start whose scripts never drive the
// editor does not pay for its functions.
PYBIND11_EMBEDDED_MODULE(editor_host, Module)
{
	Module.doc() = "Drives the headless editor: frames, modules, log and console.";
	// A count of zero or less runs no frame; every frame advances by the same delta, one sixtieth
	// of a second by default.
	Module.def("frames", [](int Count, double DeltaSeconds) { for (int Index = 0; Index < Count; ++Index) { FFrameDriver::AdvanceFrame(DeltaSeconds); } },
		py::arg("count") = 1, py::arg("delta_seconds") = 1.0 / 60.0, "Advances the virtual clock by whole frames.");
	Module.def("advance_time", [](double Seconds) { FFrameDriver::AdvanceTime(Seconds); }, py::arg("seconds"), "Runs frames until the time has passed.");
	Module.def("now", []() { return FPlatformTime::Seconds(); }, "The virtual clock in seconds.");
	Module.def("project_dir", []() { return FPaths::ProjectDir().ToStd(); });
	Module.def("log_lines", &LogLines, "Every log line since the last clear_log as (category, verbosity, text).");
	Module.def("clear_log", []() { LogMemory->Lines.Empty(); });
	Module.def("command_history", &CommandHistory, "Every command text handed to the Python plug-in.");
	Module.def("clear_command_history", []() { FPythonScriptPlugin::ClearCommandHistory(); });
	Module.def("load_module", [](const std::string& Name) { return FModuleManager::Get().LoadModule(FName(Name.c_str())) != nullptr; });
	Module.def("unload_module", [](const std::string& Name) { return FModuleManager::Get().UnloadModule(FName(Name.c_str())); });
	Module.def("is_module_loaded", [](const std::string& Name) { return FModuleManager::Get().IsModuleLoaded(FName(Name.c_str())); });
	Module.def("console", [](const std::string& Input) { return IConsoleManager::Get().ProcessUserConsoleInput(Input.c_str()); },
		"Sets a console variable ('Name Value') or logs it ('Name').");
	Module.def("console_variable", [](const std::string& Name) -> py::object
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name.c_str());
		// Returns the variable's current value as a string, or None when no console variable has
		// that name.
		return Variable ? py::object(py::str(Variable->GetString().ToStd())) : py::object(py::none());
	});
	Module.def("show_menu", &ShowMenu, py::arg("menu"), py::arg("selection") = py::list(), py::arg("choose") = py::list(),
		"Opens an editor menu for the selected paths and returns it as text; with choose (labels down to an entry) also chooses that entry. "
		"Raises ValueError when the menu or an object of the selection does not exist or the choice fails.");
	Module.def("press_hotkey", &PressHotkey, py::arg("chord"), "Presses a chord such as 'Ctrl+Shift+A' in the main frame; whether a command ran.");
	Module.def("set_chord", [](const std::string& Context, const std::string& Command, const std::string& Chord)
	{
		return SetCommandChord(FString(Context), FString(Command), FString(Chord));
	}, py::arg("context"), py::arg("command"), py::arg("chord"), "Gives a command its primary chord, as the keyboard-shortcut settings do.");
	Module.def("map_change", &MapChange, py::arg("change_type"), py::arg("world") = std::string(),
		"Has the level editor report a map change (LoadMap, SaveMap, NewMap, TearDownWorld) for the world at that path, or the editor's world.");
	Module.def("set_file_fault", &SetFileFault, py::arg("folder"), py::arg("kind"),
		"Makes the file system under the folder (or at one file) fail as a full ('full') or read-only ('read_only') one, refuse every read "
		"('unreadable'), or stop the editor in every write ('hung', SIGSTOP before the file is replaced), or work again ('none').");
	// Each registration adds its own functions to this same module after the ones above.
	RegisterEditorHostDialogDrivers(Module);
	RegisterEditorHostDrivers(Module);
	RegisterEditorHostWorldFunctions(Module);
	RegisterEditorHostMaterialEditorDrivers(Module);
	RegisterEditorHostSavedDataFunctions(Module);
}

void ConnectEditorHostLog(FMemoryOutputDevice& InLogMemory) { LogMemory = &InLogMemory; }

FString GetEditorHostFileFaultKinds(const TCHAR* Separator)
{
	TArray<FString> Kinds;
	// The kinds are read from the FileFaults keys and joined with the separator the caller gives.
	FileFaults.GetKeys(Kinds);
	return FString::Join(Kinds, Separator);
}

bool SetEditorHostFileFault(const FString& Folder, const FString& Kind)
{
	const EFileSystemFault* Fault = FileFaults.Find(Kind);
	// An unknown kind returns false and changes nothing; "none" maps to the kind that, per the
	// set_file_fault text, makes the folder work again.
	if (!Fault) { return false; }
	IFileManager::Get().SetFaultForTesting(Folder, *Fault);
	return true;
}
