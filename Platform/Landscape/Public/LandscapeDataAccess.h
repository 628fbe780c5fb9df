#pragma once
#include "CoreMinimal.h"

// Heights are stored as 16-bit values; 32768 is the landscape's local zero and one step is
// 1/128 of a local unit, so the range spans -256 to just under 256 local units.
#define LANDSCAPE_ZSCALE (1.0f / 128.0f)
#define LANDSCAPE_INV_ZSCALE 128.0f

namespace LandscapeDataAccess
{
	constexpr int32 MaxValue = 65535;
	constexpr uint16 MidValue = 32768;
	// How far from the origin (in quads, either way) a landscape's vertices may lie, so that every
	// extent and count of them fits 32-bit integers.
	constexpr int32 MaxCoordinate = 1 << 24;

	// The local height of a stored value.
	inline float GetLocalHeight(uint16 Height) { return ((float)Height - (float)MidValue) * LANDSCAPE_ZSCALE; }
}
