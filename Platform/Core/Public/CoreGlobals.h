#pragma once
#include "CoreTypes.h"

// Frames the editor has run; the frame driver advances it.
extern uint64 GFrameCounter;
extern bool GIsEditor;
extern bool GIsRequestingExit;
