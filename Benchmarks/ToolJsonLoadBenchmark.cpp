// Loading a large tool file (about 5,000 widget objects, "//" comments, includes two levels deep)
// against parsing the same JSON text alone with nlohmann-json, the library under the JSON reader.
// The text is the loader's own rework of the files: comments cut, includes spliced.
// "LoadAgainstParse" runs a few of each per iteration; its "Ratio" counter is load time over
// parse time (the loader's rework and object model add Ratio - 1 on top of the parse). The other
// rows show where a load's time goes.
#include "Mimic/MimicJsonLoader.h"
#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <ctime>
#include <limits>
#include <malloc.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
	constexpr int32 SectionCount = 10;
	constexpr int32 DirectRowsPerSection = 2;
	constexpr int32 RowFilesPerSection = 8;
	constexpr int32 RowsPerFile = 21;
	// Each row is a horizontal box holding a label and a button.
	constexpr int32 WidgetsPerRow = 3;

	std::string Row(int32 Index)
	{
		const std::string N = std::to_string(Index);
		return "\t{ // row " + N + "\n"
			"\t\t\"SHorizontalBox\": {\n"
			"\t\t\t\"Aka\": \"Row" + N + "\",\n"
			"\t\t\t\"Slots\": [\n"
			"\t\t\t\t// the label, then the button\n"
			"\t\t\t\t{ \"AutoWidth\": true, \"Padding\": [2, 2], \"STextBlock\": {\n"
			"\t\t\t\t\t\"Text\": \"Label " + N + "\",\n"
			"\t\t\t\t\t\"Font\": { \"Style\": \"FEditorStyle\", \"StyleName\": \"NormalFont\", \"Size\": 10 },\n"
			"\t\t\t\t\t\"ToolTipText\": \"Docs at https://example.com/rows/" + N + "\" // a link in a string\n"
			"\t\t\t\t} },\n"
			"\t\t\t\t{ \"FillWidth\": 1.0, \"SButton\": {\n"
			"\t\t\t\t\t\"Text\": \"Run " + N + "\",\n"
			"\t\t\t\t\t\"HAlign\": \"HAlign_Center\",\n"
			"\t\t\t\t\t\"OnClick\": \"print(" + N + " // 2)\", // floor division\n"
			"\t\t\t\t\t\"ButtonColorAndOpacity\": [0.2, 0.4, 0.6, 1.0]\n"
			"\t\t\t\t} }\n"
			"\t\t\t]\n"
			"\t\t}\n"
			"\t},\n";
	}

	// A folder of generated tool files, removed at exit.
	struct FGeneratedTool
	{
		std::filesystem::path Root;
		FString ToolPath;
		std::string Text;
		int32 Widgets = 0;

		FGeneratedTool()
		{
			Root = std::filesystem::temp_directory_path() / ("KestrixToolJsonBenchmark-" + std::to_string(getpid()));
			std::filesystem::create_directories(Root);
			Generate();
			Text = LoadExternalJson(ToolPath, {}).ToStd();
		}

		~FGeneratedTool()
		{
			std::error_code Error;
			std::filesystem::remove_all(Root, Error);
		}

		void Write(const std::string& Relative, const std::string& Bytes)
		{
			FFileHelper::SaveStringToFile(FString(Bytes), *FString((Root / Relative).string()));
		}

		std::string NextRow()
		{
			Widgets += WidgetsPerRow;
			return Row(Widgets / WidgetsPerRow);
		}

		void Generate()
		{
			std::string Tool = "// A generated tool window: sections of rows, each in its own file.\n"
				"{\n"
				"\t\"Root\": {\n"
				"\t\t\"SVerticalBox\": {\n"
				"\t\t\t\"Slots\": [\n";
			for (int32 Section = 0; Section < SectionCount; ++Section)
			{
				const std::string Name = "Section" + std::to_string(Section);
				Tool += "\t\t\t\t// " + Name + "\n\t\t\t\t\"ExternalJson\": \"Sections/" + Name + ".json\"\n";
				std::string SectionText = "// " + Name + ": two rows of its own, then its row files\n";
				for (int32 Index = 0; Index < DirectRowsPerSection; ++Index)
				{
					SectionText += NextRow();
				}
				for (int32 File = 0; File < RowFilesPerSection; ++File)
				{
					const std::string RowFile = Name + "_" + std::to_string(File) + ".json";
					SectionText += "\"ExternalJson\": \"../Rows/" + RowFile + "\" // rows of " + Name + "\n";
					std::string RowsText;
					for (int32 Index = 0; Index < RowsPerFile; ++Index)
					{
						RowsText += NextRow();
					}
					Write("Rows/" + RowFile, RowsText);
				}
				Write("Sections/" + Name + ".json", SectionText);
			}
			Tool += "\t\t\t\t{ \"STextBlock\": { \"Text\": \"The end\" } }\n"
				"\t\t\t]\n"
				"\t\t}\n"
				"\t}\n"
				"}\n";
			Widgets += 2;
			Write("Tool.json", Tool);
			ToolPath = FString((Root / "Tool.json").string());
		}
	};

	FGeneratedTool& GeneratedTool()
	{
		static FGeneratedTool Tool;
		return Tool;
	}

	void SetCounters(benchmark::State& State)
	{
		State.counters["Widgets"] = GeneratedTool().Widgets;
		State.counters["Bytes"] = (double)GeneratedTool().Text.size();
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

	void Parse()
	{
		nlohmann::json Json = nlohmann::json::parse(GeneratedTool().Text);
		benchmark::DoNotOptimize(Json);
	}

	void ParseOnly(benchmark::State& State)
	{
		for (auto _ : State) { Parse(); }
		SetCounters(State);
	}

	// The two halves of a load: the rework of the files into one text, and reading that text.
	void ReworkOnly(benchmark::State& State)
	{
		for (auto _ : State) { benchmark::DoNotOptimize(LoadExternalJson(GeneratedTool().ToolPath, {})); }
		SetCounters(State);
	}

	void DeserializeOnly(benchmark::State& State)
	{
		const FString Text(GeneratedTool().Text);
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Object;
			FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
			benchmark::DoNotOptimize(Object);
		}
		SetCounters(State);
	}

	void LoadToolJsonOnly(benchmark::State& State)
	{
		for (auto _ : State) { Load(); }
		SetCounters(State);
	}

	// The thread's processor time per call over a block of calls, so that other processes on the
	// machine count less, and each call but the first finds the heap as the same work left it.
	double SecondsPerCall(void (*Work)())
	{
		constexpr int32 BlockSize = 4;
		timespec Start;
		timespec End;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Start);
		for (int32 Call = 0; Call < BlockSize; ++Call)
		{
			Work();
		}
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &End);
		return ((double)(End.tv_sec - Start.tv_sec) + (double)(End.tv_nsec - Start.tv_nsec) * 1e-9) / BlockSize;
	}

	// A block of loads and a block of parses per iteration. The ratio compares the fastest blocks,
	// which a busy machine disturbs least.
	void LoadAgainstParse(benchmark::State& State)
	{
		double LoadSeconds = std::numeric_limits<double>::max();
		double ParseSeconds = std::numeric_limits<double>::max();
		for (auto _ : State)
		{
			LoadSeconds = std::min(LoadSeconds, SecondsPerCall(Load));
			ParseSeconds = std::min(ParseSeconds, SecondsPerCall(Parse));
		}
		SetCounters(State);
		State.counters["LoadMs"] = LoadSeconds * 1000.0;
		State.counters["ParseMs"] = ParseSeconds * 1000.0;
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
	BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(ReworkOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(DeserializeOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(LoadToolJsonOnly)->Unit(benchmark::kMillisecond);
	BENCHMARK(LoadAgainstParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
