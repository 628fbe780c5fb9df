#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

// A module that builds a tool file the way a tool window does and writes the widget tree as
// text, one line per widget. The editor host loads it by name ("KestrixToolDump") for -DumpTool.
class IToolTreeDumper : public IModuleInterface
{
public:
	virtual FString DumpTool(const FString& ToolPath) = 0;
};
