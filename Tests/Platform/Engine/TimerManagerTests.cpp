/*
 * Exercises FTimerManager through a fixture whose timers append their names to Fired, so each test
 * checks firing order and counts after ticks of chosen lengths. Tests cover single-shot and
 * looping timers and catch-up over long frames. They also cover float rounding of frame lengths,
 * ordering of tied timers, replacing and clearing through handles, and callbacks that clear
 * timers, set new ones or tick the manager again.
 */
#include "TimerManager.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace
{
	class TimerManagerTest : public ::testing::Test
	{
	protected:
		// Sets a timer that records its name each time it fires.
		FTimerHandle Set(const char* Name, float Rate, bool bLoop, float FirstDelay = -1.f)
		{
			FTimerHandle Handle;
			// A FirstDelay of -1 is passed by default; the FirstDelay test shows a non-negative
			// value is used for the first firing instead of the rate.
			Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([this, Name] { Fired.push_back(Name); }), Rate, bLoop, FirstDelay);
			return Handle;
		}

		FTimerHandle SetCallback(std::function<void()> Callback, float Rate, bool bLoop)
		{
			FTimerHandle Handle;
			Timers.SetTimer(Handle, FTimerDelegate::CreateLambda(std::move(Callback)), Rate, bLoop);
			return Handle;
		}

		void TickTimes(int32 Count, float DeltaTime)
		{
			for (int32 Index = 0; Index < Count; ++Index) { Timers.Tick(DeltaTime); }
		}

		FTimerManager Timers;
		std::vector<std::string> Fired;
	};
}

TEST_F(TimerManagerTest, SingleShotFiresOnceAfterItsRateThenIsGone)
{
	FTimerHandle Handle = Set("once", 1.0f, false);
	ASSERT_TRUE(Handle.IsValid());
	EXPECT_TRUE(Timers.TimerExists(Handle));
	EXPECT_TRUE(Timers.IsTimerActive(Handle));

	TickTimes(3, 0.25f);
	EXPECT_TRUE(Fired.empty());
	// Three ticks of 0.25 leave 1.0 - 0.75 = 0.25 before the single shot is due.
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	Timers.Tick(0.25f);
	// The fourth tick reaches 1.0 and fires it; eight more ticks show it never fires again.
	TickTimes(8, 0.25f);
	EXPECT_EQ(Fired, (std::vector<std::string>{ "once" }));
	EXPECT_FALSE(Timers.TimerExists(Handle));
	// A handle whose timer is gone reports -1 rather than a remaining time.
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), -1.f);
}

TEST_F(TimerManagerTest, LoopingTimerFiresEveryRateAndCatchesUpOnALongFrame)
{
	Set("loop", 0.5f, true);
	TickTimes(8, 0.25f);
	// Two seconds at a rate of 0.5 gives four firings.
	EXPECT_EQ(Fired.size(), 4u);

	// From 2.0 to 3.6 the timer was due at 2.5, 3.0 and 3.5.
	Timers.Tick(1.6f);
	EXPECT_EQ(Fired.size(), 7u);
	Timers.Tick(0.3f);
	// After 3.6 the next firing is due at 4.0, so 3.9 is not enough and the following 0.1 fires
	// it.
	EXPECT_EQ(Fired.size(), 7u);
	Timers.Tick(0.1f);
	EXPECT_EQ(Fired.size(), 8u);
}

TEST_F(TimerManagerTest, FirstDelayComesBeforeTheRate)
{
	const FTimerHandle Handle = Set("loop", 1.0f, true, 0.25f);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	Timers.Tick(0.25f);
	EXPECT_EQ(Fired.size(), 1u);
	Timers.Tick(0.75f);
	EXPECT_EQ(Fired.size(), 1u);
	Timers.Tick(0.25f);
	EXPECT_EQ(Fired.size(), 2u);
}

// Frame lengths arrive as floats: ten frames of 0.7f add up to a hair under 7 seconds, and the
// timer due at 7 seconds still fires on the tenth frame rather than on the eleventh.
TEST_F(TimerManagerTest, FloatRoundingOfFrameLengthsDoesNotDelayATimerByAFrame)
{
	Set("seven", 7.0f, false);
	TickTimes(9, 0.7f);
	EXPECT_TRUE(Fired.empty());
	Timers.Tick(0.7f);
	EXPECT_EQ(Fired.size(), 1u);
}

TEST_F(TimerManagerTest, DueTimersRunEarliestFirstAndInTheOrderSetWhenTied)
{
	Set("late", 0.3f, false);
	Set("early", 0.1f, false);
	Set("tied-a", 0.2f, false);
	Set("tied-b", 0.2f, false);
	Timers.Tick(1.0f);
	// Within one tick, due timers run by due time, and equal due times run in the order they were
	// set.
	EXPECT_EQ(Fired, (std::vector<std::string>{ "early", "tied-a", "tied-b", "late" }));
}

TEST_F(TimerManagerTest, SettingOrClearingWithARateOfZeroOrLessReplacesOrStopsTheTimer)
{
	FTimerHandle Handle = Set("first", 1.0f, false);
	const FTimerHandle First = Handle;
	Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([this] { Fired.push_back("second"); }), 2.0f, false);
	// Setting again through the same handle replaces the old timer and gives the handle a new
	// value.
	EXPECT_NE(Handle, First);
	EXPECT_FALSE(Timers.TimerExists(First));
	Timers.Tick(3.0f);
	EXPECT_EQ(Fired, (std::vector<std::string>{ "second" }));

	FTimerHandle Looping = Set("loop", 1.0f, true);
	// A rate of zero stops the looping timer and invalidates the handle, so neither "loop" nor
	// "never" shows in Fired.
	Timers.SetTimer(Looping, FTimerDelegate::CreateLambda([this] { Fired.push_back("never"); }), 0.0f, true);
	EXPECT_FALSE(Looping.IsValid());

	FTimerHandle Other = Set("cleared", 1.0f, false);
	Timers.ClearTimer(Other);
	EXPECT_FALSE(Other.IsValid());
	Timers.Tick(5.0f);
	EXPECT_EQ(Fired, (std::vector<std::string>{ "second" }));

	// Clearing a handle that names nothing is harmless.
	FTimerHandle Empty;
	Timers.ClearTimer(Empty);
	// Other was already cleared and invalidated, so this clears twice.
	Timers.ClearTimer(Other);
}

TEST_F(TimerManagerTest, ACallbackMayClearItselfOrAnotherDueTimer)
{
	FTimerHandle Self;
	FTimerHandle Victim;
	int32 SelfRuns = 0;
	Self = SetCallback([&]
	{
		++SelfRuns;
		// A callback runs while its own timer still exists.
		EXPECT_TRUE(Timers.TimerExists(Self));
		Timers.ClearTimer(Self);
		Timers.ClearTimer(Victim);
	}, 0.1f, true);
	Victim = Set("victim", 0.2f, false);

	// The frame covers ten periods of the looping timer; clearing stops the catching up too.
	Timers.Tick(1.0f);
	Timers.Tick(1.0f);
	EXPECT_EQ(SelfRuns, 1);
	// The victim was due at 0.2 but was cleared by the callback at 0.1, so it never fires.
	EXPECT_TRUE(Fired.empty());
	EXPECT_FALSE(Self.IsValid());
}

TEST_F(TimerManagerTest, ATimerSetWhileTimersRunIsFirstConsideredOnTheNextTick)
{
	SetCallback([this] { Set("inner", 0.001f, false); }, 0.5f, false);
	// The inner timer is set during this tick, and its 0.001 is not counted against the rest of
	// this frame.
	Timers.Tick(1.0f);
	EXPECT_TRUE(Fired.empty());
	Timers.Tick(0.001f);
	EXPECT_EQ(Fired, (std::vector<std::string>{ "inner" }));
}

TEST_F(TimerManagerTest, ACallbackThatTicksTheManagerAgainDoesNotRunItselfTwice)
{
	int32 OuterRuns = 0;
	SetCallback([&] { ++OuterRuns; Timers.Tick(0.5f); }, 1.0f, true);
	Set("other", 1.2f, false);
	// The nested Tick of 0.5 inside the callback moves time to 1.5, past "other"'s 1.2, yet the
	// looping outer timer runs only once.
	Timers.Tick(1.0f);
	EXPECT_EQ(OuterRuns, 1);
	EXPECT_EQ(Fired, (std::vector<std::string>{ "other" }));
}
