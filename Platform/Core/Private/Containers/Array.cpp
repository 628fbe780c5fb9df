#include "Containers/Array.h"
#include <sys/mman.h>
#include <unistd.h>

void ArrayStorage::AdviseLargeBlock(void* Block, size_t Bytes)
{
#ifdef MADV_HUGEPAGE
	// The advice covers whole pages, which may hold data beside the block: it changes only how
	// memory not touched yet is backed.
	const size_t PageBytes = (size_t)sysconf(_SC_PAGESIZE);
	const uintptr_t Start = (uintptr_t)Block & ~(uintptr_t)(PageBytes - 1);
	const uintptr_t End = ((uintptr_t)Block + Bytes + PageBytes - 1) & ~(uintptr_t)(PageBytes - 1);
	madvise((void*)Start, End - Start, MADV_HUGEPAGE);
#endif
}
