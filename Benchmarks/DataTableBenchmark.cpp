// A table of 10,000 rows and 20 members (ints, floats, strings in turn): one cell write, which
// writes its cell in place, against one full CSV import of the same table (of the benchmark's own
// CSV text, and of the table's CSV export), and the full import against splitting the same CSV
// text with the CSV parser alone. The "...Against..." rows run both sides in interleaved rounds and
// report the ratio of their medians.
#include "PythonInterface/PythonDataTableLib.h"
#include "Kismet2/StructureEditorUtils.h"
#include "Engine/UserDefinedStruct.h"
#include "Engine/DataTable.h"
#include "Serialization/Csv/CsvParser.h"
#include "UObject/Package.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace
{
	constexpr int32 RowCount = 10000;
	constexpr int32 MemberCount = 20;
	constexpr int32 Rounds = 7;

	UDataTable* MakeTable()
	{
		const TCHAR* const Kinds[] = { TEXT("int"), TEXT("float"), TEXT("string") };
		UUserDefinedStruct* Struct = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(TEXT("/Game/Bench/S_Wide")), TEXT("S_Wide"), RF_Public | RF_Standalone);
		const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
		for (int32 Member = 0; Member < MemberCount; ++Member)
		{
			FStructureEditorUtils::AddVariable(Struct, FEdGraphPinType(Kinds[Member % 3], NAME_None, nullptr, EPinContainerType::None, false, FEdGraphTerminalType()));
		}
		FStructureEditorUtils::RemoveVariable(Struct, First);
		UDataTable* Table = NewObject<UDataTable>(CreatePackage(TEXT("/Game/Bench/DT_Wide")), TEXT("DT_Wide"), RF_Public | RF_Standalone);
		Table->RowStruct = Struct;
		return Table;
	}

	FString MakeCsv(const UDataTable* Table)
	{
		FString Text = TEXT("---");
		for (const FString& Title : Table->GetColumnTitles()) { if (Title != TEXT("Name")) { Text += TEXT(",") + Title; } }
		Text += TEXT("\r\n");
		for (int32 Row = 0; Row < RowCount; ++Row)
		{
			Text += FString::Printf(TEXT("Row_%d"), Row);
			for (int32 Member = 0; Member < MemberCount; ++Member)
			{
				const int32 Kind = Member % 3;
				Text += Kind == 0 ? FString::Printf(TEXT(",%d"), Row * Member) : Kind == 1 ? FString::Printf(TEXT(",%d.5"), Row) : FString::Printf(TEXT(",\"text %d, \"\"%d\"\"\""), Row, Member);
			}
			Text += TEXT("\r\n");
		}
		return Text;
	}

	FString ExportCsv(UDataTable* Table, const FString& Csv)
	{
		Table->CreateTableFromCSVString(Csv);
		return Table->GetTableAsCSV();
	}

	struct FFixture
	{
		UDataTable* Table = MakeTable();
		FString Csv = MakeCsv(Table);
		// The table's own CSV export (every cell quoted, numbers in full), as a cell write imports it.
		FString ExportedCsv = ExportCsv(Table, Csv);
	};

	FFixture& Fixture()
	{
		static FFixture Instance;
		return Instance;
	}

	// The thread's processor time, so that other processes on the machine count less.
	double ThreadSeconds()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return Time.tv_sec + Time.tv_nsec * 1e-9;
	}

	double Seconds(const std::function<void()>& Work)
	{
		const double Start = ThreadSeconds();
		Work();
		return ThreadSeconds() - Start;
	}

	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	void Import() { Fixture().Table->CreateTableFromCSVString(Fixture().Csv); }
	void CellWrite() { UPythonDataTableLib::SetPropertyByStringAt(Fixture().Table, RowCount / 2, 2, TEXT("written, \"quoted\"")); }
	void ImportExported() { Fixture().Table->CreateTableFromCSVString(Fixture().ExportedCsv); }
	void ParseOnly() { benchmark::DoNotOptimize(FCsvParser(Fixture().Csv).GetRows().Num()); }

	void Against(benchmark::State& State, void (*Measured)(), void (*Baseline)())
	{
		Import();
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

	void CellWriteAgainstImport(benchmark::State& State) { Against(State, CellWrite, Import); }
	void CellWriteAgainstImportOfExport(benchmark::State& State) { Against(State, CellWrite, ImportExported); }
	void ImportAgainstParse(benchmark::State& State) { Against(State, Import, ParseOnly); }
}

BENCHMARK(CellWriteAgainstImport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CellWriteAgainstImportOfExport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportAgainstParse)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
