// A heightmap of 2,017 by 2,017 vertices (16 by 16 components of two 63-quad sections) read to
// Python with get_heightmap_data and written back with set_heightmap_data, against building a
// Python list of the same length (list(range(n)), one new integer object per entry, as the read
// makes). "RoundTripAgainstList" runs both in interleaved rounds and reports the median of each and
// "Ratio" = round trip / list. Target: at most 2.
#include "IncludePython.h"
#include "PythonInterface/PythonLandscapeLib.h"
#include "Editor.h"
#include "Editor/UnrealEdEngine.h"
#include "Modules/ModuleManager.h"
#include "UnrealEdGlobals.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
	constexpr int32 Rounds = 7;

	const char* const Source = R"(
import unreal

lib = unreal.PythonLandscapeLib
transform = unreal.Transform()
transform.scale3d = unreal.Vector(100, 100, 100)
landscape = lib.create_landscape(transform, 63, 2, 16, 16)
vertex_count = len(lib.get_heightmap_data(landscape))

def round_trip():
    heights = lib.get_heightmap_data(landscape)
    if not lib.set_heightmap_data(landscape, heights):
        raise RuntimeError("the heightmap was refused")

def build_list():
    return list(range(vertex_count))
)";

	py::dict& Main()
	{
		static py::dict* Globals = nullptr;
		if (Globals) { return *Globals; }
		GUnrealEd = NewObject<UUnrealEdEngine>();
		GUnrealEd->AddToRoot();
		GEditor = GUnrealEd;
		GEngine = GUnrealEd;
		GUnrealEd->Init(nullptr);
		// The plug-in's library registers its classes when it loads; naming one keeps it linked.
		UPythonLandscapeLib::StaticClass();
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		Globals = new py::dict(py::module_::import("__main__").attr("__dict__"));
		py::exec(Source, *Globals);
		return *Globals;
	}

	double Milliseconds(const py::object& Function)
	{
		const auto Start = std::chrono::steady_clock::now();
		Function();
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	void RoundTripAgainstList(benchmark::State& State)
	{
		py::dict& Globals = Main();
		const py::object RoundTrip = Globals["round_trip"];
		const py::object BuildList = Globals["build_list"];
		for (auto _ : State)
		{
			std::vector<double> RoundTripTimes, ListTimes;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				RoundTripTimes.push_back(Milliseconds(RoundTrip));
				ListTimes.push_back(Milliseconds(BuildList));
			}
			State.counters["RoundTripMs"] = Median(RoundTripTimes);
			State.counters["ListMs"] = Median(ListTimes);
			State.counters["Ratio"] = Median(RoundTripTimes) / Median(ListTimes);
		}
		State.counters["Vertices"] = Globals["vertex_count"].cast<double>();
	}

	BENCHMARK(RoundTripAgainstList)->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_MAIN();
