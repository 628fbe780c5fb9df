#pragma once
#include "CoreTypes.h"

// The side above which a picture is refused, as the engine's largest texture.
constexpr int32 ImageWrapperMaxSide = 16384;

// The most bytes of pixels one decode may write: a picture of the largest side at 8 bits in four
// channels fits, one at 16 bits does not. A decode checks the pixels it is asked for against it
// before it allocates them, so a small file cannot make the decoder claim more memory.
constexpr int64 ImageWrapperMaxDecodedBytes = (int64)1 << 30;
