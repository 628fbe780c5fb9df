#pragma once
#include "IPythonScriptPlugin.h"

PYTHONSCRIPTPLUGIN_API DECLARE_LOG_CATEGORY_EXTERN(LogPython, Log, All);

// The embedded CPython behind the Python plug-in. The interpreter starts with the first
// start-up and lives for the rest of the process, so a module restart keeps __main__.
class PYTHONSCRIPTPLUGIN_API FPythonScriptPlugin : public IPythonScriptPlugin
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;
	virtual bool IsPythonAvailable() const override;
	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) override;

	// Every command text handed to ExecPythonCommand in this process, oldest first.
	static const TArray<FString>& GetCommandHistory();
	static void ClearCommandHistory();

	// Whether a command names a Python file to run, and which, with what arguments. A command of
	// one line names a file when the whole of it, or its start up to a blank, is the path of an
	// existing ".py" file (the longest such start wins, so the path may hold blanks and quotes), or
	// else when its first token (FParse::Token) ends in ".py", whether that file exists or not. The
	// text after the file is split into arguments as FParse::Token splits: at blanks, a stretch in
	// double quotes being one argument without its quotes.
	static bool SplitFileCommand(const FString& Command, FString& OutFilename, TArray<FString>& OutArguments);

private:
	bool RunLiteral(const FString& Script);
	bool RunFile(const FString& Filename, const TArray<FString>& Arguments);
	void AddContentPythonPaths();
	void RemoveContentPythonPaths();
	bool bAvailable = false;
	// The sys.path entries start-up added, which shut-down takes away again.
	TArray<FString> AddedSystemPaths;
};
