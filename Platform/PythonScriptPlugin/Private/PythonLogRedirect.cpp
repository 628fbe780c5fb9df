#include "PythonLogRedirect.h"
#include "PythonScriptPlugin.h"
#include "IncludePython.h"

namespace
{
	class FPythonLogWriter
	{
	public:
		explicit FPythonLogWriter(ELogVerbosity::Type InVerbosity) : Verbosity(InVerbosity) {}

		void Write(const std::string& Text)
		{
			Pending += Text;
			size_t Newline;
			while ((Newline = Pending.find('\n')) != std::string::npos)
			{
				Emit(Pending.substr(0, Newline));
				Pending.erase(0, Newline + 1);
			}
		}

		void Flush()
		{
			if (!Pending.empty()) { Emit(Pending); Pending.clear(); }
		}

	private:
		void Emit(const std::string& Line)
		{
			switch (Verbosity)
			{
			case ELogVerbosity::Error: UE_LOG(LogPython, Error, TEXT("%s"), Line.c_str()); break;
			case ELogVerbosity::Warning: UE_LOG(LogPython, Warning, TEXT("%s"), Line.c_str()); break;
			default: UE_LOG(LogPython, Log, TEXT("%s"), Line.c_str()); break;
			}
		}

		ELogVerbosity::Type Verbosity;
		std::string Pending;
	};

	FPythonLogWriter* StdoutWriter = nullptr;
	FPythonLogWriter* StderrWriter = nullptr;
	FPythonLogWriter* WarningWriter = nullptr;

	// Python's warnings (a DeprecationWarning, say) as the editor shows them: Warning lines, not
	// the Error lines of the rest of stderr. A warning aimed at a file of its own still goes there.
	void ShowWarning(py::object Message, py::object Category, py::object FileName, py::object LineNumber, py::object File, py::object Line)
	{
		const py::object Text = py::module_::import("warnings").attr("formatwarning")(Message, Category, FileName, LineNumber, Line);
		if (!File.is_none()) { File.attr("write")(Text); return; }
		WarningWriter->Write(Text.cast<std::string>());
		WarningWriter->Flush();
	}
}

PYBIND11_EMBEDDED_MODULE(_unreal_log_redirect, Module)
{
	py::class_<FPythonLogWriter>(Module, "LogWriter")
		.def("write", [](FPythonLogWriter& Writer, const std::string& Text) { Writer.Write(Text); return Text.size(); })
		.def("flush", &FPythonLogWriter::Flush)
		.def("isatty", [](FPythonLogWriter&) { return false; })
		.def_property_readonly("encoding", [](FPythonLogWriter&) { return "utf-8"; });
	Module.def("show_warning", &ShowWarning, py::arg("message"), py::arg("category"), py::arg("filename"), py::arg("lineno"),
		py::arg("file") = py::none(), py::arg("line") = py::none());
}

void InstallPythonLogRedirect()
{
	static FPythonLogWriter Stdout(ELogVerbosity::Log);
	static FPythonLogWriter Stderr(ELogVerbosity::Error);
	static FPythonLogWriter Warnings(ELogVerbosity::Warning);
	StdoutWriter = &Stdout;
	StderrWriter = &Stderr;
	WarningWriter = &Warnings;
	const py::module_ Redirect = py::module_::import("_unreal_log_redirect");
	py::module_::import("warnings").attr("showwarning") = Redirect.attr("show_warning");
	py::module_ Sys = py::module_::import("sys");
	Sys.attr("stdout") = py::cast(StdoutWriter, py::return_value_policy::reference);
	Sys.attr("stderr") = py::cast(StderrWriter, py::return_value_policy::reference);
}

void FlushPythonLogRedirect()
{
	if (StdoutWriter) { StdoutWriter->Flush(); }
	if (StderrWriter) { StderrWriter->Flush(); }
}
