// The editor library's functions that reach the editor around a script: commands, dialogs,
// notifications and the data objects of tool windows.
#include "PythonInterface/PythonBPLib.h"
#include "Kestrix.h"
#include "Mimic/MimicData.h"
#include "Modules/ModuleManager.h"

namespace
{
	FKestrixModule& GetKestrixModule()
	{
		return FModuleManager::LoadModuleChecked<FKestrixModule>(TEXT("Kestrix"));
	}
}

TArray<FString> UPythonBPLib::GetAllMimicDataPaths()
{
	return GetKestrixModule().GetAllToolDataPaths();
}

UMimicData* UPythonBPLib::GetMimicData(const FString& ToolsJsonPath)
{
	FKestrixModule& Module = GetKestrixModule();
	return Module.FindToolsDataInstance(ResolveToolDataPath(Module.GetAllToolDataPaths(), ToolsJsonPath));
}
