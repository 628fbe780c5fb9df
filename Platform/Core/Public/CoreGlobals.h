#pragma once
#include "CoreTypes.h"

// Frames the editor has run; the frame driver advances it.
extern CORE_API uint64 GFrameCounter;
extern CORE_API bool GIsEditor;
extern CORE_API bool GIsRequestingExit;
// Set while the play-in-editor world is the one being ticked.
extern CORE_API bool GIsPlayInEditorWorld;

// Whether the caller runs on the thread that started the engine (the game thread).
CORE_API bool IsInGameThread();
