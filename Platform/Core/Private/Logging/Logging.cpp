#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/DateTime.h"
#include "CoreGlobals.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unordered_map>
#include <sys/time.h>

uint64 GFrameCounter = 0;
bool GIsEditor = true;
bool GIsRequestingExit = false;

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogCore)
DEFINE_LOG_CATEGORY(LogInit)
DEFINE_LOG_CATEGORY(LogConfig)
DEFINE_LOG_CATEGORY(LogModuleManager)
DEFINE_LOG_CATEGORY(LogConsoleManager)
DEFINE_LOG_CATEGORY(LogStandIn)

namespace
{
	std::unordered_map<uint32, FLogCategoryBase*>& CategoryRegistry()
	{
		static std::unordered_map<uint32, FLogCategoryBase*> Registry;
		return Registry;
	}

	std::function<FDateTime()>& NowOverride()
	{
		static std::function<FDateTime()> Override;
		return Override;
	}

	// Formats printf-style arguments at whatever length they need.
	__attribute__((format(printf, 1, 0))) std::string FormatArguments(const TCHAR* Format, va_list Args)
	{
		va_list Copy;
		va_copy(Copy, Args);
		const int Needed = vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		std::string Text((size_t)std::max(Needed, 0) + 1, '\0');
		vsnprintf(Text.data(), Text.size(), Format, Args);
		Text.resize((size_t)std::max(Needed, 0));
		return Text;
	}

	FDateTime FromSystemClock(bool bLocal)
	{
		timeval Now;
		gettimeofday(&Now, nullptr);
		time_t Seconds = Now.tv_sec;
		tm Parts;
		if (bLocal) { localtime_r(&Seconds, &Parts); } else { gmtime_r(&Seconds, &Parts); }
		return FDateTime(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, (int32)(Now.tv_usec / 1000));
	}
}

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging: return TEXT("NoLogging");
	case ELogVerbosity::Fatal: return TEXT("Fatal");
	case ELogVerbosity::Error: return TEXT("Error");
	case ELogVerbosity::Warning: return TEXT("Warning");
	case ELogVerbosity::Display: return TEXT("Display");
	case ELogVerbosity::Log: return TEXT("Log");
	case ELogVerbosity::Verbose: return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("UknownVerbosity");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const TCHAR* Text)
{
	for (uint8 Value = ELogVerbosity::Fatal; Value <= ELogVerbosity::VeryVerbose; ++Value)
	{
		if (FString(Text) == ToString((ELogVerbosity::Type)Value)) { return (ELogVerbosity::Type)Value; }
	}
	return FString(Text) == TEXT("All") ? ELogVerbosity::All : ELogVerbosity::NoLogging;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(InDefaultVerbosity), DefaultVerbosity(InDefaultVerbosity), CategoryName(InCategoryName)
{
	CategoryRegistry()[CategoryName.GetComparisonIndex()] = this;
}

FLogCategoryBase::~FLogCategoryBase()
{
	auto& Registry = CategoryRegistry();
	auto It = Registry.find(CategoryName.GetComparisonIndex());
	if (It != Registry.end() && It->second == this) { Registry.erase(It); }
}

FLogCategoryBase* FLogCategoryBase::Find(const FName& Name)
{
	auto& Registry = CategoryRegistry();
	auto It = Registry.find(Name.GetComparisonIndex());
	return It == Registry.end() ? nullptr : It->second;
}

void FMsg::LogText(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Text)
{
	if (GLog) { GLog->Serialize(Text, Verbosity, Category); }
	if ((Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)
	{
		if (GLog) { GLog->Flush(); }
		abort();
	}
}

void FMsg::Logf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Text = FormatArguments(Format, Args);
	va_end(Args);
	LogText(Category, Verbosity, Text.c_str());
}

void FOutputDevice::Logf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Text = FormatArguments(Format, Args);
	va_end(Args);
	Serialize(Text.c_str(), ELogVerbosity::Log, NAME_None);
}

FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message,
	ELogTimes::Type LogTime, const double Time, int32* OutCategoryIndex)
{
	FString Format;
	switch (LogTime)
	{
	case ELogTimes::SinceGStartTime:
		Format = FString::Printf(TEXT("[%07.2f][%3llu]"), Time >= 0.0 ? Time : 0.0, (unsigned long long)(GFrameCounter % 1000));
		break;
	case ELogTimes::UTC:
		Format = FString::Printf(TEXT("[%s][%3llu]"), *FDateTime::UtcNow().ToString(TEXT("%Y.%m.%d-%H.%M.%S:%s")), (unsigned long long)(GFrameCounter % 1000));
		break;
	case ELogTimes::Local:
		Format = FString::Printf(TEXT("[%s][%3llu]"), *FDateTime::Now().ToString(TEXT("%Y.%m.%d-%H.%M.%S:%s")), (unsigned long long)(GFrameCounter % 1000));
		break;
	default:
		break;
	}
	if (OutCategoryIndex) { *OutCategoryIndex = Category == NAME_None ? INDEX_NONE : Format.Len(); }
	if (Category != NAME_None)
	{
		Format += Category.ToString();
		Format += TEXT(": ");
	}
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	if (Level != ELogVerbosity::Log)
	{
		Format += ToString(Level);
		Format += TEXT(": ");
	}
	if (Message) { Format += Message; }
	return Format;
}

FDateTime FDateTime::Now() { return NowOverride() ? NowOverride()() : FromSystemClock(true); }
FDateTime FDateTime::UtcNow() { return NowOverride() ? NowOverride()() : FromSystemClock(false); }
void FDateTime::SetNowOverride(std::function<FDateTime()> Provider) { NowOverride() = std::move(Provider); }

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
	{
		if (*Cursor != '%' || !Cursor[1]) { Result.AppendChar(*Cursor); continue; }
		++Cursor;
		switch (*Cursor)
		{
		case 'Y': Result += FString::Printf(TEXT("%04d"), Year); break;
		case 'm': Result += FString::Printf(TEXT("%02d"), Month); break;
		case 'd': Result += FString::Printf(TEXT("%02d"), Day); break;
		case 'H': Result += FString::Printf(TEXT("%02d"), Hour); break;
		case 'M': Result += FString::Printf(TEXT("%02d"), Minute); break;
		case 'S': Result += FString::Printf(TEXT("%02d"), Second); break;
		case 's': Result += FString::Printf(TEXT("%03d"), Millisecond); break;
		default: Result.AppendChar(*Cursor); break;
		}
	}
	return Result;
}

// ---------------------------------------------------------------------------
// The global log.

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector Singleton;
	return &Singleton;
}

FOutputDeviceRedirector* GLog = FOutputDeviceRedirector::Get();

FOutputDeviceRedirector::~FOutputDeviceRedirector()
{
	if (GLog == this) { GLog = nullptr; }
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	if (Device) { OutputDevices.AddUnique(Device); }
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device) { OutputDevices.Remove(Device); }

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* Device) const { return OutputDevices.Contains(Device); }

void FOutputDeviceRedirector::SerializeBacklog(FOutputDevice* Device)
{
	TArray<FBufferedLine> Lines = Backlog;
	for (const FBufferedLine& Line : Lines) { Device->Serialize(*Line.Data, Line.Verbosity, Line.Category, Line.Time); }
}

void FOutputDeviceRedirector::EnableBacklog(bool bEnable)
{
	bBacklogEnabled = bEnable;
	if (!bEnable) { Backlog.Empty(); }
}

void FOutputDeviceRedirector::SetBacklogLimit(int32 Limit)
{
	BacklogLimit = std::max(Limit, 0);
	if (Backlog.Num() > BacklogLimit) { Backlog.RemoveAt(0, Backlog.Num() - BacklogLimit); }
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	Serialize(V, Verbosity, Category, -1.0);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time)
{
	if (bBacklogEnabled && BacklogLimit > 0 && Verbosity != ELogVerbosity::SetColor)
	{
		// Drops a quarter of the oldest lines at once so that trimming stays cheap.
		if (Backlog.Num() >= BacklogLimit) { Backlog.RemoveAt(0, std::max(Backlog.Num() - BacklogLimit + 1, BacklogLimit / 4)); }
		Backlog.Add({ FString(V), Category, Verbosity, Time });
	}
	// A device may detach itself or others while it is being served.
	TArray<FOutputDevice*> Devices = OutputDevices;
	for (FOutputDevice* Device : Devices)
	{
		if (OutputDevices.Contains(Device)) { Device->Serialize(V, Verbosity, Category, Time); }
	}
}

void FOutputDeviceRedirector::Flush()
{
	for (FOutputDevice* Device : OutputDevices) { Device->Flush(); }
}

void FOutputDeviceRedirector::TearDown()
{
	TArray<FOutputDevice*> Devices = OutputDevices;
	OutputDevices.Empty();
	for (FOutputDevice* Device : Devices) { Device->TearDown(); }
}
