#pragma once
#include "Delegates/Delegate.h"
#include "Containers/UnrealString.h"

// Time as the editor sees it: a virtual clock that only the frame driver advances.
struct CORE_API FPlatformTime
{
	static double Seconds();
	static uint32 Cycles() { return (uint32)(Seconds() * 1000000.0); }
};

struct CORE_API FApp
{
	static double GetCurrentTime() { return FPlatformTime::Seconds(); }
	static double GetDeltaTime();
	static bool CanEverRender() { return false; }
	static bool IsUnattended() { return true; }
	// The project's name: the name of the project folder.
	static FString GetProjectName();
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnFrameAdvanced, float);

// Advances the virtual clock one frame at a time: the time moves, the frame counter
// grows, the core ticker runs, then every frame listener (timer managers, Slate) in
// the order they subscribed.
struct CORE_API FFrameDriver
{
	static void AdvanceFrame(double DeltaSeconds = 1.0 / 60.0);
	// Runs as many whole frames of FrameSeconds as cover Seconds; nothing for a frame length of 0 or less.
	static void AdvanceTime(double Seconds, double FrameSeconds = 1.0 / 60.0);
	static FOnFrameAdvanced& OnFrame();
};
