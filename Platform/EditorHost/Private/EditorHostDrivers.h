#pragma once
#include "IncludePython.h"

// Adds to `editor_host` the drivers of the editor's dialogs, clipboard and notifications and the
// look at the widgets of a tab.
void AddEditorHostDrivers(py::module_& Module);
