#include "PythonInterface/PythonTestLib.h"
#include "Kestrix.h"
#include "SaturatingTruncate.h"
#include "KestrixLogCapture.h"
#include "Editor.h"
#include "Internationalization/Regex.h"
#include "Modules/ModuleManager.h"
#include <cmath>

TMap<FGuid, FTimerHandle> DelayCallTimerHandles;
TMap<FGuid, int32> DelayCallRepeatLimits;
TMap<FGuid, int32> DelayCallRepeatCounts;

namespace
{
	FTimerManager& EditorTimerManager()
	{
		return *GEditor->GetTimerManager();
	}

	// Stops the timer when the timer manager still runs it, and invalidates the handle.
	void ClearDelayCallTimer(FTimerHandle& Handle)
	{
		if (EditorTimerManager().TimerExists(Handle))
		{
			EditorTimerManager().ClearTimer(Handle);
		}
		Handle.Invalidate();
	}

	void ForgetDelayCall(const FGuid& Guid)
	{
		DelayCallTimerHandles.Remove(Guid);
		DelayCallRepeatLimits.Remove(Guid);
		DelayCallRepeatCounts.Remove(Guid);
	}

	// Counts one run of a repeated call and ends the call once it has run as often as asked.
	// The command that just ran may have cancelled every delayed call: then nothing is left to count.
	void CountRepeatedRun(const FGuid& Guid)
	{
		int32* RunCount = DelayCallRepeatCounts.Find(Guid);
		const int32* RunLimit = DelayCallRepeatLimits.Find(Guid);
		if (!RunCount || !RunLimit)
		{
			return;
		}
		++*RunCount;
		if (*RunCount < *RunLimit)
		{
			return;
		}
		if (FTimerHandle* Handle = DelayCallTimerHandles.Find(Guid))
		{
			ClearDelayCallTimer(*Handle);
		}
		ForgetDelayCall(Guid);
	}

	FKestrixLogCapture* FindLogCapture()
	{
		FKestrixModule* Module = FModuleManager::LoadModulePtr<FKestrixModule>(TEXT("Kestrix"));
		return Module ? Module->LogCapture.Get() : nullptr;
	}
}

FGuid UPythonTestLib::DelayCall(const FString& PythonCmd, float DelaySeconds, const FString& OnFinishedCmd, int32 RepeatCount)
{
	if (!(DelaySeconds >= 0.f))
	{
		UE_LOG(VadadiDO, Warning, TEXT("DelaySeconds should > 0, current: %d"), SaturatingTruncToInt32(DelaySeconds));
		return FGuid();
	}
	if (DelaySeconds == 0.f)
	{
		RunPythonCommand(PythonCmd);
		UE_LOG(VadadiDO, Warning, TEXT("Execute command without delay, DelaySeconds = %d"), SaturatingTruncToInt32(DelaySeconds));
		return FGuid();
	}

	FGuid Guid;
	const bool bRepeat = RepeatCount > 1;
	if (bRepeat)
	{
		Guid = FGuid::NewGuid();
		DelayCallRepeatLimits.Add(Guid, RepeatCount);
		DelayCallRepeatCounts.Add(Guid, 0);
	}
	FTimerDelegate Callback = FTimerDelegate::CreateStatic(&UPythonTestLib::OnDelayCallTimer, PythonCmd, OnFinishedCmd, Guid, bRepeat);
	FTimerHandle Handle;
	EditorTimerManager().InternalSetTimer(Handle, FTimerUnifiedDelegate(Callback), DelaySeconds, bRepeat, -1.f);
	DelayCallTimerHandles.Add(Guid, Handle);
	return Guid;
}

void UPythonTestLib::OnDelayCallTimer(FString PythonCmd, FString OnFinishedCmd, FGuid Guid, bool bRepeat)
{
	if (PythonCmd.IsEmpty())
	{
		return;
	}
	RunPythonCommand(PythonCmd);
	if (bRepeat)
	{
		CountRepeatedRun(Guid);
	}
	if (!OnFinishedCmd.IsEmpty())
	{
		RunPythonCommand(OnFinishedCmd);
	}
}

bool UPythonTestLib::CancelDelayCall()
{
	UE_LOG(VadadiDO, Log, TEXT("CancelDelayCall: %d"), DelayCallTimerHandles.Num());
	int32 ClearedCount = 0;
	TArray<FGuid> Guids;
	DelayCallTimerHandles.GetKeys(Guids);
	for (const FGuid& Guid : Guids)
	{
		FTimerHandle* Handle = DelayCallTimerHandles.Find(Guid);
		if (Handle && Handle->IsValid())
		{
			ClearDelayCallTimer(*Handle);
			++ClearedCount;
		}
		ForgetDelayCall(Guid);
	}
	UE_LOG(VadadiDO, Log, TEXT("\tafter: %d"), DelayCallTimerHandles.Num());
	if (DelayCallTimerHandles.Num() != DelayCallRepeatLimits.Num() || DelayCallRepeatLimits.Num() != DelayCallRepeatCounts.Num())
	{
		UE_LOG(VadadiDO, Warning, TEXT("RepeatLimits not match: %d vs %d vs %d"), DelayCallTimerHandles.Num(), DelayCallRepeatLimits.Num(), DelayCallRepeatCounts.Num());
	}
	return ClearedCount > 0;
}

TArray<TSharedRef<FString>> UPythonTestLib::FilterLogRecordsByCategory(const FKestrixLogCapture& LogCapture, const FString& CategoryRegex)
{
	const FRegexPattern Pattern(CategoryRegex);
	TArray<TSharedRef<FString>> Texts;
	for (const TSharedPtr<FKestrixLogRecord>& Record : LogCapture.Records)
	{
		if (!CategoryRegex.IsEmpty())
		{
			FRegexMatcher Matcher(Pattern, Record->Category.ToString());
			if (!Matcher.FindNext())
			{
				continue;
			}
		}
		Texts.Add(Record->Message);
	}
	return Texts;
}

TArray<FString> UPythonTestLib::GetLogs(int32 NumberLimit, const FString& CategoryRegex)
{
	TArray<FString> Lines;
	const FKestrixLogCapture* LogCapture = FindLogCapture();
	if (!LogCapture)
	{
		return Lines;
	}
	const TArray<TSharedRef<FString>> Texts = FilterLogRecordsByCategory(*LogCapture, CategoryRegex);
	if (NumberLimit == 0)
	{
		return Lines;
	}
	const int32 First = NumberLimit < 0 ? 0 : FMath::Max(0, Texts.Num() - NumberLimit);
	for (int32 Index = First; Index < Texts.Num(); ++Index)
	{
		Lines.Add(*Texts[Index]);
	}
	return Lines;
}

int32 UPythonTestLib::ClearLogBuffer()
{
	FKestrixLogCapture* LogCapture = FindLogCapture();
	if (!LogCapture)
	{
		return 0;
	}
	const int32 RemovedCount = LogCapture->Records.Num();
	LogCapture->Records.Empty();
	return RemovedCount;
}
