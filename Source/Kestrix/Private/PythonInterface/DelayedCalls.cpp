#include "PythonInterface/DelayedCalls.h"
#include "PythonCommandText.h"
#include "Editor.h"
#include "TimerManager.h"

namespace
{
	FTimerManager& EditorTimerManager()
	{
		return *GEditor->GetTimerManager();
	}

	// Stops the timer when the timer manager still runs it, and invalidates the handle.
	void ClearDelayCallTimer(FTimerHandle& Handle)
	{
		if (GEditor && EditorTimerManager().TimerExists(Handle))
		{
			EditorTimerManager().ClearTimer(Handle);
		}
		Handle.Invalidate();
	}

	// The timer callback of a delayed call, holding its own copies of the texts: runs the command,
	// counts a repeated call's run, then runs the OnFinished command. Does nothing for an empty command.
	void OnDelayCallTimer(FString PythonCmd, FString OnFinishedCmd, FGuid Guid, bool bRepeat)
	{
		if (PythonCmd.IsEmpty())
		{
			return;
		}
		RunPythonCommand(PythonCmd);
		if (bRepeat)
		{
			FDelayedCalls::Get().CountRepeatedRun(Guid);
		}
		if (!OnFinishedCmd.IsEmpty())
		{
			RunPythonCommand(OnFinishedCmd);
		}
	}
}

FDelayedCalls& FDelayedCalls::Get()
{
	static FDelayedCalls Calls;
	return Calls;
}

FGuid FDelayedCalls::Schedule(const FString& PythonCmd, float DelaySeconds, const FString& OnFinishedCmd, int32 RepeatCount)
{
	const bool bRepeat = RepeatCount > 1;
	const FGuid Guid = bRepeat ? FGuid::NewGuid() : FGuid();
	FDelayedCall Call;
	Call.RepeatLimit = bRepeat ? RepeatCount : 0;
	FTimerDelegate Callback = FTimerDelegate::CreateStatic(&OnDelayCallTimer, PythonCmd, OnFinishedCmd, Guid, bRepeat);
	EditorTimerManager().InternalSetTimer(Call.TimerHandle, FTimerUnifiedDelegate(Callback), DelaySeconds, bRepeat, -1.f);
	Calls.Add(Guid, Call);
	return Guid;
}

int32 FDelayedCalls::CancelAll()
{
	int32 ClearedCount = 0;
	for (TPair<FGuid, FDelayedCall>& Entry : Calls)
	{
		if (Entry.Value.TimerHandle.IsValid())
		{
			ClearDelayCallTimer(Entry.Value.TimerHandle);
			++ClearedCount;
		}
	}
	Calls.Empty();
	return ClearedCount;
}

int32 FDelayedCalls::Num() const
{
	return Calls.Num();
}

void FDelayedCalls::CountRepeatedRun(const FGuid& Guid)
{
	FDelayedCall* Call = Calls.Find(Guid);
	if (!Call)
	{
		return;
	}
	++Call->RunCount;
	if (Call->RunCount < Call->RepeatLimit)
	{
		return;
	}
	ClearDelayCallTimer(Call->TimerHandle);
	Calls.Remove(Guid);
}
