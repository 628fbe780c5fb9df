#pragma once
// Includes the embedded interpreter's headers without the engine's macros (check, ensure)
// rewriting names inside them.
#pragma push_macro("check")
#pragma push_macro("ensure")
#undef check
#undef ensure
#include <pybind11/embed.h>
#include <pybind11/stl.h>
#pragma pop_macro("ensure")
#pragma pop_macro("check")

namespace py = pybind11;
