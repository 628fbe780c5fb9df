#pragma once
#include "CoreTypes.h"

// Frames the editor has run; the frame driver advances it.
extern CORE_API uint64 GFrameCounter;
extern CORE_API bool GIsEditor;
extern CORE_API bool GIsRequestingExit;
