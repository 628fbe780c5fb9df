#pragma once
#include "CoreMinimal.h"

class FKestrixModule;
class FSpawnTabArgs;
class SDockTab;

// The sketch: one fixed tool window, "MimicSketch.json" in the project's default content, that
// rebuilds itself after its file changes. A watcher on the editor's timer manager compares the
// file's modification time every "Kestrix.SketchTabCheckInterval" seconds; after a change it
// closes a live sketch tab and opens it again "Kestrix.SketchTabRelaunchDelay" seconds later.
// The sketch tab, the watcher's timer and the last time seen are the running module's
// (FToolWindowState); without a running module the watcher does nothing.

// The sketch file: the project folder followed directly by its path in the default content.
FString GetSketchJsonPath();

// Registers the hidden nomad tab spawner "PythonMimicTab" of the sketch; start-up calls it.
void RegisterSketchTabSpawner(FKestrixModule* Module);
void UnregisterSketchTabSpawner();

// The spawner: a tab over a new host widget of the sketch file and its data object; runs the
// sketch's init command.
TSharedRef<SDockTab> SpawnSketchTab(const FSpawnTabArgs& Args, FKestrixModule* Module);
// The sketch tab's close handler: runs the sketch's "OnClosePyCmd".
void HandleSketchTabClosed(TSharedRef<SDockTab> ClosedTab, FString JsonPath);
// Opens the sketch: in a floating window when its file gives an initial size, else where the tab
// manager puts nomad tabs. Returns the tab, or null.
TSharedPtr<SDockTab> OpenMimicSketch();

// Starts (or restarts) the watcher with the current interval; an interval of 0 or less stops it.
void StartSketchWatcher();
void StopSketchWatcher();
// The watcher's check: records a new modification time, and after a change relaunches a live sketch.
void CheckSketchFile();
// The relaunch timer's callback.
void RelaunchSketch();
