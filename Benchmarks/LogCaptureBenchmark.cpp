// Cost per logged line with the plug-in's log-capture device attached, against the same line with no
// device, in one run. "CaptureAgainstNoDevice" times a block of lines with no device and a block with
// the device attached in every round, alternating which comes first, with the device's records already
// at their limit (every captured line drops the oldest record); its "Ratio" is the median captured line
// over the median line with no device. The other rows time each side alone.
#include "KestrixLogCapture.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <vector>

namespace
{
	constexpr int32 LinesPerBlock = 2000;

	void LogOneLine(int64 Index)
	{
		UE_LOG(LogTemp, Log, TEXT("Benchmark line %lld with a little text to carry"), (long long)Index);
	}

	double ThreadSeconds()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return (double)Time.tv_sec + (double)Time.tv_nsec * 1e-9;
	}

	double SecondsPerLine(int64& Index)
	{
		const double Start = ThreadSeconds();
		for (int32 Line = 0; Line < LinesPerBlock; ++Line)
		{
			LogOneLine(Index++);
		}
		return (ThreadSeconds() - Start) / LinesPerBlock;
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values.empty() ? 0.0 : Values[Values.size() / 2];
	}

	// A device whose records are at the limit already.
	struct FFullCapture
	{
		FKestrixLogCapture Device;
		int64 Index = 0;

		explicit FFullCapture(int32 Limit) : Device(Limit)
		{
			GLog->AddOutputDevice(&Device);
			while (Device.Records.Num() < Limit)
			{
				LogOneLine(Index++);
			}
			GLog->RemoveOutputDevice(&Device);
		}
	};

	void NoDevice(benchmark::State& State)
	{
		int64 Index = 0;
		for (auto _ : State) { LogOneLine(Index++); }
	}

	void Capture(benchmark::State& State)
	{
		FFullCapture Capture((int32)State.range(0));
		GLog->AddOutputDevice(&Capture.Device);
		for (auto _ : State) { LogOneLine(Capture.Index++); }
		GLog->RemoveOutputDevice(&Capture.Device);
		State.counters["Records"] = (double)Capture.Device.Records.Num();
	}

	void CaptureAgainstNoDevice(benchmark::State& State)
	{
		FFullCapture Capture((int32)State.range(0));
		std::vector<double> Captured;
		std::vector<double> Plain;
		bool bCaptureFirst = true;
		for (auto _ : State)
		{
			if (!bCaptureFirst)
			{
				Plain.push_back(SecondsPerLine(Capture.Index));
			}
			GLog->AddOutputDevice(&Capture.Device);
			Captured.push_back(SecondsPerLine(Capture.Index));
			GLog->RemoveOutputDevice(&Capture.Device);
			if (bCaptureFirst)
			{
				Plain.push_back(SecondsPerLine(Capture.Index));
			}
			bCaptureFirst = !bCaptureFirst;
		}
		State.counters["CapturedNs"] = Median(Captured) * 1e9;
		State.counters["NoDeviceNs"] = Median(Plain) * 1e9;
		State.counters["Ratio"] = Median(Captured) / Median(Plain);
	}
}

int main(int Argc, char** Argv)
{
	GLog->EnableBacklog(false);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(NoDevice);
	BENCHMARK(Capture)->Arg(1024)->Arg(10240);
	BENCHMARK(CaptureAgainstNoDevice)->Arg(1024)->Arg(10240)->MinTime(1.0);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
