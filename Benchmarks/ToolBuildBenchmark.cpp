// Building the widget tree of a tool window against only loading the same tool file. Tools of about
// 50, 500, 2,000 and 5,000 widgets in sections of rows of labels, buttons and check boxes, each as a
// single file and split into includes (see GeneratedToolFile.h). A build loads the file itself, so
// "BuildAdds" = (build - load) / load is what the widget builder adds on top of the load.
// Every round times a block of loads and a block of builds, alternating which comes first; the
// counters are medians over the rounds. After each build everything it made is let go, untimed: the
// window, the widgets, the Aka maps and the data object, which garbage collection frees after each
// round; the program stops when a round after the first leaves an object behind.
#include "GeneratedToolFile.h"
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "Dom/JsonObject.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>

namespace
{
	using namespace BenchmarkTool;

	const FGeneratedToolFile& ToolFile(const benchmark::State& State)
	{
		static std::map<std::pair<int64, int64>, std::unique_ptr<FGeneratedToolFile>> Files;
		std::unique_ptr<FGeneratedToolFile>& File = Files[{ State.range(0), State.range(1) }];
		if (!File)
		{
			File = std::make_unique<FGeneratedToolFile>((int32)State.range(0), State.range(1) != 0);
		}
		return *File;
	}

	void Load(const FGeneratedToolFile& Tool)
	{
		FString Error;
		TSharedPtr<FJsonObject> Object = LoadToolJson(Tool.ToolPath, Error);
		if (!Object.IsValid())
		{
			std::abort();
		}
		benchmark::DoNotOptimize(Object);
	}

	// A tool window as a tab opens it: a new host with a new data object, built at construction.
	// Returns the processor time of the build; the window is let go afterwards, untimed.
	double TimedBuild(const FGeneratedToolFile& Tool)
	{
		UMimicData* Data = NewObject<UMimicData>();
		const double Start = ThreadSeconds();
		TSharedPtr<SMimicWidget> Host = SNew(SMimicWidget).JsonPath(Tool.ToolPath).DataObj(Data);
		const double Seconds = ThreadSeconds() - Start;
		if (Data->NumNamedWidgets() != Tool.NamedWidgets)
		{
			fprintf(stderr, "The build named %d widgets, not %d\n", Data->NumNamedWidgets(), Tool.NamedWidgets);
			std::abort();
		}
		Host.Reset();
		Data->ForgetNamedWidgets();
		Data->MarkAsGarbage();
		return Seconds;
	}

	int32 CountLiveObjects()
	{
		int32 Live = 0;
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			Live += GUObjectArray.IndexToObject(Index)->Object ? 1 : 0;
		}
		return Live;
	}

	double LoadSecondsPerCall(const FGeneratedToolFile& Tool, int32 Calls)
	{
		const double Start = ThreadSeconds();
		for (int32 Call = 0; Call < Calls; ++Call)
		{
			Load(Tool);
		}
		return (ThreadSeconds() - Start) / Calls;
	}

	double BuildSecondsPerCall(const FGeneratedToolFile& Tool, int32 Calls)
	{
		double Seconds = 0.0;
		for (int32 Call = 0; Call < Calls; ++Call)
		{
			Seconds += TimedBuild(Tool);
		}
		return Seconds / Calls;
	}

	void BuildAgainstLoad(benchmark::State& State)
	{
		const FGeneratedToolFile& Tool = ToolFile(State);
		const int32 Calls = CallsPerBlock(Tool.Widgets);
		// What the first round leaves is what every round leaves (the first build may make lasting
		// objects of its own, such as styles).
		int32 LiveObjects = INDEX_NONE;
		std::vector<double> Loads;
		std::vector<double> Builds;
		bool bLoadFirst = true;
		for (auto _ : State)
		{
			if (bLoadFirst)
			{
				Loads.push_back(LoadSecondsPerCall(Tool, Calls));
			}
			Builds.push_back(BuildSecondsPerCall(Tool, Calls));
			if (!bLoadFirst)
			{
				Loads.push_back(LoadSecondsPerCall(Tool, Calls));
			}
			bLoadFirst = !bLoadFirst;
			State.PauseTiming();
			CollectGarbage();
			const int32 Live = CountLiveObjects();
			if (LiveObjects != INDEX_NONE && Live != LiveObjects)
			{
				fprintf(stderr, "A round left %d objects behind\n", Live - LiveObjects);
				std::abort();
			}
			LiveObjects = Live;
			State.ResumeTiming();
		}
		const double LoadSeconds = Median(Loads);
		const double BuildSeconds = Median(Builds);
		State.counters["Widgets"] = Tool.Widgets;
		State.counters["LoadUs"] = LoadSeconds * 1e6;
		State.counters["BuildUs"] = BuildSeconds * 1e6;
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
	BENCHMARK(BuildAgainstLoad)->Apply(SizesAndForms)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
