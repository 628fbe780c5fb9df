// The editor world's traces and pictures on a scene of 100,000 triangles: a terrain mesh of
// 224 by 224 quads with hills, under a sample grid of 1,024 by 1,024.
// "SampleHeightsAgainstDirect" runs the library's SampleHeights and the same traces made directly
// on the world's trace engine (FPhysScene::RaycastSingle) in interleaved rounds and reports the
// median of each and "Ratio" = library / direct. "PictureAgainstEmpty" does the same for a
// 1,280 by 720 picture of the scene and of an empty world.
#include "PythonInterface/PythonBPLib.h"
#include "Editor.h"
#include "Editor/UnrealEdEngine.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Engine/StaticMeshActor.h"
#include "Components/StaticMeshComponent.h"
#include "Physics/PhysScene.h"
#include "Rendering/SceneRasterizer.h"
#include "UnrealEdGlobals.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <vector>

namespace
{
	constexpr int32 TerrainQuads = 224;
	constexpr double TerrainSize = 10000.0;
	constexpr int32 GridSamples = 1024;
	constexpr float TraceDepth = 4000.f;
	constexpr int32 Rounds = 5;

	double HillHeight(double X, double Y)
	{
		return 300.0 * std::sin(X / 700.0) * std::cos(Y / 900.0) + 120.0 * std::sin((X + Y) / 230.0);
	}

	struct FTerrain
	{
		TArray<FVector3f> Positions;
		TArray<uint32> Indices;
	};

	FTerrain MakeTerrain()
	{
		FTerrain Terrain;
		const double Step = TerrainSize / TerrainQuads;
		for (int32 Y = 0; Y <= TerrainQuads; ++Y)
		{
			for (int32 X = 0; X <= TerrainQuads; ++X)
			{
				const double PX = -TerrainSize / 2 + X * Step, PY = -TerrainSize / 2 + Y * Step;
				Terrain.Positions.Add(FVector3f((float)PX, (float)PY, (float)HillHeight(PX, PY)));
			}
		}
		for (int32 Y = 0; Y < TerrainQuads; ++Y)
		{
			for (int32 X = 0; X < TerrainQuads; ++X)
			{
				const uint32 A = (uint32)(Y * (TerrainQuads + 1) + X), B = A + 1, C = A + TerrainQuads + 1, D = C + 1;
				// Faces up in the engine's winding.
				Terrain.Indices.Append({ A, B, D, A, D, C });
			}
		}
		return Terrain;
	}

	struct FScene
	{
		UWorld* World = nullptr;
		UWorld* EmptyWorld = nullptr;
		FTerrain Terrain;
		TArray<FVector> Starts;
		TArray<FVector> Ends;
	};

	FScene& Scene()
	{
		static FScene* Instance = nullptr;
		if (Instance) { return *Instance; }
		Instance = new FScene();
		GUnrealEd = NewObject<UUnrealEdEngine>();
		GUnrealEd->AddToRoot();
		GEditor = GUnrealEd;
		GEngine = GUnrealEd;
		GUnrealEd->Init(nullptr);
		Instance->World = GEditor->GetEditorWorldContext().World();
		Instance->EmptyWorld = UWorld::CreateWorld(EWorldType::Editor, false);
		Instance->Terrain = MakeTerrain();
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage(), FName(TEXT("Terrain")), RF_MarkAsRootSet);
		Mesh->SetLODGeometry(0, Instance->Terrain.Positions, Instance->Terrain.Indices, {});
		Mesh->InitResources();
		AStaticMeshActor* Actor = Cast<AStaticMeshActor>(Instance->World->SpawnActor(AStaticMeshActor::StaticClass(), (const FTransform*)nullptr));
		Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
		// The library's own sample points, for the direct traces.
		const float Step = (float)(TerrainSize * 0.9 / GridSamples);
		for (int32 Y = 0; Y < GridSamples; ++Y)
		{
			for (int32 X = 0; X < GridSamples; ++X)
			{
				const float SX = (0.5f - GridSamples / 2 + X) * Step, SY = (0.5f - GridSamples / 2 + Y) * Step;
				Instance->Starts.Add(FVector(SX, SY, TraceDepth / 2));
				Instance->Ends.Add(FVector(SX, SY, -TraceDepth / 2));
			}
		}
		return *Instance;
	}

	template <typename FunctionType> double Milliseconds(FunctionType&& Function)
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

	// Runs the two in turn for the rounds; reports the medians and their ratio.
	template <typename MeasuredType, typename BaselineType>
	void Interleave(benchmark::State& State, const char* MeasuredName, const char* BaselineName, MeasuredType&& Measured, BaselineType&& Baseline)
	{
		for (auto _ : State)
		{
			std::vector<double> MeasuredTimes, BaselineTimes;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				MeasuredTimes.push_back(Milliseconds(Measured));
				BaselineTimes.push_back(Milliseconds(Baseline));
			}
			State.counters[MeasuredName] = Median(MeasuredTimes);
			State.counters[BaselineName] = Median(BaselineTimes);
			State.counters["Ratio"] = Median(MeasuredTimes) / Median(BaselineTimes);
		}
	}

	void SampleHeightsAgainstDirect(benchmark::State& State)
	{
		FScene& Data = Scene();
		ECollisionChannel Channel = ECC_WorldStatic;
		FCollisionResponseParams Responses;
		GetCollisionProfileChannelAndResponseParams(UCollisionProfile::BlockAll_ProfileName, Channel, Responses);
		const FPhysScene* Physics = Data.World->GetPhysicsScene();
		int64 Hits = 0;
		Interleave(State, "LibraryMs", "DirectMs",
			[&]
			{
				int32 XCount = 0, YCount = 0;
				TArray<FVector> Locations;
				UPythonBPLib::SampleHeights(Data.World, FVector::ZeroVector, (float)(TerrainSize * 0.9), (float)(TerrainSize * 0.9), (float)(TerrainSize * 0.9 / GridSamples),
					TraceDepth, UCollisionProfile::BlockAll_ProfileName, 0, 0.f, -1.f, XCount, YCount, Locations);
				benchmark::DoNotOptimize(Locations.GetData());
			},
			[&]
			{
				FCollisionQueryParams Params;
				for (int32 Index = 0; Index < Data.Starts.Num(); ++Index)
				{
					FHitResult Hit;
					Hits += Physics->RaycastSingle(Data.Starts[Index], Data.Ends[Index], Channel, Params, Responses, Hit) ? 1 : 0;
				}
			});
		State.counters["Traces"] = (double)Data.Starts.Num();
		State.counters["DirectHitShare"] = (double)Hits / ((double)Data.Starts.Num() * Rounds * State.iterations());
	}

	void PictureAgainstEmpty(benchmark::State& State)
	{
		FScene& Data = Scene();
		FMinimalViewInfo View;
		View.Location = FVector(-6000, -6000, 3500);
		View.Rotation = FRotator(-25, 45, 0);
		TArray<FColor> Pixels;
		Interleave(State, "SceneMs", "EmptyMs",
			[&] { FSceneRasterizer::Render(Data.World, View, FIntPoint(1280, 720), FSceneRasterizerOptions(), Pixels); },
			[&] { FSceneRasterizer::Render(Data.EmptyWorld, View, FIntPoint(1280, 720), FSceneRasterizerOptions(), Pixels); });
	}

	BENCHMARK(SampleHeightsAgainstDirect)->Unit(benchmark::kMillisecond)->Iterations(1);
	BENCHMARK(PictureAgainstEmpty)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int Argc, char** Argv)
{
	// The engine's allocator keeps freed memory for the next allocations, as the other programs
	// here do with glibc: otherwise the library's point arrays (48 MB a call) are handed back to
	// the system at every call and faulted in page by page at the next, which measures glibc's
	// trimming instead of the traces. The direct traces allocate nothing.
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	benchmark::Initialize(&Argc, Argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
