#pragma once
#include "CoreMinimal.h"

// While an object of this class lives, desired sizes computed by SlatePrepass are kept and
// reused by every GetDesiredSize of the pass; outside a pass (and a desired size memory in use)
// they are computed on each call, so a widget changed between passes is never measured stale.
class SLATECORE_API FSlateLayoutPass
{
public:
	FSlateLayoutPass();
	~FSlateLayoutPass();
	FSlateLayoutPass(const FSlateLayoutPass&) = delete;
	FSlateLayoutPass& operator=(const FSlateLayoutPass&) = delete;

	// The number of the pass in progress, 0 when none is.
	static uint64 Current();
	// Whether GetDesiredSize keeps what it computes for the rest of the pass in progress: only
	// while a FSlateDesiredSizeMemory is in use.
	static bool KeepsComputedSizes();

private:
	uint64 Previous;
	bool bPreviousKeepsComputedSizes;
};

// Desired sizes measured outside a layout pass, kept for one piece of work that asks the same
// widgets again and again: an event routed up the parents of a widget measures every parent,
// and each parent measures the widgets inside it once more, so without it the innermost of n
// nested panels is measured again at each of the n steps (and the more where a panel asks a
// child twice). The sizes are kept only while a FUse of the memory lives; code that runs in
// between (an event handler) measures afresh and leaves the memory as it was. Inside a layout
// pass the memory is not used: the pass's own sizes are.
class SLATECORE_API FSlateDesiredSizeMemory
{
public:
	FSlateDesiredSizeMemory();
	FSlateDesiredSizeMemory(const FSlateDesiredSizeMemory&) = delete;
	FSlateDesiredSizeMemory& operator=(const FSlateDesiredSizeMemory&) = delete;

	// While it lives, GetDesiredSize gives a widget the size it computed for it before in this
	// memory, and keeps in it the sizes it computes.
	class SLATECORE_API FUse
	{
	public:
		explicit FUse(const FSlateDesiredSizeMemory& Memory);
		~FUse();
		FUse(const FUse&) = delete;
		FUse& operator=(const FUse&) = delete;

	private:
		// Whether this use put the memory in force: not inside a layout pass.
		bool bInForce;
	};

private:
	uint64 Number;
};
