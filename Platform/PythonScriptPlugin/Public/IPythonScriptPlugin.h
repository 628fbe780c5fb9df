#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

// The engine's Python plug-in as other modules see it.
class PYTHONSCRIPTPLUGIN_API IPythonScriptPlugin : public IModuleInterface
{
public:
	// The loaded plug-in, or null; never loads it.
	static IPythonScriptPlugin* Get() { return FModuleManager::GetModulePtr<IPythonScriptPlugin>(TEXT("PythonScriptPlugin")); }

	virtual bool IsPythonAvailable() const = 0;
	// Runs a literal script of one or more statements, or a .py file path followed by its
	// arguments. Output goes to the log; an exception is logged as its traceback. Returns
	// whether it ran without an exception.
	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) = 0;
};
