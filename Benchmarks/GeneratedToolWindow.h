#pragma once
// The large tool window that the tool benchmarks build, lay out and paint: about 5,000 widgets in
// rows of labels, buttons and check boxes, grouped in sections, written to a temporary file.
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "Misc/FileHelper.h"
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace GeneratedToolWindow
{
	inline constexpr int32 SectionCount = 20;
	inline constexpr int32 RowsPerSection = 50;
	// Each row: a horizontal box with a label, a button with a text as its content and a check box.
	inline constexpr int32 WidgetsPerRow = 5;
	// Each section: a border holding a scroll box holding a vertical box of rows.
	inline constexpr int32 WidgetsPerSection = 3;

	inline std::string Row(int32 Index)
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

	inline std::string Section(int32 Index)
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
			Root = std::filesystem::temp_directory_path() / ("KestrixToolBenchmark-" + std::to_string(getpid()));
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

	inline FGeneratedTool& GeneratedTool()
	{
		static FGeneratedTool Tool;
		return Tool;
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

	inline void BuildWindow(FBuiltWindow& Window)
	{
		Window.Data = NewObject<UMimicData>();
		Window.Host = SNew(SMimicWidget).JsonPath(GeneratedTool().ToolPath).DataObj(Window.Data);
		if (Window.Data->NamedWidget.Num() != SectionCount * (1 + RowsPerSection * 3))
		{
			std::abort();
		}
	}

	// The thread's processor time since Start.
	inline double SecondsSince(const timespec& Start)
	{
		timespec End;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &End);
		return (double)(End.tv_sec - Start.tv_sec) + (double)(End.tv_nsec - Start.tv_nsec) * 1e-9;
	}

	// Processor time of the thread, so that other processes on the machine count less.
	inline timespec Now()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return Time;
	}
}
