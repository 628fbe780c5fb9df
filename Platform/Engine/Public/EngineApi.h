#pragma once
// What the Engine module exports to other modules.
#ifndef ENGINE_API
#define ENGINE_API
#endif
