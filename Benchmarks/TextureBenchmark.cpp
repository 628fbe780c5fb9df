// Textures and render targets at realistic sizes, each against a baseline doing the same work in
// the same run, in interleaved rounds with medians of the thread's processor time:
// "FromPythonBytesAgainstCopy": a 4,096 x 4,096 RGBA texture made from Python bytes through the
// texture library (the call from Python, the texels written, the resource made), against copying
// the same bytes in Python (bytearray(data)); also against two such copies, the first of the second
// (bytearray(bytearray(data))): the least the engine's API lets the call do, as the script's bytes
// become the call's byte array and the texels are then written into a mip of the texture's own.
// The whole program runs with the C library's large
// blocks advised for huge pages, as the library's own large arrays are, so that both sides have
// the same page policy: the program starts itself again with that setting when it lacks it.
// "DrawAgainstScale": that texture drawn bilinearly over a 2,048 x 2,048 render target by the
// library's canvas draw (render commands flushed: triangles rasterised and the target resolved),
// against a straight bilinear scale of the same texels in C++.
#include "IncludePython.h"
#include "PythonInterface/PythonTextureLib.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "UObject/UObjectGlobals.h"
#include "ThreadTime.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
	constexpr int32 TextureSide = 4096;
	constexpr int32 TargetSide = 2048;
	constexpr int32 Rounds = 7;

	const char* const PythonSource = R"(
import time
import unreal

texture_side = 4096
data = bytes((i * 7) & 255 for i in range(texture_side * texture_side * 4))

def from_bytes():
    start = time.thread_time()
    texture = unreal.PythonTextureLib.create_texture2d_from_raw(data, texture_side, texture_side, 4)
    elapsed = time.thread_time() - start
    assert texture is not None
    return elapsed

def plain_copy():
    start = time.thread_time()
    copy = bytearray(data)
    elapsed = time.thread_time() - start
    assert len(copy) == len(data)
    return elapsed

def two_copies():
    start = time.thread_time()
    first = bytearray(data)
    second = bytearray(first)
    elapsed = time.thread_time() - start
    assert len(second) == len(data)
    return elapsed
)";

	py::object PythonFunction(const char* Name)
	{
		static bool bStarted = false;
		if (!bStarted)
		{
			FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
			py::exec(PythonSource, py::module_::import("__main__").attr("__dict__"));
			bStarted = true;
		}
		return py::module_::import("__main__").attr(Name);
	}

	using namespace ThreadTime;

	// Lets the textures of a round go before the next one.
	void DropGarbage()
	{
		FlushRenderingCommands();
		CollectGarbage();
		FlushRenderingCommands();
	}

	void FromPythonBytesAgainstCopy(benchmark::State& State)
	{
		py::object FromBytes = PythonFunction("from_bytes");
		py::object PlainCopy = PythonFunction("plain_copy");
		py::object TwoCopies = PythonFunction("two_copies");
		for (auto _ : State)
		{
			std::vector<double> Library, Copy, Twice;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				Library.push_back(FromBytes().cast<double>() * 1000.0);
				DropGarbage();
				Copy.push_back(PlainCopy().cast<double>() * 1000.0);
				Twice.push_back(TwoCopies().cast<double>() * 1000.0);
			}
			State.counters["LibraryMs"] = Median(Library);
			State.counters["CopyMs"] = Median(Copy);
			State.counters["TwoCopiesMs"] = Median(Twice);
			State.counters["Ratio"] = Median(Library) / Median(Copy);
			State.counters["AgainstTwoCopies"] = Median(Library) / Median(Twice);
		}
	}

	// The texture's texels scaled to the target bilinearly, clamped at the borders: what the
	// draw computes, without the canvas, the triangles or the render commands.
	void ScaleBilinear(const uint8* Texels, std::vector<FColor>& Out)
	{
		const double Step = (double)TextureSide / TargetSide;
		for (int32 Y = 0; Y < TargetSide; ++Y)
		{
			const double FY = (Y + 0.5) * Step - 0.5;
			const int32 Y0 = std::clamp((int32)std::floor(FY), 0, TextureSide - 1), Y1 = std::clamp((int32)std::floor(FY) + 1, 0, TextureSide - 1);
			const int32 WY = (int32)std::lround((FY - std::floor(FY)) * 256);
			for (int32 X = 0; X < TargetSide; ++X)
			{
				const double FX = (X + 0.5) * Step - 0.5;
				const int32 X0 = std::clamp((int32)std::floor(FX), 0, TextureSide - 1), X1 = std::clamp((int32)std::floor(FX) + 1, 0, TextureSide - 1);
				const int32 WX = (int32)std::lround((FX - std::floor(FX)) * 256);
				const uint8* C00 = Texels + ((int64)Y0 * TextureSide + X0) * 4;
				const uint8* C10 = Texels + ((int64)Y0 * TextureSide + X1) * 4;
				const uint8* C01 = Texels + ((int64)Y1 * TextureSide + X0) * 4;
				const uint8* C11 = Texels + ((int64)Y1 * TextureSide + X1) * 4;
				uint8 Mixed[4];
				for (int32 Channel = 0; Channel < 4; ++Channel)
				{
					Mixed[Channel] = (uint8)((C00[Channel] * (256 - WX) * (256 - WY) + C10[Channel] * WX * (256 - WY) + C01[Channel] * (256 - WX) * WY
						+ C11[Channel] * WX * WY + 32768) >> 16);
				}
				Out[(size_t)Y * TargetSide + X] = FColor(Mixed[0], Mixed[1], Mixed[2], Mixed[3]);
			}
		}
	}

	void DrawAgainstScale(benchmark::State& State)
	{
		TArray<uint8> Raw;
		Raw.GetStorage().resize((size_t)TextureSide * TextureSide * 4);
		for (size_t Index = 0; Index < Raw.GetStorage().size(); ++Index) { Raw.GetStorage()[Index] = (uint8)(Index * 7); }
		UTexture2D* Texture = UPythonTextureLib::CreateTexture2DFromRaw(Raw, TextureSide, TextureSide, 4, false, 1);
		Texture->AddToRoot();
		UTextureRenderTarget2D* Target = UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, TargetSide, TargetSide, RTF_RGBA8);
		Target->AddToRoot();
		FlushRenderingCommands();
		const uint8* Texels = static_cast<const uint8*>(Texture->GetPlatformData()->Mips[0].BulkData.LockReadOnly());
		Texture->GetPlatformData()->Mips[0].BulkData.Unlock();
		std::vector<FColor> Scaled((size_t)TargetSide * TargetSide);
		for (auto _ : State)
		{
			std::vector<double> Draw, Scale;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				Draw.push_back(Milliseconds([&] {
					UPythonTextureLib::DrawTextureToRenderTarget(Texture, Target, ERHIFeatureLevel::SM5);
					FlushRenderingCommands();
				}));
				Scale.push_back(Milliseconds([&] { ScaleBilinear(Texels, Scaled); }));
				benchmark::DoNotOptimize(Scaled.data());
			}
			State.counters["DrawMs"] = Median(Draw);
			State.counters["ScaleMs"] = Median(Scale);
			State.counters["Ratio"] = Median(Draw) / Median(Scale);
		}
	}
}

namespace
{
	// The C library's setting that advises every block it maps for transparent huge pages.
	const char* const HugePageTunable = "glibc.malloc.hugetlb=1";

	// Starts the program again with the huge page setting added; returns only when that fails.
	void RestartWithHugePages(char** Argv)
	{
		const char* Tunables = std::getenv("GLIBC_TUNABLES");
		if (Tunables && std::strstr(Tunables, HugePageTunable)) { return; }
		const std::string Setting = Tunables && *Tunables ? std::string(Tunables) + ":" + HugePageTunable : std::string(HugePageTunable);
		setenv("GLIBC_TUNABLES", Setting.c_str(), 1);
		execv("/proc/self/exe", Argv);
		std::fprintf(stderr, "TextureBenchmark: could not start again with %s; the copy's pages differ from the library's\n", HugePageTunable);
	}
}

int main(int Argc, char** Argv)
{
	RestartWithHugePages(Argv);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(FromPythonBytesAgainstCopy)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(DrawAgainstScale)->Iterations(1)->Unit(benchmark::kMillisecond);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
