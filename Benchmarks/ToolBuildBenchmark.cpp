// Building the widget tree of a large tool file (about 5,000 widgets in rows of labels, buttons
// and check boxes, grouped in sections) against only loading and parsing the same file.
// "BuildAgainstLoad" times one load and one build of the window per iteration; a build
// loads the file itself, so "BuildAdds" = (build - load) / load is what the widget builder adds
// on top of the load, fastest against fastest. Letting go of a built window is not timed.
#include "Mimic/MimicData.h"
#include "Mimic/MimicJsonLoader.h"
#include "Mimic/SMimicWidget.h"
#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace
{
	constexpr int32 SectionCount = 20;
	constexpr int32 RowsPerSection = 50;
	// Each row: a horizontal box with a label, a button with a text as its content and a check box.
	constexpr int32 WidgetsPerRow = 5;
	// Each section: a border holding a scroll box holding a vertical box of rows.
	constexpr int32 WidgetsPerSection = 3;

	std::string Row(int32 Index)
	{
		const std::string N = std::to_string(Index);
		return "{ \"AutoHeight\": true, \"Padding\": [4, 2], \"SHorizontalBox\": {\n"
			"\t\"Aka\": \"Row" + N + "\",\n"
			"\t\"Slots\": [\n"
			"\t\t{ \"AutoWidth\": true, \"VAlign\": \"Center\", \"STextBlock\": { \"Text\": \"Label " + N + "\", \"ToolTipText\": \"Row " + N + "\", \"ColorAndOpacity\": [0.8, 0.8, 0.8] } },\n"
			"\t\t{ \"FillWidth\": 1, \"Padding\": 2, \"SButton\": { \"HAlign\": \"Center\", \"OnClick\": \"print(" + N + ")\", \"Aka\": \"Run" + N + "\",\n"
			"\t\t\t\"Content\": { \"STextBlock\": { \"Text\": \"Run " + N + "\" } } } },\n"
			"\t\t{ \"AutoWidth\": true, \"SCheckBox\": { \"IsChecked\": true, \"Aka\": \"Check" + N + "\" } }\n"
			"\t]\n"
			"} }";
	}

	std::string Section(int32 Index)
	{
		std::string Rows;
		for (int32 RowIndex = 0; RowIndex < RowsPerSection; ++RowIndex)
		{
			Rows += (RowIndex ? ",\n" : "") + Row(Index * RowsPerSection + RowIndex);
		}
		return "{ \"FillHeight\": 1, \"SBorder\": { \"Aka\": \"Section" + std::to_string(Index) + "\", \"Content\": { \"SScrollBox\": { \"Slots\": [\n"
			"\t{ \"SVerticalBox\": { \"Slots\": [\n" + Rows + "\n\t] } }\n"
			"] } } } }";
	}

	// The generated tool file, removed at exit.
	struct FGeneratedTool
	{
		std::filesystem::path Root;
		FString ToolPath;
		int32 Widgets = 0;

		FGeneratedTool()
		{
			Root = std::filesystem::temp_directory_path() / ("KestrixToolBuildBenchmark-" + std::to_string(getpid()));
			std::filesystem::create_directories(Root);
			std::string Sections;
			for (int32 Index = 0; Index < SectionCount; ++Index)
			{
				Sections += (Index ? ",\n" : "") + Section(Index);
			}
			const std::string Text = "// A generated tool window: sections of rows.\n{\n\"TabLabel\": \"Generated\",\n\"Root\": { \"SVerticalBox\": { \"Slots\": [\n" + Sections + "\n] } }\n}\n";
			Widgets = 1 + SectionCount * (WidgetsPerSection + RowsPerSection * WidgetsPerRow);
			ToolPath = FString((Root / "Tool.json").string());
			FFileHelper::SaveStringToFile(FString(Text), *ToolPath);
		}

		~FGeneratedTool()
		{
			std::error_code Error;
			std::filesystem::remove_all(Root, Error);
		}
	};

	FGeneratedTool& GeneratedTool()
	{
		static FGeneratedTool Tool;
		return Tool;
	}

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

	// A tool window as a tab opens it: a new host with a new data object, built at construction.
	struct FBuiltWindow
	{
		UMimicData* Data = nullptr;
		TSharedPtr<SMimicWidget> Host;

		~FBuiltWindow() { Release(); }

		// Lets go of the widgets; the benchmarks do it outside the timed part.
		void Release()
		{
			if (Data) { Data->NamedWidget.Empty(); }
			Host.Reset();
			Data = nullptr;
		}
	};

	void BuildWindow(FBuiltWindow& Window)
	{
		Window.Data = NewObject<UMimicData>();
		Window.Host = SNew(SMimicWidget).JsonPath(GeneratedTool().ToolPath).DataObj(Window.Data);
		if (Window.Data->NamedWidget.Num() != SectionCount * (1 + RowsPerSection * 3))
		{
			std::abort();
		}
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

	// The thread's processor time since Start.
	double SecondsSince(const timespec& Start)
	{
		timespec End;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &End);
		return (double)(End.tv_sec - Start.tv_sec) + (double)(End.tv_nsec - Start.tv_nsec) * 1e-9;
	}

	// Processor time of the thread, so that other processes on the machine count less.
	timespec Now()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return Time;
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
