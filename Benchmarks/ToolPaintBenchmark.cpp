// Laying out and painting a large tool window (about 5,000 widgets, the single-file form of
// GeneratedToolFile.h) into a picture, against
// building it; and compressing that picture to PNG through the engine's image utilities, against
// libpng compressing the same pixels itself.
//
// "LayoutAgainstBuild" builds the window and shows it in a 1280 by 720 window of a fresh Slate
// application, then takes two pictures of it: the first lays out with no text measured yet, as a
// tool window opening for the first time does; the second repeats the same work with the texts
// measured. The counters are medians over interleaved rounds: ColdRatio and WarmRatio are the
// layout-and-paint times over the build time of the same round. "PngAgainstLibpng" compresses the
// window's picture both ways in turn; Ratio = engine path / libpng.
#include "GeneratedToolFile.h"
#include "Mimic/MimicData.h"
#include "Mimic/SMimicWidget.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"
#include "ImageUtils.h"
#include "Modules/ModuleManager.h"
#include <benchmark/benchmark.h>
#include <png.h>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace
{
	using namespace BenchmarkTool;

	const FVector2D WindowSize(1280.0, 720.0);
	constexpr int32 ToolWidgets = 5000;

	const FGeneratedToolFile& ToolFile()
	{
		static const FGeneratedToolFile File(ToolWidgets, false);
		return File;
	}

	// A tool window as a tab opens it: a new host with a new data object, built at construction.
	struct FBuiltWindow
	{
		UMimicData* Data = nullptr;
		TSharedPtr<SMimicWidget> Host;

		// Lets go of everything the build made; done outside the timed part.
		~FBuiltWindow()
		{
			Host.Reset();
			if (Data)
			{
				Data->ForgetNamedWidgets();
				Data->MarkAsGarbage();
			}
		}
	};

	void BuildWindow(FBuiltWindow& Window)
	{
		Window.Data = NewObject<UMimicData>();
		Window.Host = SNew(SMimicWidget).JsonPath(ToolFile().ToolPath).DataObj(Window.Data);
		if (Window.Data->NumNamedWidgets() != ToolFile().NamedWidgets)
		{
			std::abort();
		}
	}

	// One round: the build, and two pictures of the built window in a new application.
	struct FRound
	{
		double BuildSeconds = 0.0;
		double ColdSeconds = 0.0;
		double WarmSeconds = 0.0;
	};

	TSharedRef<SWindow> ShowInWindow(const FBuiltWindow& Built)
	{
		return FSlateApplication::Get().AddWindow(SNew(SWindow).CreateTitleBar(false).ClientSize(WindowSize)[Built.Host.ToSharedRef()]);
	}

	double TimePicture(const TSharedRef<SWindow>& Window, TArray<FColor>& Pixels)
	{
		FIntVector Size;
		const double Start = ThreadSeconds();
		if (!FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size))
		{
			std::abort();
		}
		return ThreadSeconds() - Start;
	}

	FRound RunRound(TArray<FColor>& OutPixels)
	{
		FRound Round;
		FSlateApplication::Create();
		{
			FBuiltWindow Built;
			const double Start = ThreadSeconds();
			BuildWindow(Built);
			Round.BuildSeconds = ThreadSeconds() - Start;
			const TSharedRef<SWindow> Window = ShowInWindow(Built);
			Round.ColdSeconds = TimePicture(Window, OutPixels);
			Round.WarmSeconds = TimePicture(Window, OutPixels);
		}
		FSlateApplication::Shutdown();
		return Round;
	}

	void LayoutAgainstBuild(benchmark::State& State)
	{
		std::vector<double> Cold;
		std::vector<double> Warm;
		std::vector<double> Build;
		TArray<FColor> Pixels;
		for (auto _ : State)
		{
			const FRound Round = RunRound(Pixels);
			Build.push_back(Round.BuildSeconds);
			Cold.push_back(Round.ColdSeconds / Round.BuildSeconds);
			Warm.push_back(Round.WarmSeconds / Round.BuildSeconds);
		}
		State.counters["Widgets"] = ToolFile().Widgets;
		State.counters["BuildMs"] = Median(Build) * 1000.0;
		State.counters["ColdRatio"] = Median(Cold);
		State.counters["WarmRatio"] = Median(Warm);
	}

	// libpng compressing the pixels (B, G, R, A bytes) straight from memory.
	TArray<uint8> LibpngCompress(const TArray<FColor>& Pixels, int32 Width, int32 Height)
	{
		png_image Image;
		memset(&Image, 0, sizeof(Image));
		Image.version = PNG_IMAGE_VERSION;
		Image.width = (png_uint_32)Width;
		Image.height = (png_uint_32)Height;
		Image.format = PNG_FORMAT_BGRA;
		png_alloc_size_t Size = PNG_IMAGE_PNG_SIZE_MAX(Image);
		TArray<uint8> Bytes;
		Bytes.SetNumUninitialized((int32)Size);
		if (!png_image_write_to_memory(&Image, Bytes.GetData(), &Size, 0, Pixels.GetData(), 0, nullptr))
		{
			std::abort();
		}
		Bytes.SetNum((int32)Size);
		return Bytes;
	}

	// The B, G, R, A bytes a PNG file holds, read back by libpng; empty when it cannot be read.
	std::vector<uint8> LibpngDecode(const TArray<uint8>& Bytes)
	{
		png_image Image;
		memset(&Image, 0, sizeof(Image));
		Image.version = PNG_IMAGE_VERSION;
		std::vector<uint8> Pixels;
		if (!png_image_begin_read_from_memory(&Image, Bytes.GetData(), (size_t)Bytes.Num()))
		{
			return Pixels;
		}
		Image.format = PNG_FORMAT_BGRA;
		Pixels.resize(PNG_IMAGE_SIZE(Image));
		if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr))
		{
			Pixels.clear();
		}
		return Pixels;
	}

	void PngAgainstLibpng(benchmark::State& State)
	{
		TArray<FColor> Pixels;
		RunRound(Pixels);
		const int32 Width = (int32)WindowSize.X;
		const int32 Height = (int32)WindowSize.Y;
		// The two encoders may choose other chunks and filters, so the same work is checked on the
		// pixels their files hold, not on the files' sizes.
		TArray<uint8> EngineFile;
		FImageUtils::PNGCompressImageArray(Width, Height, Pixels, EngineFile);
		const std::vector<uint8> Decoded = LibpngDecode(EngineFile);
		if (Decoded != LibpngDecode(LibpngCompress(Pixels, Width, Height)) || Decoded.size() != (size_t)Pixels.Num() * sizeof(FColor))
		{
			State.SkipWithError("the two PNG files hold different pixels");
			return;
		}
		std::vector<double> Ratios;
		for (auto _ : State)
		{
			TArray<uint8> Engine;
			double Start = ThreadSeconds();
			FImageUtils::PNGCompressImageArray(Width, Height, Pixels, Engine);
			const double EngineSeconds = ThreadSeconds() - Start;
			Start = ThreadSeconds();
			const TArray<uint8> Direct = LibpngCompress(Pixels, Width, Height);
			const double DirectSeconds = ThreadSeconds() - Start;
			benchmark::DoNotOptimize(Direct.Num());
			Ratios.push_back(EngineSeconds / DirectSeconds);
		}
		State.counters["Ratio"] = Median(Ratios);
	}
}

int main(int Argc, char** Argv)
{
	GLog->EnableBacklog(false);
	// Keep freed memory in the process, as the engine's allocator does (see ToolJsonLoadBenchmark).
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(LayoutAgainstBuild)->Unit(benchmark::kMillisecond)->Iterations(15);
	BENCHMARK(PngAgainstLibpng)->Unit(benchmark::kMillisecond)->Iterations(15);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	FModuleManager::Get().UnloadModulesAtShutdown();
	return 0;
}
