#include "EditorHost.h"
#include "EditorHostDrivers.h"
#include "PythonScriptPlugin.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "IncludePython.h"

namespace
{
	FMemoryOutputDevice* LogMemory = nullptr;

	// Editor text as a Python string; bytes that are not UTF-8 become backslash escapes, so that any
	// log line or command text can be read.
	py::str ToPythonText(const FString& Text)
	{
		const std::string Bytes = Text.ToStd();
		return py::reinterpret_steal<py::str>(PyUnicode_DecodeUTF8(Bytes.data(), (Py_ssize_t)Bytes.size(), "backslashreplace"));
	}

	py::list LogLines()
	{
		py::list Result;
		for (const FMemoryOutputDevice::FLine& Line : LogMemory->Lines)
		{
			Result.append(py::make_tuple(ToPythonText(Line.Category), ToPythonText(Line.Verbosity), ToPythonText(Line.Text)));
		}
		return Result;
	}

	py::list CommandHistory()
	{
		py::list Result;
		for (const FString& Command : FPythonScriptPlugin::GetCommandHistory()) { Result.append(ToPythonText(Command)); }
		return Result;
	}
}

void RegisterEditorHostPythonModule(FMemoryOutputDevice& InLogMemory)
{
	LogMemory = &InLogMemory;
	py::module_ Module = py::module_::create_extension_module("editor_host", "Drives the headless editor: frames, modules, log and console.", new py::module_::module_def);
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
		return Variable ? py::object(py::str(Variable->GetString().ToStd())) : py::object(py::none());
	});
	RegisterEditorHostDrivers(Module);
	py::module_::import("sys").attr("modules")["editor_host"] = Module;
}
