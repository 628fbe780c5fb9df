#pragma once
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

namespace ELogTimes
{
	enum Type { None, UTC, SinceGStartTime, Local };
}

class CORE_API FOutputDevice
{
public:
	FOutputDevice() = default;
	virtual ~FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time) { Serialize(V, Verbosity, Category); }
	virtual void Flush() {}
	virtual void TearDown() {}
	virtual void Dump(class FOutputDevice& Ar) {}
	virtual bool IsMemoryOnly() const { return false; }
	virtual bool CanBeUsedOnAnyThread() const { return false; }
	virtual bool CanBeUsedOnMultipleThreads() const { return false; }

	void Log(const TCHAR* Text) { Serialize(Text, ELogVerbosity::Log, NAME_None); }
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Text) { Serialize(Text, Verbosity, Category); }
	void Logf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));
};

struct CORE_API FOutputDeviceHelper
{
	// The engine's log-line prefix: "[time][frame]Category: Verbosity: " followed by the message,
	// the verbosity left out for Log. OutCategoryIndex receives where the category name starts
	// (-1 without a category).
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message = nullptr,
		ELogTimes::Type LogTime = ELogTimes::None, const double Time = -1.0, int32* OutCategoryIndex = nullptr);
};
