// Generated materials of about 50, 500 and 2,000 expressions (a quarter constants, then adds and
// multiplies of two earlier expressions each, the last into Base Color). The library's connection
// records and JSON report, each against a plain C++ walk of the same graph that makes the same
// result: the same records, and for the report the same text, written with direct appends. Both
// sides are checked equal before timing. The "...Against..." rows time a block of calls of each
// side per round, alternating which comes first, over interleaved rounds of the thread's processor
// time, and report the medians per call and their ratio (target: at most 3). Translation into HLSL
// reports its time alone.
#include "PythonInterface/PythonMaterialLib.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
	constexpr int32 Rounds = 9;
	// Calls per block, so that a block of the smallest graph still takes a measurable time.
	constexpr int32 ExpressionsPerBlock = 4000;

	template <typename ExpressionType>
	ExpressionType* Add(UMaterial* Material)
	{
		ExpressionType* Expression = NewObject<ExpressionType>(Material);
		Expression->Material = Material;
		Material->Expressions.Add(Expression);
		return Expression;
	}

	template <typename ExpressionType>
	void AddBinary(UMaterial* Material, UMaterialExpression* Left, UMaterialExpression* Right)
	{
		ExpressionType* Expression = Add<ExpressionType>(Material);
		Expression->A.Connect(0, Left);
		Expression->B.Connect(0, Right);
	}

	UMaterial* MakeMaterial(int32 ExpressionCount)
	{
		const FString Name = FString::Printf(TEXT("M_Large%d"), ExpressionCount);
		UMaterial* Material = NewObject<UMaterial>(CreatePackage(*(TEXT("/Game/Bench/") + Name)), *Name, RF_Public | RF_Standalone);
		const int32 ConstantCount = ExpressionCount / 4;
		for (int32 Index = 0; Index < ConstantCount; ++Index)
		{
			Add<UMaterialExpressionConstant>(Material)->R = (float)Index / ConstantCount;
		}
		for (int32 Index = ConstantCount; Index < ExpressionCount; ++Index)
		{
			UMaterialExpression* Left = Material->Expressions[Index - 1];
			UMaterialExpression* Right = Material->Expressions[(Index * 7) % Index];
			if (Index % 2 == 0) { AddBinary<UMaterialExpressionAdd>(Material, Left, Right); }
			else { AddBinary<UMaterialExpressionMultiply>(Material, Left, Right); }
		}
		Material->BaseColor.Connect(0, Material->Expressions.Last());
		return Material;
	}

	UMaterial* Material(int32 ExpressionCount)
	{
		static std::map<int32, UMaterial*> Materials;
		UMaterial*& Instance = Materials[ExpressionCount];
		if (!Instance) { Instance = MakeMaterial(ExpressionCount); }
		return Instance;
	}

	// The records of every connected property input, breadth first, with hashed lookups and the
	// names read straight from the expressions. The generated graph has no unreached expressions,
	// so this walk leaves out the library's pass over them.
	std::vector<FKestrixMaterialConnection> PlainWalk(UMaterial* InMaterial)
	{
		std::unordered_map<const UMaterialExpression*, int32> Indices;
		for (int32 Index = 0; Index < InMaterial->Expressions.Num(); ++Index) { Indices.emplace(InMaterial->Expressions[Index], Index); }
		const auto IndexOf = [&Indices](const UMaterialExpression* Expression)
		{
			const auto Found = Indices.find(Expression);
			return Found == Indices.end() ? INDEX_NONE : Found->second;
		};
		std::vector<FKestrixMaterialConnection> Records;
		std::unordered_set<const FExpressionInput*> Seen;
		const UEnum* Properties = StaticEnum<EMaterialProperty>();
		for (int32 Property = 0; Property <= MP_CustomOutput; ++Property)
		{
			FExpressionInput* Root = InMaterial->GetExpressionInputForProperty((EMaterialProperty)Property);
			if (!Root || !Root->Expression) { continue; }
			struct FEntry { FExpressionInput* Input; UMaterialExpression* Owner; int32 Slot; };
			std::vector<FEntry> Queue = { { Root, nullptr, INDEX_NONE } };
			Seen.insert(Root);
			for (size_t Index = 0; Index < Queue.size(); ++Index)
			{
				const FEntry Entry = Queue[Index];
				const FExpressionInput Traced = Entry.Input->GetTracedInput();
				FKestrixMaterialConnection Record;
				Record.LeftExpressionIndex = IndexOf(Traced.Expression);
				Record.LeftOutputIndex = Traced.OutputIndex;
				Record.LeftOutputName = Traced.Expression->GetOutputs()[Traced.OutputIndex].OutputName.ToString();
				Record.RightExpressionIndex = IndexOf(Entry.Owner);
				Record.RightExpressionInputIndex = Entry.Slot;
				Record.RightExpressionInputName = Entry.Owner ? UMaterialGraphNode::GetShortenPinName(Entry.Owner->GetInputName(Entry.Slot)).ToString() : Properties->GetNameStringByValue(Property);
				Records.push_back(Record);
				const TArray<FExpressionInput*> Inputs = Traced.Expression->GetInputs();
				for (int32 Slot = 0; Slot < Inputs.Num(); ++Slot)
				{
					if (Inputs[Slot]->GetTracedInput().Expression && Seen.insert(Inputs[Slot]).second) { Queue.push_back({ Inputs[Slot], Traced.Expression, Slot }); }
				}
			}
		}
		return Records;
	}

	// A pretty-printed JSON text written with direct appends: one tab per level, a member or element
	// per line, as the library's report is laid out.
	class FPlainJson
	{
	public:
		void Open(const char* Key, char Bracket) { Member(Key); Text += Bracket; Fresh = true; ++Depth; }
		void Close(char Bracket)
		{
			--Depth;
			if (!Fresh) { Text += '\n'; Tabs(); }
			Text += Bracket;
			Fresh = false;
		}
		void String(const char* Key, std::string_view Value) { Member(Key); Quoted(Value); }
		void Number(const char* Key, int64 Value) { Member(Key); Text += std::to_string(Value); }

		std::string Text;

	private:
		// A null key is an array element; the first call opens the root.
		void Member(const char* Key)
		{
			if (Depth == 0) { return; }
			Text += Fresh ? "\n" : ",\n";
			Fresh = false;
			Tabs();
			if (Key) { Quoted(Key); Text += ": "; }
		}
		void Tabs() { Text.append((size_t)Depth, '\t'); }
		void Quoted(std::string_view Value)
		{
			Text += '"';
			for (const char Char : Value)
			{
				switch (Char)
				{
				case '"': Text += "\\\""; break;
				case '\\': Text += "\\\\"; break;
				case '\n': Text += "\\n"; break;
				case '\t': Text += "\\t"; break;
				default: Text += Char;
				}
			}
			Text += '"';
		}

		int32 Depth = 0;
		bool Fresh = true;
	};

	void PlainProperties(FPlainJson& Json, UObject* Object)
	{
		Json.Open("Properties", '[');
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Transient) || !It->HasAnyPropertyFlags(CPF_Edit)) { continue; }
			FString Value;
			It->ExportTextItem(Value, It->ContainerPtrToValuePtr<void>(Object), nullptr, nullptr, PPF_None);
			Json.Open(nullptr, '{');
			Json.String("Name", It->GetName().View());
			Json.String("Value", Value.View());
			Json.String("CppType", It->GetCPPType(nullptr, 0).View());
			Json.Close('}');
		}
		Json.Close(']');
	}

	// The report of a material without attribute expressions or comments, with the default flags.
	FString PlainReport(UMaterial* InMaterial)
	{
		const std::vector<FKestrixMaterialConnection> Records = PlainWalk(InMaterial);
		FPlainJson Json;
		Json.Open(nullptr, '{');
		Json.Open("MaterialRoot", '{');
		PlainProperties(Json, InMaterial);
		Json.Close('}');
		Json.String("PathName", InMaterial->GetPathName().View());
		Json.Open("Expressions", '[');
		for (int32 Index = 0; Index < InMaterial->Expressions.Num(); ++Index)
		{
			UMaterialExpression* Expression = InMaterial->Expressions[Index];
			Json.Open(nullptr, '{');
			Json.Number("Index", Index);
			Json.String("Name", Expression->GetName().View());
			Json.String("PathName", Expression->GetPathName().View());
			Json.String("Class", Expression->GetClass()->GetName().View());
			Json.Number("X", Expression->MaterialExpressionEditorX);
			Json.Number("Y", Expression->MaterialExpressionEditorY);
			Json.String("Guid", Expression->MaterialExpressionGuid.ToString(EGuidFormats::Digits).View());
			PlainProperties(Json, Expression);
			Json.Close('}');
		}
		Json.Close(']');
		Json.Open("Connections", '[');
		for (const FKestrixMaterialConnection& Record : Records)
		{
			Json.Open(nullptr, '{');
			Json.Number("LeftExpressionIndex", Record.LeftExpressionIndex);
			Json.Number("LeftOutputIndex", Record.LeftOutputIndex);
			Json.String("LeftOutputName", Record.LeftOutputName.View());
			Json.Number("RightExpressionIndex", Record.RightExpressionIndex);
			Json.Number("RightExpressionInputIndex", Record.RightExpressionInputIndex);
			Json.String("RightExpressionInputName", Record.RightExpressionInputName.View());
			Json.Close('}');
		}
		Json.Close(']');
		Json.Close('}');
		return FString(std::move(Json.Text));
	}

	bool SameRecords(const TArray<FKestrixMaterialConnection>& Library, const std::vector<FKestrixMaterialConnection>& Plain)
	{
		return Library.Num() == (int32)Plain.size() && std::equal(Plain.begin(), Plain.end(), Library.GetData(), [](const FKestrixMaterialConnection& A, const FKestrixMaterialConnection& B)
		{
			return A.LeftExpressionIndex == B.LeftExpressionIndex && A.LeftOutputIndex == B.LeftOutputIndex && A.LeftOutputName == B.LeftOutputName
				&& A.RightExpressionIndex == B.RightExpressionIndex && A.RightExpressionInputIndex == B.RightExpressionInputIndex
				&& A.RightExpressionInputName == B.RightExpressionInputName;
		});
	}

	double ThreadSeconds()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return (double)Time.tv_sec + (double)Time.tv_nsec * 1e-9;
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	// Seconds per call over a block of calls.
	template <typename WorkType>
	double SecondsPerCall(int32 Calls, const WorkType& Work)
	{
		const double Start = ThreadSeconds();
		for (int32 Call = 0; Call < Calls; ++Call) { Work(); }
		return (ThreadSeconds() - Start) / Calls;
	}

	template <typename MeasuredType, typename BaselineType>
	void Against(benchmark::State& State, const char* MeasuredName, const char* BaselineName, const MeasuredType& Measured, const BaselineType& Baseline)
	{
		const int32 Calls = std::max(1, ExpressionsPerBlock / (int32)State.range(0));
		for (auto _ : State)
		{
			std::vector<double> MeasuredTimes, BaselineTimes;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				if (Round % 2 == 0) { MeasuredTimes.push_back(SecondsPerCall(Calls, Measured)); }
				BaselineTimes.push_back(SecondsPerCall(Calls, Baseline));
				if (Round % 2 == 1) { MeasuredTimes.push_back(SecondsPerCall(Calls, Measured)); }
			}
			State.counters[MeasuredName] = Median(MeasuredTimes) * 1e6;
			State.counters[BaselineName] = Median(BaselineTimes) * 1e6;
			State.counters["Ratio"] = Median(MeasuredTimes) / Median(BaselineTimes);
		}
	}

	void ConnectionsAgainstPlainWalk(benchmark::State& State)
	{
		UMaterial* Graph = Material((int32)State.range(0));
		if (!SameRecords(UPythonMaterialLib::GetMaterialConnections(Graph), PlainWalk(Graph)))
		{
			State.SkipWithError("the plain walk's records differ from the library's");
			return;
		}
		Against(State, "LibraryUs", "WalkUs",
			[Graph]() { benchmark::DoNotOptimize(UPythonMaterialLib::GetMaterialConnections(Graph).Num()); },
			[Graph]() { benchmark::DoNotOptimize(PlainWalk(Graph).size()); });
	}

	void ReportAgainstPlainReport(benchmark::State& State)
	{
		UMaterial* Graph = Material((int32)State.range(0));
		if (UPythonMaterialLib::GetMaterialContent(Graph) != PlainReport(Graph))
		{
			State.SkipWithError("the plain report's text differs from the library's");
			return;
		}
		Against(State, "LibraryUs", "PlainUs",
			[Graph]() { benchmark::DoNotOptimize(UPythonMaterialLib::GetMaterialContent(Graph).Len()); },
			[Graph]() { benchmark::DoNotOptimize(PlainReport(Graph).Len()); });
	}

	void Translation(benchmark::State& State)
	{
		UMaterial* Graph = Material((int32)State.range(0));
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(TranslateMaterial(*Graph, FStaticParameterSet(), ERHIFeatureLevel::SM5, EMaterialQualityLevel::High).Source.Len());
		}
	}
}

int main(int Argc, char** Argv)
{
	// The library logs two lines a call: keep no backlog of them. Keep freed memory in the process,
	// as the engine's allocator does (see ToolJsonLoadBenchmark).
	GLog->EnableBacklog(false);
	mallopt(M_TRIM_THRESHOLD, 1 << 30);
	mallopt(M_MMAP_THRESHOLD, 32 << 20);
	benchmark::Initialize(&Argc, Argv);
	BENCHMARK(ConnectionsAgainstPlainWalk)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(ReportAgainstPlainReport)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(Translation)->Arg(50)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
