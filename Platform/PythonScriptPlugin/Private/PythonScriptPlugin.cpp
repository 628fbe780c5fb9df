#include "PythonScriptPlugin.h"
#include "PythonLogRedirect.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "IncludePython.h"

DEFINE_LOG_CATEGORY(LogPython);

namespace
{
	TArray<FString>& CommandHistory()
	{
		static TArray<FString> History;
		return History;
	}

	// Splits "file.py arg 'two words'" into its words; quotes group words and are removed.
	TArray<FString> SplitCommandLine(const FString& Text)
	{
		TArray<FString> Words;
		FString Current;
		TCHAR Quote = 0;
		bool bInWord = false;
		for (TCHAR C : Text)
		{
			if (Quote) { if (C == Quote) { Quote = 0; } else { Current.AppendChar(C); } continue; }
			if (C == '"' || C == '\'') { Quote = C; bInWord = true; continue; }
			if (FChar::IsWhitespace(C)) { if (bInWord) { Words.Add(Current); Current.Empty(); bInWord = false; } continue; }
			Current.AppendChar(C);
			bInWord = true;
		}
		if (bInWord) { Words.Add(Current); }
		return Words;
	}

	// A command names a file when it is one line whose first word is an existing .py file.
	bool IsFileCommand(const FString& Command, TArray<FString>& OutWords)
	{
		if (Command.Contains(TEXT("\n"))) { return false; }
		OutWords = SplitCommandLine(Command.TrimStartAndEnd());
		return OutWords.Num() > 0 && OutWords[0].EndsWith(TEXT(".py")) && IFileManager::Get().FileExists(*OutWords[0]);
	}

	// sys.exit() and sys.exit(0) end a script without failing it.
	bool IsCleanSystemExit(py::error_already_set& Error)
	{
		if (!Error.matches(PyExc_SystemExit)) { return false; }
		py::object Code = Error.value().attr("code");
		return Code.is_none() || (py::isinstance<py::int_>(Code) && Code.cast<int>() == 0);
	}

	void LogPythonError(py::error_already_set& Error)
	{
		if (Error.matches(PyExc_SystemExit))
		{
			if (IsCleanSystemExit(Error)) { return; }
			UE_LOG(LogPython, Error, TEXT("SystemExit: %s"), py::str(Error.value().attr("code")).cast<std::string>().c_str());
			return;
		}
		// An error raised before any code ran (a syntax error from compile) has no traceback.
		const py::object Trace = Error.trace() ? py::reinterpret_borrow<py::object>(Error.trace()) : py::none();
		py::object Lines = py::module_::import("traceback").attr("format_exception")(Error.type(), Error.value(), Trace);
		FString Text;
		for (py::handle Line : Lines) { Text += FString(Line.cast<std::string>()); }
		TArray<FString> Split;
		Text.TrimEnd().ParseIntoArrayLines(Split, false);
		for (const FString& Line : Split) { UE_LOG(LogPython, Error, TEXT("%s"), *Line); }
	}
}

void FPythonScriptPlugin::StartupModule()
{
	if (!Py_IsInitialized())
	{
		py::initialize_interpreter(false);
		InstallPythonLogRedirect();
		py::exec("import unreal", py::module_::import("__main__").attr("__dict__"));
	}
	bAvailable = true;
}

void FPythonScriptPlugin::ShutdownModule() { bAvailable = false; }

bool FPythonScriptPlugin::IsPythonAvailable() const { return bAvailable; }

bool FPythonScriptPlugin::ExecPythonCommand(const TCHAR* InPythonCommand)
{
	const FString Command(InPythonCommand ? InPythonCommand : TEXT(""));
	CommandHistory().Add(Command);
	if (!bAvailable) { return false; }

	TArray<FString> Words;
	const bool bSucceeded = IsFileCommand(Command, Words) ? RunFile(Words[0], Words) : RunLiteral(Command);
	FlushPythonLogRedirect();
	return bSucceeded;
}

bool FPythonScriptPlugin::RunLiteral(const FString& Script)
{
	return RunSource(Script, TEXT("<string>"));
}

bool FPythonScriptPlugin::RunFile(const FString& Filename, const TArray<FString>& Arguments)
{
	FString Source;
	if (!FFileHelper::LoadFileToString(Source, *Filename))
	{
		UE_LOG(LogPython, Error, TEXT("Could not read Python file: %s"), *Filename);
		return false;
	}
	py::list Argv;
	for (const FString& Argument : Arguments) { Argv.append(Argument.ToStd()); }
	py::module_::import("sys").attr("argv") = Argv;
	py::module_::import("__main__").attr("__dict__")["__file__"] = FPaths::ConvertRelativePathToFull(Filename).ToStd();
	return RunSource(Source, Filename);
}

bool FPythonScriptPlugin::RunSource(const FString& Source, const FString& Filename)
{
	try
	{
		py::module_ Builtins = py::module_::import("builtins");
		py::object Code = Builtins.attr("compile")(Source.ToStd(), Filename.ToStd(), "exec");
		Builtins.attr("exec")(Code, py::module_::import("__main__").attr("__dict__"));
		return true;
	}
	catch (py::error_already_set& Error)
	{
		FlushPythonLogRedirect();
		LogPythonError(Error);
		return IsCleanSystemExit(Error);
	}
}

const TArray<FString>& FPythonScriptPlugin::GetCommandHistory() { return CommandHistory(); }
void FPythonScriptPlugin::ClearCommandHistory() { CommandHistory().Empty(); }

IMPLEMENT_MODULE(FPythonScriptPlugin, PythonScriptPlugin)
