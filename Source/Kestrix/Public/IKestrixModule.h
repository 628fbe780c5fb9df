#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

class SWidget;

// A widget that a tool file names: the WidgetPath the builder registered it under and the file's
// "Aka" name for it.
struct FKestrixNamedWidget
{
	TSharedPtr<SWidget> Widget;
	FString WidgetPath;
	FName AkaName;
};

// The plug-in's module as other modules reach it: through the loaded module object, so that they
// link none of the plug-in's code. It serves the tools that print and drive tool windows.
class IKestrixModule : public IModuleInterface
{
public:
	// The loaded module, or null when it is not loaded. Never loads it.
	static IKestrixModule* Get() { return FModuleManager::GetModulePtr<IKestrixModule>(TEXT("Kestrix")); }

	// Builds the tool file at ToolPath into a new host widget with a new data object, as a tool
	// window does, loading the file once, and returns the host; OutNamedWidgets lists the widgets the
	// file names. Null when the file cannot be loaded (missing, unreadable or not a tool's JSON); for
	// a file that does not parse, OutReaderProblem says where the JSON reader stopped: "Json reader:
	// <message>, which is line <n>, column <c> of <file>", the file being the tool file or an include.
	virtual TSharedPtr<SWidget> BuildToolWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets, FString& OutReaderProblem) = 0;
	// Where the JSON reader stops in the tool file at ToolPath, as above, found without a log line;
	// empty when the file parses or cannot be read.
	virtual FString FindToolReaderProblem(const FString& ToolPath) const = 0;
	// The absolute path of a tool file as the plug-in opens it: a relative ToolPath is taken against
	// the Python content folder.
	virtual FString GetToolFullPath(const FString& ToolPath) const = 0;
	// The named widgets of the tool window that ToolPath names (its tool path, or the end of it) in
	// OutNamedWidgets, none for a tool file that names none; false when that tool has no data object,
	// no window of it having been opened in this run.
	virtual bool GetToolWindowWidgets(const FString& ToolPath, TArray<FKestrixNamedWidget>& OutNamedWidgets) const = 0;
	// The type key under which a tool file writes the widget ("SComboBox", "SListView<MultiColumn>");
	// empty for a widget of a type that no tool file writes.
	virtual FString GetToolFileTypeName(const SWidget& Widget) const = 0;
};
