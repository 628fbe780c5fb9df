#pragma once
#include "CoreMinimal.h"

// Process-level services of the platform. Headless: a URL is not handed to a browser but kept,
// in order, so that tests can see what would have been opened.
struct CORE_API FPlatformProcess
{
	// Opens the URL (with its parameters, when given) in the platform's web browser.
	static void LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error);

	// Stand-in drivers: the URLs launched so far, each followed by " " and its parameters when it had any.
	static const TArray<FString>& GetLaunchedURLs();
	static void ClearLaunchedURLs();
};
