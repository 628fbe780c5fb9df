// The asset registry's indexed queries against a linear scan of the same rows, and the dependency
// walk's time per edge at two graph sizes.
#include "AssetRegistryImpl.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "PythonInterface/PythonBPLib.h"
#include "Modules/ModuleManager.h"
#include "UObject/PackageFile.h"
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

	template <typename FunctionType> double Seconds(FunctionType&& Function)
	{
		const auto Start = std::chrono::steady_clock::now();
		Function();
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	// Rounds of the indexed query and the scan of the same rows, alternating which goes first.
	void QueryAgainstScan(benchmark::State& State, bool bByClass)
	{
		FAssetRegistryImpl& Registry = FillRegistry(100000, 0);
		TArray<FAssetData> Rows;
		Registry.GetAllAssets(Rows);
		FARFilter Filter;
		if (bByClass) { Filter.ClassNames.Add(TEXT("Class42")); }
		else { Filter.PackagePaths.Add(TEXT("/Game/F42")); Filter.bRecursivePaths = true; }
		const FName Class(TEXT("Class42"));
		const FString Folder(TEXT("/Game/F42/"));
		std::vector<double> Indexed, Scanned;
		int64 Found = 0;
		for (auto _ : State)
		{
			for (int32 Round = 0; Round < 11; ++Round)
			{
				const auto Query = [&] { TArray<FAssetData> Out; Registry.GetAssets(Filter, Out); Found = Out.Num(); };
				const auto Scan = [&]
				{
					TArray<FAssetData> Out;
					for (const FAssetData& Row : Rows) { if (bByClass ? Row.AssetClass == Class : Row.PackagePath.ToString().StartsWith(Folder)) { Out.Add(Row); } }
					benchmark::DoNotOptimize(Out.Num());
				};
				if (Round % 2) { Indexed.push_back(Seconds(Query)); Scanned.push_back(Seconds(Scan)); }
				else { Scanned.push_back(Seconds(Scan)); Indexed.push_back(Seconds(Query)); }
			}
		}
		State.counters["Found"] = (double)Found;
		State.counters["IndexedUs"] = Median(Indexed) * 1e6;
		State.counters["ScanUs"] = Median(Scanned) * 1e6;
		State.counters["Speedup"] = Median(Scanned) / Median(Indexed);
	}

	// The recursive walk from the last package over a graph of the size; time per edge listed.
	void WalkPerEdge(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		FillRegistry(Count, 3);
		const FName Start(*FString::Printf(TEXT("/Game/F%d/Sub/A%d"), (Count - 1) % NumFolders, Count - 1));
		std::vector<double> PerEdge;
		for (auto _ : State)
		{
			TArray<FString> Names;
			TArray<int32> Parents;
			const double Time = Seconds([&] { UPythonBPLib::GetAllDeps(Start, true, Names, Parents, 3); });
			PerEdge.push_back(Time / std::max(1, Names.Num()) * 1e9);
			State.counters["Listed"] = (double)Names.Num();
		}
		State.counters["NsPerEdge"] = Median(PerEdge);
	}
}

namespace
{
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
		State.counters["ScanMs"] = Median(Scans) * 1e3;
		State.counters["ReadMs"] = Median(Reads) * 1e3;
		State.counters["Ratio"] = Median(Scans) / Median(Reads);
		IFileManager::Get().DeleteDirectory(*Folder, false, true);
	}
}

BENCHMARK(ScanAgainstRead)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QueryAgainstScan, ByClass, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QueryAgainstScan, ByRecursivePath, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkPerEdge)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
