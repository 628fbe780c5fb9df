#pragma once
#include "CoreTypes.h"

// How the texels of a texture are laid out in memory; the stand-in keeps 8-bit formats only.
enum EPixelFormat : uint8
{
	PF_Unknown = 0,
	PF_A32B32G32R32F = 1,
	PF_B8G8R8A8 = 2,
	PF_G8 = 3,
	PF_FloatRGBA = 10,
	PF_R8G8B8A8 = 28,
	PF_MAX = 92,
};
