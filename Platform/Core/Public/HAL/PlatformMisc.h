#pragma once
#include "CoreTypes.h"

// The platform's odds and ends that the code of this build asks for.
struct FPlatformMisc
{
	// Starts reading the cache line at Ptr + Offset, so that a read of it soon after finds it there.
	static void Prefetch(const void* Ptr, int32 Offset = 0) { __builtin_prefetch(static_cast<const char*>(Ptr) + Offset); }
};
