#include "HAL/UnrealMemory.h"
#include <malloc.h>

void FMemory::Trim(bool bTrimThreadCaches)
{
	// glibc gives back the free pages at the heap's top on its own, but not those inside it
	// between rows and strings that stay; malloc_trim gives back both.
	malloc_trim(0);
}
