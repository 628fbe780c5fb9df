/*
 * Checks when widget active timers fire as the frame driver moves a virtual clock. A timer fires
 * only while its widget is drawn in a live window, once per frame for a zero period and after each
 * full period otherwise. It stops firing after its callback returns Stop or it is unregistered.
 * FTimerProbe wraps registration so each test can read the run count and the last time and delta
 * the callback got. The last two tests check deferred window destruction and the renderer reload
 * count.
 */
#include "SlateCoreTestWidgets.h"
#include "HAL/PlatformTime.h"

namespace
{
	// Registers a timer on the widget that counts its runs and records the times it got.
	struct FTimerProbe
	{
		int32 Runs = 0;
		double LastTime = 0.0;
		float LastDelta = 0.0f;
		// Runs only grows from 1 upward, so the default of -1 never matches and the timer keeps
		// returning Continue.
		int32 StopAfter = -1;

		TSharedRef<FActiveTimerHandle> Register(SWidget& Widget, float Period)
		{
			// The lambda captures the probe by pointer, so the probe must stay alive for as long
			// as frames can run the timer.
			return Widget.RegisterActiveTimer(Period, FWidgetActiveTimerDelegate::CreateLambda([this](double Time, float Delta)
			{
				++Runs;
				LastTime = Time;
				LastDelta = Delta;
				// Example: with StopAfter 2, the first call returns Continue and the second
				// returns Stop.
				return Runs == StopAfter ? EActiveTimerReturnType::Stop : EActiveTimerReturnType::Continue;
			}));
		}
	};
}

class ActiveTimerTest : public FSlateApplicationTest
{
};

TEST_F(ActiveTimerTest, RunsEveryFrameOnTheVirtualClockOnlyInALiveWindow)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<STestCompound> Holder = SNew(STestCompound)[Leaf];
	FTimerProbe Probe;
	// A zero period asks for a run on every frame.
	Probe.Register(*Leaf, 0.0f);

	// The leaf's holder is in no window yet, so half a second of frames passes without a run.
	FFrameDriver::AdvanceFrame(0.5);
	EXPECT_EQ(Probe.Runs, 0) << "a widget in no window";

	TSharedRef<SWindow> Window = AddWindow(Holder);
	FFrameDriver::AdvanceFrame(0.25);
	FFrameDriver::AdvanceFrame(0.25);
	EXPECT_EQ(Probe.Runs, 2);
	EXPECT_FLOAT_EQ(Probe.LastDelta, 0.25f);
	// The time given to the callback equals FPlatformTime::Seconds after the frame, so both read
	// the clock that the frame driver moves.
	EXPECT_DOUBLE_EQ(Probe.LastTime, FPlatformTime::Seconds());
	EXPECT_EQ(FSlateApplication::Get().FindWidgetWindow(Leaf), Window);
}

TEST_F(ActiveTimerTest, APeriodDelaysEachRunAndStopRemovesTheTimer)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	AddWindow(Leaf);
	FTimerProbe Probe;
	// The timer stops itself on its second run.
	Probe.StopAfter = 2;
	// Binary fractions keep the clock's sums exact.
	Probe.Register(*Leaf, 0.25f);

	// With 0.125 s frames and a 0.25 s period, the sums are 0.125 (no run), 0.25 (run 1), 0.375
	// (no run) and 0.5 (run 2, which returns Stop).
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_EQ(Probe.Runs, 0);
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_EQ(Probe.Runs, 1);
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_EQ(Probe.Runs, 1);
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_EQ(Probe.Runs, 2);
	// Returning Stop takes the timer off the widget's list, so the later second of time adds no
	// run.
	EXPECT_TRUE(Leaf->GetActiveTimers().IsEmpty());
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Probe.Runs, 2);
}

TEST_F(ActiveTimerTest, UnregisteredTimersAndTimersOfDestroyedWidgetsStop)
{
	TSharedRef<STestCompound> Holder = SNew(STestCompound);
	AddWindow(Holder);
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	Holder->SetContent(Leaf);
	FTimerProbe Kept;
	FTimerProbe Removed;
	Kept.Register(*Leaf, 0.0f);
	TSharedRef<FActiveTimerHandle> Handle = Removed.Register(*Leaf, 0.0f);
	// The handle is unregistered before any frame, so Removed never runs while Kept, on the same
	// leaf, runs once.
	Leaf->UnRegisterActiveTimer(Handle);
	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(Kept.Runs, 1);
	EXPECT_EQ(Removed.Runs, 0);

	// Replacing the holder's content detaches the leaf from the window, so Kept stays at 1.
	Holder->SetContent(SNullWidget::NullWidget);
	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(Kept.Runs, 1) << "a widget taken out of its window";
}

// Each case leaves the widget outside a live window, or not drawn, in one way.
TEST_F(ActiveTimerTest, DoNotRunWhenTheWidgetIsNotDrawnInALiveWindow)
{
	struct FCase
	{
		const char* Name;
		// The lambdas below capture nothing, which lets them convert to this plain function
		// pointer.
		void (*Break)(STestLeaf& Leaf, STestCompound& Holder, SWindow& Window);
	};
	const FCase Cases[] = {
		{ "leaf collapsed", [](STestLeaf& Leaf, STestCompound&, SWindow&) { Leaf.SetVisibility(EVisibility::Collapsed); } },
		{ "parent hidden", [](STestLeaf&, STestCompound& Holder, SWindow&) { Holder.SetVisibility(EVisibility::Hidden); } },
		{ "window hidden", [](STestLeaf&, STestCompound&, SWindow& Window) { Window.HideWindow(); } },
		{ "window destroyed", [](STestLeaf&, STestCompound&, SWindow& Window) { Window.RequestDestroyWindow(); } },
	};
	for (const FCase& Case : Cases)
	{
		TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
		TSharedRef<STestCompound> Holder = SNew(STestCompound)[Leaf];
		// Each case builds a fresh leaf, holder and window, so one case's change cannot leak into
		// the next.
		TSharedRef<SWindow> Window = AddWindow(Holder);
		FTimerProbe Probe;
		Probe.Register(*Leaf, 0.0f);
		Case.Break(*Leaf, *Holder, *Window);
		FFrameDriver::AdvanceFrame();
		FFrameDriver::AdvanceFrame();
		EXPECT_EQ(Probe.Runs, 0) << Case.Name;
	}
	// Control check: an untouched leaf in a new window counts as drawn in a live window, so the
	// zero counts above come from each Break.
	EXPECT_TRUE(FSlateApplication::Get().IsWidgetDrawnInLiveWindow(*AddWindow(SNew(STestLeaf))));
}

TEST_F(ActiveTimerTest, WindowsAreDestroyedAtTheNextTickAndTellTheirClosedDelegate)
{
	TSharedRef<SWindow> Window = AddWindow(SNew(STestLeaf));
	int32 Closed = 0;
	Window->SetOnWindowClosed(FOnWindowClosed::CreateLambda([&Closed](const TSharedRef<SWindow>&) { ++Closed; }));
	Window->RequestDestroyWindow();
	// Right after the request, the window is still listed among the top-level windows but is no
	// longer live.
	EXPECT_EQ(FSlateApplication::Get().GetTopLevelWindows().Num(), 1);
	EXPECT_FALSE(FSlateApplication::Get().IsWindowLive(*Window));
	FFrameDriver::AdvanceFrame();
	EXPECT_EQ(FSlateApplication::Get().GetTopLevelWindows().Num(), 0);
	EXPECT_EQ(Closed, 1);
	// Destroying the already destroyed window again does not call its closed delegate a second
	// time.
	FSlateApplication::Get().DestroyWindowImmediately(Window);
	EXPECT_EQ(Closed, 1);
}

TEST_F(ActiveTimerTest, RendererReloadsAreCounted)
{
	FSlateRenderer* Renderer = FSlateApplication::Get().GetRenderer();
	ASSERT_NE(Renderer, nullptr);
	Renderer->ReloadTextureResources();
	// A single reload call gives a count of 1, so the count starts from zero for each test
	// fixture.
	EXPECT_EQ(Renderer->GetTextureReloadCount(), 1);
}
