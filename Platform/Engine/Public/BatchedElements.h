#pragma once
#include "CoreMinimal.h"

// How drawn elements mix with what the target holds.
enum ESimpleElementBlendMode : int32
{
	// Replaces the target's pixels, alpha included.
	SE_BLEND_Opaque = 0,
	SE_BLEND_Masked,
	SE_BLEND_Translucent,
	SE_BLEND_Additive,
	SE_BLEND_MAX,
};
