#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class UMimicData;
class FKestrixLogCapture;

// The general log category of the plug-in.
DECLARE_LOG_CATEGORY_EXTERN(VadadiDO, VeryVerbose, All);

// Hands one command text to the engine's Python plug-in and waits for it to finish.
// When the Python plug-in is not loaded the command is silently not run.
void RunPythonCommand(const FString& Command);

class FKestrixModule : public IModuleInterface
{
public:
	virtual ~FKestrixModule() override;
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	// The loaded module object, or null when the module is not loaded. Never loads it.
	static FKestrixModule* Get();

	void RegisterExtensions();
	void UnregisterExtensions();

	// Tool JSON path to that tool window's data object; the objects are kept alive by the root set.
	TMap<FString, UMimicData*> ToolsDataInstances;
	TSharedPtr<FKestrixLogCapture> LogCapture;

private:
	void StartLogCapture();
};
