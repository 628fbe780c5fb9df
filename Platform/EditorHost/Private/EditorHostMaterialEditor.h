#pragma once
#include "IncludePython.h"

// Adds to `editor_host` the drivers of the asset editors: open and close an asset's editor, select
// nodes in an open material editor as the user's clicks do, and read the menu it shows.
void RegisterEditorHostMaterialEditorDrivers(py::module_& Module);
