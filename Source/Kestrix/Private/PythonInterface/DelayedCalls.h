#pragma once
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

// One pending delayed call: its editor timer and, for a repeated call, the runs requested and the
// runs done so far.
struct FDelayedCall
{
	FTimerHandle TimerHandle;
	int32 RepeatLimit = 0;
	int32 RunCount = 0;
};

// The Python commands the module runs later or repeatedly on the editor's timer, one record per
// call. Every single-shot call is kept under the zero GUID, replacing the previous single-shot
// call's record (whose timer still runs once); a repeated call under its own GUID until its last run
// or a cancel. There is one record in the process, empty when the plug-in's library loads: scripts
// schedule and cancel calls whether the module is loaded or not, and the module's shut-down cancels
// every call still held so that no timer runs after it. Leaving the process only forgets the calls.
class FDelayedCalls
{
public:
	FDelayedCalls() = default;
	FDelayedCalls(const FDelayedCalls&) = delete;
	FDelayedCalls& operator=(const FDelayedCalls&) = delete;

	// The process's record.
	static FDelayedCalls& Get();

	// Sets the timer that runs PythonCmd after DelaySeconds (above 0), then OnFinishedCmd, RepeatCount
	// times when it is above 1; the repeated call's new GUID, else the zero GUID.
	FGuid Schedule(const FString& PythonCmd, float DelaySeconds, const FString& OnFinishedCmd, int32 RepeatCount);
	// Stops every call still held and forgets it; the number of held timer handles that were set.
	int32 CancelAll();
	// The number of calls held.
	int32 Num() const;

	// Counts one run of a repeated call and ends the call once it has run as often as requested.
	// The command that just ran may have cancelled every call: then nothing is left to count.
	void CountRepeatedRun(const FGuid& Guid);

private:
	TMap<FGuid, FDelayedCall> Calls;
};
