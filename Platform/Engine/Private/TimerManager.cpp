#include "TimerManager.h"
#include <cmath>

namespace
{
	// Frame lengths come in as floats: a timer due within a microsecond of now fires this frame
	// rather than a whole frame late because of rounding.
	constexpr double DueTolerance = 1e-6;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	ClearTimer(InOutHandle);
	if (InRate <= 0.f)
	{
		return;
	}
	TSharedPtr<FTimerData> Timer = MakeShared<FTimerData>();
	Timer->Handle = ++LastAssignedHandle;
	Timer->Delegate = std::move(InDelegate);
	Timer->Rate = InRate;
	Timer->bLoop = InbLoop;
	Timer->ExpireTime = InternalTime + (InFirstDelay >= 0.f ? InFirstDelay : InRate);
	Timer->Status = TickDepth > 0 ? ETimerStatus::Pending : ETimerStatus::Active;
	Timers.Add(Timer);
	InOutHandle.Handle = Timer->Handle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (TSharedPtr<FTimerData> Timer = FindTimer(InHandle))
	{
		RemoveTimer(Timer);
	}
	InHandle.Invalidate();
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle).IsValid();
}

// Timers cannot be paused here, so every timer that exists is active.
bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	return TimerExists(InHandle);
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const TSharedPtr<FTimerData> Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	return Timer->Status == ETimerStatus::Executing ? 0.f : (float)(Timer->ExpireTime - InternalTime);
}

void FTimerManager::Tick(float DeltaTime)
{
	InternalTime += DeltaTime;
	++TickDepth;
	while (TSharedPtr<FTimerData> Timer = FindNextDueTimer())
	{
		RunTimer(Timer);
	}
	--TickDepth;
	for (const TSharedPtr<FTimerData>& Timer : Timers)
	{
		if (Timer->Status == ETimerStatus::Pending)
		{
			Timer->Status = ETimerStatus::Active;
		}
	}
}

TSharedPtr<FTimerManager::FTimerData> FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const TSharedPtr<FTimerData>* Found = Timers.FindByPredicate([&InHandle](const TSharedPtr<FTimerData>& Timer) { return Timer->Handle == InHandle.Handle; });
	return Found ? *Found : nullptr;
}

TSharedPtr<FTimerManager::FTimerData> FTimerManager::FindNextDueTimer() const
{
	TSharedPtr<FTimerData> Earliest;
	for (const TSharedPtr<FTimerData>& Timer : Timers)
	{
		const bool bDue = Timer->Status == ETimerStatus::Active && Timer->ExpireTime <= InternalTime + DueTolerance;
		if (bDue && (!Earliest || Timer->ExpireTime < Earliest->ExpireTime))
		{
			Earliest = Timer;
		}
	}
	return Earliest;
}

// The caller holds a shared pointer to the timer's data, which keeps it alive while its callback
// clears it, sets it anew or ticks the manager again.
void FTimerManager::RunTimer(const TSharedPtr<FTimerData>& Timer)
{
	const double PeriodsDue = Timer->bLoop ? std::floor((InternalTime + DueTolerance - Timer->ExpireTime) / Timer->Rate) + 1.0 : 1.0;
	const int32 CallCount = (int32)FMath::Min<double>(PeriodsDue, (double)MAX_int32);
	Timer->Status = ETimerStatus::Executing;
	for (int32 Call = 0; Call < CallCount && Timer->Status == ETimerStatus::Executing; ++Call)
	{
		Timer->Delegate.Execute();
	}
	if (Timer->Status != ETimerStatus::Executing || !Timer->bLoop)
	{
		RemoveTimer(Timer);
		return;
	}
	Timer->ExpireTime += CallCount * (double)Timer->Rate;
	Timer->Status = ETimerStatus::Active;
}

void FTimerManager::RemoveTimer(const TSharedPtr<FTimerData>& Timer)
{
	Timer->Status = ETimerStatus::ActivelyRemoving;
	Timers.RemoveSingle(Timer);
}
