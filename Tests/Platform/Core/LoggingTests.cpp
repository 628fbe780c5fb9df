/*
 * Tests the global log GLog: finding categories and their verbosity, delivery to attached output
 * devices, the bounded backlog, line formatting and the clock override. Each helper undoes what it
 * changes in its destructor. FDetachedRecorder and FSelfDetachingDevice remove themselves from
 * GLog, FScopedVerbosity restores a category's level, and FScopedClock restores the clock and
 * frame counter. This matters because GLog, the categories, the clock and GFrameCounter are global
 * and outlive each test, and a failed ASSERT returns from a test early. Backlog settings are not
 * restored this way, so the backlog test puts the large limit back by hand.
 */
#include "CoreTestHelpers.h"
#include "TestLogCapture.h"
#include "Misc/DateTime.h"

// Both categories start at Log. Backlog lines go to a category of their own so that they are never
// mistaken for delivery lines.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestsDelivery, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestsBacklog, Log, All);

namespace
{
	// Records lines without attaching itself (a test attaches it when needed); never left attached.
	class FDetachedRecorder : public FOutputDevice
	{
	public:
		// Removing the device here keeps GLog from holding a pointer to a destroyed device, even
		// when an ASSERT ends the test before it detaches the device itself.
		virtual ~FDetachedRecorder() override { if (GLog) { GLog->RemoveOutputDevice(this); } }
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// The text is copied into an owned FString and the category is stored as a string, so
			// the record stays usable after the call returns.
			Lines.Add({ Category.ToString(), Verbosity, FString(V) });
		}
		using FOutputDevice::Serialize;

		TArray<FTestLogCapture::FLine> Lines;
	};

	// Takes itself off the global log the first time it is served.
	class FSelfDetachingDevice : public FOutputDevice
	{
	public:
		virtual ~FSelfDetachingDevice() override { if (GLog) { GLog->RemoveOutputDevice(this); } }
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			++Calls;
			// The device removes itself while GLog is serving it. The test relies on later lines
			// still being delivered to the other devices.
			GLog->RemoveOutputDevice(this);
			// The second device is removed before it is served, so it never sees the line that
			// caused the removal.
			if (AlsoDetach) { GLog->RemoveOutputDevice(AlsoDetach); }
		}
		using FOutputDevice::Serialize;

		int32 Calls = 0;
		FOutputDevice* AlsoDetach = nullptr;
	};

	// Puts a category's verbosity back when the test ends.
	struct FScopedVerbosity
	{
		// The original level is read before the new one is set, so the destructor can put it back.
		FScopedVerbosity(FLogCategoryBase& InCategory, ELogVerbosity::Type Verbosity) : Category(InCategory), Original(InCategory.GetVerbosity())
		{
			Category.SetVerbosity(Verbosity);
		}
		~FScopedVerbosity() { Category.SetVerbosity(Original); }
		FLogCategoryBase& Category;
		ELogVerbosity::Type Original;
	};

	// Replaces the wall clock and the frame counter for one scope.
	struct FScopedClock
	{
		// The frame counter is saved before it is overwritten, so the destructor can restore it.
		FScopedClock(const FDateTime& Now, uint64 Frame) : OriginalFrame(GFrameCounter)
		{
			// Now is captured by value, so the override keeps its time after the constructor's
			// argument is gone.
			FDateTime::SetNowOverride([Now]() { return Now; });
			GFrameCounter = Frame;
		}
		~FScopedClock()
		{
			// Passing null clears the override, so FDateTime::Now returns the real clock again.
			FDateTime::SetNowOverride(nullptr);
			GFrameCounter = OriginalFrame;
		}
		uint64 OriginalFrame;
	};

	// Returns the counter after raising it, so each message shows how many evaluations came before
	// it, for example "warning 1" then "error 2".
	int32 CountUp(int32& Counter) { return ++Counter; }
}

// Arguments of a suppressed line are never evaluated: the verbosity check comes first.
TEST(LoggingTest, SuppressedLinesAreNeitherFormattedNorDelivered)
{
	FTestLogCapture Capture;
	// At Warning, the Log, Display and Verbose lines below are suppressed, while Warning and Error
	// lines pass.
	FScopedVerbosity Verbosity(LogCoreTestsDelivery, ELogVerbosity::Warning);
	int32 Evaluations = 0;

	UE_LOG(LogCoreTestsDelivery, Log, TEXT("log %d"), CountUp(Evaluations));
	UE_LOG(LogCoreTestsDelivery, Display, TEXT("display %d"), CountUp(Evaluations));
	UE_LOG(LogCoreTestsDelivery, Verbose, TEXT("verbose %d"), CountUp(Evaluations));
	EXPECT_EQ(Evaluations, 0);
	EXPECT_EQ(Capture.CountInCategory(TEXT("LogCoreTestsDelivery")), 0);

	UE_LOG(LogCoreTestsDelivery, Warning, TEXT("warning %d"), CountUp(Evaluations));
	UE_LOG(LogCoreTestsDelivery, Error, TEXT("error %d"), CountUp(Evaluations));
	// Only the two lines that passed evaluated their arguments, which raised the count from 0 to
	// 2.
	EXPECT_EQ(Evaluations, 2);
	EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Warning, TEXT("warning 1")));
	EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Error, TEXT("error 2")));

	// Raises the level at run time so VeryVerbose lines pass; the scoped helper still restores the
	// original level when the test ends.
	UE_SET_LOG_VERBOSITY(LogCoreTestsDelivery, VeryVerbose);
	UE_LOG(LogCoreTestsDelivery, VeryVerbose, TEXT("very verbose %d"), CountUp(Evaluations));
	EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::VeryVerbose, TEXT("very verbose 3")));
}

TEST(LoggingTest, CategoriesAreFoundByNameAndStartAtTheirDefault)
{
	// The lookup ignores case, so the lowercase name finds the category.
	EXPECT_EQ(FLogCategoryBase::Find(FName(TEXT("logcoretestsdelivery"))), &LogCoreTestsDelivery);
	EXPECT_EQ(FLogCategoryBase::Find(FName(TEXT("LogCoreTestsNoSuchCategory"))), nullptr);
	EXPECT_EQ(LogCoreTestsDelivery.GetDefaultVerbosity(), ELogVerbosity::Log);
	EXPECT_TRUE(LogCoreTestsDelivery.IsSuppressed(ELogVerbosity::Verbose));
	EXPECT_FALSE(LogCoreTestsDelivery.IsSuppressed(ELogVerbosity::Log));

	struct FCase { const char* Text; ELogVerbosity::Type Verbosity; };
	// Level names are read regardless of case, and an unknown or empty name gives NoLogging.
	const FCase Cases[] = {
		{ "Fatal", ELogVerbosity::Fatal }, { "error", ELogVerbosity::Error }, { "WARNING", ELogVerbosity::Warning },
		{ "Display", ELogVerbosity::Display }, { "Log", ELogVerbosity::Log }, { "Verbose", ELogVerbosity::Verbose },
		{ "VeryVerbose", ELogVerbosity::VeryVerbose }, { "All", ELogVerbosity::All }, { "Loud", ELogVerbosity::NoLogging },
		{ "", ELogVerbosity::NoLogging },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ParseLogVerbosityFromString(Case.Text), Case.Verbosity) << Case.Text;
	}
	// Flag bits such as SetColor are ignored, so only the level's name is printed.
	EXPECT_STREQ(ToString((ELogVerbosity::Type)(ELogVerbosity::Warning | ELogVerbosity::SetColor)), "Warning");
}

// Lines arrive at once, with their category, verbosity and text, at every attached device.
TEST(LoggingTest, EveryLineReachesEveryAttachedDeviceSynchronously)
{
	FTestLogCapture First;
	FDetachedRecorder Second;
	GLog->AddOutputDevice(&Second);
	// The device is added twice, yet only one line reaches it and a single removal detaches it, so
	// a repeated add does not attach it twice.
	GLog->AddOutputDevice(&Second);
	EXPECT_TRUE(GLog->IsRedirectingTo(&Second));

	UE_LOG(LogCoreTestsDelivery, Display, TEXT("to both %s"), TEXT("devices"));
	ASSERT_EQ(First.Count(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Display, TEXT("to both devices")), 1);
	ASSERT_EQ(Second.Lines.Num(), 1);
	EXPECT_EQ(Second.Lines[0].Category.ToStd(), "LogCoreTestsDelivery");
	EXPECT_EQ(Second.Lines[0].Verbosity, ELogVerbosity::Display);
	EXPECT_EQ(Second.Lines[0].Text.ToStd(), "to both devices");

	GLog->RemoveOutputDevice(&Second);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Second));
	UE_LOG(LogCoreTestsDelivery, Warning, TEXT("only the first"));
	EXPECT_EQ(Second.Lines.Num(), 1);
	EXPECT_TRUE(First.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Warning, TEXT("only the first")));

	// A 6000-character message must arrive whole, both through UE_LOG and through GLog->Logf.
	const std::string Long(6000, 'L');
	UE_LOG(LogCoreTestsDelivery, Log, TEXT("%s"), Long.c_str());
	GLog->Logf(TEXT("%s"), Long.c_str());
	EXPECT_EQ(First.Count(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Log, FString(Long)), 1);
	// Logf has no category, so its line is delivered under None at Log.
	EXPECT_EQ(First.Count(TEXT("None"), ELogVerbosity::Log, FString(Long)), 1);
	GLog->Log(FName(TEXT("LogCoreTestsDelivery")), ELogVerbosity::Error, TEXT("direct"));
	EXPECT_TRUE(First.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Error, TEXT("direct")));
}

TEST(LoggingTest, DeviceMayDetachItselfOrAnotherWhileServed)
{
	FSelfDetachingDevice Detacher;
	FDetachedRecorder Later;
	FTestLogCapture Capture;
	GLog->AddOutputDevice(&Detacher);
	GLog->AddOutputDevice(&Later);
	Detacher.AlsoDetach = &Later;

	// The first line reaches Detacher, which removes itself and Later, so the second line reaches
	// neither of them and Calls stays at 1.
	UE_LOG(LogCoreTestsDelivery, Log, TEXT("first"));
	UE_LOG(LogCoreTestsDelivery, Log, TEXT("second"));
	EXPECT_EQ(Detacher.Calls, 1);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Detacher));
	EXPECT_FALSE(GLog->IsRedirectingTo(&Later));
	EXPECT_TRUE(Later.Lines.IsEmpty());
	EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Log, TEXT("first")));
	// The capture is still served both lines, so removing devices during delivery does not skip
	// the devices that remain.
	EXPECT_TRUE(Capture.Contains(TEXT("LogCoreTestsDelivery"), ELogVerbosity::Log, TEXT("second")));
}

// The backlog never holds more than its limit, drops the oldest lines first and replays the
// rest in order to a device attached later.
TEST(LoggingTest, BacklogIsBoundedAndReplayedInOrder)
{
	const int32 Limit = 40;
	GLog->SetBacklogLimit(Limit);
	for (int32 Index = 0; Index < 500; ++Index)
	{
		UE_LOG(LogCoreTestsBacklog, Warning, TEXT("line %d"), Index);
		// The bound is checked after every line, not only at the end.
		ASSERT_LE(GLog->GetBacklogNum(), Limit);
	}
	FDetachedRecorder Late;
	GLog->SerializeBacklog(&Late);
	// The large limit is restored right after the replay, so later tests keep their lines.
	GLog->SetBacklogLimit(16384);

	// Trimming may drop several of the oldest lines at once, so any count from half the limit to
	// the limit is accepted: 20 to 40 lines here.
	ASSERT_GE(Late.Lines.Num(), Limit / 2);
	ASSERT_LE(Late.Lines.Num(), Limit);
	const int32 FirstKept = 500 - Late.Lines.Num();
	for (int32 Index = 0; Index < Late.Lines.Num(); ++Index)
	{
		EXPECT_EQ(Late.Lines[Index].Category.ToStd(), "LogCoreTestsBacklog");
		EXPECT_EQ(Late.Lines[Index].Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(Late.Lines[Index].Text, FString::Printf(TEXT("line %d"), FirstKept + Index));
	}

	// Lowering the limit trims lines already held.
	GLog->SetBacklogLimit(4);
	EXPECT_LE(GLog->GetBacklogNum(), 4);
	// Disabling the backlog empties it, and it keeps nothing until it is enabled again.
	GLog->EnableBacklog(false);
	EXPECT_EQ(GLog->GetBacklogNum(), 0);
	UE_LOG(LogCoreTestsBacklog, Log, TEXT("not kept"));
	EXPECT_EQ(GLog->GetBacklogNum(), 0);
	GLog->EnableBacklog(true);
	GLog->SetBacklogLimit(16384);
	UE_LOG(LogCoreTestsBacklog, Log, TEXT("kept again"));
	FDetachedRecorder Replay;
	GLog->SerializeBacklog(&Replay);
	// Re-enabling starts with an empty backlog, so the only line replayed is the one logged
	// afterwards.
	ASSERT_EQ(Replay.Lines.Num(), 1);
	EXPECT_EQ(Replay.Lines[0].Text.ToStd(), "kept again");
}

// "[YYYY.MM.DD-HH.MM.SS:mmm][frame]Category: Verbosity: message", the verbosity left out for Log.
TEST(LoggingTest, FormatLogLineBuildsTheEnginePrefix)
{
	// The frame counter 1007 prints as "  7": 1007 modulo 1000 gives 7, right-aligned in three
	// characters.
	FScopedClock Clock(FDateTime(2024, 3, 5, 7, 8, 9, 45), 1007);
	const FName Category(TEXT("LogCoreTestsFormat"));
	struct FCase
	{
		ELogVerbosity::Type Verbosity;
		FName Category;
		const char* Message;
		ELogTimes::Type Times;
		double Time;
		const char* Expected;
		int32 CategoryIndex;
	};
	// CategoryIndex is where the category starts: a 25-character time stamp plus a 5-character
	// frame field gives 30, "[0012.50]" plus the frame field gives 14, no time gives 0, and no
	// category gives INDEX_NONE. Extra flags such as BreakOnLog do not change the text, and a null
	// message leaves the text after the category empty.
	const FCase Cases[] = {
		{ ELogVerbosity::Log, Category, "hello", ELogTimes::Local, -1.0, "[2024.03.05-07.08.09:045][  7]LogCoreTestsFormat: hello", 30 },
		{ ELogVerbosity::Warning, Category, "hello", ELogTimes::Local, -1.0, "[2024.03.05-07.08.09:045][  7]LogCoreTestsFormat: Warning: hello", 30 },
		{ ELogVerbosity::Error, Category, "hello", ELogTimes::UTC, -1.0, "[2024.03.05-07.08.09:045][  7]LogCoreTestsFormat: Error: hello", 30 },
		{ (ELogVerbosity::Type)(ELogVerbosity::Display | ELogVerbosity::BreakOnLog), Category, "x", ELogTimes::None, -1.0, "LogCoreTestsFormat: Display: x", 0 },
		{ ELogVerbosity::Log, Category, nullptr, ELogTimes::None, -1.0, "LogCoreTestsFormat: ", 0 },
		{ ELogVerbosity::Log, NAME_None, "bare", ELogTimes::None, -1.0, "bare", INDEX_NONE },
		{ ELogVerbosity::Warning, NAME_None, "bare", ELogTimes::None, -1.0, "Warning: bare", INDEX_NONE },
		{ ELogVerbosity::Log, Category, "since start", ELogTimes::SinceGStartTime, 12.5, "[0012.50][  7]LogCoreTestsFormat: since start", 14 },
	};
	for (const FCase& Case : Cases)
	{
		// The preset value shows whether the function writes the index in every case, INDEX_NONE
		// included.
		int32 CategoryIndex = 1234;
		const FString Line = FOutputDeviceHelper::FormatLogLine(Case.Verbosity, Case.Category, Case.Message, Case.Times, Case.Time, &CategoryIndex);
		EXPECT_EQ(Line.ToStd(), Case.Expected);
		EXPECT_EQ(CategoryIndex, Case.CategoryIndex) << Case.Expected;
		if (CategoryIndex >= 0)
		{
			EXPECT_TRUE(Line.Mid(CategoryIndex).StartsWith(TEXT("LogCoreTestsFormat: "), ESearchCase::CaseSensitive)) << Case.Expected;
		}
	}
	// With its defaults, FormatLogLine adds no time or frame prefix.
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Log, Category, TEXT("m")).ToStd(), "LogCoreTestsFormat: m");
}

TEST(LoggingTest, ClockOverrideIsUsedUntilCleared)
{
	{
		FScopedClock Clock(FDateTime(1999, 12, 31, 23, 59, 58, 999), 0);
		EXPECT_EQ(FDateTime::Now(), FDateTime(1999, 12, 31, 23, 59, 58, 999));
		EXPECT_EQ(FDateTime::Now().ToString().ToStd(), "1999.12.31-23.59.58");
		// UtcNow returns the override too; "%s" gives the milliseconds and "%%" a literal percent
		// sign.
		EXPECT_EQ(FDateTime::UtcNow().ToString(TEXT("%Y-%m-%d %H:%M:%S.%s %%")).ToStd(), "1999-12-31 23:59:58.999 %");
	}
	// Once the scope ends, the real clock is back, so the year no longer comes from the override.
	EXPECT_GE(FDateTime::Now().Year, 2024);
}
