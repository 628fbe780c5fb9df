// A generated tool file of a given size, written once as a single file and once split into includes,
// for the load and build benchmarks. Sections (a border holding a scroll box holding a vertical box)
// hold rows: a horizontal box with a label, a button whose content is a text block, and a check box,
// with slot paddings, alignments and fills, colours, tool tips and Aka names, "//" comment lines,
// comments after values and "//" inside strings. The split form puts each section in a file of its
// own and the section's rows in row files of at most RowsPerFile rows, two levels of includes.
#pragma once
#include "Mimic/MimicJsonLoader.h"
#include "Misc/FileHelper.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace BenchmarkTool
{
	inline constexpr int32 WidgetsPerRow = 5;
	inline constexpr int32 WidgetsPerSection = 3;
	inline constexpr int32 RowsPerSection = 50;
	inline constexpr int32 RowsPerFile = 10;

	inline std::string Row(int32 Index, bool bLast)
	{
		const std::string N = std::to_string(Index);
		return "\t\t\t\t{ // row " + N + "\n"
			"\t\t\t\t\t\"AutoHeight\": true, \"Padding\": [4, 2], \"SHorizontalBox\": {\n"
			"\t\t\t\t\t\"Aka\": \"Row" + N + "\",\n"
			"\t\t\t\t\t\"Slots\": [\n"
			"\t\t\t\t\t\t// the label, the button, the check box\n"
			"\t\t\t\t\t\t{ \"AutoWidth\": true, \"VAlign\": \"Center\", \"STextBlock\": { \"Text\": \"Label " + N + "\", \"ColorAndOpacity\": [0.8, 0.8, 0.8],\n"
			"\t\t\t\t\t\t\t\"ToolTipText\": \"Docs at https://example.com/rows/" + N + "\" } }, // a link in a string\n"
			"\t\t\t\t\t\t{ \"FillWidth\": 1, \"Padding\": 2, \"SButton\": { \"HAlign\": \"Center\", \"Aka\": \"Run" + N + "\",\n"
			"\t\t\t\t\t\t\t\"OnClick\": \"print(" + N + " // 2)\", // floor division\n"
			"\t\t\t\t\t\t\t\"Content\": { \"STextBlock\": { \"Text\": \"Run " + N + "\" } } } },\n"
			"\t\t\t\t\t\t{ \"AutoWidth\": true, \"SCheckBox\": { \"IsChecked\": true, \"Aka\": \"Check" + N + "\" } }\n"
			"\t\t\t\t\t]\n"
			"\t\t\t\t} }" + (bLast ? "" : ",") + "\n";
	}

	inline std::string SectionHead(int32 Index)
	{
		return "\t\t{ // section " + std::to_string(Index) + "\n"
			"\t\t\"FillHeight\": 1, \"SBorder\": { \"Aka\": \"Section" + std::to_string(Index) + "\", \"Content\": { \"SScrollBox\": { \"Slots\": [\n"
			"\t\t\t{ \"SVerticalBox\": { \"Slots\": [\n";
	}

	inline std::string SectionTail(bool bLast)
	{
		return std::string("\t\t\t] } }\n\t\t] } } } }") + (bLast ? "" : ",") + "\n";
	}

	// A tool file of about TargetWidgets widgets in a folder of its own, removed with the object.
	struct FGeneratedToolFile
	{
		std::filesystem::path Root;
		FString ToolPath;
		// The loader's rework of the files: comments cut, includes spliced.
		std::string ReworkedText;
		int32 Widgets = 0;
		int32 NamedWidgets = 0;

		FGeneratedToolFile(int32 TargetWidgets, bool bSplit)
		{
			const int32 Sections = std::max(1, (TargetWidgets + 125) / (WidgetsPerSection + RowsPerSection * WidgetsPerRow));
			const int32 Rows = std::max(1, (TargetWidgets - 1 - Sections * WidgetsPerSection) / (Sections * WidgetsPerRow));
			Root = std::filesystem::temp_directory_path()
				/ ("KestrixBenchmarkTool-" + std::to_string(getpid()) + "-" + std::to_string(TargetWidgets) + (bSplit ? "-split" : "-single"));
			std::filesystem::create_directories(Root / "Sections");
			std::string Tool = "// A generated tool window: sections of rows.\n{\n\t\"TabLabel\": \"Generated\",\n\t\"Root\": { \"SVerticalBox\": { \"Slots\": [\n";
			int32 RowIndex = 0;
			for (int32 Section = 0; Section < Sections; ++Section)
			{
				const bool bLastSection = Section + 1 == Sections;
				std::string SectionText = SectionHead(Section);
				for (int32 First = 0; First < Rows; First += RowsPerFile)
				{
					std::string RowsText;
					for (int32 InFile = First; InFile < std::min(Rows, First + RowsPerFile); ++InFile)
					{
						RowsText += Row(RowIndex++, InFile + 1 == Rows);
					}
					if (bSplit)
					{
						const std::string RowFile = "Rows_" + std::to_string(Section) + "_" + std::to_string(First / RowsPerFile) + ".json";
						Write("Sections/" + RowFile, RowsText);
						SectionText += "\t\t\t\"ExternalJson\": \"" + RowFile + "\" // rows of section " + std::to_string(Section) + "\n";
					}
					else
					{
						SectionText += RowsText;
					}
				}
				SectionText += SectionTail(bLastSection);
				if (bSplit)
				{
					const std::string SectionFile = "Sections/Section" + std::to_string(Section) + ".json";
					Write(SectionFile, SectionText);
					Tool += "\t\t\"ExternalJson\": \"" + SectionFile + "\"\n";
				}
				else
				{
					Tool += SectionText;
				}
			}
			Tool += "\t] } }\n}\n";
			Write("Tool.json", Tool);
			ToolPath = FString((Root / "Tool.json").string());
			Widgets = 1 + Sections * (WidgetsPerSection + Rows * WidgetsPerRow);
			NamedWidgets = Sections * (1 + Rows * 3);
			ReworkedText = LoadExternalJson(ToolPath, {}).ToStd();
		}

		~FGeneratedToolFile()
		{
			std::error_code Error;
			std::filesystem::remove_all(Root, Error);
		}

		FGeneratedToolFile(const FGeneratedToolFile&) = delete;
		FGeneratedToolFile& operator=(const FGeneratedToolFile&) = delete;

		void Write(const std::string& Relative, const std::string& Bytes)
		{
			FFileHelper::SaveStringToFile(FString(Bytes), *FString((Root / Relative).string()));
		}
	};

	// The thread's processor time in seconds, so that other processes on the machine count less.
	inline double ThreadSeconds()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return (double)Time.tv_sec + (double)Time.tv_nsec * 1e-9;
	}

	// Calls per timed block: enough that a block of a small tool lasts long against the clock's grain.
	inline int32 CallsPerBlock(int32 Widgets)
	{
		return std::max(1, 2000 / std::max(1, Widgets));
	}

	inline double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		const size_t Middle = Values.size() / 2;
		return Values.empty() ? 0.0 : (Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2.0);
	}

	// The sizes measured, and whether the file is split into includes.
	inline void SizesAndForms(benchmark::internal::Benchmark* Benchmark)
	{
		for (int64 Widgets : { 50, 500, 2000, 5000 })
		{
			for (int64 Split : { 0, 1 })
			{
				Benchmark->Args({ Widgets, Split });
			}
		}
		Benchmark->ArgNames({ "Widgets", "Split" });
	}
}
