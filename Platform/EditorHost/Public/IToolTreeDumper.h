#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class SWidget;

// A module that knows the plug-in's tool windows: it builds a tool file the way a tool window does
// and writes the widget tree as text, one line per widget; it says where the plug-in finds a tool
// file; and it finds a widget of an open tool window for the drivers of the editor host. The host
// loads it by name ("KestrixToolDump").
class IToolTreeDumper : public IModuleInterface
{
public:
	// The widget tree of the tool file in OutTree, the file loaded once; false when the file cannot
	// be loaded, with OutReaderProblem saying where the JSON reader stopped when it does not parse.
	virtual bool DumpTool(const FString& ToolPath, FString& OutTree, FString& OutReaderProblem) = 0;
	// Where the JSON reader stops in the tool file, found without a log line; empty when it parses.
	virtual FString FindToolReaderProblem(const FString& ToolPath) = 0;
	// The absolute path under which the plug-in opens the tool file ToolPath: a relative path is
	// taken against the Python content folder, as `unreal.MimicData.launch_mimic_tool` takes it.
	virtual FString GetToolFullPath(const FString& ToolPath) = 0;
	// The widget of the tool window (named by its tool path, or the end of it) that the tool file
	// names WidgetName under "Aka", or whose registered WidgetPath is WidgetName; null when none.
	// bOutToolFound tells whether ToolPath names a tool window opened in this run, whether or not its
	// tool file names any widget.
	virtual TSharedPtr<SWidget> FindToolWidget(const FString& ToolPath, const FString& WidgetName, bool& bOutToolFound) = 0;
	// The type key under which a tool file writes the widget ("SComboBox", "SListView<MultiColumn>");
	// empty for a widget of a type that no tool file writes.
	virtual FString GetToolFileTypeName(const SWidget& Widget) = 0;
};
