// Building the widget tree of a large tool file (about 5,000 widgets in rows of labels, buttons
// and check boxes, grouped in sections) against only loading and parsing the same file.
// "BuildAgainstLoad" times one load and one build of the window per iteration; a build
// loads the file itself, so "BuildAdds" = (build - load) / load is what the widget builder adds
// on top of the load, fastest against fastest. Letting go of a built window is not timed.
#include "GeneratedToolWindow.h"
#include "Mimic/MimicJsonLoader.h"
#include "Dom/JsonObject.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <limits>
#include <malloc.h>

namespace
{
	using namespace GeneratedToolWindow;

	void Load()
	{
		FString Error;
		TSharedPtr<FJsonObject> Object = LoadToolJson(GeneratedTool().ToolPath, Error);
		if (!Object.IsValid())
		{
			std::abort();
		}
		benchmark::DoNotOptimize(Object);
	}

	void SetCounters(benchmark::State& State)
	{
		State.counters["Widgets"] = GeneratedTool().Widgets;
	}

	void LoadOnly(benchmark::State& State)
	{
		for (auto _ : State) { Load(); }
		SetCounters(State);
	}

	void BuildOnly(benchmark::State& State)
	{
		for (auto _ : State)
		{
			FBuiltWindow Window;
			BuildWindow(Window);
			State.PauseTiming();
			Window.Release();
			State.ResumeTiming();
		}
		SetCounters(State);
	}

	void BuildAgainstLoad(benchmark::State& State)
	{
		double BuildSeconds = std::numeric_limits<double>::max();
		double LoadSeconds = std::numeric_limits<double>::max();
		for (auto _ : State)
		{
			// Letting go of a window leaves the heap and caches unlike a load does; an untimed
			// load first puts both timed steps on the same footing.
			Load();
			timespec Start = Now();
			Load();
			LoadSeconds = std::min(LoadSeconds, SecondsSince(Start));
			FBuiltWindow Window;
			Start = Now();
			BuildWindow(Window);
			BuildSeconds = std::min(BuildSeconds, SecondsSince(Start));
			Window.Release();
		}
		SetCounters(State);
		State.counters["BuildMs"] = BuildSeconds * 1000.0;
		State.counters["LoadMs"] = LoadSeconds * 1000.0;
		State.counters["BuildAdds"] = (BuildSeconds - LoadSeconds) / LoadSeconds;
	}
}

int main(int Argc, char** Argv)
{
	GLog->EnableBacklog(false);
	// Keep freed memory in the process, as the engine's allocator does (see ToolJsonLoadBenchmark).
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(LoadOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(BuildOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(BuildAgainstLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
