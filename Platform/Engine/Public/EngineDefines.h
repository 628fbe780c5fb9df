#pragma once

// The nearest distance a perspective view draws, in world units.
#define NEAR_CLIPPING_PLANE 10.0
