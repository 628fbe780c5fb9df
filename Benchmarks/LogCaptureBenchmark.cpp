// Cost per logged line with the capture device attached, against the same lines with no
// device, in one run. Compare the "Capture" rows with "NoDevice" as ratios.
#include "KestrixLogCapture.h"
#include <benchmark/benchmark.h>

namespace
{
	void LogOneLine(int64 Index)
	{
		UE_LOG(LogTemp, Log, TEXT("Benchmark line %lld with a little text to carry"), (long long)Index);
	}

	void NoDevice(benchmark::State& State)
	{
		GLog->EnableBacklog(false);
		int64 Index = 0;
		for (auto _ : State) { LogOneLine(Index++); }
	}

	void Capture(benchmark::State& State)
	{
		GLog->EnableBacklog(false);
		FKestrixLogCapture Device((int32)State.range(0));
		GLog->AddOutputDevice(&Device);
		int64 Index = 0;
		for (auto _ : State) { LogOneLine(Index++); }
		GLog->RemoveOutputDevice(&Device);
		State.counters["Records"] = (double)Device.Records.Num();
	}
}

BENCHMARK(NoDevice);
BENCHMARK(Capture)->Arg(1024)->Arg(10240);
BENCHMARK_MAIN();
