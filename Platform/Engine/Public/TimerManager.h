#pragma once
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

DECLARE_DELEGATE(FTimerDelegate);

// The callback a timer runs.
struct ENGINE_API FTimerUnifiedDelegate
{
	FTimerUnifiedDelegate() = default;
	explicit FTimerUnifiedDelegate(const FTimerDelegate& InDelegate) : FuncDelegate(InDelegate) {}

	bool IsBound() const { return FuncDelegate.IsBound(); }
	void Execute() const { FuncDelegate.ExecuteIfBound(); }

	FTimerDelegate FuncDelegate;
};

// Runs delegates after a delay, once or looping, on the time its Tick is given. A looping timer
// fires every Rate seconds, as many times as the frame covers. Timers set while timers run
// start counting at once but are first considered on the next tick; a timer may be cleared
// from anywhere, also from its own callback, and then never runs again.
class ENGINE_API FTimerManager
{
public:
	FTimerManager() = default;
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Replaces the timer InOutHandle names, if any. A rate of 0 or less only clears it and
	// leaves the handle invalid. The first run comes after InFirstDelay when it is 0 or more,
	// otherwise after InRate.
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, InbLoop, InFirstDelay);
	}
	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay);

	// Stops the timer and invalidates the handle.
	void ClearTimer(FTimerHandle& InHandle);
	bool TimerExists(FTimerHandle InHandle) const;
	bool IsTimerActive(FTimerHandle InHandle) const;
	// Seconds until the timer next fires; -1 when there is no such timer.
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Advances the manager's time and runs every timer that has come due, earliest first.
	void Tick(float DeltaTime);

private:
	enum class ETimerStatus : uint8
	{
		Pending,
		Active,
		Executing,
		ActivelyRemoving,
	};

	struct FTimerData
	{
		uint64 Handle = 0;
		FTimerUnifiedDelegate Delegate;
		double ExpireTime = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		ETimerStatus Status = ETimerStatus::Active;
	};

	TSharedPtr<FTimerData> FindTimer(FTimerHandle InHandle) const;
	TSharedPtr<FTimerData> FindNextDueTimer() const;
	void RunTimer(const TSharedPtr<FTimerData>& Timer);
	void RemoveTimer(const TSharedPtr<FTimerData>& Timer);

	// Live timers in the order they were set.
	TArray<TSharedPtr<FTimerData>> Timers;
	double InternalTime = 0.0;
	uint64 LastAssignedHandle = 0;
	int32 TickDepth = 0;
};
