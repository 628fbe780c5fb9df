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

private:
	bool RunLiteral(const FString& Script);
	bool RunFile(const FString& Filename, const TArray<FString>& Arguments);
	bool RunSource(const FString& Source, const FString& Filename);
	bool bAvailable = false;
};
