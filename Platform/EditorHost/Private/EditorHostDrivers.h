#pragma once
#include "IncludePython.h"

// Adds to the module `editor_host` the drivers that act on open tool windows as a user would.
void RegisterEditorHostDrivers(py::module_& Module);
