#pragma once
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Misc/DateTime.h"

class SWidget;
class SWindow;
class SDockTab;

// The windows of tool tabs: finding the window that holds a tool's tab, resizing and flashing it,
// pictures of it, the editor's main window and the recently activated tabs. A tool is named by
// its tool id (the path a script gave, as a name); two ids name one tool when their short tool
// paths are equal in any letter case.

// The tool windows' state of one run of the module.
struct FToolWindowState
{
	// The sketch tab while one lives; written by its spawner and its openers.
	TWeakPtr<SDockTab> SketchTab;
	// The looping timer of the sketch file's watcher; invalid while no watcher runs.
	FTimerHandle SketchWatcherHandle;
	// The last modification time seen of the sketch file; zero until the watcher first sees it.
	FDateTime SketchFileTimeStamp;
};

// The tool windows' state of the running module; null while it is not started.
FToolWindowState* FindToolWindowState();

// The window of the first registered tool of that id whose tab is live; null when none (or when
// that tab is in no window).
TSharedPtr<SWindow> FindLiveToolWindow(FName ToolId);
// The first open tool tab of that id; null when none.
TSharedPtr<SDockTab> FindOpenToolTab(FName ToolId);
// The window of the open tool tab of that id, with a warning that the tab is docked whenever the
// tab is found; null when there is no such tab or it is in no window.
TSharedPtr<SWindow> FindOpenToolTabWindow(FName ToolId);
// Warns that the tool's tab cannot be found and lists every registered tool.
void ReportMissingToolTab(FName ToolId);

// Resizes the window of the first registered tool of that id whose live tab is in a window; with
// bTakeBorderOff, Size is the window's size with its border (scaled by its DPI factor), else its
// client size. False when no such window exists.
bool ResizeToolWindow(FName ToolId, FVector2D Size, bool bTakeBorderOff);
// Flashes that same window; false when none exists.
bool FlashToolTabWindow(FName ToolId);
// Draws the widget into a new window of WindowSize physical pixels that nobody sees, writes the
// picture as PNG to FilePath and lets the window go. False when no picture or file results.
bool SnapshotWidgetToPng(const TSharedRef<SWidget>& Widget, const FVector2D& WindowSize, const FString& FilePath);
// The top-level window titled like the editor's main window (the last one when several are,
// which is reported as an error); null when none is.
TSharedPtr<SWindow> GetMainWindow();
