#pragma once
// Builds the reflected part of the module `unreal`: a Python type for every reflected class,
// struct and enum, reflected functions as methods, and the module's object helpers. Kept free of
// the interpreter's headers so that the module's pybind11 side can call it.

struct _object;

// Called once, while the module `unreal` is made. False (with a Python error) on failure.
bool RegisterReflectionExposure(_object* Module);
