#include "PythonInterface/PythonTestLib.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "SaturatingTruncate.h"
#include "KestrixLogCapture.h"
#include "PythonInterface/DelayedCalls.h"
#include "Internationalization/Regex.h"
#include "Modules/ModuleManager.h"

namespace
{
	// The log capture of the module, which is loaded when it is not yet.
	FKestrixLogCapture* FindLogCapture()
	{
		FKestrixModule* Module = FModuleManager::LoadModulePtr<FKestrixModule>(TEXT("Kestrix"));
		return Module ? Module->GetLogCapture() : nullptr;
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

	return FDelayedCalls::Get().Schedule(PythonCmd, DelaySeconds, OnFinishedCmd, RepeatCount);
}

bool UPythonTestLib::CancelDelayCall()
{
	FDelayedCalls& DelayedCalls = FDelayedCalls::Get();
	UE_LOG(VadadiDO, Log, TEXT("CancelDelayCall: %d"), DelayedCalls.Num());
	const int32 ClearedCount = DelayedCalls.CancelAll();
	UE_LOG(VadadiDO, Log, TEXT("\tafter: %d"), DelayedCalls.Num());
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
