#pragma once
#include "Containers/UnrealString.h"
#include <functional>

struct CORE_API FDateTime
{
	int32 Year = 1;
	int32 Month = 1;
	int32 Day = 1;
	int32 Hour = 0;
	int32 Minute = 0;
	int32 Second = 0;
	int32 Millisecond = 0;

	FDateTime() = default;
	FDateTime(int32 InYear, int32 InMonth, int32 InDay, int32 InHour = 0, int32 InMinute = 0, int32 InSecond = 0, int32 InMillisecond = 0)
		: Year(InYear), Month(InMonth), Day(InDay), Hour(InHour), Minute(InMinute), Second(InSecond), Millisecond(InMillisecond) {}

	// Local time, or the override's answer while one is set.
	static FDateTime Now();
	static FDateTime UtcNow();
	// Replaces the wall clock for Now and UtcNow; an empty function restores it.
	static void SetNowOverride(std::function<FDateTime()> Provider);

	// Supports %Y %m %d %H %M %S and %s (milliseconds), as the engine's formatter does.
	FString ToString(const TCHAR* Format) const;
	FString ToString() const { return ToString(TEXT("%Y.%m.%d-%H.%M.%S")); }
	bool operator==(const FDateTime& Other) const = default;
};
