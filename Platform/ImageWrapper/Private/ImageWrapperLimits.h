#pragma once
#include "CoreTypes.h"

// The side above which a picture is refused, as the engine's largest texture; 4 bytes a pixel of
// the largest picture still fit an array's count.
constexpr int32 ImageWrapperMaxSide = 16384;
