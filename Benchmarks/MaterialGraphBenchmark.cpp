// A generated material of 2,000 expressions (500 constants, then adds and multiplies of two
// earlier expressions each, the last into Base Color). The connection records, and the JSON
// report, each against a plain walk of the same graph in C++ (hashed lookups, the same records;
// for the report also the text export of every editable property). The "...Against..." rows
// run both sides in interleaved rounds and report the ratio of their medians (target: at most
// 3). Translation into HLSL reports its time alone.
#include "PythonInterface/PythonMaterialLib.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
	constexpr int32 ExpressionCount = 2000;
	constexpr int32 ConstantCount = 500;
	constexpr int32 Rounds = 7;

	template <typename ExpressionType>
	ExpressionType* Add(UMaterial* Material)
	{
		ExpressionType* Expression = NewObject<ExpressionType>(Material);
		Expression->Material = Material;
		Material->Expressions.Add(Expression);
		return Expression;
	}

	UMaterial* MakeMaterial()
	{
		UMaterial* Material = NewObject<UMaterial>(CreatePackage(TEXT("/Game/Bench/M_Large")), TEXT("M_Large"), RF_Public | RF_Standalone);
		for (int32 Index = 0; Index < ConstantCount; ++Index)
		{
			Add<UMaterialExpressionConstant>(Material)->R = (float)Index / ConstantCount;
		}
		for (int32 Index = ConstantCount; Index < ExpressionCount; ++Index)
		{
			UMaterialExpression* Left = Material->Expressions[Index - 1];
			UMaterialExpression* Right = Material->Expressions[(Index * 7) % Index];
			if (Index % 2 == 0)
			{
				UMaterialExpressionAdd* Sum = Add<UMaterialExpressionAdd>(Material);
				Sum->A.Connect(0, Left);
				Sum->B.Connect(0, Right);
			}
			else
			{
				UMaterialExpressionMultiply* Product = Add<UMaterialExpressionMultiply>(Material);
				Product->A.Connect(0, Left);
				Product->B.Connect(0, Right);
			}
		}
		Material->BaseColor.Connect(0, Material->Expressions.Last());
		return Material;
	}

	UMaterial* Material()
	{
		static UMaterial* Instance = MakeMaterial();
		return Instance;
	}

	// The records of every reachable input, breadth first, with hashed lookups.
	std::vector<FKestrixMaterialConnection> PlainWalk(UMaterial* InMaterial)
	{
		std::unordered_map<const UMaterialExpression*, int32> Indices;
		for (int32 Index = 0; Index < InMaterial->Expressions.Num(); ++Index) { Indices.emplace(InMaterial->Expressions[Index], Index); }
		std::vector<FKestrixMaterialConnection> Records;
		std::vector<std::pair<FExpressionInput*, int32>> Queue = { { &InMaterial->BaseColor, -1 } };
		std::unordered_set<const FExpressionInput*> Seen = { &InMaterial->BaseColor };
		for (size_t Index = 0; Index < Queue.size(); ++Index)
		{
			UMaterialExpression* Source = Queue[Index].first->Expression;
			FKestrixMaterialConnection Record;
			Record.LeftExpressionIndex = Indices[Source];
			Record.RightExpressionInputIndex = Queue[Index].second;
			Records.push_back(Record);
			const TArray<FExpressionInput*> Inputs = Source->GetInputs();
			for (int32 Slot = 0; Slot < Inputs.Num(); ++Slot)
			{
				if (Inputs[Slot]->Expression && Seen.insert(Inputs[Slot]).second) { Queue.push_back({ Inputs[Slot], Slot }); }
			}
		}
		return Records;
	}

	double Seconds(const std::function<void()>& Work)
	{
		const auto Start = std::chrono::steady_clock::now();
		Work();
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	void Connections() { benchmark::DoNotOptimize(UPythonMaterialLib::GetMaterialConnections(Material()).Num()); }
	void Report() { benchmark::DoNotOptimize(UPythonMaterialLib::GetMaterialContent(Material()).Len()); }
	void Walk() { benchmark::DoNotOptimize(PlainWalk(Material()).size()); }

	void WalkAndExport()
	{
		benchmark::DoNotOptimize(PlainWalk(Material()).size());
		FString Text;
		for (UMaterialExpression* Expression : Material()->Expressions)
		{
			for (TFieldIterator<FProperty> It(Expression->GetClass()); It; ++It)
			{
				if (It->HasAnyPropertyFlags(CPF_Edit)) { It->ExportTextItem(Text, It->ContainerPtrToValuePtr<void>(Expression), nullptr, nullptr, PPF_None); }
			}
		}
		benchmark::DoNotOptimize(Text.Len());
	}

	void Against(benchmark::State& State, void (*Measured)(), void (*Baseline)())
	{
		for (auto _ : State)
		{
			std::vector<double> MeasuredTimes, BaselineTimes;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				MeasuredTimes.push_back(Seconds(Measured));
				BaselineTimes.push_back(Seconds(Baseline));
			}
			State.counters["Ratio"] = Median(MeasuredTimes) / Median(BaselineTimes);
		}
	}

	void ConnectionsAgainstPlainWalk(benchmark::State& State) { Against(State, Connections, Walk); }
	void ReportAgainstPlainWalkAndExport(benchmark::State& State) { Against(State, Report, WalkAndExport); }

	void Translation(benchmark::State& State)
	{
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(TranslateMaterial(*Material(), FStaticParameterSet(), ERHIFeatureLevel::SM5, EMaterialQualityLevel::High).Source.Len());
		}
	}
}

BENCHMARK(ConnectionsAgainstPlainWalk)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportAgainstPlainWalkAndExport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Translation)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
