#include "PythonScriptPlugin.h"
#include "IncludePython.h"
#include "PyReflection.h"

namespace
{
	std::string ToText(const py::object& Value) { return py::str(Value).cast<std::string>(); }
}

// The module `unreal` that every script imports.
PYBIND11_EMBEDDED_MODULE(unreal, Module)
{
	Module.doc() = "The editor's scripting interface.";
	Module.def("log", [](const py::object& Arg) { UE_LOG(LogPython, Log, TEXT("%s"), ToText(Arg).c_str()); }, py::arg("arg"),
		"Logs a message in the LogPython category.");
	Module.def("log_warning", [](const py::object& Arg) { UE_LOG(LogPython, Warning, TEXT("%s"), ToText(Arg).c_str()); }, py::arg("arg"),
		"Logs a warning in the LogPython category.");
	Module.def("log_error", [](const py::object& Arg) { UE_LOG(LogPython, Error, TEXT("%s"), ToText(Arg).c_str()); }, py::arg("arg"),
		"Logs an error in the LogPython category.");
	if (!RegisterReflectionExposure(Module.ptr()))
	{
		UE_LOG(LogPython, Error, TEXT("The reflected types could not be exposed to Python"));
		PyErr_Print();
	}
}
