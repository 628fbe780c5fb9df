/*
 * Implements the logging core. Categories register by name in a process-wide map, FMsg formats
 * printf-style messages and hands them to GLog, and the FOutputDeviceRedirector singleton behind
 * GLog keeps an optional bounded backlog and passes each line to its registered devices. Log-line
 * prefixes and FDateTime::ToString share FPrefixWriter, which buffers characters and writes digits
 * itself. Per-thread caches hold the calendar parts and prefix text of the current second. Now and
 * UtcNow read the system clock unless an override provider is set, which then answers both.
 */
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
		// The first vsnprintf consumes the list it is given, so the size is measured on a copy and
		// Args stays intact for the real write.
		va_copy(Copy, Args);
		const int Needed = vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		// One extra character holds the terminator vsnprintf writes. A negative Needed, which
		// signals a format error, yields an empty string.
		std::string Text((size_t)std::max(Needed, 0) + 1, '\0');
		vsnprintf(Text.data(), Text.size(), Format, Args);
		Text.resize((size_t)std::max(Needed, 0));
		return Text;
	}

	// Text written into a small buffer and appended to a string in one piece: the log prefix is
	// written for every captured line, and digits are written without going through printf.
	class FPrefixWriter
	{
	public:
		explicit FPrefixWriter(FString& InOut) : Out(InOut) {}
		// Out holds the complete text only after the writer is destroyed, so callers end its scope
		// before reading the string.
		~FPrefixWriter() { Flush(); }

		void Char(TCHAR Character)
		{
			if (Length == Capacity) { Flush(); }
			Buffer[Length++] = Character;
		}

		void Text(const FString& Text)
		{
			// Buffered characters go out first so that they keep their order ahead of Text.
			Flush();
			Out += Text;
		}

		// Value as "%0<Width>d" (Pad '0') or "%<Width>d" (Pad ' ') writes it.
		void Padded(int64 Value, int32 Width, TCHAR Pad)
		{
			// Negative values fall back to printf so that the sign and padding come out as printf
			// would place them.
			if (Value < 0)
			{
				Flush();
				Out += FString::Printf(Pad == '0' ? "%0*lld" : "%*lld", Width, (long long)Value);
				return;
			}
			TCHAR Digits[24];
			int32 Count = 0;
			do
			{
				// Digits are collected lowest first and written in reverse. Example: Value 5,
				// Width 3, Pad ' ' writes "  5".
				Digits[Count++] = (TCHAR)('0' + Value % 10);
				Value /= 10;
			} while (Value > 0);
			for (int32 Fill = Count; Fill < Width; ++Fill) { Char(Pad); }
			while (Count > 0) { Char(Digits[--Count]); }
		}

	private:
		void Flush()
		{
			Out.Append(Buffer, Length);
			Length = 0;
		}

		static constexpr int32 Capacity = 64;
		FString& Out;
		TCHAR Buffer[Capacity];
		int32 Length = 0;
	};

	// Writes the time as FDateTime::ToString formats it.
	void WriteDateTime(FPrefixWriter& Writer, const FDateTime& Time, const TCHAR* Format)
	{
		for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
		{
			// A '%' at the very end of Format is written as it is.
			if (*Cursor != '%' || !Cursor[1]) { Writer.Char(*Cursor); continue; }
			++Cursor;
			switch (*Cursor)
			{
			case 'Y': Writer.Padded(Time.Year, 4, '0'); break;
			case 'm': Writer.Padded(Time.Month, 2, '0'); break;
			case 'd': Writer.Padded(Time.Day, 2, '0'); break;
			case 'H': Writer.Padded(Time.Hour, 2, '0'); break;
			case 'M': Writer.Padded(Time.Minute, 2, '0'); break;
			case 'S': Writer.Padded(Time.Second, 2, '0'); break;
			case 's': Writer.Padded(Time.Millisecond, 3, '0'); break;
			// An unknown specifier writes its character without the '%', so "%%" writes "%".
			default: Writer.Char(*Cursor); break;
			}
		}
	}

	// The time of a log prefix, "%Y.%m.%d-%H.%M.%S:%s". The text up to the seconds is kept from the
	// previous prefix of the same second, so most lines write only their milliseconds.
	void WriteLogTime(FPrefixWriter& Writer, const FDateTime& Time)
	{
		struct FSecondText
		{
			bool bSet = false;
			FDateTime Second;
			FString Text;
		};
		thread_local FSecondText Last;
		FDateTime Second = Time;
		Second.Millisecond = 0;
		// The cache is per thread and keyed on the time with milliseconds zeroed, so any change of
		// second rebuilds the text.
		if (!Last.bSet || !(Last.Second == Second))
		{
			Last.Text.Reset();
			FPrefixWriter SecondWriter(Last.Text);
			WriteDateTime(SecondWriter, Second, TEXT("%Y.%m.%d-%H.%M.%S:"));
			Last.Second = Second;
			Last.bSet = true;
		}
		Writer.Text(Last.Text);
		// Example: Millisecond 7 appends "007" after the cached text.
		Writer.Padded(Time.Millisecond, 3, '0');
	}

	FDateTime FromSystemClock(bool bLocal)
	{
		timeval Now;
		gettimeofday(&Now, nullptr);
		// Every log line asks for the time: the calendar parts of the last second asked for are kept,
		// since converting a second into them is the slow part and gives the same parts every time.
		struct FSecondParts
		{
			time_t Seconds = -1;
			tm Parts{};
		};
		thread_local FSecondParts LastLocal;
		thread_local FSecondParts LastUtc;
		FSecondParts& Last = bLocal ? LastLocal : LastUtc;
		// Local and UTC parts are cached separately, since the same second converts differently in
		// each.
		if (Last.Seconds != Now.tv_sec)
		{
			const time_t Seconds = Now.tv_sec;
			if (bLocal) { localtime_r(&Seconds, &Last.Parts); } else { gmtime_r(&Seconds, &Last.Parts); }
			Last.Seconds = Seconds;
		}
		const tm& Parts = Last.Parts;
		// tm counts years from 1900 and months from 0. Microseconds are truncated: 123456 gives
		// 123 ms.
		return FDateTime(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, (int32)(Now.tv_usec / 1000));
	}
}

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// Bits outside VerbosityMask are ignored, so flagged verbosities still name their level.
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
	// Only names from Fatal to VeryVerbose are matched. "All" maps to All, and any other text,
	// including "NoLogging", gives NoLogging.
	for (uint8 Value = ELogVerbosity::Fatal; Value <= ELogVerbosity::VeryVerbose; ++Value)
	{
		if (FString(Text) == ToString((ELogVerbosity::Type)Value)) { return (ELogVerbosity::Type)Value; }
	}
	return FString(Text) == TEXT("All") ? ELogVerbosity::All : ELogVerbosity::NoLogging;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(InDefaultVerbosity), DefaultVerbosity(InDefaultVerbosity), CategoryName(InCategoryName)
{
	// A later category with the same name replaces the earlier entry.
	CategoryRegistry()[CategoryName.GetComparisonIndex()] = this;
}

FLogCategoryBase::~FLogCategoryBase()
{
	auto& Registry = CategoryRegistry();
	auto It = Registry.find(CategoryName.GetComparisonIndex());
	// An entry is erased only while it still points here, so destroying a replaced category leaves
	// its successor registered.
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
	// Fatal aborts even when GLog is gone; the flush first lets devices write out what they hold.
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
		// A negative Time, such as the -1.0 the three-argument Serialize passes, prints as zero.
		// Example: Time 12.5 at frame 1234 gives "[0012.50][234]".
		Format = FString::Printf(TEXT("[%07.2f][%3llu]"), Time >= 0.0 ? Time : 0.0, (unsigned long long)(GFrameCounter % 1000));
		break;
	case ELogTimes::UTC:
	case ELogTimes::Local:
	{
		// Room for the time, a category and a verbosity, so that the prefix is allocated once.
		Format.Reserve(80);
		// The writer lives inside this block, so it flushes at the break, before the category is
		// appended.
		FPrefixWriter Writer(Format);
		Writer.Char('[');
		WriteLogTime(Writer, LogTime == ELogTimes::UTC ? FDateTime::UtcNow() : FDateTime::Now());
		Writer.Char(']');
		Writer.Char('[');
		Writer.Padded((int64)(GFrameCounter % 1000), 3, ' ');
		Writer.Char(']');
		break;
	}
	default:
		break;
	}
	// The index is where the category name starts in the returned line, or INDEX_NONE when there
	// is none.
	if (OutCategoryIndex) { *OutCategoryIndex = Category == NAME_None ? INDEX_NONE : Format.Len(); }
	if (Category != NAME_None)
	{
		Format += Category.ToString();
		Format += TEXT(": ");
	}
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	// Plain Log lines carry no verbosity label. Example: Warning in LogCore gives
	// "<prefix>LogCore: Warning: <message>".
	if (Level != ELogVerbosity::Log)
	{
		Format += ToString(Level);
		Format += TEXT(": ");
	}
	if (Message) { Format += Message; }
	return Format;
}

// When an override is set, both Now and UtcNow return its value.
FDateTime FDateTime::Now() { return NowOverride() ? NowOverride()() : FromSystemClock(true); }
FDateTime FDateTime::UtcNow() { return NowOverride() ? NowOverride()() : FromSystemClock(false); }
void FDateTime::SetNowOverride(std::function<FDateTime()> Provider) { NowOverride() = std::move(Provider); }

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	{
		FPrefixWriter Writer(Result);
		WriteDateTime(Writer, *this, Format);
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

// GLog is set during static initialization. The destructor clears it, so LogText skips the
// redirector once it is destroyed.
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
	// The replay runs over a copy, so lines a device logs meanwhile change Backlog but not this
	// loop.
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
	// A negative Limit becomes zero; the oldest lines above the limit are removed.
	if (Backlog.Num() > BacklogLimit) { Backlog.RemoveAt(0, Backlog.Num() - BacklogLimit); }
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	Serialize(V, Verbosity, Category, -1.0);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time)
{
	// SetColor lines are passed on to devices but never kept in the backlog.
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
		// Each device is checked again before it is served, so one detached during this loop gets
		// no more lines.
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
	// Emptied before the loop, so anything logged while devices tear down reaches none of them.
	OutputDevices.Empty();
	for (FOutputDevice* Device : Devices) { Device->TearDown(); }
}
