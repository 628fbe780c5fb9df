/*
 * Records each requested URL launch, with its parameters appended after a space, in a process-wide
 * list instead of opening anything; callers read the list back or clear it.
 */
#include "HAL/PlatformProcess.h"

namespace
{
	TArray<FString>& LaunchedURLs()
	{
		static TArray<FString> URLs;
		return URLs;
	}
}

void FPlatformProcess::LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error)
{
	FString Launched(URL ? URL : TEXT(""));
	if (Parms && *Parms)
	{
		Launched += FString(TEXT(" ")) + Parms;
	}
	LaunchedURLs().Add(Launched);
	if (Error)
	{
		Error->Empty();
	}
}

const TArray<FString>& FPlatformProcess::GetLaunchedURLs()
{
	return LaunchedURLs();
}

void FPlatformProcess::ClearLaunchedURLs()
{
	LaunchedURLs().Empty();
}
