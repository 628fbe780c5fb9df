/*
 * Gives each generated delegate handle a process-wide increasing ID, so the first one is 1.
 */
#include "Delegates/Delegate.h"

FDelegateHandle::FDelegateHandle(EGenerateNewHandleType)
{
	static uint64 NextID = 0;
	ID = ++NextID;
}
