// A call of a reflected static function from Python through the generic exposure (the module
// `unreal`), against the same C++ function bound directly with pybind11, in one run. Both are
// called the way scripts call them: a static method looked up on its class inside a Python loop.
// The "Ratio" row reports exposure time over direct time; the target is at most 2.
#include "IncludePython.h"
#include "PythonCallBenchmarkLibrary.h"
#include "Modules/ModuleManager.h"
#include <benchmark/benchmark.h>
#include <chrono>

int32 UPyBenchLibrary::AddNumbers(int32 A, int32 B)
{
	return A + B;
}

PYBIND11_EMBEDDED_MODULE(python_call_benchmark_direct, Module)
{
	struct FDirectLibrary {};
	py::class_<FDirectLibrary>(Module, "PyBenchLibrary").def_static("add_numbers", &UPyBenchLibrary::AddNumbers, py::arg("a"), py::arg("b") = 2);
}

namespace
{
	constexpr int32 CallsPerLoop = 1000;

	const char* const LoopSource = R"(
import unreal
import python_call_benchmark_direct

def reflected_loop(count):
    library = unreal.PyBenchLibrary
    for index in range(count):
        library.add_numbers(index, 2)

def direct_loop(count):
    library = python_call_benchmark_direct.PyBenchLibrary
    for index in range(count):
        library.add_numbers(index, 2)
)";

	// Starts the Python plug-in once and defines both loops in __main__.
	py::object Loop(const char* Name)
	{
		static bool bStarted = false;
		if (!bStarted)
		{
			FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
			py::exec(LoopSource, py::module_::import("__main__").attr("__dict__"));
			bStarted = true;
		}
		return py::module_::import("__main__").attr(Name);
	}

	double SecondsFor(const py::object& Function)
	{
		const auto Start = std::chrono::steady_clock::now();
		Function(CallsPerLoop);
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	void RunLoop(benchmark::State& State, const char* Name)
	{
		py::object Function = Loop(Name);
		for (auto _ : State) { Function(CallsPerLoop); }
		State.SetItemsProcessed(State.iterations() * CallsPerLoop);
	}

	void ReflectedExposure(benchmark::State& State) { RunLoop(State, "reflected_loop"); }
	void DirectPybind11(benchmark::State& State) { RunLoop(State, "direct_loop"); }

	// Both loops in every iteration, alternating, so that both see the same machine state.
	void Ratio(benchmark::State& State)
	{
		py::object Reflected = Loop("reflected_loop");
		py::object Direct = Loop("direct_loop");
		double ReflectedSeconds = 0.0;
		double DirectSeconds = 0.0;
		for (auto _ : State)
		{
			ReflectedSeconds += SecondsFor(Reflected);
			DirectSeconds += SecondsFor(Direct);
		}
		const double Calls = (double)State.iterations() * CallsPerLoop;
		State.counters["ReflectedNsPerCall"] = ReflectedSeconds * 1e9 / Calls;
		State.counters["DirectNsPerCall"] = DirectSeconds * 1e9 / Calls;
		State.counters["Ratio"] = ReflectedSeconds / DirectSeconds;
	}
}

BENCHMARK(ReflectedExposure);
BENCHMARK(DirectPybind11);
BENCHMARK(Ratio);
BENCHMARK_MAIN();
