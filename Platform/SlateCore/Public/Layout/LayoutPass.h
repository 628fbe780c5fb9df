#pragma once
#include "CoreMinimal.h"

// While an object of this class lives, desired sizes computed by SlatePrepass are kept and
// reused by every GetDesiredSize of the pass; outside a pass they are computed on each call,
// so a widget changed between passes is never measured stale.
class SLATECORE_API FSlateLayoutPass
{
public:
	FSlateLayoutPass();
	~FSlateLayoutPass();
	FSlateLayoutPass(const FSlateLayoutPass&) = delete;
	FSlateLayoutPass& operator=(const FSlateLayoutPass&) = delete;

	// The number of the pass in progress, 0 when none is.
	static uint64 Current();

private:
	uint64 Previous;
};
