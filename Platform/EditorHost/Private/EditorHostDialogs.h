#pragma once
#include "IncludePython.h"

// Adds to `editor_host` the drivers of the editor's dialogs, clipboard and notifications.
void RegisterEditorHostDialogDrivers(py::module_& Module);
