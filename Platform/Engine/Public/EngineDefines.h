#pragma once

// What the Engine module exports to other modules; the build may define it first.
#ifndef ENGINE_API
#define ENGINE_API
#endif

// The nearest distance a perspective view draws, in world units.
#define NEAR_CLIPPING_PLANE 10.0
