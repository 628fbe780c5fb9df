#pragma once
#include "CoreMinimal.h"
#include "IncludePython.h"

// Adds to the module `editor_host` the drivers that act on open tool windows as a user would.
void RegisterEditorHostDrivers(py::module_& Module);

// Editor text as a Python string; bytes that are not UTF-8 become backslash escapes, so that any
// text the editor holds can be read.
py::str ToPythonText(const FString& Text);

// Adds to the module `editor_host` the reading of what a package's objects hold, as a save writes it.
void RegisterEditorHostSavedDataFunctions(py::module_& Module);
