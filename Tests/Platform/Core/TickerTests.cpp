/*
 * Tests the core ticker and the frame driver that advances a virtual clock read through
 * FPlatformTime::Seconds. Tickers fire once their delay has passed and repeat until they return
 * false or are removed, even by themselves or by another ticker mid-frame. AdvanceTime runs whole
 * frames, and each frame ticks the ticker before the OnFrame listeners. The core ticker is global,
 * so FScopedTickers removes every handle a test added when the test ends, keeping tickers from
 * leaking into later tests.
 */
#include "CoreTestHelpers.h"
#include "Containers/Ticker.h"
#include "HAL/PlatformTime.h"

namespace
{
	// Removes whatever a test left on the core ticker.
	struct FScopedTickers
	{
		// Handles whose ticker has already returned false are removed too. The zero-length tick
		// that follows runs the ticker once more after the removals.
		~FScopedTickers() { for (const FTSTicker::FDelegateHandle& Handle : Handles) { FTSTicker::RemoveTicker(Handle); } FTSTicker::GetCoreTicker().Tick(0.0f); }
		FTSTicker::FDelegateHandle Add(const FTickerDelegate& Delegate, float Delay)
		{
			return Handles.Add_GetRef(FTSTicker::GetCoreTicker().AddTicker(Delegate, Delay));
		}
		TArray<FTSTicker::FDelegateHandle> Handles;
	};
}

// A ticker first fires once its delay has passed on the virtual clock, then every delay
// again for as long as it returns true.
TEST(TickerTest, FiresAtItsDelayUntilItReturnsFalse)
{
	FScopedTickers Tickers;
	const int32 Before = FTSTicker::GetCoreTicker().NumTickers();
	std::vector<double> Fired;
	const double Start = FPlatformTime::Seconds();
	// The lambda records the virtual time of each call and returns false on its third. Twelve
	// frames of 0.25 s cover 3 s, but the calls come only at 0.5, 1.0 and 1.5, after which the
	// ticker is gone.
	Tickers.Add(FTickerDelegate::CreateLambda([&Fired, Start](float) { Fired.push_back(FPlatformTime::Seconds() - Start); return Fired.size() < 3; }), 0.5f);
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Before + 1);

	for (int32 Frame = 0; Frame < 12; ++Frame) { FFrameDriver::AdvanceFrame(0.25); }
	ASSERT_EQ(Fired.size(), 3u);
	EXPECT_NEAR(Fired[0], 0.5, 1e-9);
	EXPECT_NEAR(Fired[1], 1.0, 1e-9);
	EXPECT_NEAR(Fired[2], 1.5, 1e-9);
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Before);
}

TEST(TickerTest, ZeroDelayTicksEveryFrameWithTheFrameDeltaUntilRemoved)
{
	FScopedTickers Tickers;
	std::vector<float> Deltas;
	// With a zero delay the ticker runs every frame and receives that frame's delta as a float.
	FTSTicker::FDelegateHandle Handle = Tickers.Add(FTickerDelegate::CreateLambda([&Deltas](float Delta) { Deltas.push_back(Delta); return true; }), 0.0f);
	FFrameDriver::AdvanceFrame(0.1);
	FFrameDriver::AdvanceFrame(0.2);
	EXPECT_EQ(Deltas, (std::vector<float>{ 0.1f, 0.2f }));

	FTSTicker::RemoveTicker(Handle);
	FFrameDriver::AdvanceFrame(0.1);
	EXPECT_EQ(Deltas.size(), 2u);

	// A ticker may remove itself or another while ticking; neither runs afterwards.
	int32 SelfCalls = 0;
	int32 VictimCalls = 0;
	FTSTicker::FDelegateHandle Victim;
	FTSTicker::FDelegateHandle Self;
	// Both lambdas capture by reference, so Self and Victim hold their handles by the time the
	// first frame runs. Self was added first and runs first, removing itself and then Victim
	// before Victim's turn.
	Self = Tickers.Add(FTickerDelegate::CreateLambda([&](float) { ++SelfCalls; FTSTicker::RemoveTicker(Self); FTSTicker::RemoveTicker(Victim); return true; }), 0.0f);
	Victim = Tickers.Add(FTickerDelegate::CreateLambda([&](float) { ++VictimCalls; return true; }), 0.0f);
	FFrameDriver::AdvanceFrame(0.1);
	FFrameDriver::AdvanceFrame(0.1);
	EXPECT_EQ(SelfCalls, 1);
	EXPECT_EQ(VictimCalls, 0);
}

// AdvanceTime runs the whole frames that cover the time; nothing for a frame length of zero or less.
TEST(FrameDriverTest, AdvanceTimeRunsWholeFrames)
{
	struct FCase { double Seconds; double FrameSeconds; uint64 Frames; double Elapsed; };
	// The frame count is rounded up. For 1.0 s in frames of 0.3 s, 3.33 becomes 4 frames and 1.2 s
	// passes. For 0.1 s in frames of 0.25 s, one frame of 0.25 runs. A zero or negative frame
	// length, or zero or negative time, runs nothing.
	const FCase Cases[] = {
		{ 1.0, 0.25, 4, 1.0 },
		{ 1.0, 0.3, 4, 1.2 },
		{ 1.0, 1.0 / 60.0, 60, 1.0 },
		{ 0.1, 0.25, 1, 0.25 },
		{ 1.0, 0.0, 0, 0.0 },
		{ 1.0, -0.5, 0, 0.0 },
		{ 0.0, 0.25, 0, 0.0 },
		{ -1.0, 0.25, 0, 0.0 },
	};
	std::vector<float> Listened;
	const FDelegateHandle Listener = FFrameDriver::OnFrame().AddLambda([&Listened](float Delta) { Listened.push_back(Delta); });
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << Case.Seconds << " in frames of " << Case.FrameSeconds);
		// GFrameCounter rises by one per frame, giving the number of frames that ran.
		const uint64 FramesBefore = GFrameCounter;
		const double TimeBefore = FPlatformTime::Seconds();
		Listened.clear();
		FFrameDriver::AdvanceTime(Case.Seconds, Case.FrameSeconds);
		EXPECT_EQ(GFrameCounter - FramesBefore, Case.Frames);
		EXPECT_NEAR(FPlatformTime::Seconds() - TimeBefore, Case.Elapsed, 1e-9);
		EXPECT_EQ(Listened.size(), Case.Frames);
		if (Case.Frames > 0)
		{
			EXPECT_FLOAT_EQ(Listened.front(), (float)Case.FrameSeconds);
			// FApp's delta time is set to the frame length.
			EXPECT_NEAR(FApp::GetDeltaTime(), Case.FrameSeconds, 1e-12);
		}
	}
	FFrameDriver::OnFrame().Remove(Listener);
}

TEST(FrameDriverTest, TickerRunsBeforeFrameListeners)
{
	FScopedTickers Tickers;
	std::vector<std::string> Order;
	Tickers.Add(FTickerDelegate::CreateLambda([&Order](float) { Order.push_back("ticker"); return false; }), 0.0f);
	const FDelegateHandle Listener = FFrameDriver::OnFrame().AddLambda([&Order](float) { Order.push_back("listener"); });
	// With no argument the frame lasts 1/60 s, as the final check shows. The ticker returns false,
	// so it runs only this once.
	FFrameDriver::AdvanceFrame();
	FFrameDriver::OnFrame().Remove(Listener);
	EXPECT_EQ(Order, (std::vector<std::string>{ "ticker", "listener" }));
	EXPECT_NEAR(FApp::GetDeltaTime(), 1.0 / 60.0, 1e-12);
}
