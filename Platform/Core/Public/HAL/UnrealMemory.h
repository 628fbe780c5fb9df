#pragma once
#include "CoreTypes.h"

// The engine's memory functions; the stand-in allocates through the C library.
struct CORE_API FMemory
{
	// Hands the memory the allocator keeps free back to the system, so that a process does not
	// keep the peak of large transient work for the rest of its session.
	static void Trim(bool bTrimThreadCaches = true);
};
