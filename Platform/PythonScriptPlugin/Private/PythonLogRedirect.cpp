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
			if (Verbosity == ELogVerbosity::Error) { UE_LOG(LogPython, Error, TEXT("%s"), Line.c_str()); }
			else { UE_LOG(LogPython, Log, TEXT("%s"), Line.c_str()); }
		}

		ELogVerbosity::Type Verbosity;
		std::string Pending;
	};

	FPythonLogWriter* StdoutWriter = nullptr;
	FPythonLogWriter* StderrWriter = nullptr;
}

PYBIND11_EMBEDDED_MODULE(_unreal_log_redirect, Module)
{
	py::class_<FPythonLogWriter>(Module, "LogWriter")
		.def("write", [](FPythonLogWriter& Writer, const std::string& Text) { Writer.Write(Text); return Text.size(); })
		.def("flush", &FPythonLogWriter::Flush)
		.def("isatty", [](FPythonLogWriter&) { return false; })
		.def_property_readonly("encoding", [](FPythonLogWriter&) { return "utf-8"; });
}

void InstallPythonLogRedirect()
{
	static FPythonLogWriter Stdout(ELogVerbosity::Log);
	static FPythonLogWriter Stderr(ELogVerbosity::Error);
	StdoutWriter = &Stdout;
	StderrWriter = &Stderr;
	py::module_::import("_unreal_log_redirect");
	py::module_ Sys = py::module_::import("sys");
	Sys.attr("stdout") = py::cast(StdoutWriter, py::return_value_policy::reference);
	Sys.attr("stderr") = py::cast(StderrWriter, py::return_value_policy::reference);
}

void FlushPythonLogRedirect()
{
	if (StdoutWriter) { StdoutWriter->Flush(); }
	if (StderrWriter) { StderrWriter->Flush(); }
}
