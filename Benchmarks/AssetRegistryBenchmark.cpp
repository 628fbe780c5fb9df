// The asset registry's indexed queries against a linear scan finding the same rows, the dependency
// walk's time per edge at two graph sizes, and the start-up scan against reading the files' bytes.
// The query and walk rows time blocks of calls by the thread's processor time, medians over rounds.
#include "AssetRegistryImpl.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "PythonInterface/PythonBPLib.h"
#include "Modules/ModuleManager.h"
#include "UObject/PackageFile.h"
#include "ThreadTime.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace
{
	constexpr int32 NumClasses = 100;
	constexpr int32 NumFolders = 100;

	// A package of one asset; the class and folder cycle so that each class and each folder holds 1%.
	FPackageFileContents MakePackage(int32 Index, const TArray<int32>& Imports)
	{
		FPackageFileContents Contents;
		Contents.Version = PackageFile::CurrentVersion;
		Contents.PackageName = FString::Printf(TEXT("/Game/F%d/Sub/A%d"), Index % NumFolders, Index);
		for (int32 Import : Imports) { Contents.Imports.Add(FString::Printf(TEXT("/Game/F%d/Sub/A%d"), Import % NumFolders, Import)); }
		FPackageFileObject Object;
		Object.ClassPath = FString::Printf(TEXT("/Script/Bench.Class%d"), (Index / NumFolders) % NumClasses);
		Object.Name = FString::Printf(TEXT("A%d"), Index);
		Object.OuterPath = Contents.PackageName;
		Contents.Objects.Add(Object);
		return Contents;
	}

	// The registry of the module, filled with Count packages, each naming up to three earlier ones.
	FAssetRegistryImpl& FillRegistry(int32 Count, int32 EdgesPerPackage)
	{
		FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		FAssetRegistryImpl& Registry = static_cast<FAssetRegistryImpl&>(FAssetRegistryModule::GetRegistry());
		std::mt19937 Random(7);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			TArray<int32> Imports;
			for (int32 Edge = 0; Edge < EdgesPerPackage && Index > 0; ++Edge) { Imports.AddUnique((int32)(Random() % (uint32)Index)); }
			Registry.UpdatePackage(MakePackage(Index, Imports));
		}
		return Registry;
	}

	// The thread's processor time per call of a block of calls, in microseconds.
	template <typename FunctionType> double MicrosecondsPerCall(int32 Calls, FunctionType&& Function)
	{
		return ThreadTime::Milliseconds([&] { for (int32 Call = 0; Call < Calls; ++Call) { Function(); } }) * 1e3 / Calls;
	}

	// The rows a linear scan of all rows keeps, in the order of the rows.
	template <typename PredicateType> void KeepRows(const TArray<FAssetData>& Rows, PredicateType&& Keep, TArray<FAssetData>& Out)
	{
		for (const FAssetData& Row : Rows) { if (Keep(Row)) { Out.Add(Row); } }
	}

	bool SameRows(TArray<FAssetData> A, TArray<FAssetData> B)
	{
		const auto ByPath = [](const FAssetData& X, const FAssetData& Y) { return X.ObjectPath.GetComparisonIndex() < Y.ObjectPath.GetComparisonIndex(); };
		A.Sort(ByPath);
		B.Sort(ByPath);
		return A == B;
	}

	// Rounds of a block of indexed queries and a block of scans finding the same 1% of the rows,
	// alternating which block goes first; medians of the processor time per call.
	void QueryAgainstScan(benchmark::State& State, bool bByClass)
	{
		constexpr int32 Rounds = 11;
		constexpr int32 QueriesPerBlock = 400;
		constexpr int32 ScansPerBlock = 10;
		FAssetRegistryImpl& Registry = FillRegistry(100000, 0);
		TArray<FAssetData> Rows;
		Registry.GetAllAssets(Rows);
		FARFilter Filter;
		if (bByClass) { Filter.ClassNames.Add(TEXT("Class42")); }
		else { Filter.PackagePaths.Add(TEXT("/Game/F42")); Filter.bRecursivePaths = true; }
		const FName Class(TEXT("Class42"));
		const FString Folder(TEXT("/Game/F42/"));
		const auto Keep = [&](const FAssetData& Row) { return bByClass ? Row.AssetClass == Class : Row.PackagePath.ToString().StartsWith(Folder); };
		TArray<FAssetData> Queried, Scanned;
		const auto Query = [&] { Queried.Reset(); Registry.GetAssets(Filter, Queried); benchmark::DoNotOptimize(Queried.GetData()); };
		const auto Scan = [&] { Scanned.Reset(); KeepRows(Rows, Keep, Scanned); benchmark::DoNotOptimize(Scanned.GetData()); };
		std::vector<double> QueryTimes, ScanTimes;
		for (auto _ : State)
		{
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				if (Round % 2) { QueryTimes.push_back(MicrosecondsPerCall(QueriesPerBlock, Query)); ScanTimes.push_back(MicrosecondsPerCall(ScansPerBlock, Scan)); }
				else { ScanTimes.push_back(MicrosecondsPerCall(ScansPerBlock, Scan)); QueryTimes.push_back(MicrosecondsPerCall(QueriesPerBlock, Query)); }
			}
		}
		if (!SameRows(Queried, Scanned)) { State.SkipWithError("the query and the scan found different rows"); }
		State.counters["Found"] = (double)Queried.Num();
		State.counters["IndexedUs"] = ThreadTime::Median(QueryTimes);
		State.counters["ScanUs"] = ThreadTime::Median(ScanTimes);
		State.counters["Speedup"] = ThreadTime::Median(ScanTimes) / ThreadTime::Median(QueryTimes);
	}

	// The names of the last packages of a generated graph of Count packages, where the walks start.
	TArray<FName> WalkStarts(int32 Count)
	{
		constexpr int32 Starts = 16;
		TArray<FName> StartNames;
		for (int32 Index = Count - Starts; Index < Count; ++Index) { StartNames.Add(FName(*FString::Printf(TEXT("/Game/F%d/Sub/A%d"), Index % NumFolders, Index))); }
		return StartNames;
	}

	// Recursive walks from each start; the names listed in all of them.
	int64 WalkFrom(const TArray<FName>& StartNames)
	{
		int64 Listed = 0;
		for (FName Start : StartNames)
		{
			TArray<FString> Names;
			TArray<int32> Parents;
			UPythonBPLib::GetAllDeps(Start, true, Names, Parents, 3);
			Listed += Names.Num();
		}
		return Listed;
	}

	// The processor time per name listed of blocks of walks from each start, in nanoseconds. One
	// untimed block first brings the graph into the caches as far as it fits, as a run of walks at
	// one size would.
	double WalkNanosecondsPerEdge(const TArray<FName>& StartNames, int32 BlocksTimed)
	{
		WalkFrom(StartNames);
		int64 Listed = 0;
		const double Milliseconds = ThreadTime::Milliseconds([&] { for (int32 Block = 0; Block < BlocksTimed; ++Block) { Listed += WalkFrom(StartNames); } });
		return Milliseconds * 1e6 / (double)std::max<int64>(1, Listed);
	}

	// The walk's time per edge at 10,000 and at 100,000 packages. Both graphs are kept: the module's
	// registry holds one and a spare registry the other, swapped before each block, so that the
	// rounds of the two sizes interleave (alternating which goes first) and each round's ratio comes
	// from two blocks timed one after the other, under the same load; medians over the rounds.
	void WalkPerEdge(benchmark::State& State)
	{
		constexpr int32 Rounds = 21;
		constexpr int32 SmallCount = 10000, LargeCount = 100000;
		// A walk at the small size lists about a fifth of the names, so it runs five times as many
		// blocks: both sizes are timed over about as long, and a burst of load falls on both alike.
		constexpr int32 SmallBlocks = 20, LargeBlocks = 4;
		FAssetRegistryImpl Spare = MoveTemp(FillRegistry(SmallCount, 3));
		FAssetRegistryImpl& Registry = FillRegistry(LargeCount, 3);
		const TArray<FName> SmallStarts = WalkStarts(SmallCount), LargeStarts = WalkStarts(LargeCount);
		bool bSmallIn = false;
		const auto Walk = [&](bool bSmall)
		{
			if (bSmall != bSmallIn) { std::swap(Registry, Spare); bSmallIn = bSmall; }
			return bSmall ? WalkNanosecondsPerEdge(SmallStarts, SmallBlocks) : WalkNanosecondsPerEdge(LargeStarts, LargeBlocks);
		};
		std::vector<double> Small, Large, Ratios;
		for (auto _ : State)
		{
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				if (Round % 2) { Large.push_back(Walk(false)); Small.push_back(Walk(true)); }
				else { Small.push_back(Walk(true)); Large.push_back(Walk(false)); }
				Ratios.push_back(Large.back() / Small.back());
			}
		}
		State.counters["NsPerEdge10k"] = ThreadTime::Median(Small);
		State.counters["NsPerEdge100k"] = ThreadTime::Median(Large);
		State.counters["Ratio"] = ThreadTime::Median(Ratios);
	}
}

namespace
{
	// Wall-clock seconds: the file rows wait on the disk, which the thread's processor time leaves out.
	template <typename FunctionType> double Seconds(FunctionType&& Function)
	{
		const auto Start = std::chrono::steady_clock::now();
		Function();
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	// The start-up scan of 10,000 package files in the project's Content folder against reading
	// the same files' bytes alone; the files are written once and removed at the end.
	void ScanAgainstRead(benchmark::State& State)
	{
		const FString Folder = FPaths::ProjectContentDir() / TEXT("ScanBench");
		for (int32 Index = 0; Index < 10000; ++Index)
		{
			FPackageFileContents Contents = MakePackage(Index, Index > 0 ? TArray<int32>{ Index - 1 } : TArray<int32>());
			Contents.PackageName = FString::Printf(TEXT("/Game/ScanBench/F%d/A%d"), Index % NumFolders, Index);
			Contents.Objects[0].OuterPath = Contents.PackageName;
			Contents.Objects[0].ClassPath = TEXT("/Script/Engine.Blueprint");
			FFileHelper::SaveStringToFile(PackageFile::Write(Contents), *FString::Printf(TEXT("%s/F%d/A%d.uasset"), *Folder, Index % NumFolders, Index));
		}
		FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		IAssetRegistry& Registry = FAssetRegistryModule::GetRegistry();
		std::vector<double> Scans, Reads;
		for (auto _ : State)
		{
			for (int32 Round = 0; Round < 5; ++Round)
			{
				const auto Scan = [&] { Registry.SearchAllAssets(true); };
				const auto Read = [&]
				{
					TArray<FString> Files;
					IFileManager::Get().FindFilesRecursive(Files, *FPaths::ProjectContentDir(), TEXT("*"), true, false);
					int64 Bytes = 0;
					for (const FString& File : Files) { TArray<uint8> Data; FFileHelper::LoadFileToArray(Data, *File); Bytes += Data.Num(); }
					benchmark::DoNotOptimize(Bytes);
				};
				if (Round % 2) { Scans.push_back(Seconds(Scan)); Reads.push_back(Seconds(Read)); }
				else { Reads.push_back(Seconds(Read)); Scans.push_back(Seconds(Scan)); }
			}
		}
		TArray<FAssetData> Found;
		Registry.GetAllAssets(Found);
		State.counters["Found"] = (double)Found.Num();
		State.counters["ScanMs"] = ThreadTime::Median(Scans) * 1e3;
		State.counters["ReadMs"] = ThreadTime::Median(Reads) * 1e3;
		State.counters["Ratio"] = ThreadTime::Median(Scans) / ThreadTime::Median(Reads);
		IFileManager::Get().DeleteDirectory(*Folder, false, true);
	}
}

BENCHMARK(ScanAgainstRead)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QueryAgainstScan, ByClass, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QueryAgainstScan, ByRecursivePath, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkPerEdge)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
