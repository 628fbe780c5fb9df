// Feeds arbitrary text to a data table's CSV import (and to the cell write), on a
// user struct with a single value, an array, a set and a map member, then exports the result.
// The quote check the import makes before reading rows is compared with the parser's.
#include "PythonInterface/PythonDataTableLib.h"
#include "Kismet2/StructureEditorUtils.h"
#include "Engine/UserDefinedStruct.h"
#include "Engine/DataTable.h"
#include "UObject/Package.h"
#include "Serialization/Csv/CsvParser.h"
#include <cstddef>
#include <cstdint>

namespace
{
	FEdGraphPinType PinType(const TCHAR* Category, EPinContainerType Container, const TCHAR* ValueCategory = TEXT(""))
	{
		FEdGraphTerminalType ValueType;
		ValueType.TerminalCategory = ValueCategory;
		return FEdGraphPinType(Category, NAME_None, nullptr, Container, false, ValueType);
	}

	UDataTable* MakeTable()
	{
		UUserDefinedStruct* Struct = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(TEXT("/Game/Fuzz/S_Row")), TEXT("S_Row"), RF_Public | RF_Standalone);
		FStructureEditorUtils::AddVariable(Struct, PinType(TEXT("int"), EPinContainerType::None));
		FStructureEditorUtils::AddVariable(Struct, PinType(TEXT("string"), EPinContainerType::Array));
		FStructureEditorUtils::AddVariable(Struct, PinType(TEXT("name"), EPinContainerType::Set));
		FStructureEditorUtils::AddVariable(Struct, PinType(TEXT("string"), EPinContainerType::Map, TEXT("float")));
		Struct->AddToRoot();
		UDataTable* Table = NewObject<UDataTable>(CreatePackage(TEXT("/Game/Fuzz/DT_Rows")), TEXT("DT_Rows"), RF_Public | RF_Standalone);
		Table->RowStruct = Struct;
		Table->AddToRoot();
		return Table;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static UDataTable* Table = MakeTable();
	const FString Text((int32)Size, (const TCHAR*)Data);
	// The import checks a text's quotes by search before reading its rows: it must agree with the parser.
	if (FCsvParser::FindUnclosedQuoteLine(Text) != FCsvParser(Text).GetUnclosedQuoteLine()) { __builtin_trap(); }
	Table->CreateTableFromCSVString(Text);
	if (Table->GetRowNames().Num() > 0) { UPythonDataTableLib::SetPropertyByStringAt(Table, 0, 0, Text); }
	Table->CreateTableFromCSVString(Table->GetTableAsCSV());
	Table->CreateTableFromJSONString(Table->GetTableAsJSON());
	return 0;
}
