#include "PythonScriptPlugin.h"
#include "PythonLogRedirect.h"
#include "HAL/FileManager.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "IncludePython.h"
#include <exception>

DEFINE_LOG_CATEGORY(LogPython);

namespace
{
	TArray<FString>& CommandHistory()
	{
		static TArray<FString> History;
		return History;
	}

	bool IsScriptName(const FString& Text)
	{
		return Text.EndsWith(TEXT(".py"));
	}

	// The length of the longest start of the line that ends in ".py" before a blank or the end of the
	// line and names an existing file; INDEX_NONE when there is none.
	int32 FindExistingScriptPrefix(const FString& Line)
	{
		for (int32 End = Line.Len(); End >= 3; --End)
		{
			if (End < Line.Len() && !FChar::IsWhitespace(Line[End]))
			{
				continue;
			}
			const FString Prefix = Line.Left(End);
			if (IsScriptName(Prefix) && IFileManager::Get().FileExists(*Prefix))
			{
				return End;
			}
		}
		return INDEX_NONE;
	}

	// The text of a Python object as UTF-8; characters that UTF-8 cannot hold (lone surrogates)
	// become backslash escapes. Empty when the object has no text. Never leaves a Python error set.
	std::string ToUtf8Text(PyObject* Object)
	{
		if (!Object)
		{
			return std::string();
		}
		PyObject* Text = PyObject_Str(Object);
		PyObject* Bytes = Text ? PyUnicode_AsEncodedString(Text, "utf-8", "backslashreplace") : nullptr;
		std::string Result = Bytes ? std::string(PyBytes_AS_STRING(Bytes), (size_t)PyBytes_GET_SIZE(Bytes)) : std::string();
		Py_XDECREF(Bytes);
		Py_XDECREF(Text);
		PyErr_Clear();
		return Result;
	}

	// The exception as the traceback module formats it (frames, then "Type: message"); when that
	// fails, the type's name and the message alone. Never leaves a Python error set.
	std::string FormatException(PyObject* Type, PyObject* Value, PyObject* Trace)
	{
		PyObject* Module = PyImport_ImportModule("traceback");
		PyObject* Lines = Module ? PyObject_CallMethod(Module, "format_exception", "OOO", Type ? Type : Py_None, Value ? Value : Py_None, Trace ? Trace : Py_None) : nullptr;
		PyObject* Separator = Lines ? PyUnicode_FromString("") : nullptr;
		PyObject* Joined = Separator ? PyUnicode_Join(Separator, Lines) : nullptr;
		std::string Text = Joined ? ToUtf8Text(Joined) : std::string();
		Py_XDECREF(Joined);
		Py_XDECREF(Separator);
		Py_XDECREF(Lines);
		Py_XDECREF(Module);
		PyErr_Clear();
		if (Text.empty())
		{
			PyObject* Name = Type ? PyObject_GetAttrString(Type, "__name__") : nullptr;
			Text = ToUtf8Text(Name) + ": " + ToUtf8Text(Value);
			Py_XDECREF(Name);
			PyErr_Clear();
		}
		return Text;
	}

	// The code of a SystemExit; null (None) when it gives none. A new reference.
	PyObject* GetExitCode(PyObject* Value)
	{
		PyObject* Code = Value ? PyObject_GetAttrString(Value, "code") : nullptr;
		PyErr_Clear();
		return Code;
	}

	// sys.exit(), sys.exit(None) and sys.exit(0) end a script without failing it.
	bool IsCleanSystemExit(const py::error_already_set& Error)
	{
		if (!Error.matches(PyExc_SystemExit))
		{
			return false;
		}
		PyObject* Code = GetExitCode(Error.value().ptr());
		const bool bClean = !Code || Code == Py_None || (PyLong_Check(Code) && PyLong_AsLong(Code) == 0);
		Py_XDECREF(Code);
		PyErr_Clear();
		return bClean;
	}

	void LogErrorText(const std::string& Text)
	{
		TArray<FString> Lines;
		FString(Text).TrimEnd().ParseIntoArrayLines(Lines, false);
		for (const FString& Line : Lines)
		{
			UE_LOG(LogPython, Error, TEXT("%s"), *Line);
		}
	}

	void LogPythonError(const py::error_already_set& Error)
	{
		if (Error.matches(PyExc_SystemExit))
		{
			if (IsCleanSystemExit(Error))
			{
				return;
			}
			PyObject* Code = GetExitCode(Error.value().ptr());
			UE_LOG(LogPython, Error, TEXT("SystemExit: %s"), ToUtf8Text(Code).c_str());
			Py_XDECREF(Code);
			return;
		}
		LogErrorText(FormatException(Error.type().ptr(), Error.value().ptr(), Error.trace().ptr()));
	}

	// A file name for Python, decoded as the file system encodes names (UTF-8, with bytes that are
	// not UTF-8 kept as escapes).
	py::object FileSystemText(const FString& Path)
	{
		const std::string Bytes = Path.ToStd();
		return py::reinterpret_steal<py::object>(PyUnicode_DecodeFSDefaultAndSize(Bytes.data(), (Py_ssize_t)Bytes.size()));
	}

	void SetScriptArguments(const FString& Filename, const TArray<FString>& Arguments)
	{
		py::list Argv;
		Argv.append(FileSystemText(Filename));
		for (const FString& Argument : Arguments)
		{
			Argv.append(FileSystemText(Argument));
		}
		py::module_::import("sys").attr("argv") = Argv;
		py::module_::import("__main__").attr("__dict__")["__file__"] = FileSystemText(FPaths::ConvertRelativePathToFull(Filename));
	}

	// Compiles the source as given (bytes, so that text that is not UTF-8 becomes a SyntaxError with
	// its line), with the flags that compile() applies to bytes. The C call skips what compile()
	// does first, asking whether the source is an AST node, which builds every AST type at the first
	// command of a process. Text holding a null byte, which the C call would cut short, goes to
	// compile() itself, which refuses it in the words of the Python at hand.
	py::object CompileBytes(const std::string& Bytes, const FString& Filename)
	{
		const py::object Name = FileSystemText(Filename);
		if (Bytes.find('\0') != std::string::npos) { return py::module_::import("builtins").attr("compile")(py::bytes(Bytes), Name, "exec"); }
		PyCompilerFlags Flags{ PyCF_SOURCE_IS_UTF8, PY_MINOR_VERSION };
		PyEval_MergeCompilerFlags(&Flags);
		PyObject* Code = Name ? Py_CompileStringObject(Bytes.c_str(), Name.ptr(), Py_file_input, &Flags, -1) : nullptr;
		if (!Code) { throw py::error_already_set(); }
		return py::reinterpret_steal<py::object>(Code);
	}

	// Compiles the source and runs it in __main__.
	void CompileAndRun(const FString& Source, const FString& Filename)
	{
		const py::object Code = CompileBytes(Source.ToStd(), Filename);
		py::module_::import("builtins").attr("exec")(Code, py::module_::import("__main__").attr("__dict__"));
	}

	// The folders the engine puts on sys.path before the first script runs: the Content/Python
	// folder of the engine, of the project and of each enabled plug-in, those that exist, in that
	// order. The working folder is not among them.
	TArray<FString> GetContentPythonPaths()
	{
		TArray<FString> ContentDirs;
		// The stand-in has an engine folder only where one was set; an empty one would be the working folder.
		if (!FPaths::EngineDir().IsEmpty()) { ContentDirs.Add(FPaths::EngineContentDir()); }
		ContentDirs.Add(FPaths::ProjectContentDir());
		for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetDiscoveredPlugins())
		{
			if (Plugin->IsEnabled()) { ContentDirs.Add(Plugin->GetContentDir()); }
		}
		TArray<FString> Paths;
		for (const FString& ContentDir : ContentDirs)
		{
			const FString Path = FPaths::ConvertRelativePathToFull(ContentDir / TEXT("Python"));
			if (IFileManager::Get().DirectoryExists(*Path)) { Paths.AddUnique(Path); }
		}
		return Paths;
	}

	// Runs Body at the boundary between the editor and Python: whatever Python raises, and whatever
	// the binding layer throws, ends here as Error lines in the log, so that nothing unwinds into the
	// editor's code. False when Body did not finish (a clean SystemExit counts as finished).
	template <typename FunctionType>
	bool RunAtPythonBoundary(FunctionType&& Body)
	{
		try
		{
			Body();
			return true;
		}
		catch (const py::error_already_set& Error)
		{
			FlushPythonLogRedirect();
			LogPythonError(Error);
			return IsCleanSystemExit(Error);
		}
		catch (const std::exception& Error)
		{
			FlushPythonLogRedirect();
			UE_LOG(LogPython, Error, TEXT("Python command failed: %s"), Error.what());
			PyErr_Clear();
			return false;
		}
	}
}

bool FPythonScriptPlugin::SplitFileCommand(const FString& Command, FString& OutFilename, TArray<FString>& OutArguments)
{
	if (Command.Contains(TEXT("\n")))
	{
		return false;
	}
	const FString Line = Command.TrimStartAndEnd();
	FString Rest;
	const int32 FileEnd = FindExistingScriptPrefix(Line);
	if (FileEnd != INDEX_NONE)
	{
		OutFilename = Line.Left(FileEnd);
		Rest = Line.Mid(FileEnd);
	}
	else
	{
		const TCHAR* Cursor = *Line;
		FString First;
		if (!FParse::Token(Cursor, First, false) || !IsScriptName(First))
		{
			return false;
		}
		OutFilename = First;
		Rest = Cursor;
	}
	OutArguments.Reset();
	const TCHAR* Cursor = *Rest;
	FString Argument;
	while (FParse::Token(Cursor, Argument, false))
	{
		OutArguments.Add(Argument);
	}
	return true;
}

// Appended after Python's own folders, as the engine adds them, and only where not there yet.
void FPythonScriptPlugin::AddContentPythonPaths()
{
	RunAtPythonBoundary([this]
	{
		py::list SystemPath = py::module_::import("sys").attr("path");
		for (const FString& Path : GetContentPythonPaths())
		{
			const py::object Entry = FileSystemText(Path);
			if (SystemPath.contains(Entry)) { continue; }
			SystemPath.append(Entry);
			AddedSystemPaths.Add(Path);
		}
	});
}

void FPythonScriptPlugin::RemoveContentPythonPaths()
{
	RunAtPythonBoundary([this]
	{
		py::list SystemPath = py::module_::import("sys").attr("path");
		for (const FString& Path : AddedSystemPaths)
		{
			const py::object Entry = FileSystemText(Path);
			if (SystemPath.contains(Entry)) { SystemPath.attr("remove")(Entry); }
		}
	});
	AddedSystemPaths.Empty();
}

void FPythonScriptPlugin::StartupModule()
{
	if (!Py_IsInitialized())
	{
		// File names, the file system and text files are UTF-8 whatever the locale says, so that
		// project folders of any name work.
		PyPreConfig PreConfig;
		PyPreConfig_InitIsolatedConfig(&PreConfig);
		PreConfig.utf8_mode = 1;
		Py_PreInitialize(&PreConfig);
		// As in the engine, the working folder does not go on sys.path: what a script imports does
		// not depend on where the editor was started.
		py::initialize_interpreter(false, 0, nullptr, false);
		InstallPythonLogRedirect();
		py::exec("import unreal", py::module_::import("__main__").attr("__dict__"));
	}
	AddContentPythonPaths();
	bAvailable = true;
}

void FPythonScriptPlugin::ShutdownModule()
{
	bAvailable = false;
	RemoveContentPythonPaths();
}

bool FPythonScriptPlugin::IsPythonAvailable() const { return bAvailable; }

bool FPythonScriptPlugin::ExecPythonCommand(const TCHAR* InPythonCommand)
{
	const FString Command(InPythonCommand ? InPythonCommand : TEXT(""));
	CommandHistory().Add(Command);
	if (!bAvailable) { return false; }

	FString Filename;
	TArray<FString> Arguments;
	const bool bSucceeded = SplitFileCommand(Command, Filename, Arguments) ? RunFile(Filename, Arguments) : RunLiteral(Command);
	FlushPythonLogRedirect();
	return bSucceeded;
}

bool FPythonScriptPlugin::RunLiteral(const FString& Script)
{
	return RunAtPythonBoundary([&Script] { CompileAndRun(Script, TEXT("<string>")); });
}

bool FPythonScriptPlugin::RunFile(const FString& Filename, const TArray<FString>& Arguments)
{
	FString Source;
	if (!FFileHelper::LoadFileToString(Source, *Filename))
	{
		UE_LOG(LogPython, Error, TEXT("Could not read Python file: %s"), *Filename);
		return false;
	}
	return RunAtPythonBoundary([&]
	{
		SetScriptArguments(Filename, Arguments);
		CompileAndRun(Source, Filename);
	});
}

const TArray<FString>& FPythonScriptPlugin::GetCommandHistory() { return CommandHistory(); }
void FPythonScriptPlugin::ClearCommandHistory() { CommandHistory().Empty(); }

IMPLEMENT_MODULE(FPythonScriptPlugin, PythonScriptPlugin)
