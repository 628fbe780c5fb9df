// Loading a tool file (read every file, cut comments, splice includes, build the JSON object model)
// against parsing the same JSON text alone with nlohmann-json, the library under the JSON reader.
// The text is the loader's own rework of the files. Tools of about 50, 500, 2,000 and 5,000 widgets,
// each as a single file and split into includes two levels deep (see GeneratedToolFile.h).
// "LoadAgainstParse" times a block of loads and a block of parses in every round, alternating which
// comes first; its counters are the medians over the rounds, and "Ratio" is the median load over the
// median parse (the loader's rework and object model add Ratio - 1 on top of the parse). The other
// rows show where a load's time goes. Every load's object tree is freed before the next call.
#include "GeneratedToolFile.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include <nlohmann/json.hpp>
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

	void SetCounters(benchmark::State& State, const FGeneratedToolFile& Tool)
	{
		State.counters["Widgets"] = Tool.Widgets;
		State.counters["Bytes"] = (double)Tool.ReworkedText.size();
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

	void Parse(const FGeneratedToolFile& Tool)
	{
		nlohmann::json Json = nlohmann::json::parse(Tool.ReworkedText);
		benchmark::DoNotOptimize(Json);
	}

	void ParseOnly(benchmark::State& State)
	{
		const FGeneratedToolFile& Tool = ToolFile(State);
		for (auto _ : State) { Parse(Tool); }
		SetCounters(State, Tool);
	}

	// The two halves of a load: the rework of the files into one text, and reading that text.
	void ReworkOnly(benchmark::State& State)
	{
		const FGeneratedToolFile& Tool = ToolFile(State);
		for (auto _ : State) { benchmark::DoNotOptimize(LoadExternalJson(Tool.ToolPath, {})); }
		SetCounters(State, Tool);
	}

	void DeserializeOnly(benchmark::State& State)
	{
		const FGeneratedToolFile& Tool = ToolFile(State);
		const FString Text(Tool.ReworkedText);
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Object;
			FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
			benchmark::DoNotOptimize(Object);
		}
		SetCounters(State, Tool);
	}

	// The processor time per call of a block of calls.
	double SecondsPerCall(void (*Work)(const FGeneratedToolFile&), const FGeneratedToolFile& Tool, int32 Calls)
	{
		const double Start = ThreadSeconds();
		for (int32 Call = 0; Call < Calls; ++Call)
		{
			Work(Tool);
		}
		return (ThreadSeconds() - Start) / Calls;
	}

	void LoadAgainstParse(benchmark::State& State)
	{
		const FGeneratedToolFile& Tool = ToolFile(State);
		const int32 Calls = CallsPerBlock(Tool.Widgets);
		std::vector<double> Loads;
		std::vector<double> Parses;
		bool bLoadFirst = true;
		for (auto _ : State)
		{
			if (bLoadFirst)
			{
				Loads.push_back(SecondsPerCall(&Load, Tool, Calls));
			}
			Parses.push_back(SecondsPerCall(&Parse, Tool, Calls));
			if (!bLoadFirst)
			{
				Loads.push_back(SecondsPerCall(&Load, Tool, Calls));
			}
			bLoadFirst = !bLoadFirst;
		}
		SetCounters(State, Tool);
		const double LoadSeconds = Median(Loads);
		const double ParseSeconds = Median(Parses);
		State.counters["LoadUs"] = LoadSeconds * 1e6;
		State.counters["ParseUs"] = ParseSeconds * 1e6;
		State.counters["Ratio"] = LoadSeconds / ParseSeconds;
	}
}

int main(int Argc, char** Argv)
{
	// Every load logs its includes; nothing reads the lines back.
	GLog->EnableBacklog(false);
	// The engine's allocator caches freed memory for the next allocations. glibc's default hands
	// it back to the system whenever a large block is freed, so every load that follows another
	// pays a page fault for each page of its tree, and whether it does depends on the order of
	// large frees, not on the code measured. Keep freed memory, as the engine does, on both sides.
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(ParseOnly)->Apply(SizesAndForms)->Unit(benchmark::kMicrosecond);
	BENCHMARK(ReworkOnly)->Apply(SizesAndForms)->Unit(benchmark::kMicrosecond);
	BENCHMARK(DeserializeOnly)->Apply(SizesAndForms)->Unit(benchmark::kMicrosecond);
	BENCHMARK(LoadAgainstParse)->Apply(SizesAndForms)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
